// The customize windows' frames (see layoutframes.h).
#include "layoutframes.h"

IMPLEMENT_DYNCREATE(CMDICustViewWnd, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CMDICustDefaultsWnd, CMDIChildWnd)
