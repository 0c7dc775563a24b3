// The tree-view control's calls that hand out an owning object.
#include "afxtree.h"

#include <new>

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
  auto list = reinterpret_cast<HIMAGELIST>(SendMessage(TVM_CREATEDRAGIMAGE, 0, LPARAM(item)));
  if (!list) return nullptr;
  auto* image = new (std::nothrow) CImageList;
  if (!image) {
    ImageList_Destroy(list);
    return nullptr;
  }
  image->Attach(list);
  return image;
}
