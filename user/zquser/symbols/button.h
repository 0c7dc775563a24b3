// Button: the symbol of a control field, a windowless push button that
// posts WM_USER+1002 to the form window when it is clicked, or when Space
// or Enter reach it while it has the focus; the form then runs the field's
// "On Control" active links. With an image it is an image button drawn by
// CBmpButton. In focus-button mode (screen readers) the focused button
// carries the keyboard focus in a 1 × 1 real push button, CWindowsButton,
// which hands every character it gets to the form window.
#pragma once

#include <memory>

#include "afxctrl.h"
#include "genstr.h"
#include "symbase.h"

class CBmpButton;
struct ZQDibImage;

enum : UINT {
  WM_SYMBOL_CONTROL = WM_USER + 1002,     // posted; 0, the symbol
  WM_SYMBOL_BUTTON_KEY = WM_USER + 1078,  // key flags, character | repeat << 16
};

// The control id of the focus-carrying push button.
enum : UINT { kFocusButtonId = 4112 };

class CWindowsButton : public CButton {
 public:
  ~CWindowsButton() override;
  // A visible child push button one pixel wide and high at the bounds'
  // top-left corner (window coordinates of the parent).
  BOOL Create(SymbolBase* owner, CWnd* parent, const char* caption, const RECT& bounds);
  // A focus button for `owner` under the window of its form's root list,
  // at the owner's top-left corner; null when it cannot be made.
  static std::unique_ptr<CWindowsButton> CreateFor(SymbolBase* owner, const char* caption);
  // The keyboard focus to `button` when there is one, else to the window
  // the owner draws in.
  static void GiveFocus(SymbolBase* owner, CWindowsButton* button);
  SymbolBase* GetOwner() const { return m_pOwner; }

 protected:
  LRESULT OnChar(WPARAM ch, LPARAM flags);
  DECLARE_MESSAGE_MAP()

 private:
  SymbolBase* m_pOwner = nullptr;
  CGNString m_caption;
  HWND m_parent = nullptr;
};

class Button : public SymbolBase {
 public:
  // Without an image a plain push button; with one an image button of that
  // caption kind (CBmpButton), or a plain one when it cannot be made.
  Button(SymbolList* parent, const char* label, const RECT& bounds, std::unique_ptr<ZQDibImage> image, int kind,
         BOOL flat, BOOL stretch, BOOL keepAspect);
  ~Button() override;
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  BOOL CreateImageButton(const char* caption, const RECT& bounds, std::unique_ptr<ZQDibImage> image, int kind,
                         BOOL flat, BOOL stretch, BOOL keepAspect);
  void SetFocusButtonMode(BOOL on) { m_focusButtonMode = on; }
  BOOL CreateFocusButton(const char* caption);
  void DestroyFocusButton() { m_pFocusButton.reset(); }
  // The palette selected while an image is drawn; none here.
  virtual HPALETTE GetPalette() { return nullptr; }

  BOOL IsUp() const { return m_up; }
  BOOL IsCaptured() const { return m_captured; }
  BOOL HasImage() const { return m_hasImage; }
  BOOL IsFlat() const { return m_flat; }
  CBmpButton* GetImageButton() const { return m_pImageButton.get(); }
  CWindowsButton* GetFocusButton() const { return m_pFocusButton.get(); }
  // The label font class, class 2 below 1.
  HFONT GetButtonFont() const;
  RECT AutoSize(BOOL keepDataWidth);
  BOOL MatchSize(int part, int size, BOOL apply) override;
  int GetPartSize(int part) override { return part == 1 ? Width() : 0; }

  // SymbolBase.
  int GetKind() override { return 5; }
  void Draw(CDC* dc) override;
  int GetMinLabelWidth() override;
  int GetMinLabelHeight() override;
  int GetMinDataHeight() override { return 0; }
  int GetMinWidth() override { return GetMinLabelWidth(); }
  int GetMinHeight() override { return GetMinLabelHeight(); }
  void FitLabelWidth() override { AutoSize(FALSE); }
  int GetDataLeft() override { return 0; }
  int GetDataRight() override { return Width(); }
  void OnBoundsChanged(const RECT& bounds) override;
  void SetLabelTextStr(const char* text) override;
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonUp(HWND window, UINT flags, int x, int y) override;
  // While pressed: pushed over the button, raised off it.
  void OnMouseMove(HWND window, UINT flags, int x, int y) override;
  void OnKeyDown(HWND window, UINT key, UINT repeat, UINT down) override;
  BOOL SetFocus(HWND window) override;
  void KillFocus(HWND window) override;
  // Tooltips: an image button shows its label.
  BOOL HitTestEditText(int, int) override { return m_pImageButton != nullptr; }
  const char* GetTextAt(int x, int y) override;

 private:
  // The caption's width with four blanks, and one and a half blank heights.
  SIZE NaturalSize(HDC dc);
  // Ends a press: raised, repainted, the form's mouse hold released and the
  // keyboard focus back where typing goes.
  void EndPress(HWND window);

  BOOL m_captured = FALSE;
  BOOL m_up = TRUE;
  std::unique_ptr<CBmpButton> m_pImageButton;
  BOOL m_hasImage = FALSE;
  BOOL m_flat;
  BOOL m_focusButtonMode = FALSE;
  std::unique_ptr<CWindowsButton> m_pFocusButton;
  COLORREF m_textColor;
  CGNString m_tipText;
};
