// The reader of "field {" sections of definition text: the base keys, the
// data field's keys, the block loop and the factory step. Each
// ParseDefinition handles the line at the cursor and moves to the next line,
// except on "}", where the block reader stops.
#include <cstdlib>
#include <new>

#include "clclocale.h"
#include "zfcdeftext.h"
#include "zfcschma.h"
#include "zfcvalueimpl.h"

namespace zfcschmaread {

const char kFieldHeader[] = "field {";
constexpr int kFieldHeaderLength = 7;
const char kClosingLine[] = "}";

const char kKeyId[] = "   id             : ";
const char kKeyName[] = "   name           : ";
const char kKeyDataType[] = "   datatype       : ";
const char kKeyTimestamp[] = "   timestamp      : ";
const char kKeyHelpText[] = "   help-text      : ";
const char kKeyEnumValue[] = "   enum-value     : ";
const char kKeyCharMenu[] = "   char-menu      : ";
const char kKeyMenuStyle[] = "   menu-style     : ";
const char kKeyCreateMode[] = "   create-mode    : ";
const char kKeyOption[] = "   option         : ";
const char kKeyMaxLength[] = "   maxlength      : ";
const char kKeyRangeLow[] = "   range-low      : ";
const char kKeyRangeHigh[] = "   range-high     : ";
const char kKeyPrecision[] = "   precision      : ";
const char kKeyDefault[] = "   default        : ";
const char kKeyQbeMatch[] = "   qbe-match-op   : ";
const char kKeyPattern[] = "   pattern        : ";
const char kKeyFullText[] = "   fulltext-optns : ";
const char kKeyFieldType[] = "   fieldtype      : ";

bool IsClosingLine(const char* pszLine) { return MatchDefinitionLine(pszLine, kClosingLine, 1); }

}  // namespace zfcschmaread

bool CZQBaseField::ParseDefinition(const char** ppszCursor, CZQStatusList*)
{
  const char* line = *ppszCursor;
  if (zfcschmaread::IsClosingLine(line))
    return true;
  CGNString text;
  if (MatchDefinitionKey(line, zfcschmaread::kKeyId)) {
    m_fieldId = ReadDefinitionId(line);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyName)) {
    ReadDefinitionText(line, text);
    m_name.SetName(text);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyDataType)) {
    m_fieldType = FieldTypeFromDataType(ReadDefinitionId(line));
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyTimestamp)) {
    m_timestamp = ReadDefinitionNumber(line);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyHelpText)) {
    ReadDefinitionText(line, text);
    text.ClientFormat();
    SetHelpText(text);
  }
  NextDefinitionLine(ppszCursor);
  return true;
}

bool CZQBaseField::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  if (!ppszCursor || !MatchDefinitionLine(*ppszCursor, zfcschmaread::kFieldHeader, zfcschmaread::kFieldHeaderLength))
    return false;
  do {
    if (!ParseDefinition(ppszCursor, pStatus))
      return false;
    // A block that ends with the text has no "}": nothing of it is kept.
    if (!*ppszCursor || !**ppszCursor)
      return false;
  } while (!zfcschmaread::IsClosingLine(*ppszCursor));
  // The data kinds finish their lists on the "}" line.
  if (!ParseDefinition(ppszCursor, pStatus))
    NextDefinitionLine(ppszCursor);
  m_fieldType = FieldTypeForFieldId(m_fieldId, m_fieldType);
  return true;
}

bool CZQDataField::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* line = *ppszCursor;
  int type = GetFieldType();
  if (MatchDefinitionLine(line, zfcschmaread::kFieldHeader, zfcschmaread::kFieldHeaderLength)) {
    m_enumNames.RemoveAll(true);
    if (type == kFieldTypeChar)
      m_limits.SetMaxLength(0);
    return CZQBaseField::ParseDefinition(ppszCursor, pStatus);
  }
  if (zfcschmaread::IsClosingLine(line)) {
    if (type == kFieldTypeEnum)
      m_limits.SetEnumNames(m_enumNames);
    return CZQBaseField::ParseDefinition(ppszCursor, pStatus);
  }
  CGNString text;
  if (MatchDefinitionKey(line, zfcschmaread::kKeyEnumValue)) {
    ReadDefinitionText(line, text);
    CZQNameType name(text);  // cut to the name's 254 bytes
    m_enumNames.Add(&name);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyCharMenu)) {
    ReadDefinitionText(line, text);
    m_limits.SetCharMenu(text);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyMenuStyle)) {
    m_limits.SetMenuStyle(ReadDefinitionNumber(line) == 2 ? 2 : 1);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyCreateMode)) {
    SetCreateModeFlag(ReadDefinitionNumber(line) == 2 ? 1 : 0);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyOption)) {
    SetOption(StoredOption(ReadDefinitionNumber(line)));
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyMaxLength)) {
    m_limits.SetMaxLength(uint32_t(ReadDefinitionNumber(line)));
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyRangeLow) || MatchDefinitionKey(line, zfcschmaread::kKeyRangeHigh)) {
    ReadRange(line, MatchDefinitionKey(line, zfcschmaread::kKeyRangeHigh));
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyPrecision)) {
    if (type == kFieldTypeReal)
      m_limits.SetRealPrecision(ReadDefinitionNumber(line));
    else if (type == kFieldTypeDecimal)
      m_limits.SetDecimalPrecision(ReadDefinitionNumber(line));
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyDefault)) {
    ReadDefault(line);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyQbeMatch)) {
    int32_t op = ReadDefinitionNumber(line);
    m_limits.SetQbeMatch(op == 1 ? 0 : op == 2 ? 1 : 2);
  } else if (MatchDefinitionKey(line, zfcschmaread::kKeyPattern)) {
    ReadDefinitionText(line, text);
    m_limits.SetPattern(text);
  } else if (!MatchDefinitionKey(line, zfcschmaread::kKeyFullText) && !MatchDefinitionKey(line, zfcschmaread::kKeyFieldType)) {
    return CZQBaseField::ParseDefinition(ppszCursor, pStatus);
  }
  NextDefinitionLine(ppszCursor);
  return true;
}

