// The warnings-and-errors dialog and its list of status lists.
#include "zmultierr.h"

#include <cstdio>

#include "zfcschma.h"
#include "zwutlres.h"

struct CStatusListEx::Item {
  CZQStatusList list;
  CZQBaseField* field = nullptr;  // not owned
  CString caption;
};

namespace {

// The word of each entry's own message type.
const char* TypeWord(uint32_t type) {
  switch (type) {
    case ZQRETURN_OK: return "ZQNOTE";
    case ZQRETURN_WARNING: return "ZQWARN";
    case ZQRETURN_FATAL: return "ZQFATAL";
    default: return "ZQERR";
  }
}

bool IsIgnoredWarning(const ZQStatusStruct& entry, long ignored) {
  return entry.messageType == ZQRETURN_WARNING && entry.messageNum == ignored;
}

// An API view of a list's entries, valid while the list is unchanged.
ZQStatusList ApiView(CZQStatusList& list) {
  ZQStatusList api{};
  list.Export(&api);
  return api;
}

}  // namespace

CStatusListEx::CStatusListEx(int ownsItems) : CGNList(10, 10), m_bOwnsItems(ownsItems) {}

CStatusListEx::~CStatusListEx() {
  if (m_bOwnsItems) FreeStructures();
}

int CStatusListEx::Add(Item* item) {
  if (CGNList::AddItem(reinterpret_cast<intptr_t>(item))) return 1;
  delete item;
  return 0;
}

int CStatusListEx::AddItem(CZQStatusList& list, CZQBaseField* field) {
  auto* item = new Item;
  item->list = list;
  item->field = field;
  return Add(item);
}

int CStatusListEx::AddItem(CZQStatusList& list, const CString& caption) {
  auto* item = new Item;
  item->list = list;
  item->caption = caption;
  return Add(item);
}

int CStatusListEx::AddItem(ZQStatusList& list, const CString& caption) {
  auto* item = new Item;
  item->list.Assign(list);
  item->caption = caption;
  return Add(item);
}

int CStatusListEx::AddItem(const CString& caption, UINT type) {
  bool warning = type == ZQRETURN_WARNING;
  if (m_nKind == 3) m_nKind = warning ? 0 : 1;
  else if ((m_nKind == 1 && warning) || (m_nKind == 0 && !warning)) m_nKind = 2;
  auto* item = new Item;
  item->caption = caption;
  return Add(item);
}

CZQStatusList* CStatusListEx::GetStatusListAt(int index) const {
  Item* item = At(index);
  return item ? &item->list : nullptr;
}

CZQBaseField* CStatusListEx::GetFieldAt(int index) const {
  Item* item = At(index);
  return item ? item->field : nullptr;
}

CString CStatusListEx::GetStringAt(int index) const {
  Item* item = At(index);
  return item ? item->caption : CString();
}

int CStatusListEx::CountTotalErrors() const {
  int total = 0;
  for (int i = 0; i < GetCount(); ++i) total += At(i)->list.GetCount();
  return total;
}

int CStatusListEx::AllItemsOfType(UINT type, long ignored) const {
  for (int i = 0; i < GetCount(); ++i)
    if (!SimilarType(ApiView(At(i)->list), type, ignored)) return 0;
  return 1;
}

int CStatusListEx::AreAllEntriesWarnings(long ignored) const {
  if (m_nKind == 1 || m_nKind == 2) return 0;
  return AllItemsOfType(ZQRETURN_WARNING, ignored);
}

int CStatusListEx::AreAllEntriesErrors(long ignored) const {
  if (m_nKind == 0 || m_nKind == 2) return 0;
  return AllItemsOfType(ZQRETURN_ERROR, ignored);
}

int CStatusListEx::SimilarType(ZQStatusList list, UINT type, long ignored) {
  for (uint32_t i = 0; i < list.numItems; ++i) {
    const ZQStatusStruct& entry = list.items[i];
    if (IsIgnoredWarning(entry, ignored)) continue;
    // A fatal entry is an error as far as the title goes.
    UINT kind = entry.messageType == ZQRETURN_FATAL ? UINT(ZQRETURN_ERROR) : UINT(entry.messageType);
    if (kind != type) return 0;
  }
  return 1;
}

void CStatusListEx::ConcatAllErrors(CZQStatusList& out) const {
  for (int i = 0; i < GetCount(); ++i) out.Append(At(i)->list);
}

void CStatusListEx::DeleteItem(int index) {
  Item* item = At(index);
  if (!item) return;
  delete item;
  CGNList::DeleteItem(index);
}

void CStatusListEx::Empty() { FreeStructures(); }

void CStatusListEx::FreeStructures() {
  for (int i = 0; i < GetCount(); ++i) delete At(i);
  CGNList::Free();
}

CMultiErrorDlg::CMultiErrorDlg(CWnd* parent) : CDialog(IDD_ZWUTL_MULTIERROR, parent) {}

