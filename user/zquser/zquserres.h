// Resource ids of the user client (string table texts and commands).
#pragma once

// The main frame: menu, accelerators, icon and title, whose title is also
// the program's name in its about box.
#define IDR_USER_MAINFRAME 5000

// The application's start-up (texts of the program's script, zquser.rc):
// its failure, the popup help's topic file in the help file, a task file
// on the command line that does not read.
#define IDS_USER_STARTUP_FAILED 5620
#define IDS_USER_POPUP_HELP_TOPICS 5621
#define IDS_USER_NO_WINDOW 5622
#define IDS_USER_TASK_FILE_INVALID 26352

// Texts shared by several windows: the default face of the form fonts
// (localized by the language resources of Far East languages).
#define IDS_FONT_FACE 40079

// Table grid: commands.
#define ID_TABLE_DESELECT_ALL 40021
#define ID_TABLE_SELECT_ALL 40022
#define ID_TABLE_NEXT_CHUNK 40028
#define ID_TABLE_PREV_CHUNK 40029
#define ID_TABLE_OPEN_SELECTED 40049
#define ID_TABLE_PRINT 40050
#define ID_TABLE_REFRESH 40051
#define ID_TABLE_REFRESH_ALL 40052
#define ID_TABLE_CLEAR 40053
#define ID_TABLE_REPORT 40054
#define ID_TABLE_SORT_FIRST 61440
#define ID_TABLE_SORT_LAST 62208
// Table grid: texts.
#define IDS_TABLE_DESELECT_ALL 40023
#define IDS_TABLE_SELECT_ALL 40024
#define IDS_TABLE_REPORT 40025
#define IDS_TABLE_CLICK_TO_REFRESH 40042
#define IDS_TABLE_OPEN_SELECTED 40055
#define IDS_TABLE_PRINT 40056
#define IDS_TABLE_REFRESH 40057
#define IDS_TABLE_REFRESH_ALL 40058
#define IDS_TABLE_CLEAR 40059
#define IDS_TABLE_NO_COLUMNS 40074
#define IDS_TABLE_SORT_ASCENDING 40101
#define IDS_TABLE_SORT_DESCENDING 40102
#define IDS_TABLE_SORT 40103
// The table field's status texts.
#define IDS_TABLE_OPENING_SEVERAL 5388
#define IDS_TABLE_ITEMS_LOADED 5390
#define IDS_TABLE_NONE_FOUND 5391
#define IDS_TABLE_ONE_LOADED 5392
#define IDS_TABLE_REFRESHING 5393
#define IDS_TABLE_REFRESHING_ALL 5394
#define IDS_TABLE_OPENING_ONE 5395
#define IDS_TABLE_NO_OPEN 5396
#define IDS_TABLE_NO_OPEN_RECORDING 5401
#define IDS_TABLE_CLEARED 5469
#define IDS_TABLE_LIMIT_REACHED 5470
#define IDS_TABLE_CELL_SPOKEN 5625
// An entry point's label in screen-reader mode (application, server,
// entry; in zquser.rc, which holds its string block).
#define IDS_APPLIST_ACCESSIBLE_LABEL 5624

