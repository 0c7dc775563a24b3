// The users dialog and its entry dialog.
#include "zusers.h"

#include <commctrl.h>

#include <cstring>

#include "afxmod.h"
#include "cappenv.h"
#include "ccreatefolderdialog.h"
#include "mbutil.h"
#include "zresource.h"
#include "zutils.h"
#include "zwutlmain.h"
#include "zwutlres.h"

namespace {

CString LibraryText(UINT id) { return ZResource(nullptr, FALSE).LoadString(id); }

int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM) {
  return CLoginUserManager::CompareUsers(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
}

bool EmptyOrBlankLed(const CString& s) { return s.IsEmpty() || s.GetAt(0) == ' '; }

}  // namespace

BEGIN_MESSAGE_MAP(CLoginUserManager, CWDialog)
  ON_BN_CLICKED(IDC_ZWUTL_ADDUSER, &CLoginUserManager::OnAdd)                     // void ()
  ON_BN_CLICKED(IDC_ZWUTL_MODIFYUSER, &CLoginUserManager::OnModify)               // void ()
  ON_BN_CLICKED(IDC_ZWUTL_DELETEUSER, &CLoginUserManager::OnDelete)               // void ()
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZWUTL_USERLIST, &CLoginUserManager::OnItemChanged)  // void (NMHDR*, LRESULT*)
  ON_NOTIFY(NM_DBLCLK, IDC_ZWUTL_USERLIST, &CLoginUserManager::OnDoubleClick)        // void (NMHDR*, LRESULT*)
  ON_WM_DESTROY()                                                                 // void ()
END_MESSAGE_MAP()

CLoginUserManager::CLoginUserManager(CString user, CWnd* parent)
    : CWDialog(IDD_ZWUTL_USERS, parent), currentUser(user) {}

int CLoginUserManager::CompareUsers(const char* a, const char* b) {
  CString def = LibraryText(IDS_ZWUTL_DEFAULTUSER);
  bool aDef = def == a, bDef = def == b;
  if (aDef || bDef) return aDef && bDef ? 0 : aDef ? -1 : 1;
  return mbstricmp(a, b);
}

CString CLoginUserManager::DefaultUser() const { return LibraryText(IDS_ZWUTL_DEFAULTUSER); }

INT_PTR CLoginUserManager::DoModal() { return DoModalWithLibraryResources(savedResourceHandle); }

void CLoginUserManager::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, okButton);
  DDX_Control(dx, IDC_ZWUTL_USERLIST, list);
  DDX_Control(dx, IDC_ZWUTL_MODIFYUSER, modifyButton);
  DDX_Control(dx, IDC_ZWUTL_DELETEUSER, deleteButton);
  DDX_Control(dx, IDC_ZWUTL_ADDUSER, addButton);
}

int CLoginUserManager::AppendRow(const CString& name, const CString& home) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = list.GetItemCount();
  item.pszText = const_cast<char*>(static_cast<const char*>(name));
  item.lParam = LPARAM(_strdup(name));
  int row = list.InsertItem(&item);
  if (row < 0) {
    free(reinterpret_cast<void*>(item.lParam));
    return row;
  }
  list.SetItemText(row, 1, home);
  return row;
}

void CLoginUserManager::SetRowName(int row, const CString& name) {
  free(reinterpret_cast<void*>(list.GetItemData(row)));
  list.SetItemData(row, DWORD_PTR(_strdup(name)));
  list.SetItemText(row, 0, name);
}

CString CLoginUserManager::RowName(int row) const {
  const char* name = reinterpret_cast<const char*>(list.GetItemData(row));
  return name ? name : "";
}

