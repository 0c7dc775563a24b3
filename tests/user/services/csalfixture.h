// What the workflow engine's tests share: the workflow form F opened
// through the definition cache, a recording window on it, a host that
// records what reaches the program, active links saved to the test server
// and read back into the form's engine, and the "<ACTL> " lines of the
// workflow log read back from the trace file with the clock pinned.
#pragma once

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <regex>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "clclocale.h"
#include "csalengine.h"
#include "csalhook.h"
#include "csfixture.h"
#include "cspref.h"
#include "cswfconsent.h"
#include "cswflog.h"
#include "cswinadaptertest.h"
#include "pinnedclock.h"
#include "zfcactn.h"
#include "zfcopenwnd.h"
#include "zfcqual.h"

// A host that records the messages, commits, closes and test commands of
// workflow.
class WorkflowHost : public ConnectedAdapter {
public:
  using ConnectedAdapter::ConnectedAdapter;

  std::function<bool()> onCommit;  // what CommitChanges does
  bool closeResult = true;
  std::deque<int> commands;  // WaitForQACommand's answers, then 1
  bool breakOnce = false;

  // "ShowStatusList <type>/<number>/<text>|..."
  int ShowStatusList(CZQStatusList& status, CSchemaAdapter*) override
  {
    std::string line = "ShowStatusList";
    for (int i = 0; i < status.GetCount(); ++i) {
      CZQStatusStruct* p = status.GetItem(i);
      line += std::string(i ? "|" : " ") + std::to_string(p->GetMessageType()) + "/" +
              std::to_string(p->GetMessageNum()) + "/" + (p->GetMessageText() ? p->GetMessageText() : "");
    }
    calls.push_back(line);
    return 1;
  }
  bool CommitChanges(CSchemaAdapter*) override
  {
    calls.push_back("CommitChanges");
    return onCommit ? onCommit() : true;
  }
  bool CloseWindow(CSchemaAdapter*) override { return calls.push_back("CloseWindow"), closeResult; }
  bool CloseAllWindows() override { return calls.push_back("CloseAllWindows"), closeResult; }
  void ShowHelpTopics() override { calls.push_back("ShowHelpTopics"); }
  void OpenHomePage() override { calls.push_back("OpenHomePage"); }
  // The context the tool would read when asked.
  int WaitForQACommand() override
  {
    CGNString context;
    WorkflowTestHook::Instance().GetContextText(context);
    calls.push_back(std::string("WaitForQACommand ") + static_cast<const char*>(context));
    if (commands.empty())
      return 1;
    const int n = commands.front();
    commands.pop_front();
    return n;
  }
  bool IsQABreakRequested() override
  {
    const bool b = breakOnce;
    breakOnce = false;
    return b;
  }
};

// The window of form F, with an optional prompt pane.
class WorkflowWindow : public RecordingSchemaAdapter {
public:
  WorkflowWindow(CAppAdapter* pApp, CCSSchema* pForm) : RecordingSchemaAdapter(pApp), form(pForm), pane(pApp) {}

  CCSSchema* form;
  RecordingPromptPaneAdapter pane;
  bool paneShown = false;  // the frame shows its prompt bar
  bool canShowPane = true;  // TogglePromptBar can show it

  CGNString GetFormName() override { return CGNString("F"); }
  CGNString GetServerName() override { return CGNString("localhost"); }
  CCSSchema* GetSchema() override { return form; }
  CActiveLinkEngine* GetActiveLinkEngine() override { return form->GetActiveLinkEngine(); }
  CPromptPaneAdapter* GetPromptPaneAdapter() override { return paneShown ? &pane : nullptr; }
  CPromptPaneAdapter* TogglePromptBar() override
  {
    Log("TogglePromptBar");
    paneShown = canShowPane && !paneShown;
    return GetPromptPaneAdapter();
  }
};

// A window of F that logs each value set with its display text
// ("SetFieldValue <id>=<text>", "NULL" for a null value), the global fields
// passed on and the attachments saved.
class SetValueWindow : public WorkflowWindow {
public:
  using WorkflowWindow::WorkflowWindow;
  std::string displayText;  // what GetDisplayFieldText answers; empty: nothing

  void SetFieldValue(uint32_t id, const CZQValueStruct& value) override
  {
    CZQValueStruct copy(value);
    CGNString text;
    copy.GetDisplayText(text);
    Log("SetFieldValue " + Id(id) + "=" + (value.IsNull() ? "NULL" : static_cast<const char*>(text)));
  }
  void PropagateGlobalField(uint32_t id) override { Log("PropagateGlobalField " + Id(id)); }
  bool GetDisplayFieldText(uint32_t, CGNString& text) override
  {
    text = displayText.c_str();
    return !displayText.empty();
  }
  int SaveAttachment(uint32_t id, const CGNString& file) override
  {
    Log("SaveAttachment " + Id(id) + " " + static_cast<const char*>(file));
    std::ofstream(static_cast<const char*>(file)) << "saved";
    return 0;
  }
};

