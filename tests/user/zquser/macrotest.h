// Macro tests: a session that records what the player shows and asks, a
// step kind that stands in for every keyword (its line says what it does
// when played), and a folder for macro files and the trace file.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "csadaptertest.h"
#include "cswinadaptertest.h"
#include "csmacplay.h"
#include "cspref.h"
#include "zfcentry.h"
#include "gntrace.h"
#include "mbutil.h"

// Shift-JIS for the run-time library and both builds of the multibyte
// library (this program's, and the one in zcmn63 that CGNString uses),
// while it lives.
class CodePage932 {
public:
  CodePage932()
  {
    ok = setlocale(LC_ALL, ".932") != nullptr;
    SetCodeSet(5);
  }
  ~CodePage932()
  {
    SetCodeSet(0);
    setlocale(LC_ALL, "C");
  }
  bool ok;

private:
  static void SetCodeSet(int nCodeSet)
  {
    InitMbutil();
    InitMbutilExt(nCodeSet);
    typedef int(__cdecl * InitExt)(int);
    if (auto pfn = reinterpret_cast<InitExt>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("zcmn63.dll"), "InitMbutilExt"))))
      pfn(nCodeSet);
  }
};

// What the test steps did, in order: their lines.
inline std::vector<std::string>& PlayedSteps()
{
  static std::vector<std::string> played;
  return played;
}

// One step of any keyword: it keeps its line and writes it back. Played,
// a line holding "fail" fails with error 9000, "note" leaves note 9001,
// "warn" warning 9002, "320" note 320.
class TestMacroStep : public CCSMacroAction {
public:
  TestMacroStep(std::string line, int nCode) : m_line(std::move(line)), m_nCode(nCode) {}
  CCSMacroAction* Clone() const override
  {
    auto* p = new TestMacroStep(m_line, m_nCode);
    p->SetWindowNumber(GetWindowNumber());
    return p;
  }
  bool Play(CCSMacroPlayer*, CZQStatusList& status) override
  {
    PlayedSteps().push_back(m_line);
    if (Has("note"))
      status.AddMessage(9001, 0);
    if (Has("warn"))
      status.AddMessage(9002, 1);
    if (Has("320"))
      status.AddMessage(320, 0);
    if (Has("fail"))
      return status.AddMessage(9000, 2), false;
    return true;
  }
  void Describe(CGNString& text) override { text = m_line.c_str(); }
  int GetStepCode() override { return m_nCode; }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return false; }
  const char* Write() override
  {
    m_text = (m_line + "\n").c_str();
    return m_text;
  }
  const std::string& Line() const { return m_line; }
  std::string destination;

private:
  bool Has(const char* what) const { return m_line.find(what) != std::string::npos; }
  std::string m_line;
  int m_nCode;
};

// Every keyword makes a test step; a line holding "REFUSE" is refused. A
// "Report: " line with property 21 other than 1 is a saved report (170).
inline CCSMacroAction* ReadTestStep(const char* pszLine)
{
  if (strstr(pszLine, "REFUSE"))
    return nullptr;
  int nCode = 100;
  const char* p21 = strstr(pszLine, "\x01" "21=");
  if (strncmp(pszLine, "Report: ", 8) == 0 && p21 && p21[4] != '1')
    nCode = 170;
  return new TestMacroStep(pszLine, nCode);
}

inline void SetTestDestination(CCSMacroAction& step, const char* pszKeyword)
{
  static_cast<TestMacroStep&>(step).destination = pszKeyword;
}

// A window of the session that notes what the steps ask of it.
class MacroWindow : public RecordingSchemaAdapter {
public:
  using RecordingSchemaAdapter::RecordingSchemaAdapter;
  bool applied = true;  // ApplyChanges' answer
  CCSSchema* form = nullptr;  // GetSchema's answer
  CCSSchema* GetSchema() override { return form; }
  bool ApplyChanges() override { return Log("ApplyChanges"), applied; }
  void SetModifiedFlag(bool b) override { Log(b ? "SetModifiedFlag 1" : "SetModifiedFlag 0"); }
  void PreviousResult() override { Log("PreviousResult"); }
  void NextResult() override { Log("NextResult"); }
  int ApplyFieldTexts(CFieldIdTextList& texts) override
  {
    Log(std::string("ApplyFieldTexts ") + static_cast<const char*>(texts.Format()));
    return texts.GetCount();
  }
  void SetWindowMode(int n) override
  {
    Log("SetWindowMode " + std::to_string(n));
    mode = n;
  }
  void SetWindowPosition(int x, int y, int w, int h) override
  {
    Log("SetWindowPosition " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
        std::to_string(h));
  }
  void SetFieldsToDefaults() override { Log("SetFieldsToDefaults"); }
  void RunSearchOrShowResult() override { Log("RunSearchOrShowResult"); }
};

