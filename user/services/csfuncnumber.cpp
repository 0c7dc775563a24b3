// The number functions: truncating and rounding reals into the 32-bit
// integer range, and the currency functions (conversion by the server's
// ratio sets, and setting a currency's date, code and amount).
#include <cmath>

#include "csfunccall.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "genlist.h"
#include "zfcassignsrc.h"
#include "zfcfunccur.h"
#include "zfclist.h"
#include "zfcserver.h"
#include "zqalloc.h"

namespace {

constexpr double kFnIntMax = 2147483647.0;
constexpr double kFnIntMin = -2147483648.0;

bool FnTruncOrRound(CFunctionCall& call)
{
  CZQValueStruct arg;
  if (!call.Arguments({kArgReal}, &arg))
    return false;
  double x = arg.GetRealValue();
  if (arg.IsNull() || std::isnan(x))
    return true;
  x = x > kFnIntMax ? kFnIntMax : (x < kFnIntMin ? kFnIntMin : x);
  // Halves round away from zero.
  if (call.Code() == ZQFUNCTION_ROUND)
    x = x < 0 ? x - 0.5 : x + 0.5;
  call.FillInteger(static_cast<int32_t>(std::trunc(x)));
  return true;
}

void FnFillCurrency(CFunctionCall& call, const CZQValueStruct& value)
{
  call.result.Fill(value.GetCurrencyString(), 0, ZQDATA_TYPE_CURRENCY, value);
}

// The ratio from one code to another in the first ratio set of the date;
// false when the server has none or answers no decimal.
bool FnGetRatio(CFunctionCall& call, const CGNString& from, const CGNString& to, int32_t date, CGNString& ratio)
{
  CUserWorkspace* pWorkspace = call.Workspace();
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(call.window.GetServerName()) : nullptr;
  if (!pServer)
    return false;
  ZQTimestampList times{1, static_cast<ZQTimestamp*>(ZQCalloc(1, sizeof(ZQTimestamp)))};
  if (!times.items)
    return false;
  times.items[0] = date;
  CGNStringList sets(1, 1);
  CZQStatusList status;
  CZQValueStruct value;
  if (!pServer->GetMultipleCurrencyRatioSets(times, sets, status) || sets.GetCount() == 0 ||
      !pServer->GetCurrencyRatio(*sets.GetItem(0), from, to, value, status) ||
      value.GetDataType() != ZQDATA_TYPE_DECIMAL)
    return false;
  ratio = value.GetDecimalString();
  return true;
}

bool FnCurrencyConvert(CFunctionCall& call)
{
  CZQValueStruct args[3];
  if (!call.Arguments({kArgCurrency, kArgChar, kArgDateTime}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull() || args[2].IsNull())
    return true;
  CGNString amount, code, ratio, product;
  int32_t date = 0;
  args[0].GetCurrencyParts(amount, code, date);
  const CGNString target = ArgumentText(args[1]);
  if (code == target) {
    FnFillCurrency(call, args[0]);
    return true;
  }
  const int32_t when = args[2].GetTimeValue();
  if (!FnGetRatio(call, code, target, when, ratio) || MultiplyDecimalValues(amount, ratio, product) != 0)
    return true;
  CZQValueStruct converted(args[0]);
  converted.SetCurrencyAmountFromText(product);
  converted.SetCurrencyCode(target);
  converted.SetCurrencyConversionDate(when);
  if (converted.GetErrorNumber() != 0)
    return true;
  FnFillCurrency(call, converted);
  return true;
}

// CURRSETDATE, CURRSETTYPE and CURRSETVALUE.
bool FnCurrencySet(CFunctionCall& call)
{
  const uint32_t code = call.Code();
  const int nKind = code == ZQFUNCTION_CURRSETDATE ? kArgDateTime : code == ZQFUNCTION_CURRSETTYPE ? kArgChar : kArgDecimal;
  CZQValueStruct args[2];
  if (!call.Arguments({kArgCurrency, nKind}, args))
    return false;
  if (args[0].IsNull() || args[1].IsNull())
    return true;
  CZQValueStruct currency(args[0]);
  if (code == ZQFUNCTION_CURRSETDATE) {
    currency.SetCurrencyConversionDate(args[1].GetTimeValue());
  } else if (code == ZQFUNCTION_CURRSETTYPE) {
    CGNString type;
    ArgumentText(args[1]).LeftRightTrim(type);
    if (!type.IsEmpty()) {
      currency.SetCurrencyCode(type);
      currency.SetFunctionalCurrencies(CZQFuncCurrencyList());
    }
  } else {
    currency.SetCurrencyAmountFromText(args[1].GetDecimalString());
  }
  if (currency.GetErrorNumber() != 0)
    return call.Fail();
  FnFillCurrency(call, currency);
  return true;
}

}  // namespace

bool EvaluateNumberFunction(CFunctionCall& call)
{
  switch (call.Code()) {
  case ZQFUNCTION_TRUNC:
  case ZQFUNCTION_ROUND:
    return FnTruncOrRound(call);
  case ZQFUNCTION_CURRCONVERT:
    return FnCurrencyConvert(call);
  default:
    return FnCurrencySet(call);
  }
}
