// The foundation classes' readers of the display texts kept with a form's
// views: value maps, localized selection names and keyed text lists. The
// first byte picks the reader, the second the current code set. A name
// list or keyed list that reads must write a text that reads back and
// writes the same again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sfcharness.h"
#include "zfcvuitext.h"

namespace {

using sfcfuzz::Check;

void ValueMap(const char *text) {
  CZQValueMapSpec map;
  Check(map.Parse(text), "a value map always reads");
  int32_t number = 0;
  for (int32_t value : {-1, 0, 1, 2})
    map.Lookup(value, number);
  map.GetNullValue(number);
}

void NameList(const char *text) {
  CZQEnumNameList list;
  if (list.Parse(text) != 0) return;
  const std::string once = list.ToText();
  CZQEnumNameList back;
  Check(back.Parse(once.c_str()) == 0, "a written name list reads back");
  Check(once == back.ToText(), "a name list writes the same twice");
}

void KeyedList(const char *text) {
  CZQKeyedTextList list;
  Check(list.Parse(text), "a keyed list always reads");
  const std::string once = list.ToText();
  CZQKeyedTextList back;
  Check(back.Parse(once.c_str()), "a written keyed list reads back");
  Check(once == back.ToText(), "a keyed list writes the same twice");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t reader = 0;
  char *text = sfcfuzz::TakeInput(data, size, reader);
  if (!text) return 0;
  switch (reader % 3) {
    case 0: ValueMap(text); break;
    case 1: NameList(text); break;
    default: KeyedList(text);
  }
  free(text);
  return 0;
}
