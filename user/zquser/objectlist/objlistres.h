// Resource ids of the object list: templates, controls, commands, pictures
// and texts.
#pragma once

#include "zquserres.h"

// Page templates and their controls.
#define IDD_TSI_PAGE_ALL 5072
#define IDD_TSI_PAGE_FIND 5073
#define IDD_TSI_PAGE_FAVORITES 5074
#define IDD_TSI_PAGE_RECENT 5075
#define IDC_TSI_LIST 9589
#define IDC_TSI_DESCRIPTION 9590
#define IDC_TSI_KEYWORDS 9591
#define IDC_TSI_FIND 9592

// Pictures: item images by kind, header images (favorites, ascending,
// descending), the busy animation, the context menu.
#define IDB_TSI_ITEMS 5011
#define IDB_TSI_HEADER 5036
#define IDR_TSI_BUSY 5095
#define IDR_TSI_POPUP 5040
// Icons of the sheet (in the program's script).
#define IDI_TSI_OBJECT_LIST 5409
#define IDI_TSI_CUSTOMIZE_DEFAULTS 5421
#define IDI_TSI_CUSTOMIZE_VIEW 5422

// Commands of the pages.
#define ID_TSI_RUN 7391
#define ID_TSI_SHORTCUT 7392
#define ID_TSI_FAVORITE 7393
#define ID_TSI_SHORTCUT_NEW 7463
#define ID_TSI_SHORTCUT_SEARCH 7464

// Texts.
#define IDS_TSI_OPEN 5306
// The shortcut and customize texts of the main window, in this block.
#define IDS_USER_VIEW_BACKUP 5328
#define IDS_USER_SAVE_REQUEST_SHORTCUT 5333
#define IDS_USER_SAVE_FORM_SHORTCUT 5334
#define IDS_USER_SAVE_SEARCH_SHORTCUT 5335
#define IDS_TSI_TASK_EXTENSION 5331
#define IDS_TSI_TASK_FILTER 5332
#define IDS_UNSAFE_FILE_CHARS 5336
#define IDS_SAFE_FILE_CHARS 5337
#define IDS_TSI_CAPTION 5340
#define IDS_TSI_LOADING 5348
#define IDS_TSI_SAVE_SHORTCUT 5349
#define IDS_TSI_FOUND 5380
#define IDS_TSI_ENTER_KEYWORDS 5381
#define IDS_OPEN_FORMAT 5382
#define IDS_TSI_CUSTOMIZE_DEFAULTS_FORMAT 5384
#define IDS_TSI_CUSTOMIZE_VIEW_FORMAT 5385
#define IDS_TSI_NEW 5498
#define IDS_TSI_SEARCH 5499
#define IDS_TYPE_ENTRY_POINT 7429
#define IDS_TSI_FAVORITE_MARK 7449
#define IDS_TYPE_JOIN_FORM 7450
#define IDS_TYPE_FORM 7451
#define IDS_TYPE_GUIDE 7452
#define IDS_TYPE_APPLICATION 7453