// An enabled link of the form, run on the events of the mask.
inline std::unique_ptr<CZQActiveLink> NewFormLink(const char* pszName, const char* pszForm, uint32_t order,
                                                  uint32_t mask)
{
  auto p = std::make_unique<CZQActiveLink>(pszName);
  CZQNameType form(pszForm);
  ZQNameType names[1];
  form.Export(names[0]);
  ZQNameList list{1, names};
  p->SetFormList(ZQWorkflowConnectStruct{ZQWORKFLOW_CONN_SCHEMA_LIST, {&list}});
  p->SetOrder(order);
  p->SetExecuteOn(mask, true);
  p->SetEnable(1);
  return p;
}

// Open Window on the current window's server: the form in the mode, the
// qualification (definition text) when given, neither continue nor
// suppress.
inline CZQOpenDlgStruct OpenWindowAction(int32_t mode, const char* pszForm, const char* pszQualifier = nullptr)
{
  CZQOpenDlgStruct open;
  open.SetServerName("@");
  open.SetFormName(pszForm);
  open.SetWindowMode(mode);
  open.SetContinue(false);
  open.SetSuppress(false);
  if (pszQualifier) {
    CZQStatusList status;
    EXPECT_TRUE(open.GetQualifier().ParseText(&pszQualifier, &status)) << pszQualifier;
  }
  return open;
}

// Set Fields: the field to the text.
inline CZQActionStruct SetFieldsAction(ZQInternalId id, const char* pszText)
{
  CZQFieldAssignStruct item;
  item.SetFieldId(id);
  item.GetAssign().SetCharacterValue(pszText);
  CZQFieldAssignList list;
  list.Add(&item);
  CZQActionStruct a;
  a.SetFieldAssignments(list);
  return a;
}

// Set Fields item: the target from a field of a form on a server (both "*":
// the window itself), the qualification text of the qualifier reader and
// the API's match options.
inline CZQFieldAssignStruct FromForm(ZQInternalId target, const char* pszServer, const char* pszForm,
                                     ZQInternalId source, const char* pszQual, uint32_t noMatch = 1,
                                     uint32_t multiMatch = 3)
{
  ZQAssignFieldStruct f{};
  snprintf(f.server, sizeof f.server, "%s", pszServer);
  snprintf(f.schema, sizeof f.schema, "%s", pszForm);
  f.tag = 1;
  f.u.fieldId = source;
  f.noMatchOption = noMatch;
  f.multiMatchOption = multiMatch;
  CZQQualifier q;
  if (pszQual) {
    CZQStatusList status;
    const char* p = pszQual;
    q.ParseText(&p, &status);
    q.ExportTo(&f.qualifier);
  }
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_FIELD;
  a.u.field = &f;
  CZQFieldAssignStruct item(ZQFieldAssignStruct{target, a});
  if (pszQual)
    item.GetAssign().GetField()->SetQualifier(f.qualifier);
  return item;
}

// Set Fields item: the target from a column of an SQL command's rows.
inline CZQFieldAssignStruct FromSQL(ZQInternalId target, const char* pszCommand, uint32_t column,
                                    uint32_t noMatch = 2, uint32_t multiMatch = 3, const char* pszServer = "@")
{
  ZQAssignSQLStruct s{};
  snprintf(s.server, sizeof s.server, "%s", pszServer);
  s.sqlCommand = const_cast<char*>(pszCommand);
  s.valueIndex = column;
  s.noMatchOption = noMatch;
  s.multiMatchOption = multiMatch;
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_SQL;
  a.u.sql = &s;
  return CZQFieldAssignStruct(ZQFieldAssignStruct{target, a});
}

class WorkflowTest : public OpenFormTest {
protected:
  static constexpr ZQInternalId kCount = 536870913, kHidden = 536870914, kLocked = 536870915,
                                kFixed = 536870916;
  // Execute-mask bits.
  static constexpr uint32_t kSubmitBit = 0x4, kReturnBit = 0x2, kAfterSubmitBit = 0x1000;

