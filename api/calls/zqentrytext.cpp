// The entry-list text parser (see zqentrytext.h). One pass over the text:
// every count is checked against the bytes left before anything is
// allocated for it, and every value's length against the bytes left before
// it is read, so that a text cut short or lying about its sizes fails with
// 9009 instead of reading past its end. The result records are freed piece
// by piece by their Free functions, so each entry's arrays and each text
// stay allocations of their own, small ones from the heap's pool; nothing
// else is allocated per value.
#include "zqentrytext.h"

#include <cstring>
#include <string_view>

#include "zqcrypt.h"
#include "zqfree.h"
#include "zqheap.h"
#include "zqstatus.h"
#include "../support/zqcodec.h"
#include "../support/zqtextchars.h"
#include "../wire/zqxdrtext.h"

namespace zqentrytext {

constexpr int kBadText = 9009;
constexpr int kBadCurrency = 402;
constexpr char kLineEnd = '\n';
constexpr char kValueMark = '\\';
constexpr char kJoinMark = '|';
constexpr size_t kRealBytes = 8;
// A value other than the entry id's: type, mark, length, mark, separator.
constexpr size_t kLeastValueBytes = 5;

struct Failure {
  int number;
};

// Signed 32-bit decimal: optional leading blanks and sign, then digits;
// reading stops at the first other character.
int32_t LeadingNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') i++;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  uint32_t n = 0;
  for (; i < s.size() && IsDigit(s[i]); i++) n = n * 10 + static_cast<uint32_t>(s[i] - '0');
  return static_cast<int32_t>(negative ? 0u - n : n);
}

// A count or length: nothing but digits, at most nine of them.
bool StrictCount(std::string_view s, uint32_t *out) {
  if (s.empty() || s.size() > 9) return false;
  uint32_t n = 0;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    n = n * 10 + static_cast<uint32_t>(c - '0');
  }
  *out = n;
  return true;
}

class Parser {
 public:
  Parser(const char *text, size_t length, int from, int to)
      : p_(text), end_(text + length), from_(from), to_(to) {}
  ~Parser() { ZQFree(scratch_); }
  Parser(const Parser &) = delete;
  Parser &operator=(const Parser &) = delete;

  size_t Left() const { return static_cast<size_t>(end_ - p_); }

  std::string_view Line() {
    const void *at = memchr(p_, kLineEnd, Left());
    if (!at) throw Failure{kBadText};
    std::string_view line(p_, static_cast<size_t>(static_cast<const char *>(at) - p_));
    p_ += line.size() + 1;
    return line;
  }

  uint32_t CountLine() {
    uint32_t n;
    if (!StrictCount(Line(), &n)) throw Failure{kBadText};
    return n;
  }

  // A count or length ended by the value mark, which is skipped.
  uint32_t MarkedCount() {
    const char *start = p_;
    uint32_t n = 0;
    while (p_ < end_ && IsDigit(*p_) && p_ - start < 10) n = n * 10 + static_cast<uint32_t>(*p_++ - '0');
    if (p_ == start || p_ - start > 9 || p_ == end_ || *p_ != kValueMark) throw Failure{kBadText};
    p_++;
    return n;
  }

  // The text up to the next value mark, which is skipped.
  std::string_view UpToMark() {
    const void *at = memchr(p_, kValueMark, Left());
    if (!at) throw Failure{kBadText};
    std::string_view part(p_, static_cast<size_t>(static_cast<const char *>(at) - p_));
    p_ += part.size() + 1;
    return part;
  }

  std::string_view Take(size_t n) {
    if (n > Left()) throw Failure{kBadText};
    std::string_view part(p_, n);
    p_ += n;
    return part;
  }

  // A text on the library's heap, converted to the client's code set: one
  // allocation, the conversion reading a terminated copy in the scratch.
  char *Text(std::string_view s) {
    bool convert = from_ != to_ && !s.empty();
    char *out = static_cast<char *>(ZQPoolMalloc(convert ? 2 * s.size() + 1 : s.size() + 1));
    if (!out) throw Failure{ZQERR_NO_MEMORY};
    if (!convert) {
      memcpy(out, s.data(), s.size());
      out[s.size()] = 0;
      return out;
    }
    const char *plain = Terminated(s);
    if (!plain) {
      ZQFree(out);
      throw Failure{ZQERR_NO_MEMORY};
    }
    ConvertCharset(plain, out, from_, to_);
    return out;
  }

