// The users dialogs: CLoginUserManager ("Users") lists every client user of
// this machine with its home folder, "Default User" (the default home
// folder) always first; CLoginUserManagerEntry ("User") edits one entry.
// Nothing is stored until the users dialog closes with OK, which rewrites
// the stored list in the dialog's order.
#pragma once

#include "afxctrl.h"
#include "afxlist.h"
#include "cwdialog.h"
#include "genlist.h"
#include "zwutlapi.h"

class ZWUTL_API CLoginUserManager : public CWDialog {
 public:
  CLoginUserManager(CString user, CWnd* parent);

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // Sort order of two rows' names: "Default User" first, then without case.
  static int CompareUsers(const char* a, const char* b);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnItemChanged(NMHDR* hdr, LRESULT* result);
  void OnDoubleClick(NMHDR* hdr, LRESULT* result);
  void OnDestroy() override;
  void UpdateButtons();
  void Sort();
  int AppendRow(const CString& name, const CString& home);
  void SetRowName(int row, const CString& name);
  CString RowName(int row) const;
  CString DefaultUser() const;

  CButton okButton;
  CListCtrl list;
  CButton modifyButton;
  CButton deleteButton;
  CButton addButton;
  HINSTANCE savedResourceHandle = nullptr;
  int selectedRow = -1;
  CString currentUser;
  CGNStringList loadedUsers;
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API CLoginUserManagerEntry : public CWDialog {
 public:
  enum { kAdd = 1, kModify = 2 };
  CLoginUserManagerEntry(int mode, CString user, CString home, CWnd* parent, HINSTANCE savedResource);

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  CString GetUserName() const { return userName; }
  CString GetHomeDirectory() const { return homeDirectory; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnBrowse();

  CEdit nameEdit;
  CString homeDirectory;
  CString userName;
  int mode;
  HINSTANCE savedResourceHandle;
  DECLARE_MESSAGE_MAP()
};
