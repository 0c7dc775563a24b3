// The results pane's stand-in view (see resultsstandin.h).
#include "resultsstandin.h"

IMPLEMENT_DYNCREATE(CResultsStandInView, CView)
