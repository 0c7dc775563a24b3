// The client commands of the Run Process action (see csalcommands.h).
#include "csalcommands.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "csadapter.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "csschema.h"
#include "cswfcommands.h"
#include "csalprocess.h"
#include "cswfevent.h"
#include "cswinadapter.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace {

constexpr uint32_t kResultsListId = 1020;

std::string Trim(const std::string& text)
{
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The words of a text split at blanks.
std::string Word(const std::string& text, size_t n)
{
  size_t p = 0;
  for (size_t i = 0;; ++i) {
    p = text.find_first_not_of(' ', p);
    if (p == std::string::npos)
      return std::string();
    const size_t end = text.find(' ', p);
    if (i == n)
      return text.substr(p, end == std::string::npos ? std::string::npos : end - p);
    if (end == std::string::npos)
      return std::string();
    p = end;
  }
}

// A table field of the window with rows, or null.
CCSFieldInstance* TableField(CCSFieldInstanceList& fields, uint32_t id)
{
  CCSFieldInstance* pField = fields.FindField(id);
  return pField && pField->GetField() && pField->GetField()->AsTableField() ? pField : nullptr;
}

struct CommandCall {
  CActiveLinkEngine& engine;
  CSchemaAdapter& window;
  CAppAdapter& app;
  CCSFieldInstanceList& fields;
  CZQStatusList& status;
  const CGNString& text;  // the whole expanded command
  const CGNString& word;
  const std::string arguments;
  uint32_t Id() const { return uint32_t(strtoul(arguments.c_str(), nullptr, 10)); }
};

using Command = bool (*)(CommandCall&);

bool SetChangeFlag(CommandCall& c)
{
  c.window.SetModifiedFlag((strtol(c.arguments.c_str(), nullptr, 10) & 0xFF) != 0);
  return true;
}

bool Apply(CommandCall& c)
{
  c.window.ApplyChanges();
  return true;
}

bool ExitApp(CommandCall& c)
{
  c.engine.SetStop(true);
  c.app.ExitApplication();
  return true;
}

bool ClearRowChanged(CommandCall& c)
{
  CCSFieldInstance* pField = TableField(c.fields, c.Id());
  if (auto* pRows = pField ? dynamic_cast<CZQTableData*>(pField->GetTableRows()) : nullptr)
    pRows->ClearCellFlags();
  return true;
}

bool OpenURL(CommandCall& c)
{
  std::string url = c.arguments;
  const std::string first = Word(url, 0);
  if (_stricmp(first.c_str(), "new") == 0 || _stricmp(first.c_str(), "current") == 0)
    url = Trim(url.substr(url.find(first) + first.size()));
  OpenWorkflowURL(c.engine, c.window, CGNString(url.c_str()));
  return true;
}

bool Previous(CommandCall& c)
{
  c.window.PreviousResult();
  return true;
}

bool Next(CommandCall& c)
{
  c.window.NextResult();
  return true;
}

bool ActiveLinks(CommandCall& c)
{
  const std::string second = Word(c.arguments, 1);
  const uint32_t mask = uint32_t(strtoul(second.empty() ? c.arguments.c_str() : Word(c.arguments, 0).c_str(),
                                         nullptr, 0));
  return RunActiveLinksForMask(c.engine, c.window, c.fields, mask, 0, false);
}

bool Attachment(CommandCall& c)
{
  PerformAttachmentCommand(c.word, c.text, c.window);
  return true;
}

bool SetPreference(CommandCall& c)
{
  if (c.arguments.empty())
    return false;
  long number = 0;
  CGNString key, value;
  ParseSetPreferenceArguments(c.arguments.c_str(), number, key, value);
  SetPreferenceCommand(c.engine, c.window, number, value, key, c.status);
  return true;
}

bool RefreshPreference(CommandCall& c)
{
  return RefreshPreferencesCommand(c.engine, c.window, (strtol(c.arguments.c_str(), nullptr, 10) & 0xFF) != 0);
}

bool TableReport(CommandCall& c)
{
  c.app.ReportTable(c.fields, c.Id());
  return true;
}

bool TableSelectAll(CommandCall& c)
{
  c.app.SelectAllTableRows(c.fields, c.Id());
  return true;
}

bool TableDeselectAll(CommandCall& c)
{
  c.app.DeselectAllTableRows(c.fields, c.Id());
  return true;
}

bool TableClear(CommandCall& c)
{
  c.app.ResetTable(c.fields, c.Id());
  return true;
}

bool NextChunk(CommandCall& c)
{
  if (c.arguments.empty())
    return true;
  if (c.Id() == kResultsListId)
    c.window.NextResultsChunk();
  else
    c.app.NextTableChunk(c.fields, c.Id());
  return true;
}

bool PreviousChunk(CommandCall& c)
{
  if (c.arguments.empty())
    return true;
  if (c.Id() == kResultsListId)
    c.window.PreviousResultsChunk();
  else
    c.app.PreviousTableChunk(c.fields, c.Id());
  return true;
}

bool TableRefresh(CommandCall& c)
{
  if (c.arguments.empty())
    return true;
  if (c.Id() == kResultsListId)
    c.window.LoadResultsFromRow(CGNString(Word(c.arguments, 1).c_str()), CGNString(Word(c.arguments, 2).c_str()));
  else if (TableField(c.fields, c.Id()))
    c.app.LoadTableFromRow(c.fields, c.Id(), CGNString(Word(c.arguments, 1).c_str()),
                           CGNString(Word(c.arguments, 2).c_str()));
  return true;
}

bool ReadOnlyColor(CommandCall& c)
{
  c.engine.SetColor(ParseReadOnlyColor(c.arguments.c_str()));
  c.window.RedrawView(true);
  return true;
}

bool GoHome(CommandCall& c)
{
  c.app.OpenHomePage();
  return true;
}

bool HomeFieldRefresh(CommandCall& c)
{
  if (c.fields.FindField(1575))
    c.app.RefreshHomeField(c.fields);
  return true;
}

bool SendEvent(CommandCall& c)
{
  CGNString target, event;
  ParseSendEventArguments(c.arguments.c_str(), target, event);
  SendWorkflowEvent(c.window, target, event);
  return true;
}

struct CommandRow {
  const char* word;
  Command command;
};

const CommandRow kCommands[] = {
    {"SET-CHANGE-FLAG", SetChangeFlag},
    {"PERFORM-ACTION-APPLY", Apply},
    {"PERFORM-ACTION-EXIT-APP", ExitApp},
    {"PERFORM-ACTION-TABLE-CLEAR-ROWCHANGED", ClearRowChanged},
    {"PERFORM-ACTION-OPEN-URL", OpenURL},
    {"PERFORM-ACTION-PREV", Previous},
    {"PERFORM-ACTION-NEXT", Next},
    {"PERFORM-ACTION-ACTIVE-LINK", ActiveLinks},
    {"PERFORM-ACTION-ADD-ATTACHMENT", Attachment},
    {"PERFORM-ACTION-DELETE-ATTACHMENT", Attachment},
    {"PERFORM-ACTION-SAVE-ATTACHMENT", Attachment},
    {"PERFORM-ACTION-OPEN-ATTACHMENT", Attachment},
    {"PERFORM-ACTION-SET-PREFERENCE", SetPreference},
    {"PERFORM-ACTION-REFRESH-PREFERENCE", RefreshPreference},
    {"PERFORM-ACTION-TABLE-REPORT", TableReport},
    {"PERFORM-ACTION-TABLE-SELECTALL", TableSelectAll},
    {"PERFORM-ACTION-TABLE-DESELECTALL", TableDeselectAll},
    {"PERFORM-ACTION-TABLE-CLEAR", TableClear},
    {"PERFORM-ACTION-TABLE-NEXT-CHUNK", NextChunk},
    {"PERFORM-ACTION-TABLE-PREV-CHUNK", PreviousChunk},
    {"PERFORM-ACTION-TABLE-REFRESH", TableRefresh},
    {"SET-RO-COLOR", ReadOnlyColor},
    {"PERFORM-ACTION-GO-HOME", GoHome},
    {"PERFORM-ACTION-HOME-FIELD-REFRESH", HomeFieldRefresh},
    {"PERFORM-ACTION-SEND-EVENT", SendEvent},
};

}  // namespace

