// The rewriting of a definition export file's references to a named server
// into references to the current one: the input holds the server's name up
// to its first NUL, then the file, which is read back after the rewriting.
// (A second rewriting may change more: a value can hold a later reference,
// as a direct SQL text can, that the first one leaves.)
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool started = (InitMbutilExt(0), true);
  (void)started;
  const std::string input(reinterpret_cast<const char *>(data), size);
  const size_t end = input.find('\0');
  if (end == std::string::npos || end == 0) return 0;
  const std::string server = input.substr(0, end), text = input.substr(end + 1);
  FILE *definition = std::tmpfile(), *work = std::tmpfile();
  if (!definition || !work) abort();
  std::fwrite(text.data(), 1, text.size(), definition);
  if (UtlRewriteDefinitionServer(definition, work, "", server.c_str())) Contents(definition);
  std::fclose(definition);
  std::fclose(work);
  return 0;
}
