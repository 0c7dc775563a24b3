// The report steps: the ones that set the player's report definition
// (Report, report-sort, Statistics), a saved report kept elsewhere, and the
// output steps that run the report over the last search (to-screen,
// to-print, to-file, to-application). The report window records them.
#pragma once

#include "csmacact.h"
#include "csrepdef.h"
#include "genstr.h"

// "Report: <1>21=1<1>...": the definition the next output steps run. Its
// line is followed by the definition's sort and statistics lines when it has
// them; they read back as steps of their own, so a step read back has
// neither.
class CCSMacroReportDefAction : public CCSMacroAction {
public:
  CCSMacroReportDefAction() = default;
  explicit CCSMacroReportDefAction(const CReportDefinition& definition) : m_definition(definition) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroReportDefAction(*this); }
  // A later step of an equal definition.
  bool Absorbs(CCSMacroAction& later) override;
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Report:  set definition"; }
  int GetStepCode() override { return 110; }
  int GetWorkflowKind() override { return 1; }
  // An Open Window action of mode 9 with the report text of the context.
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  CReportDefinition* GetReportDefinition() override { return &m_definition; }
  // The definition's comment stays out of the line: its lines would read
  // as steps, and an "end" among them would end the macro.
  const char* Write() override;

private:
  CReportDefinition m_definition;
};

// "Report: <1>21=2<1>22=<name><1>" and the destination line after it: a
// report kept under a name, run to the destination.
class CCSMacroSavedReportAction : public CCSMacroAction {
public:
  CCSMacroSavedReportAction() = default;
  CCSMacroSavedReportAction(int nType, const char* pszDestination, const char* pszName, int nLocation)
      : m_nType(nType), m_destination(pszDestination), m_name(pszName), m_nLocation(nLocation)
  {
  }
  // "Report: " anywhere in the line; the destination comes from the
  // parser.
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroSavedReportAction(*this); }
  // Without capability 64 the run is traced as not supported and the macro
  // goes on.
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetStepCode() override { return 170; }
  int GetWorkflowKind() override { return 1; }
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;
  // Always written as type 2.
  const char* Write() override;
  void SetDestination(const char* pszKeyword) { m_destination = pszKeyword; }
  int GetReportType() const { return m_nType; }
  const CGNString& GetDestination() const { return m_destination; }
  const CGNString& GetName() const { return m_name; }
  int GetLocation() const { return m_nLocation; }

private:
  int m_nType = 2;
  CGNString m_destination;
  CGNString m_name;
  int m_nLocation = 0;
};

// "Statistics: ...": the statistics of the player's definition.
class CCSMacroStatisticsAction : public CCSMacroAction {
public:
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroStatisticsAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "Statistics:  set definition"; }
  int GetStepCode() override { return 140; }
  int GetWorkflowKind() override { return 3; }
  bool ToWorkflowAction(CZQActionStruct&, void* pContext) override { return pContext != nullptr; }
  CReportStatisticList* GetReportStatistics() override { return &m_statistics; }
  const char* Write() override;

private:
  CReportStatisticList m_statistics;
};

// "report-sort: ...": the sort of the player's definition.
class CCSMacroReportSortAction : public CCSMacroAction {
public:
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroReportSortAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "report-sort:  set definition"; }
  int GetStepCode() override { return 150; }
  int GetWorkflowKind() override { return 3; }
  bool ToWorkflowAction(CZQActionStruct&, void* pContext) override { return pContext != nullptr; }
  CReportSort* GetReportSort() override { return &m_sort; }
  const char* Write() override;

private:
  CReportSort m_sort;
};

// The output steps share their keyword line and their workflow kind; the
// report text they add to an Open Window action follows the keyword.
class CCSMacroReportOutputAction : public CCSMacroAction {
public:
  int GetWorkflowKind() override { return 4; }
  // Appends the step's part to the report text of an Open Window action;
  // a null context fills nothing.
  bool ToWorkflowAction(CZQActionStruct& action, void* pContext) override;

protected:
  virtual const char* GetWorkflowText() = 0;
};

class CCSMacroReportToScreenAction : public CCSMacroReportOutputAction {
public:
  bool Read(const char*) { return true; }
  CCSMacroAction* Clone() const override { return new CCSMacroReportToScreenAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "to-screen: "; }
  int GetStepCode() override { return 180; }
  const char* Write() override;

protected:
  const char* GetWorkflowText() override { return "\nto-screen: \x01"; }
};

class CCSMacroReportToPrinterAction : public CCSMacroReportOutputAction {
public:
  bool Read(const char*) { return true; }
  CCSMacroAction* Clone() const override { return new CCSMacroReportToPrinterAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "to-print: "; }
  int GetStepCode() override { return 200; }
  const char* Write() override;

protected:
  const char* GetWorkflowText() override { return "\nto-print: \n\x01"; }
};

// "to-file: <path><1>A" appends; "<1>O", any other letter or no <1>
// overwrites. An empty path asks for the file when the step plays.
class CCSMacroReportToFileAction : public CCSMacroReportOutputAction {
public:
  CCSMacroReportToFileAction() = default;
  CCSMacroReportToFileAction(const char* pszPath, bool bAppend) : m_path(pszPath), m_bAppend(bAppend) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroReportToFileAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override;
  int GetStepCode() override { return 190; }
  const char* Write() override;
  const CGNString& GetPath() const { return m_path; }
  bool GetAppend() const { return m_bAppend; }

protected:
  const char* GetWorkflowText() override { return "\nto-file: \n"; }

private:
  CGNString m_path;
  bool m_bAppend = false;
};

// "to-application: <text>": the report handed to another program.
class CCSMacroReportToApplicationAction : public CCSMacroReportOutputAction {
public:
  CCSMacroReportToApplicationAction() = default;
  explicit CCSMacroReportToApplicationAction(const char* pszText) : m_application(pszText) {}
  bool Read(const char* pszLine);
  CCSMacroAction* Clone() const override { return new CCSMacroReportToApplicationAction(*this); }
  bool Play(CCSMacroPlayer* pPlayer, CZQStatusList& status) override;
  void Describe(CGNString& text) override { text = "to-application: "; }
  const char* Write() override;
  const CGNString& GetApplication() const { return m_application; }

protected:
  const char* GetWorkflowText() override { return "\nto-application: \n"; }

private:
  CGNString m_application;
};

// The reader of a "Report: " line: a saved report step when property 21
// is there and not 1, else a definition step.
CCSMacroAction* ReadMacroReportStep(const char* pszLine);
