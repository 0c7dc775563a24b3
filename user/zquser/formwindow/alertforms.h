// CAlertForm: one server whose alerts the user client lists: the server's
// alert form and name, and the two alert sources its server information
// names (alerts on the server's own requests, dashboard alerts).
#pragma once

#include <cstdint>

#include "afxstr.h"
#include "genstr.h"

struct CAlertForm {
  CString form;
  CString server;
  CGNString actionSource = {};
  CGNString dashboardSource = {};
};

// The alert form's server field; "@" there is the server the alert is kept
// on.
constexpr uint32_t kAlertServerField = 703;
constexpr char kAlertThisServer[] = "@";
