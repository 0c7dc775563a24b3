// The application's opening of object list items: the window itself. The
// program has no form, guide or entry-point windows yet, so nothing opens.
#include "objlistitem.h"
#include "userapp.h"

CWnd* CUserApp::OpenObjectWindow(CObjectListItem&, const void*, const void*, const char*, CString&, CString&) {
  return nullptr;
}
