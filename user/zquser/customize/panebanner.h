// Pane banners: the coloured caption strip at the top of a pane, drawn in
// the non-client area of its host view. The host reserves the banner's
// height on WM_NCCALCSIZE (ReserveSpace), paints it on WM_NCPAINT (Draw
// with its window DC), answers HTCLIENT over it and forwards its mouse
// messages in client coordinates (negative y over the banner). Banner
// buttons (flat buttons) send WM_COMMAND to the host.
//
// CPaneBanner draws an icon and a bold title; CPaneButtonBanner adds a row
// of flat buttons at the right (and left-hand ones after the title) and
// falls back to the short title when the full one does not fit;
// CDetailsBanner owns the form's navigation, chunk and action buttons.
#pragma once

#include <windows.h>

#include "afxtypes.h"
#include "afxwnd.h"

class CFlatButton;

class CPaneBanner : public CObject {
 public:
  explicit CPaneBanner(CWnd* host);
  ~CPaneBanner() override;

  virtual void SetIconButton(UINT bitmapId, COLORREF transparent);
  virtual void GetBannerRect(CRect* rc, BOOL clip);
  virtual void GetBannerScreenRect(CRect* rc, BOOL clip);
  virtual void Draw(CDC* dc, const CRect& windowRect);
  virtual void OnMouseMove(UINT flags, int x, int y);
  virtual void Layout();
  virtual void RedrawHost();
  virtual void UpdateTitle() { Layout(); }
  virtual HFONT GetTitleFont() { return s_titleFont; }
  virtual HFONT GetTextFont() { return s_textFont; }
  virtual void GetTitleArea(CRect* rc) { GetBannerScreenRect(rc, TRUE); }
  virtual void GetLeftButtonArea(CRect* rc) { GetBannerScreenRect(rc, TRUE); }
  virtual void GetRightButtonArea(CRect* rc) { GetBannerScreenRect(rc, TRUE); }
  virtual void OnMouseLeave() {}
  virtual void OnCancelHot() {}
  virtual void OnSysColorChange();

  // Stores both titles (null: empty) and shows the full one; the length of
  // the shown text.
  int SetTitle(const char* title, const char* shortTitle);
  int SetTitleRes(UINT id);
  const CString& GetShownTitle() const { return *m_pShownTitle; }
  int GetHeight() const { return m_nHeight; }
  int GetMargin() const { return m_nMargin; }
  BOOL HitTest(int x, int y);
  BOOL IsShown() const { return m_bShown; }
  void SetShown(BOOL shown) { m_bShown = shown; }
  // WM_NCCALCSIZE after the default processing: `client` is the new client
  // rectangle, `window` the window rectangle before the processing.
  void ReserveSpace(BOOL valid, RECT* client, const RECT& window);
  COLORREF GetBannerColor() const { return m_crBanner; }
  COLORREF GetFrameColor() const { return m_crFrame; }
  COLORREF GetTextColor() const { return m_crText; }
  CFlatButton* GetIconButton() const { return m_pIconButton; }
  const CRect& GetTitleRect() const { return m_rcTitle; }

  // The banner colour for the scheme's workspace, inactive caption,
  // highlight and frame colours.
  static COLORREF ChooseBannerColor(COLORREF workspace, COLORREF inactiveCaption, COLORREF highlight, COLORREF frame);
  // Drops the hot state of the process's hot button once the cursor has
  // left its owner window (the main frame's one-second timer).
  static void CheckHotButton();
  static void FreeFonts();
  // The system font's height (20: large fonts), read by the first banner
  // when it is 0.
  static int s_nSystemFontHeight;

 protected:
  // Places `button` at `x` within the inner height; its width.
  int PlaceButton(CFlatButton* button, int x, bool rightEdge);

  CWnd* m_pHost;
  CString m_strTitle;
  CString m_strShortTitle;
  const CString* m_pShownTitle;
  COLORREF m_crBanner = 0;
  COLORREF m_crFrame = 0;
  COLORREF m_crText = 0;
  int m_nHeight = 0;
  int m_nMargin = 0;
  int m_bLargeFonts = 0;
  int m_nTitleRight = 0;
  int m_nIconBitmapId = 0;
  CFlatButton* m_pIconButton = nullptr;
  CRect m_rcTitle;
  CRect m_rcNonClientOffset;  // only the top is used
  int m_bShown = 1;

  static HFONT s_titleFont;
  static HFONT s_textFont;
};

class CPaneButtonBanner : public CPaneBanner {
 public:
  using CPaneBanner::CPaneBanner;

  void Draw(CDC* dc, const CRect& windowRect) override;
  void OnMouseMove(UINT flags, int x, int y) override;
  void Layout() override;
  void UpdateTitle() override;
  void GetTitleArea(CRect* rc) override { *rc = m_rcTitleArea; }
  void GetLeftButtonArea(CRect* rc) override { *rc = m_rcLeftArea; }
  void GetRightButtonArea(CRect* rc) override { *rc = m_rcRightArea; }
  void OnMouseLeave() override { OnCancelHot(); }
  void OnCancelHot() override;
  void OnSysColorChange() override;
  // At most 10 buttons, not owned; null slots are skipped.
  virtual void SetButtons(CFlatButton* const* buttons, int count);
  virtual void OnLButtonUp(int x, int y);
  virtual BOOL OnLButtonDown(int x, int y) { return OnButtonDown(x, y); }
  virtual BOOL OnButtonDown(int x, int y);

  void SetButtonEnabled(UINT id, BOOL enabled);
  void GetButtonsBounds(CRect* rc);
  BOOL IsShortTitle() const { return m_bShortTitle; }
  int GetSeparatorCount() const { return m_nSeparators; }
  int GetSeparator(int i) const { return m_separators[i]; }
  CPoint GetClickAnchor() const { return m_ptAnchor; }

 protected:
  int m_bTracking = 0;
  int m_nButtons = 0;
  CFlatButton* m_buttons[10] = {};
  int m_separators[11] = {};
  int m_nSeparators = 0;
  CPoint m_ptAnchor;
  CRect m_rcTitleArea, m_rcLeftArea, m_rcRightArea;
  CRect m_rcLastLayout;
  int m_bShortTitle = 0;
};

class CDetailsBanner : public CPaneButtonBanner {
 public:
  explicit CDetailsBanner(CWnd* host);
  ~CDetailsBanner() override;

  void SetMode(int mode);
  void CreateActionButton();
  void ShowNavigation(BOOL show);
  void CreateChunkButtons(BOOL next, BOOL previous);
  void ShowPreviousChunk(BOOL show) { ShowChunk(kPrevChunk, show); }
  void ShowNextChunk(BOOL show) { ShowChunk(kNextChunk, show); }
  CFlatButton* GetSlot(int i) const { return m_slots[i]; }

  enum Slot { kPrev, kNext, kPrevChunk, kNextChunk, kAction, kSlots };

 protected:
  void CreateNavigation();
  void Register();
  void ShowChunk(Slot slot, BOOL show);

  int m_nMode = 0;
  CFlatButton* m_slots[kSlots] = {};
};
