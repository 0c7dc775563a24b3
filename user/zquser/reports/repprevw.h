// CRepPrevw: the lower pane of the report window, a read-only text of the
// chosen style's layout in a fixed-pitch font under the pane's banner.
#pragma once

#include <memory>

#include "afxctrl.h"
#include "afxformview.h"
#include "genstr.h"

class CGNStringList;
class CPaneButtonBanner;

class CRepPrevw : public CFormView {
  DECLARE_DYNCREATE(CRepPrevw)

public:
  CRepPrevw();
  ~CRepPrevw() override;

  // Shows the lines, each ending in CR LF, the caret at the start.
  void SetPreviewText(const CGNStringList& lines);
  const CGNString& GetPreviewText() const { return m_text; }
  CRichEditCtrl& GetTextCtrl() { return m_edit; }

  void OnInitialUpdate() override;

protected:
  void OnDraw(CDC*) override {}
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  CRichEditCtrl m_edit;
  HFONT m_hFont = nullptr;
  CGNString m_text;
  std::unique_ptr<CPaneButtonBanner> m_pBanner;
  DECLARE_MESSAGE_MAP()
};
