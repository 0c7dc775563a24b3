// Windowless flat buttons that pane banners create, lay out, paint and
// drive (the banner turns their clicks into WM_COMMAND to its host): an
// icon or a bitmap and a text, a raised frame while hot, a sunken one while
// pressed. CFlatDropDown puts its text left of its image and keeps a list
// of strings for its owner; CNavigatorButton sends one of two commands by
// the half of it that is clicked.
//
// The button's bitmap is recoloured for the owner banner's background:
// the transparent colour becomes the background in both forms, and the
// disabled form turns black to white and every other colour to the button
// face.
#pragma once

#include <windows.h>

#include "afxcoll.h"
#include "afxgdi.h"
#include "afxtypes.h"
#include "afxwnd.h"

class CPaneBanner;

// Style flags the owner's layout reads.
enum FlatButtonStyle : UINT {
  kFlatNoSeparator = 1,   // no separator between two adjacent buttons that both carry it
  kFlatHidden = 2,        // not painted, ignored by the mouse handling
  kFlatLeft = 4,          // a left-hand button
  kFlatNoMargin = 8,      // no left margin
  kFlatCentreVert = 16,   // centred vertically
  kFlatPassive = 32,      // painted, but ignored by the mouse handling (an indicator)
};

class CFlatButton : public CObject {
 public:
  CFlatButton(CWnd* owner, CPaneBanner* banner);
  ~CFlatButton() override;

  virtual CRect CalcSize();
  virtual void Draw(DRAWITEMSTRUCT* dis);
  virtual void Paint(CDC* dc);
  virtual void SetEnabled(BOOL enabled);
  virtual BOOL IsEnabled() { return m_bEnabled; }
  virtual void OnSysColorChange();
  // The font of the text, or null for the device context's own.
  virtual HFONT GetFont();

  // The style argument is not used.
  BOOL Create(const char* text, DWORD style, const RECT& rc, CWnd* owner, UINT id);
  void SetBitmap(UINT id, COLORREF transparent = RGB(255, 0, 255));
  void SetIcon(HICON icon);
  void SetIcon(UINT id);
  void SetText(const char* text);
  void SetText(UINT id);
  const CString& GetText() const { return m_strText; }
  // Whether the state changed.
  BOOL SetHot(BOOL hot);
  BOOL SetPressed(BOOL pressed);
  BOOL IsHot() const { return m_bHot; }
  BOOL IsPressed() const { return m_bPressed; }
  BOOL IsVisible() const { return !(m_nStyle & kFlatHidden); }
  UINT GetCommandId() const { return m_nCommandId; }
  const CRect& GetRect() const { return m_rect; }
  void SetRect(const RECT& rc) { m_rect = rc; }
  CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
  UINT GetStyleFlags() const { return m_nStyle; }
  void SetStyleFlags(UINT flags) { m_nStyle = flags; }
  BOOL HitTest(int x, int y) const { return HitTest(CPoint(x, y)); }
  BOOL HitTest(POINT pt) const { return PtInRect(&m_rect, pt); }
  void Invalidate();
  // The two forms of the bitmap (tests read them back).
  HBITMAP GetNormalBitmap() const { return m_bmpNormal; }
  HBITMAP GetDisabledBitmap() const { return m_bmpDisabled; }
  COLORREF GetBackColor() const { return m_crBack; }

 protected:
  // Loads both forms of the bitmap for the current background colour.
  void LoadBitmaps();
  // Draws the image at (x, y-centred) in `rc` and returns its width.
  int DrawImage(HDC dc, const RECT& item, int x);
  void DrawFrame(HDC dc, const DRAWITEMSTRUCT* dis);

  BOOL m_bHot = FALSE;
  BOOL m_bPressed = FALSE;
  HICON m_hIcon = nullptr;
  CString m_strText;
  COLORREF m_crBack = 0;
  COLORREF m_crText = 0;
  CRect m_rect;
  UINT m_nCommandId = 0;
  UINT m_nBitmapId = 0;
  CBitmap m_bmpNormal;
  CBitmap m_bmpDisabled;
  CWnd* m_pOwnerWnd;
  int m_nImageWidth = 0;
  int m_nImageHeight = 0;
  UINT m_nStyle = 0;
  COLORREF m_crTransparent = RGB(255, 0, 255);
  BOOL m_bEnabled = TRUE;
  CPaneBanner* m_pBanner;
};

// The flat button the mouse was last seen over (set by the owner banner).
extern CFlatButton* g_pHotFlatButton;

class CFlatDropDown : public CFlatButton {
 public:
  using CFlatButton::CFlatButton;
  void Draw(DRAWITEMSTRUCT* dis) override;
  void OnSysColorChange() override;
  HFONT GetFont() override;
  CStringList m_strings;
};

class CNavigatorButton : public CFlatButton {
 public:
  using CFlatButton::CFlatButton;
  CRect CalcSize() override { return CRect(0, 0, 32, 32); }
  void Draw(DRAWITEMSTRUCT* dis) override;
  // Command 606 left of the centre, 607 from it on, to the owner window.
  virtual void OnClick(int x, int y);
  virtual void Refresh() { Invalidate(); }
  int m_nState = 0;
};