BOOL CLoginUserManager::OnInitDialog() {
  CWDialog::OnInitDialog();
  AfxSetResourceHandle(zwutl::ResourceModule());
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  ::SetWindowLongPtrA(list.m_hWnd, GWL_STYLE, list.GetStyle() & ~DWORD(LVS_SORTASCENDING));
  RECT rc;
  list.GetClientRect(&rc);
  int w = rc.right;
  list.InsertColumn(0, LibraryText(IDS_ZWUTL_USERCOLUMN), LVCFMT_LEFT, w / 3);
  list.InsertColumn(1, LibraryText(IDS_ZWUTL_HOMECOLUMN), LVCFMT_LEFT, (w / 3) * 2 - 5);
  CGNStringList homes;
  loadedUsers.Free();
  CAppEnv::GetListOfUsers(loadedUsers, homes);
  CGNString defaultHome;
  CAppEnv::GetDefaultHomePath(defaultHome);
  loadedUsers.InsertItem(0, CGNString(DefaultUser()));
  homes.InsertItem(0, defaultHome);
  int found = -1;
  for (int i = 0; i < loadedUsers.GetCount(); ++i) {
    CString name = static_cast<const char*>(*loadedUsers.GetItem(i));
    const CGNString* home = homes.GetItem(i);
    int row = AppendRow(name, home ? static_cast<const char*>(*home) : "");
    if (name == currentUser) found = row;
  }
  UpdateData(FALSE);
  if (found >= 0) {
    selectedRow = found;
    list.SetItemState(found, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  UpdateButtons();
  Sort();
  AfxSetResourceHandle(savedResourceHandle);
  return TRUE;
}

void CLoginUserManager::Sort() {
  list.SortItems(CompareRows, 0);
  int first = list.GetNextItem(-1, LVNI_SELECTED);
  if (first >= 0) {
    selectedRow = first;
    list.SetItemState(first, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetFocus();
  }
}

void CLoginUserManager::UpdateButtons() {
  bool rows = list.GetItemCount() > 0;
  okButton.EnableWindow(rows);
  bool selected = rows && selectedRow != -1;
  modifyButton.EnableWindow(selected);
  deleteButton.EnableWindow(selected && !(RowName(selectedRow) == DefaultUser()));
}

void CLoginUserManager::OnItemChanged(NMHDR* hdr, LRESULT* result) {
  auto* change = reinterpret_cast<NMLISTVIEW*>(hdr);
  if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED)) selectedRow = change->iItem;
  UpdateButtons();
  *result = 0;
}

void CLoginUserManager::OnDoubleClick(NMHDR*, LRESULT* result) {
  OnModify();
  *result = 0;
}

void CLoginUserManager::OnAdd() {
  CLoginUserManagerEntry entry(CLoginUserManagerEntry::kAdd, selectedRow == -1 ? currentUser : CString(), CString(),
                               nullptr, nullptr);
  if (entry.DoModal() != IDOK) return;
  CString name = entry.GetUserName(), home = entry.GetHomeDirectory();
  if (EmptyOrBlankLed(name) || EmptyOrBlankLed(home)) return;
  if (!(name == DefaultUser())) {
    int row = AppendRow(name, home);
    if (row >= 0) {
      list.SetItemState(-1, 0, LVIS_SELECTED);
      selectedRow = row;
      UpdateButtons();
      list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
  }
  Sort();
}

void CLoginUserManager::OnModify() {
  if (selectedRow < 0 || selectedRow >= list.GetItemCount()) return;
  CString name = list.GetItemText(selectedRow, 0).Left(254);
  CString home = list.GetItemText(selectedRow, 1).Left(255);
  CLoginUserManagerEntry entry(CLoginUserManagerEntry::kModify, name, home, nullptr, nullptr);
  if (entry.DoModal() != IDOK) return;
  SetRowName(selectedRow, entry.GetUserName());
  list.SetItemText(selectedRow, 1, entry.GetHomeDirectory());
  UpdateButtons();
  Sort();
}

void CLoginUserManager::OnDelete() {
  if (selectedRow < 0 || selectedRow >= list.GetItemCount()) return;
  CString name = list.GetItemText(selectedRow, 0).Left(254);
  if (AfxMessageBox(ZResource(nullptr, FALSE).Format(IDS_ZWUTL_DELETEUSER, static_cast<const char*>(name)),
                    MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
    free(reinterpret_cast<void*>(list.GetItemData(selectedRow)));
    list.DeleteItem(selectedRow);
    selectedRow = -1;
    UpdateButtons();
  }
  list.SetFocus();
}

void CLoginUserManager::OnOK() {
  if (selectedRow >= 0 && selectedRow < list.GetItemCount()) {
    CString home = list.GetItemText(selectedRow, 1).Left(255);
    if (!ZIsValidDirectory(home)) {
      AfxMessageBox(ZFormatString1(IDS_ZWUTL_INVALIDPATH, home), MB_OK | MB_ICONERROR);
      return;
    }
    if (!ZIsAccessDirectory(home))
      AfxMessageBox(ZResource(nullptr, FALSE).Format(IDS_ZWUTL_HOMEACCESS, static_cast<const char*>(home)),
                    MB_OK | MB_ICONERROR);
  }
  CString def = DefaultUser();
  for (int i = 0; i < loadedUsers.GetCount(); ++i)
    if (!(def == static_cast<const char*>(*loadedUsers.GetItem(i)))) CAppEnv::DeleteUser(*loadedUsers.GetItem(i));
  bool stored = true;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    CGNString name(RowName(row)), home(list.GetItemText(row, 1));
    if (def == static_cast<const char*>(name)) stored = CAppEnv::SetDefaultHomePath(home) && stored;
    else stored = CAppEnv::AddUser(name, home) && stored;
  }
  CGNString none;
  CAppEnv::SetLastUserLoggedIn(none);
  if (!stored) {
    // The rows are still here: OK again stores them once the cause is gone.
    AfxMessageBox(LibraryText(IDS_ZWUTL_NOUSERDATA), MB_OK | MB_ICONERROR);
    return;
  }
  EndDialog(IDOK);
}

void CLoginUserManager::OnDestroy() {
  for (int row = 0; row < list.GetItemCount(); ++row) {
    free(reinterpret_cast<void*>(list.GetItemData(row)));
    list.SetItemData(row, 0);
  }
  CWDialog::OnDestroy();
}

// ---- the entry dialog ----

BEGIN_MESSAGE_MAP(CLoginUserManagerEntry, CWDialog)
  ON_BN_CLICKED(IDC_ZWUTL_ENTRYBROWSE, &CLoginUserManagerEntry::OnBrowse)  // void ()
END_MESSAGE_MAP()

CLoginUserManagerEntry::CLoginUserManagerEntry(int mode_, CString user, CString home, CWnd* parent,
                                               HINSTANCE savedResource)
    : CWDialog(IDD_ZWUTL_USERENTRY, parent),
      homeDirectory(home),
      userName(user),
      mode(mode_),
      savedResourceHandle(savedResource) {}

INT_PTR CLoginUserManagerEntry::DoModal() { return DoModalWithLibraryResources(savedResourceHandle); }

void CLoginUserManagerEntry::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ZWUTL_ENTRYNAME, nameEdit);
  DDX_Text(dx, IDC_ZWUTL_ENTRYHOME, homeDirectory);
  DDX_Text(dx, IDC_ZWUTL_ENTRYNAME, userName);
}

