// The part of a fetched field value (see cssrcpart.h).
#include "cssrcpart.h"

#include <vector>

#include "csvalue.h"
#include "cswinadapter.h"
#include "zfcassign.h"
#include "zfcqual.h"

namespace {

// Currency part codes of a currency field source.
enum { kWhole = 0, kAmount = 1, kCode = 2, kDate = 3, kFunctional = 4 };

void TakeHistoryPart(const CZQStatHistoryRef& ref, const CZQValueStruct& fetched, CSchemaAdapter& window,
                     CZQValueStruct& value)
{
  CCSStatusHistoryValue history(window.GetAppAdapter());
  static_cast<CZQValueStruct&>(history) = fetched;
  std::vector<CCSStatusHistoryValue::HistoryRow> rows;
  history.GetHistoryTexts(rows, window.GetSchema());
  if (ref.GetEnum() >= rows.size())
    return;
  const CCSStatusHistoryValue::HistoryRow& row = rows[ref.GetEnum()];
  value.SetChar(ref.GetUserOrTime() == ZQSTAT_HISTORY_TIME ? row.time : row.user);
}

void TakeCurrencyPart(const CZQCurrencyPartRef& ref, const CZQValueStruct& fetched, CZQValueStruct& value)
{
  if (fetched.IsNull())
    return;
  CGNString amount, code;
  int32_t date = 0;
  fetched.GetCurrencyParts(amount, code, date);
  switch (ref.GetPartTag()) {
  case kWhole:
    value = fetched;
    break;
  case kAmount:
    value.SetDecimalFromText(amount);
    break;
  case kCode:
    value.SetChar(code);
    break;
  case kDate:
    value.SetTime(date);
    break;
  case kFunctional: {
    CGNString functional;
    fetched.GetFunctionalCurrencyValue(ref.GetCurrencyCode(), functional);
    if (functional.IsEmpty())
      return;
    functional += ref.GetCurrencyCode();
    value.SetCurrencyFromText(functional, date, true);
    break;
  }
  default:
    break;
  }
}

}  // namespace

void TakeSourcePart(const CZQAssignFieldStruct& field, const CZQValueStruct& fetched, CSchemaAdapter& window,
                    CZQValueStruct& value)
{
  value = CZQValueStruct();
  if (field.GetKind() == CZQAssignFieldStruct::kStatHistory && field.GetStatHistory())
    TakeHistoryPart(*field.GetStatHistory(), fetched, window, value);
  else if ((field.GetKind() == CZQAssignFieldStruct::kCurrency ||
            field.GetKind() == CZQAssignFieldStruct::kCurrencyCurrent) &&
           field.GetCurrencyPart())
    TakeCurrencyPart(*field.GetCurrencyPart(), fetched, value);
  else
    value = fetched;
}