// Attachment lists: texts (those sharing string blocks with the symbols'
// texts are in symbols.rc, the others in attach.rc).
#define IDS_ATTACH_LIST_FILE_COLUMN 40040
#define IDS_ATTACH_LIST_SIZE_COLUMN 40041
#define IDS_ATTACH_SAVE_TITLE 40061
#define IDS_ATTACH_ADD_TITLE 40062
#define IDS_ATTACH_MAXIMUM 40071
#define IDS_ATTACH_TOO_LARGE 40072
#define IDS_ATTACH_KB 40075
#define IDS_ATTACH_ALL_FILES 40076
#define IDS_ATTACH_DIRECTORY 40078
#define IDS_ATTACH_FILE_NAME_COLUMN 40080
#define IDS_ATTACH_LABEL_COLUMN 40081
#define IDS_ATTACH_FILE_SIZE_COLUMN 40084
#define IDS_ATTACH_REPLACE 40085
#define IDS_ATTACH_REPLACE_FIRST 40086
#define IDS_ATTACH_NOT_EXIST 40087
#define IDS_ATTACH_ALREADY_EXISTS 40088
#define IDS_ATTACH_FILE_WRITE_ERROR 40047
// The pool's command labels when its field names none.
#define IDS_ATTACH_ADD_LABEL 5574
#define IDS_ATTACH_SAVE_LABEL 5575
#define IDS_ATTACH_OPEN_LABEL 5576
#define IDS_ATTACH_DELETE_LABEL 5577
// The form view's attachment menu (menu 5420 for older servers; the pool's
// menu is built with the same ids) and the texts of its "View" submenu.
#define IDR_ATTACH_MENU 5420
#define ID_ATTACH_ADD 7441
#define ID_ATTACH_SAVE 7442
#define ID_ATTACH_OPEN 7443
#define ID_ATTACH_DELETE 7444
#define ID_ATTACH_LARGE_ICON 7445
#define ID_ATTACH_SMALL_ICON 7446
#define ID_ATTACH_LIST 7447
#define ID_ATTACH_DETAILS 7448
#define IDS_ATTACH_VIEW_MENU 5568
#define IDS_ATTACH_LARGE_ICON 5569
#define IDS_ATTACH_SMALL_ICON 5570
#define IDS_ATTACH_LIST 5571
#define IDS_ATTACH_DETAILS 5572
// The currency dialog's column titles (its block of ids spans two scripts).
#define IDS_CURRENCY_TYPE 5582
#define IDS_CURRENCY_VALUE 5583
// The customize view's label tip (in the form window's script: its block
// of ids spans two scripts).
#define IDS_CUSTOMIZE_LABEL_TIP 5212

// Application shell: texts.
#define IDS_LOG_FILE_CANNOT_OPEN 1400
#define IDS_CRYSTAL_ENGINE 5176
#define IDS_USER_MAIL_LIBRARY 5178
#define IDS_PASSWORD_FOR_ALL_SERVERS 5580
#define IDS_WORKFLOW_LOG_ON 25699
#define IDS_WORKFLOW_LOG_OFF 25700
#define IDS_CONNECTED_ELSEWHERE 25965
#define IDS_TRY_AGAIN 25966

