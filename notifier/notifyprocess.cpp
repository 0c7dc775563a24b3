// The process command's keywords, its split into program and parameters
// and its start.
#include "notifyprocess.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "notifyapp.h"
#include "notifyres.h"
#include "osprocess.h"

namespace {

enum class Quote { kNever, kWithBlank, kAlways };

struct Keyword {
  const char* name;
  Quote quote;
};

// In the order of the Keywords menu (items 2213 to 2222).
const Keyword kKeywords[] = {
    {"$ENTRYID$", Quote::kNever},  {"$FORM$", Quote::kWithBlank},      {"$MESSAGE$", Quote::kWithBlank},
    {"$PRIORITY$", Quote::kNever}, {"$SOURCE$", Quote::kWithBlank},    {"$SERVER$", Quote::kWithBlank},
    {"$TIMESTAMP$", Quote::kAlways}, {"$USER$", Quote::kWithBlank},    {"$UTCSECONDS$", Quote::kNever},
    {"$UTCTIMESTAMP$", Quote::kAlways}};

// The calendar form of a time ("Fri Jan 19 02:09:52 2001" and a line
// feed); empty when it has none.
CGNString CalendarTime(int32_t timestamp, bool universal) {
  time_t when = time_t(uint32_t(timestamp));
  const tm* t = universal ? gmtime(&when) : localtime(&when);
  return CGNString(t ? asctime(t) : "");
}

CGNString KeywordValue(int index, const CNotification& alert, const char* user) {
  char number[16] = "";
  switch (index) {
    case 0: return alert.m_entryId;
    case 1: return alert.m_form;
    case 2: return alert.m_message;
    case 3: snprintf(number, sizeof number, "%u", unsigned(alert.m_priority)); return CGNString(number);
    case 4: return alert.m_source;
    case 5: return alert.m_server;
    case 6: return CalendarTime(alert.m_timestamp, false);
    case 7: return CGNString(user);
    case 8: snprintf(number, sizeof number, "%u", unsigned(alert.m_timestamp)); return CGNString(number);
    default: return CalendarTime(alert.m_timestamp, true);
  }
}

// A value holds a blank when its first blank is not its first character.
bool HoldsBlank(const char* value) {
  const char* blank = strchr(value, ' ');
  return blank && blank != value;
}

void ReportStartFailure(const char* why) {
  CString text;
  text.Format(LoadText(IDS_ALERT_PROCESS_FAILED), why);
  AfxMessageBox(text, MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

}  // namespace

const char* AlertKeyword(int index) {
  return index >= 0 && index < int(sizeof kKeywords / sizeof *kKeywords) ? kKeywords[index].name : nullptr;
}

CNotification TestAlert() {
  return CNotification(979870192, 5, "Test Message", "ZQ", "00000000000001", "Form", "Server");
}

void SubstituteAlertKeywords(CGNString& text, const CNotification& alert, const char* user, bool quote) {
  CGNString out;
  for (const char* p = text; *p;) {
    int found = -1;
    if (*p == '$')
      for (int k = 0; k < int(sizeof kKeywords / sizeof *kKeywords) && found < 0; ++k)
        if (strncmp(p, kKeywords[k].name, strlen(kKeywords[k].name)) == 0) found = k;
    if (found < 0) {
      out += *p++;
      continue;
    }
    CGNString value = KeywordValue(found, alert, user);
    bool quoted = quote && (kKeywords[found].quote == Quote::kAlways ||
                            (kKeywords[found].quote == Quote::kWithBlank && HoldsBlank(value)));
    if (quoted) out += '"';
    out += value;
    if (quoted) out += '"';
    p += strlen(kKeywords[found].name);
  }
  text = out;
}

void SplitAlertCommand(const char* command, CGNString& program, CGNStringList& parameters) {
  CGNString upper(command);
  upper.ToUpper();
  int at = upper.Find(".EXE");
  if (at <= 0) at = upper.Find(".COM");
  if (at <= 0) {
    program = upper;
    return;
  }
  CGNString(command).LeftStringInBytes(program, unsigned(at) + 4);
  // Blanks separate the parameters; double quotes group (and are dropped).
  CGNString current;
  bool inQuotes = false, any = false;
  for (const char* p = static_cast<const char*>(command) + at + 4; *p; ++p) {
    if (*p == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if ((*p == ' ' || *p == '\t') && !inQuotes) {
      if (any) parameters.AddItem(current);
      current = CGNString();
      any = false;
    } else {
      current += *p;
      any = true;
    }
  }
  if (any) parameters.AddItem(current);
}

namespace {

// The file and working folder the command's program is started as: drive,
// folder, name and the extension's first four characters. Blanks around
// the command are not part of it.
void ProgramFile(const char* command, CGNString& file, CGNString& folder, CGNStringList& parameters) {
  CGNString trimmed;
  CGNString(command).LeftRightTrim(trimmed);
  CGNString program;
  SplitAlertCommand(trimmed, program, parameters);
  char drive[_MAX_DRIVE] = "", dir[_MAX_DIR] = "", name[_MAX_FNAME] = "", ext[_MAX_EXT] = "";
  _splitpath(program, drive, dir, name, ext);
  ext[4] = '\0';
  folder = drive;
  folder += dir;
  file = folder;
  file += name;
  file += ext;
}

}  // namespace

bool AlertProgramFound(const char* command) {
  CGNString file, folder;
  CGNStringList parameters(10, 10);
  ProgramFile(command, file, folder, parameters);
  if (!folder.IsEmpty()) return GetFileAttributesA(file) != INVALID_FILE_ATTRIBUTES;
  // Without a folder the start looks where the system looks for programs:
  // the system folders and the path among them.
  char found[MAX_PATH] = "";
  return SearchPathA(nullptr, file, nullptr, MAX_PATH, found, nullptr) != 0;
}

bool RunAlertProcess(const char* command, const CNotification& alert) {
  CGNString file, folder;
  CGNStringList parameters(10, 10);
  ProgramFile(command, file, folder, parameters);
  for (int i = 0; i < parameters.GetCount(); ++i)
    SubstituteAlertKeywords(*parameters.GetItem(i), alert, NotifierApp()->m_user, false);
  CGNString why;
  if (OSRunAsyncProcess(file, parameters, folder, why)) return true;
  ReportStartFailure(why);
  return false;
}