void CZQDataField::ReadRange(const char* pszLine, bool bHigh)
{
  CGNString text;
  ReadDefinitionText(pszLine, text);
  switch (GetFieldType()) {
  case kFieldTypeReal: {
    double x = 0;
    zfcvalue::ReadReal(text, x);
    bHigh ? m_limits.SetRealHigh(x) : m_limits.SetRealLow(x);
    break;
  }
  case kFieldTypeDecimal:
    bHigh ? m_limits.SetDecimalHigh(text) : m_limits.SetDecimalLow(text);
    break;
  case kFieldTypeCurrency:
    bHigh ? m_limits.SetCurrencyHigh(text) : m_limits.SetCurrencyLow(text);
    break;
  default: {
    int32_t n = int32_t(strtol(text, nullptr, 10));
    bHigh ? m_limits.SetIntegerHigh(n) : m_limits.SetIntegerLow(n);
    break;
  }
  }
}

void CZQDataField::ReadDefault(const char* pszLine)
{
  CGNString text;
  ReadDefinitionDefault(pszLine, text);
  int type = GetFieldType();
  auto* pValue = new (std::nothrow) CZQValueStruct;
  if (!pValue) {
    SetDefinitionDefault(nullptr);
    return;
  }
  int32_t keyword = 0;
  if (type != kFieldTypeChar && type != kFieldTypeDiary && ParseKeywordText(text, keyword)) {
    pValue->SetKeyword(keyword);
    SetDefinitionDefault(pValue);
    return;
  }
  switch (type) {
  case kFieldTypeChar:
  case kFieldTypeReservedChar:
    pValue->SetChar(text);
    if (pValue->IsNull()) {
      delete pValue;
      pValue = nullptr;
    }
    break;
  case kFieldTypeDiary:
    pValue->SetDiary(text);
    break;
  case kFieldTypeEnum:
    pValue->SetEnum(uint32_t(strtoul(text, nullptr, 10)));
    break;
  case kFieldTypeInteger:
    pValue->SetIntegerFromText(text);
    break;
  case kFieldTypeReal:
    CLCGlobalLocale::Instance()->RegionalizeDecimalSeparator(text);
    pValue->SetRealFromText(text);
    break;
  case kFieldTypeTime:
    pValue->SetTime(int32_t(strtol(text, nullptr, 10)));
    break;
  case kFieldTypeDecimal:
    pValue->SetDecimalFromText(text);
    break;
  case kFieldTypeCurrency: {
    const char* p = text;
    pValue->ParseDefinitionText(&p, nullptr);
    break;
  }
  case kFieldTypeDate:
    pValue->SetDate(int32_t(strtol(text, nullptr, 10)));
    break;
  case kFieldTypeTimeOfDay:
    pValue->SetTimeOfDay(int32_t(strtol(text, nullptr, 10)));
    break;
  default:
    delete pValue;
    pValue = nullptr;
    break;
  }
  SetDefinitionDefault(pValue);
}

int GetFieldTypeFromDefinition(const char* pszCursor)
{
  if (!MatchDefinitionLine(pszCursor, zfcschmaread::kFieldHeader, zfcschmaread::kFieldHeaderLength))
    return kFieldTypeNone;
  const char* p = pszCursor;
  while (NextDefinitionLine(&p) && *p && !zfcschmaread::IsClosingLine(p))
    if (MatchDefinitionKey(p, zfcschmaread::kKeyDataType))
      return FieldTypeFromDataType(ReadDefinitionId(p));
  return kFieldTypeNone;
}

CZQBaseField* ReadFieldDefinition(const char** ppszCursor, CZQServer* pServer, CZQStatusList* pStatus)
{
  if (!ppszCursor || !*ppszCursor)
    return nullptr;
  CZQBaseField* pField = CreateFieldByDataType(GetFieldTypeFromDefinition(*ppszCursor));
  if (!pField)
    return nullptr;
  pField->SetServer(pServer);
  if (!pField->ReadDefinition(ppszCursor, pStatus)) {
    delete pField;
    return nullptr;
  }
  return pField;
}
