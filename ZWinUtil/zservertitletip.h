// CServerListTitleTip: a borderless popup over a list cell whose text is
// cut, showing the whole text until the mouse leaves the cell. The window
// class is "ZTitleTip"; the tip keeps the mouse captured while it shows and
// hands the mouse's next message to the window under it when it hides.
#pragma once

#include "afxgdi.h"
#include "afxwnd.h"
#include "zwutlapi.h"

class ZWUTL_API CServerListTitleTip : public CWnd {
 public:
  CServerListTitleTip();
  ~CServerListTitleTip() override;

  virtual BOOL Create(CWnd* parent);
  // `cell` in the parent's client coordinates; the text starts `xOffset`
  // pixels into the cell. Shows nothing when the text fits. The tip's
  // window text is the text shown.
  void Show(RECT cell, const char* text, int xOffset);
  void Hide();
  void SetBrush(HBRUSH brush) { brush_ = brush; }
  void SetBackColor(COLORREF c) { backColour_ = c; }
  void SetTextColor(COLORREF c) { textColour_ = c; }

 protected:
  void OnPaint() override;
  LRESULT OnMouseMove(WPARAM wp, LPARAM lp);
  // A button over the tip is the cell's: it goes on to the window under it.
  template <UINT M>
  LRESULT OnButton(WPARAM wp, LPARAM lp) {
    Forward(M, wp, lp);
    return 0;
  }
  void Forward(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnCaptureChanged(WPARAM wp, LPARAM lp);
  // The window under a screen point, this tip counting as its parent.
  HWND WindowUnder(POINT screen) const;

  CWnd* parent_ = nullptr;
  RECT hover_{};
  HBRUSH brush_ = nullptr;
  COLORREF backColour_;
  COLORREF textColour_;
  int margin_ = 2;
  CString text_;
  DECLARE_MESSAGE_MAP()
};
