// Value conversions: column values to C types (ranges, truncation, pieces),
// the strict number reader and writer, the date and time text forms (for
// any field values, bounded by their buffers), and selection values given
// as text.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datetimecases.h"
#include "odbcconv.h"
#include "odbcmsg.h"

namespace odbcconvtest {

// One conversion of a fixed-width source into a buffer preset to a sentinel.
struct Converted {
  unsigned short rc;
  SDWORD length;
  unsigned char bytes[32];
};

Converted Convert(SWORD sqlType, bool isUnsigned, const void *value, SDWORD valueLength, SWORD cType,
                  SDWORD room = 32) {
  Converted out;
  memset(out.bytes, 0xEE, sizeof out.bytes);
  out.length = -99;
  SDWORD offset = 0;
  out.rc = ConvertSqlToC(sqlType, isUnsigned, value, valueLength, &offset, cType, out.bytes, room, &out.length);
  return out;
}

int64_t AsInteger(const Converted &c, SWORD cType) {
  switch (cType) {
    case SQL_C_UTINYINT:
    case SQL_C_BIT: return c.bytes[0];
    case SQL_C_STINYINT:
    case SQL_C_TINYINT: return int8_t(c.bytes[0]);
    case SQL_C_USHORT: { uint16_t v; memcpy(&v, c.bytes, 2); return v; }
    case SQL_C_SSHORT:
    case SQL_C_SHORT: { int16_t v; memcpy(&v, c.bytes, 2); return v; }
    case SQL_C_ULONG: { uint32_t v; memcpy(&v, c.bytes, 4); return v; }
    default: { int32_t v; memcpy(&v, c.bytes, 4); return v; }
  }
}

TEST(OdbcConvert, NumbersToIntegerTargets) {
  static const struct {
    SWORD sqlType;
    bool isUnsigned;
    double number;  // stored in the source's own width
    SWORD cType;
    unsigned short rc;
    int64_t expected;
  } kCases[] = {
      {SQL_INTEGER, false, 70000, SQL_C_SHORT, kOdbcOutOfRange, 0},
      {SQL_INTEGER, false, 255, SQL_C_UTINYINT, 0, 255},
      {SQL_INTEGER, false, -1, SQL_C_ULONG, kOdbcOutOfRange, 0},
      {SQL_INTEGER, true, 4294967295.0, SQL_C_LONG, kOdbcOutOfRange, 0},
      {SQL_INTEGER, true, 4294967295.0, SQL_C_ULONG, 0, 4294967295LL},
      {SQL_INTEGER, false, -2147483648.0, SQL_C_SLONG, 0, -2147483648LL},
      {SQL_TINYINT, true, 200, SQL_C_STINYINT, kOdbcOutOfRange, 0},
      {SQL_TINYINT, false, -56, SQL_C_SSHORT, 0, -56},
      {SQL_TINYINT, false, -1, SQL_C_UTINYINT, kOdbcOutOfRange, 0},
      {SQL_SMALLINT, true, 65535, SQL_C_ULONG, 0, 65535},
      {SQL_SMALLINT, false, 2, SQL_C_BIT, kOdbcOutOfRange, 0},
      {SQL_SMALLINT, false, 1, SQL_C_BIT, 0, 1},
      {SQL_BIT, false, 7, SQL_C_LONG, 0, 1},
      {SQL_DOUBLE, false, 2.7, SQL_C_LONG, kOdbcTruncated, 2},
      {SQL_DOUBLE, false, -2.7, SQL_C_LONG, kOdbcTruncated, -2},
      {SQL_DOUBLE, false, 4294967295.0, SQL_C_ULONG, 0, 4294967295LL},
      {SQL_DOUBLE, false, 4294967296.0, SQL_C_ULONG, kOdbcOutOfRange, 0},
      {SQL_REAL, false, 126.5, SQL_C_TINYINT, kOdbcTruncated, 126},
      {SQL_REAL, false, 127.5, SQL_C_TINYINT, kOdbcOutOfRange, 0},
      {SQL_REAL, false, 128, SQL_C_TINYINT, kOdbcOutOfRange, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.sqlType) + ": " + std::to_string(c.number) + " -> " + std::to_string(c.cType));
    unsigned char value[8];
    switch (c.sqlType) {
      case SQL_BIT:
      case SQL_TINYINT: value[0] = uint8_t(int64_t(c.number)); break;
      case SQL_SMALLINT: { uint16_t v = uint16_t(int64_t(c.number)); memcpy(value, &v, 2); break; }
      case SQL_INTEGER: { uint32_t v = uint32_t(int64_t(c.number)); memcpy(value, &v, 4); break; }
      case SQL_REAL: { float v = float(c.number); memcpy(value, &v, 4); break; }
      default: memcpy(value, &c.number, 8);
    }
    Converted out = Convert(c.sqlType, c.isUnsigned, value, 8, c.cType);
    EXPECT_EQ(out.rc, c.rc);
    if (c.rc == 0 || c.rc == kOdbcTruncated) {
      EXPECT_EQ(AsInteger(out, c.cType), c.expected);
    }
  }
}