CGNString TrimCommandText(const char* pszText) { return CGNString(Trim(pszText).c_str()); }

CGNString GetCommandWord(const char* pszText)
{
  const char* pszBlank = strchr(pszText, ' ');
  CGNString word;
  if (pszBlank)
    word.CopyNBytes(pszText, unsigned(pszBlank - pszText));
  else
    word = pszText;
  word.ToUpper();
  return word;
}

CGNString GetCommandArguments(const char* pszText)
{
  const char* pszBlank = strchr(pszText, ' ');
  return CGNString(pszBlank ? Trim(pszBlank + 1).c_str() : "");
}

void ParseSendEventArguments(const char* pszArguments, CGNString& target, CGNString& event)
{
  const std::string text = Trim(pszArguments);
  const size_t blank = text.find(' ');
  target = text.substr(0, blank).c_str();
  const std::string rest = blank == std::string::npos ? std::string() : text.substr(blank + 1);
  const size_t quote = rest.find('"');
  if (quote == std::string::npos) {
    event = Word(rest, 0).c_str();
    return;
  }
  std::string out;
  for (size_t i = quote + 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      if (i + 1 < rest.size() && rest[i + 1] == '"') {
        out += '"';
        ++i;
        continue;
      }
      break;
    }
    out += rest[i];
  }
  event = out.c_str();
}

