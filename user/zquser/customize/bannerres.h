// Resource and command ids of the pane banners.
#pragma once

// Shared fonts: heights (large fonts first); the face is every window's
// (zquserres.h).
#define IDS_BANNER_TITLE_HEIGHT_LARGE 5433
#define IDS_BANNER_TITLE_HEIGHT 5434
#define IDS_BANNER_TEXT_HEIGHT_LARGE 5435
#define IDS_BANNER_TEXT_HEIGHT 5436

// Details banner: action button texts and bitmaps by window mode.
#define IDS_ACTION_SAVE 5154
#define IDS_ACTION_SAVE_CUSTOM 5155
#define IDS_ACTION_SEARCH 5156
#define IDS_ACTION_UNKNOWN 5157
#define IDB_ACTION_SAVE 5022
#define IDB_ACTION_SEARCH 5023
#define IDB_ACTION_SAVE_CUSTOM 5024
// Navigation and chunk buttons.
#define IDB_NAV_PREV 5015
#define IDB_NAV_NEXT 5016
#define IDB_NEXT_CHUNK 5561
#define IDB_PREV_CHUNK 5562
#define IDS_NEXT_CHUNK 5558
#define IDS_PREV_CHUNK 5559
#define ID_BANNER_ACTION 604
#define ID_PREV_CHUNK 608
#define ID_NEXT_CHUNK 609
// Icons of the customize windows' banners.
#define IDB_CUSTOMIZE_DEFAULTS 5032
#define IDB_CUSTOMIZE_VIEW 5033
