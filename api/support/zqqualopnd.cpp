// Operands of qualification texts: values with their keywords, fields by
// label or id, status history references and currency field parts; then
// the conversion of a relation's texts to the selection numbers, dates and
// times of the fields they meet.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "zqdates.h"
#include "zqqualimpl.h"
#include "zqtextchars.h"
#include "../records/zqheap.h"

namespace zqqualopnd {

constexpr ZQInternalId kStatusField = 7;
constexpr ZQInternalId kStatusHistoryField = 15;

bool AllDigits(const std::string &s) { return s.find_first_not_of("0123456789") == std::string::npos; }

std::string Trim(const std::string &s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

const FormFieldName *FindById(const QualParser &p, ZQInternalId id) {
  const FormFieldNameTable *t = p.context->fields;
  for (uint32_t i = 0; t && i < t->count; ++i)
    if (t->items[i].fieldId == id) return &t->items[i];
  return nullptr;
}

// By label first, then by the names a table carries.
const FormFieldName *FindByLabel(const QualParser &p, const std::string &label) {
  const FormFieldNameTable *t = p.context->fields;
  for (uint32_t i = 0; t && i < t->count; ++i)
    if (label == t->items[i].label) return &t->items[i];
  for (uint32_t i = 0; t && i < t->count; ++i)
    if (t->items[i].name[0] && label == t->items[i].name) return &t->items[i];
  return nullptr;
}

bool FindEnumName(const FormFieldName &field, const char *name, uint32_t *number) {
  for (const EnumNameNode *n = field.enumNames; n; n = n->next)
    if (strcmp(n->name, name) == 0) return *number = n->number, true;
  return false;
}

int CurrencyOperand(QualParser &p, ZQInternalId id, uint32_t part, const std::string &code,
                    ZQFieldValueOrArithStruct *operand) {
  p.marks |= kMarkCurrency;
  auto *c = static_cast<ZQCurrencyPartStruct *>(ZQCalloc(1, sizeof(ZQCurrencyPartStruct)));
  if (!c) return ZQERR_NO_MEMORY;
  c->fieldId = id;
  c->partTag = part;
  snprintf(c->currencyCode, sizeof c->currencyCode, "%s", code.c_str());
  operand->tag = ZQCURRENCY_FLD;
  operand->u.currencyField = c;
  return 0;
}

// A field found by label or id: its operand and the marks of its type.
int FieldOperand(QualParser &p, const FormFieldName *field, ZQInternalId id, ZQFieldValueOrArithStruct *operand) {
  if (field) {
    switch (field->dataType) {
      case ZQDATA_TYPE_ENUM: p.selectionField = field; break;
      case ZQDATA_TYPE_TIME: p.dateTimeMark = true, p.marks |= kMarkDateTime; break;
      case ZQDATA_TYPE_DATE: p.dateMark = true, p.marks |= kMarkDate; break;
      case ZQDATA_TYPE_TIME_OF_DAY: p.timeMark = true, p.marks |= kMarkTimeOfDay; break;
      case ZQDATA_TYPE_CURRENCY: return CurrencyOperand(p, id, 0, "", operand);
    }
  }
  operand->tag = ZQFIELD;
  operand->u.fieldId = id;
  return 0;
}

// 'Label.status.USER' or 'Label.status.TIME' (also with 15 for the label
// and the status by number): -1 when the text is no such reference.
int StatusHistory(QualParser &p, const std::string &text, ZQFieldValueOrArithStruct *operand) {
  const FormFieldName *history = FindById(p, kStatusHistoryField);
  if (!history || !history->label[0]) return -1;
  size_t prefix = 0;
  if (text.compare(0, strlen(history->label), history->label) == 0) {
    prefix = strlen(history->label);
  } else {
    size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0 || strtoul(text.substr(0, digits).c_str(), nullptr, 10) != kStatusHistoryField) return -1;
    prefix = digits == std::string::npos ? text.size() : digits;
  }
  if (prefix >= text.size() || text[prefix] != '.') return kQualBadStatusHistory;
  std::string rest = text.substr(prefix + 1);
  size_t lastDot = rest.rfind('.');
  if (lastDot == std::string::npos) return kQualBadStatusHistory;
  std::string status = Trim(rest.substr(0, lastDot));
  uint32_t number = 0;
  if (!status.empty() && AllDigits(status)) {
    number = static_cast<uint32_t>(strtoul(status.c_str(), nullptr, 10));
  } else {
    const FormFieldName *statusField = FindById(p, kStatusField);
    if (!statusField) return kQualNoStatusField;
    if (!FindEnumName(*statusField, status.c_str(), &number)) return kQualUnknownName;
  }
  const char *part = rest.c_str() + lastDot + 1;
  while (IsBlank(*part)) ++part;
  const char *user = p.hooks().operatorWord(kWordUser), *time = p.hooks().operatorWord(kWordTime);
  size_t userLen = strlen(user), timeLen = strlen(time);
  uint32_t userOrTime = 0;
  if (SameIgnoringCase(part, user, userLen)) userOrTime = ZQSTAT_HISTORY_USER, part += userLen;
  else if (SameIgnoringCase(part, time, timeLen)) userOrTime = ZQSTAT_HISTORY_TIME, part += timeLen;
  else if (*part == '1' || *part == '2') userOrTime = *part++ - '0';
  else return kQualBadStatusHistory;
  while (IsBlank(*part)) ++part;
  if (*part) return kQualBadStatusHistory;
  if (userOrTime == ZQSTAT_HISTORY_TIME) p.dateTimeMark = true;
  operand->tag = ZQSTAT_HISTORY;
  operand->u.statHistory.enumVal = number;
  operand->u.statHistory.userOrTime = userOrTime;
  return 0;
}

// 'Label.part' or 'id.part' of a currency field: -1 when the text is none.
int CurrencyPart(QualParser &p, const std::string &text, ZQFieldValueOrArithStruct *operand) {
  size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot + 1 == text.size()) return -1;
  std::string name = text.substr(0, dot);
  while (!name.empty() && IsBlank(name.back())) name.pop_back();
  const FormFieldName *field = FindByLabel(p, name);
  if (!field && !name.empty() && AllDigits(name)) field = FindById(p, static_cast<ZQInternalId>(strtoul(name.c_str(), nullptr, 10)));
  if (!field || field->dataType != ZQDATA_TYPE_CURRENCY) return -1;
  std::string part = text.substr(dot + 1);
  part.erase(0, part.find_first_not_of(" \t") == std::string::npos ? part.size() : part.find_first_not_of(" \t"));
  auto is = [&](CurrencyPartWord word, const char *digit) {
    const char *text = p.hooks().currencyPartWord(word);
    return (part.size() == strlen(text) && SameIgnoringCase(part.c_str(), text, part.size())) || part == digit;
  };
  uint32_t tag;
  if (part == "0") tag = 0;
  else if (is(kWordValue, "1")) tag = 1;
  else if (is(kWordType, "2")) tag = 2;
  else if (is(kWordDate, "3")) tag = 3;
  else if (part.size() == 3) tag = 4;
  else return -1;
  return CurrencyOperand(p, field->fieldId, tag, tag == 4 ? part : "", operand);
}

