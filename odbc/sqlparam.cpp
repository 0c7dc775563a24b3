// Parameter values from an application's buffers (see sqleval.h): the
// value converted to the parameter's evaluation type, texts and bytes
// appended when sent in parts.
#include <stdio.h>
#include <string.h>

#include "odbcconv.h"
#include "odbcmsg.h"
#include "odbcutil.h"
#include "sqlbcd.h"
#include "sqleval.h"

namespace {

using Status = unsigned short;

constexpr SDWORD kParameterText = 1024, kParameterBytes = 255;

bool IsIntegerBuffer(SWORD t) {
  return t == SQL_C_BIT || t == SQL_C_STINYINT || t == SQL_C_UTINYINT || t == SQL_C_SSHORT || t == SQL_C_USHORT ||
         t == SQL_C_SLONG || t == SQL_C_ULONG;
}

// An integer buffer's value, read with its own width and signedness.
double IntegerValue(SWORD t, const void *data) {
  switch (t) {
    case SQL_C_BIT: case SQL_C_UTINYINT: return *static_cast<const uint8_t *>(data);
    case SQL_C_STINYINT: return *static_cast<const int8_t *>(data);
    case SQL_C_SSHORT: return *static_cast<const int16_t *>(data);
    case SQL_C_USHORT: return *static_cast<const uint16_t *>(data);
    case SQL_C_SLONG: return *static_cast<const int32_t *>(data);
    default: return *static_cast<const uint32_t *>(data);
  }
}

// A decimal text: blanks, an optional "-", digits, an optional "." and
// digits, blanks.
bool ReadsAsDecimal(const char *text, size_t length) {
  size_t i = 0;
  while (i < length && text[i] == ' ') i++;
  if (i < length && text[i] == '-') i++;
  size_t digits = 0;
  while (i < length && text[i] >= '0' && text[i] <= '9') i++, digits++;
  if (i < length && text[i] == '.') {
    i++;
    while (i < length && text[i] >= '0' && text[i] <= '9') i++, digits++;
  }
  while (i < length && text[i] == ' ') i++;
  return i == length && digits > 0;
}

// Whether a date, time or timestamp buffer holds fields in range (other
// buffers hold no such fields). Binary data for a date, time or timestamp
// target is read as that target's structure.
bool FieldsInRange(SWORD bufferType, SWORD valueType, const void *data) {
  SWORD structure = bufferType == SQL_C_BINARY ? valueType : bufferType;
  switch (structure) {
    case SQL_C_DATE: {
      DATE_STRUCT d;
      memcpy(&d, data, 6);
      return DateInRange(&d);
    }
    case SQL_C_TIME: {
      TIME_STRUCT t;
      memcpy(&t, data, 6);
      return TimeInRange(&t);
    }
    case SQL_C_TIMESTAMP: {
      TIMESTAMP_STRUCT ts;
      memcpy(&ts, data, 16);
      return TimestampInRange(&ts);
    }
    default: return true;
  }
}

}  // namespace

