// CSchemaToolBar: the toolbar of a form window frame, rebuilt from the
// button fields of the form the window shows. Each flagged field gives a
// separator or an image button (16 by 15 from the field's bitmap file)
// whose command is 56318 minus its image index, so the frame routes the
// commands 56254 to 56319 to their fields; buttons follow the fields'
// order, visibility and access (through their parent chains, property
// 123). The bar's own tool tips name the buttons; the tips the toolbar
// control keeps for its buttons ask the bar, which names them the same
// way; the hovered button's status text goes to the main window
// (OnToolHitTest). The frame routes the commands to its form view, which
// runs the field's "On Control" active links.
#pragma once

#include <vector>

#include "afxbars.h"
#include "afxctrl.h"
#include "afxgdi.h"
#include "toolbaritem.h"
#include "winhandle.h"
#include "zqapi.h"

class CCSFieldInstanceList;

class CSchemaToolBar : public CToolBar {
public:
  // Image button n has command kFirstCommand - n; the frame routes
  // kLastCommand to kFirstCommand, so at most kMaxImageButtons buttons
  // get an image (those after them are left off the bar).
  static constexpr UINT kFirstCommand = 56318;
  static constexpr UINT kLastCommand = 56254;
  static constexpr int kMaxImageButtons = int(kFirstCommand - kLastCommand) + 1;

  // The items and buttons anew from the form's fields; the frame lays out
  // again. Nothing happens before the bar has a window.
  void Rebuild(CFrameWnd* pFrame, CCSFieldInstanceList& fields);
  // The form view's entry: with bRebuild (and the main window not
  // minimized) a rebuild for the view's frame, whose toolbar the main
  // window then shows (bActivate: even when it shows that frame's already);
  // then the frame lays out again.
  void Update(CWnd* pView, CCSFieldInstanceList& fields, bool bRebuild, bool bActivate);
  // A button with that command whose field is read/write.
  bool IsCommandEnabled(UINT nId) const;
  // The field of the button with that command; 0 without one.
  ZQInternalId GetCommandFieldId(UINT nId) const;
  // Also shows the hit button's field status text (property 124) as the
  // main window's message text.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pInfo) const override;

  const CToolbarItemList& GetItems() const { return m_items; }
  CToolTipCtrl& GetToolTip() { return m_toolTip; }

protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  // A tip asked by a button's command: the button's text.
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* pResult) override;
  // The items go with the window; a frame that lives on lays out again.
  void PostNcDestroy() override;

private:
  // The field of the button at the index; null for none or a separator.
  CCSFieldInstance* GetButtonField(int nIndex) const;
  // The item of the button with that command; null for none.
  const CToolbarItem* GetCommandItem(UINT nId) const;
  // A fresh strip of the image buttons' cells, button face where a field
  // has no usable 24-bit bitmap file.
  void BuildStrip(const std::vector<const CToolbarItem*>& shown, int nImages);

  CToolbarItemList m_items;
  CBitmap m_strip;
  zq::UniqueMemoryDC m_memDC;
  CToolTipCtrl m_toolTip;
  int m_nTools = 0;  // tool ids 1 to m_nTools are the buttons' tips
  HWND m_hOwner = nullptr;
  DECLARE_MESSAGE_MAP()
};
