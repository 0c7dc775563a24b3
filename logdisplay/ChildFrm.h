// The frame of a log window and of a real-time window.
#pragma once

#include "afxwin.h"

class CChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CChildFrame)
};
