// CAlertForm: one server whose alerts the user client lists: the server's
// alert form and name, and the two alert sources its server information
// names (alerts on the server's own requests, dashboard alerts).
#pragma once

#include "afxstr.h"
#include "genstr.h"

struct CAlertForm {
  CString form;
  CString server;
  CGNString actionSource = {};
  CGNString dashboardSource = {};
};
