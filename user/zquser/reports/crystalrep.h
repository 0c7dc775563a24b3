// CCrystalRep: the bridge to the report engine library, which runs a report
// file over the entries a form window shows. Each run registers the
// system's ODBC data source for the server connection, opens the report,
// points every table of the report and of its subreports at that data
// source with the user's name and password, rewrites the main report's
// SQL to read exactly the chosen entries or the search's matches, and
// sends the report to a preview window, the printer or the engine's export.
// The engine is opened once per object and closed with it.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "repengine.h"

class CCSSchema;
class CFieldIdTextList;
class CZQEntryListList;
class CZQQualifier;
class CZQServer;

class CCrystalRep {
public:
  CCrystalRep();
  virtual ~CCrystalRep();
  CCrystalRep(const CCrystalRep&) = delete;
  CCrystalRep& operator=(const CCrystalRep&) = delete;

  // To a preview window (bPreview) or the printer; the title's extra text
  // follows the form and server names in the preview's caption.
  bool PrintReport(CZQServer& server, const CGNString& report, const CGNString& folder, CCSSchema& form,
                   bool bUseSelected, const CZQEntryListList& selected, const CFieldIdTextList& queryPairs,
                   const CGNString& queryText, bool bPreview, const CGNString& extraTitle,
                   const CZQQualifier* pQualifier);
  // Through the engine's export, whose dialog chooses format and file.
  bool ExportReport(CZQServer& server, const CGNString& report, const CGNString& folder, CCSSchema& form,
                    bool bUseSelected, const CZQEntryListList& selected, const CFieldIdTextList& queryPairs,
                    const CGNString& queryText, const CZQQualifier* pQualifier);

private:
  struct Run;
  bool OpenEngine();
  bool PrepareJob(Run& run);
  bool PrepareTables(Run& run, short job, bool bMain);
  bool RestrictSql(Run& run, CGNString& sql);
  // The engine's error text of the job in a message box, unless it says
  // there is none.
  void ShowEngineError(short job);
  // The job's SQL, which the engine hands over as a handle and length.
  bool ReadQuery(short job, CGNString& sql);

  int16_t m_nJob = 0;
  int32_t m_bEngineOpen = 0;
  int32_t m_nUnused = 0;
  PELogOnInfo m_logOn = {};
};
