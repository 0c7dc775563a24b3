// Resource and command ids of the customize windows: the layout menu and
// toolbar, the property bar's template and controls, the titles and the
// texts of the customize view's questions.
#pragma once

// Document templates (menu, toolbar and accelerators of each window).
#define IDR_CUSTOMIZE_VIEW 5010
#define IDR_CUSTOMIZE_DEFAULTS 5038

// Titles and window texts.
#define IDS_CUSTOMIZE_VIEW_TITLE 5118
#define IDS_CUSTOMIZE_DEFAULTS_TITLE 5124
#define IDS_CUSTOMIZE_VIEW_WINDOW 5165
#define IDS_CUSTOMIZE_DEFAULTS_WINDOW 5166
#define IDS_CUSTOMIZE_SWITCH_VIEW 5386
#define IDS_CUSTOMIZE_NO_PERMISSION 5387

// Layout commands of the customize view (show grid is the form window's
// ID_FORM_SHOW_GRID; new window and the clipboard the framework's).
#define ID_CUSTOMIZE_SAVE 7304
#define ID_ALIGN_LEFT 7307
#define ID_ALIGN_RIGHT 7308
#define ID_ALIGN_VALUE_LEFT 7309
#define ID_ALIGN_VALUE_RIGHT 7310
#define ID_ALIGN_TOP 7311
#define ID_ALIGN_BOTTOM 7312
#define ID_CUSTOMIZE_RECORD_MACRO 7316
#define ID_CUSTOMIZE_EDIT_FIRST 7342
#define ID_CUSTOMIZE_EDIT_LAST 7345
#define ID_CUSTOMIZE_FORM_VIEWS 7367
#define ID_CUSTOMIZE_REVERT 7368
#define ID_ALIGN_CENTER 7382
#define ID_GRID_ALIGN_NONE 7383
#define ID_GRID_ALIGN_LEFT 7384
#define ID_GRID_ALIGN_VALUE_LEFT 7385
#define ID_GRID_ALIGN_RIGHT 7386
#define ID_GRID_ALIGN_VALUE_RIGHT 7387
#define ID_CUSTOMIZE_EXPAND 7388
#define ID_CUSTOMIZE_GRID_SIZE 7389
#define ID_CUSTOMIZE_SELECT_ALL 7390
#define ID_BRING_TO_FRONT 7424
#define ID_SEND_TO_BACK 7425
#define ID_CUSTOMIZE_SAVE_KEY 7436
#define ID_CUSTOMIZE_VIEW_SIZE 7477
#define ID_CUSTOMIZE_EDIT_SELECTION 7482

// The property bar.
#define IDD_CUSTOMIZE_PROPERTIES 5069
#define IDW_CUSTOMIZE_PROPERTIES 59398
#define IDC_PROP_LABEL 9567
#define IDC_PROP_X 9569
#define IDC_PROP_Y 9571
#define IDC_PROP_LENGTH 9573
#define IDC_PROP_ROWS 9575
#define IDC_PROP_LABEL_LEFT 9577
#define IDC_PROP_LABEL_TOP 9578
#define IDC_PROP_WIDTH 9580
#define IDC_PROP_HEIGHT 9582
#define IDC_PROP_HIDE 9583

// The choice of another view.
#define IDD_CHOOSE_VIEW 5085
#define IDC_CHOOSE_VIEW_LIST 9694
#define IDC_CHOOSE_VIEW_LABEL 9695

// The layout dialogs.
#define IDD_SCHEMA_EXPAND 5088
#define IDD_SCHEMA_GRID 5089
#define IDC_EXPAND_HORIZONTAL 9700
#define IDC_EXPAND_VERTICAL 9703
#define IDC_GRID_WIDTH 9706
#define IDC_GRID_HEIGHT 9708
