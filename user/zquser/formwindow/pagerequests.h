// The records a view field's page hands its form window with the open-form
// (WM_USER+1050) and search (WM_USER+1066) requests. The page's side makes
// them and frees them once the form view answered.
#pragma once

#include "genstr.h"

struct ViewInvokeFormRecord {
  CGNString server;
  CGNString form;
  int mode;              // 2 search ("search" exactly), 3 new request
  int fromApplications;  // 1 from the application-list field
};

struct ViewDrillDownRecord {
  CGNString texts[6];  // the server is the second, form, view and search the fourth to sixth
  int reserved;
};
