// The client's side of the shared qualification parser: the field-name
// table built from the open form's instances, the hooks that give the
// parser zqsfc's keywords and the services' words, the conversion of the
// parsed API tree into zqsfc's classes, and the rewriting of field
// references between names and ids.
#include "csqualparse.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswfkeyword.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zqalloc.h"
#include "zqfree.h"
#include "zqqualparse.h"

namespace {

constexpr ZQInternalId kStatusFieldId = 7;
constexpr ZQInternalId kStatusHistoryFieldId = 15;

// A field reference the parser read: its bytes in the text and what it
// names.
struct ParsedRef {
  int start = 0, end = 0;
  uint32_t tag = 0;
  ZQInternalId id = 0;
  uint32_t enumVal = 0, userOrTime = 0, part = 0;
  std::string code;
};

// The form's fields as the parser looks them up: each field that holds
// data, labelled as the view shows it and named by its field name; the
// status history by the form's label for it.
class FormFieldTable {
public:
  explicit FormFieldTable(CCSFieldInstanceList& fields)
  {
    bool bHistory = false;
    for (int i = 0; i < fields.GetCount(); ++i) {
      CCSFieldInstance* p = fields.GetItem(i);
      if (!p || !p->GetField() || p->GetDataKind() == 0 || p->GetField()->GetFieldType() == kFieldTypeColumn)
        continue;
      FormFieldName f{};
      f.fieldId = p->GetFieldId();
      // Group-list fields hold text.
      f.dataType = p->GetDataKind() == kFieldTypeReservedChar ? uint32_t(ZQDATA_TYPE_CHAR)
                                                              : DataTypeFromFieldType(p->GetDataKind());
      CGNString label;
      if (f.fieldId == kStatusHistoryFieldId)
        fields.GetStatusHistoryLabel(label), bHistory = true;
      else if (!p->ReadViewLabel(label) || label.IsEmpty())
        label = p->GetField()->GetName();
      snprintf(f.label, sizeof f.label, "%s", static_cast<const char*>(label));
      snprintf(f.name, sizeof f.name, "%s", p->GetField()->GetName());
      if (p->IsSelection())
        f.enumNames = TakeNames(p->GetFieldLimit().GetLimitStruct());
      m_items.push_back(f);
    }
    if (!bHistory) {
      // Forms without the field still search their status history.
      FormFieldName f{};
      f.fieldId = kStatusHistoryFieldId;
      f.dataType = ZQDATA_TYPE_CHAR;
      CGNString label;
      fields.GetStatusHistoryLabel(label);
      snprintf(f.label, sizeof f.label, "%s", static_cast<const char*>(label));
      m_items.push_back(f);
    }
    m_table.count = uint32_t(m_items.size());
    m_table.items = m_items.data();
  }
  FormFieldNameTable* Get() { return &m_table; }

private:
  EnumNameNode* TakeNames(const ZQFieldLimitStruct& limit)
  {
    if (limit.dataType != ZQDATA_TYPE_ENUM)
      return nullptr;
    const ZQEnumLimitsStruct& e = limit.u.enumLimits;
    const bool bRegular = e.listStyle == ZQENUM_STYLE_REGULAR;
    const uint32_t count = bRegular ? e.u.regularList.numItems
                           : e.listStyle == ZQENUM_STYLE_CUSTOM ? e.u.customList.numItems
                                                                 : 0;
    EnumNameNode* pHead = nullptr;
    EnumNameNode** ppTail = &pHead;
    for (uint32_t i = 0; i < count; ++i) {
      m_texts.push_back(bRegular ? e.u.regularList.items[i] : e.u.customList.items[i].itemName);
      m_names.push_back(EnumNameNode{nullptr, &m_texts.back()[0], bRegular ? i : e.u.customList.items[i].itemNumber});
      *ppTail = &m_names.back();
      ppTail = &m_names.back().next;
    }
    return pHead;
  }

