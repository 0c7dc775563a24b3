// The login status window: a small modeless window on a user-interface
// thread of its own (CLoginStatusThread) that shows the server being
// logged in to, the last status line of its login thread, elapsed times
// and the running counts, with Skip and Cancel. The login command drives
// it with thread messages and waits for an acknowledgement of each. The
// window is made at once but shows only once the login has lasted a
// quarter of a second, so that a quick login shows none.
#pragma once

#include "afxapp.h"
#include "afxctrl.h"
#include "cwdialog.h"
#include "genstr.h"
#include "zwutlapi.h"

class CLoginOwner;

class ZWUTL_API CLoginStatusDlg : public CWDialog {
 public:
  CLoginStatusDlg(CLoginOwner* owner, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnCancel() override;
  void NewServer(const char* name);
  // The status line as the window shows it, and the line in 3437.
  void ShowStatusLine(const char* line);

  CLoginOwner* m_pOwner;
  CString m_caption;
  CString m_titleFormat;
  CString m_statusLine;
  int m_nServerSeconds = 0;
  int m_nTotalSeconds = 0;

 protected:
  void OnSkip();
  void OnTimer(UINT_PTR id) override;
  CAnimateCtrl m_animation;
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API CLoginStatusThread : public CWinThread {
  DECLARE_DYNCREATE(CLoginStatusThread)
 public:
  CLoginStatusThread(CLoginOwner* owner = nullptr, CWnd* parent = nullptr);
  ~CLoginStatusThread() override;

  BOOL InitInstance() override;
  void SetStatusText(CString* text) { m_pStatusText = text; }

 protected:
  void OnDone(WPARAM leaveParent, LPARAM lp);
  void OnServer(WPARAM wp, LPARAM lp);
  void OnStart(WPARAM wp, LPARAM lp);
  void OnCounts(WPARAM wp, LPARAM lp);
  void Acknowledge();

  CLoginStatusDlg* m_pDialog;
  CString* m_pStatusText = nullptr;
  CString m_countsFormat;
  int m_bClosing = 0;
  HWND m_hParent;
  DECLARE_MESSAGE_MAP()
};
