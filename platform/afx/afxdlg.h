// Dialogs from dialog-template resources (found through the resource
// chain), modal or modeless, with data exchange between the dialog's
// controls and its members. A dialog is data in, data out: set its fields
// before DoModal, read them after IDOK.
#pragma once

#include "afxwnd.h"

class CDialog;

// One pass of data exchange: to the controls (false) or back (true). A
// failed conversion reports itself, puts the focus on its control and marks
// the pass failed.
class AFX_API CDataExchange {
 public:
  // `dlg`: the dialog or dialog bar whose controls are exchanged.
  CDataExchange(CWnd* dlg, BOOL save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
  HWND PrepareCtrl(int id);
  void Fail() { m_bFailed = TRUE; }
  // The control of the last exchange (validation works on it).
  HWND m_hWndLastControl = nullptr;

  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  BOOL m_bFailed = FALSE;
};

AFX_API void DDX_Text(CDataExchange* dx, int id, CString& value);
AFX_API void DDX_Text(CDataExchange* dx, int id, int& value);
AFX_API void DDX_Check(CDataExchange* dx, int id, int& value);
AFX_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// The index of the checked button of the radio group that starts at `id`
// (up to the next WS_GROUP), -1 when none is checked.
AFX_API void DDX_Radio(CDataExchange* dx, int id, int& value);
// A combo box's text: saving reads the edit (or the selected item of a
// drop-down list); loading selects the first item starting with the value,
// and an editable combo shows the value when none does.
AFX_API void DDX_CBString(CDataExchange* dx, int id, CString& value);
// After a DDX_Text of an int: saving refuses a value outside min..max.
AFX_API void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max);
// After a DDX_Text: limits the control to `count` characters; saving
// refuses a longer value (a message, the focus, a failed pass).
AFX_API void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
// Routes control `id`'s messages through `ctrl` (once).
AFX_API void DDX_Control(CDataExchange* dx, int id, CWnd& ctrl);

class AFX_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  explicit CDialog(UINT id = 0, CWnd* parent = nullptr) : m_nIDHelp(id), m_pParentWnd(parent) {}
  // Runs the dialog modally; returns the EndDialog value, -1 on failure.
  virtual INT_PTR DoModal();
  // Creates the dialog modelessly.
  BOOL Create(UINT id, CWnd* parent = nullptr);
  void EndDialog(int result);
  BOOL UpdateData(BOOL save = TRUE);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* msg) override;
  // A modeless dialog that is the application's main window ends the
  // message loop as it goes.
  void OnDestroy() override;

  UINT m_nIDHelp;

 protected:
  virtual void DoDataExchange(CDataExchange*) {}
  LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

  CWnd* m_pParentWnd;
  BOOL m_bModal = FALSE;
  DECLARE_MESSAGE_MAP()

 private:
  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// A dialog template resource as stored (DLGTEMPLATE or DLGTEMPLATEEX), read
// for the font it asks for.
class AFX_API CDialogTemplate {
 public:
  // Finds template `name` through the resource chain; false when missing.
  BOOL Load(LPCSTR name);
  // The face and point size of a template with DS_SETFONT (or
  // DS_SHELLFONT); false for a template without a font of its own.
  BOOL GetFont(CString& face, WORD& points) const;
  static BOOL GetFont(const DLGTEMPLATE* tmpl, CString& face, WORD& points);

 private:
  const DLGTEMPLATE* m_hTemplate = nullptr;
};