BOOL CLoginUserManagerEntry::OnInitDialog() {
  CWDialog::OnInitDialog();
  UpdateData(FALSE);
  if (userName == LibraryText(IDS_ZWUTL_DEFAULTUSER)) nameEdit.SendMessage(EM_SETREADONLY, TRUE);
  if (homeDirectory.IsEmpty()) {
    CGNString def;
    CAppEnv::GetDefaultHomePath(def);
    homeDirectory = static_cast<const char*>(def);
  }
  SetWindowText(LibraryText(mode == kAdd ? IDS_ZWUTL_ADDUSER : IDS_ZWUTL_MODIFYUSER));
  UpdateData(FALSE);
  AfxSetResourceHandle(savedResourceHandle);
  return TRUE;
}

void CLoginUserManagerEntry::OnBrowse() {
  UpdateData(TRUE);
  CCreateFolderDialog chooser(this, homeDirectory, LibraryText(IDS_ZWUTL_CHOOSEFOLDER), 70);
  if (chooser.DoModal() != IDOK) return;
  homeDirectory = chooser.GetFolder();
  UpdateData(FALSE);
}

void CLoginUserManagerEntry::OnOK() {
  if (mode == kModify) {
    CString typed = nameEdit.GetWindowText();
    int lead = 0;
    while (lead < typed.GetLength() && (typed.GetAt(lead) == ' ' || typed.GetAt(lead) == '\t')) ++lead;
    typed = typed.Mid(lead);
    bool keep = typed.IsEmpty() || typed == LibraryText(IDS_ZWUTL_DEFAULTUSER);
    nameEdit.SetWindowText(keep ? userName : typed);
  }
  UpdateData(TRUE);
  if (!CCreateFolderDialog::AcceptFolder(homeDirectory, this)) return;
  CString commands = homeDirectory + "\\ZQCmds";
  if (!ZIsValidDirectory(commands)) ZCreateDirectory(commands, nullptr);
  EndDialog(IDOK);
}
