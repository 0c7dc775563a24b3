// The parts of forms and fields that depend on their kind, in documents:
// the compound part of join, view and vendor forms, the mapping of a
// field onto its form's members or table, and a field's limits by data
// type (ranges, lengths, menus, selection values, currencies, tables and
// columns).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "xmlqual.h"
#include "zqxmlutil.h"

namespace {

int32_t Signed(const XmlNode &n, const char *name) { return static_cast<int32_t>(ReadNumber(n, name)); }

std::string Real(double value) {
  char text[40];
  snprintf(text, sizeof text, "%.17g", value);
  return text;
}

double ReadReal(const XmlNode &n, const char *name) {
  const XmlNode *member = n.Child(name);
  return member ? strtod(member->text.c_str(), nullptr) : 0;
}

bool WriteCurrencies(XmlWriter &w, const char *name, const ZQCurrencyDetailList &list, ZQStatusList *status) {
  w.Open(name);
  for (uint32_t i = 0; i < list.numItems; i++) {
    std::string code;
    if (!AnsiToUtf8(list.items[i].currencyCode, &code)) return Fail(status, ZQXMLERR_DATA_TYPE, "currency code");
    w.Element("currency", code, {{"precision", std::to_string(list.items[i].precision)}});
  }
  w.Close(name);
  return true;
}

bool ReadCurrencies(const XmlNode *node, ZQCurrencyDetailList *list, ZQStatusList *status) {
  if (!node) return true;
  if (!Items(node->children.size(), &list->items, status)) return false;
  for (const auto &c : node->children) {
    ZQCurrencyDetailStruct &d = list->items[list->numItems++];
    const std::string *precision = c->Attribute("precision");
    d.precision = precision ? static_cast<int32_t>(strtol(precision->c_str(), nullptr, 10)) : 0;
    std::string code;
    if (!Utf8ToAnsi(c->text, &code) || code.size() >= sizeof d.currencyCode)
      return Fail(status, ZQXMLERR_DATA_TYPE, "currency code");
    memcpy(d.currencyCode, code.c_str(), code.size() + 1);
  }
  return true;
}

bool WriteEnumLimits(XmlWriter &w, const ZQEnumLimitsStruct &e, ZQStatusList *status) {
  w.Number("listStyle", e.listStyle);
  switch (e.listStyle) {
    case ZQENUM_STYLE_REGULAR:
      w.Open("names");
      for (uint32_t i = 0; i < e.u.regularList.numItems; i++)
        if (!WriteName(w, "name", e.u.regularList.items[i], status)) return false;
      w.Close("names");
      return true;
    case ZQENUM_STYLE_CUSTOM:
      w.Open("items");
      for (uint32_t i = 0; i < e.u.customList.numItems; i++) {
        std::string name;
        if (!AnsiToUtf8(e.u.customList.items[i].itemName, &name)) return Fail(status, ZQXMLERR_DATA_TYPE, "item");
        w.Element("item", name, {{"number", std::to_string(e.u.customList.items[i].itemNumber)}});
      }
      w.Close("items");
      return true;
    case ZQENUM_STYLE_QUERY: {
      const ZQEnumQueryStruct &q = e.u.queryList;
      w.Open("enumQuery");
      if (!WriteName(w, "form", q.schema, status) || !WriteName(w, "server", q.server, status) ||
          !WriteQualifier(w, q.qualifier, status))
        return false;
      w.Number("nameField", q.nameField);
      w.Number("numberField", q.numberField);
      w.Close("enumQuery");
      return true;
    }
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "list style " + std::to_string(e.listStyle));
  }
}

