// CMDIQueryReportDoc: the document of a report window opened from a form
// window's results list. It holds what the report is made of (the form and
// its server, the requests chosen in the list, the window's search values
// and text, the report style in use) and runs the report to the screen, the
// printer or a file through the output engine, keeping the status-bar text
// of the window. The file and printer workers are also the report runs of
// macros and workflow (reportwindows.h).
//
// CQueryReportAdapter is the window adapter that ties the report window to
// its session. While a macro is recorded, each run hands its steps to the
// session's recorder (reportdocmacro.cpp).
#pragma once

#include <memory>

#include "afxdoc.h"
#include "csrepdef.h"
#include "csschema.h"
#include "cswinadapter.h"
#include "genstr.h"
#include "reportengine.h"
#include "zfcentlst.h"
#include "zfcopenwnd.h"

class CAppAdapter;
class CCSMacroAction;
class CCrystalRep;
class CQDKSession;
class CZQServer;

class CQueryReportAdapter : public CWindowAdapter {
public:
  CQueryReportAdapter(CAppAdapter* pSession, uint32_t number) : CWindowAdapter(pSession, number) {}
};

class CMDIQueryReportDoc : public CDocument {
  DECLARE_DYNCREATE(CMDIQueryReportDoc)

public:
  CMDIQueryReportDoc();
  ~CMDIQueryReportDoc() override;

  // Keeps the session and the opener's flag, joins the session's document
  // list, makes the window's adapter and fills the window's style list.
  void AttachSession(CQDKSession* pSession, int nWindowFlag);
  // Binds the document to a form's search: the title, the form object
  // (opened once; a failure shows its messages and answers false), the
  // search values and text, the selected requests (none: the run searches)
  // and whether they are final.
  bool InitReport(const CGNString& server, const CGNString& form, const CGNString& formLabel,
                  CSchemaAdapter* pSource, const CFieldIdTextList& queryPairs, const CGNString& queryText,
                  const CZQEntryListList* pEntries, bool bEntriesFinal);
  // Takes over a style; with bMarkModified a style that differs (in its
  // stored form) marks the document modified.
  const CReportDefinition& SetDefinition(const CReportDefinition& definition, bool bMarkModified);
  // The layout of the style over no requests in the window's preview pane
  // (no lines when it cannot be laid out).
  void ShowPreview(const CReportDefinition& definition);

  // The window's commands. The screen run opens the screen report; the
  // printer run asks for the printer with bAskForPrinter; the file run asks
  // for the file.
  bool ReportToScreen();
  bool ReportToPrinter(bool bAskForPrinter);
  bool ReportToFile();
  // The screen run itself, with the given style or the document's.
  bool ScreenReportWorker(const CReportDefinition* pDefinition);
  // External styles go to the report bridge (reportdoccrystal.cpp): the
  // style's file in its report folder runs to a preview window or the
  // printer, or through the engine's export. False for a style the saved
  // report list does not hold or a run that failed.
  bool CrystalReportToScreenOrPrinter(bool bToScreen);
  bool CrystalReportToFile();
  // "Ready to report" before any screen run, else "%d in report".
  void ShowReportStatus();
  // The report to another program of "dde.ini" that the user picks: the
  // style adapted to the program's form, run as for the screen and handed
  // over (reportdocdde.cpp). False when nothing was handed over.
  bool ReportToApplication();
  // Refills the list of programs from "dde.ini" (the home folder's when
  // no path is given); true when it names at least one.
  bool ReadDdeApplications(const char* pszPath = nullptr);
  const CGNStringList& GetDdeApplications() const { return m_ddeApplications; }