  // Each member of the line, cut to the id's size, into the id list.
  void EntryId(std::string_view line, ZQEntryIdList *id) {
    size_t members = 1;
    for (const char *at = line.data(), *end = at + line.size();
         (at = static_cast<const char *>(memchr(at, kJoinMark, static_cast<size_t>(end - at)))); at++)
      members++;
    id->items = static_cast<ZQEntryIdType *>(ZQPoolCalloc(members, sizeof(ZQEntryIdType)));
    if (!id->items) throw Failure{ZQERR_NO_MEMORY};
    id->numItems = static_cast<uint32_t>(members);
    const char *at = line.data(), *end = at + line.size();
    for (size_t i = 0; i < members; i++) {
      const char *cut = static_cast<const char *>(memchr(at, kJoinMark, static_cast<size_t>(end - at)));
      if (!cut) cut = end;
      size_t size = static_cast<size_t>(cut - at);
      if (size > ZQ_MAX_ENTRYID_SIZE) size = ZQ_MAX_ENTRYID_SIZE;
      // The items are zeroed: a member ends at its first NUL, if any.
      if (from_ == to_ || !size) {
        memcpy(id->items[i], at, strnlen(at, size));
      } else {
        const char *plain = Terminated(std::string_view(at, size));
        if (!plain) throw Failure{ZQERR_NO_MEMORY};
        char converted[2 * ZQ_MAX_ENTRYID_SIZE + 1];
        ConvertCharset(plain, converted, from_, to_);
        memcpy(id->items[i], converted, strnlen(converted, ZQ_MAX_ENTRYID_SIZE));
      }
      at = cut + 1;
    }
  }

  void Value(std::string_view idLine, ZQInternalId fieldId, ZQValueStruct *v) {
    if (fieldId == kEntryIdField) {
      v->dataType = ZQDATA_TYPE_CHAR;
      v->u.charVal = Text(idLine);
      return;
    }
    uint32_t type = MarkedCount();
    uint32_t length = MarkedCount();
    if (length >= Left()) throw Failure{kBadText};
    std::string_view s(p_, length);
    p_ += length + 1;  // the value and its separator
    v->dataType = type;
    switch (type) {
      case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_TIME:
      case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
        v->u.intVal = LeadingNumber(s);
        return;
      case ZQDATA_TYPE_REAL:
        Real(s, v);
        return;
      case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW: case ZQDATA_TYPE_DISPLAY:
        v->u.charVal = Text(s);
        return;
      case ZQDATA_TYPE_BYTES:
        v->u.byteListVal = Bytes(s);
        return;
      case ZQDATA_TYPE_ATTACH:
        v->u.attachVal = Attachment(s);
        return;
      case ZQDATA_TYPE_CURRENCY:
        v->u.currencyVal = Currency(s);
        return;
      default:
        return;  // no value in the text
    }
  }

 private:
  // A NUL-terminated copy of s in the parser's scratch, which grows as
  // needed and lives as long as the parser; null when memory runs out.
  const char *Terminated(std::string_view s) {
    if (s.size() >= scratchSize_) {
      size_t size = s.size() < 64 ? 128 : 2 * s.size();
      char *grown = static_cast<char *>(ZQMalloc(size));
      if (!grown) return nullptr;
      ZQFree(scratch_);
      scratch_ = grown;
      scratchSize_ = size;
    }
    memcpy(scratch_, s.data(), s.size());
    scratch_[s.size()] = 0;
    return scratch_;
  }

  // Base64 of the 8-byte XDR coding, up to a NUL if any; an empty text is
  // the null value.
  static void Real(std::string_view s, ZQValueStruct *v) {
    if (s.empty()) {
      v->dataType = ZQDATA_TYPE_NULL;
      return;
    }
    unsigned char bytes[kRealBytes];
    if (Base64DecodeInto(s.data(), strnlen(s.data(), s.size()), bytes, sizeof bytes) != kRealBytes)
      throw Failure{kBadText};
    uint64_t bits = 0;
    for (size_t i = 0; i < kRealBytes; i++) bits = bits << 8 | bytes[i];
    memcpy(&v->u.realVal, &bits, sizeof bits);
  }

  // "type\length\bytes", the length within the value.
  static ZQByteList *Bytes(std::string_view s) {
    Parser inner(s.data(), s.size(), 0, 0);
    uint32_t type, length;
    if (!StrictCount(inner.UpToMark(), &type) || !StrictCount(inner.UpToMark(), &length) ||
        length != inner.Left())
      throw Failure{kBadText};
    auto *list = static_cast<ZQByteList *>(ZQPoolCalloc(1, sizeof(ZQByteList)));
    if (!list) throw Failure{ZQERR_NO_MEMORY};
    list->type = type;
    if (length) {
      list->bytes = static_cast<unsigned char *>(ZQPoolMalloc(length));
      if (!list->bytes) {
        ZQFree(list);
        throw Failure{ZQERR_NO_MEMORY};
      }
      memcpy(list->bytes, inner.p_, length);
      list->numItems = length;
    }
    return list;
  }