bool ReadEnumLimits(const XmlNode &n, ZQEnumLimitsStruct *e, ZQStatusList *status) {
  uint32_t style = ReadNumber(n, "listStyle");
  switch (style) {
    case ZQENUM_STYLE_REGULAR: {
      e->listStyle = style;
      const XmlNode *names = n.Child("names");
      if (!names) return true;
      ZQNameList &list = e->u.regularList;
      if (!Items(names->children.size(), &list.items, status)) return false;
      for (const auto &c : names->children) {
        std::string ansi;
        if (!Utf8ToAnsi(c->text, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE) return Fail(status, ZQXMLERR_DATA_TYPE, "name");
        memcpy(list.items[list.numItems++], ansi.c_str(), ansi.size() + 1);
      }
      return true;
    }
    case ZQENUM_STYLE_CUSTOM: {
      e->listStyle = style;
      const XmlNode *items = n.Child("items");
      if (!items) return true;
      ZQEnumItemList &list = e->u.customList;
      if (!Items(items->children.size(), &list.items, status)) return false;
      for (const auto &c : items->children) {
        ZQEnumItemStruct &item = list.items[list.numItems++];
        const std::string *number = c->Attribute("number");
        item.itemNumber = number ? static_cast<uint32_t>(strtoul(number->c_str(), nullptr, 10)) : 0;
        std::string ansi;
        if (!Utf8ToAnsi(c->text, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE) return Fail(status, ZQXMLERR_DATA_TYPE, "item");
        memcpy(item.itemName, ansi.c_str(), ansi.size() + 1);
      }
      return true;
    }
    case ZQENUM_STYLE_QUERY: {
      e->listStyle = style;
      const XmlNode *query = n.Child("enumQuery");
      if (!query) return Fail(status, ZQXMLERR_NO_OBJECT, "enumQuery");
      ZQEnumQueryStruct &q = e->u.queryList;
      q.nameField = ReadNumber(*query, "nameField");
      q.numberField = ReadNumber(*query, "numberField");
      if (!ReadName(*query, "form", q.schema, sizeof q.schema, status) ||
          !ReadName(*query, "server", q.server, sizeof q.server, status))
        return false;
      const XmlNode *qualifier = query->Child("qualifier");
      if (!qualifier) return true;
      q.qualifier = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
      return (q.qualifier || NoMemory(status)) && ReadQualifier(qualifier, q.qualifier, status);
    }
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "list style " + std::to_string(style));
  }
}

// The members of a table field's limits, which a query menu's look alike.
bool WriteTableLimits(XmlWriter &w, const ZQTableLimitsStruct &t, ZQStatusList *status) {
  w.Number("numColumns", t.numColumns);
  if (!WriteQualifier(w, &t.qualifier, status)) return false;
  w.Number("maxRetrieve", t.maxRetrieve);
  return WriteName(w, "form", t.schema, status) && WriteName(w, "server", t.server, status) &&
         WriteName(w, "sampleForm", t.sampleSchema, status) && WriteName(w, "sampleServer", t.sampleServer, status);
}

bool ReadTableLimits(const XmlNode &n, ZQTableLimitsStruct *t, ZQStatusList *status) {
  t->numColumns = ReadNumber(n, "numColumns");
  t->maxRetrieve = ReadNumber(n, "maxRetrieve");
  return ReadName(n, "form", t->schema, sizeof t->schema, status) &&
         ReadName(n, "server", t->server, sizeof t->server, status) &&
         ReadName(n, "sampleForm", t->sampleSchema, sizeof t->sampleSchema, status) &&
         ReadName(n, "sampleServer", t->sampleServer, sizeof t->sampleServer, status) &&
         ReadQualifier(n.Child("qualifier"), &t->qualifier, status);
}

}  // namespace

