// The "What's This?" note of a form field: CMsgWnd, a tooltip-like popup
// with a shadow at a point of the screen, and CMsgDialog, the scrolling
// dialog that shows a note too tall for the screen.
#pragma once

#include "afxgdi.h"
#include "afxwnd.h"
#include "genstr.h"
#include "zquserwdlg.h"

class CMsgWnd : public CWnd {
 public:
  CMsgWnd();

  // Shows the note with its top centre at (x, y), moved onto the screen:
  // 1 when the popup shows; 0 when the note was too tall and was shown
  // (and closed again) as a CMsgDialog. The caller destroys the popup.
  int Show(const char* text, int x, int y, CWnd* parent);
  // The note as it is shown: cut at the last of its first four-fold line
  // break markers, trailing breaks and blanks trimmed.
  static CGNString TrimNote(const char* text);
  const CGNString& GetText() const { return m_text; }

  enum { kShadow = 6, kMargin = 10 };

 protected:
  void OnPaint() override;

 private:
  LRESULT OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }

  CGNString m_text;
  CFont m_font;
  DECLARE_MESSAGE_MAP()
};

class CMsgDialog : public CZQUserWDialog {
 public:
  explicit CMsgDialog(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  INT_PTR DoModal() override;

  CGNString m_text;
};
