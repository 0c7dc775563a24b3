// The slots, icons, requests and drag the attachment lists share (see
// attachslots.h).
#include "attachslots.h"

#include <shellapi.h>
#include <string.h>

#include "afxmod.h"
#include "attachfile.h"
#include "osfile.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CAttachSlotList, CListCtrl)
  ON_MESSAGE(WM_SYSKEYDOWN, &CAttachSlotList::OnSysKeyMsg)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_SYSKEYUP, &CAttachSlotList::OnSysKeyMsg)
  ON_MESSAGE(WM_CONTEXTMENU, &CAttachSlotList::OnContextMenuMsg)
END_MESSAGE_MAP()

int CAttachSlotList::FindSlotByFieldId(int fieldId) const {
  for (size_t i = 0; i < m_slots.size(); ++i)
    if (m_slots[i].fieldId == fieldId) return int(i);
  return -1;
}

int CAttachSlotList::FindFirstFilledSlot() const {
  for (size_t i = 0; i < m_slots.size(); ++i)
    if (!m_slots[i].IsFree()) return int(i);
  return -1;
}

void CAttachSlotList::GetSlotValueByFieldId(int fieldId, CGNString& fileName, int& originalSize,
                                            int& compressedSize, int& locationType, CGNString& sourcePath) const {
  int slot = FindSlotByFieldId(fieldId);
  if (slot < 0) return;
  int id = 0;
  GetSlotValue(slot, id, fileName, originalSize, compressedSize, locationType, sourcePath);
}

void CAttachSlotList::GetSlotValue(int slot, int& fieldId, CGNString& fileName, int& originalSize,
                                   int& compressedSize, int& locationType, CGNString& sourcePath) const {
  const AttachItems& item = m_slots[size_t(slot)];
  fieldId = item.fieldId;
  fileName = item.fileName;
  originalSize = item.originalSize;
  compressedSize = item.compressedSize;
  locationType = item.locationType;
  sourcePath = item.sourcePath;
}

void CAttachSlotList::SetSlotValue(int fieldId, const char* fileName, int originalSize, int compressedSize, int,
                                   const char* path, BOOL refreshAll) {
  CGNString temp;
  OSGetTempDir(temp);
  const char* value = path ? path : "";
  BOOL inTemp = !temp.IsEmpty() && strncmp(value, temp, temp.GetLength()) == 0;
  for (size_t i = 0; i < m_slots.size(); ++i) {
    AttachItems& item = m_slots[i];
    if (item.fieldId != fieldId) continue;
    item.fileName = fileName ? fileName : "";
    item.originalSize = originalSize;
    item.compressedSize = compressedSize;
    item.sourcePath = value;
    item.locationType = 1;
    item.tempCopyPath = inTemp ? value : "";
    item.row = int(i);
  }
  if (refreshAll || (!m_slots.empty() && m_slots.back().fieldId == fieldId)) RefreshPoolRows();
}

int CAttachSlotList::OpenAttachmentWithShell(int slot) {
  AttachItems& item = m_slots[size_t(slot)];
  if (item.sourcePath.IsEmpty()) return 2;
  if (item.tempCopyPath.IsEmpty() && !ReserveTempCopy(item.fileName, item.tempCopyPath)) {
    ShowAttachMessage(IDS_ATTACH_FILE_WRITE_ERROR, MB_OK);
    return 1;
  }
  ::PostMessageA(GetNotifyWindow(), WM_ATTACH_OPEN, 0, reinterpret_cast<LPARAM>(new AttachItems(item)));
  return 0;
}

int CAttachSlotList::RequestAttachmentSave(int slot, const CGNString& target, BOOL send) {
  const AttachItems& item = m_slots[size_t(slot)];
  if (item.attachType != 1) return 2;
  auto* copy = new AttachItems(item);
  copy->saveTargetPath = target;
  if (send)
    ::SendMessageA(GetNotifyWindow(), WM_ATTACH_SAVE, 0, reinterpret_cast<LPARAM>(copy));
  else if (!::PostMessageA(GetNotifyWindow(), WM_ATTACH_SAVE, 0, reinterpret_cast<LPARAM>(copy)))
    delete copy;
  return 0;
}

void CAttachSlotList::NotifySlotChanged(int slot, BOOL send, WPARAM from) {
  LPARAM id = LPARAM(m_slots[size_t(slot)].fieldId);
  if (send)
    ::SendMessageA(GetNotifyWindow(), WM_ATTACH_CHANGED, from, id);
  else
    ::PostMessageA(GetNotifyWindow(), WM_ATTACH_CHANGED, from, id);
}

void CAttachSlotList::ShowContextMenuAt(POINT screen) {
  ::PostMessageA(GetNotifyWindow(), WM_ATTACH_CONTEXT_MENU, reinterpret_cast<WPARAM>(m_hWnd),
                 MAKELPARAM(screen.x, screen.y));
}

void CAttachSlotList::AskForContextMenu() {
  POINT corner{0, 0};
  ClientToScreen(m_hWnd, &corner);
  ShowContextMenuAt(corner);
}

