// Task files: with an even first byte the rest is a file's bytes, read as
// the programs read them; a file that holds a valid task is written again
// from what was read. With an odd one the rest gives the values a shortcut
// is written with (fields split by byte 1: name, server, label, request,
// search by example, search text; the second byte the type and the join).
// Whatever is written must read back to the same values and write the same
// bytes again: no value may be cut, split into other keys or lost.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "taskfile.h"

namespace {

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

void Fill(WriteTaskFile &writer, const TaskFileRecord &task) {
  writer.SetName(task.m_name);
  writer.SetServer(task.m_server);
  writer.SetLabel(task.m_label);
  writer.SetType(task.m_type);
  writer.SetJoin(task.m_join);
  writer.SetEntryId(task.m_ticket);
  writer.SetQbeText(task.m_qbeData);
  writer.SetSearchText(task.m_searchString);
}

bool Same(const TaskFileRecord &a, const TaskFileRecord &b) {
  return a.m_name == b.m_name && a.m_server == b.m_server && a.m_label == b.m_label && a.m_type == b.m_type &&
         a.m_join == b.m_join && a.m_ticket == b.m_ticket && a.m_qbeData == b.m_qbeData &&
         a.m_searchString == b.m_searchString;
}

// Writes the record, reads it back and writes that again.
void RoundTrip(const TaskFileRecord &task) {
  WriteTaskFile writer;
  Fill(writer, task);
  const std::string written = writer.FormatTaskFile();
  TaskFileRecord again;
  Check(again.ParseTaskFileText(written), "a written task reads");
  Check(Same(task, again), "a written task reads back its values");
  WriteTaskFile rewriter;
  Fill(rewriter, again);
  Check(rewriter.FormatTaskFile() == written, "a task read back writes the same bytes");
}

}  // namespace

// The set's file side (taskfile.cpp) is not linked: nothing here opens a
// file for its destructors to close.
TaskFileRecord::~TaskFileRecord() = default;
WriteTaskFile::~WriteTaskFile() = default;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  if (!(data[0] & 1)) {
    TaskFileRecord task;
    if (task.ParseTaskFileText(std::string(reinterpret_cast<const char *>(data + 1), size - 1))) RoundTrip(task);
    return 0;
  }
  // The values a user can give: any bytes but NUL.
  std::vector<std::string> fields(1);
  for (size_t i = 2; i < size && fields.size() <= 6; ++i) {
    if (data[i] == 1)
      fields.emplace_back();
    else if (data[i])
      fields.back() += char(data[i]);
  }
  fields.resize(6);
  TaskFileRecord task;
  task.m_name = fields[0].c_str();
  task.m_server = fields[1].c_str();
  task.m_label = fields[2].c_str();
  task.m_ticket = fields[3].c_str();
  task.m_qbeData = fields[4].c_str();
  task.m_searchString = fields[5].c_str();
  task.m_type = data[1] & 3;
  task.m_join = data[1] >> 2 & 1;
  if (task.IsValidTaskFile()) RoundTrip(task);
  return 0;
}