bool WriteLimit(XmlWriter &w, const ZQFieldLimitStruct *limit, ZQStatusList *status) {
  if (!limit || limit->dataType == 0) return true;
  const auto &u = limit->u;
  w.Open("limit", {{"dataType", std::to_string(limit->dataType)}});
  switch (limit->dataType) {
    case ZQDATA_TYPE_INTEGER:
      w.Number("low", u.intLimits.rangeLow);
      w.Number("high", u.intLimits.rangeHigh);
      break;
    case ZQDATA_TYPE_REAL:
      w.Element("low", Real(u.realLimits.rangeLow));
      w.Element("high", Real(u.realLimits.rangeHigh));
      w.Number("precision", u.realLimits.precision);
      break;
    case ZQDATA_TYPE_CHAR:
      w.Number("maxLength", u.charLimits.maxLength);
      w.Number("menuStyle", u.charLimits.menuStyle);
      w.Number("qbeMatch", u.charLimits.qbeMatchOperation);
      if (!WriteName(w, "charMenu", u.charLimits.charMenu, status) ||
          !WriteName(w, "pattern", u.charLimits.pattern, status))
        return false;
      w.Number("fullTextOptions", u.charLimits.fullTextOptions);
      break;
    case ZQDATA_TYPE_DIARY:
      w.Number("fullTextOptions", u.diaryLimits.fullTextOptions);
      break;
    case ZQDATA_TYPE_ENUM:
    case ZQDATA_TYPE_BITMASK:
      if (!WriteEnumLimits(w, u.enumLimits, status)) return false;
      break;
    case ZQDATA_TYPE_DECIMAL:
      if (!WriteName(w, "low", u.decimalLimits.rangeLow, status) ||
          !WriteName(w, "high", u.decimalLimits.rangeHigh, status))
        return false;
      w.Number("precision", u.decimalLimits.precision);
      break;
    case ZQDATA_TYPE_ATTACH:
      w.Number("maxSize", u.attachLimits.maxSize);
      w.Number("attachType", u.attachLimits.attachType);
      break;
    case ZQDATA_TYPE_CURRENCY:
      if (!WriteName(w, "low", u.currencyLimits.rangeLow, status) ||
          !WriteName(w, "high", u.currencyLimits.rangeHigh, status))
        return false;
      w.Number("precision", u.currencyLimits.precision);
      if (!WriteCurrencies(w, "functional", u.currencyLimits.functionalCurrencies, status) ||
          !WriteCurrencies(w, "allowable", u.currencyLimits.allowableCurrencies, status))
        return false;
      break;
    case ZQDATA_TYPE_DATE:
      w.Number("minDate", u.dateLimits.minDate);
      w.Number("maxDate", u.dateLimits.maxDate);
      break;
    case ZQDATA_TYPE_TABLE:
      if (!WriteTableLimits(w, u.tableLimits, status)) return false;
      break;
    case ZQDATA_TYPE_COLUMN:
      w.Number("parent", u.columnLimits.parent);
      w.Number("dataField", u.columnLimits.dataField);
      w.Number("dataSource", u.columnLimits.dataSource);
      w.Number("colLength", u.columnLimits.colLength);
      break;
    case ZQDATA_TYPE_VIEW:
      w.Number("maxLength", u.viewLimits.maxLength);
      break;
    case ZQDATA_TYPE_DISPLAY:
      w.Number("maxLength", u.displayLimits.maxLength);
      break;
    default:  // the data types without limits of their own
      break;
  }
  w.Close("limit");
  return true;
}

