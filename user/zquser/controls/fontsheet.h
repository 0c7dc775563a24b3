// The re-layout of a dialog for another font (ChangeDialogFont) and
// CFontSheet, a property sheet shown with all its pages in the font of its
// first page's template, each page kept in the same rectangle.
#pragma once

#include "afxgdi.h"
#include "afxsheet.h"

// Modes: the window keeps its centre (0) or its top-left corner (1), or
// keeps its own rectangle and only its children are laid out again (2).
enum { kFontChangeCentre = 0, kFontChangeTopLeft = 1, kFontChangeChildren = 2 };

// Gives the window and its children `font` and scales each child's
// rectangle (and the window's client, unless mode 2) by the ratio of the
// new average character width and line height to the old ones; a combo
// box is scaled from its dropped-down height.
void ChangeDialogFont(CWnd* wnd, CFont* font, int mode);

class CFontSheet : public CPropertySheet {
 public:
  CFontSheet() : CPropertySheet("") {}
  explicit CFontSheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0)
      : CPropertySheet(captionId, parent, selectPage) {}
  explicit CFontSheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0)
      : CPropertySheet(caption, parent, selectPage) {}

  BOOL OnInitDialog() override;
  const CFont& GetSheetFont() const { return m_font; }
  const RECT& GetPageRect() const { return m_rctPage; }

 protected:
  void BuildPropPageArray() override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;

 private:
  LRESULT OnResizePage(WPARAM, LPARAM);

  CFont m_font;
  RECT m_rctPage{};
  DECLARE_MESSAGE_MAP()
};
