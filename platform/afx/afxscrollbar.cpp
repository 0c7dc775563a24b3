// The scroll bar control (see afxscrollbar.h): its members are inline; this
// unit makes the library export them.
#include "afxscrollbar.h"
