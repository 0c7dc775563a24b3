// Placeholder of the csv writer.
#include "reportengine.h"

bool CReportEngine::WriteCsvReport(CZQStatusList&, CReportProgress&) { return true; }