// Shared dialogs (controls): templates.
#define IDD_ERROR_DIALOG 5049
#define IDD_PICK_LIST 5052
#define IDD_SAVE_FILE_OPTIONS 5064
#define IDD_PROGRESS 5065
#define IDD_ERROR_HANDLER 5068
#define IDD_LANG_RC_NOT_FOUND 5083
#define IDD_MSG_DIALOG 5087
#define IDD_CANCEL_SEARCH 5493
#define IDD_SELECTION_LABELS 5516
#define IDD_WORKFLOW_CONSENT 5097
// The face of the banners' and message windows' fonts (text in banner.rc).
#define IDS_BANNER_FONT_FACE 5250
// Shared dialogs: bitmaps (the note's shadow pattern, the pane layouts).
#define IDB_NOTE_SHADOW 5012
#define IDB_PANE_LAYOUT_1 5025
#define IDB_PANE_LAYOUT_2 5026
#define IDB_PANE_LAYOUT_3 5027
#define IDB_PANE_LAYOUT_4 5028
// Shared dialogs: the pane layout commands.
#define ID_PANE_LAYOUT_1 2000
#define ID_PANE_LAYOUT_2 2001
#define ID_PANE_LAYOUT_3 2002
#define ID_PANE_LAYOUT_4 2003
// Form window frame: the pane and prompt-side commands, the layout item
// the frame replaces by its pane layout popup, and the names of the
// frame's windows (found by their window text from outside).
#define ID_PROMPT_TOP 7348
#define ID_PROMPT_BOTTOM 7349
#define ID_PANE_LAYOUT 7350
#define ID_PANE_DETAILS 7351
#define ID_PANE_RESULTS 7352
#define IDS_FORM_VIEW_NAME 5162
#define IDS_PROMPT_BAR_NAME 5163
#define IDS_RESULTS_VIEW_NAME 5164
// Shared dialogs: controls.
#define IDC_LABEL_MODIFY 5514
#define IDC_LABEL_REVERT 5515
#define IDC_ERROR_TEXT 9409
#define IDC_PICK_LIST 9418
#define IDC_SAVE_APPEND 9548
#define IDC_SAVE_PROMPT 9549
#define IDC_PROGRESS_BAR 9550
#define IDC_PROGRESS_PERCENT 9551
#define IDC_PROGRESS_STATUS 9552
#define IDC_HANDLER_HINT 9558
#define IDC_HANDLER_PROBLEM 9559
#define IDC_HANDLER_DETAILS 9560
#define IDC_HANDLER_HINT_LABEL 9561
#define IDC_HANDLER_DETAILS_LABEL 9562
#define IDC_HANDLER_PROBLEM_LABEL 9563
#define IDC_HANDLER_TOGGLE_DETAILS 9564
#define IDC_HANDLER_CANCEL 9565
#define IDC_LANG_RC_TEXT 9665
#define IDC_LANG_RC_DONT_SHOW 9666
#define IDC_NOTE_TEXT 9698
#define IDC_ERROR_ICON 9733
#define IDC_OBJECT_LIST_NEW 9807
#define IDC_OBJECT_LIST_SEARCH 9808
#define IDC_SEARCH_STATE 9826
// The workflow consent dialog: the request's text and the third button.
#define IDC_CONSENT_TEXT 9871
#define IDC_CONSENT_ALWAYS 9872
#define IDS_CONSENT_REQUEST 9873
#define IDS_CONSENT_DDE_TARGET 9874
#define IDC_SELECTION_VALUES 9842
#define IDC_SELECTION_LABEL 9843
// Shared dialogs: texts.
#define IDS_SHEET_OK 5003
#define IDS_SHEET_CANCEL 5004
#define IDS_PROGRESS 5100
#define IDS_CAPTION_NOTE 5104
#define IDS_CAPTION_WARNING 5105
#define IDS_CAPTION_ERROR 5106
#define IDS_VALUES_BASED_ON 5114
#define IDS_CAPTION_PROMPT 5125
#define IDS_MACRO_DIRECTORY 5126
#define IDS_SELECT_SEARCH_PATH 5133
#define IDS_CURRENT_PATH 5189
#define IDS_SAVE_BUTTON_OK 5241
#define IDS_SHOW_DETAILS 5398
#define IDS_HIDE_DETAILS 5399
#define IDS_CANCELLING_SEARCH 9814
#define IDS_PROCESSING_SEARCH 9815

// Macro dialogs and macro bar: texts kept in the scripts of their string
// blocks (user/zquser/macro/dialogs).
#define IDS_MACRO_ALL_FOLDERS 5112
#define IDS_MACRO_BAR_TITLE 5127
#define IDS_MACRO_ASK_DELETE 5257
#define IDS_MACRO_REPLACE_FAILED 5411
#define IDS_MACRO_RECREATE_FAILED 5412
#define IDS_MACRO_ENTER_NEW_NAME 5415
#define IDS_MACRO_ASK_LOSE_CHANGES 5430
#define IDS_MACRO_FILE_MISSING 5573
#define IDS_MACRO_ASK_CREATE_FOLDER 1976
#define IDS_MACRO_FOLDER_NOT_CREATED 1977
#define IDS_MACRO_ASK_ADD_FOLDER 1978

