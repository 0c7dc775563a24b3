// The field pairs of a guide call (see csguide.h): not applied until the
// assignment evaluation on an open window is here.
#include "csguide.h"

bool CGuideContext::ApplyInputPairs(CZQFieldAssignList&, CZQServer&, CSchemaAdapter&) { return true; }

bool CGuideContext::ApplyOutputPairs(CZQFieldAssignList&, CZQServer&, CSchemaAdapter&) { return true; }