TEST(OdbcConvert, ValuesToText) {
  static const struct {
    SWORD sqlType;
    bool isUnsigned;
    std::vector<unsigned char> value;
    const char *expected;
  } kCases[] = {
      {SQL_BIT, false, {5}, "1"},
      {SQL_TINYINT, true, {0xFF}, "255"},
      {SQL_TINYINT, false, {0xFF}, "-1"},
      {SQL_SMALLINT, false, {0x18, 0xFC}, "-1000"},
      {SQL_INTEGER, true, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
      {SQL_DATE, false, {0xD4, 0x07, 2, 0, 29, 0}, "2004-02-29"},
      {SQL_TIME, false, {9, 0, 5, 0, 7, 0}, "09:05:07"},
      {SQL_TIMESTAMP, false, {0xD6, 0x07, 12, 0, 31, 0, 23, 0, 59, 0, 59, 0, 0x00, 0x65, 0xCD, 0x1D},
       "2006-12-31 23:59:59.500"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.expected);
    Converted out = Convert(c.sqlType, c.isUnsigned, c.value.data(), SDWORD(c.value.size()), SQL_C_CHAR);
    EXPECT_EQ(out.rc, 0);
    EXPECT_STREQ(reinterpret_cast<char *>(out.bytes), c.expected);
    EXPECT_EQ(out.length, SDWORD(strlen(c.expected)));
  }
}

// A number's, date's or time's own bytes go whole into a binary
// destination with room for them; with less room the call answers 9011 and
// writes nothing.
TEST(OdbcConvert, FixedValuesAsBytesNeedTheirRoom) {
  static const struct {
    SWORD sqlType;
    SDWORD size;
  } kCases[] = {
      {SQL_BIT, 1},  {SQL_TINYINT, 1}, {SQL_SMALLINT, 2}, {SQL_INTEGER, 4},   {SQL_REAL, 4},
      {SQL_FLOAT, 8}, {SQL_DOUBLE, 8}, {SQL_DATE, 6},     {SQL_TIME, 6},      {SQL_TIMESTAMP, 16},
  };
  const unsigned char value[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.sqlType);
    Converted fits = Convert(c.sqlType, false, value, c.size, SQL_C_BINARY, c.size);
    EXPECT_EQ(fits.rc, 0);
    EXPECT_EQ(fits.length, c.size);
    EXPECT_EQ(memcmp(fits.bytes, value, size_t(c.size)), 0);
    EXPECT_EQ(fits.bytes[c.size], 0xEE);
    Converted cut = Convert(c.sqlType, false, value, c.size, SQL_C_BINARY, c.size - 1);
    EXPECT_EQ(cut.rc, kOdbcOutOfRange);
    EXPECT_EQ(cut.bytes[0], 0xEE);
    EXPECT_EQ(cut.length, -99);
  }
}

