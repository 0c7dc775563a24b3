// The up-down control (see afxspin.h): its members are inline; this unit
// makes the library export them.
#include "afxspin.h"