int ResolveField(QualParser &p, const std::string &text, ZQFieldValueOrArithStruct *operand) {
  if (const FormFieldName *field = FindByLabel(p, text)) return FieldOperand(p, field, field->fieldId, operand);
  int r = StatusHistory(p, text, operand);
  if (r >= 0) return r;
  if ((r = CurrencyPart(p, text, operand)) >= 0) return r;
  if (!AllDigits(text)) return kQualUnknownField;
  auto id = static_cast<ZQInternalId>(strtoul(text.c_str(), nullptr, 10));
  return FieldOperand(p, FindById(p, id), id, operand);
}

void MarkKeyword(QualParser &p, const ZQValueStruct &value) {
  if (value.dataType == ZQDATA_TYPE_KEYWORD && value.u.keyNum >= 2 && value.u.keyNum <= 4) p.dateTimeMark = true;
}

// A quoted value with its keywords: one keyword alone becomes that
// keyword's value, keywords inside a text are replaced by their values.
int QuotedValue(QualParser &p, QualToken *t, ZQFieldValueOrArithStruct *operand) {
  char *text = t->value.u.charVal;
  t->value = {};
  char scratch[260];
  char *made = nullptr;
  ZQValueStruct value{};
  value.dataType = ZQDATA_TYPE_CHAR;
  const char *out = p.hooks().substituteKeywords(p.control, scratch, text, &value, p.context, "",
                                                 ZQ_KEYWORDS_AS_VALUES, &made, p.keywordError);
  operand->tag = ZQVALUE;
  operand->u.value = {};
  operand->u.value.dataType = value.dataType;
  if (out == scratch) {
    ZQFree(text);
    if (value.dataType == ZQDATA_TYPE_KEYWORD) operand->u.value.u.keyNum = static_cast<uint32_t>(atoi(scratch));
    MarkKeyword(p, operand->u.value);
    return 0;
  }
  if (out == made) {
    ZQFree(text);
    text = made;
  }
  operand->u.value.u.charVal = text;
  return 0;
}

