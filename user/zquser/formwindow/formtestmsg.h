// The messages an outside test tool sends to a form-type view (the view,
// not its frame) to read and set what the windowless field symbols show.
// Texts go through the tool's shared section (testsection.h). The popup
// editors send WM_FORMTEST_GETCAPTION from inside the program too, with a
// CGNString in lParam.
#pragma once

#include <windows.h>

enum : UINT {
  WM_FORMTEST_GETVALUE = WM_USER + 1034,       // wParam field id
  WM_FORMTEST_SETVALUE = WM_USER + 1035,       // wParam field id
  WM_FORMTEST_GETROWCOUNT = WM_USER + 1036,    // wParam field id
  WM_FORMTEST_GETPROPERTY = WM_USER + 1037,    // wParam field id, lParam display property
  WM_FORMTEST_ISVISIBLE = WM_USER + 1038,      // wParam field id
  WM_FORMTEST_GETACCESS = WM_USER + 1039,      // wParam field id
  WM_FORMTEST_GETLABEL = WM_USER + 1040,       // wParam field id
  WM_FORMTEST_GETLABELFONT = WM_USER + 1041,   // wParam field id
  WM_FORMTEST_GETLABELCOLOR = WM_USER + 1042,  // wParam field id
  WM_FORMTEST_GETVIEWID = WM_USER + 1043,
  WM_FORMTEST_GETFORMNAME = WM_USER + 1044,
  WM_FORMTEST_GETSERVER = WM_USER + 1045,
  WM_FORMTEST_GETMENUNAME = WM_USER + 1046,    // wParam field id
  WM_FORMTEST_GETFOCUSFIELD = WM_USER + 1047,
  WM_FORMTEST_GETMODE = WM_USER + 1061,
  WM_FORMTEST_GETAPPLIST = WM_USER + 1072,
  WM_FORMTEST_ISINVIEW = WM_USER + 1073,       // wParam field id
  WM_FORMTEST_GETCAPTION = WM_USER + 1076,     // lParam 0, or inside the program a CGNString*
  WM_FORMTEST_ISMODIFIED = WM_USER + 1077,     // wParam field id
  WM_FORMTEST_GETBANNER = WM_USER + 1079,      // the banner's main text, as composed
};