// Form window: texts.
#define IDS_FORM_DISPLAY 5117
#define IDS_FORM_NEW 5329
#define IDS_FORM_SEARCH 5330
#define IDS_FORM_MODIFY 5350
#define IDS_FORM_MATCHING 5351
#define IDS_FORM_NO_MATCHING 5352
#define IDS_FORM_MODIFY_ALL 5355
#define IDS_FORM_NO_HELP 5429
#define IDS_FORM_ALERT_LIST 7498
#define IDS_ALERTS_NO_FORM 7490
#define IDS_ALERTS_FORM_NOT_OPENED 7491
// Form window: message texts, by message number.
#define IDS_MSG_NOT_ENTRY_POINT 1901
// Session window services: message texts, by message number.
#define IDS_MSG_WRONG_FORM_MODE 1893
#define IDS_MSG_ENTRY_ID_TOO_LONG 1895
// Form window: the status history dialog and its texts.
#define IDD_STATUS_HISTORY 5070
#define IDC_STATUS_HISTORY_LIST 9584
#define IDS_STATUS_HISTORY 5233
#define IDS_STATUS_HISTORY_STATUS 5213
#define IDS_STATUS_HISTORY_BY 5214
#define IDS_STATUS_HISTORY_TIME 5215
// Form window: the results pane's dialogs (Sort Options, Auto Refresh),
// the auto-refresh indicator and the search texts.
#define IDD_RESULT_SORT 5076
#define IDD_QUERY_POLLING 5066
#define IDB_AUTO_REFRESH 5029
#define IDB_AUTO_REFRESH_ON 5030
#define IDC_SORT_FIELD_LABEL 9593
#define IDC_SORT_ORDER_LABEL 9594
#define IDC_SORT_FIELD_1 9595
#define IDC_SORT_FIELD_2 9598
#define IDC_SORT_FIELD_3 9601
#define IDC_SORT_FIELD_4 9604
#define IDC_SORT_FIELD_5 9607
#define IDC_SORT_PERMANENT 9610
#define IDC_SORT_NEXT_OPERATION 9611
#define IDC_SORT_DISABLE 9612
#define IDC_SORT_STATUS 9735
#define IDC_POLL_GROUP 9553
#define IDC_POLL_ON 9554
#define IDC_POLL_OFF 9555
#define IDC_POLL_LABEL 9556
#define IDC_POLL_MINUTES 9557
#define IDS_LIST_CLEAR 5237
#define IDS_SORT_DUPLICATE 5097
#define IDS_ALERTS_NO_SERVER 5511
#define IDS_ALERT_NOT_MARKED 5512
#define IDS_ALERT_NO_DASHBOARD 5513
#define IDS_ASK_SAVE_POPUP_EDITS 5506
#define IDS_MSG_NO_MATCH 1200
// Form window: the qualification parser's errors (the search bar's text).
#define IDS_MSG_QUAL_NO_STATUS_FIELD 1579
#define IDS_MSG_QUAL_OPEN_QUOTE 1580
#define IDS_MSG_QUAL_TEXT_REMAINS 1581
#define IDS_MSG_QUAL_UNEXPECTED_WORD 1582
#define IDS_MSG_QUAL_NO_OPERATOR 1583
#define IDS_MSG_QUAL_NO_OPERAND 1584
#define IDS_MSG_QUAL_TOO_DEEP 1585
#define IDS_MSG_QUAL_UNCLOSED 1586
#define IDS_MSG_QUAL_BAD_FIELD 1587
#define IDS_MSG_QUAL_BAD_NAME 1588
#define IDS_MSG_QUAL_BAD_HISTORY 1589
// 1590, a text compared with a date and time that does not read as one,
// has the value errors' text (the foundation classes' string table).
// Form window: commands.
#define ID_FORM_SAVE 7302
#define ID_FORM_SEARCH 7303
#define ID_FORM_SAVE_AND_NEXT 7305
#define ID_FORM_REPORTING 7306
#define ID_FORM_COPY_TO_NEW 7344
#define ID_FORM_SET_TO_DEFAULTS 7345
#define ID_FORM_NEW_REQUEST 7356
#define ID_FORM_NEW_SEARCH 7357
#define ID_FORM_NEXT 7363
#define ID_FORM_PREVIOUS 7364
#define ID_FORM_MODIFY_ALL 7365
#define ID_FORM_DELETE 7366
#define ID_FORM_SHOW_GRID 7426
#define ID_FORM_NEXT_CHUNK 7499
#define ID_FORM_PREVIOUS_CHUNK 7500
#define ID_FORM_CLEAR_ALL 57633
#define ID_FORM_STATUS_HISTORY 7353
#define ID_FORM_SORT_OPTIONS 7362
// Form window: the results' refresh commands, and the Ctrl+Enter key of the
// main window (the customize windows' save key is the same number).
#define ID_FORM_AUTO_REFRESH 7354
#define ID_FORM_REFRESH_SEARCH 7355
#define ID_FORM_DEFAULT_ACTION 7436
// Form window: the placeholder first items of the search submenus, and the
// first ids of the six lists (run defined, saved, recent searches; view
// the same three).
#define ID_FORM_DEFINED_SEARCH_LIST 7359
#define ID_FORM_SAVED_SEARCH_LIST 7360
#define ID_FORM_RECENT_SEARCH_LIST 7361
#define ID_FORM_RUN_DEFINED_FIRST 27392
#define ID_FORM_RUN_SAVED_FIRST 27904
#define ID_FORM_RUN_RECENT_FIRST 27984
#define ID_FORM_VIEW_DEFINED_FIRST 31488
#define ID_FORM_VIEW_SAVED_FIRST 32000
#define ID_FORM_VIEW_RECENT_FIRST 32080
// Form window: the view's context menus (a field's, the form's) and the
// search banner's menu, and their commands not listed above.
#define IDR_FORM_SEARCH_MENU 5041
#define IDR_FORM_CONTEXT_MENU 5043
#define IDR_FIELD_CONTEXT_MENU 5044
#define ID_FORM_COPY_ALL 7342
#define ID_FORM_PASTE_ALL 7343
#define ID_FORM_SAVE_SEARCH 7358
#define ID_FORM_WHATS_THIS 57669
// Form window: the Save Search dialog and its messages (texts in
// formwindow.rc), and the manager of the saved searches.
#define IDD_SAVE_SEARCH 5082
#define IDC_SAVE_SEARCH_NAME 9664
#define IDS_NO_SEARCH_NAME 5301
#define IDS_SAVE_SEARCH_FAILED 5302
#define IDS_SAVED_SEARCH_LIMIT 5303
#define ID_FORM_MANAGE_SEARCHES 7331
// Form window: its question when a field is clicked while a guide waits
// (texts in formwindow.rc, in the block of the object list's).
#define IDS_GUIDE_ME 5296
#define IDS_GUIDE_ME_SELECTED 5297
#define IDS_GUIDE_ME_LEAD 5298
#define IDS_GUIDE_ME_KEYS 5299
#define IDS_GUIDE_ME_TURN_OFF 5300
#define IDD_MANAGE_SEARCHES 5091
#define IDC_SEARCH_LIST 9711
#define IDC_DELETE_SEARCH 7407
#define IDS_ASK_DELETE_SEARCH 5356
// Form window: the alert list's menu merged into the main window's.
#define IDR_ALERT_MENU 5507
// Form window: the details banner's images by mode, the New Request
// caption and the display-only notice of a clicked label.
#define IDB_BANNER_MODIFY 5019
#define IDB_BANNER_MODIFY_ALL 5020
#define IDB_BANNER_SUBMIT 5021
#define IDS_FORM_NEW_ITEM 5417
#define IDS_MSG_DISPLAY_ONLY 5475
// Form window: the warning on a text too long to show whole, its details
// ("Field Name:" and the label) and the text of a trim box.
#define IDS_MSG_TEXT_TOO_LONG 1235
#define IDS_FIELD_NAME_DETAIL 5476
#define IDS_TRIM_BOX_TEXT 5264
// Form window: the base image of the form toolbar.
#define IDB_SCHEMA_TOOLBAR 5009
// Form window: the search banner's icon, buttons and texts.
#define IDB_SEARCH_BANNER_ICON 5018
#define IDB_SEARCH_BANNER_SEARCH 5034
#define IDB_SEARCH_BANNER_ARROW 5035
#define IDS_USER_SEARCH_WORD 5129
#define IDS_SEARCH_ADVANCED 5130
// Form window: main toolbars by window mode.
#define IDR_TOOLBAR_SUBMIT 5000
#define IDR_TOOLBAR_SEARCH 5410
#define IDR_TOOLBAR_MODIFY 5412
#define IDR_TOOLBAR_OTHER 5418
// Form window: the icon of a form whose view has none (the form frame's
// resource id, which its menu shares).
#define IDI_FORM_WINDOW 5001
// Form window: the advanced search bar (template, controls, tips, the
// Fields menu's titles and its command ranges).
#define IDD_QUERY_BAR 5063
#define IDC_QUERY_LEFT_PAREN 9527
#define IDC_QUERY_DOUBLE_QUOTE 9529
#define IDC_QUERY_PERCENT 9534
#define IDC_QUERY_NOT 9544
#define IDC_QUERY_LABEL 9545
#define IDC_QUERY_TEXT 9546
#define IDC_QUERY_FIELDS 9547
#define IDS_QUERY_TIP_FIRST 25000
#define IDS_QUERY_TIP_FIELDS 25018
#define IDS_QUERY_FIELDS 25019
#define IDS_QUERY_KEYWORDS 25020
#define IDS_QUERY_SELECTION_VALUES 25021
#define IDS_QUERY_MORE 25022
#define IDS_QUERY_CURRENCY_CODES 25023
#define IDS_QUERY_TIME 25030
#define IDS_QUERY_USER 25031
#define IDS_QUERY_FIELD 25037
#define ID_QUERY_FIELD_FIRST 61440
#define ID_QUERY_FIELD_LAST 62208
#define ID_QUERY_HISTORY_FIRST 62209
#define ID_QUERY_HISTORY_LAST 62464
#define ID_QUERY_KEYWORD_FIRST 62465
#define ID_QUERY_KEYWORD_LAST 62976
#define ID_QUERY_SELECTION_FIRST 62977
#define ID_QUERY_SELECTION_LAST 63744
#define ID_QUERY_CURRENCY_CODE_FIRST 63745
#define ID_QUERY_CURRENCY_CODE_LAST 64045
#define ID_QUERY_CURRENCY_PART_FIRST 64046
#define ID_QUERY_CURRENCY_PART_LAST 64346
// Form window: the results pane (template, list, header drag cursor, sort
// marks, commands and texts).
#define IDD_RESULTS_VIEW 5053
#define IDC_RESULTS_LIST 9419
#define IDC_RESULTS_DRAG 9721
#define IDB_SORT_ASCENDING 5013
#define IDB_SORT_DESCENDING 5014
#define ID_RESULTS_RESET 7378
#define ID_RESULTS_DELETE 7481
#define IDS_RESULTS_DELETE_MANY 5146
#define IDS_RESULTS_SELECTED 5205
#define IDS_RESULTS_DELETE_ONE 5208
#define IDS_RESULTS_DELETE_CAPTION 5209
#define IDS_RESULTS_SHOWING 5210
#define IDS_RESULTS_NUMBER 5216
#define IDS_RESULTS_EMPTY 5253
// The application-list field (user/zquser/view): its empty page (in
// banner.rc) and its failed build (message 1900, in formwindow.rc).
#define IDS_APPLIST_EMPTY 5254
#define IDS_MSG_APPLIST_FAILED 1900
#define IDS_RESULTS_WEIGHT 25042
// The results pane's context menus (item list, alert list, header) and
// their commands; per-column sort items take two ids per column from 62977.
#define IDR_RESULTS_HEADER_MENU 5037
#define IDR_RESULTS_ITEM_MENU 5042
#define IDR_RESULTS_ALERT_MENU 5623
#define ID_RESULTS_SORT_ASCENDING 7379
#define ID_RESULTS_SORT_DESCENDING 7380
#define ID_RESULTS_HIDE 7381
#define ID_RESULTS_OPEN 7394
#define ID_RESULTS_PRINT 7395
#define ID_RESULTS_SEND_MAIL 7396
#define ID_RESULTS_SEND_DESKTOP 7397
#define ID_RESULTS_OPEN_RESULTS 7398
#define ID_RESULTS_DISPLAY 7399
#define ID_RESULTS_MODIFY 7401
#define ID_RESULTS_MODIFY_ALL_MATCHING 7430
#define ID_RESULTS_DETAILS 7478
#define ID_RESULTS_MARK_UNREAD 7479
#define ID_RESULTS_MARK_READ 7480
#define ID_RESULTS_SORT_FIRST 62977
#define ID_RESULTS_SORT_LAST 63744
#define IDS_RESULTS_SORT_ASCENDING 26048
#define IDS_RESULTS_SORT_DESCENDING 26049
// The results pane's printing: the typeface and the text and title heights
// in twips (banner.rc and formwindow.rc), "Page $1 of $2" (banner.rc).
#define IDS_RESULTS_PRINT_FONT 5224
#define IDS_RESULTS_PRINT_TEXT_HEIGHT 5437
#define IDS_RESULTS_PRINT_TITLE_HEIGHT 5438
#define IDS_RESULTS_PAGE 5261

