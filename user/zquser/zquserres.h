// Resource ids of the user client (string table texts and commands).
#pragma once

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

// Application shell: texts.
#define IDS_LOG_FILE_CANNOT_OPEN 1400
#define IDS_CRYSTAL_ENGINE 5176
#define IDS_PASSWORD_FOR_ALL_SERVERS 5580
#define IDS_CONNECTED_ELSEWHERE 25965
#define IDS_TRY_AGAIN 25966
