// ConvertSqlToC: one column value to the C type an application asks for.
// The SQL type picks a source group, the C type a rule of that group; text,
// hexadecimal and binary results come in pieces that advance the column's
// retrieval offset, so a long value is read whole over several calls.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "odbcconv.h"
#include "odbcmsg.h"

namespace {

struct IntegerTarget {
  SWORD cType;
  SDWORD size;
  int64_t lowest, highest;
};

const IntegerTarget kIntegerTargets[] = {
    {SQL_C_UTINYINT, 1, 0, 255},
    {SQL_C_STINYINT, 1, -128, 127},
    {SQL_C_TINYINT, 1, -128, 127},
    {SQL_C_BIT, 1, 0, 1},
    {SQL_C_USHORT, 2, 0, 65535},
    {SQL_C_SSHORT, 2, -32768, 32767},
    {SQL_C_SHORT, 2, -32768, 32767},
    {SQL_C_ULONG, 4, 0, 4294967295LL},
    {SQL_C_SLONG, 4, -2147483648LL, 2147483647},
    {SQL_C_LONG, 4, -2147483648LL, 2147483647},
};

const IntegerTarget *FindIntegerTarget(SWORD cType) {
  for (const IntegerTarget &t : kIntegerTargets)
    if (t.cType == cType) return &t;
  return nullptr;
}

// Bytes a fixed C type takes; 0 for text, binary and unknown types.
SDWORD FixedSize(SWORD cType) {
  if (const IntegerTarget *t = FindIntegerTarget(cType)) return t->size;
  switch (cType) {
    case SQL_C_FLOAT: return 4;
    case SQL_C_DOUBLE: return 8;
    case SQL_C_DATE:
    case SQL_C_TIME: return 6;
    case SQL_C_TIMESTAMP: return 16;
    default: return 0;
  }
}

SWORD DefaultCType(SWORD sqlType) {
  switch (sqlType) {
    case SQL_BIT: return SQL_C_BIT;
    case SQL_TINYINT: return SQL_C_TINYINT;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return SQL_C_BINARY;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_BIGINT: return SQL_C_CHAR;
    case SQL_INTEGER: return SQL_C_LONG;
    case SQL_SMALLINT: return SQL_C_SHORT;
    case SQL_REAL: return SQL_C_FLOAT;
    case SQL_FLOAT:
    case SQL_DOUBLE: return SQL_C_DOUBLE;
    case SQL_DATE: return SQL_C_DATE;
    case SQL_TIME: return SQL_C_TIME;
    case SQL_TIMESTAMP: return SQL_C_TIMESTAMP;
    default: return 0;
  }
}

// The state of one call: where the result goes and whether it was cut.
struct Output {
  void *destination;
  SDWORD destinationLength;
  SDWORD *lengthOut;
  SDWORD *offset;
  bool truncated = false;

  unsigned short Fixed(const void *bytes, SDWORD size) {
    if (destination) memcpy(destination, bytes, size_t(size));
    if (lengthOut) *lengthOut = size;
    return kOdbcOk;
  }
  // A number's, date's or time's own bytes as binary: a variable target, so
  // the bytes go whole into a destination with room for them, or the call
  // answers 9011 and writes nothing (a part of a number is no value).
  unsigned short Raw(const void *bytes, SDWORD size) {
    if (destination && destinationLength < size) return kOdbcOutOfRange;
    return Fixed(bytes, size);
  }
  unsigned short Integer(const IntegerTarget &t, int64_t value) {
    if (value < t.lowest || value > t.highest) return kOdbcOutOfRange;
    if (t.size == 1) {
      uint8_t b = uint8_t(value);
      return Fixed(&b, 1);
    }
    if (t.size == 2) {
      uint16_t w = uint16_t(value);
      return Fixed(&w, 2);
    }
    uint32_t d = uint32_t(value);
    return Fixed(&d, 4);
  }
  // A double to an integer target: cut toward zero, the loss marked.
  unsigned short IntegerFromDouble(const IntegerTarget &t, double value) {
    if (isnan(value) || value < double(t.lowest) || value > double(t.highest)) return kOdbcOutOfRange;
    int64_t whole = int64_t(value);
    if (double(whole) != value) truncated = true;
    return Integer(t, whole);
  }
  unsigned short Float(double value) {
    float f = float(value);
    return Fixed(&f, 4);
  }
  unsigned short Double(double value) { return Fixed(&value, 8); }

