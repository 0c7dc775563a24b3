// What the session's report runs share between its slots (the caller's
// form object) and its own runs (a form object of their own): the run to
// the screen, the run to another program and the engine report's output
// kinds (qdksessionruns.cpp, qdksessionreports.cpp).
#pragma once

#include "genstr.h"

class CCSSchema;
class CCrystalRep;
class CFieldIdTextList;
class CQDKSession;
class CReportDefinition;
class CZQEntryListList;
class CZQQualifier;
class CZQServer;

// The report into a registered temporary file under a progress dialog and
// the wait cursor, then shown as a screen report; false when the run or
// the showing failed.
bool SessionScreenRun(CQDKSession& session, CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                      const CZQEntryListList& entries, const CFieldIdTextList& queryPairs, const CGNString& queryText);
// The report, made as the program's section of "dde.ini" asks, into a
// registered temporary file and handed to the program; false when the run
// or the transfer failed.
bool SessionApplicationRun(CQDKSession& session, const CGNString& application, CZQServer& server, CCSSchema& form,
                           const CReportDefinition& definition, const CFieldIdTextList& queryPairs,
                           const CGNString& queryText);
// A report path "!<file id>!" names a support file; the id between the
// marks.
bool IsSupportFileReference(const CGNString& path, CGNString& fileId);
// The engine report at the path by the output kind: "to-screen: " to a
// preview window, "to-print: " to the printer, "to-file: " through the
// engine's export; any other kind false. The report reads the entries
// given, else the matches of the search (pairs, text, qualification).
bool RunCrystalKind(CCrystalRep& bridge, CZQServer& server, CCSSchema& form, const CGNString& path,
                    const CGNString& kind, const CFieldIdTextList& queryPairs, const CGNString& queryText,
                    const CZQQualifier* pQualifier, const CZQEntryListList* pEntries = nullptr);
