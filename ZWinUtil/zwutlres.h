// Resource ids of the library (its own resources and those of its language
// resource library zwutlRes63.dll).
#pragma once

// The folder chooser's template and its controls beyond the old-style
// file-open dialog's own (which keep the system's ids).
#define IDD_ZWUTL_CHOOSEFOLDER 1536
#define IDC_ZWUTL_FOLDEREDIT 1167

#define IDS_ZWUTL_INVALIDPATH 3054
#define IDS_ZWUTL_CREATEFOLDER 3055
#define IDS_ZWUTL_CREATEFAILED 3056
#define IDS_ZWUTL_RELATIVEFOLDER 3059
#define IDS_ZWUTL_CHOOSEFOLDER 3061
#define IDS_ZWUTL_HELPFILE 50000
#define IDS_ZWUTL_HELPTOPICS 50001
#define IDS_ZWUTL_MENUWINDOW 50142
#define IDS_ZWUTL_MENUHELP 50143