  // Text and hexadecimal pieces: cut to the buffer less its terminator.
  unsigned short TextPieces(const unsigned char *data, SDWORD total, bool hex) {
    SDWORD remaining = total > *offset ? total - *offset : 0;
    SDWORD piece = remaining;
    if (remaining >= destinationLength) {
      piece = destinationLength >= 1 ? destinationLength - 1 : 0;
      truncated = true;
    }
    if (destination && destinationLength >= 1) {
      char *out = static_cast<char *>(destination);
      for (SDWORD i = 0; i < piece; ++i) {
        SDWORD at = *offset + i;
        if (hex) {
          unsigned half = at % 2 ? data[at / 2] & 0x0F : data[at / 2] >> 4;
          out[i] = "0123456789ABCDEF"[half];
        } else {
          out[i] = char(data[at]);
        }
      }
      out[piece] = '\0';
    }
    if (lengthOut) *lengthOut = remaining;
    *offset += piece;
    return kOdbcOk;
  }
  unsigned short BytePieces(const unsigned char *data, SDWORD total) {
    SDWORD remaining = total > *offset ? total - *offset : 0;
    SDWORD room = destinationLength > 0 ? destinationLength : 0;
    SDWORD piece = remaining;
    if (room < remaining) {
      piece = room;
      truncated = true;
    }
    if (destination && piece) memcpy(destination, data + *offset, size_t(piece));
    if (lengthOut) *lengthOut = remaining;
    *offset += piece;
    return kOdbcOk;
  }
  unsigned short Text(const char *text) {
    return TextPieces(reinterpret_cast<const unsigned char *>(text), SDWORD(strlen(text)), false);
  }
};

unsigned short ClearNull(SWORD sqlType, SWORD cType, void *destination, SDWORD destinationLength) {
  if (cType == SQL_C_DEFAULT) {
    cType = DefaultCType(sqlType);
    if (cType == 0) return kOdbcNotCapable;
  }
  if (cType == SQL_C_CHAR) {
    if (destinationLength >= 1) *static_cast<char *>(destination) = '\0';
    return kOdbcOk;
  }
  if (cType == SQL_C_BINARY) return kOdbcOk;
  SDWORD size = FixedSize(cType);
  if (size == 0) return kOdbcConversion;
  memset(destination, 0, size_t(size));
  return kOdbcOk;
}

// Bit and integer sources.
unsigned short FromInteger(SWORD sqlType, bool isUnsigned, const void *value, SWORD cType, Output &out) {
  int64_t number;
  SDWORD width;
  switch (sqlType) {
    case SQL_BIT: {
      uint8_t b;
      memcpy(&b, value, 1);
      number = b ? 1 : 0;
      width = 1;
      if (cType == SQL_C_BINARY || cType == SQL_C_DEFAULT) {
        uint8_t bit = uint8_t(number);
        return cType == SQL_C_BINARY ? out.Raw(&bit, 1) : out.Fixed(&bit, 1);
      }
      if (cType == SQL_C_CHAR) return out.Text(number ? "1" : "0");
      break;
    }
    case SQL_TINYINT: {
      uint8_t b;
      memcpy(&b, value, 1);
      number = isUnsigned ? int64_t(b) : int64_t(int8_t(b));
      width = 1;
      break;
    }
    case SQL_SMALLINT: {
      uint16_t w;
      memcpy(&w, value, 2);
      number = isUnsigned ? int64_t(w) : int64_t(int16_t(w));
      width = 2;
      break;
    }
    default: {
      uint32_t d;
      memcpy(&d, value, 4);
      number = isUnsigned ? int64_t(d) : int64_t(int32_t(d));
      width = 4;
      break;
    }
  }
  if (const IntegerTarget *t = FindIntegerTarget(cType)) return out.Integer(*t, number);
  switch (cType) {
    case SQL_C_BINARY: return out.Raw(value, width);
    case SQL_C_DEFAULT: return out.Fixed(value, width);
    case SQL_C_FLOAT: return out.Float(double(number));
    case SQL_C_DOUBLE: return out.Double(double(number));
    case SQL_C_CHAR: {
      char text[24];
      snprintf(text, sizeof text, "%lld", static_cast<long long>(number));
      return out.Text(text);
    }
    default: return kOdbcConversion;
  }
}

unsigned short FromFloating(bool isReal, const void *value, SWORD cType, Output &out) {
  double number;
  float real = 0;
  if (isReal) {
    memcpy(&real, value, 4);
    number = real;
  } else {
    memcpy(&number, value, 8);
  }
  if (const IntegerTarget *t = FindIntegerTarget(cType)) return out.IntegerFromDouble(*t, number);
  switch (cType) {
    case SQL_C_BINARY: return out.Raw(value, isReal ? 4 : 8);
    case SQL_C_DEFAULT: return out.Fixed(value, isReal ? 4 : 8);
    case SQL_C_FLOAT:
      if (isReal) return out.Fixed(&real, 4);
      if (!(number >= -3.4e38 && number <= 3.4e38)) return kOdbcOutOfRange;
      return out.Float(number);
    case SQL_C_DOUBLE: return out.Double(number);
    case SQL_C_CHAR: {
      // The text goes straight to the buffer; without one, a 32-byte scratch
      // area tells its length.
      char scratch[32];
      char *to = out.destination ? static_cast<char *>(out.destination) : scratch;
      SDWORD room = out.destination ? out.destinationLength : SDWORD(sizeof scratch);
      if (DoubleToChar(number, to, room) == 0) {
        if (out.lengthOut) *out.lengthOut = SDWORD(strlen(to));
        return kOdbcOk;
      }
      if (room >= 1) to[room - 1] = '\0';
      if (out.lengthOut) *out.lengthOut = room;
      out.truncated = true;
      return kOdbcOk;
    }
    default: return kOdbcConversion;
  }
}

unsigned short FromBinary(const void *value, SDWORD length, SWORD cType, Output &out) {
  const unsigned char *bytes = static_cast<const unsigned char *>(value);
  if (cType == SQL_C_BINARY || cType == SQL_C_DEFAULT) return out.BytePieces(bytes, length);
  if (cType == SQL_C_CHAR) return out.TextPieces(bytes, 2 * length, true);
  SDWORD size = FixedSize(cType);
  if (size == 0) return kOdbcConversion;
  // A value shorter than its fixed target has nothing to fill the rest with.
  if (length < size) return kOdbcConversion;
  return out.Fixed(value, size);
}

unsigned short FromText(const void *value, SDWORD length, SWORD cType, Output &out) {
  const char *text = static_cast<const char *>(value);
  if (length == SQL_NTS) length = SDWORD(strlen(text));
  if (length < 0) length = 0;
  double number = 0;
  if (const IntegerTarget *t = FindIntegerTarget(cType)) {
    unsigned short rc = CharToDouble(text, length, true, double(t->lowest), double(t->highest), &number);
    if (rc == kOdbcTruncated) out.truncated = true;
    else if (rc != kOdbcOk) return rc;
    return out.Integer(*t, int64_t(number));
  }
  switch (cType) {
    case SQL_C_FLOAT: {
      unsigned short rc = CharToDouble(text, length, false, -3.4e38, 3.4e38, &number);
      return rc ? rc : out.Float(number);
    }
    case SQL_C_DOUBLE: {
      unsigned short rc = CharToDouble(text, length, false, -1.7e308, 1.7e308, &number);
      return rc ? rc : out.Double(number);
    }
    case SQL_C_DATE: {
      DATE_STRUCT d{};
      unsigned short rc = CharToDate(text, length, &d);
      return rc ? rc : out.Fixed(&d, 6);
    }
    case SQL_C_TIME: {
      TIME_STRUCT t{};
      unsigned short rc = CharToTime(text, length, &t);
      return rc ? rc : out.Fixed(&t, 6);
    }
    case SQL_C_TIMESTAMP: {
      TIMESTAMP_STRUCT ts{};
      unsigned short rc = CharToTimestamp(text, length, &ts);
      return rc ? rc : out.Fixed(&ts, 16);
    }
    case SQL_C_BINARY: return out.BytePieces(reinterpret_cast<const unsigned char *>(text), length);
    case SQL_C_CHAR:
    case SQL_C_DEFAULT: return out.TextPieces(reinterpret_cast<const unsigned char *>(text), length, false);
    default: return kOdbcConversion;
  }
}

unsigned short FromDateTime(SWORD sqlType, const void *value, SWORD cType, Output &out) {
  // Room for the text of any fields, in range or not, so none is cut here.
  char text[kDateTimeTextSize];
  if (sqlType == SQL_DATE) {
    DATE_STRUCT d;
    memcpy(&d, value, 6);
    switch (cType) {
      case SQL_C_BINARY: return out.Raw(&d, 6);
      case SQL_C_DATE:
      case SQL_C_DEFAULT: return out.Fixed(&d, 6);
      case SQL_C_TIMESTAMP: {
        TIMESTAMP_STRUCT ts{d.year, d.month, d.day, 0, 0, 0, 0};
        return out.Fixed(&ts, 16);
      }
      case SQL_C_CHAR: DateToChar(&d, text, sizeof text); return out.Text(text);
      default: return kOdbcConversion;
    }
  }
  if (sqlType == SQL_TIME) {
    TIME_STRUCT t;
    memcpy(&t, value, 6);
    switch (cType) {
      case SQL_C_BINARY: return out.Raw(&t, 6);
      case SQL_C_TIME:
      case SQL_C_DEFAULT: return out.Fixed(&t, 6);
      case SQL_C_TIMESTAMP: {
        const TIMESTAMP_STRUCT ts = TimeOnToday(t);
        return out.Fixed(&ts, 16);
      }
      case SQL_C_CHAR: TimeToChar(&t, text, sizeof text); return out.Text(text);
      default: return kOdbcConversion;
    }
  }
  TIMESTAMP_STRUCT ts;
  memcpy(&ts, value, 16);
  switch (cType) {
    case SQL_C_BINARY: return out.Raw(&ts, 16);
    case SQL_C_TIMESTAMP:
    case SQL_C_DEFAULT: return out.Fixed(&ts, 16);
    case SQL_C_DATE: {
      DATE_STRUCT d{ts.year, ts.month, ts.day};
      return out.Fixed(&d, 6);
    }
    case SQL_C_TIME: {
      TIME_STRUCT t{ts.hour, ts.minute, ts.second};
      return out.Fixed(&t, 6);
    }
    case SQL_C_CHAR: TimestampToChar(&ts, text, sizeof text); return out.Text(text);
    default: return kOdbcConversion;
  }
}

}  // namespace

