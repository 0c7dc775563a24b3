// CQdkDialog: the window of a dialog form, a form that a workflow's Open
// Dialog action shows modally over the window whose workflow opened it. It
// is a frame rather than a dialog because its content is a form view (the
// dialog-form document and view). It runs its own modal loop with its
// owner and the main window's modeless windows disabled, runs the form's
// "On Window Open", "On Interval" (every second) and "On Window Close"
// active links, runs the guide its opener hands over (the entry point's
// guide whose start link opened it) in a guide context of its own, and
// hands the edit commands to the main window. Esc closes it as its close
// box does.
//
// While it runs the dialog is on its session's dialog list, newest last:
// the session's current window for the workflow.
//
// Not yet here: the registration in the application's open-window registry
// and the test tool's current-dialog state.
#pragma once

#include <memory>

#include "afxdoc.h"
#include "afxframe.h"
#include "genstr.h"
#include "zfcassign.h"
#include "zfcstrct.h"

class CAppAdapter;
class CDlgSchemaDoc;
class CDlgSchemaView;
class CMDISchemaView;
class CQDKSchemaAdapter;
class CZQCallGuideStruct;

class CQdkDialog : public CFrameWnd {
  DECLARE_DYNCREATE(CQdkDialog)
public:
  CQdkDialog();
  ~CQdkDialog() override;

  // The template and the document; FALSE when either cannot be made. The
  // opener is the view of the window whose workflow opens the dialog; a
  // null or empty view name means the form's default view. The guide to
  // run (may be null) stays the caller's until the dialog has run.
  BOOL Init(CAppAdapter* pSession, CMDISchemaView* pOpener, const char* pszServer, const char* pszForm,
            const CZQNameType* pViewName, const CZQFieldAssignList& input, const CZQFieldAssignList& output,
            BOOL bCloseBox, CZQCallGuideStruct* pGuide, const char* pszOpenerText);
  // Shows the dialog and runs it until it closes; FALSE when it could not
  // be shown. The frame is destroyed either way; the object stays with
  // the caller.
  BOOL RunModal();
  // Null once the dialog has run (the document goes with its view).
  CDlgSchemaDoc* GetDocument() const { return m_pDocument; }
  // The dialog form view's adapter; null before the frame has its view
  // and once the dialog has run.
  CQDKSchemaAdapter* GetSchemaAdapter() const;

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
  // Esc in the dialog does what its close box does: it asks the dialog to
  // close (its "On Window Close" may refuse). Not in a dialog without a
  // close box, nor while an open list or a waiting guide takes the key.
  BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
  void OnTimer(UINT_PTR id) override;
  void OnClose() override;
  // The view takes no keys itself: its field that had the focus takes it.
  void OnSetFocus(HWND hOld) override;
  // The caller owns the object.
  void PostNcDestroy() override {}

private:
  // The first half of RunModal: the frame, the form and its opening links.
  bool Open();
  CDlgSchemaView* GetDialogView() const;

  CAppAdapter* m_pSession = nullptr;
  CZQServerNameType m_server;
  CZQNameType m_form;
  const CZQNameType* m_pViewName = nullptr;
  CZQFieldAssignList m_input, m_output;
  BOOL m_bCloseBox = FALSE;
  CGNString m_openerText;
  HWND m_hWndTop = nullptr;
  std::unique_ptr<CSingleDocTemplate> m_pTemplate;
  CDlgSchemaDoc* m_pDocument = nullptr;
  CMDISchemaView* m_pOpener = nullptr;
  DECLARE_MESSAGE_MAP()
};
