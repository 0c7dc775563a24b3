// Resource ids of the zquser program's main window, login, splash screen
// and session manager. Plain #defines: the resource compiler reads them.
#pragma once

#include "../zquserres.h"

// The form-window menu and its accelerators (the main frame's resources
// are IDR_USER_MAINFRAME).
#define IDR_USER_FORMMENU 5001
#define IDR_USER_FORMACCEL 5002
// Toolbars by window kind, and the macro bar.
#define IDR_TOOLBAR_SEARCH 5410
#define IDR_TOOLBAR_MODIFY 5412
#define IDR_TOOLBAR_REPORT 5416
#define IDR_TOOLBAR_MODE6 5418
#define IDR_TOOLBAR_MACRO 5031
// The splash screen's picture (whose colour table is the program's
// palette) and dialog.
#define IDB_SPLASH 5008
#define IDD_SPLASH 5048

// The application's help picker and the central-file dialog, with their
// lists.
#define IDD_APP_HELP_PICKER 5590
#define IDD_CENTRAL_FILES 5591
#define IDC_APP_HELP_LIST 1001
#define IDC_CENTRAL_FILE_LIST 1002

// Commands of the main window.
#define ID_USER_LOGIN 7325
#define ID_USER_ACCOUNT 7326
#define ID_USER_MODE6_ACTION 7304
#define ID_USER_RECORD_MACRO 7316
#define ID_USER_SAVE_MACRO 7317
#define ID_USER_MACRO_LIST 7318
#define ID_USER_CANCEL_RECORDING 7319
#define ID_USER_OBJECT_LIST 7322
#define ID_USER_MACRO_BAR 7324
#define ID_USER_RUN_MACRO 7329
#define ID_USER_MACROS 7330
#define ID_USER_OPTIONS 7332
#define ID_USER_HOME 7502
// The keys of the active form window: its alert list, the next field and
// the advanced search bar.
#define ID_USER_VIEW_ALERTS 7476
#define ID_USER_NEXT_FIELD 7506
#define ID_USER_SEARCH_BAR_FOCUS 7507
#define ID_USER_HELP_TOPICS 57669
#define ID_USER_CUSTOMIZE_VIEW 7327
#define ID_USER_CUSTOMIZE_DEFAULTS 7328
#define ID_USER_OBJECT_LIST_FIND 7400
#define ID_USER_WEB_NEWS 7335
#define ID_USER_WEB_SHOWCASE 7336
#define ID_USER_WEB_SUPPORT 7337
#define ID_USER_WEB_HOME 7338
#define ID_USER_APP_HELP 7339
#define ID_USER_SEND_FORM_MAIL 7469
#define ID_USER_SEND_FORM_SHORTCUT 7470
#define ID_USER_SEND_REQUEST_MAIL 7471
#define ID_USER_SEND_REQUEST_SHORTCUT 7472
#define ID_USER_SEND_SEARCH_MAIL 7473
#define ID_USER_SEND_SEARCH_SHORTCUT 7474
#define ID_USER_CENTRAL_DOWNLOAD 7495
#define ID_USER_CENTRAL_UPLOAD 7496
#define ID_USER_CENTRAL_DELETE 7497
#define ID_USER_HELP_KEY 57670
// The application's help entries (4400 to 4404 in use).
#define ID_USER_APP_HELP_FIRST 4400
// The user bar of the active form window.
#define ID_USER_FORM_BAR 59648
// The macro bar's list of macros (in the place of button 7318).
#define IDC_USER_MACRO_COMBO 9416
// Recent lists of the menus.
#define ID_USER_RECENT_NEW_FIRST 4100
#define ID_USER_RECENT_SEARCH_FIRST 4200
#define ID_USER_RECENT_REQUEST_FIRST 4300
#define ID_USER_RECENT_ENTRY_FIRST 4500
// The merged form menu's commands.
#define ID_USER_FORM_MENU_FIRST 56320
#define ID_USER_FORM_MENU_LAST 57344

// Texts.
#define IDS_USER_STANDARD_BAR 5128
#define IDS_USER_RECORD_MACRO 5107
#define IDS_USER_CANCEL_RECORDING 5108
#define IDS_USER_RECORDING_EXIT 5113
#define IDS_USER_POSITION_PANES 5161
#define IDS_USER_RUN_PREDEFINED 5425
#define IDS_USER_RUN_SAVED 5426
#define IDS_USER_RUN_RECENT 5427
#define IDS_USER_VIEW_PREDEFINED 5478
#define IDS_USER_VIEW_SAVED 5479
#define IDS_USER_VIEW_RECENT 5480
#define IDS_USER_MENU_EDIT 7437
#define IDS_USER_MENU_VIEW 7438
#define IDS_USER_MENU_ACTIONS 7439
#define IDS_USER_ABOUT_APP 3089
#define IDS_USER_CUSTOMIZE_VIEW 5121
#define IDS_USER_CUSTOMIZE_DEFAULTS 5123
#define IDS_USER_HELP_ON 5372
#define IDS_USER_CENTRAL_DOWNLOAD 5373
#define IDS_USER_CENTRAL_UPLOAD 5374
#define IDS_USER_CENTRAL_DELETE 5375
#define IDS_USER_CUSTOMIZE_OPEN 5431
#define IDS_USER_VIEW_BACKUP_LOCKED 5432
#define IDS_USER_URL_SUPPORT 7454
#define IDS_USER_URL_SHOWCASE 7455
#define IDS_USER_URL_NEWS 7456
#define IDS_USER_URL_HOME 7457
#define IDS_USER_MAIL_INIT_FAILED 1966
#define IDS_USER_MAIL_NOT_SENT 1967
#define IDS_LOGIN_CONNECTING 9809
#define IDS_LOGIN_SETTING_PORT 9810
#define IDS_LOGIN_VERIFYING 9811
#define IDS_LOGIN_PASSED 9812
#define IDS_LOGIN_FAILED_AUTH 9813
#define IDS_LOGIN_CONNECTION_FAILED 9816
#define IDS_LOGIN_CANCELLED 9817
#define IDS_LOGIN_TOO_LONG 9818
// The item a recent list shows while it is empty.
#define IDS_USER_RECENT_EMPTY 5641

// The dialog form's frame: document template and icon, accelerators and
// caption.
#define IDR_QDK_DIALOG 5003
#define IDR_QDK_DIALOG_ACCEL 5425
#define IDS_QDK_DIALOG_CAPTION 5225