unsigned short ConvertSqlToC(SWORD sqlType, SDWORD isUnsigned, const void *value, SDWORD valueLength,
                             SDWORD *offset, SWORD cType, void *destination, SDWORD destinationLength,
                             SDWORD *lengthOut) {
  if (valueLength == SQL_NULL_DATA || !value) {
    if (lengthOut) *lengthOut = valueLength;
    if (!destination || valueLength != SQL_NULL_DATA) return kOdbcOk;
    return ClearNull(sqlType, cType, destination, destinationLength);
  }
  SDWORD noOffset = 0;
  Output out{destination, destinationLength, lengthOut, offset ? offset : &noOffset};
  unsigned short rc;
  switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER: rc = FromInteger(sqlType, isUnsigned != 0, value, cType, out); break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_REAL: rc = FromFloating(sqlType == SQL_REAL, value, cType, out); break;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: rc = FromBinary(value, valueLength < 0 ? 0 : valueLength, cType, out); break;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_BIGINT: rc = FromText(value, valueLength, cType, out); break;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP: rc = FromDateTime(sqlType, value, cType, out); break;
    default: return kOdbcNotCapable;
  }
  if (rc != kOdbcOk) return rc;
  return out.truncated ? kOdbcTruncated : kOdbcOk;
}
