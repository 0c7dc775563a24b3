// The MDI child frames of the two customize windows, whose places the
// window layout saves (the form window's frame is CUserChildFrame).
//
// Not yet here: the customize windows' content.
#pragma once

#include "afxmdi.h"

class CMDICustViewWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CMDICustViewWnd)
};

class CMDICustDefaultsWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CMDICustDefaultsWnd)
};
