// Fixture statements that give a field the limits the table layer reads:
// a character field's maximum length, the precision of a real, decimal or
// currency field, and a currency field's functional currencies. Each
// decodes the field's kept limits, changes them and codes them again.
#include <cstring>
#include <sstream>

#include "state.h"
#include "zqxdrdef.h"

namespace testserver {

bool State::IsLimitStatement(const std::string &word) {
  return word == "maxlength" || word == "precision" || word == "functional";
}

bool State::LoadLimitStatement(const std::string &word, std::istream &in, Field *field, std::string *why) {
  auto fail = [&](const char *text) { return *why = text, false; };
  if (!field) return fail("no field");
  // The decoded limits stay with the request until they are coded again.
  ZQFieldLimitStruct none{};
  none.dataType = field->type;
  const Bytes kept = field->limit.empty() ? Code(xdr_ZQFieldLimitStruct, none) : field->limit;
  Request r(kept);
  ZQFieldLimitStruct *decoded = r.Take(xdr_ZQFieldLimitStruct);
  if (!decoded) return fail("bad kept limits");
  ZQFieldLimitStruct limit = *decoded;
  limit.dataType = field->type;
  if (word == "maxlength") {
    if (field->type != ZQDATA_TYPE_CHAR || !(in >> limit.u.charLimits.maxLength)) return fail("no char field or length");
  } else if (word == "precision") {
    int32_t precision = 0;
    if (!(in >> precision)) return fail("no precision");
    if (field->type == ZQDATA_TYPE_REAL) limit.u.realLimits.precision = precision;
    else if (field->type == ZQDATA_TYPE_DECIMAL) limit.u.decimalLimits.precision = precision;
    else if (field->type == ZQDATA_TYPE_CURRENCY) limit.u.currencyLimits.precision = precision;
    else return fail("no real, decimal or currency field");
  } else {
    ZQCurrencyDetailStruct detail{};
    std::string code;
    if (field->type != ZQDATA_TYPE_CURRENCY || !(in >> code >> detail.precision) || code.size() >= sizeof detail.currencyCode)
      return fail("no currency field, code or precision");
    strcpy(detail.currencyCode, code.c_str());
    ZQCurrencyDetailList &list = limit.u.currencyLimits.functionalCurrencies;
    std::vector<ZQCurrencyDetailStruct> items(list.items, list.items + list.numItems);
    items.push_back(detail);
    list = ZQCurrencyDetailList{static_cast<uint32_t>(items.size()), items.data()};
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    return true;
  }
  field->limit = Code(xdr_ZQFieldLimitStruct, limit);
  return true;
}

}  // namespace testserver
