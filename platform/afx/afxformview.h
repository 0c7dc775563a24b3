// CFormView: a view whose window is made from a child dialog template, so
// its controls come from the resources and reach members through data
// exchange, as in a dialog.
#pragma once

#include "afxdlg.h"
#include "afxscroll.h"

class AFX_API CFormView : public CScrollView {
  DECLARE_DYNAMIC(CFormView)
 public:
  explicit CFormView(UINT templateId) : m_nIDTemplate(templateId) {}
  // Makes the window from the template (which must be a child template);
  // `class_name` and `window_name` are the template's own and ignored.
  BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, void* context = nullptr) override;
  // Data exchange into the controls, then the view's first update.
  void OnInitialUpdate() override;
  BOOL UpdateData(BOOL save = TRUE);

 protected:
  virtual void DoDataExchange(CDataExchange*) {}
  // A dialog's creation cannot carry the creation context: it is handed
  // over here so the view joins its document.
  int OnCreate(LPCREATESTRUCTA cs) override;

  UINT m_nIDTemplate;

 private:
  void* m_pCreateContext = nullptr;
};
