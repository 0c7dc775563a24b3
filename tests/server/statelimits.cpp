// Fixture statements that give a field what the table layer reads of it: a
// character field's maximum length, menu and search match, an attachment
// field's limits and pool, the precision of a real, decimal or
// currency field and the range of a real or decimal one, a currency
// field's functional currencies, a table
// field's source and a column's data field, and a text
// property of its display in a view. Each decodes the field's kept part,
// changes it and codes it again.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "state.h"
#include "zqxdrdef.h"

namespace testserver {

bool State::IsLimitStatement(const std::string &word) {
  return word == "maxlength" || word == "precision" || word == "functional" || word == "allowed" ||
         word == "displayprop" || word == "charmenu" || word == "qbematch" || word == "attachlimit" ||
         word == "tablelimit" || word == "columnlimit" || word == "pattern" || word == "range";
}

namespace {

// Adds a text property to the field's display in a view.
bool AddDisplayProperty(std::istream &in, Field *field, std::string *why) {
  uint32_t view = 0, prop = 0;
  std::string text;
  if (!(in >> view >> prop)) return *why = "no view or property", false;
  std::getline(in >> std::ws, text);
  const Bytes kept = field->display.empty() ? Code(xdr_ZQDisplayInstanceList, ZQDisplayInstanceList{}) : field->display;
  Request r(kept);
  ZQDisplayInstanceList *decoded = r.Take(xdr_ZQDisplayInstanceList);
  if (!decoded) return *why = "bad kept display", false;
  std::vector<ZQDisplayInstanceStruct> items(decoded->items, decoded->items + decoded->numItems);
  ZQDisplayInstanceStruct *instance = nullptr;
  for (ZQDisplayInstanceStruct &i : items)
    if (i.vui == view) instance = &i;
  if (!instance) {
    items.push_back(ZQDisplayInstanceStruct{view, {}});
    instance = &items.back();
  }
  std::vector<ZQPropStruct> props(instance->props.items, instance->props.items + instance->props.numItems);
  ZQPropStruct added{};
  added.prop = prop;
  // "int:<n>", "uint:<n>", "enum:<n>", "mask:<n>", "coords:<x>,<y> ..." and
  // "bytes:<type>:<hex>" are typed values; any other text is a text.
  std::vector<ZQCoordStruct> points;
  ZQCoordList coords{};
  Value bytes;
  if (text.rfind("bytes:", 0) == 0) {
    if (!FixtureValue("bytes", text.substr(6), &bytes)) return *why = "bad byte list", false;
    added.value = bytes.get();
  } else if (text.rfind("int:", 0) == 0) {
    added.value.dataType = ZQDATA_TYPE_INTEGER;
    added.value.u.intVal = static_cast<int32_t>(std::strtol(text.c_str() + 4, nullptr, 10));
  } else if (text.rfind("enum:", 0) == 0) {
    added.value.dataType = ZQDATA_TYPE_ENUM;
    added.value.u.enumVal = static_cast<uint32_t>(std::strtoul(text.c_str() + 5, nullptr, 10));
  } else if (text.rfind("uint:", 0) == 0) {
    added.value.dataType = ZQDATA_TYPE_ULONG;
    added.value.u.ulongVal = static_cast<uint32_t>(std::strtoul(text.c_str() + 5, nullptr, 10));
  } else if (text.rfind("mask:", 0) == 0) {
    added.value.dataType = ZQDATA_TYPE_BITMASK;
    added.value.u.maskVal = static_cast<uint32_t>(std::strtoul(text.c_str() + 5, nullptr, 0));
  } else if (text.rfind("coords:", 0) == 0) {
    std::istringstream pairs(text.substr(7));
    std::string pair;
    while (pairs >> pair) {
      ZQCoordStruct point{};
      if (std::sscanf(pair.c_str(), "%d,%d", &point.x, &point.y) != 2) return *why = "bad point", false;
      points.push_back(point);
    }
    coords = ZQCoordList{static_cast<uint32_t>(points.size()), points.data()};
    added.value.dataType = ZQDATA_TYPE_COORDS;
    added.value.u.coordListVal = &coords;
  } else {
    added.value.dataType = ZQDATA_TYPE_CHAR;
    added.value.u.charVal = const_cast<char *>(text.c_str());
  }
  props.push_back(added);
  instance->props = ZQPropList{static_cast<uint32_t>(props.size()), props.data()};
  ZQDisplayInstanceList changed = *decoded;
  changed.numItems = static_cast<uint32_t>(items.size());
  changed.items = items.data();
  field->display = Code(xdr_ZQDisplayInstanceList, changed);
  return true;
}

// A property in every view the field has so far ("<prefix><value>" as
// displayprop takes it).
bool SetInEveryView(uint32_t prop, const std::string &value, Field *field, std::string *why) {
  if (field->display.empty()) return true;
  std::vector<uint32_t> views;
  {
    Request r(field->display);
    ZQDisplayInstanceList *decoded = r.Take(xdr_ZQDisplayInstanceList);
    if (!decoded) return *why = "bad kept display", false;
    for (uint32_t i = 0; i < decoded->numItems; ++i) views.push_back(decoded->items[i].vui);
  }
  for (uint32_t view : views) {
    std::istringstream line(std::to_string(view) + " " + std::to_string(prop) + " " + value);
    if (!AddDisplayProperty(line, field, why)) return false;
  }
  return true;
}

}  // namespace

bool State::LoadLimitStatement(const std::string &word, std::istream &in, Field *field, std::string *why) {
  auto fail = [&](const char *text) { return *why = text, false; };
  if (!field) return fail("no field");
  if (word == "displayprop") return AddDisplayProperty(in, field, why);
  // The decoded limits stay with the request until they are coded again.
  ZQFieldLimitStruct none{};
  none.dataType = field->type;
  const Bytes kept = field->limit.empty() ? Code(xdr_ZQFieldLimitStruct, none) : field->limit;
  Request r(kept);
  ZQFieldLimitStruct *decoded = r.Take(xdr_ZQFieldLimitStruct);
  if (!decoded) return fail("bad kept limits");
  ZQFieldLimitStruct limit = *decoded;
  limit.dataType = field->type;
  if (word == "attachlimit") {
    if (field->type != ZQDATA_TYPE_ATTACH || !(in >> limit.u.attachLimits.maxSize))
      return fail("no attachment field or size");
    limit.u.attachLimits.attachType = ZQATTACH_TYPE_EMBEDDED;
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    uint32_t pool = 0;
    return !(in >> pool) || SetInEveryView(170, "uint:" + std::to_string(pool), field, why);
  }
  if (word == "tablelimit") {
    // <form>[@<server>] <qualification> [<chunk> [<max>]]: the server is
    // the one the client asked ("@") unless named; the qualification "-"
    // (every entry) is the only one so far; the chunk size becomes
    // property 5005 of the views the field has so far.
    std::string form, qualification;
    if (field->type != ZQDATA_TYPE_TABLE || !(in >> form >> qualification) || qualification != "-")
      return fail("no table field, form or qualification \"-\"");
    const size_t at = form.find('@');
    const std::string server = at == std::string::npos ? "@" : form.substr(at + 1);
    form = form.substr(0, at);
    if (form.empty() || form.size() >= sizeof(ZQNameType) || server.size() >= sizeof(ZQServerNameType))
      return fail("bad form or server name");
    ZQTableLimitsStruct &table = limit.u.tableLimits;
    table = ZQTableLimitsStruct{};
    snprintf(table.schema, sizeof table.schema, "%s", form.c_str());
    snprintf(table.server, sizeof table.server, "%s", server.c_str());
    uint32_t chunk = 0;
    const bool hasChunk = static_cast<bool>(in >> chunk);
    if (hasChunk) in >> table.maxRetrieve;
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    lastTableField_ = field->id;
    return !hasChunk || SetInEveryView(5005, "int:" + std::to_string(chunk), field, why);
  }
  if (word == "columnlimit") {
    // <data field id> [<data source>]: a column of the last table given.
    ZQColumnLimitsStruct &column = limit.u.columnLimits;
    column = ZQColumnLimitsStruct{};
    if (field->type != ZQDATA_TYPE_COLUMN || !lastTableField_ || !(in >> column.dataField))
      return fail("no column field, table field before it, or data field");
    column.parent = lastTableField_;
    in >> column.dataSource;
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    return true;
  }
  if (word == "maxlength") {
    if (field->type != ZQDATA_TYPE_CHAR || !(in >> limit.u.charLimits.maxLength)) return fail("no char field or length");
  } else if (word == "qbematch") {
    if (field->type != ZQDATA_TYPE_CHAR || !(in >> limit.u.charLimits.qbeMatchOperation)) return fail("no char field or match");
  } else if (word == "pattern") {
    // Coded while the text lives; the decoded limits keep their own.
    std::string pattern;
    if (field->type != ZQDATA_TYPE_CHAR || !(in >> pattern)) return fail("no char field or pattern");
    limit.u.charLimits.pattern = &pattern[0];
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    return true;
  } else if (word == "range") {
    // <low> <high> as number texts, coded while the texts live.
    std::string low, high;
    char *lowEnd = nullptr, *highEnd = nullptr;
    if (!(in >> low >> high)) return fail("no low and high");
    const double lowNumber = strtod(low.c_str(), &lowEnd), highNumber = strtod(high.c_str(), &highEnd);
    if (*lowEnd || *highEnd) return fail("bad low or high");
    if (field->type == ZQDATA_TYPE_REAL) {
      limit.u.realLimits.rangeLow = lowNumber;
      limit.u.realLimits.rangeHigh = highNumber;
    } else if (field->type == ZQDATA_TYPE_DECIMAL) {
      limit.u.decimalLimits.rangeLow = &low[0];
      limit.u.decimalLimits.rangeHigh = &high[0];
    } else {
      return fail("no real or decimal field");
    }
    field->limit = Code(xdr_ZQFieldLimitStruct, limit);
    return true;
  } else if (word == "charmenu") {
    std::string menu;
    if (field->type != ZQDATA_TYPE_CHAR || !(in >> menu)) return fail("no char field or menu");
    snprintf(limit.u.charLimits.charMenu, sizeof(ZQNameType), "%s", menu.c_str());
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
    ZQCurrencyDetailList &list = word == "allowed" ? limit.u.currencyLimits.allowableCurrencies
                                                   : limit.u.currencyLimits.functionalCurrencies;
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
