// CLoginErrorDlg: what the servers of one login reported, gathered after
// all were tried: a title, a problem text, a hint and one details line per
// distinct message of each server, naming user and server.
#pragma once

#include "afxcoll.h"
#include "cwdialog.h"
#include "zfclist.h"
#include "zwutlapi.h"

class CLoginOwner;

class ZWUTL_API CLoginErrorDlg : public CWDialog {
 public:
  CLoginErrorDlg(CLoginOwner* owner, CWnd* parent);

  void Clear();
  // One line per entry whose number differs from the last line's number.
  void AddStatusList(CZQStatusList list, CString user, CString server);
  // The text as it is when user and server are both empty; otherwise the
  // text with "user: ..., server: ..." (message 50135).
  void AddMessage(CString text, CString user, CString server);
  // The line naming a server that could not be reached and why (refused,
  // timed out or no answer), at host:port (host alone without a port);
  // empty when the server's list holds no failed connection.
  static CString UnreachableText(CZQStatusList& list, const char* server, const char* port);
  int HasEntries() const { return !m_entries.IsEmpty(); }
  int HasConnectionConflict() const { return m_bConnectionConflict; }
  void SetProblemText(CString text) { m_problemText = text; }
  void SetHintText(CString text) { m_hintText = text; }
  void SetTitle(CString text) { m_title = text; }

  // The details text as the dialog shows it: every entry and CR LF.
  CString DetailsText() const;
  const CString& Title() const { return m_title; }
  const CString& ProblemText() const { return m_problemText; }
  const CString& HintText() const { return m_hintText; }

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnDetails();
  void ToggleDetails();

  CLoginOwner* m_pOwner;
  CString m_title;
  int m_nFullHeight = 0;
  int m_nFullWidth = 0;
  int m_bDetailsShown = 0;
  int m_bConnectionConflict = 0;
  CStringList m_entries{10};
  CString m_detailsText;
  CString m_hintText;
  CString m_problemText;
  DECLARE_MESSAGE_MAP()
};
