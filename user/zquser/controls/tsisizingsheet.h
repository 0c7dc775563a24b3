// Resizable property sheets and pages on the layout engine (tsisizing.h):
// the sheet grows on opening, lays its buttons out in the bottom-right
// slots and keeps every page in the active page's rectangle; a page lays
// out its own controls and catches up with the sheet when it is shown.
#pragma once

#include "afxsheet.h"
#include "tsisizing.h"

class CTSISizingPropSheet : public CPropertySheet {
 public:
  using Header = CTSISizingDialog::ControlInfo::Header;

  CTSISizingPropSheet(UINT captionId, CWnd* parent, UINT selectPage, int directions, BOOL grip);
  CTSISizingPropSheet(const char* caption, CWnd* parent, UINT selectPage, int directions, BOOL grip);
  ~CTSISizingPropSheet() override;

  BOOL OnInitDialog() override { return InitSizing(10); }
  // The sheet's layout, its growth counted from a 410 by 368 client.
  virtual BOOL InitSizing(int growPercent);
  // The sheet's AddPage; a resizable page learns its sheet.
  void AddPage(CPropertyPage* page);
  void ResizeToClient();
  BOOL DestroyWindow() override;

  Header m_header;

 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  LRESULT OnGetMinMaxInfo(WPARAM, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};

class CTSISizingPropPage : public CPropertyPage {
 public:
  using Header = CTSISizingDialog::ControlInfo::Header;

  CTSISizingPropPage(UINT templateId, UINT captionId);
  void SetSheet(CTSISizingPropSheet* sheet) { m_pSheet = sheet; }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL DestroyWindow() override;

  Header m_header;

 protected:
  void OnSize(UINT type, int cx, int cy) override;

 private:
  LRESULT OnCommandHelp(WPARAM, LPARAM) { return 1; }
  CTSISizingPropSheet* m_pSheet = nullptr;
  DECLARE_MESSAGE_MAP()
};