bool IsText(const ZQFieldValueOrArithStruct &o) { return o.tag == ZQVALUE && o.u.value.dataType == ZQDATA_TYPE_CHAR; }

// Applies convert to every text value of the operand, down through its
// arithmetic; inside arithmetic the flag is set.
template <typename Convert>
int EachText(ZQFieldValueOrArithStruct *o, bool flag, const Convert &convert) {
  if (o->tag == ZQARITH && o->u.arithOp) {
    if (int r = EachText(&o->u.arithOp->operandLeft, true, convert)) return r;
    return EachText(&o->u.arithOp->operandRight, true, convert);
  }
  return IsText(*o) ? convert(&o->u.value, flag) : 0;
}

template <typename Convert>
int BothSides(ZQRelOpStruct *rel, const Convert &convert) {
  if (int r = EachText(&rel->operandLeft, rel->operandRight.tag != ZQARITH, convert)) return r;
  return EachText(&rel->operandRight, rel->operandLeft.tag != ZQARITH, convert);
}

void Replace(ZQValueStruct *v, uint32_t type, int32_t number) {
  ZQFree(v->u.charVal);
  memset(&v->u, 0, sizeof v->u);
  v->dataType = type;
  v->u.intVal = number;
}

}  // namespace zqqualopnd

int ResolveQualOperand(QualParser &p, QualToken *t, ZQFieldValueOrArithStruct *operand) {
  *operand = {};
  switch (t->kind) {
    case kTokNull:
      operand->tag = ZQVALUE;
      return 0;
    case kTokNumber:
    case kTokKeywordValue:
      operand->tag = ZQVALUE;
      operand->u.value = t->value;
      t->value = {};
      zqqualopnd::MarkKeyword(p, operand->u.value);
      return 0;
    case kTokQuoted:
      return zqqualopnd::QuotedValue(p, t, operand);
    default:
      break;
  }
  std::string text;
  try {
    text = t->text ? t->text : "";
  } catch (const std::bad_alloc &) {
    t->Release();
    return ZQERR_NO_MEMORY;
  }
  t->Release();
  operand->tag = ZQFIELD;
  int r = zqqualopnd::ResolveField(p, text, operand);
  if (r == 0 && p.hooks().fieldReference)
    p.hooks().fieldReference(p.context, static_cast<int>(p.tokenStart - p.text), static_cast<int>(p.cursor - p.text),
                             *operand);
  return r;
}

int ConvertRelationValues(QualParser &p, ZQRelOpStruct *rel) {
  if (const FormFieldName *field = p.selectionField) {
    ZQFieldValueOrArithStruct *text = zqqualopnd::IsText(rel->operandLeft)    ? &rel->operandLeft
                                      : zqqualopnd::IsText(rel->operandRight) ? &rel->operandRight
                                                                              : nullptr;
    if (text) {
      uint32_t number = 0;
      if (!zqqualopnd::FindEnumName(*field, text->u.value.u.charVal, &number)) return kQualUnknownName;
      zqqualopnd::Replace(&text->u.value, ZQDATA_TYPE_ENUM, static_cast<int32_t>(number));
    }
  }
  if (p.dateTimeMark) {
    int r = zqqualopnd::BothSides(rel, [](ZQValueStruct *v, bool flag) {
      int result = 0;
      unsigned char timeOfDay = 0;
      if (!ParseDateTimeText(v->u.charVal, flag, &result, &timeOfDay)) return static_cast<int>(kQualBadDateTime);
      zqqualopnd::Replace(v, timeOfDay ? ZQDATA_TYPE_INTEGER : ZQDATA_TYPE_TIME, result);
      return 0;
    });
    if (r) return r;
  }
  if (p.dateMark) {
    zqqualopnd::BothSides(rel, [](ZQValueStruct *v, bool) {
      int day = 0;
      if (ParseDateText(-1, v->u.charVal, &day) == 0) zqqualopnd::Replace(v, ZQDATA_TYPE_DATE, day);
      return 0;
    });
  }
  if (p.timeMark) {
    zqqualopnd::BothSides(rel, [](ZQValueStruct *v, bool) {
      int seconds = 0;
      if (ParseTimeOfDayText(v->u.charVal, &seconds) && seconds <= 86399)
        zqqualopnd::Replace(v, ZQDATA_TYPE_TIME_OF_DAY, seconds);
      return 0;
    });
  }
  return 0;
}
