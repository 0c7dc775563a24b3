// The report engine's wrapping of a text into lines (a title, a header or
// footer block): the first byte is the text width (a page's characters per
// line less its margins, which may leave one column or none), the second
// the left margin, the third picks the current code set; the rest is the
// text. The wrapping must end (a character wider than the width once
// looped for ever), start every line with the margin, keep every line
// within the margin and the width unless it holds a single character, and
// lose no character but the blanks between words.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "genlist.h"
#include "mbutil.h"
#include "reportengine.h"
#include "sfcharness.h"

namespace {

using sfcfuzz::Check;

// The text without its blanks and line feeds.
std::string Kept(const std::string &text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n') out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  const int width = int(int8_t(data[0]));
  const int indent = data[1] % 64;
  uint8_t unused = 0;
  char *text = sfcfuzz::TakeInput(data + 1, size - 1, unused);
  if (!text) return 0;
  CGNStringList lines;
  CReportEngine::SplitTextToLines(CGNString(text), lines, width, indent);
  const size_t limit = size_t(indent) + size_t(width > 1 ? width : 1);
  std::string joined;
  for (int i = 0; i < lines.GetCount(); ++i) {
    const std::string line = static_cast<const char *>(*lines.GetItem(i));
    Check(line.compare(0, size_t(indent), std::string(size_t(indent), ' ')) == 0, "a line starts with the margin");
    const std::string body = line.substr(size_t(indent));
    const bool oneCharacter = !body.empty() && size_t(mbbytesinchar(body.c_str())) >= body.size();
    Check(line.size() <= limit || oneCharacter, "a line stays within the width");
    joined += body;
  }
  Check(Kept(joined) == Kept(text), "no character is lost");
  free(text);
  return 0;
}
