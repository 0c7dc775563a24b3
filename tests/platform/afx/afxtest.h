// Ids shared by the layer's test resources.
#pragma once

#define IDS_BOTH 900       // in the program and in the extension DLL
#define IDS_EXT_ONLY 901   // only in the extension DLL (same string block)
#define IDS_TWO_TEXTS 902  // "%1" and "%2", each more than once
#define IDD_TEST 300
#define IDC_NAME 10
#define IDC_COUNT 11
#define IDC_FLAG 12
#define IDC_CHOICE 13
#define IDD_CHOICES 301
#define IDC_RADIO_A 20
#define IDC_RADIO_B 21
#define IDC_RADIO_C 22
#define IDC_AFTER_GROUP 23
#define IDC_EDITABLE 24
#define IDC_LIST_ONLY 25
#define IDC_NUMBER 26
// Bars: a toolbar of three commands with their status and tip texts, two
// more toolbars over the same commands and a fourth (one longer, one
// shorter, each with images of its own), and a picture with a colour table
// of 16 entries.
#define IDR_BARS 310
#define IDB_PALETTE 311
#define IDR_BARS_LONGER 312
#define IDR_BARS_SHORTER 313
#define ID_BAR_FOURTH 32004
#define ID_BAR_FIRST 32001
#define ID_BAR_SECOND 32002
#define ID_BAR_THIRD 32003

#ifndef RC_INVOKED
#include <string>
#include <vector>

#include "afxwin.h"

// An application object whose message boxes are recorded and answered OK.
class TestApp : public CWinApp {
 public:
  std::vector<std::string> boxes;
  int DoMessageBox(const char* text, UINT, UINT) override {
    boxes.emplace_back(text);
    return IDOK;
  }
};
#endif