  // "original size;compressed size;name"; the data stays on the server.
  ZQAttachStruct *Attachment(std::string_view s) {
    size_t first = s.find(';');
    size_t second = first == std::string_view::npos ? first : s.find(';', first + 1);
    if (second == std::string_view::npos) throw Failure{kBadText};
    auto *a = static_cast<ZQAttachStruct *>(ZQPoolCalloc(1, sizeof(ZQAttachStruct)));
    if (!a) throw Failure{ZQERR_NO_MEMORY};
    a->origSize = LeadingNumber(s.substr(0, first));
    a->compSize = LeadingNumber(s.substr(first + 1, second - first - 1));
    try {
      a->name = Text(s.substr(second + 1));
    } catch (...) {
      ZQFree(a);
      throw;
    }
    return a;
  }

  // The currency form of the encoded texts, converted first.
  ZQCurrencyStruct *Currency(std::string_view s) {
    char *text = Text(s);
    auto *c = static_cast<ZQCurrencyStruct *>(ZQPoolCalloc(1, sizeof(ZQCurrencyStruct)));
    int rc = c ? DecodeZQCurrencyStruct(text, c) : ZQERR_NO_MEMORY;
    ZQFree(text);
    if (rc) {
      ZQFree(c);
      throw Failure{rc == kBadCurrency ? kBadCurrency : ZQERR_NO_MEMORY};
    }
    return c;
  }

  const char *p_;
  const char *end_;
  int from_, to_;
  char *scratch_ = nullptr;
  size_t scratchSize_ = 0;
};

}  // namespace zqentrytext

int ParseEntryListText(const char *text, size_t length, int serverCodeSet, int clientCodeSet,
                       ZQEntryListFieldValueList *list, uint32_t *numMatches) {
  list->numItems = 0;
  list->items = nullptr;
  ZQInternalId *fields = nullptr;
  try {
    zqentrytext::Parser parser(text, length, serverCodeSet, clientCodeSet);
    uint32_t entries = parser.CountLine();
    uint32_t matches = parser.CountLine();
    uint32_t n = parser.CountLine();
    // Each field id takes a line of two bytes at least.
    if (n > parser.Left() / 2) throw zqentrytext::Failure{zqentrytext::kBadText};
    fields = static_cast<ZQInternalId *>(ZQCalloc(n ? n : 1, sizeof(ZQInternalId)));
    if (!fields) throw zqentrytext::Failure{ZQERR_NO_MEMORY};
    size_t idValues = 0;
    for (uint32_t i = 0; i < n; i++) idValues += (fields[i] = parser.CountLine()) == kEntryIdField;
    // The entry id's value takes no bytes of its own, a copy of the id line:
    // named twice, it would let the values outgrow the text.
    if (idValues > 1) throw zqentrytext::Failure{zqentrytext::kBadText};
    // Each entry takes its id line and the bytes of its other values.
    if (entries > parser.Left() / (1 + zqentrytext::kLeastValueBytes * (n - idValues)))
      throw zqentrytext::Failure{zqentrytext::kBadText};
    if (entries) {
      list->items = static_cast<ZQEntryListFieldValueStruct *>(ZQCalloc(entries, sizeof(ZQEntryListFieldValueStruct)));
      if (!list->items) throw zqentrytext::Failure{ZQERR_NO_MEMORY};
    }
    for (uint32_t e = 0; e < entries; e++) {
      ZQEntryListFieldValueStruct *entry = &list->items[e];
      list->numItems = e + 1;
      std::string_view idLine = parser.Line();
      parser.EntryId(idLine, &entry->entryId);
      entry->entryValues = static_cast<ZQFieldValueList *>(ZQPoolCalloc(1, sizeof(ZQFieldValueList)));
      if (!entry->entryValues) throw zqentrytext::Failure{ZQERR_NO_MEMORY};
      if (!n) continue;
      ZQFieldValueStruct *values = static_cast<ZQFieldValueStruct *>(ZQPoolCalloc(n, sizeof(ZQFieldValueStruct)));
      if (!values) throw zqentrytext::Failure{ZQERR_NO_MEMORY};
      entry->entryValues->items = values;
      for (uint32_t i = 0; i < n; i++) {
        entry->entryValues->numItems = i + 1;
        values[i].fieldId = fields[i];
        parser.Value(idLine, fields[i], &values[i].value);
      }
    }
    ZQFree(fields);
    if (numMatches) *numMatches = matches;
    return 0;
  } catch (const zqentrytext::Failure &f) {
    ZQFree(fields);
    FreeZQEntryListFieldValueList(list, FALSE);
    list->numItems = 0;
    list->items = nullptr;
    return f.number;
  }
}
