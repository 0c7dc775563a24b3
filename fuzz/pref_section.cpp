// Preference section texts: the input is a section text and a run of writes
// (fields split by byte 1: the text, then key, value, key, value, ...). A
// write is refused only for what the text cannot hold (an empty key, a line
// feed) and then leaves the text as it was; an accepted one reads back
// whole, and every other key read before reads as it did.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "sfcharness.h"
#include "zfcsecttext.h"

namespace {

using sfcfuzz::Check;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t unused = 0;
  char *input = sfcfuzz::TakeInput(data, size, unused);
  if (!input) return 0;
  const std::vector<std::string> fields = Fields(input);
  free(input);
  CGNString text(fields[0].c_str());
  // The keys written so far with what each reads (or that it reads nothing).
  std::vector<std::pair<CGNString, std::pair<bool, CGNString>>> known;
  for (size_t i = 1; i + 1 < fields.size(); i += 2) {
    const CGNString key(fields[i].c_str()), value(fields[i + 1].c_str());
    for (auto &k : known) k.second.first = zfc::GetSectionTextValue(text, k.first, k.second.second);
    known.emplace_back(key, std::make_pair(false, CGNString()));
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
    for (const auto &[other, was] : known) {
      if (SameKey(other, key)) continue;
      CGNString now("sentinel");
      const bool found = zfc::GetSectionTextValue(text, other, now);
      Check(found == was.first && (!found || now == was.second), "a write leaves the other keys");
    }
  }
  return 0;
}
