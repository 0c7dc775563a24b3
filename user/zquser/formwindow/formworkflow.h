// The program's form event runner: each event a form window raises runs
// the form's active links of that event through the form's workflow engine,
// with the window's schema adapter and its field instances.
#pragma once

#include "formhost.h"

class CFormWorkflowRunner : public CFormEventRunner {
public:
  bool RunEvent(CMDIFormDoc& doc, CActiveLinkEngine& engine, FormEvent event, CCSFieldInstance* pField) override;
  bool HasEvent(CMDIFormDoc& doc, CActiveLinkEngine& engine, FormEvent event) override;
};

// The one runner the program installs (SetFormEventRunner).
CFormWorkflowRunner& GetFormWorkflowRunner();
