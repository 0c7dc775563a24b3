// Resource and command ids of the client's flat buttons, menu button and
// prompt bar.
#pragma once

// Navigator button icons by state (0, 2, 1) and the commands of its halves.
#define IDI_NAVIGATOR 5005
#define IDI_NAVIGATOR_STATE2 5006
#define IDI_NAVIGATOR_STATE1 5007
#define ID_NAVIGATE_PREV 606
#define ID_NAVIGATE_NEXT 607

// Prompt bar: template, its controls and control-bar id, texts, commands.
#define IDD_PROMPT_BAR 5047
#define IDC_PROMPT_ICON 9745
#define IDC_PROMPT_TEXT 9408
#define AFX_IDW_PROMPT_BAR 0xE807
#define IDS_HIDE_PROMPT 5324
#define IDS_FIELD_NAME 5500
#define IDS_FIELD_ID 5501
#define ID_HIDE_PROMPT 500
#define ID_TOGGLE_QUERY_BAR 7346
#define ID_TOGGLE_PROMPT 7347
// The frame routes the button commands 9000 to 9010 to the bar.
#define ID_PROMPT_BUTTON_FIRST 9000
#define ID_PROMPT_BUTTON_LAST 9010
