// OSTime, the elapsed-time logger of the timing logs. Each line carries the
// seconds since timing logs were last switched on or off and the milliseconds
// since the logger started. While logs are off a logger does nothing and
// allocates nothing.
#include <cstdio>
#include <ctime>

#include "ostime.h"

namespace {

// Formatted messages and log lines hold at most 9999 bytes.
constexpr size_t kTextSize = 10000;

}  // namespace

unsigned char OSTime::m_logEnabled = 0;
long OSTime::m_startTime = 0;

OSTime::OSTime() { Reset(); }

OSTime::OSTime(const char* message) {
  Reset();
  SetTraceMsg(message);
}

OSTime::OSTime(const CGNString& message) {
  Reset();
  SetTraceMsg(message);
}

// The copy gets a message of its own: each logger deletes the one it holds.
OSTime::OSTime(const OSTime& other)
    : m_startSeconds(other.m_startSeconds),
      m_startMicroseconds(other.m_startMicroseconds),
      m_message(other.m_message != nullptr ? new CGNString(*other.m_message) : nullptr),
      m_handler(other.m_handler) {}

OSTime& OSTime::operator=(const OSTime& other) {
  if (this == &other) return *this;
  CGNString* copy = other.m_message != nullptr ? new CGNString(*other.m_message) : nullptr;
  delete m_message;
  m_message = copy;
  m_startSeconds = other.m_startSeconds;
  m_startMicroseconds = other.m_startMicroseconds;
  m_handler = other.m_handler;
  return *this;
}

OSTime::~OSTime() {
  if (m_logEnabled) Log();
  delete m_message;
}

void OSTime::Reset() {
  if (!m_logEnabled) return;
  OSGetTime(m_startSeconds, m_startMicroseconds);
  delete m_message;
  m_message = nullptr;
}

void OSTime::Log() {
  if (!m_logEnabled) return;
  char line[kTextSize];
  const long elapsed = OSGetMsTimeDiff(m_startSeconds, m_startMicroseconds);
  const long sinceSwitch = static_cast<long>(time(nullptr)) - m_startTime;
  std::snprintf(line, sizeof line, "%s%stime %ld : elapsed ms %ld\n",
                m_message != nullptr ? static_cast<const char*>(*m_message) : "",
                m_message != nullptr ? " : " : "", sinceSwitch, elapsed);
  if (m_handler != nullptr) {
    m_handler(line);
  } else {
    std::printf("%s", line);
  }
}

void OSTime::Log(const char* message) {
  if (!m_logEnabled) return;
  SetTraceMsg(message);
  Log();
}

void OSTime::Log(const CGNString& message) { Log(static_cast<const char*>(message)); }

void OSTime::SetFormatted(const char* format, va_list args) {
  char text[kTextSize];
  std::vsnprintf(text, sizeof text, format, args);
  if (text[0] != '\0') SetTraceMsg(text);
}

void OSTime::VaLog(const char* format, ...) {
  if (!m_logEnabled) return;
  va_list args;
  va_start(args, format);
  SetFormatted(format, args);
  va_end(args);
  Log();
}

void OSTime::SetTraceMsg(const char* message) {
  if (!m_logEnabled) return;
  CGNString* copy = new CGNString(message);
  delete m_message;
  m_message = copy;
}

void OSTime::SetTraceMsg(const CGNString& message) { SetTraceMsg(static_cast<const char*>(message)); }

void OSTime::SetVaTraceMsg(const char* format, ...) {
  if (!m_logEnabled) return;
  va_list args;
  va_start(args, format);
  SetFormatted(format, args);
  va_end(args);
}

// Kept even while logs are off, so that a logger made before they are
// switched on still logs to its handler.
void OSTime::SetLogHandler(OSTimeLogHandler handler) { m_handler = handler; }

void OSTime::EnableLog(unsigned char on) {
  if (on == m_logEnabled) return;
  m_startTime = static_cast<long>(time(nullptr));
  m_logEnabled = on;
}

unsigned char OSTime::LogEnabled() { return m_logEnabled; }