TEST(OdbcConvert, DoublesToText) {
  static const struct {
    double value;
    SDWORD room;
    const char *expected;
    SDWORD length;
    unsigned short rc;
  } kCases[] = {
      {2.5, 32, "2.5", 3, 0},
      {3.0, 32, "3", 1, 0},
      {-0.0, 32, "-0", 2, 0},
      {1234.125, 5, "1234", 5, kOdbcTruncated},
      {100, 0, nullptr, 0, kOdbcTruncated},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.value);
    Converted out = Convert(SQL_DOUBLE, false, &c.value, 8, SQL_C_CHAR, c.room);
    EXPECT_EQ(out.rc, c.rc);
    EXPECT_EQ(out.length, c.length);
    if (c.expected) {
      EXPECT_STREQ(reinterpret_cast<char *>(out.bytes), c.expected);
    } else {
      EXPECT_EQ(out.bytes[0], 0xEE);
    }
  }
  // Without a buffer the length comes from a 32-byte scratch text.
  double big = 1e40;
  SDWORD length = 0, offset = 0;
  EXPECT_EQ(ConvertSqlToC(SQL_DOUBLE, 0, &big, 8, &offset, SQL_C_CHAR, nullptr, 0, &length), kOdbcTruncated);
  EXPECT_EQ(length, 32);
}

TEST(OdbcConvert, DoubleToCharAnyMagnitude) {
  char out[400];
  EXPECT_EQ(DoubleToChar(1e300, out, sizeof out), 0);
  EXPECT_EQ(strlen(out), 301u);
  EXPECT_EQ(out[0], '1');
  char three[5] = "####";
  EXPECT_EQ(DoubleToChar(100, three, 3), 1);
  EXPECT_EQ(memcmp(three, "100#", 4), 0);  // no terminator
  EXPECT_EQ(DoubleToChar(-0.25, out, sizeof out), 0);
  EXPECT_STREQ(out, "-0.25");
}

TEST(OdbcConvert, TextToNumbers) {
  static const struct {
    const char *text;
    SWORD cType;
    unsigned short rc;
    int64_t expected;
  } kCases[] = {
      {"  -12.50 ", SQL_C_SHORT, kOdbcTruncated, -12},
      {"12.00", SQL_C_SHORT, 0, 12},
      {"1e3", SQL_C_SHORT, kOdbcAssignment, 0},
      {"", SQL_C_SHORT, 0, 0},
      {"3.4.5", SQL_C_SHORT, kOdbcAssignment, 0},
      {"300", SQL_C_TINYINT, kOdbcOutOfRange, 0},
      {"+7 ", SQL_C_ULONG, 0, 7},
      {"- ", SQL_C_LONG, 0, 0},
      {"12 3", SQL_C_LONG, kOdbcAssignment, 0},
      {"4294967295", SQL_C_ULONG, 0, 4294967295LL},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    Converted out = Convert(SQL_VARCHAR, false, c.text, SQL_NTS, c.cType);
    EXPECT_EQ(out.rc, c.rc);
    if (c.rc == 0 || c.rc == kOdbcTruncated) {
      EXPECT_EQ(AsInteger(out, c.cType), c.expected);
    }
  }
  double d = 0;
  EXPECT_EQ(CharToDouble("0.5", SQL_NTS, false, -1, 1, &d), 0);
  EXPECT_EQ(d, 0.5);
  EXPECT_EQ(CharToDouble("5", SQL_NTS, false, -1, 1, &d), kOdbcOutOfRange);
  Converted f = Convert(SQL_CHAR, false, "2.5", SQL_NTS, SQL_C_DOUBLE);
  double back;
  memcpy(&back, f.bytes, 8);
  EXPECT_EQ(f.rc, 0);
  EXPECT_EQ(back, 2.5);
  EXPECT_EQ(f.length, 8);
}

TEST(OdbcConvert, TextPiecesAdvanceTheOffset) {
  const char *text = "0123456789";
  SDWORD offset = 0;
  static const struct {
    const char *piece;
    SDWORD length;
    unsigned short rc;
  } kSteps[] = {
      {"012", 10, kOdbcTruncated}, {"345", 7, kOdbcTruncated}, {"678", 4, kOdbcTruncated},
      {"9", 1, 0}, {"", 0, 0},
  };
  for (const auto &s : kSteps) {
    SCOPED_TRACE(s.piece);
    char out[4];
    SDWORD length = -99;
    EXPECT_EQ(ConvertSqlToC(SQL_VARCHAR, 0, text, SQL_NTS, &offset, SQL_C_CHAR, out, 4, &length), s.rc);
    EXPECT_STREQ(out, s.piece);
    EXPECT_EQ(length, s.length);
  }
}

