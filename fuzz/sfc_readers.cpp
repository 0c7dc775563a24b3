// The foundation classes' readers of typed values (currency values with
// their functional amounts included), entry-list columns, qualifications
// and named searches. The first byte picks the reader, the second the
// current code set; the rest is the text, in a block of exactly its size.
// What reads must write a text that reads back and writes the same again
// (read, write, read, write: both writes equal), and a reader's cursor
// never leaves the text (a value's reader leaves it null at the text's
// end).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "genstr.h"
#include "gnassert.h"
#include "sfcharness.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcsort.h"
#include "zfcvalue.h"

namespace {

using sfcfuzz::Check;

bool Inside(const char *p, const char *text) { return p >= text && p <= text + strlen(text); }

void Value(const char *text) {
  const char *p = text;
  CZQValueStruct value;
  bool read = value.ParseDefinitionText(&p, nullptr);
  Check(!p || Inside(p, text), "value cursor inside the text");
  if (!read) return;
  CGNString first;
  if (!value.ToDefinitionText(first)) return;
  // The enclosing record closes a written value with its separator.
  const std::string stored = std::string(first) + "\\";
  CZQValueStruct again;
  const char *q = stored.c_str();
  Check(again.ParseDefinitionText(&q, nullptr), "a written value reads");
  CGNString second;
  Check(again.ToDefinitionText(second), "a value read back writes");
  Check(first == second, "value read, written, read and written");
}

void Columns(const char *text) {
  const char *p = text;
  CZQEntryListFieldList columns;
  bool read = columns.ParseDefinitionText(&p);
  Check(!p || Inside(p, text), "column cursor inside the text");
  if (!read) return;
  const std::string first = columns.ToDefinitionText();
  CZQEntryListFieldList again;
  const char *q = first.c_str();
  Check(again.ParseDefinitionText(&q), "written columns read");
  Check(first == again.ToDefinitionText(), "columns read, written, read and written");
}

void Qualification(const char *text) {
  const char *p = text;
  CZQQualifier qualifier;
  bool read = qualifier.ParseText(&p, nullptr);
  Check(!p || Inside(p, text), "qualification cursor inside the text");
  if (!read) return;
  CGNString first;
  if (!qualifier.ToText(first)) return;
  // Stored, a qualification's text is followed by a separator (its last
  // node's, which the writer leaves to the caller).
  const std::string stored = std::string(first) + "\\";
  CZQQualifier again;
  const char *q = stored.c_str();
  Check(again.ParseText(&q, nullptr), "a written qualification reads");
  CGNString second;
  Check(again.ToText(second), "a qualification read back writes");
  Check(first == second, "qualification read, written, read and written");
  // Trees are not compared: a from-field node writes as an empty one, and
  // values of types without a text form never equal each other.
}

void Searches(const char *text) {
  CZQNamedSearchList searches;
  if (!searches.ParseText(text)) return;
  CGNString first;
  searches.ToText(first);
  CZQNamedSearchList again;
  Check(again.ParseText(first), "written searches read");
  CGNString second;
  again.ToText(second);
  Check(first == second, "searches read, written, read and written");
}

// The readers report an unknown data type and an operand kind without a
// text form through the assertion reporter and go on: bad input, not a
// broken promise, so the harness takes those reports and goes on too.
unsigned char TakeReport(void *) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool reporting = CGNAssert::Instance()->Init(TakeReport, nullptr);
  (void)reporting;
  uint8_t reader = 0;
  char *text = sfcfuzz::TakeInput(data, size, reader);
  if (!text) return 0;
  switch (reader % 4) {
    case 0: Value(text); break;
    case 1: Columns(text); break;
    case 2: Qualification(text); break;
    default: Searches(text);
  }
  free(text);
  return 0;
}
