// The performance log file and the scope timer of the cumulative counters.
// A counter holding -1 is being timed by an enclosing scope.
#include "gnperf.h"

FILE* CGNPerf::perfFile = nullptr;
CGNCummPerfCallback CGNCummPerf::m_pcb = nullptr;

namespace {

enum { kStart = 55, kStop = 66 };

}  // namespace

CGNPerf::CGNPerf() { SetLogHandler(LogHandler); }

CGNPerf::CGNPerf(const char* message) : OSTime(message) { SetLogHandler(LogHandler); }

CGNPerf::CGNPerf(const CGNString& message) : OSTime(message) { SetLogHandler(LogHandler); }

bool CGNPerf::OpenFile(const char* path) {
  CloseFile();
  if (path != nullptr) perfFile = std::fopen(path, "w");
  if (perfFile != nullptr) OSTime::EnableLog(1);
  return perfFile != nullptr;
}

void CGNPerf::CloseFile() {
  if (perfFile != nullptr) std::fclose(perfFile);
  perfFile = nullptr;
}

bool CGNPerf::ChangeFile(const char* path) {
  CloseFile();
  return OpenFile(path);
}

void CGNPerf::LogHandler(const char* text) {
  if (perfFile != nullptr) std::fprintf(perfFile, "%s", text);
}

CGNCummPerf::CGNCummPerf(long* accumulator) : m_accumulator(accumulator) {
  if (m_accumulator == nullptr) return;
  if (*m_accumulator == -1) {
    if (m_pcb != nullptr) m_pcb(nullptr, kStart);
    return;
  }
  m_saved = *m_accumulator;
  *m_accumulator = -1;
  m_owner = 1;
  OSPerfTime(m_start[0], m_start[1]);
  if (m_pcb != nullptr) {
    long start[2] = {m_start[0], m_start[1]};
    m_pcb(start, kStart);
  }
}

CGNCummPerf::~CGNCummPerf() {
  if (m_accumulator == nullptr) return;
  if (*m_accumulator != -1 || !m_owner) {
    if (m_pcb != nullptr) m_pcb(nullptr, kStop);
    return;
  }
  long end[2] = {m_start[0], m_start[1]};
  OSPerfTime(end[0], end[1]);
  m_saved += OSGetMsTimeDiff(m_start[0], m_start[1], end[0], end[1]);
  *m_accumulator = m_saved;
  if (m_pcb != nullptr) m_pcb(end, kStop);
}

void CGNCummPerf::SetPerfCallBack(CGNCummPerfCallback callback) { m_pcb = callback; }
