// The result log: opening and closing both log files, the log lock, the
// recording of one call from its command to its block, and the elementary
// printers. The structure printers live in zqresval.cpp, zqresdef.cpp,
// zqresasn.cpp and zqresinfo.cpp.
#include "zqreslog.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <mutex>

#include "mbutil.h"
#include "utlsys.h"
#include "zqheap.h"

namespace zqreslog {

thread_local ApiSession *tLogSession = nullptr;
thread_local CallRecording *tCurrentCall = nullptr;

// Sessions of the process that switched logging on; numbers their files.
std::mutex counterLock;
uint32_t loggingSessions = 0;

FILE *OpenLog(const char *name, int32_t flags) {
  FILE *file = fopen(name, "a+");
  if (file && !(flags & kLogBuffered)) setvbuf(file, nullptr, _IONBF, 0);
  return file;
}

void ReleaseName(char **name) {
  ZQFree(*name);
  *name = nullptr;
}

void PrintLine(FILE *file, const char *format, va_list args) {
  if (file) vfprintf(file, format, args);
}

}  // namespace zqreslog

int StartRecording(ApiSession &session, const char *commandLog, const char *resultLog) {
  std::lock_guard<std::recursive_mutex> hold(session.logLock);
  const char *commandName = commandLog ? commandLog : kDefaultCommandLog;
  const char *resultName = resultLog ? resultLog : kDefaultResultLog;
  int32_t flags = session.recordingFlags;
  bool openedCommand = false;
  if (!session.commandFile && !(flags & kLogOneFile)) {
    session.commandFile = zqreslog::OpenLog(commandName, flags);
    if (!session.commandFile) return ZQRETURN_ERROR;
    zqreslog::ReleaseName(&session.commandLogName);
    session.commandLogName = ZQStrDup(commandName);
    openedCommand = true;
  }
  if (!session.resultFile) {
    session.resultFile = zqreslog::OpenLog(resultName, flags);
    if (!session.resultFile) {
      if (openedCommand) {
        fclose(session.commandFile);
        session.commandFile = nullptr;
        zqreslog::ReleaseName(&session.commandLogName);
      }
      return ZQRETURN_ERROR;
    }
    zqreslog::ReleaseName(&session.resultLogName);
    session.resultLogName = ZQStrDup(resultName);
  }
  session.recording = 1;
  return ZQRETURN_OK;
}

void StopRecording(ApiSession &session) {
  std::lock_guard<std::recursive_mutex> hold(session.logLock);
  session.recording = 0;
  session.recordingFlags = 0;
  if (session.commandFile) fclose(session.commandFile);
  if (session.resultFile) fclose(session.resultFile);
  session.commandFile = session.resultFile = nullptr;
  zqreslog::ReleaseName(&session.commandLogName);
  zqreslog::ReleaseName(&session.resultLogName);
}

void NumberedLogNames(uint32_t number, char *commandLog, char *resultLog, size_t size) {
  if (number == 0) {
    snprintf(commandLog, size, "%s", kDefaultCommandLog);
    snprintf(resultLog, size, "%s", kDefaultResultLog);
  } else {
    snprintf(commandLog, size, "zqapicmd_%u.log", number);
    snprintf(resultLog, size, "zqapires_%u.log", number);
  }
}

void StartSessionRecording(ApiSession &session, const char *commandLog, const char *resultLog) {
  if (!session.recordingFlags) {
    session.recording = 0;
    return;
  }
  uint32_t number;
  {
    std::lock_guard<std::mutex> hold(zqreslog::counterLock);
    number = zqreslog::loggingSessions++;
  }
  char commandName[32], resultName[32];
  NumberedLogNames(number, commandName, resultName, sizeof commandName);
  if (StartRecording(session, commandLog ? commandLog : commandName,
                     resultLog ? resultLog : resultName) == ZQRETURN_OK)
    session.previousCallEnd = LogNow();
}

LogScope::LogScope(ApiSession &session) : session_(session), outer_(zqreslog::tLogSession) {
  session_.logLock.lock();
  zqreslog::tLogSession = &session_;
}

LogScope::~LogScope() {
  zqreslog::tLogSession = outer_;
  session_.logLock.unlock();
}

ApiSession *LogSession() { return zqreslog::tLogSession; }

LogStamp LogNow() {
  UtlTimeOfDay now{};
  UtlGetTimeOfDay(&now);
  return {static_cast<uint32_t>(now.seconds), static_cast<uint32_t>(now.microseconds)};
}

bool IsPasswordField(ZQInternalId field) { return field == 102 || field == 123; }

bool IsPasswordInfoItem(uint32_t item) {
  return item == 10 || (item >= 151 && item <= 154) || item == 161 || (item >= 163 && item <= 165);
}

// ---- one call ----

CallRecording::~CallRecording() { Close(); }

CallRecording *CallRecording::Current() { return zqreslog::tCurrentCall; }

// A call made while this thread writes into a log (a diary decoded for a
// block) records nothing: the block it serves stays whole.
bool CallRecording::Open(ApiSession &session) {
  if (!session.recording || zqreslog::tLogSession || session_) return false;
  session_ = &session;
  outer_ = zqreslog::tCurrentCall;
  zqreslog::tCurrentCall = this;
  return true;
}

