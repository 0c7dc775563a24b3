// The engine's entry points over its jobs. A job is a report file opened
// for one output; a subreport opened in a job is a job of its own that
// shares the report file. Every call is journalled (repjournal.h); texts
// of passwords never are. Errors are kept per job (job 0: the engine's)
// and read back with PEGetErrorText.
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "repengine.h"
#include "repfile.h"
#include "repjournal.h"
#include "repoutput.h"
#include "repquery.h"

namespace {

// The section that holds every subreport.
const short kDetailSection = 3000;

struct Job {
  std::shared_ptr<RepFile> file;
  int table = -1;  // -1 the main report, else the subreport's index
  PELogOnInfo logon = {};
  enum Output { kNone, kWindow, kPrinter, kExport } output = kNone;
  RepWindowPlace place;
  short copies = 1;
  PEExportOptions exportOptions = {};
  short status = PE_JOB_NOT_STARTED;
  RepRows rows;
};

std::map<short, Job> g_jobs;
std::map<short, std::string> g_errors;
short g_next = 1;
bool g_open = false;

std::string Str(long n) { return std::to_string(n); }

template <typename T>
T Result(const std::string& call, T result)
{
  Journal(call + " = " + Str(long(result)));
  return result;
}

bool Fail(short job, const std::string& text)
{
  g_errors[job] = text;
  return false;
}

Job* Find(short job)
{
  auto it = g_jobs.find(job);
  if (it == g_jobs.end()) {
    g_errors[job] = "The job number is not valid.";
    return nullptr;
  }
  g_errors.erase(job);
  return &it->second;
}

RepTable& TableOf(Job& job) { return job.table < 0 ? job.file->main : job.file->subreports[size_t(job.table)]; }

// The connection text without the values of password keys.
std::string Masked(const std::string& connect)
{
  std::string out;
  size_t start = 0;
  while (start <= connect.size()) {
    size_t end = connect.find(";;", start);
    const std::string item = connect.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string key = item.substr(0, item.find('='));
    out += (_stricmp(key.c_str(), "Password") == 0 || _stricmp(key.c_str(), "PWD") == 0) ? key + "=***" : item;
    if (end == std::string::npos)
      break;
    out += ";;";
    start = end + 2;
  }
  return out;
}

bool HasKey(const std::string& connect, const char* key)
{
  const std::string k = std::string(key) + "=";
  for (size_t at = 0; (at = connect.find(k, at)) != std::string::npos; ++at)
    if (at == 0 || connect[at - 1] == ';')
      return true;
  return false;
}

// The driver's connection text: the table's items separated by ";", with
// the log-on's data source, user and password where the table has none.
std::string DriverConnect(const std::string& connect, const PELogOnInfo& logon)
{
  std::string out;
  for (size_t i = 0; i < connect.size(); ++i) {
    out += connect[i];
    if (connect[i] == ';' && i + 1 < connect.size() && connect[i + 1] == ';')
      ++i;
  }
  auto add = [&](const char* key, const char* value) {
    if (value[0] && !HasKey(out, key))
      out += (out.empty() || out.back() == ';' ? "" : ";") + std::string(key) + "=" + value;
  };
  add("DSN", logon.ServerName);
  add("UID", logon.UserID);
  add("PWD", logon.Password);
  return out;
}

HANDLE TextHandle(const std::string& text, short* length)
{
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  char* p = h ? static_cast<char*>(GlobalLock(h)) : nullptr;
  if (!p) {
    if (h)
      GlobalFree(h);
    return nullptr;
  }
  memcpy(p, text.c_str(), text.size() + 1);
  GlobalUnlock(h);
  if (length)
    *length = short(text.size() + 1 > 0x7FFF ? 0x7FFF : text.size() + 1);
  return h;
}

bool SizeIs(short job, WORD size, WORD expected)
{
  return size == expected || Fail(job, "The record size is not valid.");
}

bool Run(short number, Job& job)
{
  std::string error;
  job.status = PE_JOB_IN_PROGRESS;
  bool ok = job.output != Job::kNone || Fail(number, "No output was chosen for the job.");
  ok = ok && (RunRepQuery(DriverConnect(TableOf(job).connect, job.logon), TableOf(job).sql, job.rows, error) ||
              Fail(number, error));
  const std::string title = job.file->title;
  if (ok && job.output == Job::kWindow)
    ok = ShowRowsWindow(job.place, title, job.rows) || Fail(number, "The window cannot be made.");
  if (ok && job.output == Job::kPrinter)
    ok = PrintRows(title, job.rows, job.copies, error) || Fail(number, error);
  if (ok && job.output == Job::kExport)
    ok = ExportRows(job.exportOptions, job.rows, error) || Fail(number, error);
  job.status = ok ? PE_JOB_COMPLETED : PE_JOB_FAILED;
  return ok;
}

}  // namespace

