// The function result record, the dispatch by function code and the
// argument evaluation the routines share (see csfunction.h, csfunccall.h).
#include "csfunction.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csfunccall.h"
#include "csmsg.h"
#include "cspref.h"
#include "cssetfields.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "gndecml.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"
#include "zfclist.h"

void CFunctionResult::Fill(const char* pszText, int32_t n, uint32_t dataType, const CZQValueStruct& value)
{
  m_bNoValue = 0;
  m_text = pszText ? pszText : "";
  m_nInteger = n;
  m_dataType = dataType;
  m_value = value;
}

uint32_t CFunctionCall::Code() const { return function.GetFunctionCode(); }

uint32_t CFunctionCall::Count() const { return function.GetParameterCount(); }

bool CFunctionCall::Evaluate(uint32_t i, int nKind, CZQValueStruct& value)
{
  value = CZQValueStruct();
  CZQAssignStruct* pArgument = function.GetParameter(i);
  if (!pArgument)
    return false;
  // A source this client cannot evaluate gives the function nothing to
  // compute with.
  bool bAvailable = true;
  return EvaluateAssignment(context, targetId, window, nKind, value, *pArgument, fields, status, bAvailable) &&
         bAvailable;
}

bool CFunctionCall::Fail()
{
  status.AddMessage(IDS_FUNCTION_ERROR, ZQRETURN_ERROR);
  return false;
}

bool CFunctionCall::Arguments(std::initializer_list<int> kinds, CZQValueStruct* pValues, bool bOnlyAfterOthers)
{
  if (Count() != kinds.size())
    return Fail();
  uint32_t i = 0;
  for (int nKind : kinds) {
    if (!Evaluate(i, nKind, pValues[i]))
      return bOnlyAfterOthers && status.GetCount() == 0 ? false : Fail();
    ++i;
  }
  return true;
}

void CFunctionCall::FillText(const CGNString& text) { result.Fill(text, 0, ZQDATA_TYPE_CHAR, CZQValueStruct()); }

void CFunctionCall::FillInteger(int32_t n)
{
  CGNString text;
  text.sprintf("%ld", static_cast<long>(n));
  result.Fill(text, n, ZQDATA_TYPE_INTEGER, CZQValueStruct());
}

void CFunctionCall::FillValue(CZQValueStruct& value)
{
  CGNString text;
  value.FormatForDisplay(text);
  int32_t n;
  switch (value.GetDataType()) {
  case ZQDATA_TYPE_TIME:
    n = value.GetTimeValue();
    break;
  case ZQDATA_TYPE_TIME_OF_DAY:
    n = value.GetTimeOfDayValue();
    break;
  case ZQDATA_TYPE_DATE:
    n = value.GetDateValue();
    break;
  default:
    n = static_cast<int32_t>(strtol(text, nullptr, 10));
    break;
  }
  result.Fill(text, n, value.GetDataType(),
              value.GetDataType() == ZQDATA_TYPE_CURRENCY ? value : CZQValueStruct());
}

CUserWorkspace* CFunctionCall::Workspace()
{
  CAppAdapter* pApp = window.GetAppAdapter();
  return pApp ? pApp->GetWorkspace() : nullptr;
}

long CFunctionCall::DateDisplayMode()
{
  CUserWorkspace* pWorkspace = Workspace();
  CUserPreferences* pPreferences = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return pPreferences ? pPreferences->DispDateMode.Number() : 1;
}

CGNString ArgumentText(CZQValueStruct& value)
{
  CGNString text;
  value.FormatForDisplay(text);
  return text;
}

bool EvaluateFunction(CSetFieldsContext& context, ZQInternalId targetId, CFunctionResult& result,
                      CZQFunctionAssignStruct& function, CCSFieldInstanceList& fields, CSchemaAdapter& window,
                      CZQStatusList& status)
{
  result.Reset();
  CFunctionCall call{context, targetId, result, function, fields, window, status};
  const uint32_t code = function.GetFunctionCode();
  if ((code >= ZQFUNCTION_DATE && code <= ZQFUNCTION_SECOND) ||
      (code >= ZQFUNCTION_DATEADD && code <= ZQFUNCTION_DATENUM))
    return EvaluateDateFunction(call);
  if (code == ZQFUNCTION_TRUNC || code == ZQFUNCTION_ROUND ||
      (code >= ZQFUNCTION_CURRCONVERT && code <= ZQFUNCTION_CURRSETVALUE))
    return EvaluateNumberFunction(call);
  if ((code >= ZQFUNCTION_LENGTH && code <= ZQFUNCTION_STRSTR) ||
      (code >= ZQFUNCTION_LENGTHC && code <= ZQFUNCTION_SUBSTRC))
    return EvaluateTextFunction(call);
  if (code >= ZQFUNCTION_MIN && code <= kFunctionColumnMax)
    return EvaluateAggregateFunction(call);
  // 0, the conversion (12) and the server's own codes.
  return false;
}

void SetValueFromFunctionResult(const CFunctionResult& result, CZQValueStruct& value, CUserWorkspace* pWorkspace)
{
  const int32_t n = result.GetInteger();
  const CGNString& text = result.GetText();
  switch (result.GetDataType()) {
  case ZQDATA_TYPE_NULL:
    value.SetNull();
    break;
  case ZQDATA_TYPE_KEYWORD:
    value.SetKeyword(n);
    break;
  case ZQDATA_TYPE_INTEGER:
    value.SetInteger(n);
    break;
  case ZQDATA_TYPE_REAL:
    value.SetRealFromText(text);
    break;
  case ZQDATA_TYPE_CHAR:
    // An empty text is a result of its own (a substring past the end),
    // not NULL.
    value.SetChar(text, false);
    break;
  case ZQDATA_TYPE_DIARY:
    value.SetDiary(text);
    break;
  case ZQDATA_TYPE_ENUM:
    value.SetEnum(static_cast<uint32_t>(n));
    break;
  case ZQDATA_TYPE_TIME:
    value.SetTime(n);
    break;
  case ZQDATA_TYPE_DECIMAL: {
    CGNString decimal(text);
    NormalizeDecimalText(decimal);
    value.SetDecimalFromText(decimal);
    break;
  }
  case ZQDATA_TYPE_CURRENCY:
    value = result.GetValue();
    break;
  case ZQDATA_TYPE_DATE: {
    value.SetDate(n);
    CUserPreferences* pPreferences = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
    if (pPreferences)
      value.SetDateFormat(static_cast<int>(pPreferences->DispDateMode.Number()));
    break;
  }
  case ZQDATA_TYPE_TIME_OF_DAY:
    value.SetTimeOfDay(n);
    break;
  default:
    value.SetChar(text);
    break;
  }
}

void NormalizeDecimalText(CGNString& text)
{
  CGNDecimal locale;
  const char decimalSymbol = locale.GetRegionalDecimalSymbol();
  const char thousandSep = locale.GetRegionalThousandSep();
  const char* p = text;
  const char* pDecimal = strchr(p, decimalSymbol);
  const int nDecimal = pDecimal ? static_cast<int>(pDecimal - p) : -1;
  for (unsigned i = 0; i < text.GetLength(); ++i)
    if (text[i] == thousandSep)
      text.SetAt2(i, locale.GetCLocaleThousandSep());
  if (nDecimal >= 0)
    text.SetAt2(static_cast<unsigned>(nDecimal), locale.GetCLocaleDecimalSymbol());
}
