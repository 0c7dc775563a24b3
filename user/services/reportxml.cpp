// Placeholder of the XML writer.
#include "reportengine.h"

bool CReportEngine::WriteXmlReport(CZQStatusList&, CReportProgress&, bool) { return true; }
