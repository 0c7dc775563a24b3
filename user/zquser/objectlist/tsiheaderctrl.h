// CTSIHeaderCtrl: the object list's column header. A column may show an
// image (the sort arrow, the favorites mark) left of its text; such
// columns are drawn by the header itself.
#pragma once

#include <map>

#include "afxlist.h"
#include "afxmenu.h"

class CTSIHeaderCtrl : public CHeaderCtrl {
  DECLARE_DYNCREATE(CTSIHeaderCtrl)
 public:
  CTSIHeaderCtrl() = default;

  // The previous list; null only asks.
  CImageList* SetImageList(CImageList* images);
  // The column becomes owner-drawn; -1 shows no image.
  void SetItemImage(int column, int image);
  int GetItemImage(int column) const;
  // Its list hands it the owner-drawn items.
  virtual void DrawItem(DRAWITEMSTRUCT* dis);

 private:
  CImageList* m_pImages = nullptr;
  std::map<int, int> m_images;
};