  // Form F with the extra fixture lines (links of the cache's export), in
  // a window and a host of the test's types.
  template <class Host = WorkflowHost, class Window = WorkflowWindow>
  void StartWorkflow(const std::string& extra = "")
  {
    StartCache(WorkflowFormFixture() + extra);
    host_ = std::make_unique<Host>(home_.path(), server_.port());
    form_ = Open(*host_, "F");
    ASSERT_TRUE(form_) << StatusText();
    form_->SetOperation("CREATE");
    window_ = std::make_unique<Window>(host_.get(), form_.get());
    CGNGlobalTrace::Instance()->ResetMask(514);
    set_.values["Logging/ActiveLinkLogEnabled"] = "1";
    CUserPreferences prefs(nullptr, &set_);
    GetWorkflowLog().SetSwitches(prefs);
    GetWorkflowLog().SetClock(&PinnedClock);
  }
  void TearDown() override
  {
    MemoryPreferenceSet none;
    CUserPreferences off(nullptr, &none);
    GetWorkflowLog().SetSwitches(off);
    GetWorkflowLog().SetClock(nullptr);
    WorkflowTestHook::Instance().ClearBreakpoints();
    WorkflowTestHook::Instance().AllowTestHook(false);
    window_.reset();
    form_.reset();
    host_.reset();
    OpenFormTest::TearDown();
  }

  CActiveLinkEngine& engine() { return *form_->GetActiveLinkEngine(); }
  CCSFieldInstanceList& fields() { return form_->GetFieldInstances(); }
  CZQServer& server() { return *host_->GetWorkspace()->GetServer("localhost"); }

  // One Set Fields action of active link "L" from the items, run on the
  // window inside a trace block; the window's and the host's logs start
  // empty.
  bool RunSetFields(const std::vector<CZQFieldAssignStruct>& items, CZQStatusList& status)
  {
    CZQFieldAssignList list;
    for (const CZQFieldAssignStruct& item : items)
      list.Add(const_cast<CZQFieldAssignStruct*>(&item));
    CZQActionStruct action;
    action.SetFieldAssignments(list);
    status.RemoveAll(true);
    window_->calls.clear();
    host_->calls.clear();
    CZQActiveLink link("L");
    WorkflowLinkScope scope(link.GetName());
    const CGNString label("Set Fields");
    engine().TraceStart(label, 0, *window_, fields());
    const bool ok = engine().PerformSetFieldsAction(link, 1, action, *window_, fields(), status, nullptr);
    engine().TraceStop(label);
    return ok;
  }

  // One action of link "L" through the dispatcher inside a trace block,
  // as read from a server of the version; the window's and the host's
  // logs start empty, and ActionTrace() holds the lines it wrote (without
  // "<ACTL> ").
  bool RunAction(CZQActionStruct& action, CZQStatusList& status, uint32_t version = 0)
  {
    action.SetExportVersion(version);
    status.RemoveAll(true);
    window_->calls.clear();
    host_->calls.clear();
    const size_t before = Actl().size();
    CZQActiveLink link("L");
    WorkflowLinkScope scope(link.GetName());
    const CGNString label("Action");
    engine().TraceStart(label, 0, *window_, fields());
    const bool ok = engine().PerformAction(link, 1, &action, *window_, fields(), status, nullptr);
    engine().TraceStop(label);
    actionTrace_.clear();
    const std::vector<std::string> all = Actl();
    for (size_t i = before; i < all.size(); ++i)
      actionTrace_.push_back(all[i].substr(7));
    return ok;
  }
  // Whether the last action traced the line at the indent.
  bool Traced(int nIndent, const std::string& text) const
  {
    const std::string line = std::string(size_t(nIndent), ' ') + text;
    return std::find(actionTrace_.begin(), actionTrace_.end(), line) != actionTrace_.end();
  }
  std::string ActionTrace() const
  {
    std::string out;
    for (const std::string& s : actionTrace_)
      out += s + "\n";
    return out;
  }

  // An enabled link of form F.
  static std::unique_ptr<CZQActiveLink> NewLink(const char* pszName, uint32_t order, uint32_t mask)
  {
    return NewFormLink(pszName, "F", order, mask);
  }
  static void SetQualifier(CZQActiveLink& link, const char* pszText)
  {
    CZQQualifier q;
    CZQStatusList status;
    ASSERT_TRUE(q.ParseText(&pszText, &status)) << pszText;
    link.SetQualifier(q);
  }
  static CZQActionStruct Message(uint32_t type, int32_t number, const char* pszText, bool bPane = false)
  {
    CZQMessageStruct m;
    m.SetMessageType(type);
    m.SetMessageNum(number);
    m.SetMessageText(pszText);
    m.SetPromptingPane(bPane);
    CZQActionStruct a;
    a.SetMessage(m);
    return a;
  }
  // Set Fields: field 8 to "x".
  static CZQActionStruct SetFields() { return SetFieldsAction(8, "x"); }
  static CZQActionStruct Goto(uint32_t tag, uint32_t value)
  {
    CZQActionStruct a;
    a.SetGoto(tag, value);
    return a;
  }

