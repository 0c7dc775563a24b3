// The foundation classes' readers of typed values (currency values with
// their functional amounts included), entry-list columns, qualifications,
// named searches and currency lists, and dates and times as typed. The
// first byte picks the reader (its low three bits) and the locale's date
// formats, the second the current code set; the rest is the text, in a
// block of exactly its size.
// What reads must write a text that reads back and writes the same again
// (read, write, read, write: both writes equal), and a reader's cursor
// never leaves the text (a value's reader leaves it null at the text's
// end).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clclocale.h"
#include "genstr.h"
#include "sfcharness.h"
#include "zfccurr.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcsort.h"
#include "zfcvalue.h"

namespace {

using sfcfuzz::Check;

bool Inside(const char *p, const char *text) { return p >= text && p <= text + strlen(text); }

// Reads an element with read(item, cursor), writes it with write(item,
// text) and reads that back: the writer leaves the closing separator to
// the enclosing record, so the text read back is followed by one. Trees
// are not compared: a from-field node writes as an empty one, and values
// of types without a text form never equal each other.
template <class T, class Read, class Write>
void ReadWriteRead(const char *text, const char *what, Read read, Write write) {
  const char *p = text;
  T item;
  bool ok = read(item, &p);
  Check(!p || Inside(p, text), what);
  if (!ok) return;
  CGNString first;
  if (!write(item, first)) return;
  const std::string stored = std::string(first) + "\\";
  T again;
  const char *q = stored.c_str();
  Check(read(again, &q), "a written text reads");
  CGNString second;
  Check(write(again, second), "a text read back writes");
  Check(first == second, "read, written, read and written");
}

void Value(const char *text) {
  ReadWriteRead<CZQValueStruct>(
      text, "value cursor inside the text",
      [](CZQValueStruct &v, const char **p) { return v.ParseDefinitionText(p, nullptr); },
      [](CZQValueStruct &v, CGNString &out) { return v.ToDefinitionText(out); });
}

void Qualification(const char *text) {
  ReadWriteRead<CZQQualifier>(
      text, "qualification cursor inside the text",
      [](CZQQualifier &q, const char **p) { return q.ParseText(p, nullptr); },
      [](CZQQualifier &q, CGNString &out) { return q.ToText(out); });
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

// A currency list (of a currency field or the server's): a list read whole
// holds as many currencies as its count says, each code of three
// characters at most.
void CurrencyCodes(const char *text) {
  CZQCurrencyDetailList list;
  const bool whole = CZQCurrencyField::ParseCurrencyCodes(text, list);
  const long count = atol(text);
  Check(!whole || list.GetCount() == (count > 0 ? count : 0), "a whole currency list holds its count");
  for (int i = 0; i < list.GetCount(); ++i)
    Check(strlen(list.GetItem(i)->GetCurrencyCode()) <= 3, "a currency code of three characters at most");
}

// A date, a date-time or a time of day as typed (the text's first byte
// picks which, and the display format), shown: the text shown reads back
// to a value that shows the same.
void Typed(const char *text) {
  if (!*text) return;
  const uint8_t pick = uint8_t(*text++);
  const int selector = pick / 3 % 4;
  auto readShow = [&](const char *typed, CGNString &shown) {
    CZQValueStruct value;
    switch (pick % 3) {
      case 0: value.SetDateFromText(typed, false); break;
      case 1: value.SetTimeFromText(typed, selector, false); break;
      default: value.SetTimeOfDayFromText(typed, false);
    }
    value.SetDateFormat(selector);
    value.FormatForDisplay(shown);
  };
  CGNString shown, again;
  readShow(text, shown);
  readShow(shown, again);
  Check(shown == again, "a date or time shown reads back the same");
}

// The process-wide locale with its defaults (0) or with one of its short
// and long date formats, either one the display's choice.
void UseLocale(unsigned pick) {
  CLCLocale &locale = *CLCGlobalLocale::Instance();
  locale.InitDefault();
  if (pick == 0) return;
  locale.SetDateFormatString(1, CLCLocale::ShortDateFormats()[pick % 24]);
  locale.SetDateFormatString(2, CLCLocale::LongDateFormats()[pick]);
  locale.SetLongOrShort(pick % 2 ? 2 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t reader = 0;
  char *text = sfcfuzz::TakeInput(data, size, reader);
  if (!text) return 0;
  UseLocale(reader >> 3);
  switch (reader % 8) {
    case 0: Value(text); break;
    case 1: Columns(text); break;
    case 2: Qualification(text); break;
    case 3: Searches(text); break;
    case 4: CurrencyCodes(text); break;
    default: Typed(text);
  }
  free(text);
  return 0;
}
