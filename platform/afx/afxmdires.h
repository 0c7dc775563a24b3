// The resources of the MDI frame: the Window menu's "More Windows..." list.
#pragma once

#define AFX_IDD_MOREWINDOWS 30724
#define AFX_IDC_MOREWINDOWS_LIST 100
