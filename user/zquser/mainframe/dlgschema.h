// CDlgSchemaDoc and CDlgSchemaView: the document and view of a dialog
// form, on the form window's document and view. The dialog host frame
// (CQdkDialog) makes them through its template; the document opens the
// form with the form's workflow held, because the frame runs the form's
// "On Window Open" itself once it is shown.
//
// Not yet here: the input values put into the dialog's fields when it
// opens, the output values handed back to the opener, and the guide the
// opener asks for (the mappings are kept, nothing reads them yet).
#pragma once

#include "formdoc.h"
#include "formview.h"
#include "zfcassign.h"

class CAppAdapter;

class CDlgSchemaView : public CMDIFormView {
  DECLARE_DYNCREATE(CDlgSchemaView)
public:
  // Dialog forms are window kind 13 and run in submit mode.
  CDlgSchemaView() { m_nMode = 1; }
  int GetWindowKind() override { return 13; }
  // Dialog forms have a colour setting of their own and no default.
  void GetColorWindowType(CGNString& text) override { text = "Dialog Window"; }
  void SetupDialog(CAppAdapter* pSession, CMDISchemaView* pOpener, const char* pszForm,
                   const CZQFieldAssignList& input, const CZQFieldAssignList& output);
  const CGNString& GetDialogFormName() const { return m_form; }

private:
  CAppAdapter* m_pSession = nullptr;
  CGNString m_form;
  CZQFieldAssignList m_output;
};

class CDlgSchemaDoc : public CMDIFormDoc {
  DECLARE_DYNCREATE(CDlgSchemaDoc)
public:
  // Opens the form on the server into the document (a view name of null
  // or empty: the form's default view); the form's title goes to name. A
  // failure is shown to the user and answers FALSE.
  virtual BOOL OpenDialogForm(const char* pszForm, const char* pszServer, CZQNameType& name, BOOL bReport,
                              const char* pszView);
  // Takes the session for the document and its view.
  virtual void SetMode(CAppAdapter* pSession, BOOL bDialog);

  void SetOpener(CMDISchemaView* pOpener) { m_pOpener = pOpener; }
  CMDISchemaView* GetOpener() const { return m_pOpener; }
  void SetInputMapping(const CZQFieldAssignList& input) { m_input = input; }
  void SetOutputMapping(const CZQFieldAssignList& output) { m_output = output; }
  void SetFormView(CDlgSchemaView* pView) { m_pFormView = pView; }

private:
  CMDISchemaView* m_pOpener = nullptr;
  CDlgSchemaView* m_pFormView = nullptr;
  CZQFieldAssignList m_input, m_output;
};
