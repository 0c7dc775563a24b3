// Ids shared by the layer's test resources.
#pragma once

#define IDS_BOTH 900       // in the program and in the extension DLL
#define IDS_EXT_ONLY 901   // only in the extension DLL (same string block)
#define IDD_TEST 300
#define IDC_NAME 10
#define IDC_COUNT 11
#define IDC_FLAG 12
#define IDC_CHOICE 13
