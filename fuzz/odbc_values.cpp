// The driver's value conversions. The first byte picks one of:
// - ConvertSqlToC from every SQL type to every C type, the value and the
//   destination each in a heap block of exactly its size (a fixed C type's
//   own size, any size for text and binary results); a text or binary
//   result read again in pieces must join to the one-piece whole, a date,
//   time or timestamp text of fields in range must read back to them, and
//   a date, time or timestamp read from text must be in range;
// - the date, time and timestamp writers with any fields into every size
//   up to the widest text, each text of fields in range read back;
// - the number writer into any size, its text read back by the number
//   reader, and the reader over any text;
// - the readers of selection values given as text.
#include <math.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "odbcconv.h"
#include "odbcmsg.h"

namespace {

// Every SQL and C type, and one code of each kind that names none.
const SWORD kSqlTypes[] = {SQL_BIT, SQL_TINYINT, SQL_SMALLINT, SQL_INTEGER, SQL_REAL, SQL_FLOAT, SQL_DOUBLE,
                           SQL_BINARY, SQL_VARBINARY, SQL_LONGVARBINARY, SQL_CHAR, SQL_VARCHAR, SQL_LONGVARCHAR,
                           SQL_NUMERIC, SQL_DECIMAL, SQL_BIGINT, SQL_DATE, SQL_TIME, SQL_TIMESTAMP, 0, 50};
const SWORD kCTypes[] = {SQL_C_CHAR, SQL_C_BINARY, SQL_C_DEFAULT, SQL_C_BIT, SQL_C_TINYINT, SQL_C_STINYINT,
                         SQL_C_UTINYINT, SQL_C_SHORT, SQL_C_SSHORT, SQL_C_USHORT, SQL_C_LONG, SQL_C_SLONG,
                         SQL_C_ULONG, SQL_C_FLOAT, SQL_C_DOUBLE, SQL_C_DATE, SQL_C_TIME, SQL_C_TIMESTAMP, 77};

enum class Group { kFixed, kText, kBinary, kUnknown };

Group SourceGroup(SWORD sqlType) {
  switch (sqlType) {
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: return Group::kBinary;
    case SQL_CHAR: case SQL_VARCHAR: case SQL_LONGVARCHAR: case SQL_NUMERIC: case SQL_DECIMAL:
    case SQL_BIGINT: return Group::kText;
    case 0: case 50: return Group::kUnknown;
    default: return Group::kFixed;
  }
}

// The bytes a value of a fixed SQL type holds.
size_t SourceSize(SWORD sqlType) {
  switch (sqlType) {
    case SQL_BIT: case SQL_TINYINT: return 1;
    case SQL_SMALLINT: return 2;
    case SQL_INTEGER: case SQL_REAL: return 4;
    case SQL_FLOAT: case SQL_DOUBLE: return 8;
    case SQL_DATE: case SQL_TIME: return 6;
    case SQL_TIMESTAMP: return 16;
    default: return 0;
  }
}

// The bytes a fixed C type takes; 0 for the others.
size_t TargetSize(SWORD cType) {
  switch (cType) {
    case SQL_C_BIT: case SQL_C_TINYINT: case SQL_C_STINYINT: case SQL_C_UTINYINT: return 1;
    case SQL_C_SHORT: case SQL_C_SSHORT: case SQL_C_USHORT: return 2;
    case SQL_C_LONG: case SQL_C_SLONG: case SQL_C_ULONG: case SQL_C_FLOAT: return 4;
    case SQL_C_DOUBLE: return 8;
    case SQL_C_DATE: case SQL_C_TIME: return 6;
    case SQL_C_TIMESTAMP: return 16;
    default: return 0;
  }
}

// A block of exactly size bytes: AddressSanitizer stops at any access past it.
struct Block {
  explicit Block(size_t size) : bytes(new unsigned char[size]), size(size) {}
  Block(const void *from, size_t size) : Block(size) {
    if (size) memcpy(bytes.get(), from, size);
  }
  std::unique_ptr<unsigned char[]> bytes;
  size_t size;
};

bool Succeeded(unsigned short rc) { return rc == kOdbcOk || rc == kOdbcTruncated; }

void Check(bool holds) {
  if (!holds) abort();
}

// A text the readers accept and the fields it came from, compared to the
// thousandth of a second the text keeps.
void ReadsBack(const DATE_STRUCT &date, const char *text, SDWORD length) {
  DATE_STRUCT back{};
  Check(CharToDate(text, length, &back) == kOdbcOk && memcmp(&back, &date, sizeof date) == 0);
}
void ReadsBack(const TIME_STRUCT &time, const char *text, SDWORD length) {
  TIME_STRUCT back{};
  Check(CharToTime(text, length, &back) == kOdbcOk && memcmp(&back, &time, sizeof time) == 0);
}
void ReadsBack(const TIMESTAMP_STRUCT &ts, const char *text, SDWORD length) {
  TIMESTAMP_STRUCT back{};
  Check(CharToTimestamp(text, length, &back) == kOdbcOk && memcmp(&back, &ts, 12) == 0 &&
        back.fraction == ts.fraction / 1000000 * 1000000);
}

// A date, time or timestamp read from text is in range, and its text reads
// back to it.
void CheckStructure(SWORD cType, const unsigned char *bytes) {
  char text[kDateTimeTextSize];
  if (cType == SQL_C_DATE) {
    DATE_STRUCT d;
    memcpy(&d, bytes, sizeof d);
    Check(DateInRange(&d));
    ReadsBack(d, text, DateToChar(&d, text, sizeof text));
  } else if (cType == SQL_C_TIME) {
    TIME_STRUCT t;
    memcpy(&t, bytes, sizeof t);
    Check(TimeInRange(&t));
    ReadsBack(t, text, TimeToChar(&t, text, sizeof text));
  } else if (cType == SQL_C_TIMESTAMP) {
    TIMESTAMP_STRUCT ts;
    memcpy(&ts, bytes, sizeof ts);
    Check(TimestampInRange(&ts));
    ReadsBack(ts, text, TimestampToChar(&ts, text, sizeof text));
  }
}

// The text of a date, time or timestamp value: whole, and read back when
// its fields are in range.
void CheckDateTimeText(SWORD sqlType, const unsigned char *value, const char *text, size_t length) {
  char own[kDateTimeTextSize];
  if (sqlType == SQL_DATE) {
    DATE_STRUCT d;
    memcpy(&d, value, sizeof d);
    Check(size_t(DateToChar(&d, own, sizeof own)) == length);
    if (DateInRange(&d)) ReadsBack(d, text, SDWORD(length));
  } else if (sqlType == SQL_TIME) {
    TIME_STRUCT t;
    memcpy(&t, value, sizeof t);
    Check(size_t(TimeToChar(&t, own, sizeof own)) == length);
    if (TimeInRange(&t)) ReadsBack(t, text, SDWORD(length));
  } else if (sqlType == SQL_TIMESTAMP) {
    TIMESTAMP_STRUCT ts;
    memcpy(&ts, value, sizeof ts);
    Check(size_t(TimestampToChar(&ts, own, sizeof own)) == length);
    if (TimestampInRange(&ts)) ReadsBack(ts, text, SDWORD(length));
  } else {
    return;
  }
  Check(length < kDateTimeTextSize && memcmp(own, text, length) == 0);
}

void Convert(const uint8_t *data, size_t size) {
  if (size < 4) return;
  const SWORD sqlType = kSqlTypes[data[0] % (sizeof kSqlTypes / sizeof *kSqlTypes)];
  const SWORD cType = kCTypes[data[1] % (sizeof kCTypes / sizeof *kCTypes)];
  const uint8_t flags = data[2];
  const SDWORD isUnsigned = flags & 1;
  const bool terminated = flags & 2, null = (flags & 0x1C) == 0x1C, noDestination = (flags & 0x60) == 0x60;
  const bool noLength = flags & 0x80;
  const size_t chosen = data[3];
  data += 4;
  size -= 4;

  // The value: a fixed type's own bytes (zero-filled when the input is
  // short), a counted text or binary value, or a terminated text.
  const Group group = SourceGroup(sqlType);
  std::string text;
  Block value(0);
  SDWORD valueLength;
  if (group == Group::kFixed) {
    value = Block(SourceSize(sqlType));
    memset(value.bytes.get(), 0, value.size);
    memcpy(value.bytes.get(), data, size < value.size ? size : value.size);
    valueLength = SDWORD(value.size);
  } else if (group == Group::kText && terminated) {
    text.assign(reinterpret_cast<const char *>(data), size);
    value = Block(text.c_str(), strlen(text.c_str()) + 1);
    valueLength = SQL_NTS;
  } else {
    value = Block(data, size);
    valueLength = SDWORD(size);
  }
  if (null) valueLength = SQL_NULL_DATA;

  // The destination: a fixed target's own size, any size for the others.
  SWORD effective = cType;
  if (cType == SQL_C_DEFAULT && group == Group::kText) effective = SQL_C_CHAR;
  if (cType == SQL_C_DEFAULT && group == Group::kBinary) effective = SQL_C_BINARY;
  size_t room = cType == SQL_C_DEFAULT && group == Group::kFixed ? SourceSize(sqlType) : TargetSize(effective);
  if (room == 0) room = chosen;
  Block destination(room);
  memset(destination.bytes.get(), 0xEE, room);
  SDWORD offset = 0, lengthOut = -99;
  unsigned short rc = ConvertSqlToC(sqlType, isUnsigned, value.bytes.get(), valueLength, &offset, cType,
                                    noDestination ? nullptr : destination.bytes.get(), SDWORD(room),
                                    noLength ? nullptr : &lengthOut);
  Check(rc == kOdbcOk || rc == kOdbcTruncated || rc == kOdbcConversion || rc == kOdbcNotCapable ||
        rc == kOdbcOutOfRange || rc == kOdbcAssignment);
  // Numbers, dates and times as bytes: whole, or refused without the room.
  if (effective == SQL_C_BINARY && group == Group::kFixed && !null && !noDestination)
    Check((rc == kOdbcOutOfRange) == (room < SourceSize(sqlType)));
  if (null || !Succeeded(rc) || noDestination || noLength) return;
  if (effective != SQL_C_CHAR && effective != SQL_C_BINARY) {
    if (group == Group::kText && rc == kOdbcOk) CheckStructure(effective, destination.bytes.get());
    return;
  }
  if (effective == SQL_C_CHAR && room >= 1) Check(memchr(destination.bytes.get(), 0, room) != nullptr);
  if (effective == SQL_C_BINARY && group == Group::kFixed) {
    Check(rc == kOdbcOk && lengthOut == SDWORD(SourceSize(sqlType)));
    return;
  }
  // Doubles and reals are written straight, not in pieces.
  if (sqlType == SQL_REAL || sqlType == SQL_FLOAT || sqlType == SQL_DOUBLE) {
    if (rc == kOdbcTruncated) Check(lengthOut == SDWORD(room));
    return;
  }

  // The whole value in one piece, then in pieces of the chosen size (made
  // large enough that a long value takes at most 256 calls).
  const SDWORD total = lengthOut;
  Check(total >= 0);
  const size_t terminator = effective == SQL_C_CHAR ? 1 : 0;
  Block whole(size_t(total) + terminator);
  offset = 0;
  Check(ConvertSqlToC(sqlType, isUnsigned, value.bytes.get(), valueLength, &offset, cType, whole.bytes.get(),
                      SDWORD(whole.size), &lengthOut) == kOdbcOk);
  Check(lengthOut == total && offset == total);
  if (terminator) Check(whole.bytes[size_t(total)] == 0);
  if (group == Group::kFixed)
    CheckDateTimeText(sqlType, value.bytes.get(), reinterpret_cast<const char *>(whole.bytes.get()), size_t(total));
  size_t pieceRoom = chosen;
  if (pieceRoom < size_t(total) / 256 + 2) pieceRoom = size_t(total) / 256 + 2;
  Block piece(pieceRoom);
  std::string joined;
  offset = 0;
  for (int call = 0; call < 300; ++call) {
    const SDWORD before = offset;
    rc = ConvertSqlToC(sqlType, isUnsigned, value.bytes.get(), valueLength, &offset, cType, piece.bytes.get(),
                       SDWORD(piece.size), &lengthOut);
    Check(Succeeded(rc) && lengthOut == total - before && offset >= before);
    const size_t delivered = size_t(offset - before);
    Check(delivered + terminator <= piece.size);
    if (terminator) Check(piece.bytes[delivered] == 0);
    Check((rc == kOdbcTruncated) == (delivered < size_t(total - before)));
    joined.append(reinterpret_cast<const char *>(piece.bytes.get()), delivered);
    if (delivered == 0) break;
  }
  Check(joined.size() == size_t(total) && memcmp(joined.data(), whole.bytes.get(), joined.size()) == 0);
}

// Any fields into every size up to the widest text: a prefix of the whole
// text and a terminator, never past the size.
template <typename T>
void Format(const T &value, int (*format)(const T *, char *, size_t), bool inRange) {
  char full[kDateTimeTextSize];
  const int length = format(&value, full, sizeof full);
  Check(length > 0 && size_t(length) < sizeof full && full[length] == '\0');
  for (size_t room = 0; room <= size_t(length) + 1; ++room) {
    Block out(room);
    const int written = format(&value, reinterpret_cast<char *>(out.bytes.get()), room);
    Check(written == (room ? (size_t(length) < room ? length : int(room) - 1) : 0));
    if (room) Check(memcmp(out.bytes.get(), full, size_t(written)) == 0 && out.bytes[size_t(written)] == 0);
  }
  if (inRange) {
    ReadsBack(value, full, length);
    ReadsBack(value, full, SQL_NTS);
  }
}

void DateTimeTexts(const uint8_t *data, size_t size) {
  TIMESTAMP_STRUCT ts{};
  memcpy(&ts, data, size < sizeof ts ? size : sizeof ts);
  const DATE_STRUCT date{ts.year, ts.month, ts.day};
  const TIME_STRUCT time{ts.hour, ts.minute, ts.second};
  Format(date, DateToChar, DateInRange(&date));
  Format(time, TimeToChar, TimeInRange(&time));
  Format(ts, TimestampToChar, TimestampInRange(&ts));
  // The rest as text through the readers, terminated and counted.
  if (size <= sizeof ts) return;
  const std::string text(reinterpret_cast<const char *>(data + sizeof ts), size - sizeof ts);
  const Block counted(text.data(), text.size());
  const char *at = reinterpret_cast<const char *>(counted.bytes.get());
  for (SDWORD length : {SDWORD(text.size()), SDWORD(SQL_NTS)}) {
    const char *from = length == SQL_NTS ? text.c_str() : at;
    DATE_STRUCT d{};
    if (CharToDate(from, length, &d) == kOdbcOk) CheckStructure(SQL_C_DATE, reinterpret_cast<unsigned char *>(&d));
    TIME_STRUCT t{};
    if (CharToTime(from, length, &t) == kOdbcOk) CheckStructure(SQL_C_TIME, reinterpret_cast<unsigned char *>(&t));
    TIMESTAMP_STRUCT s{};
    if (CharToTimestamp(from, length, &s) == kOdbcOk)
      CheckStructure(SQL_C_TIMESTAMP, reinterpret_cast<unsigned char *>(&s));
  }
}

// The number writer's text reads back as the number, to its six decimals.
void Numbers(const uint8_t *data, size_t size) {
  if (size < 9) return;
  double number;
  memcpy(&number, data + 1, 8);
  const size_t room = data[0];
  Block out(room);
  char *to = reinterpret_cast<char *>(out.bytes.get());
  const int cut = DoubleToChar(number, to, SDWORD(room));
  if (cut == 0) Check(room >= 1 && memchr(to, 0, room) != nullptr);
  std::string whole(512, '\0');
  Check(DoubleToChar(number, whole.data(), SDWORD(whole.size())) == 0);
  whole.resize(strlen(whole.c_str()));
  Check(cut == (whole.size() >= room ? 1 : 0));
  Check(memcmp(to, whole.data(), cut ? room : whole.size() + 1) == 0);
  if (isfinite(number) && fabs(number) <= 1.7e308) {
    double back = 0;
    Check(CharToDouble(whole.c_str(), SQL_NTS, false, -1.7e308, 1.7e308, &back) == kOdbcOk);
    Check(fabs(back - number) <= 1e-6 + fabs(number) * 1e-9);
  }
  // The rest as a number text, counted in a block of its own size.
  const Block text(data + 9, size - 9);
  double value = 0;
  const unsigned short rc =
      CharToDouble(reinterpret_cast<const char *>(text.bytes.get()), SDWORD(text.size), true, -1e300, 1e300, &value);
  Check(rc == kOdbcOk || rc == kOdbcTruncated || rc == kOdbcOutOfRange || rc == kOdbcAssignment);
  if (Succeeded(rc)) Check(value >= -1e300 && value <= 1e300);
}

void SelectionValues(const uint8_t *data, size_t size) {
  static const char kNames[3][255] = {"New", "Assigned", "Fixed"};
  const std::string text(reinterpret_cast<const char *>(data), size);
  const SDWORD selection = UtilMapStringToEnumValue(text.c_str(), 3, kNames);
  Check(selection >= -1);
  if (StringIsNumber(text.c_str()) && strlen(text.c_str()) < 10) Check(selection >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  switch (data[0] % 4) {
    case 0: Convert(data + 1, size - 1); break;
    case 1: DateTimeTexts(data + 1, size - 1); break;
    case 2: Numbers(data + 1, size - 1); break;
    case 3: SelectionValues(data + 1, size - 1); break;
  }
  return 0;
}