LRESULT CAttachSlotList::OnSysKeyMsg(WPARAM key, LPARAM flags) {
  if (key != VK_F10 || IsDesigning()) return Default();
  // F10 pressed (0x0044) or released (0xC044) without other keys; any
  // other F10 is swallowed.
  UINT keyFlags = HIWORD(flags);
  if (keyFlags == 0x0044 || keyFlags == 0xC044) AskForContextMenu();
  return 0;
}

LRESULT CAttachSlotList::OnContextMenuMsg(WPARAM, LPARAM point) {
  if (!IsDesigning()) ShowContextMenuAt(POINT{short(LOWORD(point)), short(HIWORD(point))});
  return 0;
}

void CAttachSlotList::AddDroppedFiles(HDROP drop, const std::function<bool(const char*)>& add) {
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char path[MAX_PATH] = "";
    DragQueryFileA(drop, i, path, sizeof path);
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      ShowAttachMessage(IDS_ATTACH_DIRECTORY, MB_OK);
      break;
    }
    if (!add(path)) break;
  }
  DragFinish(drop);
}

int CAttachSlotList::ShowAttachMessage(UINT id, UINT type, const char* arg) {
  CGNString format;
  format.LoadStringResource(long(id));
  CGNString text;
  if (arg)
    text.sprintf(format, arg);
  else
    text = format;
  return AfxMessageBox(text, type);
}

void CAttachSlotList::CreateImageLists() {
  int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
  m_smallImages.Create(cx / 2, cy / 2, ILC_MASK | ILC_COLOR4, 20, 3);
  m_largeImages.Create(cx, cy, ILC_MASK | ILC_COLOR4, 20, 3);
  SetImageList(m_smallImages, LVSIL_SMALL);
  SetImageList(m_largeImages, LVSIL_NORMAL);
}

int CAttachSlotList::AddFileIcons(const char* path) {
  AddShellIcon(path, m_smallImages, SHGFI_SMALLICON, false);
  return AddShellIcon(path, m_largeImages, 0, false);
}

int CAttachSlotList::AddIconForAttachment(const char* name, int attachType) {
  if (attachType != 1) return AddFileIcons(name);
  if (!name || !*name) return -1;
  CGNString file = OSGetFileFromPath(CGNString(name));
  const char* dot = strrchr(file, '.');
  // A program's own icon would need the program: every "exe" shows the
  // application icon.
  const char* iconName = dot && strcmp(dot + 1, "exe") == 0 ? "" : static_cast<const char*>(file);
  AddShellIcon(iconName, m_smallImages, SHGFI_SMALLICON, true);
  return AddShellIcon(iconName, m_largeImages, 0, true);
}

void CAttachSlotList::EmptySlot(int slot) {
  AttachItems& item = m_slots[size_t(slot)];
  item.fileName.Empty();
  item.sourcePath.Empty();
  item.tempCopyPath.Empty();
  item.compressedSize = item.originalSize = item.addedLocally = 0;
}

void CAttachSlotList::FillSlot(int slot, const AttachFileInfo& file) {
  AttachItems& item = m_slots[size_t(slot)];
  item.fileName = file.name;
  item.sourcePath = file.universalPath;
  item.tempCopyPath.Empty();
  item.locationType = 1;
  item.originalSize = item.compressedSize = item.attachType == 1 ? int(file.bytes) : -1;
  item.addedLocally = 1;
}

CGNString CAttachSlotList::SlotSizeText(const AttachItems& item) const {
  if (item.attachType == 1) return FormatKBText(static_cast<unsigned long>(item.originalSize));
  return FormatSizeInKB(item.sourcePath);
}

void CAttachSlotList::SetViewType(DWORD type) {
  DWORD style = GetStyle();
  if ((style & LVS_TYPEMASK) == type) return;
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, LONG_PTR((style & ~DWORD(LVS_TYPEMASK)) | type));
}

void CAttachSlotList::BeginRowDrag(int row, POINT at) {
  POINT origin{};
  HIMAGELIST image = CreateDragImage(row, &origin);
  if (!image) return;
  m_dragImage.DeleteImageList();
  m_dragImage.Attach(image);
  m_dragImage.BeginDrag(0, POINT{8, 8});
  ClientToScreen(m_hWnd, &at);
  CImageList::DragEnter(GetDesktopWindow(), at);
  m_dragging = TRUE;
  m_dragRow = row;
  SetCapture(m_hWnd);
}

void CAttachSlotList::MoveRowDrag() {
  POINT at;
  GetCursorPos(&at);
  CImageList::DragMove(at);
}

BOOL CAttachSlotList::EndRowDrag() {
  if (!m_dragging) return FALSE;
  CImageList::DragLeave(GetDesktopWindow());
  CImageList::EndDrag();
  m_dragImage.DeleteImageList();
  m_dragging = FALSE;
  m_dragRow = -1;
  ReleaseCapture();
  return TRUE;
}
