// Resource ids of the report property sheet's pages: their templates and
// controls (the texts are shared defines in zquserres.h).
#pragma once

#include "../zquserres.h"

#define IDD_REP_SORT 5057
#define IDD_REP_PAGE_SETUP 5058
#define IDD_REP_FIELDS 5059
#define IDD_REP_STATS 5060
#define IDD_REP_GENERAL 5092

// Sort: row 1's controls; each further row adds kSortRowStep.
#define IDC_SORT_FIELD 9425
#define IDC_SORT_ASCENDING 9426
#define IDC_SORT_DESCENDING 9427
#define IDC_SORT_GROUP 9428

// Page Setup.
#define IDC_PS_TITLE 9448
#define IDC_PS_HEADER 9450
#define IDC_PS_FOOTER 9452
#define IDC_PS_TITLES_PER 9454
#define IDC_PS_LEFT 9457
#define IDC_PS_RIGHT 9460
#define IDC_PS_TOP 9463
#define IDC_PS_BOTTOM 9466
#define IDC_PS_PORTRAIT 9470
#define IDC_PS_LANDSCAPE 9471
#define IDC_PS_LINES 9473
#define IDC_PS_CHARS 9475
#define IDC_PS_BREAK_PER 9477
#define IDC_PS_COLUMN_SEP 9480
#define IDC_PS_REQUEST_SEP 9482
#define IDC_PS_TITLE_SEP 9484
#define IDC_PS_WRAP 9486
#define IDC_PS_TRUNCATE 9487
#define IDC_PS_RECORD 9489
#define IDC_PS_COLUMN 9490
#define IDC_PS_COMPRESSED 9491

// Fields.
#define IDC_FLD_LABEL_CAPTION 9493
#define IDC_FLD_WIDTH_CAPTION 9494
#define IDC_FLD_LIST 9495
#define IDC_FLD_ADD_AFTER 9496
#define IDC_FLD_ADD_BEFORE 9497
#define IDC_FLD_REMOVE 9498
#define IDC_FLD_SELECTED 9500
#define IDC_FLD_LABEL 9502
#define IDC_FLD_WIDTH 9504
#define IDC_FLD_UP 9819
#define IDC_FLD_DOWN 9820
#define IDC_FLD_ADD_ALL 9821

// Statistics.
#define IDC_STAT_OPERATION 9506
#define IDC_STAT_EXPRESSION 9508
#define IDC_STAT_LABEL 9510
#define IDC_STAT_COMPUTE_ON 9512
#define IDC_STAT_LAYOUT 9514
#define IDC_STAT_ADD_BEFORE 9515
#define IDC_STAT_ADD_AFTER 9516
#define IDC_STAT_DELETE 9517
#define IDC_STAT_MODIFY 9518
#define IDC_STAT_LIST 9519
#define IDC_STAT_UP 9815
#define IDC_STAT_DOWN 9816

// General.
#define IDC_GEN_NAME 9713
#define IDC_GEN_COMMENT 9715
