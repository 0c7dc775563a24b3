// ZResource loads the library's own texts, icons and image lists from its
// resource module (the language resource library when one is loaded). The
// loads name that module directly, so the process's current resource handle
// is switched only when a caller asks for it at construction (dialogs whose
// templates the class layer looks up through the chain).
#pragma once

#include <windows.h>

#include "afxmenu.h"
#include "afxstr.h"
#include "zwutlapi.h"

class ZWUTL_API ZResource {
 public:
  // With switchNow the library's module is current until destruction, when
  // restoreHandle becomes current again.
  ZResource(HINSTANCE restoreHandle, int switchNow);
  ~ZResource();

  CString LoadString(UINT id);
  // The loaded string as a printf format filled from the further arguments.
  CString Format(UINT id, ...);
  HICON LoadIcon(UINT id);
  BOOL CreateImageList(CImageList* list, UINT bitmap, int cx, int grow, COLORREF mask);

  HINSTANCE restoreHandle;
  int switched;
};

// String `id` of the library with every "%1" replaced by `arg`.
ZWUTL_API CString ZFormatString1(UINT id, const char* arg);
