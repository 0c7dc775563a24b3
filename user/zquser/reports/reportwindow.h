// The report window's document template (resource 5002): the report
// document in its frame, made once for the program.
#pragma once

class CMDIQueryReportDoc;
class CMultiDocTemplate;

CMultiDocTemplate& GetReportWindowTemplate();
// A new report window's document; null, with nothing left over, when the
// frame cannot be made.
CMDIQueryReportDoc* NewReportWindow();
