// AttachPoolSymbol: construction, slots and the add, open, save and delete
// commands (the window's input is in attachpoolwnd.cpp).
#include "attachpool.h"

#include <algorithm>

#include "afxgdi.h"
#include "afxmod.h"
#include "attachfile.h"
#include "symfonts.h"
#include "symlist.h"
#include "zquserres.h"

namespace {

// The View menu command that matches the list's style at first.
constexpr UINT kDesignViewCommand = 40034;
constexpr UINT kDetailsViewCommand = 7448;
constexpr DWORD kPoolStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LVS_REPORT | LVS_SINGLESEL;

// Every pool's window gets a control id of its own.
UINT g_nextPoolId = kAttachListFirstId;

CGNString TitleOr(const CGNString& title, UINT id) {
  if (!title.IsEmpty()) return title;
  CGNString text;
  text.LoadStringResource(long(id));
  return text;
}

}  // namespace

AttachPoolSymbol::AttachPoolSymbol(SymbolList* parent, const RECT& bounds, const char* addLabel,
                                   const char* deleteLabel, const char* openLabel, const char* saveLabel,
                                   const char* labelColumnTitle, const char* fileColumnTitle,
                                   const char* sizeColumnTitle)
    : SymbolBase(parent, nullptr, bounds, bounds, bounds, bounds, bounds),
      m_columnCount(GetDesignMode() == 1 ? 4 : 3),
      m_viewCommand(GetDesignMode() == 1 ? kDesignViewCommand : kDetailsViewCommand),
      m_addLabel(addLabel ? addLabel : ""),
      m_deleteLabel(deleteLabel ? deleteLabel : ""),
      m_openLabel(openLabel ? openLabel : ""),
      m_saveLabel(saveLabel ? saveLabel : ""),
      m_labelColumnTitle(labelColumnTitle ? labelColumnTitle : ""),
      m_fileColumnTitle(fileColumnTitle ? fileColumnTitle : ""),
      m_sizeColumnTitle(sizeColumnTitle ? sizeColumnTitle : "") {
  HWND host = parent ? parent->GetWindow() : nullptr;
  CreateEx(0, WC_LISTVIEWA, "", kPoolStyle, bounds, CWnd::FromHandlePermanent(host), g_nextPoolId++);
  if (!host) ::SetParent(m_hWnd, nullptr);
  if (SymbolSession::GetFlatLook()) SetExtendedStyle(GetExtendedStyle() | LVS_EX_FLATSB);
  BuildColumns();
  OnBoundsChanged(m_bounds);
  if (host) ::SetParent(m_hWnd, host);
  ShowWindow(SW_SHOW);
}

AttachPoolSymbol::~AttachPoolSymbol() {
  EndRowDrag();
  DestroyWindow();
}

int AttachPoolSymbol::OnCreate(LPCREATESTRUCTA cs) {
  int result = CListCtrl::OnCreate(cs);
  if (result != -1 && GetDesignMode() != 1) {
    DragAcceptFiles(TRUE);
    CreateImageLists();
  }
  return result;
}

void AttachPoolSymbol::BuildColumns() {
  if (m_columnCount == 4) {
    // The customize view shows the pool's definition, in the designer's
    // own (untranslated) words.
    InsertColumn(0, "File Name", LVCFMT_LEFT, 80);
    InsertColumn(1, "Attach Label", LVCFMT_LEFT, 80);
    InsertColumn(2, "Attach Name", LVCFMT_LEFT, 100);
    InsertColumn(3, "Max Size", LVCFMT_LEFT, 80);
    return;
  }
  InsertColumn(0, TitleOr(m_fileColumnTitle, IDS_ATTACH_FILE_NAME_COLUMN), LVCFMT_LEFT, 80);
  InsertColumn(1, TitleOr(m_sizeColumnTitle, IDS_ATTACH_FILE_SIZE_COLUMN), LVCFMT_LEFT, 80);
  InsertColumn(2, TitleOr(m_labelColumnTitle, IDS_ATTACH_LABEL_COLUMN), LVCFMT_LEFT, 80);
}

void AttachPoolSymbol::AddSlot(int fieldId, unsigned int maxSize, int attachType, const char* label) {
  AttachItems item;
  item.fieldId = fieldId;
  item.maxSize = maxSize;
  item.attachType = attachType;
  item.label = label ? label : "";
  m_slots.push_back(item);
  int row = int(m_slots.size()) - 1;
  LVITEMA i{};
  i.mask = LVIF_TEXT | LVIF_PARAM;
  i.iItem = row;
  i.pszText = const_cast<char*>("");
  i.lParam = row;
  InsertItem(&i);
  SetItemText(row, 2, item.label);
}

void AttachPoolSymbol::ShowSlotRow(int slot, const char* text, int image, const char* sizeText) {
  LVITEMA i{};
  i.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  i.iItem = slot;
  i.pszText = const_cast<char*>(text);
  i.iImage = image;
  i.lParam = slot;
  SetItem(&i);
  SetItemText(slot, 1, sizeText);
}

