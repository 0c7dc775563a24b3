// NumField: the integer field with spin arrows, a windowless symbol that
// draws the field's label and a box with the number as text, the two arrows
// of a spin control at the box's right end. The arrows step the number by
// one and repeat every 400 ms while the button is held; typing goes into
// one process-wide CNumEdit that exists only while a number field has the
// keyboard focus. The value is kept as a short decimal text.
//
// The auto-repeat reads the time and the button through a SpinClock, so a
// test can hold the button for a given time without a mouse.
#pragma once

#include "numfieldedit.h"
#include "symbase.h"

class NumField : public SymbolBase, public NumEditField {
 public:
  enum { kSpinWidth = 17, kRepeatMs = 400, kValueMax = 11, kDefaultVisibleChars = 12 };

  // What the auto-repeat of the spin control asks of the system: the time,
  // whether a mouse button (VK_LBUTTON or VK_RBUTTON) is down, and a short
  // wait between two looks.
  struct SpinClock {
    DWORD (*now)();
    BOOL (*held)(int virtualKey);
    void (*idle)();
  };

  NumField(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect);
  ~NumField() override;

  void SetVisibleChars(int n) { m_visibleChars = n; }
  int GetVisibleChars() const { return m_visibleChars; }
  int CharsForWidth(int pixels);

  // The value text. GetText copies at most size - 1 bytes and terminates
  // (nothing for size 0) and answers the text's full length; GetSelection
  // answers 0 (n = 0) for an empty text, else the text's length.
  int SetSelection(int n);
  int SetText(const char* text);
  int GetSelection(int& n);
  int GetText(char* buffer, int size);
  int GetTextLength();
  void ClearValue();
  const char* GetValueBuffer() const { return m_value; }

  // Editing commands on the live editor.
  BOOL HasEditorSelection();
  void Cut() { SendToEditor(WM_CUT); }
  void Copy() { SendToEditor(WM_COPY); }
  void Paste() { SendToEditor(WM_PASTE); }
  void ClearSelection() { SendToEditor(WM_CLEAR); }

  // The live editor.
  void CreateNumEditor();
  static CNumEdit* GetLiveEditor() { return s_pEditor; }
  static NumField* GetEditorOwner() { return s_pOwner; }
  HWND GetEditorHandle() { return s_pEditor ? s_pEditor->m_hWnd : nullptr; }
  HWND GetFocusWindow() { return HasFocus() && s_pOwner == this ? GetEditorHandle() : nullptr; }
  HWND GetNotifyWindow() { return GetFormWindow(); }

  // NumEditField: adds delta to the number in 64 bits, clamped to the
  // range of a 32-bit integer. Sends nothing.
  SymbolBase* AsFieldSymbol() override { return this; }
  void Step(int delta) override;

  // The spin control's clock; null restores the system's.
  static void SetSpinClock(const SpinClock* clock);
  BOOL IsUpPressed() const { return m_upPressed; }
  BOOL IsDownPressed() const { return m_downPressed; }

  // Geometry, relative to the parent list.
  RECT GetDataArea();
  RECT GetSpinArea();
  RECT AutoSize(BOOL keepDataWidth);
  void LayOutPartAreas() override { GetDataArea(); }
  void OnSizeMatched(int) override;
  BOOL HitTestButtons(int x, int y);

  // SymbolBase.
  int GetKind() override { return 2; }
  int GetLabelTopOffset() override;
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  int GetMinDataWidth() override;
  int GetDataLeft() override { return GetDataArea().left - m_bounds.left; }
  int GetDataRight() override { return GetDataArea().right - m_bounds.left; }
  BOOL SetFocus(HWND window) override;
  void KillFocus(HWND window) override;
  BOOL OnShowChanged(BOOL shown) override;
  BOOL HitTestLabel(int x, int y) override;
  BOOL HitTestData(int x, int y) override;
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonUp(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonDblClk(HWND window, int x, int y) override;
  void OnMouseMove(HWND window, UINT flags, int x, int y) override;
  BOOL SetValueText(const char* text) override { return SetText(text); }
  int GetValueText(CGNString& text) override { return WholeFieldText(*this, text); }
  BOOL SetValueInt(int n) override { return SetSelection(n); }

 private:
  HFONT GetDataFont();
  int DigitWidth();
  int DataHeight();
  BOOL IsActive() { return m_accessMode != 0 && !m_hidden && IsVisible(FALSE); }
  void RefreshFromEditor();
  void ShowInEditor();
  void Notify(UINT message);
  void RepaintField(HWND window, BOOL now);
  void DestroyEditor();
  void SendToEditor(UINT message);
  // Presses the arrow under y and steps while the button is held.
  void PressArrow(HWND window, int y, BOOL redrawEditor);

  int m_dataWidth = 0;
  int m_dataHeight = 0;
  int m_visibleChars = kDefaultVisibleChars;
  char m_value[kValueMax + 1] = {};
  BOOL m_upUp = TRUE;
  BOOL m_downUp = TRUE;
  BOOL m_upPressed = FALSE;
  BOOL m_downPressed = FALSE;
  BOOL m_focusByClick = FALSE;

  static CNumEdit* s_pEditor;
  static NumField* s_pOwner;
  static const SpinClock* s_pClock;
};