bool ReadLimit(const XmlNode *node, ZQFieldLimitStruct *limit, ZQStatusList *status) {
  *limit = {};
  if (!node) return true;
  const std::string *type = node->Attribute("dataType");
  limit->dataType = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
  const XmlNode &n = *node;
  auto &u = limit->u;
  switch (limit->dataType) {
    case ZQDATA_TYPE_INTEGER:
      u.intLimits = {Signed(n, "low"), Signed(n, "high")};
      return true;
    case ZQDATA_TYPE_REAL:
      u.realLimits = {ReadReal(n, "low"), ReadReal(n, "high"), Signed(n, "precision")};
      return true;
    case ZQDATA_TYPE_CHAR:
      u.charLimits.maxLength = ReadNumber(n, "maxLength");
      u.charLimits.menuStyle = ReadNumber(n, "menuStyle");
      u.charLimits.qbeMatchOperation = ReadNumber(n, "qbeMatch");
      u.charLimits.fullTextOptions = ReadNumber(n, "fullTextOptions");
      return ReadName(n, "charMenu", u.charLimits.charMenu, sizeof u.charLimits.charMenu, status) &&
             ReadOwnedText(n, "pattern", &u.charLimits.pattern, status);
    case ZQDATA_TYPE_DIARY:
      u.diaryLimits.fullTextOptions = ReadNumber(n, "fullTextOptions");
      return true;
    case ZQDATA_TYPE_ENUM:
    case ZQDATA_TYPE_BITMASK:
      return ReadEnumLimits(n, &u.enumLimits, status);
    case ZQDATA_TYPE_DECIMAL:
      u.decimalLimits.precision = Signed(n, "precision");
      return ReadOwnedText(n, "low", &u.decimalLimits.rangeLow, status) &&
             ReadOwnedText(n, "high", &u.decimalLimits.rangeHigh, status);
    case ZQDATA_TYPE_ATTACH:
      u.attachLimits = {ReadNumber(n, "maxSize"), ReadNumber(n, "attachType")};
      return true;
    case ZQDATA_TYPE_CURRENCY:
      u.currencyLimits.precision = Signed(n, "precision");
      return ReadOwnedText(n, "low", &u.currencyLimits.rangeLow, status) &&
             ReadOwnedText(n, "high", &u.currencyLimits.rangeHigh, status) &&
             ReadCurrencies(n.Child("functional"), &u.currencyLimits.functionalCurrencies, status) &&
             ReadCurrencies(n.Child("allowable"), &u.currencyLimits.allowableCurrencies, status);
    case ZQDATA_TYPE_DATE:
      u.dateLimits = {Signed(n, "minDate"), Signed(n, "maxDate")};
      return true;
    case ZQDATA_TYPE_TABLE:
      return ReadTableLimits(n, &u.tableLimits, status);
    case ZQDATA_TYPE_COLUMN:
      u.columnLimits = {ReadNumber(n, "parent"), ReadNumber(n, "dataField"), ReadNumber(n, "dataSource"),
                        ReadNumber(n, "colLength")};
      return true;
    case ZQDATA_TYPE_VIEW:
      u.viewLimits.maxLength = ReadNumber(n, "maxLength");
      return true;
    case ZQDATA_TYPE_DISPLAY:
      u.displayLimits.maxLength = ReadNumber(n, "maxLength");
      return true;
    default:
      return true;
  }
}

bool WriteCompound(XmlWriter &w, const ZQCompoundSchema *compound, ZQStatusList *status) {
  if (!compound) return true;
  switch (compound->schemaType) {
    case ZQSCHEMA_JOIN: {
      const ZQJoinSchema &j = compound->u.join;
      w.Open("join");
      if (!WriteName(w, "memberA", j.memberA, status) || !WriteName(w, "memberB", j.memberB, status) ||
          !WriteQualifier(w, &j.joinQual, status))
        return false;
      w.Number("option", j.option);
      w.Close("join");
      return true;
    }
    case ZQSCHEMA_VIEW:
      w.Open("view");
      if (!WriteName(w, "tableName", compound->u.view.tableName, status) ||
          !WriteName(w, "keyField", compound->u.view.keyField, status))
        return false;
      w.Close("view");
      return true;
    case ZQSCHEMA_VENDOR:
      w.Open("vendor");
      if (!WriteName(w, "vendorName", compound->u.vendor.vendorName, status) ||
          !WriteName(w, "tableName", compound->u.vendor.tableName, status))
        return false;
      w.Close("vendor");
      return true;
    default:
      return true;
  }
}

