// What's-this help of the alert client's windows: the library's dialog base
// bound to the alert client's help file and its one table of help ids.
// Right clicks pass over disabled controls, so a disabled control gets the
// help of the window it lies on.
#pragma once

#include <windows.h>

#include "cwdialog.h"

// (control or resource id, help context id) pairs, ending in two zeros.
extern const DWORD kAlertHelpIds[];

class CNotifierDialog : public CWDialog {
 public:
  CNotifierDialog(UINT templateId, CWnd* parent) : CWDialog(templateId, parent) {}

 protected:
  const char* WhatsThisPath() const override;
  const DWORD* WhatsThisIds() const override { return kAlertHelpIds; }
  UINT ContextHelpSkip() const override { return CWP_SKIPDISABLED; }
};