TEST(OdbcConvert, LongTextReadsWholeInPieces) {
  // Lengths and offsets are 32-bit: 70,000 characters come back whole.
  std::string text(70000, 'x');
  for (size_t i = 0; i < text.size(); i += 997) text[i] = char('a' + i % 26);
  std::string back;
  SDWORD offset = 0, length = 0;
  std::vector<char> out(30001);
  unsigned short rc;
  int calls = 0;
  do {
    rc = ConvertSqlToC(SQL_LONGVARCHAR, 0, text.data(), SDWORD(text.size()), &offset, SQL_C_CHAR, out.data(),
                       SDWORD(out.size()), &length);
    back += out.data();
    ++calls;
  } while (rc == kOdbcTruncated && calls < 10);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(back, text);
  // One call with room for all of it.
  std::vector<char> whole(70001);
  offset = 0;
  EXPECT_EQ(ConvertSqlToC(SQL_LONGVARCHAR, 0, text.data(), SDWORD(text.size()), &offset, SQL_C_CHAR,
                          whole.data(), SDWORD(whole.size()), &length), 0);
  EXPECT_EQ(length, 70000);
  EXPECT_EQ(std::string(whole.data()), text);
}

TEST(OdbcConvert, BinaryPieces) {
  const unsigned char value[] = {0x0A, 0xFF, 0x01};
  SDWORD offset = 0, length = 0;
  char hex[5];
  EXPECT_EQ(ConvertSqlToC(SQL_BINARY, 0, value, 3, &offset, SQL_C_CHAR, hex, 5, &length), kOdbcTruncated);
  EXPECT_STREQ(hex, "0AFF");
  EXPECT_EQ(length, 6);
  EXPECT_EQ(ConvertSqlToC(SQL_BINARY, 0, value, 3, &offset, SQL_C_CHAR, hex, 5, &length), 0);
  EXPECT_STREQ(hex, "01");
  EXPECT_EQ(length, 2);

  unsigned char bytes[2];
  offset = 0;
  EXPECT_EQ(ConvertSqlToC(SQL_VARBINARY, 0, value, 3, &offset, SQL_C_BINARY, bytes, 2, &length), kOdbcTruncated);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(ConvertSqlToC(SQL_VARBINARY, 0, value, 3, &offset, SQL_C_DEFAULT, bytes, 2, &length), 0);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(bytes[0], 0x01);

  // Fixed targets take the first bytes; a shorter value is a conversion error.
  Converted shortValue = Convert(SQL_BINARY, false, value, 2, SQL_C_DOUBLE);
  EXPECT_EQ(shortValue.rc, kOdbcConversion);
  Converted word = Convert(SQL_BINARY, false, value, 3, SQL_C_USHORT);
  EXPECT_EQ(word.rc, 0);
  EXPECT_EQ(word.length, 2);
  EXPECT_EQ(AsInteger(word, SQL_C_USHORT), 0xFF0A);
}

TEST(OdbcConvert, NullValuesClearByTargetType) {
  static const struct {
    SWORD sqlType, cType;
    int cleared;  // bytes zeroed; -1 for an error
    unsigned short rc;
  } kCases[] = {
      {SQL_SMALLINT, SQL_C_DEFAULT, 2, 0},
      {SQL_TIMESTAMP, SQL_C_DEFAULT, 16, 0},
      {SQL_INTEGER, SQL_C_DOUBLE, 8, 0},
      {SQL_VARCHAR, SQL_C_CHAR, 1, 0},
      {SQL_VARCHAR, SQL_C_BINARY, 0, 0},
      {SQL_DATE, SQL_C_TIME, 6, 0},
      {SQL_VARCHAR, 77, -1, kOdbcConversion},
      {55, SQL_C_DEFAULT, -1, kOdbcNotCapable},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.sqlType) + " -> " + std::to_string(c.cType));
    Converted out = Convert(c.sqlType, false, nullptr, SQL_NULL_DATA, c.cType);
    EXPECT_EQ(out.rc, c.rc);
    EXPECT_EQ(out.length, SQL_NULL_DATA);
    for (int i = 0; i < c.cleared; ++i) EXPECT_EQ(out.bytes[i], 0) << i;
    if (c.cleared >= 0) {
      EXPECT_EQ(out.bytes[c.cleared], 0xEE);
    }
  }
}

