// Placeholder bodies of the text formats, groups and statistics.
#include "reportengine.h"

bool CReportEngine::WriteRecordReport(CZQStatusList&, CReportProgress&) { return true; }
bool CReportEngine::WriteColumnReport(CZQStatusList&, CReportProgress&) { return true; }
bool CReportEngine::WriteCompressedReport(CZQStatusList&, CReportProgress&) { return true; }
void CReportEngine::WriteWrappedLine(const char*, const char*, bool) {}
void CReportEngine::WritePageHeader() {}
void CReportEngine::WritePageFooter() {}
void CReportEngine::WriteReportTitle() {}
void CReportEngine::WriteColumnTitles() {}
void CReportEngine::WriteMarginBlock(const CGNString&, int) {}
void CReportEngine::EndReport() {}
void CReportEngine::WriteColumnRow(std::vector<CReportCell>&, int, int) {}
void CReportEngine::FormatColumnValue(const CReportColumn&, const CZQFieldValueStruct*, CGNString& text, int)
{
  text.Empty();
}
void CReportEngine::SplitTextToLines(const CGNString&, CGNStringList&, int, int) {}
void CReportEngine::ExpandPageKeywords(CGNString&) {}
