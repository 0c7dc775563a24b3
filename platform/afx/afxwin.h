// The whole class layer in one include, for programs.
#pragma once

#include "afxapp.h"
#include "afxbars.h"
#include "afxcomdlg.h"
#include "afxctrl.h"
#include "afxdlg.h"
#include "afxdoc.h"
#include "afxframe.h"
#include "afxids.h"
#include "afxmdi.h"
#include "afxmod.h"
#include "afxprint.h"
#include "afxrich.h"
#include "afxstr.h"
#include "afxview.h"
#include "afxwnd.h"
