// zqreslog.h: the two logs of a recording session. The command file is a
// replayable script of the calls a program made (zqcmdlog.h writes it);
// the result log shows, per recorded call, a block with the call's name,
// return code, output values, status list and, when asked for, its timing.
// Both files belong to one API session and are open between the start of
// the recording (at session start when ZQAPILOGGING is set, or later) and
// its stop.
//
// A command and a block are each written whole under the session's log
// lock, and a call keeps its own name and start stamp: calls of one session
// on several threads never mix their lines, names or times. The lock is
// re-entrant, so a call made while a block is written (a diary decoded for
// printing) finds it free on its own thread; such a call records nothing
// of its own, so the block it serves stays in one piece.
#pragma once

#include <stdint.h>

#include <functional>
#include <utility>

#include "zqsession.h"

// Logging flags (the decimal value of ZQAPILOGGING).
constexpr int32_t kLogPauseSeconds = 0x02;
constexpr int32_t kLogPauseMilliseconds = 0x04;
constexpr int32_t kLogTiming = 0x08;
constexpr int32_t kLogOneFile = 0x10;
constexpr int32_t kLogNoOutputs = 0x20;
constexpr int32_t kLogBuffered = 0x40;
// Any of these stamps the start and end of every recorded call.
constexpr int32_t kLogStamps = kLogPauseSeconds | kLogPauseMilliseconds | kLogTiming;

constexpr char kDefaultCommandLog[] = "zqapicmd.log";
constexpr char kDefaultResultLog[] = "zqapires.log";

// Opens the command file (unless open already or the flags ask for one
// file) and the result log (unless open), both appended to in text mode and
// unbuffered unless the flags ask for buffering, and sets the recording
// flag. Null names give the default names. 0, or 2 when a file cannot be
// opened: the recording flag stays clear and a command file opened just
// before is closed again.
int StartRecording(ApiSession &session, const char *commandLog, const char *resultLog);
// Clears the recording flag and the logging flags and closes both files.
void StopRecording(ApiSession &session);

// At a session's start, after its logging flags were read: with flags set,
// numbers the session among the logging sessions of the process, picks the
// file names (the caller's, else the default ones, numbered from the
// second logging session on) and starts the recording.
void StartSessionRecording(ApiSession &session, const char *commandLog, const char *resultLog);
// The file names a session without names of its own uses: the defaults
// for number 0, else "zqapicmd_%u.log" and "zqapires_%u.log".
void NumberedLogNames(uint32_t number, char *commandLog, char *resultLog, size_t size);

// Holds the session's log lock and makes the session the thread's log
// output while it lives; nests.
class LogScope {
 public:
  explicit LogScope(ApiSession &session);
  ~LogScope();
  LogScope(const LogScope &) = delete;
  LogScope &operator=(const LogScope &) = delete;

 private:
  ApiSession &session_;
  ApiSession *outer_;
};

// The session whose files the thread writes to now, or null.
ApiSession *LogSession();
// The current time as the recording stamps it.
LogStamp LogNow();

// The recording of one call: its command, then at its end its block. A
// call made from inside another recorded call of the same session on the
// same thread is nested: it writes no pause and leaves the time between
// calls to the outer call.
class CallRecording {
 public:
  CallRecording() = default;
  ~CallRecording();
  CallRecording(const CallRecording &) = delete;
  CallRecording &operator=(const CallRecording &) = delete;

  // When the session records: writes the command (recorder writes it from
  // its header on) and keeps outputs, which prints the call's output values
  // in its block. A call that tries again records each try's command; its
  // block stays one.
  template <typename Recorder, typename Outputs>
  void Begin(ApiSession &session, Recorder recorder, Outputs outputs) {
    bool again = session_ == &session && !ended_;
    if (!again && !Open(session)) return;
    {
      LogScope scope(session);
      recorder();
    }
    if (!again) outputs_ = std::move(outputs);
  }
  // Writes the block (once) and returns the result unchanged.
  int End(int result, const ZQStatusList *status);
  bool active() const { return session_ != nullptr; }
  void PrintStatusFirst() { statusFirst_ = true; }

  // For the header writers: the thread's innermost recording call.
  static CallRecording *Current();
  // Sets the call's name and start stamp; true when the call is at the top
  // level (its pause may be written).
  bool Start(const char *name);
  const LogStamp &start() const { return start_; }

 private:
  bool Open(ApiSession &session);
  void Close();
  void PrintTiming();

  ApiSession *session_ = nullptr;
  CallRecording *outer_ = nullptr;
  char name_[51] = "";
  LogStamp start_{};
  bool nested_ = false;
  bool ended_ = false;
  bool statusFirst_ = false;
  std::function<void()> outputs_;
};

// Secrets both logs mask: the password fields of entries and the password
// items of server information.
bool IsPasswordField(ZQInternalId field);
bool IsPasswordInfoItem(uint32_t item);
constexpr char kMaskedText[] = "****";

// The three timing lines of a block that started at start and ends now.
void PrintTimingLines(const LogStamp &start, const LogStamp &now);

// Elementary printers of the result log: each writes one formatted text
// into the thread's log session's result log; labels carry their own
// indentation.
void PrintToResultLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
void PrintCallResultsHeader(const char *name);
void PrintBoolean(const char *label, ZQBoolean flag);
void PrintInteger(const char *label, int32_t value);
void PrintLong(const char *label, int32_t value);
void PrintUnsignedLong(const char *label, uint32_t value);
void PrintReal(const char *label, double value);
void PrintText(const char *label, const char *text);
void PrintReturnCode(int result);
void PrintZQStatusList(const ZQStatusList *status);
void PrintZQStatusStruct(const ZQStatusStruct *entry);
