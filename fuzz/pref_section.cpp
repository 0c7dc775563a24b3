// Preference section texts: the input is a section text and a run of writes
// (fields split by byte 1: the text, then key, value, key, value, ...). A
// write is refused only for what the text cannot hold (an empty key, a line
// feed) and then leaves the text as it was; an accepted one reads back
// whole, and every other key read before reads as it did.
//
// Every write reads back every key written before it, so the work grows
// with the square of the writes times the lines: inputs of more than
// kMaxWrites writes or a text of more than kMaxLines lines are passed
// over (longer runs of the same line forms reach no code that shorter
// ones do not, and they held libFuzzer at a few executions a second).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "sfcharness.h"
#include "zfcsecttext.h"

namespace {

using sfcfuzz::Check;

constexpr size_t kMaxWrites = 16;
constexpr long kMaxLines = 32;

std::vector<std::string> Fields(const char *text) {
  std::vector<std::string> fields(1);
  for (const char *p = text; *p; ++p) {
    if (*p == '\1')
      fields.emplace_back();
    else
      fields.back() += *p;
  }
  return fields;
}

bool SameKey(const CGNString &a, const CGNString &b) {
  CGNString ta, tb;
  a.LeftRightTrim(ta);
  b.LeftRightTrim(tb);
  return ta.IsEqualNoCase(tb);
}

// A key written so far and what it reads in the text as it now stands.
struct Known {
  CGNString key;
  bool found = false;
  CGNString value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t unused = 0;
  char *input = sfcfuzz::TakeInput(data, size, unused);
  if (!input) return 0;
  const std::vector<std::string> fields = Fields(input);
  free(input);
  if (fields.size() / 2 > kMaxWrites || std::count(fields[0].begin(), fields[0].end(), '\n') > kMaxLines) return 0;
  CGNString text(fields[0].c_str());
  std::vector<Known> known;
  for (size_t i = 1; i + 1 < fields.size(); i += 2) {
    const CGNString key(fields[i].c_str()), value(fields[i + 1].c_str());
    Known written{key, false, CGNString()};
    written.found = zfc::GetSectionTextValue(text, key, written.value);
    known.push_back(written);
    const CGNString before = text;
    CGNString trimmed;
    key.LeftRightTrim(trimmed);
    const bool holdable = !trimmed.IsEmpty() && !strchr(key, '\n') && !strchr(value, '\n');
    const bool set = zfc::SetSectionTextValue(text, key, value);
    Check(set == holdable, "a write is refused only for an empty key or a line feed");
    if (!set) {
      Check(text == before, "a refused write leaves the text");
      continue;
    }
    CGNString read("sentinel");
    Check(zfc::GetSectionTextValue(text, key, read), "a written key is found");
    Check(read == value, "a written value reads back whole");
    // The other keys read as they did; the key's own spellings read anew.
    for (Known &k : known) {
      CGNString now("sentinel");
      const bool found = zfc::GetSectionTextValue(text, k.key, now);
      if (SameKey(k.key, key)) {
        k.found = found;
        k.value = now;
        continue;
      }
      Check(found == k.found && (!found || now == k.value), "a write leaves the other keys");
    }
  }
  return 0;
}
