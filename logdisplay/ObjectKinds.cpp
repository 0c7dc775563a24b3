// The kind table, tags and the colour reading of the colouring pass.
#include "ObjectKinds.h"

#include <cstdlib>
#include <cstring>

#include <string>

#include "mbutil.h"
#include "resource.h"

const ObjectKind ObjectKindTable[kObjectKindCount] = {
    {"Active Link", IDS_KIND_ACTIVE_LINK, 0, 0, 0},
    {"Macro", IDS_KIND_MACRO, 0, 0, 0},
    {"Filter", IDS_KIND_FILTER, 0, 0, 0},
    {"Api", IDS_KIND_API, 0, 0, 0},
    {"Database", IDS_KIND_DATABASE, 0, 0, 0},
};

namespace {

const struct {
  const char* tag;
  int kind;
} kTags[] = {{"ACTL", 0}, {"MACR", 1}, {"FLTR", 2}, {"API", 3}, {"SQL", 4}};

}  // namespace

int KindOfTag(const char* tag, int length) {
  std::string name(tag, size_t(length));
  for (const auto& t : kTags)
    if (!mbstricmp(name.c_str(), t.tag)) return t.kind;
  return -1;
}

int KindOfKey(const char* key) {
  for (int i = 0; i < kObjectKindCount; ++i)
    if (!strcmp(ObjectKindTable[i].key, key)) return i;
  return -1;
}

COLORREF ParseObjectColor(const char* text) {
  const char* b1 = mbstrchr(text, ' ');
  if (!b1) return 0;
  const char* b2 = mbstrchr(b1 + 1, ' ');
  // With a single blank there is no blue: it reads as 0.
  // strtol saturates over-long numbers instead of overflowing.
  long red = strtol(text, nullptr, 10), green = strtol(b1 + 1, nullptr, 10);
  long blue = b2 ? strtol(b2 + 1, nullptr, 10) : 0;
  return RGB(BYTE(red), BYTE(green), BYTE(blue));
}
