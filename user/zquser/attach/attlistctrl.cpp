// CAttListCtrl: slots, files and rows (see attlistctrl.h).
#include "attlistctrl.h"

#include "attachfile.h"
#include "osfile.h"
#include "zquserres.h"

namespace {
constexpr DWORD kSharedListStyle = WS_CHILD | WS_VISIBLE | WS_DLGFRAME | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL;
}

BOOL CAttListCtrl::CreateList(HWND formView, const RECT& rect) {
  m_parent = formView;
  return CreateEx(0, WC_LISTVIEWA, "", kSharedListStyle, rect, CWnd::FromHandlePermanent(formView),
                  kAttachListFirstId);
}

int CAttListCtrl::OnCreate(LPCREATESTRUCTA cs) {
  int result = CListCtrl::OnCreate(cs);
  if (result == -1) return result;
  CGNString title;
  title.LoadStringResource(IDS_ATTACH_LIST_FILE_COLUMN);
  InsertColumn(0, title, LVCFMT_LEFT, 200);
  title.LoadStringResource(IDS_ATTACH_LIST_SIZE_COLUMN);
  InsertColumn(1, title, LVCFMT_LEFT, 200);
  DragAcceptFiles(TRUE);
  CreateImageLists();
  return result;
}

void CAttListCtrl::AddSlot(int fieldId, unsigned int maxSize, int attachType) {
  AttachItems item;
  item.fieldId = fieldId;
  item.maxSize = maxSize;
  item.attachType = attachType;
  auto at = m_slots.end();
  if (maxSize != 0) {
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it)
      if (it->maxSize > maxSize) {
        at = it;
        break;
      }
  }
  m_slots.insert(at, item);
}

int CAttListCtrl::RowPositionFor(int slot) const {
  int position = 0;
  for (int row = 0; row < GetItemCount(); ++row) position += int(GetItemData(row)) < slot;
  return position;
}

int CAttListCtrl::AddFileToSlot(const char* path) {
  // The file is read once, before any slot changes: a file that cannot be
  // read is refused with every slot as it was.
  AttachFileInfo file;
  if (!ReadAttachFile(CGNString(path ? path : ""), file) || file.isFolder) return 0;
  int taken = -1;
  unsigned long largestTooSmall = 0;
  BOOL tooSmall = FALSE;
  for (int i = 0; i < GetSlotCount(); ++i) {
    const AttachItems& slot = m_slots[size_t(i)];
    if (!slot.IsFree()) continue;
    if (slot.maxSize == 0 || slot.maxSize >= file.kiloBytes) {
      taken = i;
      break;
    }
    if (!tooSmall || slot.maxSize > largestTooSmall) largestTooSmall = slot.maxSize;
    tooSmall = TRUE;
  }
  if (taken < 0) {
    if (tooSmall)
      ShowAttachMessage(IDS_ATTACH_TOO_LARGE, MB_OK, FormatSlotLimit(largestTooSmall));
    else
      ShowAttachMessage(IDS_ATTACH_MAXIMUM, MB_OK);
    return 0;
  }
  int image = AddFileIcons(path);
  FillSlot(taken, file);
  int row = InsertItem(RowPositionFor(taken), file.name, image, taken);
  SetItemText(row, 1, file.sizeText);
  NotifySlotChanged(taken, FALSE, 0);
  return 1;
}

void CAttListCtrl::AddAttachment() {
  BOOL anyFree = FALSE;
  for (const AttachItems& slot : m_slots) anyFree |= slot.IsFree();
  if (!anyFree) {
    ShowAttachMessage(IDS_ATTACH_MAXIMUM, MB_OK);
    return;
  }
  CGNString path = ChooseAttachmentFile(m_hWnd);
  if (!path.IsEmpty()) AddFileToSlot(path);
}

int CAttListCtrl::SelectedSlot() const {
  int row = GetNextItem(-1, LVNI_SELECTED);
  return row < 0 ? -1 : int(GetItemData(row));
}

void CAttListCtrl::OpenSelectedAttachment() {
  int slot = SelectedSlot();
  if (slot >= 0 && slot < GetSlotCount()) OpenAttachmentWithShell(slot);
}

void CAttListCtrl::SaveSelectedAttachment() {
  int slot = SelectedSlot();
  if (slot < 0 || slot >= GetSlotCount() || m_slots[size_t(slot)].IsFree()) return;
  CGNString path;
  if (ChooseAttachmentSaveFile(m_hWnd, m_slots[size_t(slot)].fileName, path))
    RequestAttachmentSave(slot, path, FALSE);
}

void CAttListCtrl::DeleteSelectedAttachment() {
  int row = GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  int slot = int(GetItemData(row));
  if (slot < 0 || slot >= GetSlotCount()) return;
  ClearSlot(slot);
  DeleteItem(row);
  NotifySlotChanged(slot, FALSE, 0);
}

void CAttListCtrl::ClearPoolValues() {
  for (int i = 0; i < GetSlotCount(); ++i) EmptySlot(i);
  DeleteAllItems();
}

int CAttListCtrl::SetFileForField(const char* path, int fieldId) {
  int slot = FindSlotByFieldId(fieldId);
  if (slot < 0) return 1;
  CGNString value(path ? path : "");
  int size = -1;
  if (m_slots[size_t(slot)].attachType == 1) {
    AttachFileInfo file;
    if (!value.IsEmpty() && (!ReadAttachFile(value, file) || file.isFolder)) return 0;
    size = int(file.bytes);
  }
  SetSlotValue(fieldId, value.IsEmpty() ? CGNString() : OSGetFileFromPath(value), size, size, 1, value, TRUE);
  return 1;
}

BOOL CAttListCtrl::GetPathForField(int fieldId, CGNString& path) const {
  int slot = FindSlotByFieldId(fieldId);
  if (slot < 0) return FALSE;
  path = m_slots[size_t(slot)].sourcePath;
  return TRUE;
}

void CAttListCtrl::RefreshPoolRows() {
  DeleteAllItems();
  for (int i = 0; i < GetSlotCount(); ++i) {
    const AttachItems& slot = m_slots[size_t(i)];
    if (slot.sourcePath.IsEmpty()) continue;
    int image = AddIconForAttachment(slot.sourcePath, slot.attachType);
    int row = InsertItem(GetItemCount(), slot.fileName, image < 0 ? 0 : image, i);
    SetItemText(row, 1, SlotSizeText(slot));
  }
}