// The start-up's and the automation server's messages (texts in
// formwindow.rc and options.rc, which hold the other texts of their
// string blocks).
#define IDS_MSG_OLE_FAILED 5096
#define IDS_MSG_DDE_SERVER_FAILED 5147
#define IDS_MSG_NO_SESSION 5217
#define IDS_MSG_APP_SHUT_DOWN 5220
#define IDS_MSG_WRONG_OPEN_MODE 5258
#define IDS_MSG_NOT_LOGGED_IN 5502

// The report window and its runs (user/zquser/reports; the texts of string
// blocks other scripts hold are kept in those scripts: formwindow.rc,
// controls.rc, options.rc, zquser.rc and shell.rc).
#define IDR_REPORT_WINDOW 5002
#define IDS_REPORT_LIST_PANE 5167
#define IDS_REPORT_PREVIEW_PANE 5168
#define IDS_REPORT_TO_FILE 5200
#define IDS_REPORT_FILE_FILTER 5235
#define IDS_MSG_SAVED_IN_STYLE_FORMAT 5263
#define IDS_REPORT_DEFAULT_FILE 5400
#define IDS_COUNT_IN_REPORT 5408
#define IDS_READY_TO_REPORT 5410
#define IDS_MSG_PRINTER_SETUP 1979
#define IDS_MSG_DEFAULT_PAGE_USED 1980
#define IDS_REPORT_WINDOW_TITLE 26112
// The report window's panes: the style list and its menus, the preview and
// the Save As dialog (templates, menus and texts in reports/reports.rc,
// except the texts of blocks other scripts hold: 5158 and 5159 in
// zquser.rc, 5185, 5186, 5234, 5236, 5244 and 5267 to 5271 in options.rc,
// 5221 to 5223 in formwindow.rc).
#define IDR_REPORT_LIST_MENU 5039
#define IDD_REPORT_LIST 5054
#define IDD_REPORT_PREVIEW 5055
#define IDD_REPORT_SAVE_AS 5062
#define IDC_REPORT_LIST 9420
#define IDC_REPORT_PREVIEW_TEXT 111
#define IDC_REPSAVE_NAME 9522
#define IDC_REPSAVE_PATH 9524
#define IDC_REPSAVE_COMMENT 9526
#define ID_REPORT_NEW 7369
#define ID_REPORT_SAVE 7370
#define ID_REPORT_SAVE_AS 7371
#define ID_REPORT_DELETE 7372
#define ID_REPORT_PREVIEW 7373
#define ID_REPORT_TO_FILE 7375
#define ID_REPORT_TO_APPLICATION 7376
#define ID_REPORT_PROPERTIES 7377
#define IDS_REPORT_KIND_CRYSTAL 5158
#define IDS_REPORT_KIND_UNKNOWN 5159
#define IDS_REPORT_STYLES 5185
#define IDS_STYLE_PREVIEW 5186
#define IDS_TEMPORARY_STYLE 5221
#define IDS_REPORT_COLUMN_PATH 5222
#define IDS_REPORT_KIND_ZQ 5223
#define IDS_DELETE_FAIL 5234
#define IDS_ASK_OVERWRITE_STYLE 5236
#define IDS_ASK_SAVE_STYLE 5244
#define IDS_REPORT_COLUMN_NAME 5267
#define IDS_REPORT_COLUMN_TYPE 5268
#define IDS_REPORT_COLUMN_COMMENT 5269
#define IDS_CONFIRM_DELETE 5270
#define IDS_ASK_DELETE_STYLE 5271
#define IDS_MSG_CANNOT_WRITE_FILE 1409
#define IDS_MSG_INVALID_DIRECTORY 1972
#define IDS_MSG_BAD_STYLE_NAME 26160
#define IDR_REPORT_KEYS 26161