TEST(OdbcConvert, GroupsRefuseForeignTargets) {
  const DATE_STRUCT date{2004, 2, 29};
  EXPECT_EQ(Convert(SQL_DATE, false, &date, 6, SQL_C_LONG).rc, kOdbcConversion);
  const int32_t number = 5;
  EXPECT_EQ(Convert(SQL_INTEGER, false, &number, 4, SQL_C_DATE).rc, kOdbcConversion);
  EXPECT_EQ(Convert(0, false, &number, 4, SQL_C_LONG).rc, kOdbcNotCapable);
  Converted ts = Convert(SQL_DATE, false, &date, 6, SQL_C_TIMESTAMP);
  TIMESTAMP_STRUCT t;
  memcpy(&t, ts.bytes, 16);
  EXPECT_EQ(ts.length, 16);
  EXPECT_EQ(t.year, 2004);
  EXPECT_EQ(t.hour, 0);
  // A time becomes a timestamp of today.
  const TIME_STRUCT tm{10, 30, 0};
  Converted today = Convert(SQL_TIME, false, &tm, 6, SQL_C_TIMESTAMP);
  memcpy(&t, today.bytes, 16);
  TIMESTAMP_STRUCT now{};
  UtilConvertCTimeToTIMESTAMP(time(nullptr), &now);
  EXPECT_EQ(t.year, now.year);
  EXPECT_EQ(t.day, now.day);
  EXPECT_EQ(t.hour, 10);
  EXPECT_EQ(t.minute, 30);
  EXPECT_EQ(t.fraction, 0u);
}

