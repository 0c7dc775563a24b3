// A host for the client services in tests: a session adapter that owns a
// workspace and the two definition factories, answers what the services
// ask of the program from fields the test sets, and records the calls of
// interest ("<slot name> <details>") in order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "csadapter.h"
#include "csfactry.h"
#include "csmacrec.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcvalue.h"

// A preference set in memory: "<section>/<key>" to text; a key it does
// not hold answers 0 with the text empty, as the server's set does.
class MemoryPreferenceSet : public IZQPreferenceSet {
public:
  std::map<std::string, std::string> values;
  int writes = 0;

  long GetPreferenceValue(const char* key, CGNString& value, const char*, const char* section,
                          const char*) override
  {
    auto it = values.find(std::string(section) + "/" + key);
    value = it == values.end() ? "" : it->second.c_str();
    return it != values.end();
  }
  long SetPreferenceValue(const char* key, const CGNString& value, const char* section, const char*) override
  {
    ++writes;
    values[std::string(section) + "/" + key] = static_cast<const char*>(value);
    return 1;
  }
};

class RecordingAdapter : public CAppAdapter {
public:
  RecordingAdapter() : workspace_(this)
  {
    schemas_.SetOwnerSession(this);
    menus_.SetOwnerSession(this);
    schemas_.SetMenuFactory(&menus_);
  }
  virtual ~RecordingAdapter() = default;

  // What the host answers.
  std::vector<std::string> servers;  // the user's server list
  bool serverListOk = true;
  bool agreeToTakeOver = false;      // HandleConnectedElsewhere on 9093
  std::string displayLocale;
  std::vector<std::string> calls;    // what reached the host
  int pickIndex = 0;                 // the pick lists' answer
  int statusListsShown = 0;          // ShowStatusList calls
  bool interactive = false;          // someone can be asked
  CSchemaAdapter* currentWindow = nullptr;
  CCSMacroRecorder recorder;

  CGNList dialogs;                   // the host's dialog list