bool ReadCompound(const XmlNode &n, ZQCompoundSchema *compound, ZQStatusList *status) {
  *compound = {};
  compound->schemaType = ReadNumber(n, "schemaType");
  switch (compound->schemaType) {
    case ZQSCHEMA_JOIN: {
      const XmlNode *j = n.Child("join");
      if (!j) return Fail(status, ZQXMLERR_NO_OBJECT, "join");
      ZQJoinSchema &join = compound->u.join;
      join.option = ReadNumber(*j, "option");
      return ReadName(*j, "memberA", join.memberA, sizeof join.memberA, status) &&
             ReadName(*j, "memberB", join.memberB, sizeof join.memberB, status) &&
             ReadQualifier(j->Child("qualifier"), &join.joinQual, status);
    }
    case ZQSCHEMA_VIEW: {
      const XmlNode *v = n.Child("view");
      if (!v) return Fail(status, ZQXMLERR_NO_OBJECT, "view");
      return ReadName(*v, "tableName", compound->u.view.tableName, sizeof compound->u.view.tableName, status) &&
             ReadName(*v, "keyField", compound->u.view.keyField, sizeof compound->u.view.keyField, status);
    }
    case ZQSCHEMA_VENDOR: {
      const XmlNode *v = n.Child("vendor");
      if (!v) return Fail(status, ZQXMLERR_NO_OBJECT, "vendor");
      return ReadName(*v, "vendorName", compound->u.vendor.vendorName, sizeof compound->u.vendor.vendorName,
                      status) &&
             ReadName(*v, "tableName", compound->u.vendor.tableName, sizeof compound->u.vendor.tableName, status);
    }
    default:
      return true;
  }
}

bool WriteMapping(XmlWriter &w, const ZQFieldMappingStruct *map, ZQStatusList *status) {
  w.Number("mapping", map ? map->fieldType : 0);
  if (!map) return true;
  switch (map->fieldType) {
    case ZQFIELD_MAPPING_JOIN:
      w.Element("joinMapping", "", {{"schemaIndex", std::to_string(map->u.join.schemaIndex)},
                                    {"realId", std::to_string(map->u.join.realId)}});
      return true;
    case ZQFIELD_MAPPING_VIEW:
    case ZQFIELD_MAPPING_VENDOR:
      return WriteName(w, "columnName", map->u.view.fieldName, status);
    case ZQFIELD_MAPPING_NAMED:
      w.Open("namedMapping");
      if (!WriteName(w, "name", map->u.named.name, status)) return false;
      w.Number("number1", map->u.named.number1);
      w.Number("number2", map->u.named.number2);
      w.Close("namedMapping");
      return true;
    default:
      return true;
  }
}

bool ReadMapping(const XmlNode &n, ZQFieldMappingStruct *map, ZQStatusList *status) {
  *map = {};
  map->fieldType = ReadNumber(n, "mapping");
  switch (map->fieldType) {
    case ZQFIELD_MAPPING_JOIN:
      if (const XmlNode *j = n.Child("joinMapping")) {
        const std::string *index = j->Attribute("schemaIndex"), *id = j->Attribute("realId");
        map->u.join.schemaIndex = index ? static_cast<uint32_t>(strtoul(index->c_str(), nullptr, 10)) : 0;
        map->u.join.realId = id ? static_cast<ZQInternalId>(strtoul(id->c_str(), nullptr, 10)) : 0;
      }
      return true;
    case ZQFIELD_MAPPING_VIEW:
    case ZQFIELD_MAPPING_VENDOR:
      return ReadName(n, "columnName", map->u.view.fieldName, sizeof map->u.view.fieldName, status);
    case ZQFIELD_MAPPING_NAMED:
      if (const XmlNode *m = n.Child("namedMapping")) {
        map->u.named.number1 = ReadNumber(*m, "number1");
        map->u.named.number2 = ReadNumber(*m, "number2");
        return ReadName(*m, "name", map->u.named.name, sizeof map->u.named.name, status);
      }
      return true;
    default:
      return true;
  }
}
