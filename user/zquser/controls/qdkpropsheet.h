// The client's property sheet base and page base. CQDKPropertySheet gives
// OK and Cancel their texts from the string table, adds the caption "?"
// button and hands every help request to the page that shows. CWPropertyPage
// answers them with the program's popup help, as the dialog base does, and
// leaves the sheet without a Help button.
#pragma once

#include "afxsheet.h"
#include "afxtypes.h"

class CWPropertyPage : public CPropertyPage {
 public:
  explicit CWPropertyPage(UINT templateId, UINT captionId = 0);
  CWPropertyPage(const char* templateName, UINT captionId);

  BOOL OnHelpInfo(HELPINFO* info);
  // The window right-clicked (the page or a control) and the screen point.
  HWND OnContextMenu(HWND wnd, CPoint point);
  LRESULT OnCommandHelp(WPARAM, LPARAM) { return TRUE; }

 private:
  LRESULT OnHelpMsg(WPARAM, LPARAM lp) { return OnHelpInfo(reinterpret_cast<HELPINFO*>(lp)); }
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp) {
    return reinterpret_cast<LRESULT>(OnContextMenu(reinterpret_cast<HWND>(wp), CPoint(lp)));
  }
  DECLARE_MESSAGE_MAP()
};

class CQDKPropertySheet : public CPropertySheet {
 public:
  explicit CQDKPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0)
      : CPropertySheet(captionId, parent, selectPage) {}
  explicit CQDKPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0)
      : CPropertySheet(caption, parent, selectPage) {}

  BOOL OnInitDialog() override;

 private:
  LRESULT OnCommandHelp(WPARAM wp, LPARAM lp);
  LRESULT OnHelpMsg(WPARAM wp, LPARAM lp);
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp);
  CWPropertyPage* ActivePage() const { return dynamic_cast<CWPropertyPage*>(GetActivePage()); }
  DECLARE_MESSAGE_MAP()
};
