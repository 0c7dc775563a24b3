// The application's opening of customize windows.
#include "userapp.h"

bool CUserApp::OpenCustomizeView(const char*, const char*) { return false; }

bool CUserApp::OpenCustomizeDefaults(const char*, const char*) { return false; }
