// The string ring of the driver's loaded texts, its message boxes and the
// required-field check of its dialogs.
#include "odbcstrings.h"

#include "odbcmsg.h"
#include "odbcutil.h"

namespace {

HINSTANCE g_module;
char g_ring[4][256];
int g_next;

}  // namespace

void SetDriverModule(HINSTANCE module) { g_module = module; }

HINSTANCE GetDriverModule() { return g_module ? g_module : GetModuleHandleA(nullptr); }

const char *LocalLoadString(UINT id) {
  char *buffer = g_ring[g_next];
  g_next = (g_next + 1) % 4;
  if (LoadStringA(GetDriverModule(), id, buffer, sizeof g_ring[0]) <= 0) buffer[0] = '\0';
  return buffer;
}

int LocalMessageBox(HWND owner, UINT id, UINT style) {
  const char *caption = LocalLoadString(kOdbcStrSetupCaption);
  const char *text = LocalLoadString(id);
  return MessageBoxA(owner, text, caption, style);
}

void CheckForRequiredFields(HWND dialog, const int *controls) {
  bool complete = true;
  for (; *controls && complete; ++controls) {
    char text[255] = {};
    GetDlgItemTextA(dialog, *controls, text, sizeof text);
    StringTrim(text);
    complete = !StringIsEmpty(text);
  }
  EnableWindow(GetDlgItem(dialog, IDOK), complete);
}
