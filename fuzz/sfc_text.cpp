// The definition-text readers of the foundation classes over stored text:
// counted texts, byte lists, point lists, property lists, and the local
// state records of central user files. The first byte
// picks the reader, the second the current code set; the rest is the text,
// in a block of exactly its size. What reads must write a text that reads
// back to the same thing (read, write, read: both writes equal).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "genstr.h"
#include "mbutil.h"
#include "sfcharness.h"
#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfcprefstate.h"
#include "zfcprop.h"
#include "zfcutil.h"

namespace {

using sfcfuzz::Check;

// The counted text as the writers store it: the larger of the local and
// the server byte length, "\", the bytes.
void CountedText(const char *text) {
  const char *p = text;
  CGNString first;
  if (!zfc::ReadCountedText(p, first)) return;
  Check(p >= text && p <= text + strlen(text), "cursor inside the text");
  char count[16];
  snprintf(count, sizeof count, "%d\\", MaxStringLengthOnWinAndUnix(first));
  const std::string stored = std::string(count) + static_cast<const char *>(first);
  const char *q = stored.c_str();
  CGNString again;
  Check(zfc::ReadCountedText(q, again), "a written counted text reads");
  Check(again == first, "counted text read, written and read");
  Check(*q == '\0', "the whole counted text read back");
}

template <class List, class Read>
void ReadWriteRead(const char *text, Read read) {
  const char *p = text;
  List first;
  if (!read(first, &p)) return;
  Check(!p || (p >= text && p <= text + strlen(text)), "cursor inside the text");
  const std::string written = first.ToText();
  const char *q = written.c_str();
  List again;
  Check(read(again, &q), "a written text reads");
  Check(again.IsEqual(first), "read, written and read");
  Check(written == again.ToText(), "both writes equal");
}

void Properties(const char *text) {
  const char *p = text;
  CZQPropList first;
  first.ParseDefinitionText(&p);  // those read before a bad one stay
  Check(!p || (p >= text && p <= text + strlen(text)), "cursor inside the text");
  const std::string written = first.ToDefinitionText();
  const char *q = written.c_str();
  CZQPropList again;
  Check(again.ParseDefinitionText(&q), "a written property list reads");
  Check(written == again.ToDefinitionText(), "both writes equal");
}

// A record with a time and a word writes a record that reads back to both.
void PrefState(const char *text) {
  const zfc::PrefLocalState first{CGNString(text)};
  Check(first.nParts >= 0 && (first.nParts > 0 || first.word.IsEmpty()), "no word without a part");
  if (!first.bTime || first.word.IsEmpty()) return;
  const CGNString written = zfc::PrefStateRecord(first.time, first.word);
  const zfc::PrefLocalState again(written);
  Check(again.bTime && again.time == first.time && again.word == first.word, "a written record reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  uint8_t reader = 0;
  char *text = sfcfuzz::TakeInput(data, size, reader);
  if (!text) return 0;
  switch (reader % 5) {
    case 0: CountedText(text); break;
    case 1:
      ReadWriteRead<CZQByteList>(text, [](CZQByteList &l, const char **p) { return l.Parse(p); });
      break;
    case 2:
      ReadWriteRead<CZQCoordList>(text, [](CZQCoordList &l, const char **p) { return l.ParseText(p); });
      break;
    case 3: Properties(text); break;
    default: PrefState(text);
  }
  free(text);
  return 0;
}