// The screen report window: its menu and keys, the report's print command
// and its texts. The title and the font face share their string blocks
// with controls.rc and banner.rc, which hold them; the menu, keys and
// messages are in reports/screenrep.rc.
#define IDR_SCREEN_REPORT 26162
#define ID_REPORT_PRINT 7374
#define IDS_REPORT_PREVIEW_TITLE 5238
#define IDS_REPORT_FONT_FACE 5251
#define IDS_REPORT_OUT_OF_MEMORY 1500
#define IDS_REPORT_VIEWER_FAILED 1975
#define IDS_REPORT_FILE_UNREADABLE 26144
// The form window's saving, searching and closing (texts in formwindow.rc;
// 5109 and 5403 in controls.rc, 5428, 5439 and 7435 in zquser.rc, which
// hold the rest of their blocks).
#define IDS_ASK_CLOSE_UNSAVED 5109
#define IDS_ASK_MODIFY_ALL 5230
#define IDS_MACRO_RECORDED_ONLY 5231
#define IDS_SUBMIT_SUCCESSFUL_ID 5403
#define IDS_FORM_NO_MENU 5428
#define IDS_MACRO_MODIFY_NOT_RECORDED 5439
#define IDS_SUBMIT_SUCCESSFUL 5586
#define IDS_ASK_OVERWRITE_CHANGES 7435
#define IDS_STARTING_ENTRY_POINT 25798
#define IDS_INVOKE_ENTRY_POINT 25800
#define IDS_INVOKE_GUIDE 25801
#define IDS_INVOKE_FORM 25802