int AttachPoolSymbol::AddFileToSlot(const char* path, int target, BOOL confirm) {
  return AddFile(path, target, confirm, -1);
}

int AttachPoolSymbol::AddFile(const char* path, int target, BOOL confirm, int replacing) {
  CGNString chosen(path ? path : "");
  if (chosen.IsEmpty()) {
    chosen = ChooseAttachmentFile(m_hWnd);
    if (chosen.IsEmpty()) return 1;
  }
  AttachFileInfo file;
  if (!ReadAttachFile(chosen, file)) {
    ShowAttachMessage(IDS_ATTACH_NOT_EXIST, MB_OK, chosen);
    return 2;
  }
  if (file.isFolder) {
    ShowAttachMessage(IDS_ATTACH_DIRECTORY, MB_OK);
    return 2;
  }
  const int count = GetSlotCount();
  if (target >= count) target = -1;
  if (target >= 0 && target != replacing && !m_slots[size_t(target)].IsFree()) {
    if (confirm) {
      CGNString format, text;
      format.LoadStringResource(IDS_ATTACH_REPLACE);
      text.sprintf(format, static_cast<const char*>(m_slots[size_t(target)].fileName),
                   static_cast<const char*>(file.name));
      if (AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return 1;
    }
    replacing = target;
  }
  // A limit in whole kilobytes equal to the file's still takes it.
  int taken = -1;
  unsigned long largestTooSmall = 0;
  BOOL tooSmall = FALSE;
  for (int i = target >= 0 ? target : 0; i < (target >= 0 ? target + 1 : count); ++i) {
    const AttachItems& slot = m_slots[size_t(i)];
    if (!slot.IsFree() && i != replacing) continue;
    if (slot.maxSize == 0 || slot.maxSize >= file.kiloBytes) {
      taken = i;
      break;
    }
    if (!tooSmall || slot.maxSize > largestTooSmall) largestTooSmall = slot.maxSize;
    tooSmall = TRUE;
  }
  if (taken >= 0) {
    int image = AddFileIcons(chosen);
    FillSlot(taken, file);
    ShowSlotRow(taken, file.name, image, file.sizeText);
    NotifySlotChanged(taken, TRUE, reinterpret_cast<WPARAM>(m_hWnd));
    return 0;
  }
  if (tooSmall) {
    ShowAttachMessage(IDS_ATTACH_TOO_LARGE, MB_OK, FormatSlotLimit(largestTooSmall));
    return 2;
  }
  if (!count || !confirm || replacing == 0) return 2;
  if (ShowAttachMessage(IDS_ATTACH_REPLACE_FIRST, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return 2;
  // Slot 0 gives way only once the file is taken.
  return AddFile(chosen, 0, confirm, 0);
}

void AttachPoolSymbol::AddAttachment(int selectedRow) {
  if (m_slots.empty()) return;
  int replacing = -1;
  if (selectedRow < 0) {
    BOOL anyFree = FALSE;
    for (const AttachItems& slot : m_slots) anyFree |= slot.IsFree();
    if (!anyFree) {
      if (ShowAttachMessage(IDS_ATTACH_REPLACE_FIRST, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
      replacing = 0;
    }
  }
  CGNString path = ChooseAttachmentFile(m_hWnd);
  if (path.IsEmpty()) return;
  if (replacing == 0)
    AddFile(path, 0, TRUE, 0);
  else
    AddFile(path, selectedRow, TRUE, -1);
}

void AttachPoolSymbol::OpenSelectedAttachment() {
  int row = GetSelectedRow();
  if (row >= 0 && row < GetSlotCount()) OpenAttachmentWithShell(row);
}

int AttachPoolSymbol::SaveAttachment(int row, const char* target) {
  if (row < 0 || row >= GetSlotCount() || m_slots[size_t(row)].IsFree()) return 2;
  const AttachItems& slot = m_slots[size_t(row)];
  CGNString path;
  if (!target || !*target) {
    if (!ChooseAttachmentSaveFile(m_hWnd, slot.fileName, path)) return 1;
  } else {
    path = target;
    DWORD attributes = GetFileAttributesA(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      path.MakeFilePath(CGNString(target), slot.fileName);
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES &&
        ShowAttachMessage(IDS_ATTACH_ALREADY_EXISTS, MB_YESNO | MB_ICONEXCLAMATION, path) != IDYES)
      return 1;
  }
  return RequestAttachmentSave(row, path, TRUE);
}

int AttachPoolSymbol::DeleteAttachment(int row) {
  if (row < 0 || row >= GetSlotCount() || m_slots[size_t(row)].IsFree()) return 2;
  ClearSlot(row);
  NotifySlotChanged(row, TRUE, reinterpret_cast<WPARAM>(m_hWnd));
  return 0;
}

void AttachPoolSymbol::ClearSlot(int slot) {
  EmptySlot(slot);
  ShowSlotRow(slot, "", -1, "");
}

void AttachPoolSymbol::ClearPoolValues() {
  // Fields of the second global range keep their values across a clear.
  for (int i = 0; i < GetSlotCount(); ++i) {
    int id = m_slots[size_t(i)].fieldId;
    if (id < 3000000 || id > 3999999) ClearSlot(i);
  }
}

BOOL AttachPoolSymbol::HasSelectedAttachment() const {
  int row = GetSelectedRow();
  return row >= 0 && row < GetSlotCount() && !m_slots[size_t(row)].IsFree();
}

void AttachPoolSymbol::RefreshPoolRows() {
  for (int i = 0; i < GetSlotCount(); ++i) {
    const AttachItems& slot = m_slots[size_t(i)];
    if (slot.sourcePath.IsEmpty()) {
      ClearSlot(i);
      continue;
    }
    int image = AddIconForAttachment(slot.sourcePath, slot.attachType);
    ShowSlotRow(i, slot.fileName, image < 0 ? 0 : image, SlotSizeText(slot));
  }
}

// The symbol part.

void AttachPoolSymbol::OnBoundsChanged(const RECT& bounds) {
  if (!m_hWnd) return;
  RECT r = GrownRect(bounds, 2, 2);
  if (m_pParent) {
    POINT scroll = m_pParent->GetScrollPosition();
    OffsetRect(&r, -scroll.x, -scroll.y);
  }
  MoveWindow(r, TRUE);
}

void AttachPoolSymbol::OnAttached(SymbolList* list) {
  SymbolBase::OnAttached(list);
  if (list && list->GetWindow()) ::SetParent(m_hWnd, list->GetWindow());
}

BOOL AttachPoolSymbol::OnShowChanged(BOOL shown) {
  BOOL result = SymbolBase::OnShowChanged(shown);
  ShowWindow(shown ? SW_SHOW : SW_HIDE);
  return result;
}

void AttachPoolSymbol::DrawFrame(CDC* dc, BOOL output) {
  SymbolBase::DrawFrame(dc, output);
  RECT r = GrownRect(m_bounds, 1, 1);
  ::DrawFocusRect(dc->m_hDC, &r);
}

namespace {

// The widths of the probe "88888888.333" and of a space, and the space's
// height, in the form's font class 2.
struct PoolMeasure {
  SIZE probe{};
  SIZE space{};
};

PoolMeasure MeasurePool(SymbolFontTable* fonts) {
  PoolMeasure m;
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, fonts ? fonts->GetFont(2) : GetStockObject(DEFAULT_GUI_FONT));
  GetTextExtentPoint32A(dc, "88888888.333", 12, &m.probe);
  GetTextExtentPoint32A(dc, " ", 1, &m.space);
  SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return m;
}

}  // namespace

int AttachMinWidth(SymbolFontTable* fonts) {
  PoolMeasure m = MeasurePool(fonts);
  return m.probe.cx + 2 * m.space.cx;
}

int AttachMinHeight(SymbolFontTable* fonts) { return MeasurePool(fonts).space.cy * 3 / 2; }

RECT AttachAutoSize(SymbolBase& symbol) {
  const PoolMeasure m = MeasurePool(symbol.GetFontTable());
  const RECT none{};
  symbol.SetLabelRect(none);
  symbol.SetDataRect(none);
  symbol.SetThirdRect(none);
  symbol.SetFourthRect(none);
  RECT b = symbol.GetBoundsRect();
  b.right = std::max(int(b.right), int(b.left + 2 * m.probe.cx + 4 * m.space.cx));
  if (b.bottom == b.top) b.bottom = b.top + m.space.cy * 3 / 2;
  symbol.SetBounds(b, FALSE);
  return symbol.GetBoundsRect();
}

int AttachPoolSymbol::GetMinWidth() { return AttachMinWidth(GetFontTable()); }
int AttachPoolSymbol::GetMinHeight() { return AttachMinHeight(GetFontTable()); }

BOOL AttachPoolSymbol::Activate(HWND window, BOOL backward) {
  BOOL result = SymbolBase::Activate(window, backward);
  if (GetDesignMode() == 1) {
    if (m_columnCount) ShowWindow(SW_SHOW);
    return result;
  }
  int row = GetSelectedRow();
  if (GetItemCount()) SetItemState(row >= 0 ? row : 0, LVIS_FOCUSED, LVIS_FOCUSED);
  return result;
}

void AttachPoolSymbol::KillFocus(HWND window) {
  SymbolBase::KillFocus(window);
  if (GetDesignMode() == 1) {
    ShowWindow(SW_HIDE);
    return;
  }
  int row = GetSelectedRow();
  if (row >= 0) SetItemState(row, 0, LVIS_FOCUSED);
}
