// The child frame adds nothing to the layer's MDI child.
#include "ChildFrm.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)