  std::vector<FormFieldName> m_items;
  std::deque<std::string> m_texts;  // deques keep their addresses
  std::deque<EnumNameNode> m_names;
  FormFieldNameTable m_table{};
};

// The context the hooks receive.
struct FormParseContext : QualParseContext {
  CCSSchema* pForm = nullptr;
  std::vector<ParsedRef>* pRefs = nullptr;
};

bool LookupKeyword(const char* pszText, int nLength, int* pNumber)
{
  int n = 0;
  if (!FindKeywordInText(pszText, 0, nLength, n) || n < kKeywordNull)
    return false;
  *pNumber = n;
  return true;
}

const char* FormOperatorWord(OperatorWord word)
{
  static const char* const kWords[] = {"LIKE", "AND", "OR", "NOT", "USER", "TIME"};
  return kWords[word];
}

const char* FormCurrencyPartWord(CurrencyPartWord word)
{
  static CGNString texts[3];
  static const int kNumbers[3] = {IDS_CURRENCY_PART_VALUE, IDS_CURRENCY_PART_TYPE, IDS_CURRENCY_PART_DATE};
  if (texts[word].IsEmpty())
    GetMessageTextByNumber(GetMessageCatalog(), texts[word], kNumbers[word]);
  return texts[word];
}

// One whole keyword reference becomes a keyword value (or NULL) for the
// search to resolve; references inside a text take their current texts.
char* SubstituteFormKeywords(ZQControlStruct*, char* pszScratch, char* pszText, ZQValueStruct* pValue,
                             QualParseContext* pContext, const char*, int, char** ppNewText, int* pError)
{
  if (!pszText || !strchr(pszText, '$'))
    return pszText;
  int n = 0;
  if (ParseKeywordReference(pszText, n, true) && n >= kKeywordNull) {
    if (pValue)
      pValue->dataType = n == kKeywordNull ? ZQDATA_TYPE_NULL : ZQDATA_TYPE_KEYWORD;
    if (n == kKeywordNull)
      pszScratch[0] = '\0';
    else
      snprintf(pszScratch, 16, "%d", n);
    return pszScratch;
  }
  CGNString text(pszText);
  ExpandKeywordText(text, static_cast<FormParseContext*>(pContext)->pForm, "", true);
  if (text == pszText)
    return pszText;
  char* pszMade = static_cast<char*>(ZQMalloc(text.GetLength() + 1));
  if (!pszMade) {
    *pError = ZQERR_NO_MEMORY;
    return pszText;
  }
  memcpy(pszMade, static_cast<const char*>(text), text.GetLength() + 1);
  *ppNewText = pszMade;
  return pszMade;
}

void NoteReference(QualParseContext* pContext, int nStart, int nEnd, const ZQFieldValueOrArithStruct& operand)
{
  std::vector<ParsedRef>* pRefs = static_cast<FormParseContext*>(pContext)->pRefs;
  if (!pRefs)
    return;
  ParsedRef ref;
  ref.start = nStart;
  ref.end = nEnd;
  ref.tag = operand.tag;
  if (operand.tag == ZQFIELD) {
    ref.id = operand.u.fieldId;
  } else if (operand.tag == ZQSTAT_HISTORY) {
    ref.id = kStatusHistoryFieldId;
    ref.enumVal = operand.u.statHistory.enumVal;
    ref.userOrTime = operand.u.statHistory.userOrTime;
  } else if (operand.tag == ZQCURRENCY_FLD && operand.u.currencyField) {
    ref.id = operand.u.currencyField->fieldId;
    ref.part = operand.u.currencyField->partTag;
    ref.code = operand.u.currencyField->currencyCode;
  } else {
    return;
  }
  pRefs->push_back(ref);
}

const QualParseHooks kFormHooks = {LookupKeyword, FormOperatorWord, FormCurrencyPartWord, SubstituteFormKeywords,
                                   kMaxSearchParentheses, NoteReference};

// A parse against the form's fields.
class FormParse {
public:
  FormParse(CCSFieldInstanceList& fields, CCSSchema* pForm, std::vector<ParsedRef>* pRefs) : m_table(fields)
  {
    m_context.fields = m_table.Get();
    m_context.hooks = &kFormHooks;
    m_context.pForm = pForm;
    m_context.pRefs = pRefs;
    if (pForm)
      snprintf(m_context.formName, sizeof m_context.formName, "%s", pForm->GetSchemaName().GetName());
  }
  int Qualification(const char* pszText, ZQQualifierStruct& tree, int& nPosition)
  {
    int nKeywordError = 0;
    const int r = ParseQualificationText(nullptr, &m_context, pszText, &tree, &nPosition, &nKeywordError);
    return r ? r : nKeywordError;
  }
  int Arithmetic(const char* pszText, ZQFieldValueOrArithStruct& operand, int& nPosition, unsigned& marks)
  {
    int nKeywordError = 0;
    const int r =
        ParseArithmeticText(nullptr, &m_context, pszText, &operand, &nPosition, &nKeywordError, &marks);
    return r ? r : nKeywordError;
  }

private:
  FormFieldTable m_table;
  FormParseContext m_context{};
};

void AddParseError(CZQStatusList& status, int nError, int nPosition, const char* pszText)
{
  CZQStatusStruct entry;
  entry.Set(2, nError);
  char where[128];
  entry.SetAppendedText(FormatParsePosition(where, nPosition, pszText));
  status.Add(&entry);
}

// Quotes a name for a qualification text, its single quotes doubled.
std::string Quoted(const std::string& text)
{
  std::string out = "'";
  for (char c : text)
    out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// The selection name of a number in a field's limit; the number as text
// when there is none.
std::string SelectionName(CCSFieldInstance* pField, uint32_t number)
{
  if (pField) {
    const ZQFieldLimitStruct& limit = pField->GetFieldLimit().GetLimitStruct();
    const ZQEnumLimitsStruct& e = limit.u.enumLimits;
    if (limit.dataType == ZQDATA_TYPE_ENUM && e.listStyle == ZQENUM_STYLE_REGULAR && number < e.u.regularList.numItems)
      return e.u.regularList.items[number];
    for (uint32_t i = 0; limit.dataType == ZQDATA_TYPE_ENUM && e.listStyle == ZQENUM_STYLE_CUSTOM &&
                         i < e.u.customList.numItems;
         ++i)
      if (e.u.customList.items[i].itemNumber == number)
        return e.u.customList.items[i].itemName;
  }
  return std::to_string(number);
}

// The rewritten reference, or false to keep what was typed.
bool RewriteReference(const ParsedRef& ref, CCSSchema& form, int nMode, std::string& out)
{
  CCSFieldInstanceList& fields = form.GetFieldInstances();
  CCSFieldInstance* pField = fields.FindField(ref.id);
  if (ref.tag != ZQSTAT_HISTORY && !pField)
    return false;
  char sz[64];
  if (nMode != 1) {
    if (ref.tag == ZQSTAT_HISTORY)
      snprintf(sz, sizeof sz, "'%lu.%lu.%u'", (unsigned long)ref.id, (unsigned long)ref.enumVal,
               ref.userOrTime == 1 ? 1u : 2u);
    else if (ref.tag == ZQCURRENCY_FLD && ref.part == 4)
      snprintf(sz, sizeof sz, "'%lu.%u.%s'", (unsigned long)ref.id, ref.part, ref.code.c_str());
    else if (ref.tag == ZQCURRENCY_FLD && ref.part != 0)
      snprintf(sz, sizeof sz, "'%lu.%u'", (unsigned long)ref.id, ref.part);
    else
      snprintf(sz, sizeof sz, "'%lu'", (unsigned long)ref.id);
    out = sz;
    return true;
  }
  std::string name;
  if (pField && pField->GetField()->GetName()[0]) {
    name = pField->GetField()->GetName();
  } else if (ref.tag == ZQSTAT_HISTORY) {
    CGNString label;
    fields.GetStatusHistoryLabel(label);
    name = static_cast<const char*>(label);
  } else {
    name = std::to_string(ref.id);
  }
  if (ref.tag == ZQSTAT_HISTORY) {
    name += "." + SelectionName(fields.FindField(kStatusFieldId), ref.enumVal) + "." +
            FormOperatorWord(ref.userOrTime == 1 ? kWordUser : kWordTime);
  } else if (ref.tag == ZQCURRENCY_FLD && ref.part >= 1 && ref.part <= 3) {
    static const CurrencyPartWord kParts[] = {kWordValue, kWordType, kWordDate};
    name += std::string(".") + FormCurrencyPartWord(kParts[ref.part - 1]);
  } else if (ref.tag == ZQCURRENCY_FLD && ref.part == 4) {
    name += "." + ref.code;
  }
  out = Quoted(name);
  return true;
}

}  // namespace

int ParseFormQualification(CCSSchema& form, const char* pszText, CZQQualifier& qualifier, int& nPosition,
                           CZQStatusList& status)
{
  qualifier.Clear();
  nPosition = 0;
  if (!pszText || !*pszText)
    return 0;
  FormParse parse(form.GetFieldInstances(), &form, nullptr);
  ZQQualifierStruct tree{};
  const int r = parse.Qualification(pszText, tree, nPosition);
  if (r == 0)
    qualifier.Assign(tree);
  FreeZQQualifierStruct(&tree, FALSE);
  if (r)
    AddParseError(status, r, nPosition, pszText);
  return r;
}

int ParseQualificationExpression(CCSFieldInstanceList& fields, const char* pszText, int nMode,
                                 CZQFieldValueOrArith& operand, bool marks[kExprMarks], int& nPosition)
{
  nPosition = 0;
  FormParse parse(fields, fields.GetForm(), nullptr);
  if (nMode != 1) {
    ZQQualifierStruct tree{};
    const int r = parse.Qualification(pszText, tree, nPosition);
    FreeZQQualifierStruct(&tree, FALSE);
    return r;
  }
  ZQFieldValueOrArithStruct parsed{};
  unsigned found = 0;
  const int r = parse.Arithmetic(pszText, parsed, nPosition, found);
  if (r == 0) {
    operand.Assign(parsed);
    marks[kExprDateTime] = (found & kMarkDateTime) != 0;
    marks[kExprTimeOfDay] = (found & kMarkTimeOfDay) != 0;
    marks[kExprDate] = (found & kMarkDate) != 0;
    marks[kExprCurrency] = (found & kMarkCurrency) != 0;
  }
  FreeZQFieldValueOrArithStruct(&parsed, FALSE);
  return r;
}

int RewriteQualificationFieldRefs(CGNString& text, CCSSchema& form, int nMode)
{
  if (text.IsEmpty())
    return 0;
  const std::string source(static_cast<const char*>(text));
  std::vector<ParsedRef> refs;
  int nPosition = 0;
  int r = 0;
  {
    FormParse parse(form.GetFieldInstances(), &form, &refs);
    ZQQualifierStruct tree{};
    r = parse.Qualification(source.c_str(), tree, nPosition);
    FreeZQQualifierStruct(&tree, FALSE);
    if (r) {
      // Not a qualification: an expression, perhaps.
      refs.clear();
      ZQFieldValueOrArithStruct operand{};
      unsigned marks = 0;
      if (parse.Arithmetic(source.c_str(), operand, nPosition, marks) == 0)
        r = 0;
      FreeZQFieldValueOrArithStruct(&operand, FALSE);
    }
  }
  if (r) {
    text.Empty();
    return r;
  }
  std::string out;
  size_t at = 0;
  for (const ParsedRef& ref : refs) {
    std::string rewritten;
    if (size_t(ref.start) < at || !RewriteReference(ref, form, nMode, rewritten))
      continue;
    out.append(source, at, size_t(ref.start) - at);
    out += " " + rewritten;
    at = size_t(ref.end);
  }
  out.append(source, at, std::string::npos);
  text = out.c_str();
  return 0;
}