// A session over Base that records the status lists and messages shown,
// answers the parameters asked, and notes the windows it opens and closes.
template <class Base>
class MacroHostOf : public Base {
public:
  using Base::Base;
  std::vector<std::string> answers;  // AskMacroParameters' values
  bool answerAsk = true;
  std::vector<std::string> asked;
  std::vector<std::string> shown;    // "<num>/<type> " per status item, one text per show
  std::vector<CSchemaAdapter*> closed;
  std::vector<std::string> opened;   // "<kind> <form> <match count or entries>"

  int ShowStatusList(CZQStatusList& status, CSchemaAdapter*) override
  {
    std::string s;
    for (int i = 0; i < status.GetCount(); ++i)
      s += std::to_string(status.GetItem(i)->GetMessageNum()) + "/" +
           std::to_string(status.GetItem(i)->GetMessageType()) + " ";
    shown.push_back(s);
    return 0;
  }
  bool AskMacroParameters(const CGNStringList& names, CGNStringList& values) override
  {
    for (int i = 0; i < names.GetCount(); ++i)
      asked.push_back(static_cast<const char*>(*names.GetItem(i)));
    for (const std::string& a : answers)
      values.AddItem(a.c_str());
    return answerAsk;
  }
  bool CloseWindow(CSchemaAdapter* pWindow) override { return closed.push_back(pWindow), true; }
  // Search and new-request windows open as the one window below, which
  // becomes the current one.
  MacroWindow window{this};
  bool OpenSearchWindow(const CGNString& form, const CGNString&, COpenWindowInfo& info) override
  {
    return OpenFormWindow("search", form, info, 0);
  }
  bool OpenSubmitWindow(const CGNString& form, const CGNString&, COpenWindowInfo& info) override
  {
    return OpenFormWindow("submit", form, info, 1);
  }
  bool OpenFormWindow(const char* pszKind, const CGNString& form, COpenWindowInfo& info, int nMode)
  {
    opened.push_back(std::string(pszKind) + " " + std::string(form) + (info.GetFillDefaults() ? " defaults" : ""));
    window.mode = nMode;
    this->currentWindow = &window;
    return true;
  }
  bool OpenResultsWindow(const CGNString& form, const CGNString&, CZQQualifier&, COpenWindowInfo& info) override
  {
    opened.push_back("results " + std::string(form) + " " + std::to_string(info.GetMatchCount()));
    return true;
  }
  bool OpenDisplayWindow(const CGNString& form, const CGNString&, COpenWindowInfo& info) override
  {
    opened.push_back("display " + std::string(form) + " " + std::to_string(info.GetEntryIds()->GetCount()));
    return true;
  }
  bool OpenModifyWindowWithEntries(const CGNString& form, const CGNString&, CZQEntryIdList& entries,
                                   COpenWindowInfo&) override
  {
    opened.push_back("modify " + std::string(form) + " " + std::to_string(entries.GetCount()));
    return true;
  }
};
using MacroHost = MacroHostOf<RecordingAdapter>;

class MacroTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, ReadTestStep);
    SetMacroReportDestinationSetter(SetTestDestination);
    PlayedSteps().clear();
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    static int n = 0;
    folder_ = std::string(temp) + "zqmacro-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
    CreateDirectoryA(folder_.c_str(), nullptr);
    ws().SetLocalPreferences(new MemoryPreferenceSet);
    ws().SetHomeDirectory(CGNString(folder_.c_str()));
  }
  void TearDown() override
  {
    // Every other test reads macros with the step kinds.
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, nullptr);
    CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
    trace->ResetOutput(0);
    trace->ResetMask(0);
    for (const std::string& f : files_)
      DeleteFileA(f.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  CUserWorkspace& ws() { return *host_.GetWorkspace(); }
  CUserPreferences& prefs() { return *ws().GetPreferences(); }
  // A macro file of exactly these bytes.
  std::string WriteFile(const std::string& name, const std::string& bytes)
  {
    const std::string path = folder_ + "\\" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    files_.push_back(path);
    return path;
  }
  // The workflow log to a file of the folder; its text so far.
  void StartTrace()
  {
    trace_ = folder_ + "\\workflow.log";
    files_.push_back(trace_);
    prefs().WorkflowLogEnabled = "1";
    prefs().ActiveLinkFile = trace_.c_str();
    ASSERT_TRUE(ws().ApplyLoggingSettings());
  }
  std::string TraceText()
  {
    std::ifstream in(trace_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> StepLines(CCSMacroPlayer& player)
  {
    std::vector<std::string> lines;
    for (int i = 0; i < player.GetSteps().GetCount(); ++i)
      lines.push_back(static_cast<TestMacroStep*>(player.GetSteps().GetAt(i))->Line());
    return lines;
  }

  MacroHost host_;
  std::string folder_, trace_;
  std::vector<std::string> files_;
};