  // Saves the links on the server as created and reads the form's links
  // from the server into the engine. The server wants an action in every
  // link: one without gets a message that is never shown (type 6).
  void Save(std::initializer_list<CZQActiveLink*> links)
  {
    for (CZQActiveLink* p : links) {
      if (p->GetIfActions().GetCount() + p->GetElseActions().GetCount() == 0) {
        CZQActionStruct silent = Message(6, 10000, "silent");
        p->GetIfActions().Add(&silent);
      }
      ASSERT_TRUE(p->SaveToServer(server(), true)) << p->GetName() << " " << StatusOf(server().GetStatusList());
    }
    CZQStatusList status;
    ASSERT_TRUE(engine().LoadActiveLinks(server(), "F", status));
  }

  // "<type>/<number> " per entry of the status list.
  static std::string StatusCodes(CZQStatusList& status)
  {
    std::string out;
    for (int i = 0; i < status.GetCount(); ++i)
      out += std::to_string(status.GetItem(i)->GetMessageType()) + "/" +
             std::to_string(status.GetItem(i)->GetMessageNum()) + " ";
    return out;
  }

  static std::string StatusOf(CZQStatusList& status)
  {
    std::string out;
    for (int i = 0; i < status.GetCount(); ++i)
      out += std::to_string(status.GetItem(i)->GetMessageNum()) + " " +
             (status.GetItem(i)->GetMessageText() ? status.GetItem(i)->GetMessageText() : "") + "\n";
    return out;
  }

  // The "<ACTL> " lines written so far, each without its date prefix.
  std::vector<std::string> Actl() const { return TaggedLines("<ACTL> "); }
  // The lines of the tag ("<ACTL> ", "<MACR> ") written so far, each
  // without its date prefix.
  std::vector<std::string> TaggedLines(const std::string& tag) const
  {
    static const std::regex prefix(R"(^\d\d/\d\d/\d\d \d\d:\d\d:\d\d :: (TID \d+ :: )?)");
    std::vector<std::string> lines;
    std::istringstream in(Trace());
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      line = std::regex_replace(line, prefix, "");
      if (line.rfind(tag, 0) == 0)
        lines.push_back(line);
    }
    return lines;
  }
  // The "Checking" lines written after the first skip lines.
  std::vector<std::string> Checked(size_t skip = 0) const
  {
    std::vector<std::string> out;
    std::vector<std::string> all = Actl();
    for (size_t i = skip; i < all.size(); ++i)
      if (all[i].rfind("<ACTL> Checking ", 0) == 0)
        out.push_back(all[i].substr(16));
    return out;
  }
  // What reached the host from the given position on.
  std::vector<std::string> HostCalls(size_t from = 0) const
  {
    return std::vector<std::string>(host_->calls.begin() + std::min(from, host_->calls.size()), host_->calls.end());
  }

  MemoryPreferenceSet set_;
  std::vector<std::string> actionTrace_;
  std::unique_ptr<WorkflowHost> host_;
  std::unique_ptr<WorkflowWindow> window_;
};

// "<type>/<number> " per entry of the list, in its order.
inline std::string StatusCodes(CZQStatusList& status)
{
  std::string out;
  for (int i = 0; i < status.GetCount(); ++i)
    out += std::to_string(status.GetItem(i)->GetMessageType()) + "/" +
           std::to_string(status.GetItem(i)->GetMessageNum()) + " ";
  return out;
}

// A name list of the texts, in their order.
inline CZQNameList NameListOf(std::initializer_list<const char*> texts)
{
  CZQNameList names;
  for (const char* pszText : texts) {
    CZQNameType name(pszText);
    names.Add(&name);
  }
  return names;
}

// The number notation of the tests ("." decimal symbol and "," groups of
// three unless given) and the time zone (UTC); UnpinLocaleAndZone gives
// back the system's.
inline void PinLocaleAndZone(const char* pszDecimal = ".", const char* pszGroup = ",")
{
  CLCGlobalLocale::Free();
  CLCGlobalLocale::Instance()->Customize("HH:mm:ss", "M/d/yyyy", "", 0, "3;0", 1, 1, pszDecimal, "-", pszGroup,
                                         "");
  _putenv("TZ=UTC0");
  _tzset();
}
inline void UnpinLocaleAndZone()
{
  CLCGlobalLocale::Free();
  _putenv("TZ=");
  _tzset();
}
