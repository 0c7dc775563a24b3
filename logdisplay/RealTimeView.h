// The view of a real-time window: a rich-edit child control filling the
// view shows everything appended to the log since the window opened; timer 1
// reads the new bytes once a second.
#pragma once

#include <string>

#include "afxwin.h"

class CRealTimeView : public CView {
  DECLARE_DYNCREATE(CRealTimeView)
 public:
  CRichEditCtrl& GetRichEditCtrl() { return m_ctrl; }
  const std::string& GetAccumulatedText() const { return m_text; }
  // Writes the control's text as plain text into the archive's file.
  void StoreText(CArchive& ar);
  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}

 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  void OnSetFocus(HWND old) override;
  void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }

  CRichEditCtrl m_ctrl;
  std::string m_text;
  DECLARE_MESSAGE_MAP()
};
