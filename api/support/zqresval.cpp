// Result log printers of values, value lists and the wrapped lists of ids
// and names.
#include <stdio.h>
#include <string.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresval {

constexpr size_t kValueLimit = 40;
constexpr size_t kBlankLimit = 50;
constexpr size_t kLineWidth = 78;
constexpr size_t kBytesWidth = 80;
constexpr char kByteContinuation[] = "         ";

void PrintByteList(const char *label, const char *continuation, const ZQByteList *bytes) {
  uint32_t count = bytes ? bytes->numItems : 0;
  PrintToResultLog("%s type - %lu with %u bytes", label, static_cast<unsigned long>(bytes ? bytes->type : 0), count);
  size_t perLine = (kBytesWidth - strlen(continuation)) / 2;
  for (uint32_t i = 0; i < count && bytes->bytes; i++) {
    if (i % perLine == 0) PrintToResultLog("\n%s", continuation);
    PrintToResultLog("%02X", bytes->bytes[i]);
  }
  PrintToResultLog("\n");
}

void PrintCoordinates(const char *label, size_t indent, const ZQCoordList *coords) {
  BlankPrefix blanks(indent + 3);
  uint32_t count = coords && coords->items ? coords->numItems : 0;
  PrintToResultLog("%s  %u items\n", label, count);
  for (uint32_t i = 0; i < count; i++)
    PrintToResultLog("%sx: %ld, y: %ld\n", blanks.text, static_cast<long>(coords->items[i].x),
                     static_cast<long>(coords->items[i].y));
}

void PrintAttachment(const char *label, size_t indent, const ZQAttachStruct *attach) {
  BlankPrefix blanks(indent + 3);
  PrintToResultLog("%s\n", label);
  if (!attach) return;
  PrintToResultLog("%sOriginal Size: %ld\n", blanks.text, static_cast<long>(attach->origSize));
  PrintToResultLog("%sCompressed Size: %ld\n", blanks.text, static_cast<long>(attach->compSize));
  PrintToResultLog("%sName: %s\n", blanks.text, attach->name ? attach->name : "");
}

// Fills lines up to the width: the first starts with the label and the
// count, the later ones with the continuation.
class WrappedLine {
 public:
  WrappedLine(const char *label, const char *continuation, uint32_t count) : continuation_(continuation) {
    length_ = static_cast<size_t>(snprintf(line_, sizeof line_, "%s (%u)  ", label, count));
    if (length_ >= sizeof line_) length_ = sizeof line_ - 1;
  }
  void Add(const char *item) {
    if (items_++ > 0) Append(", ");
    if (length_ + strlen(item) > kLineWidth && length_ > 0) {
      line_[length_ - 1] = '\n';
      PrintToResultLog("%s", line_);
      length_ = 0;
      line_[0] = '\0';
      Append(continuation_);
    }
    Append(item);
  }
  ~WrappedLine() { PrintToResultLog("%s\n", line_); }

 private:
  void Append(const char *text) {
    size_t n = strlen(text);
    if (length_ + n >= sizeof line_) n = sizeof line_ - 1 - length_;
    memcpy(line_ + length_, text, n);
    length_ += n;
    line_[length_] = '\0';
  }
  const char *continuation_;
  char line_[512];
  size_t length_;
  uint32_t items_ = 0;
};

template <typename List, typename Format>
void PrintWrapped(const char *label, const char *continuation, const List *list, Format format) {
  uint32_t count = list && list->items ? list->numItems : 0;
  WrappedLine line(label, continuation, count);
  for (uint32_t i = 0; i < count; i++) {
    char item[300];
    format(list->items[i], item, sizeof item);
    line.Add(item);
  }
}

}  // namespace zqresval

PrefixedLabel::PrefixedLabel(const char *prefix, const char *text) {
  snprintf(text_, sizeof text_, "%s%s", prefix, text);
}

BlankPrefix::BlankPrefix(size_t count) {
  if (count >= zqresval::kBlankLimit) count = 0;
  memset(text, ' ', count);
  text[count] = '\0';
}

NestedPrefix::NestedPrefix(const char *prefix, size_t limit) {
  if (strlen(prefix) < limit && strlen(prefix) + 3 < sizeof text) snprintf(text, sizeof text, "%s   ", prefix);
  else text[0] = '\0';
}