void CallRecording::Close() {
  if (!session_) return;
  if (zqreslog::tCurrentCall == this) zqreslog::tCurrentCall = outer_;
  session_ = nullptr;
}

bool CallRecording::Start(const char *name) {
  mbstrncpy(name_, name ? name : "", sizeof name_ - 1);
  name_[sizeof name_ - 1] = '\0';
  nested_ = false;
  for (CallRecording *outer = outer_; outer; outer = outer->outer_)
    if (outer->session_ == session_) nested_ = true;
  if (session_->recordingFlags & kLogStamps) start_ = LogNow();
  return !nested_;
}

void PrintTimingLines(const LogStamp &start, const LogStamp &now) {
  auto dateText = [](const LogStamp &stamp, char (&text)[30]) {
    time_t seconds = static_cast<time_t>(stamp.seconds) + (stamp.microseconds > 500000 ? 1 : 0);
    struct tm local{};
    text[0] = '\0';
    if (localtime_s(&local, &seconds) == 0) strftime(text, sizeof text, "%a %b %d %Y %H:%M:%S", &local);
  };
  char startText[30], nowText[30];
  dateText(start, startText);
  dateText(now, nowText);
  PrintToResultLog("Start Time:    %u.%06u (%s)\n", start.seconds, start.microseconds, startText);
  PrintToResultLog("Finish Time:   %u.%06u (%s)\n", now.seconds, now.microseconds, nowText);
  double elapsed = (now.seconds + now.microseconds * 0.000001) - (start.seconds + start.microseconds * 0.000001);
  PrintToResultLog("Elapsed Time:  %f\n", elapsed);
}

void CallRecording::PrintTiming() {
  int32_t flags = session_->recordingFlags;
  if (flags & kLogStamps) {
    LogStamp now = LogNow();
    if (flags & kLogTiming) PrintTimingLines(start_, now);
    if (!nested_) session_->previousCallEnd = now;
  }
  if (flags & kLogOneFile) PrintToResultLog("\n");
}

int CallRecording::End(int result, const ZQStatusList *status) {
  if (!session_ || ended_) return result;
  ended_ = true;
  {
    LogScope scope(*session_);
    // A call whose recorder wrote nothing (a command the workflow engine
    // runs for itself) has no name to show and writes no block either.
    if (session_->recording && name_[0]) {
      PrintCallResultsHeader(name_);
      PrintReturnCode(result);
      bool outputs = result < ZQRETURN_ERROR && !(session_->recordingFlags & kLogNoOutputs) && outputs_;
      if (!statusFirst_ && outputs) outputs_();
      PrintZQStatusList(status);
      if (statusFirst_ && outputs) outputs_();
      PrintTiming();
    }
  }
  Close();
  return result;
}

// ---- elementary printers ----

void PrintToResultLog(const char *format, ...) {
  ApiSession *session = zqreslog::tLogSession;
  if (!session) return;
  va_list args;
  va_start(args, format);
  zqreslog::PrintLine(session->resultFile, format, args);
  va_end(args);
}

void PrintCallResultsHeader(const char *name) { PrintToResultLog("\n   %s results\n", name); }

void PrintBoolean(const char *label, ZQBoolean flag) {
  PrintToResultLog(flag ? "%s TRUE\n" : "%s FALSE\n", label);
}

void PrintInteger(const char *label, int32_t value) { PrintToResultLog("%s %d\n", label, value); }

void PrintLong(const char *label, int32_t value) { PrintToResultLog("%s %ld\n", label, static_cast<long>(value)); }

void PrintUnsignedLong(const char *label, uint32_t value) {
  PrintToResultLog("%s %lu\n", label, static_cast<unsigned long>(value));
}

void PrintReal(const char *label, double value) { PrintToResultLog("%s %lf\n", label, value); }

void PrintText(const char *label, const char *text) {
  if (text) PrintToResultLog("%s %s\n", label, text);
  else PrintToResultLog("%s\n", label);
}

void PrintReturnCode(int result) {
  static const char *const kWords[] = {"OK", "WARNING", "ERROR", "FATAL", "BAD STATUS"};
  PrintToResultLog("Return Code: %s\n", result >= 0 && result <= 4 ? kWords[result] : "<unknown return>");
}

void PrintZQStatusList(const ZQStatusList *status) {
  uint32_t count = status ? status->numItems : 0;
  PrintToResultLog("Status List: %u items\n", count);
  for (uint32_t i = 0; i < count && status->items; i++) PrintZQStatusStruct(&status->items[i]);
}

void PrintZQStatusStruct(const ZQStatusStruct *entry) {
  // A fatal entry is named like the fatal return code.
  static const char *const kTypes[] = {"NOTE", "WARNING", "ERROR", "FATAL"};
  PrintToResultLog("Status Struct:\n");
  if (entry->messageType <= 3) PrintToResultLog("   Message type: %s\n", kTypes[entry->messageType]);
  else PrintToResultLog("   Message type: <unknown type = %u>\n", entry->messageType);
  PrintLong("   Message number:", entry->messageNum);
  PrintText("   Message:", entry->messageText);
  PrintText("   Appended:", entry->appendedText);
}
