// Resource ids of the currency dialog.
#pragma once

// The program's own icon, shown by the dialog.
#define IDI_CURRENCY_DIALOG 5000
#define IDD_CURRENCY 5581
#define IDC_CURRENCY_LIST 9910
#define IDC_CURRENCY_CLOSE 9911
#define IDC_CURRENCY_BASE 9912
