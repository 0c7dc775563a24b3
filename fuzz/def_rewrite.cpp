// The rewriting of a definition export file's references to a named server
// into references to the current one: the input holds the server's name up
// to its first NUL, then the file, which is read back after the rewriting.
// (A second rewriting may change more: a value can hold a later reference,
// as a direct SQL text can, that the first one leaves.) The two files are
// memory files made once and emptied for each input: a file made on disk
// for each input cost more than the rewriting itself.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mbutil.h"
#include "utltext.h"

namespace {

std::string Contents(FILE *file) {
  std::string text;
  std::rewind(file);
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
  return text;
}

FILE *MemoryFile(const char *name) {
  const int fd = memfd_create(name, 0);
  FILE *file = fd >= 0 ? fdopen(fd, "w+") : nullptr;
  if (!file) abort();
  return file;
}

// Empty, as a new file is (rewind first: it writes out what is buffered).
FILE *Emptied(FILE *file) {
  std::rewind(file);
  if (ftruncate(fileno(file), 0) != 0) abort();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool started = (InitMbutilExt(0), true);
  (void)started;
  const std::string input(reinterpret_cast<const char *>(data), size);
  const size_t end = input.find('\0');
  if (end == std::string::npos || end == 0) return 0;
  const std::string server = input.substr(0, end), text = input.substr(end + 1);
  static FILE *const definitionFile = MemoryFile("definition"), *const workFile = MemoryFile("work");
  FILE *definition = Emptied(definitionFile), *work = Emptied(workFile);
  std::fwrite(text.data(), 1, text.size(), definition);
  if (UtlRewriteDefinitionServer(definition, work, "", server.c_str())) Contents(definition);
  return 0;
}
