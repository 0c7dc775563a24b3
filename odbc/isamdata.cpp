// Reading one column of the current row. Texts are handed out from an
// offset with their full remaining length; 32-bit lengths, so long texts
// come whole in pieces.
#include "isamdata.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <algorithm>

#include "isamfetch.h"
#include "odbcconv.h"
#include "isamstatus.h"
#include "odbcmsg.h"
#include "zqalloc.h"
#include "zqdate.h"
#include "zqencode.h"
#include "zqfree.h"

namespace {

const uint32_t kPasswordField = 102;
const char kEntryEnd = 0x03, kUserMark = 0x04;

struct Out {
  void *buffer;
  SDWORD capacity;
  SDWORD *length;

  void Null() {
    if (length) *length = SQL_NULL_DATA;
  }
  // A text from the offset: what fits, terminated; 10002 when cut.
  unsigned short Text(const std::string &text, SDWORD offset) {
    size_t from = offset > 0 ? std::min(size_t(offset), text.size()) : 0;
    size_t left = text.size() - from;
    if (length) *length = SDWORD(left);
    if (capacity < 1) return kIsamTruncated;
    size_t n = std::min(left, size_t(capacity - 1));
    char *out = static_cast<char *>(buffer);
    memcpy(out, text.data() + from, n);
    out[n] = '\0';
    return left >= size_t(capacity) ? kIsamTruncated : kOdbcOk;
  }
  // Bytes from the offset: what fits, unterminated; 10002 when cut.
  unsigned short Bytes(const unsigned char *bytes, size_t count, SDWORD offset) {
    size_t from = offset > 0 ? std::min(size_t(offset), count) : 0;
    size_t left = count - from;
    if (length) *length = SDWORD(left);
    size_t n = std::min(left, size_t(capacity > 0 ? capacity : 0));
    if (n) memcpy(buffer, bytes + from, n);
    return n < left ? kIsamTruncated : kOdbcOk;
  }
  unsigned short Fixed(const void *bytes, SDWORD size) {
    memcpy(buffer, bytes, size_t(size));
    if (length) *length = size;
    return kOdbcOk;
  }
  unsigned short Timestamp(time_t seconds) {
    TIMESTAMP_STRUCT ts{};
    if (!UtilConvertCTimeToTIMESTAMP(seconds, &ts)) {
      Null();
      return kOdbcOk;
    }
    return Fixed(&ts, 16);
  }
};

// Entry k of an encoded status history: its time and user; false when the
// status value was never reached.
bool HistoryEntry(const char *history, unsigned k, time_t *seconds, std::string *user) {
  const char *at = history;
  for (unsigned i = 0; i < k; ++i) {
    at = strchr(at, kEntryEnd);
    if (!at) return false;
    ++at;
  }
  if (!*at || *at == kEntryEnd) return false;
  const char *mark = strchr(at, kUserMark);
  const char *end = strchr(at, kEntryEnd);
  if (!mark || !end || mark > end) return false;
  *seconds = time_t(strtoll(at, nullptr, 10));
  user->assign(mark + 1, size_t(end - mark - 1));
  return true;
}

// The formatter may use the run time's shared broken-down time itself: it
// gets a copy.
std::string LocalTimeText(time_t seconds) {
  char text[255] = {};
  if (const tm *local = localtime(&seconds)) {
    tm copy = *local;
    FormatDateTime(text, sizeof text, &copy);
  }
  return text;
}

}  // namespace

std::string FormatStatusHistory(const char *history, const std::vector<std::string> &statusNames) {
  std::string out;
  if (!history || !*history) return out;
  size_t width = 0;
  for (const std::string &s : statusNames) width = std::max(width, s.size());
  const char *at = history;
  bool reading = true;
  for (const std::string &status : statusNames) {
    std::string user, when;
    if (reading) {
      if (!*at || *at == kEntryEnd) {
        if (*at) ++at;
      } else if (const char *mark = strchr(at, kUserMark)) {
        when = LocalTimeText(time_t(strtoll(at, nullptr, 10)));
        const char *end = strchr(mark + 1, kEntryEnd);
        user.assign(mark + 1, end ? size_t(end - mark - 1) : strlen(mark + 1));
        user = user.substr(0, 254);
        at = end ? end + 1 : mark + 1 + strlen(mark + 1);
      } else {
        reading = false;
      }
    }
    char line[1100];
    snprintf(line, sizeof line, "%-*s   %-*s   %s\n", int(width), status.c_str(), 254, user.c_str(), when.c_str());
    out += line;
  }
  return out;
}

