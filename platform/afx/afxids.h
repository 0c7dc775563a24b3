// Command, control, string and prompt ids of the layer; programs' .rc files
// include this header for the standard commands of their menus. Plain
// #defines so that the resource compiler reads them too.
#pragma once

// File commands.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_SAVE_AS 57604
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_FILE16 57631
// Edit commands.
#define ID_EDIT_CLEAR 57632
#define ID_EDIT_CLEAR_ALL 57633
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_SELECT_ALL 57642
#define ID_EDIT_UNDO 57643
// Window commands.
#define ID_WINDOW_NEW 57648
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_WINDOW_TILE_VERT 57652
// Application commands.
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP_FINDER 57667
// Bars and their switches.
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393
#define ID_SEPARATOR 0
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139
// Child window ids inside frames.
#define AFX_IDW_TOOLBAR 59392
#define AFX_IDW_STATUS_BAR 59393
// The frame's four docking sides, as dock bar ids.
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_PANE_FIRST 59648
#define AFX_IDW_PANE_SAVE 59898    // the previewed view while its preview shows
#define AFX_IDW_PREVIEW_BAR 59397  // the print preview's toolbar
// The printing progress dialog: the document's and the printer's names.
#define AFX_IDD_PRINTDLG 30722
#define AFX_IDC_PRINT_DOCNAME 201
#define AFX_IDC_PRINT_PRINTERNAME 202
// Print preview: its toolbar (a dialog template) and the toolbar's commands.
#define AFX_IDD_PREVIEW_TOOLBAR 30723
#define AFX_ID_PREVIEW_CLOSE 58112
#define AFX_ID_PREVIEW_PRINT 58116
#define AFX_IDW_MDICLIENT 59648
// The first MDI child window id (the Window menu's list).
#define AFX_IDM_FIRST_MDICHILD 65280

// Strings of the layer.
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_IDLEMESSAGE 57345
#define AFX_IDS_UNTITLED 61443
#define AFX_IDS_SAVEFILE 61441
#define AFX_IDS_SAVEFILECOPY 61444
#define AFX_IDS_OPENFILE 61442
#define AFX_IDS_ALLFILTER 61445
// The line under an address the browser view shows as text.
#define AFX_IDS_HTML_NOT_SHOWN 61446
// Prompts of the layer (message boxes).
#define AFX_IDP_FAILED_TO_OPEN_DOC 61697
#define AFX_IDP_FAILED_TO_SAVE_DOC 61698
#define AFX_IDP_ASK_TO_SAVE 61699
#define AFX_IDP_NO_PRINTER 61700
#define AFX_IDP_FAILED_TO_PRINT 61701
#define AFX_IDP_FAILED_TO_START_PRINT 61702
#define AFX_IDP_PARSE_INT 61704
#define AFX_IDP_NO_PREVIEW 61705
#define AFX_IDP_PARSE_STRING_SIZE 61730
#define AFX_IDP_PARSE_INT_RANGE 61707
