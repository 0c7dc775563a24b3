// The trace writer. Settings and every written line go under the trace's
// lock, so lines from several threads never interleave; a trace with no
// output never takes the lock. The file is unbuffered and flushed per line,
// so a crash loses nothing written before it.
#include "gntrace.h"

#include <cstdarg>
#include <ctime>

#include "osres.h"

namespace {

FILE* OpenUnbuffered(const char* name, const char* mode) {
  FILE* f = std::fopen(name, mode);
  if (f != nullptr) std::setbuf(f, nullptr);
  return f;
}

}  // namespace

CGNTrace::CGNTrace()
    : m_outputs(0), m_mask(0), m_file(nullptr), m_sizeLimit(0), m_dateTime(1), m_fileLine(1), m_lock(nullptr) {}

CGNTrace::~CGNTrace() {
  CloseFile();
  OSMutexDestroy(m_lock);
}

bool CGNTrace::Init() {
  if (m_lock == nullptr) m_lock = OSMutexCreate();
  return m_lock != nullptr;
}

void CGNTrace::CloseFile() {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
}

void CGNTrace::ResetMask(short mask) {
  OSMutexHold hold(m_lock);
  m_mask = mask;
}

bool CGNTrace::ResetOutput(signed char outputs) {
  OSMutexHold hold(m_lock);
  if (outputs == 0 || outputs == OutputStdout) {
    CloseFile();
    m_fileName.Empty();
    m_sizeLimit = 0;
  }
  if ((outputs & OutputFile) && m_file == nullptr) return false;
  m_outputs = outputs;
  return true;
}

bool CGNTrace::ResetOutput(signed char outputs, const CGNString& fileName, long sizeLimit) {
  OSMutexHold hold(m_lock);
  if (outputs & OutputFile) {
    if (fileName.IsEmpty()) return false;
    m_outputs = outputs;
    m_sizeLimit = sizeLimit;
    // The same name keeps the open file; a name whose open failed before is
    // tried again.
    if (fileName != m_fileName || m_file == nullptr) {
      CloseFile();
      m_fileName = fileName;
      m_file = OpenUnbuffered(m_fileName, "a");
      if (m_file == nullptr) m_outputs &= ~OutputFile;
    }
  }
  return ResetOutput(outputs);  // the lock is recursive
}

void CGNTrace::GetOutput(signed char& outputs, CGNString& fileName, long& sizeLimit) const {
  outputs = m_outputs;
  fileName = m_fileName;
  sizeLimit = m_sizeLimit;
}

bool CGNTrace::IsEnabled(short mask) const {
  const auto mine = static_cast<unsigned short>(m_mask);
  const auto asked = static_cast<unsigned short>(mask);
  if (m_outputs == 0 || mine == 0 || asked == 0) return false;
  return (asked & mine) == asked || (mine & asked) == mine;
}

void CGNTrace::WriteMsg(const char* fileLine, short mask, const char* category, const char* format, ...) {
  if (!IsEnabled(mask)) return;
  va_list args;
  va_start(args, format);
  WriteLine(fileLine, category, format, args);
  va_end(args);
}

void CGNTrace::WriteMsg(const char* fileLine, short mask, const char* category, long messageId, ...) {
  if (!IsEnabled(mask)) return;
  CGNString format;
  OSLoadString(format, messageId);
  va_list args;
  va_start(args, messageId);
  WriteLine(fileLine, category, format, args);
  va_end(args);
}

void CGNTrace::WriteLine(const char* fileLine, const char* category, const char* format, va_list args) {
  OSMutexHold hold(m_lock);
  if (category == nullptr) category = "";
  if (format == nullptr) format = "";

  if (m_sizeLimit != 0 && m_file != nullptr && (m_outputs & OutputFile) && std::ftell(m_file) >= m_sizeLimit) {
    CloseFile();
    m_file = OpenUnbuffered(m_fileName, "w");
    if (m_file == nullptr) m_outputs &= ~OutputFile;
  }

  char date[64] = "";
  if (m_dateTime) {
    const time_t now = time(nullptr);
    const struct tm* local = localtime(&now);
    if (local == nullptr || std::strftime(date, sizeof date, "%m/%d/%y %H:%M:%S :: ", local) == 0) date[0] = '\0';
  }
  char thread[32] = "";
  if (OSIsThreaded()) std::snprintf(thread, sizeof thread, "TID %d :: ", static_cast<int>(OSGetCurrentThreadID()));
  const bool withFileLine = m_fileLine && fileLine != nullptr;

  if ((m_outputs & OutputFile) && m_file != nullptr) {
    if (*category == '\0') {
      std::fprintf(m_file, "%s%s", date, thread);
    } else {
      std::fprintf(m_file, "%s%s%s : ", date, thread, category);
    }
    va_list copy;
    va_copy(copy, args);
    std::vfprintf(m_file, format, copy);
    va_end(copy);
    if (withFileLine) std::fprintf(m_file, " : %s", fileLine);
    std::fprintf(m_file, "\n");
    std::fflush(m_file);
  }
  if (m_outputs & OutputStdout) {
    std::printf("%s%s%s : ", date, thread, category);
    va_list copy;
    va_copy(copy, args);
    std::vprintf(format, copy);
    va_end(copy);
    if (withFileLine) std::printf(" : %s", fileLine);
    std::printf("\n");
  }
}

CGNGlobalTrace* CGNGlobalTrace::m_pInstance = nullptr;

CGNGlobalTrace* CGNGlobalTrace::Instance() {
  if (m_pInstance == nullptr) m_pInstance = new CGNGlobalTrace;
  return m_pInstance;
}

void CGNGlobalTrace::Free() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

CGNTraceFileLine::CGNTraceFileLine(int line, const char* file) { sprintf("Line %5d in %s", line, file); }

CGNTraceFileLine::~CGNTraceFileLine() = default;