  CUserWorkspace* GetWorkspace() override { return &workspace_; }
  CGNList& GetDialogList() override { return dialogs; }
  bool FindHomeDirectory(const CGNString&, CGNString&) override { return false; }
  bool GetServerList(const CGNString& home, CZQServerNameList& list) override
  {
    calls.push_back(std::string("GetServerList ") + static_cast<const char*>(home));
    for (const std::string& s : servers)
      list.AddServerName(CZQServerNameType(s.c_str()));
    return serverListOk;
  }
  void GetMacroPathList(const CGNString&, CGNStringList&) override { calls.push_back("GetMacroPathList"); }
  bool GetMacroFiles(const CGNStringList&, CMacroFileList&) override { return calls.push_back("GetMacroFiles"), true; }
  void GetReportPathList(const CGNString&, CGNStringList&) override { calls.push_back("GetReportPathList"); }
  bool GetReportFiles(const CGNStringList&, CSavedReportList&) override { return calls.push_back("GetReportFiles"), true; }
  bool OpenSearchWindow(const CGNString&, const CGNString&, COpenWindowInfo&) override { return false; }
  bool OpenSubmitWindow(const CGNString&, const CGNString&, COpenWindowInfo&) override { return false; }
  bool OpenDisplayWindow(const CGNString&, const CGNString&, COpenWindowInfo&) override { return false; }
  bool OpenModifyWindow(const CGNString&, const CGNString&, COpenWindowInfo&) override { return false; }
  bool OpenSearchWindowForView(const CGNString&, const CGNString&, const CGNString&, COpenWindowInfo&) override
  {
    return false;
  }
  bool OpenSubmitWindowForView(const CGNString&, const CGNString&, const CGNString&, COpenWindowInfo&) override
  {
    return false;
  }
  bool OpenResultsWindow(const CGNString&, const CGNString&, CZQQualifier&, COpenWindowInfo&) override { return false; }
  bool OpenSearchWindowWithQuery(const CGNString&, const CGNString&, CFieldIdTextList&, COpenWindowInfo&) override
  {
    return false;
  }
  bool OpenModifyWindowWithEntries(const CGNString&, const CGNString&, CZQEntryIdList&, COpenWindowInfo&) override
  {
    return false;
  }
  bool OpenReportWindow(CZQServer&, const CGNString&, COpenWindowInfo&) override { return false; }
  bool RunReportToScreen(CCSSchema&, const CGNString&, const CFieldIdTextList&, const CGNString&,
                         CZQStatusList&) override
  {
    return false;
  }
  bool RunReportToFile(CCSSchema&, const CGNString&, const CFieldIdTextList&, const CGNString&, const CGNString&, bool,
                       CZQStatusList&) override
  {
    return false;
  }
  bool RunReportToPrinter(CCSSchema&, const CGNString&, const CFieldIdTextList&, const CGNString&,
                          CZQStatusList&) override
  {
    return false;
  }
  bool RunReportToApplication(CCSSchema&, const CGNString&, const CFieldIdTextList&, const CGNString&,
                              const CGNString&, CZQStatusList&) override
  {
    return false;
  }
  bool RunCrystalReport(CCSSchema&, const CGNString&, const CFieldIdTextList&, const CGNString&, int,
                        CZQStatusList&) override
  {
    return false;
  }
  bool FetchReportFromReportServer(CCSSchema&, CGNString&) override { return false; }
  bool GetSupportFile(CZQServer&, const CGNString&, int, int, const CGNString&, CGNString&) override { return false; }
  bool PlayMacroInHost(const CGNString&, const CGNString&) override { return false; }
  bool Login(const CGNString&, const CGNString&, CZQStatusList&) override { return false; }
  // "ShowSqlPickList <rows>", "ShowEntryPickList <entries>"; the answer is
  // pickIndex.
  int ShowSqlPickList(CZQValueListList& rows, CSchemaAdapter*) override
  {
    calls.push_back("ShowSqlPickList " + std::to_string(rows.GetCount()));
    return pickIndex;
  }
  int ShowEntryPickList(CZQEntryListList& entries, CSchemaAdapter*) override
  {
    calls.push_back("ShowEntryPickList " + std::to_string(entries.GetCount()));
    return pickIndex;
  }
  // Counted: a test tells how often the user saw an error.
  int ShowStatusList(CZQStatusList&, CSchemaAdapter*) override
  {
    ++statusListsShown;
    return 0;
  }
  bool RunDialogWindow(CDialogWindowRequest&) override { return false; }
  bool CommitChanges(CSchemaAdapter*) override { return false; }
  void SetWindowChanged(bool, CSchemaAdapter*) override {}
  bool IsWindowChanged(CSchemaAdapter*) override { return false; }
  bool CloseWindow(CSchemaAdapter*) override { return false; }
  void GetSearchWindows(CGNList&) override {}
  void GetSubmitWindows(CGNList&) override {}
  CSchemaAdapter* GetCurrentWindow() override { return currentWindow; }
  bool CloseAllWindows() override { return true; }
  void ExitApplication() override {}
  void OpenURL(const CGNString&) override {}
  void ReportTable(CCSFieldInstanceList&, unsigned long) override {}
  void SelectAllTableRows(CCSFieldInstanceList&, unsigned long) override {}
  void DeselectAllTableRows(CCSFieldInstanceList&, unsigned long) override {}
  void ResetTable(CCSFieldInstanceList&, unsigned long) override {}
  bool GetTableRowState(CGNString&, CCSFieldInstance*) override { return false; }
  bool UseChangedPassword(const CGNString&) override { return false; }
  void NextTableChunk(CCSFieldInstanceList&, unsigned long) override {}
  void PreviousTableChunk(CCSFieldInstanceList&, unsigned long) override {}
  void LoadTableFromRow(CCSFieldInstanceList&, unsigned long, const CGNString&, const CGNString&) override {}
  void GetFormWindows(CGNList&) override {}
  bool RunMacro(const CGNString&, const CGNStringList&, const CGNStringList&, CZQStatusList&) override { return false; }
  void GetVersionText(CGNString&) override {}
  void GetStartupText(CGNString&, int) override {}
  int ShowMessage(const CGNString& text, int nSeverity) override
  {
    calls.push_back("ShowMessage " + std::to_string(nSeverity) + " " + static_cast<const char*>(text));
    return 1;
  }
  bool AskMacroParameters(const CGNStringList&, CGNStringList&) override { return false; }
  CCSSchemaFactory* GetSchemaFactory(CZQServer*, CZQStatusList*) override { return &schemas_; }
  CCSMenuFactory* GetMenuFactory(CZQServer*, CZQStatusList*) override { return &menus_; }
  CCSSchemaFactory* GetSchemaFactory() { return &schemas_; }
  CCSMenuFactory* GetMenuFactory() { return &menus_; }
  CCSMacroRecorder* GetMacroRecorder() override { return &recorder; }
  int GetCurrentWindowMode() override { return 0; }
  void OpenHomePage() override {}
  void AddRecentEntryPoint(const CGNString&, const CGNString&, const CGNString&) override {}
  void RefreshHomeField(CCSFieldInstanceList&) override {}
  void SetInteractive(bool) override {}
  bool IsInteractive() override { return interactive; }
  int WaitForQACommand() override { return 1; }
  bool IsQABreakRequested() override { return false; }
  CQDKSchemaAdapter* GetRegisteredWindow(const CGNString&) override { return nullptr; }
  CQDKSchemaAdapter* GetParentOfRegisteredWindow(const CGNString&) override { return nullptr; }
  void GetWindowsOpenedFrom(const CGNString&, CGNList&) override {}
  void GetRegisteredWindows(CGNList&) override {}
  void SetRegistryName(const CGNString&) override {}
  CGNString GetRegistryName() override { return CGNString(); }
  void ShowHelpTopics() override {}
  void ApplyLoggingPreferences(CUserPreferences*, bool, const CGNString&, const CGNString&) override {}
  bool HandleConnectedElsewhere(CZQStatusList& status, bool bSay) override
  {
    bool b9093 = false;
    for (int i = 0; i < status.GetCount(); ++i)
      b9093 = b9093 || status.GetItem(i)->GetMessageNum() == 9093;
    calls.push_back(std::string("HandleConnectedElsewhere ") + (b9093 ? "9093 " : "") + (bSay ? "1" : "0"));
    return b9093 && agreeToTakeOver;
  }
  void GetDisplayLocale(CGNString& locale) override { locale = displayLocale.c_str(); }

private:
  CUserWorkspace workspace_;
  CCSSchemaFactory schemas_;
  CCSMenuFactory menus_;
};
