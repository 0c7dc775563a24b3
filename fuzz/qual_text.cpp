// Qualification texts as users type them, parsed against a small form:
// fields by label and id, a selection field, status history, a currency
// field and date and time fields. The keyword table and the date readers
// are stood in for here (a few English keywords; numbers as dates and
// times), so the harness runs natively; whatever the text, the tree is
// released whole by the caller's Free.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mbutil.h"
#include "zqapi.h"
#include "zqqualparse.h"

// Single-byte stand-ins of the multibyte library's calls the parser makes.
int mbbytesinchar(const char *text) { return text && *text ? 1 : 0; }
int mbidx(const char *text, int index) {
  int n = static_cast<int>(strlen(text));
  return index < 0 ? 0 : index > n ? n : index;
}
size_t mbstrcspn(const char *text, const char *set) { return strcspn(text, set); }

namespace {
const char *const kNames[] = {"DEFAULT", "USER", "TIMESTAMP", "TIME", "DATE", "SCHEMA"};
const char *const kOperators[] = {"LIKE", "AND", "OR", "NOT", "USER", "TIME"};
const char *const kParts[] = {"VALUE", "TYPE", "DATE"};
}  // namespace

int LoadKeywordTable(ZQStatusList *) { return 0; }
const char *OperatorWordText(OperatorWord word) { return kOperators[word]; }
const char *CurrencyPartWordText(CurrencyPartWord word) { return kParts[word]; }
bool LookupKeywordName(const char *text, int length, int *number) {
  std::string name(text, static_cast<size_t>(length));
  for (int i = 0; i < 6; ++i)
    if (name == kNames[i]) return *number = i, true;
  if (name == "NULL") return *number = -1, true;
  return false;
}

extern "C" char *SubstituteKeywords(ZQControlStruct *, char *scratch, char *text, ZQValueStruct *value,
                                    QualParseContext *, const char *, int, char **, int *) {
  size_t n = text ? strlen(text) : 0;
  int number = 0;
  if (n < 3 || text[0] != '$' || text[n - 1] != '$' || !LookupKeywordName(text + 1, static_cast<int>(n - 2), &number))
    return text;
  value->dataType = number < 0 ? ZQDATA_TYPE_NULL : ZQDATA_TYPE_KEYWORD;
  snprintf(scratch, 16, "%d", number);
  if (number < 0) scratch[0] = '\0';
  return scratch;
}

namespace {
bool Number(const char *text, int *out) {
  char *end = nullptr;
  long v = strtol(text, &end, 10);
  if (end == text || *end) return false;
  *out = static_cast<int>(v);
  return true;
}
}  // namespace

extern "C" unsigned char ParseDateTimeText(const char *text, unsigned char timeOfDayFallback, int *result,
                                           unsigned char *isTimeOfDay) {
  *isTimeOfDay = !timeOfDayFallback;
  return Number(text, result);
}
extern "C" int ParseDateText(int, const char *text, int *day) { return Number(text, day) ? 0 : 1; }
extern "C" unsigned char ParseTimeOfDayText(const char *text, int *seconds) { return Number(text, seconds); }

namespace {

struct Row {
  ZQInternalId id;
  uint32_t type;
  const char *label;
};
const Row kRows[] = {{8, ZQDATA_TYPE_CHAR, "Short"},       {7, ZQDATA_TYPE_ENUM, "Status"},
                     {15, ZQDATA_TYPE_CHAR, "History"},    {9, ZQDATA_TYPE_CURRENCY, "Cost"},
                     {10, ZQDATA_TYPE_TIME, "When"},       {11, ZQDATA_TYPE_DATE, "Day"},
                     {12, ZQDATA_TYPE_TIME_OF_DAY, "At"},  {13, ZQDATA_TYPE_INTEGER, "n"}};
const char *const kStatus[] = {"New", "Fixed"};

FormFieldNameTable *Table() {
  static FormFieldNameTable table;
  static FormFieldName fields[sizeof kRows / sizeof kRows[0]];
  static EnumNameNode names[2];
  if (!table.items) {
    for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; ++i) {
      fields[i].fieldId = kRows[i].id;
      fields[i].dataType = kRows[i].type;
      strcpy(fields[i].label, kRows[i].label);
    }
    names[0] = {&names[1], const_cast<char *>(kStatus[0]), 0};
    names[1] = {nullptr, const_cast<char *>(kStatus[1]), 1};
    fields[1].enumNames = &names[0];
    table.items = fields;
    table.count = sizeof kRows / sizeof kRows[0];
  }
  return &table;
}

// A reference's offsets lie inside the text.
size_t gLength = 0;
void CheckReference(QualParseContext *, int start, int end, const ZQFieldValueOrArithStruct &) {
  if (start < 0 || end < start || static_cast<size_t>(end) > gLength) abort();
}

}  // namespace

// The API's limit, and the user client's (63 parentheses, field references
// noted for rewriting), the arithmetic reading too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  text = text.substr(0, strlen(text.c_str()));
  gLength = text.size();
  static const QualParseHooks kHooks[] = {
      {LookupKeywordName, OperatorWordText, CurrencyPartWordText, SubstituteKeywords, kMaxParentheses, nullptr},
      {LookupKeywordName, OperatorWordText, CurrencyPartWordText, SubstituteKeywords, kMaxParentheses - 1,
       CheckReference}};
  for (const QualParseHooks &hooks : kHooks) {
    QualParseContext context{};
    strcpy(context.formName, "Form");
    context.fields = Table();
    context.hooks = &hooks;
    ZQQualifierStruct qualifier{};
    int position = 0, keywordError = 0;
    int result = ParseQualificationText(nullptr, &context, text.c_str(), &qualifier, &position, &keywordError);
    if (position < 0 || static_cast<size_t>(position) > text.size()) abort();
    if (result) {
      char where[128];
      FormatParsePosition(where, position, text.c_str());
    }
    FreeZQQualifierStruct(&qualifier, 0);
    ZQFieldValueOrArithStruct operand{};
    unsigned marks = 0;
    ParseArithmeticText(nullptr, &context, text.c_str(), &operand, &position, &keywordError, &marks);
    if (position < 0 || static_cast<size_t>(position) > text.size()) abort();
    FreeZQFieldValueOrArithStruct(&operand, 0);
  }
  return 0;
}