uint32_t ParseReadOnlyColor(const char* pszArguments)
{
  uint32_t color = 0, factor = 1;
  const char* p = pszArguments;
  for (int i = 0; i < 3 && p; ++i, factor *= 256) {
    color += uint32_t(strtol(p, nullptr, 10) & 0xFF) * factor;
    p = strchr(p, ',');
    if (p)
      ++p;
  }
  return color;
}

void ParseSetPreferenceArguments(const char* pszArguments, long& number, CGNString& key, CGNString& value)
{
  const char* p = pszArguments;
  while (*p == ' ')
    ++p;
  number = 0;
  while (*p >= '0' && *p <= '9')
    number = number * 10 + (*p++ - '0');
  key.Empty();
  if (*p != '-') {
    value = Trim(p).c_str();
    return;
  }
  ++p;
  if (*p == '"') {
    const char* pszClose = strchr(p + 1, '"');
    if (!pszClose) {
      key = p + 1;
      value = " ";
      return;
    }
    key.CopyNBytes(p + 1, unsigned(pszClose - p - 1));
    value = Trim(pszClose + 1).c_str();
    return;
  }
  const char* pszBlank = strchr(p, ' ');
  if (!pszBlank) {
    key = p;
    value.Empty();
    return;
  }
  key.CopyNBytes(p, unsigned(pszBlank - p));
  value = Trim(pszBlank + 1).c_str();
}

void ParseGetPreferenceArguments(const char* pszArguments, long& number, CGNString& key)
{
  key.Empty();
  const char* pszDash = strchr(pszArguments, '-');
  if (!pszDash) {
    number = strtol(pszArguments, nullptr, 10);
    return;
  }
  number = strtol(std::string(pszArguments, pszDash).c_str(), nullptr, 10);
  const char* p = pszDash + 1;
  if (*p != '"') {
    key = p;
    return;
  }
  const char* pszClose = strchr(p + 1, '"');
  if (pszClose)
    key.CopyNBytes(p + 1, unsigned(pszClose - p - 1));
  else
    key = p + 1;
}

bool PerformClientCommand(CActiveLinkEngine& engine, const CGNString& text, CSchemaAdapter& window,
                          CCSFieldInstanceList& fields, CZQStatusList& status, bool& bResult)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  if (!pApp)
    return false;
  const CGNString word = GetCommandWord(text);
  for (const CommandRow& row : kCommands) {
    if (word.Collate(CGNString(row.word)) != 0)
      continue;
    CommandCall call{engine, window, *pApp, fields, status, text, word,
                     std::string(static_cast<const char*>(GetCommandArguments(text)))};
    bResult = row.command(call);
    return true;
  }
  return false;
}
