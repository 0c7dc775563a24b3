// CSearchBanner: the caption band of a form view in search mode: the
// banner's icon and caption, and three windowless flat buttons at its right
// end, Search joined with the arrow of the stored-searches menu, then
// Advanced (show or hide the advanced search bar). The buttons draw in the
// view and send their commands (600 Search, 602 arrow, 601 Advanced) to it;
// the form view makes the banner when it enters search mode.
#pragma once

#include "panebanner.h"

class CFlatButton;

class CSearchBanner : public CPaneButtonBanner {
public:
  enum : UINT { kSearchCommand = 600, kAdvancedCommand = 601, kArrowCommand = 602 };

  // A button that cannot be allocated stays null and is skipped by every
  // operation.
  explicit CSearchBanner(CWnd* pView);
  ~CSearchBanner() override;
  CSearchBanner(const CSearchBanner&) = delete;
  CSearchBanner& operator=(const CSearchBanner&) = delete;

  // Sizes and places the buttons in the view and lays the banner out; 0.
  int CreateButtons();
  // A disabled Advanced button draws without hot tracking and ignores
  // clicks.
  void EnableAdvancedButton(unsigned char bEnable);

  CFlatButton* GetSearchButton() const { return m_pSearch; }
  CFlatButton* GetArrowButton() const { return m_pArrow; }
  CFlatButton* GetAdvancedButton() const { return m_pAdvanced; }

private:
  CFlatButton* m_pSearch = nullptr;
  CFlatButton* m_pArrow = nullptr;
  CFlatButton* m_pAdvanced = nullptr;
};