CMultiErrorDlg::CMultiErrorDlg(CGNString text, CGNString title, CWnd* parent)
    : CDialog(IDD_ZWUTL_MULTIERROR, parent), m_detailsText(static_cast<const char*>(text)), m_title(title) {}

CMultiErrorDlg::CMultiErrorDlg(CStatusListEx& lists, int freeApiList, CWnd* parent, long ignored)
    : CDialog(IDD_ZWUTL_MULTIERROR, parent), m_pStatusLists(&lists), m_bFreeApiList(freeApiList), m_nIgnored(ignored) {
  AddDetails(lists);
}

CMultiErrorDlg::CMultiErrorDlg(ZQStatusList& list, int freeApiList, CWnd* parent, long ignored)
    : CDialog(IDD_ZWUTL_MULTIERROR, parent), m_pApiList(&list), m_bFreeApiList(freeApiList), m_nIgnored(ignored) {
  AddDetails(list, false);
}

CMultiErrorDlg::~CMultiErrorDlg() {
  if (m_bFreeApiList && m_pApiList) FreeZQStatusList(m_pApiList, FALSE);
}

void CMultiErrorDlg::AddDetails(CStatusListEx& lists) {
  for (int i = 0; i < lists.GetCount(); ++i) {
    CZQStatusList* list = lists.GetStatusListAt(i);
    CZQBaseField* field = lists.GetFieldAt(i);
    CString caption = lists.GetStringAt(i);
    ZQStatusList api = ApiView(*list);
    if (api.numItems == 1 && IsIgnoredWarning(api.items[0], m_nIgnored)) continue;
    bool entries = api.numItems > 0;
    // The field line once, then the caption, then the entries.
    if (entries && field) m_detailsText += CString("Field : ") + field->GetName() + ":\r\n\t";
    if (!caption.IsEmpty()) m_detailsText += caption;
    if (entries) AddDetails(api, field || !caption.IsEmpty());
  }
}

void CMultiErrorDlg::AddDetails(const ZQStatusList& list, bool continuation) {
  for (uint32_t i = 0; i < list.numItems; ++i) {
    const ZQStatusStruct& entry = list.items[i];
    if (IsIgnoredWarning(entry, m_nIgnored)) continue;
    if (continuation && i > 0) m_detailsText += "\t";
    m_detailsText += entry.messageText ? entry.messageText : "";
    if (entry.appendedText && *entry.appendedText) m_detailsText += CString(" : ") + entry.appendedText;
    char number[48];
    snprintf(number, sizeof number, " (%s %d).\r\n", TypeWord(entry.messageType), int(entry.messageNum));
    m_detailsText += number;
  }
}

CString CMultiErrorDlg::AppropriateTitle() const {
  if (m_pStatusLists) {
    if (m_pStatusLists->AreAllEntriesWarnings(m_nIgnored)) return "Warnings";
    if (m_pStatusLists->AreAllEntriesErrors(m_nIgnored)) return "Errors";
    return "Warnings and Errors";
  }
  if (m_pApiList) {
    if (CStatusListEx::SimilarType(*m_pApiList, ZQRETURN_WARNING, m_nIgnored)) return "Warnings";
    if (CStatusListEx::SimilarType(*m_pApiList, ZQRETURN_ERROR, m_nIgnored)) return "Errors";
    return "Warnings and Errors";
  }
  return CString(static_cast<const char*>(m_title));
}

void CMultiErrorDlg::SetAppropriateTitle() {
  CString title = AppropriateTitle();
  if (!title.IsEmpty()) SetWindowText(title);
}

void CMultiErrorDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_ZWUTL_MULTIDETAILS, m_detailsText); }

BOOL CMultiErrorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetAppropriateTitle();
  return TRUE;
}

void CMultiErrorDlg::DoErrorDialog(CZQStatusList& list, const char* text, CWnd*) {
  ZQStatusList api = ApiView(list);
  DoErrorDialog(api, text, 0, nullptr, -1);
}

void CMultiErrorDlg::DoErrorDialog(ZQStatusList& list, const char*, int freeApiList, CWnd* parent, long ignored) {
  if (list.numItems == 0) return;
  CMultiErrorDlg dlg(list, freeApiList, parent, ignored);
  if (!dlg.m_detailsText.IsEmpty()) dlg.DoModal();
}

void CMultiErrorDlg::DoErrorDialog(CStatusListEx& lists, const char*, int freeApiList, CWnd* parent, long ignored) {
  CMultiErrorDlg dlg(lists, freeApiList, parent, ignored);
  if (!dlg.m_detailsText.IsEmpty()) dlg.DoModal();
}

void CMultiErrorDlg::DoErrorDialog(CGNString text, CGNString title, CWnd* parent) {
  if (text.IsEmpty()) return;
  CMultiErrorDlg dlg(text, title, parent);
  dlg.DoModal();
}
