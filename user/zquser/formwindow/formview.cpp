// The form view's run-time class.
#include "formview.h"

IMPLEMENT_DYNCREATE(CMDIFormView, CMDISchemaView)
