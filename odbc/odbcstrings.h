// The driver's own strings and the small dialog helpers of its login and
// setup dialogs. Windows-only.
#pragma once

#include <windows.h>

// The module whose string table the driver loads from: the driver DLL sets
// it when it is loaded; until then the program's own.
void SetDriverModule(HINSTANCE module);
HINSTANCE GetDriverModule();

// Loads a string into the next of four 256-byte buffers, so the last four
// loaded texts stay valid together. Not thread-safe: dialogs only.
const char *LocalLoadString(UINT id);
// A message box captioned with the driver's string 5000.
int LocalMessageBox(HWND owner, UINT id, UINT style);
// Enables OK only while every listed control (ids ended by 0) holds non-blank text.
void CheckForRequiredFields(HWND dialog, const int *controls);
