// Placeholder of the export writer.
#include "reportengine.h"

bool CReportEngine::WriteExportReport(CZQStatusList&, CReportProgress&) { return true; }
