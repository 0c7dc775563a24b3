// Resource ids of the alert client: its dialog, menus, icons and texts.
#pragma once

// Dialog of the summary window and its controls.
#define IDD_ALERT_SUMMARY 2129
#define IDC_ALERT_OPENLIST 2223
#define IDC_ALERT_REFRESH 2452
#define IDC_ALERT_CLOSE 2200
#define IDC_ALERT_SUMMARYLIST 2449

// The new-alert popup and its controls.
#define IDD_ALERT_POPUP 2009
#define IDC_ALERT_POPUP_MESSAGE 2404
#define IDC_ALERT_POPUP_COUNT 2406
#define IDC_ALERT_POPUP_HEADLINE 2438

// Menus: the summary window's menu bar and the notification icon's menu.
#define IDR_ALERT_MAINMENU 2005
#define IDR_ALERT_TRAYMENU 2006

// Commands of the menus besides the dialog's buttons.
#define ID_ALERT_SUMMARY 2225
#define ID_ALERT_OPTIONS 2226
#define ID_ALERT_LOGIN 2201
#define ID_ALERT_ACCOUNT 2209
// The notification icon's id; its mouse events arrive as this command.
#define ID_ALERT_TRAYICON 40001

// Icons: at rest with a user, at rest disabled, the program's, and the
// twelve frames of the flashing icon.
#define IDI_ALERT_ACTIVE 2000
#define IDI_ALERT_DISABLED 2001
#define IDI_ALERT_PROGRAM 2005
#define IDI_ALERT_FLASH_FIRST 2104
#define IDI_ALERT_FLASH_LAST 2115

// The bitmap of the options' Keywords button.
#define IDB_ALERT_KEYWORDS 2128

// Texts.
#define IDS_ALERT_INCOMPATIBLE 1017
#define IDS_ALERT_COUNT 2016
#define IDS_ALERT_CONNECTING 2024
#define IDS_ALERT_PRODUCT 2027
#define IDS_ALERT_TIP_DISABLED 2030
#define IDS_ALERT_TIP_USER 2031
#define IDS_ALERT_SOCKETS_FAILED 2041
#define IDS_ALERT_OLE_FAILED 2042
#define IDS_ALERT_ACK_TIMEOUT 2046
#define IDS_ALERT_NO_LISTENER 2047
#define IDS_ALERT_LOG_HEADER 2048
#define IDS_ALERT_TIP_NEW 2049
#define IDS_ALERT_LOG_FAILED 2059
#define IDS_ALERT_DISABLED 2060
#define IDS_ALERT_PROCESS_FAILED 2066
#define IDS_ALERT_CONNECTED_SERVERS 2061
#define IDS_ALERT_WHATSTHIS 2062
#define IDS_ALERT_HELPFILE 2063
#define IDS_ALERT_COL_SERVER 2070
#define IDS_ALERT_COL_NEW 2071
#define IDS_ALERT_COL_TOTAL 2072
#define IDS_ALERT_QUERYING 2073
#define IDS_ALERT_OPTIONS_CAPTION 2075
#define IDS_ALERT_TRACE_CONTACT 2076
#define IDS_ALERT_TRACE_CHECK 2077
#define IDS_ALERT_TRACE_DATA 2078
#define IDS_ALERT_WEB_NOT_CONFIGURED 2079