TEST(OdbcConvert, DateTexts) {
  static const struct {
    const char *text;
    bool valid;
    int year, month, day;
  } kCases[] = {
      {"{d '2004-02-29'}", true, 2004, 2, 29},
      {"{d '2100-02-29'}", false, 0, 0, 0},
      {"{d '2000-02-29'}", true, 2000, 2, 29},
      {"{ D '2000-02-29' }", true, 2000, 2, 29},
      {"  1999-12-31  ", true, 1999, 12, 31},
      {"2000-2-29", false, 0, 0, 0},
      {"0000-00-00", true, 0, 0, 0},
      {"2001-04-31", false, 0, 0, 0},
      {"2001-13-01", false, 0, 0, 0},
      {"{d ' 2000-01-01'}", false, 0, 0, 0},
      {"{d '2000-01-01'} x", false, 0, 0, 0},
      {"{ts '2000-01-01'}", false, 0, 0, 0},
      {"--(*vendor(Microsoft),product(ODBC) d '2004-02-29'*)--", true, 2004, 2, 29},
      {"--(* VENDOR ( microsoft ) , PRODUCT ( odbc ) D '2004-02-29' *)--", true, 2004, 2, 29},
      {"-- (*vendor(Microsoft),product(ODBC) d '2004-02-29'*)--", false, 0, 0, 0},
      {"--(*vendor(Microsoft),product(ODBC) d '2004-02-29'* )--", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"   ", false, 0, 0, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    DATE_STRUCT d{-1, 99, 99};
    EXPECT_EQ(CharToDate(c.text, SQL_NTS, &d), c.valid ? 0 : kOdbcConversion);
    if (c.valid) {
      EXPECT_EQ(d.year, c.year);
      EXPECT_EQ(d.month, c.month);
      EXPECT_EQ(d.day, c.day);
    }
  }
}

TEST(OdbcConvert, TimeTexts) {
  static const struct {
    const char *text;
    bool valid;
    int hour, minute, second;
  } kCases[] = {
      {"10:30 pm", true, 22, 30, 0},
      {"10:30PM", true, 22, 30, 0},
      {"10:30:15 a", true, 10, 30, 15},
      {"12:30 PM", true, 12, 30, 0},
      {"12:05 AM", true, 0, 5, 0},
      {"13:00 PM", false, 0, 0, 0},
      {"10:30", true, 10, 30, 0},
      {"23:59:59", true, 23, 59, 59},
      {"24:00", false, 0, 0, 0},
      {"10:60", false, 0, 0, 0},
      {"10:30 PX", false, 0, 0, 0},
      {"{t '10:30'}", false, 0, 0, 0},
      {"{t '10:30:01'}", true, 10, 30, 1},
      {"{t '10:30:01 PM'}", false, 0, 0, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    TIME_STRUCT t{99, 99, 99};
    EXPECT_EQ(CharToTime(c.text, SQL_NTS, &t), c.valid ? 0 : kOdbcConversion);
    if (c.valid) {
      EXPECT_EQ(t.hour, c.hour);
      EXPECT_EQ(t.minute, c.minute);
      EXPECT_EQ(t.second, c.second);
    }
  }
}

TEST(OdbcConvert, TimestampTexts) {
  static const struct {
    const char *text;
    bool valid;
    unsigned fraction;
  } kCases[] = {
      {"2006-12-31 23:59:59.5", true, 500000000},
      {"2006-12-31 23:59:59.123456789", true, 123456789},
      {"2006-12-31 23:59:59.1234567891", false, 0},
      {"2006-12-31  23:59:59", false, 0},
      {"2006-12-31 23:59", false, 0},
      {"{ts '2006-12-31 23:59:59'}", true, 0},
      {"0000-00-00 00:00:00", true, 0},
      {"2006-02-30 00:00:00", false, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    TIMESTAMP_STRUCT ts{};
    EXPECT_EQ(CharToTimestamp(c.text, SQL_NTS, &ts), c.valid ? 0 : kOdbcConversion);
    if (c.valid) {
      EXPECT_EQ(ts.fraction, c.fraction);
    }
  }
  // Text to a timestamp target through the column conversion.
  Converted out = Convert(SQL_VARCHAR, false, "{ts '2006-12-31 23:59:59.5'}", SQL_NTS, SQL_C_TIMESTAMP);
  TIMESTAMP_STRUCT back;
  memcpy(&back, out.bytes, 16);
  EXPECT_EQ(out.rc, 0);
  EXPECT_EQ(back.year, 2006);
  EXPECT_EQ(back.second, 59);
  char text[32];
  EXPECT_EQ(TimestampToChar(&back, text, sizeof text), 23);
  EXPECT_STREQ(text, "2006-12-31 23:59:59.500");
}

// Every field value an application can bind: each formatter writes a
// buffer of exactly the size it is given and never past it, and the column
// conversion delivers the whole text, in one piece or in several.
TEST(OdbcConvert, DateTimeTextsOfAnyFields) {
  for (const DateTimeCase &c : kDateTimeCases) {
    SCOPED_TRACE(c.text);
    const std::string whole = c.text;
    const DATE_STRUCT date = c.Date();
    const TIME_STRUCT time = c.Time();
    const struct {
      SWORD sqlType;
      const void *value;
      SDWORD valueLength;
      std::string text;
      int (*format)(const void *, char *, size_t);
    } kForms[] = {
        {SQL_DATE, &date, 6, c.DateText(),
         [](const void *v, char *d, size_t n) { return DateToChar(static_cast<const DATE_STRUCT *>(v), d, n); }},
        {SQL_TIME, &time, 6, c.TimeText(),
         [](const void *v, char *d, size_t n) { return TimeToChar(static_cast<const TIME_STRUCT *>(v), d, n); }},
        {SQL_TIMESTAMP, &c.value, 16, whole,
         [](const void *v, char *d, size_t n) {
           return TimestampToChar(static_cast<const TIMESTAMP_STRUCT *>(v), d, n);
         }},
    };
    for (const auto &f : kForms) {
      SCOPED_TRACE(f.sqlType);
      const size_t length = f.text.size();
      ASSERT_LT(length, kDateTimeTextSize);
      for (size_t size = 0; size <= length + 1; ++size) {
        // A buffer of size bytes and a guard after it, preset to a sentinel.
        std::vector<char> buffer(size + 4, char(0xEE));
        const size_t written = size ? std::min(length, size - 1) : 0;
        EXPECT_EQ(f.format(f.value, buffer.data(), size), int(written)) << size;
        EXPECT_EQ(std::string(buffer.data(), written), f.text.substr(0, written));
        if (size) {
          EXPECT_EQ(buffer[written], '\0') << size;
        }
        for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], char(0xEE)) << size << " at " << i;
      }
      // The column conversion: whole into room for it and its terminator, cut
      // by one in one byte less, and joined from pieces of three characters.
      std::vector<char> exact(length + 1);
      SDWORD offset = 0, lengthOut = 0;
      EXPECT_EQ(ConvertSqlToC(f.sqlType, 0, f.value, f.valueLength, &offset, SQL_C_CHAR, exact.data(),
                              SDWORD(length + 1), &lengthOut),
                0);
      EXPECT_EQ(exact.data(), f.text);
      EXPECT_EQ(lengthOut, SDWORD(length));
      offset = 0;
      EXPECT_EQ(ConvertSqlToC(f.sqlType, 0, f.value, f.valueLength, &offset, SQL_C_CHAR, exact.data(),
                              SDWORD(length), &lengthOut),
                kOdbcTruncated);
      EXPECT_EQ(exact.data(), f.text.substr(0, length - 1));
      std::string joined;
      offset = 0;
      for (int call = 0; call < 20 && joined.size() < length; ++call) {
        char piece[4];
        unsigned short rc = ConvertSqlToC(f.sqlType, 0, f.value, f.valueLength, &offset, SQL_C_CHAR, piece,
                                          sizeof piece, &lengthOut);
        EXPECT_EQ(rc, lengthOut >= SDWORD(sizeof piece) ? kOdbcTruncated : 0);
        EXPECT_EQ(lengthOut, SDWORD(length - joined.size()));
        joined += piece;
      }
      EXPECT_EQ(joined, f.text);
    }
    // The ranges the parameters are held to, and the texts of values in
    // range read back.
    EXPECT_EQ(TimestampInRange(&c.value), c.timestamp);
    EXPECT_EQ(DateInRange(&date), c.date);
    EXPECT_EQ(TimeInRange(&time), c.time);
    if (c.timestamp) {
      TIMESTAMP_STRUCT back{};
      EXPECT_EQ(CharToTimestamp(c.text, SQL_NTS, &back), 0);
      EXPECT_EQ(memcmp(&back, &c.value, 12), 0);
      EXPECT_EQ(back.fraction, c.value.fraction / 1000000 * 1000000);
    }
  }
}

TEST(OdbcConvert, ServerTimes) {
  TIME_STRUCT t{10, 30, 5};
  time_t seconds = 0;
  UtilConvertTIMEToCTime(&t, &seconds);
  EXPECT_EQ(seconds, 37805);
  TIME_STRUCT back{};
  EXPECT_TRUE(UtilConvertCTimeToTIME(86400 + 61, &back));  // a day wraps
  EXPECT_EQ(back.hour, 0);
  EXPECT_EQ(back.minute, 1);
  EXPECT_EQ(back.second, 1);
  TIMESTAMP_STRUCT ts{2006, 6, 15, 12, 0, 0, 0};
  time_t at = UtilConvertTIMESTAMPToCTime(&ts, &seconds);
  EXPECT_EQ(at, seconds);
  TIMESTAMP_STRUCT again{};
  EXPECT_TRUE(UtilConvertCTimeToTIMESTAMP(at, &again));
  EXPECT_EQ(again.year, 2006);
  EXPECT_EQ(again.hour, 12);
}

TEST(OdbcConvert, SelectionValuesByText) {
  static const char kNames[3][255] = {"New", "Assigned", "Fixed"};
  static const struct {
    const char *text;
    SDWORD expected;
  } kCases[] = {
      {"Fixed", 2}, {"fixed", -1}, {"7", 7}, {" 12 ", 12}, {"1a", -1}, {"", 0}, {"99999999999", -1},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UtilMapStringToEnumValue(c.text, 3, kNames), c.expected);
  }
}

}  // namespace odbcconvtest
