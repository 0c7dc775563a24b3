// CDlgSchemaDoc and CDlgSchemaView: the document and view of a dialog
// form, a form the workflow opens over the window that asked for it. The
// dialog host frame (CQdkDialog) makes them through its template; the
// document opens the form with the form's workflow held, because the frame
// runs the form's "On Window Open" itself once it is shown. When the
// dialog is accepted its return assignments, evaluated over the dialog's
// fields, are written into the opening window.
//
// When the form is built its input fields take values computed over the
// opening window's fields, and once open it takes the global field values
// every window shares.
//
// The view is the form view base in one mode of its own (8, "DIALOG",
// window kind 13), without form toolbar or scrolling: it sizes its frame to
// the form.
//
// The guide the opener hands over (an entry point's guide whose start link
// opened the dialog) waits in the document until the frame runs it.
#pragma once

#include "formdoc.h"
#include "schemaview.h"
#include "zfcassign.h"

class CAppAdapter;

// What places a dialog's frame: the screen's size and the system's frame,
// caption, edge and scroll bar sizes.
struct DialogFrameMetrics {
  int cxScreen, cyScreen;
  int cxDlgFrame, cxVScroll, cyCaption, cyEdge, cxHScroll;
  static DialogFrameMetrics FromSystem();
};
// The frame rectangle for the form's content bounds r whose leftmost
// visible symbol stands at nLeft: r moved to non-negative left and top,
// no wider or taller than the screen, grown by the frame.
RECT GetDialogFrameRect(RECT r, int nLeft, const DialogFrameMetrics& metrics);

class CDlgSchemaView : public CMDISchemaView {
  DECLARE_DYNCREATE(CDlgSchemaView)
public:
  static constexpr int kDialogMode = 8;

  // The session the dialog opens in, its form and the return assignments;
  // the global field values are still to be taken.
  void InitDialogView(CAppAdapter* pSession, const char* pszForm, const CZQFieldAssignList& assignments);
  const CZQNameType& GetDialogFormName() const { return m_dialogForm; }

  // Built once unless forced: the symbols, the input values, no
  // scrolling, the frame sized to the form, the first field that takes
  // the focus focused.
  void BuildForm(bool bForce, bool bFollowUp) override;
  void ScrollSymbolIntoView(SymbolBase*) override {}
  void GetOperationName(CGNString& text) override { text = "DIALOG"; }
  int GetWindowMode() override { return kDialogMode; }
  int GetWindowKind() override { return 13; }
  // Accepting: the session's commit of this window, which returns the
  // values of its newest dialog; false without a session.
  bool CommitChanges() override;
  CSchemaToolBar* GetFormToolBar() override { return nullptr; }
  void GetColorWindowType(CGNString& text) override { text = "Dialog Window"; }
  void OnToolBarButton(UINT) override {}
  bool IsToolBarButtonEnabled(UINT) override { return false; }
  // No toolbar or main-window status: the focus comes back on activation,
  // the shared global fields take their texts on deactivation.
  void OnActivateView(BOOL bActivate) override;
  // Places the host frame on top for the form's bounds r, centred.
  void SizeToForm(RECT r, int nLeft);

private:
  CAppAdapter* m_pDialogSession = nullptr;
  CZQNameType m_dialogForm;
  CZQFieldAssignList m_assignments;
};

class CDlgSchemaDoc : public CMDIFormDoc {
  DECLARE_DYNCREATE(CDlgSchemaDoc)
public:
  // Opens the form on the server into the document (a view name of null
  // or empty: the form's default view); the form's title goes to name. A
  // failure is shown to the user and answers FALSE.
  virtual BOOL OpenDialogForm(const char* pszForm, const char* pszServer, CZQNameType& name, BOOL bReport,
                              const char* pszView);
  // The session and open flag for the document and its view's adapters;
  // the session's document list does not take a dialog.
  virtual void AttachDialogSession(CAppAdapter* pSession, int nOpenFlag);

  void SetOpener(CMDISchemaView* pOpener) { m_pOpener = pOpener; }
  CMDISchemaView* GetOpener() const { return m_pOpener; }
  void SetInputMapping(const CZQFieldAssignList& input) { m_input = input; }
  void SetCloseValues(const CZQFieldAssignList& values) { m_closeValues = values; }
  // The input assignments, evaluated over the opening window's fields,
  // written into the dialog's (see ReturnAssignedValues); true with
  // nothing to write, false when an assignment fails (reported; the
  // earlier ones stay).
  bool TakeInputValues();
  // The return assignments written into the opening window (see
  // ReturnAssignedValues); true with nothing to write, false without an
  // opener or when an assignment fails (reported; the earlier ones stay).
  bool ReturnValues();

private:
  CMDISchemaView* m_pOpener = nullptr;
  CZQFieldAssignList m_input, m_closeValues;
};
