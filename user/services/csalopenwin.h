// What the workflow's Open Window action uses beside the engine: the
// searches that find the entries a new window or a report shows, and the
// report steps of the action's report text with the run of a report
// definition (csalopensearch.cpp, csalopenrep.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "csrepdef.h"
#include "genstr.h"

class CCSSchema;
class CFieldIdTextList;
class CSchemaAdapter;
class CZQEntryListFieldValueList;
class CZQEntryListList;
class CZQQualifier;
class CZQServer;
class CZQSortList;
class CZQStatusList;

// Step kinds of a report text, as the macro reader numbers them.
enum : int {
  kReportDefinitionStep = 110,  // "Report: " with a definition
  kExternalReportStep = 170,    // "Report: " naming a report kept elsewhere
  kReportToScreenStep = 180,
  kReportToFileStep = 190,
  kReportToPrinterStep = 200,
};

// One step of a report text, what Open Window reads of it.
struct COpenWindowReportStep {
  int nKind = 0;
  CReportDefinition definition;  // kReportDefinitionStep
  // kExternalReportStep: the report's name, its type (0 a file, 2 by name),
  // the destination keyword that followed it and where it is kept.
  CGNString name;
  int nType = 0;
  CGNString destination;
  int nLocation = 0;
  // kReportToFileStep.
  CGNString file;
  bool bAppend = false;
};
typedef std::vector<COpenWindowReportStep> COpenWindowReportSteps;

// The first step of kind 110 or 170; false without one.
bool FindReportStep(const COpenWindowReportSteps& steps, const COpenWindowReportStep*& pStep);
// The kind of the first output step (180, 190 or 200) with the file name
// and append flag of a 190; 0 without one.
int FindReportDestination(const COpenWindowReportSteps& steps, CGNString& fileName, bool& bAppend);
// The definition text of the report a definition step names (its location
// text): location 2 the host's text of the name; any other the file the
// name gives, where "!<n>!" in the name is support
// file n of the form fetched as ".zqr". A file that workflow names is read
// only with the consent gate's leave for the window's server.
bool LoadReportDefinitionText(CSchemaAdapter& window, CZQServer& server, const CGNString& form,
                              const CReportDefinition& report, CGNString& text, CZQStatusList& status);
// The definition step's report on the entries, to the destination (0:
// nothing is run); a step that names no report runs its own definition; the report takes the qualification, and the action's
// sort when it has one. A file the workflow names passes the consent gate
// first.
bool RunReportFromOpenWindow(CSchemaAdapter& window, CZQServer& server, const CGNString& form,
                             const COpenWindowReportStep& step, int nDestination, const CGNString& fileName,
                             bool bAppend, CZQQualifier& qualifier, CZQSortList& sort, const CZQEntryListList& entries,
                             const CFieldIdTextList& queryPairs, const CGNString& queryText, CZQStatusList& status);

// The searches of the action on the temporary form object: the entries with
// the values of the result-list columns (field 8 at 254 or field 1 at 30
// when the form names none, and the field the calling view's value map
// reads at 1), one chunk when the calling view's chunk size is set; and
// the entry ids alone (field 1 at 1, sorted) for reports, asked of the
// server by the form's name when no form object is open. The query's
// statuses, or
// the saved no-match status, or 1200, are shown for the window; bError
// tells that an error-type saved status was shown. bQuery false asks
// nothing. False when the query failed.
bool SearchForOpenWindow(CSchemaAdapter& window, CCSSchema& form, CZQEntryListFieldValueList& entries,
                         uint32_t& matches, CZQServer& server, CZQQualifier& qualifier, CZQSortList& sort,
                         const CGNString& formName, bool& bError, bool bContinue, bool bQuery);
bool SearchEntryIdsForOpenWindow(CSchemaAdapter& window, CCSSchema* pForm, CZQEntryListList& entries,
                                 CZQServer& server, CZQQualifier& qualifier, CZQSortList& sort,
                                 const CGNString& formName, bool& bError, bool bContinue);