// Reports to another program over DDE (reports/reportdde.rc holds the
// dialog and 1883; the DDE texts come with the utility library's strings
// in the services' script; 5416 is in formwindow.rc).
#define IDD_REPORT_DDE_APP 5086
#define IDC_DDE_APP_LABEL 9696
#define IDC_DDE_APP_LIST 9697
#define IDS_MSG_DDE_INI_INVALID 1883
#define IDS_DDE_INITIALIZE_FAILED 25220
#define IDS_DDE_CONNECT_FAILED 25222
#define IDS_DDE_TRANSACTION_FAILED 25224
#define IDS_DDE_TRANSFER_HEADING 5416
// The report engine bridge (1968 and 1969 in reports/reports.rc, 5160 in
// zquser.rc, 5170 in shell.rc, 5245 and 5404 in controls.rc, 5414 in
// formwindow.rc).
#define IDS_MSG_CRYSTAL_ENTRIES_CUT 1968
#define IDS_MSG_CRYSTAL_BAD_SQL 1969
#define IDS_CRYSTAL_DATA_SOURCE 5160
#define IDS_CRYSTAL_REPORT_EXTENSION 5170
#define IDS_CRYSTAL_ODBC_DRIVER 5245
#define IDS_CRYSTAL_SERVER_TYPE 5404
#define IDS_CRYSTAL_ERROR_CAPTION 5414
// The report property sheet and its pages (templates and controls in
// reports/reppropres.h). Their texts share string blocks with other
// scripts: 5005 and 5407 are in controls.rc; 1527, 5191-5199, 5202, 5248
// and 5483 in options.rc (with the margin and "per" texts the sheet also
// shows); 5378 and 5383 in custwindow.rc; 1970 and 1971 in reports.rc.
#define IDS_SHEET_APPLY 5005
#define IDS_REP_PROPERTIES 5407
#define IDS_MARGIN_MAXIMUM 1527
#define IDS_REP_FORMAT_RESET 1970
#define IDS_REP_TOO_MANY_COLUMNS 1971
#define IDS_REP_COLUMNS_TOO_WIDE 5483
#define IDS_REP_CLEAR_SELECTED 5383
#define IDS_STAT_RESULT_LABEL 5378
#define IDS_STAT_BAD_TYPE 5202
#define IDS_STAT_BAD_EXPRESSION 5248
#define IDS_STAT_REPORT 5191
#define IDS_STAT_MINIMUM 5192
#define IDS_STAT_MAXIMUM 5193
#define IDS_STAT_COUNT 5194
#define IDS_STAT_AVERAGE 5195
#define IDS_STAT_SUM 5196
#define IDS_STAT_SINGLE_LINE 5197
#define IDS_STAT_MULTIPLE_LINES 5198
#define IDS_STAT_COLUMN 5199