extern "C" {

BOOL WINAPI PEOpenEngine(void)
{
  g_open = true;
  g_errors.erase(0);
  return Result("PEOpenEngine()", TRUE);
}

void WINAPI PECloseEngine(void)
{
  g_jobs.clear();
  g_errors.clear();
  g_open = false;
  Journal("PECloseEngine()");
}

BOOL WINAPI PECanCloseEngine(void)
{
  return Result("PECanCloseEngine()", TRUE);
}

short WINAPI PEOpenPrintJob(const char* path)
{
  const std::string call = "PEOpenPrintJob(" + JournalText(path) + ")";
  auto file = std::make_shared<RepFile>();
  if (!g_open)
    return Result(call, short(Fail(0, "The engine is not open.")));
  if (!path || !ReadRepFile(path, *file))
    return Result(call, short(Fail(0, "The report file cannot be read.")));
  const short number = g_next++;
  g_jobs[number].file = file;
  g_errors.erase(0);
  return Result(call, number);
}

BOOL WINAPI PEClosePrintJob(short job)
{
  const bool ok = g_jobs.erase(job) > 0 || Fail(job, "The job number is not valid.");
  return Result("PEClosePrintJob(" + Str(job) + ")", BOOL(ok));
}

short WINAPI PEGetErrorCode(short job)
{
  return Result("PEGetErrorCode(" + Str(job) + ")", short(g_errors.count(job) ? 500 : 0));
}

BOOL WINAPI PEGetErrorText(short job, HANDLE* text, short* length)
{
  auto it = g_errors.find(job);
  const std::string message = it == g_errors.end() ? "No error." : it->second;
  *text = TextHandle(message, length);
  return Result("PEGetErrorText(" + Str(job) + ") " + JournalText(message.c_str()), BOOL(*text != nullptr));
}

BOOL WINAPI PEGetHandleString(HANDLE text, char* buffer, short size)
{
  const char* p = text ? static_cast<const char*>(GlobalLock(text)) : nullptr;
  if (!p || size <= 0)
    return Result("PEGetHandleString()", FALSE);
  lstrcpynA(buffer, p, size);
  GlobalUnlock(text);
  GlobalFree(text);
  return Result("PEGetHandleString()", TRUE);
}

BOOL WINAPI PEOutputToWindow(short job, const char* title, int left, int top, int width, int height, DWORD style,
                             HWND parent)
{
  Job* j = Find(job);
  if (j) {
    j->output = Job::kWindow;
    j->place = RepWindowPlace{title ? title : "", left, top, width, height, style, parent};
  }
  char hex[16];
  snprintf(hex, sizeof hex, "0x%08lX", style);
  return Result("PEOutputToWindow(" + Str(job) + ", " + JournalText(title) + ", " + Str(left) + ", " + Str(top) +
                    ", " + Str(width) + ", " + Str(height) + ", " + hex + ", " + (parent ? "window" : "none") + ")",
                BOOL(j != nullptr));
}

BOOL WINAPI PEOutputToPrinter(short job, short copies)
{
  Job* j = Find(job);
  if (j) {
    j->output = Job::kPrinter;
    j->copies = copies;
  }
  return Result("PEOutputToPrinter(" + Str(job) + ", " + Str(copies) + ")", BOOL(j != nullptr));
}

BOOL WINAPI PEStartPrintJob(short job, BOOL waitUntilDone)
{
  Job* j = Find(job);
  const std::string call = "PEStartPrintJob(" + Str(job) + ", " + Str(waitUntilDone) + ")";
  if (!j)
    return Result(call, FALSE);
  if (j->table >= 0)
    return Result(call, BOOL(Fail(job, "A subreport does not print alone.")));
  return Result(call, BOOL(Run(job, *j)));
}

short WINAPI PEPrintReport(const char* path, BOOL toPrinter, BOOL toWindow, const char* title, int left, int top,
                           int width, int height, DWORD style, HWND parent)
{
  const short job = PEOpenPrintJob(path);
  if (!job)
    return 0;
  if (toWindow)
    PEOutputToWindow(job, title, left, top, width, height, style, parent);
  else if (toPrinter)
    PEOutputToPrinter(job, 1);
  const BOOL ok = PEStartPrintJob(job, TRUE);
  PEClosePrintJob(job);
  return ok ? 0 : 500;
}

BOOL WINAPI PEGetSQLQuery(short job, HANDLE* text, short* length)
{
  Job* j = Find(job);
  *text = j ? TextHandle(TableOf(*j).sql, length) : nullptr;
  return Result("PEGetSQLQuery(" + Str(job) + ")", BOOL(*text != nullptr));
}

BOOL WINAPI PESetSQLQuery(short job, const char* query)
{
  Job* j = Find(job);
  if (j && query)
    TableOf(*j).sql = query;
  return Result("PESetSQLQuery(" + Str(job) + ", " + JournalText(query) + ")", BOOL(j && query));
}

BOOL WINAPI PEGetNthTableLogOnInfo(short job, short table, PELogOnInfo* info)
{
  Job* j = Find(job);
  const bool ok = j && table == 0 && SizeIs(job, info->StructSize, PE_SIZEOF_LOGON_INFO);
  if (ok)
    *info = j->logon;
  return Result("PEGetNthTableLogOnInfo(" + Str(job) + ", " + Str(table) + ")", BOOL(ok));
}

BOOL WINAPI PESetNthTableLogOnInfo(short job, short table, PELogOnInfo* info, BOOL propagate)
{
  Job* j = Find(job);
  const bool ok = j && (table == 0 || Fail(job, "The table number is not valid.")) &&
                  SizeIs(job, info->StructSize, PE_SIZEOF_LOGON_INFO);
  if (ok)
    j->logon = *info;
  return Result("PESetNthTableLogOnInfo(" + Str(job) + ", " + Str(table) + ", " + JournalText(info->ServerName) +
                    ", " + JournalText(info->DatabaseName) + ", " + JournalText(info->UserID) + ", " +
                    Str(propagate) + ")",
                BOOL(ok));
}

BOOL WINAPI PEDiscardSavedData(short job)
{
  return Result("PEDiscardSavedData(" + Str(job) + ")", BOOL(Find(job) != nullptr));
}

BOOL WINAPI PEGetExportOptions(short job, PEExportOptions* options)
{
  Job* j = Find(job);
  const bool ok = j && SizeIs(job, options->StructSize, PE_SIZEOF_EXPORT_OPTIONS) && AskExportOptions(*options);
  return Result("PEGetExportOptions(" + Str(job) + ")", BOOL(ok));
}

BOOL WINAPI PEExportTo(short job, PEExportOptions* options)
{
  Job* j = Find(job);
  const bool ok = j && SizeIs(job, options->StructSize, PE_SIZEOF_EXPORT_OPTIONS) && options->FileName[0];
  if (ok) {
    j->output = Job::kExport;
    j->exportOptions = *options;
  }
  return Result("PEExportTo(" + Str(job) + ", " + Str(options->FormatType) + ", " + JournalText(options->FileName) +
                    ")",
                BOOL(ok));
}

BOOL WINAPI PELogOnServer(const char* dll, PELogOnInfo*)
{
  return Result("PELogOnServer(" + JournalText(dll) + ")", TRUE);
}

BOOL WINAPI PELogOffServer(const char* dll, PELogOnInfo*)
{
  return Result("PELogOffServer(" + JournalText(dll) + ")", TRUE);
}

short WINAPI PEGetNSections(short job)
{
  return Result("PEGetNSections(" + Str(job) + ")", short(Find(job) ? 1 : -1));
}

short WINAPI PEGetSectionCode(short job, short index)
{
  const bool ok = Find(job) && (index == 0 || Fail(job, "The section number is not valid."));
  return Result("PEGetSectionCode(" + Str(job) + ", " + Str(index) + ")", short(ok ? kDetailSection : 0));
}

short WINAPI PEGetNSubreportsInSection(short job, short section)
{
  Job* j = Find(job);
  const short n = !j ? -1 : section == kDetailSection && j->table < 0 ? short(j->file->subreports.size()) : 0;
  return Result("PEGetNSubreportsInSection(" + Str(job) + ", " + Str(section) + ")", n);
}

DWORD WINAPI PEGetNthSubreportInSection(short job, short section, short index)
{
  Job* j = Find(job);
  const bool ok = j && section == kDetailSection && index >= 0 && size_t(index) < j->file->subreports.size();
  return Result("PEGetNthSubreportInSection(" + Str(job) + ", " + Str(section) + ", " + Str(index) + ")",
                DWORD(ok ? MAKELONG(index + 1, job) : 0));
}

BOOL WINAPI PEGetSubreportInfo(short job, DWORD subreport, PESubreportInfo* info)
{
  Job* j = Find(job);
  const int index = int(LOWORD(subreport)) - 1;
  const bool ok = j && SizeIs(job, info->StructSize, PE_SIZEOF_SUBREPORT_INFO) && index >= 0 &&
                  size_t(index) < j->file->subreports.size();
  if (ok)
    lstrcpynA(info->Name, j->file->subreports[size_t(index)].name.c_str(), sizeof info->Name);
  return Result("PEGetSubreportInfo(" + Str(job) + ", " + Str(long(subreport)) + ")", BOOL(ok));
}

short WINAPI PEOpenSubreport(short job, const char* name)
{
  Job* j = Find(job);
  short number = 0;
  for (size_t i = 0; j && name && i < j->file->subreports.size(); ++i)
    if (j->file->subreports[i].name == name) {
      number = g_next++;
      g_jobs[number].file = j->file;
      g_jobs[number].table = int(i);
      break;
    }
  if (j && !number)
    Fail(job, "The subreport is not in the report.");
  return Result("PEOpenSubreport(" + Str(job) + ", " + JournalText(name) + ")", number);
}

BOOL WINAPI PECloseSubreport(short job)
{
  return Result("PECloseSubreport(" + Str(job) + ")", BOOL(g_jobs.erase(job) > 0));
}

BOOL WINAPI PESetSelectionFormula(short job, const char* formula)
{
  return Result("PESetSelectionFormula(" + Str(job) + ", " + JournalText(formula) + ")", BOOL(Find(job) != nullptr));
}

BOOL WINAPI PEGetNthTableLocation(short job, short table, PETableLocation* location)
{
  Job* j = Find(job);
  const bool ok = j && (table == 0 || Fail(job, "The table number is not valid.")) &&
                  SizeIs(job, location->StructSize, PE_SIZEOF_TABLE_LOCATION);
  if (ok) {
    lstrcpynA(location->Location, TableOf(*j).name.c_str(), sizeof location->Location);
    location->SubLocation[0] = '\0';
    lstrcpynA(location->ConnectBuffer, TableOf(*j).connect.c_str(), sizeof location->ConnectBuffer);
  }
  return Result("PEGetNthTableLocation(" + Str(job) + ", " + Str(table) + ")", BOOL(ok));
}

BOOL WINAPI PESetNthTableLocation(short job, short table, PETableLocation* location)
{
  Job* j = Find(job);
  const bool ok = j && (table == 0 || Fail(job, "The table number is not valid.")) &&
                  SizeIs(job, location->StructSize, PE_SIZEOF_TABLE_LOCATION);
  std::string connect(location->ConnectBuffer, strnlen(location->ConnectBuffer, sizeof location->ConnectBuffer));
  if (ok)
    TableOf(*j).connect = connect;
  return Result("PESetNthTableLocation(" + Str(job) + ", " + Str(table) + ", " + JournalText(Masked(connect).c_str()) +
                    ")",
                BOOL(ok));
}

short WINAPI PEGetJobStatus(short job, PEJobInfo* info)
{
  Job* j = Find(job);
  if (!j || !SizeIs(job, info->StructSize, PE_SIZEOF_JOB_INFO))
    return Result("PEGetJobStatus(" + Str(job) + ")", short(-1));
  *info = PEJobInfo{PE_SIZEOF_JOB_INFO, DWORD(j->rows.rows.size()), DWORD(j->rows.rows.size()),
                    DWORD(j->rows.rows.size()), 1, 1, 1, DWORD(j->status >= PE_JOB_COMPLETED), 0};
  return Result("PEGetJobStatus(" + Str(job) + ")", j->status);
}

short WINAPI PEGetNTables(short job)
{
  return Result("PEGetNTables(" + Str(job) + ")", short(Find(job) ? 1 : -1));
}

BOOL WINAPI PESetWindowOptions(short job, PEWindowOptions* options)
{
  std::string switches;
  for (short s : options->Switches)
    switches += Str(s);
  const bool ok = Find(job) && SizeIs(job, options->StructSize, PE_SIZEOF_WINDOW_OPTIONS);
  return Result("PESetWindowOptions(" + Str(job) + ", " + switches + ")", BOOL(ok));
}

}  // extern "C"