bool FormatDiary(ZQControlStruct *control, const char *stored, bool descending, std::string *out) {
  out->clear();
  if (!stored || !*stored) return false;
  ZQDiaryList diary{};
  Status status;
  if (ZQDecodeDiary(control, stored, &diary, &status) >= 2) return false;
  for (uint32_t n = 0; n < diary.numItems; ++n) {
    const ZQDiaryStruct &e = diary.items[descending ? diary.numItems - 1 - n : n];
    time_t seconds = e.timeVal;
    const tm *local = localtime(&seconds);
    std::string date;
    if (local) {
      date = LocalTimeText(seconds);
    } else {
      date = "\nInvalid Date/Time: \"" + std::to_string(e.timeVal) + "\"";
    }
    char head[400];
    snprintf(head, sizeof head, "%-*s %s\n", 51, date.c_str(), e.user);
    *out += head;
    *out += e.value ? e.value : "";
    *out += '\n';
  }
  FreeZQDiaryList(&diary, 0);
  return true;
}

unsigned short ISAMGetData(IsamTable *table, int column, SDWORD offset, SWORD bufferType, void *buffer,
                           SDWORD capacity, SDWORD *length, SWORD *selectionFlag, SDWORD *selectionValue) {
  IsamTable &t = *table;
  IsamConnection &c = *t.connection;
  c.lastError = 0;
  if (selectionFlag) *selectionFlag = 0;
  if (selectionValue) *selectionValue = -1;
  auto result = [&](unsigned short rc) { return c.lastError = rc; };
  if (column < 0 || size_t(column) >= t.columns.size()) return result(kIsamError);
  IsamColumn &col = t.columns[size_t(column)];
  Out out{buffer, capacity, length};
  if (col.serial) {
    static_cast<char *>(buffer)[0] = '\0';
    if (length) *length = 1;
    return kOdbcOk;
  }
  const ZQValueStruct *value = CurrentValue(&t, col);
  if (col.fieldId == kStatusHistoryField) {
    const char *history = value && value->dataType == ZQDATA_TYPE_CHAR ? value->u.charVal : nullptr;
    if (!col.statusHistory) {
      std::vector<std::string> names;
      for (const IsamColumn &s : t.columns)
        if (s.fieldId == kStatusField) {
          names = s.selectionNames;
          break;
        }
      return result(out.Text(FormatStatusHistory(history, names), offset));
    }
    time_t seconds = 0;
    std::string user;
    if (!history || !HistoryEntry(history, col.statusIndex, &seconds, &user)) {
      if (capacity >= 1) static_cast<char *>(buffer)[0] = '\0';
      out.Null();
      return kOdbcOk;
    }
    if (col.statusPart == 1) return result(out.Text(user, offset));
    TIMESTAMP_STRUCT ts{};
    UtilConvertCTimeToTIMESTAMP(seconds, &ts);
    memcpy(buffer, &ts, sizeof ts);
    if (length) *length = col.precision - offset;
    return kOdbcOk;
  }
  if (!value || value->dataType == ZQDATA_TYPE_NULL) {
    out.Null();
    return kOdbcOk;
  }
  if (value->dataType == ZQDATA_TYPE_CURRENCY) {
    const ZQCurrencyStruct *cur = value->u.currencyVal;
    if (!col.currency || !cur) {
      out.Null();
      return kOdbcOk;
    }
    switch (col.currencyPart) {
      case 1: return result(out.Text(cur->value ? cur->value : "", offset));
      case 2: return result(out.Text(std::string(cur->currencyCode).substr(0, 3), offset));
      case 3: return out.Timestamp(cur->conversionDate);
      case 4:
        for (uint32_t i = 0; i < cur->funcList.numItems; ++i) {
          const ZQFuncCurrencyStruct &f = cur->funcList.items[i];
          if (strcmp(f.currencyCode, col.currencyCode) == 0 && f.value && *f.value)
            return result(out.Text(f.value, offset));
        }
        out.Null();
        return kOdbcOk;
      default: out.Null(); return kOdbcOk;
    }
  }
  switch (bufferType) {
    case SQL_C_CHAR:
      switch (value->dataType) {
        case ZQDATA_TYPE_ENUM: {
          const std::vector<std::string> &names = SelectionLabels(t, col);
          uint32_t v = value->u.enumVal;
          if (selectionFlag) *selectionFlag = 1;
          if (selectionValue) *selectionValue = SDWORD(v);
          return result(out.Text(v < names.size() ? names[v] : std::string(), offset));
        }
        case ZQDATA_TYPE_CHAR: {
          std::string text = value->u.charVal ? value->u.charVal : "";
          if (col.fieldId == kPasswordField) text.assign(text.size(), '*');
          return result(out.Text(text, offset));
        }
        case ZQDATA_TYPE_DIARY: {
          std::string &kept = t.diaryTexts[column];
          if (offset <= 0) FormatDiary(&c.control, value->u.diaryVal, c.diaryDescend, &kept);
          return result(out.Text(kept, offset));
        }
        case ZQDATA_TYPE_DECIMAL: return result(out.Text(value->u.decimalVal ? value->u.decimalVal : "", offset));
        case ZQDATA_TYPE_ATTACH:
          return result(out.Text(value->u.attachVal && value->u.attachVal->name ? value->u.attachVal->name : "", offset));
        // A byte list as text is its bytes in hexadecimal, as the driver
        // converts binary values to text; the offset counts digits.
        case ZQDATA_TYPE_BYTES: {
          const ZQByteList *list = value->u.byteListVal;
          const bool some = list && list->bytes;
          SDWORD at = offset > 0 ? offset : 0, left = 0;
          unsigned short rc = ConvertSqlToC(SQL_BINARY, 0, some ? static_cast<const void *>(list->bytes) : "",
                                            some ? SDWORD(list->numItems) : 0, &at, SQL_C_CHAR, buffer, capacity,
                                            &left);
          if (length) *length = left;
          return result(rc == kOdbcTruncated ? static_cast<unsigned short>(kIsamTruncated) : rc);
        }
        default:
          if (capacity >= 1) static_cast<char *>(buffer)[0] = '\0';
          return result(kIsamError);
      }
    case SQL_C_DOUBLE: {
      double d = 0;
      if (value->dataType == ZQDATA_TYPE_INTEGER) d = value->u.intVal;
      else if (value->dataType == ZQDATA_TYPE_REAL) d = value->u.realVal;
      else {
        if (length) *length = 8;
        return kOdbcOk;
      }
      return out.Fixed(&d, 8);
    }
    case SQL_C_DATE: {
      ZQDateStruct date{};
      Status status;
      if (ZQJulianDateToDate(&c.control, value->u.dateVal, &date, &status) > 1) {
        out.Null();
        return kOdbcOk;
      }
      DATE_STRUCT d{int16_t(date.year), uint16_t(date.month), uint16_t(date.day)};
      return out.Fixed(&d, 6);
    }
    case SQL_C_TIME: {
      TIME_STRUCT tm{};
      if (!UtilConvertCTimeToTIME(time_t(value->u.timeOfDayVal), &tm)) {
        out.Null();
        return kOdbcOk;
      }
      return out.Fixed(&tm, 6);
    }
    case SQL_C_TIMESTAMP: return out.Timestamp(time_t(value->u.timeVal));
    case SQL_C_BINARY: {
      if (value->dataType != ZQDATA_TYPE_BYTES) return result(kIsamError);
      const ZQByteList *list = value->u.byteListVal;
      if (!list || !list->bytes) return result(out.Bytes(nullptr, 0, offset));
      return result(out.Bytes(list->bytes, list->numItems, offset));
    }
    default: return result(kIsamError);
  }
}