  // The printer run: the style's (or the printer's) page, the run into a
  // temporary file, its lines printed and the file deleted. False when
  // nothing was printed.
  static bool PrintReportWorker(CZQServer& server, CCSSchema& form, CReportDefinition& definition,
                                const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                                const CGNString& queryText, CAppAdapter* pSession, bool bAskForPrinter);
  // The file run. An empty file name asks for one (and answers the name a
  // recorded step keeps: empty for "Prompt for file name"); the name's
  // ending chooses the data formats.
  static bool ReportToFileWorker(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                                 const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                                 const CGNString& queryText, CGNString& fileName, bool& bAppend,
                                 CAppAdapter* pSession);
  // The default printer's page in lines and characters of its fixed font;
  // false (and warning 1980) without a default printer.
  static bool GetPrinterPageSize(int& nLines, int& nChars);

  // The style in use.
  CReportDefinition& GetDefinition() { return m_definition; }
  int GetLinesPerPage() const { return m_definition.m_nLinesPerPage; }
  void SetLinesPerPage(int nLines) { m_definition.m_nLinesPerPage = nLines; }
  const CGNString& GetReportName() const { return m_definition.m_name; }
  int GetReportKind() const { return m_definition.m_nKind; }
  int GetOrientation() const { return m_definition.m_nOrientation; }

  CQDKSession* GetSession() const { return m_pSession; }
  int GetWindowFlag() const { return m_nWindowFlag; }
  CQueryReportAdapter* GetAdapter() const { return m_pAdapter; }
  const CZQEntryListList& GetSelectedEntries() const { return m_selected; }
  bool HasSelection() const { return m_bHasSelection; }
  const CFieldIdTextList& GetQueryPairs() const { return m_queryPairs; }
  const CGNString& GetQueryText() const { return m_queryText; }
  const CGNString& GetFormName() const { return m_formName; }
  const CGNString& GetServerName() const { return m_serverName; }
  // The form object, made for the session when the form is first opened.
  CCSSchema* GetForm() const { return m_pForm.get(); }
  bool IsFormOpened() const { return m_bFormOpened; }
  int GetReportCount() const { return m_nReportCount; }
  bool GetEntriesFinal() const { return m_bEntriesFinal; }
  CSchemaAdapter* GetSourceWindow() const { return m_pSource; }
  // The screen run's result, which an open screen report reads.
  CReportEngine& GetOutputEngine() { return m_engine; }
  const CGNString& GetTemporaryFile() const { return m_tempFile; }

  BOOL OnNewDocument() override;
  void OnCloseDocument() override;
  void Serialize(CArchive& ar) override;

private:
  // The window's pane of the class; null without one.
  template <class View>
  View* FindView() const
  {
    for (POSITION pos = GetFirstViewPosition(); pos;)
      if (auto* pView = dynamic_cast<View*>(GetNextView(pos)))
        return pView;
    return nullptr;
  }
  // The document's server's connection; null without one.
  CZQServer* FindServer() const;
  // An external style's run: 0 preview, 1 printer, 2 export.
  bool RunCrystalReport(int nDestination);
  // The steps of a run for the recorder, on the source window: the
  // definition in use and the run's output step; for an external style one
  // saved report step naming its file. Only a document whose form opened
  // records.
  void RecordDefinitionStep();
  void RecordOutputStep(std::unique_ptr<CCSMacroAction> step);
  void RecordCrystalStep(const char* pszDestination, const CGNString& path);

  CQDKSession* m_pSession = nullptr;
  int m_nWindowFlag = 0;
  CQueryReportAdapter* m_pAdapter = nullptr;
  CZQEntryListList m_selected;
  bool m_bHasSelection = false;
  CFieldIdTextList m_queryPairs;
  CGNString m_queryText;
  CGNString m_formName;
  std::unique_ptr<CCSSchema> m_pForm;
  CGNString m_serverName;
  bool m_bFormOpened = false;
  CReportDefinition m_definition;
  int m_nReportCount = -1;
  CReportEngine m_engine;
  CSchemaAdapter* m_pSource = nullptr;
  CGNString m_tempFile;
  bool m_bEntriesFinal = false;
  CGNStringList m_ddeApplications{10, 10};
  // The report bridge of the document's external styles, made on first use.
  std::unique_ptr<CCrystalRep> m_pCrystal;
  DECLARE_MESSAGE_MAP()
};