void PrintZQValueStruct(const char *prefix, const ZQValueStruct *value) {
  PrintToResultLog("%sValue: ", prefix);
  if (!value) return PrintToResultLog("NULL\n");
  const auto &u = value->u;
  size_t indent = strlen(prefix) + 7;
  switch (value->dataType) {
    case ZQDATA_TYPE_NULL: PrintToResultLog("NULL\n"); break;
    case ZQDATA_TYPE_KEYWORD: PrintInteger("(keyword)", static_cast<int32_t>(u.keyNum)); break;
    case ZQDATA_TYPE_INTEGER: PrintLong("(integer)", u.intVal); break;
    case ZQDATA_TYPE_REAL: PrintReal("(real)", u.realVal); break;
    case ZQDATA_TYPE_CHAR: PrintText("(char)", u.charVal); break;
    case ZQDATA_TYPE_DIARY: PrintDiaryText("(diary)", u.diaryVal); break;
    case ZQDATA_TYPE_ENUM: PrintLong("(enumerated)", u.intVal); break;
    case ZQDATA_TYPE_TIME: PrintLong("(timestamp)", u.timeVal); break;
    case ZQDATA_TYPE_BITMASK: PrintLong("(bitmask)", u.intVal); break;
    case ZQDATA_TYPE_BYTES:
      zqresval::PrintByteList("(bytelist)", zqresval::kByteContinuation, u.byteListVal);
      break;
    case ZQDATA_TYPE_DECIMAL: PrintText("(decimal)", u.decimalVal); break;
    case ZQDATA_TYPE_ATTACH:
      zqresval::PrintAttachment("(attachment)", indent, u.attachVal);
      break;
    case ZQDATA_TYPE_CURRENCY: PrintZQCurrencyStruct("(currency)", u.currencyVal); break;
    case ZQDATA_TYPE_DATE: PrintInteger("(date)", u.dateVal); break;
    case ZQDATA_TYPE_TIME_OF_DAY: PrintLong("(timeofday)", u.timeOfDayVal); break;
    case ZQDATA_TYPE_JOIN: PrintToResultLog("(join)\n"); break;
    case ZQDATA_TYPE_TRIM: PrintToResultLog("(trim)\n"); break;
    case ZQDATA_TYPE_CONTROL: PrintToResultLog("(control)\n"); break;
    case ZQDATA_TYPE_PAGE: PrintToResultLog("(page)\n"); break;
    case ZQDATA_TYPE_PAGE_HOLDER: PrintToResultLog("(pageholder)\n"); break;
    case ZQDATA_TYPE_ATTACH_POOL: PrintToResultLog("(attachmentpool)\n"); break;
    // Unsigned values print as such, not wrapped to negative numbers.
    case ZQDATA_TYPE_ULONG: PrintUnsignedLong("(ulong)", u.ulongVal); break;
    case ZQDATA_TYPE_COORDS:
      zqresval::PrintCoordinates("(coordlist)", indent, u.coordListVal);
      break;
    case ZQDATA_TYPE_VIEW: PrintText("(view)", u.viewVal); break;
    case ZQDATA_TYPE_DISPLAY: PrintText("(display)", u.displayVal); break;
    default: PrintToResultLog("<undefined data type tag = %u>\n", value->dataType); break;
  }
}

void PrintZQCurrencyStruct(const char *label, const ZQCurrencyStruct *currency) {
  PrintToResultLog("%s\n", label);
  if (!currency) return;
  auto text = [](const char *value) { return value && *value ? value : "<null>"; };
  PrintToResultLog("      Value          : %s\n", text(currency->value));
  PrintToResultLog("      Currency Code  : %s\n", currency->currencyCode);
  PrintToResultLog("      Conversion Date: %ld\n", static_cast<long>(currency->conversionDate));
  uint32_t count = currency->funcList.items ? currency->funcList.numItems : 0;
  PrintToResultLog("      Functional Currency List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQFuncCurrencyStruct &item = currency->funcList.items[i];
    PrintToResultLog("      Functional Currency Struct:\n");
    PrintToResultLog("         Value          : %s\n", text(item.value));
    PrintToResultLog("         Currency Code  : %s\n", item.currencyCode);
  }
}

void PrintZQValueList(const char *prefix, const ZQValueList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sValue List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresval::kValueLimit);
  for (uint32_t i = 0; i < count; i++) PrintZQValueStruct(nested, &list->items[i]);
}

void PrintZQValueListList(const ZQValueListList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("Value List List: %u items\n", count);
  for (uint32_t i = 0; i < count; i++) PrintZQValueList("   ", &list->items[i]);
}

void PrintZQInternalIdList(const char *label, const char *continuation, const ZQInternalIdList *list) {
  zqresval::PrintWrapped(label, continuation, list, [](ZQInternalId id, char *text, size_t size) {
    snprintf(text, size, "%lu", static_cast<unsigned long>(id));
  });
}

void PrintZQNameList(const char *label, const char *continuation, const ZQNameList *list) {
  zqresval::PrintWrapped(label, continuation, list, [](const ZQNameType &name, char *text, size_t size) {
    snprintf(text, size, "%.*s", static_cast<int>(sizeof name - 1), name);
  });
}

void PrintZQAccessNameList(const char *label, const char *continuation, const ZQAccessNameList *list) {
  zqresval::PrintWrapped(label, continuation, list, [](const ZQAccessNameType &name, char *text, size_t size) {
    snprintf(text, size, "%.*s", static_cast<int>(sizeof name - 1), name);
  });
}

void PrintZQServerNameList(const char *label, const char *continuation, const ZQServerNameList *list) {
  zqresval::PrintWrapped(label, continuation, list, [](const ZQServerNameType &name, char *text, size_t size) {
    snprintf(text, size, "%.*s", static_cast<int>(sizeof name - 1), name);
  });
}

void PrintEnumItemList(const char *label, const char *continuation, const ZQEnumItemList *list) {
  zqresval::PrintWrapped(label, continuation, list, [](const ZQEnumItemStruct &item, char *text, size_t size) {
    snprintf(text, size, "%.*s (%lu)", static_cast<int>(sizeof item.itemName - 1), item.itemName,
             static_cast<unsigned long>(item.itemNumber));
  });
}