Status SetParameterValue(StatementRecord &st, ParseNode *tree, SDWORD parameter, SDWORD *offset, SWORD bufferType,
                         const void *data, SDWORD length) {
  ParseNode &p = tree[parameter];
  char *buffer = TreeString(tree, p.node.parameter.buffer);
  if (length == SQL_NULL_DATA) {
    p.isNull = 1;
    switch (p.valueType) {
      case SQL_CHAR: case SQL_NUMERIC: buffer[0] = '\0'; p.value.text = buffer; return kOdbcOk;
      case SQL_BINARY: memset(buffer, 0, 4); p.value.text = buffer; return kOdbcOk;
      case SQL_INTEGER: case SQL_DOUBLE: case SQL_DATE: case SQL_TIME: case SQL_TIMESTAMP:
        memset(&p.value, 0, sizeof p.value);
        return kOdbcOk;
      default: return kOdbcNotSupported;
    }
  }
  // A value with fields out of range is refused as it enters, the parameter
  // left as it was, so none reaches a comparison, a result file or a text.
  if (!FieldsInRange(bufferType, p.valueType, data)) return kOdbcOutOfRange;
  p.isNull = 0;
  SDWORD at = offset ? *offset : 0;
  const char *text = static_cast<const char *>(data);
  size_t textLength = length == SQL_NTS ? strlen(text) : size_t(length < 0 ? 0 : length);
  char formatted[400];
  // Numbers and dates as text, for the text and decimal targets.
  auto format = [&]() -> bool {
    if (bufferType == SQL_C_DOUBLE || bufferType == SQL_C_FLOAT) {
      double d = bufferType == SQL_C_DOUBLE ? *static_cast<const double *>(data) : *static_cast<const float *>(data);
      if (DoubleToChar(d, formatted, sizeof formatted - 1)) formatted[sizeof formatted - 1] = '\0';
    } else if (IsIntegerBuffer(bufferType)) {
      snprintf(formatted, sizeof formatted, "%.0f", IntegerValue(bufferType, data));
    } else if (bufferType == SQL_C_DATE) {
      DateToChar(static_cast<const DATE_STRUCT *>(data), formatted, sizeof formatted);
    } else if (bufferType == SQL_C_TIME) {
      TimeToChar(static_cast<const TIME_STRUCT *>(data), formatted, sizeof formatted);
    } else if (bufferType == SQL_C_TIMESTAMP) {
      TimestampToChar(static_cast<const TIMESTAMP_STRUCT *>(data), formatted, sizeof formatted);
    } else {
      return false;
    }
    text = formatted;
    textLength = strlen(formatted);
    return true;
  };
  switch (p.valueType) {
    case SQL_CHAR: {
      p.value.text = buffer;
      if (bufferType != SQL_C_CHAR && bufferType != SQL_C_BINARY && !format()) return kOdbcNotSupported;
      Status rc = kOdbcOk;
      size_t room = size_t(kParameterText - at);
      if (textLength > room) {
        textLength = room;
        rc = kOdbcTruncated;
      }
      memcpy(buffer + at, text, textLength);
      buffer[size_t(at) + textLength] = '\0';
      if (offset) *offset += SDWORD(textLength);
      return rc;
    }
    case SQL_NUMERIC: {
      p.value.text = buffer;
      if (bufferType == SQL_C_DATE || bufferType == SQL_C_TIME || bufferType == SQL_C_TIMESTAMP) return kOdbcConversion;
      if (bufferType == SQL_C_BINARY && p.sqlType != SQL_NUMERIC && p.sqlType != SQL_DECIMAL && p.sqlType != SQL_BIGINT)
        return kSqlInternal;
      if (bufferType != SQL_C_CHAR && bufferType != SQL_C_BINARY && !format()) return kOdbcNotSupported;
      if (!ReadsAsDecimal(text, textLength)) {
        SetMessageArgument(st, text, textLength < kMessageArgumentSize ? textLength : kMessageArgumentSize);
        return kSqlMalformedNumber;
      }
      return BCDNormalize(text, textLength, buffer, size_t(p.precision) + 3, p.precision, p.scale);
    }
    case SQL_INTEGER:
    case SQL_DOUBLE:
      if (bufferType == SQL_C_CHAR)
        return CharToDouble(text, SDWORD(textLength), false, -1.7e308, 1.7e308, &p.value.number);
      if (bufferType == SQL_C_DOUBLE) p.value.number = *static_cast<const double *>(data);
      else if (bufferType == SQL_C_FLOAT) p.value.number = *static_cast<const float *>(data);
      else if (IsIntegerBuffer(bufferType)) p.value.number = IntegerValue(bufferType, data);
      else if (bufferType == SQL_C_DATE || bufferType == SQL_C_TIME || bufferType == SQL_C_TIMESTAMP) return kOdbcConversion;
      else return kOdbcNotSupported;
      return kOdbcOk;
    case SQL_DATE:
      if (bufferType == SQL_C_CHAR) return CharToDate(text, SDWORD(textLength), &p.value.date);
      if (bufferType == SQL_C_DATE || bufferType == SQL_C_BINARY) memcpy(&p.value.date, data, 6);
      else if (bufferType == SQL_C_TIMESTAMP) memcpy(&p.value.date, data, 6);  // year, month, day lead
      else return kOdbcConversion;
      return kOdbcOk;
    case SQL_TIME:
      if (bufferType == SQL_C_CHAR) return CharToTime(text, SDWORD(textLength), &p.value.time);
      if (bufferType == SQL_C_TIME || bufferType == SQL_C_BINARY) memcpy(&p.value.time, data, 6);
      else if (bufferType == SQL_C_TIMESTAMP) memcpy(&p.value.time, static_cast<const char *>(data) + 6, 6);
      else return kOdbcConversion;
      return kOdbcOk;
    case SQL_TIMESTAMP:
      if (bufferType == SQL_C_CHAR) return CharToTimestamp(text, SDWORD(textLength), &p.value.timestamp);
      memset(&p.value, 0, sizeof p.value);
      if (bufferType == SQL_C_DATE) memcpy(&p.value.timestamp, data, 6);
      else if (bufferType == SQL_C_TIME) {
        // A time alone is that time today, as a time column read into a
        // timestamp buffer is.
        TIME_STRUCT t;
        memcpy(&t, data, 6);
        p.value.timestamp = TimeOnToday(t);
      } else if (bufferType == SQL_C_TIMESTAMP || bufferType == SQL_C_BINARY) memcpy(&p.value.timestamp, data, 16);
      else return kOdbcConversion;
      return kOdbcOk;
    case SQL_BINARY: {
      p.value.text = buffer;
      uint32_t count = 0;
      if (at) memcpy(&count, buffer, 4);
      unsigned char *bytes = reinterpret_cast<unsigned char *>(buffer) + 4 + at;
      size_t room = size_t(kParameterBytes - at), n = 0;
      Status rc = kOdbcOk;
      if (bufferType == SQL_C_CHAR) {
        auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                        : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
        for (size_t i = 0; i + 1 < textLength + 1 && i / 2 < room + 1; i += 2) {
          if (digit(text[i]) < 0) return kOdbcConversion;
          if (i + 1 >= textLength) break;  // an odd last digit is ignored
          if (digit(text[i + 1]) < 0) return kOdbcConversion;
          if (n == room) {
            rc = kOdbcTruncated;
            break;
          }
          bytes[n++] = uint8_t(digit(text[i]) << 4 | digit(text[i + 1]));
        }
      } else if (bufferType == SQL_C_BINARY) {
        n = textLength > room ? room : textLength;
        if (textLength > room) rc = kOdbcTruncated;
        memcpy(bytes, data, n);
      } else {
        return kOdbcNotSupported;
      }
      count = at ? count + uint32_t(n) : uint32_t(n);
      memcpy(buffer, &count, 4);
      if (offset) *offset += SDWORD(n);
      return rc;
    }
    default:
      return kOdbcNotSupported;
  }
}
