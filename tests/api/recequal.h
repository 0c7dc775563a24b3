// recequal.h: deep comparison of API records for the copy tests. Two
// records are the same when every word and text matches and no owned
// member of one is shared with the other (a copy must own its memory).
#pragma once

#include <string.h>

#include <string>

#include "zqapi.h"

namespace receq {

// Collects the first difference as a path for the failure message.
struct Diff {
  std::string where;
  bool Fail(const std::string &what) {
    if (where.empty()) where = what;
    return false;
  }
};

inline bool Text(Diff &d, const char *what, const char *a, const char *b) {
  if (!a || !b) return a == b || d.Fail(std::string(what) + ": null vs text");
  if (a == b) return d.Fail(std::string(what) + ": shared text");
  return strcmp(a, b) == 0 || d.Fail(std::string(what) + ": '" + a + "' vs '" + b + "'");
}

inline bool Words(Diff &d, const char *what, const void *a, const void *b, size_t n) {
  return memcmp(a, b, n) == 0 || d.Fail(what);
}
#define RQ_WORD(d, a, b, m) Words(d, #m, &(a).m, &(b).m, sizeof((a).m))

template <class Ptr>
bool Owned(Diff &d, const char *what, const Ptr *a, const Ptr *b) {
  if (!a || !b) return a == b || d.Fail(std::string(what) + ": null vs set");
  return a != b || d.Fail(std::string(what) + ": shared");
}

// A list of flat items.
template <class List>
bool Flat(Diff &d, const char *what, const List &a, const List &b) {
  if (a.numItems != b.numItems) return d.Fail(std::string(what) + ": count");
  if (a.numItems == 0) return true;
  return Owned(d, what, a.items, b.items) && Words(d, what, a.items, b.items, a.numItems * sizeof(*a.items));
}

template <class List, class Fn>
bool Items(Diff &d, const char *what, const List &a, const List &b, Fn same) {
  if (a.numItems != b.numItems) return d.Fail(std::string(what) + ": count");
  if (a.numItems == 0) return true;
  if (!Owned(d, what, a.items, b.items)) return false;
  for (uint32_t i = 0; i < a.numItems; ++i)
    if (!same(d, a.items[i], b.items[i])) return d.Fail(std::string(what) + "[" + std::to_string(i) + "]");
  return true;
}

template <class T, class Fn>
bool Node(Diff &d, const char *what, const T *a, const T *b, Fn same) {
  if (!Owned(d, what, a, b)) return false;
  return !a || same(d, *a, *b) || d.Fail(what);
}

bool Same(Diff &d, const ZQValueStruct &a, const ZQValueStruct &b);
bool Same(Diff &d, const ZQQualifierStruct &a, const ZQQualifierStruct &b);
bool Same(Diff &d, const ZQAssignStruct &a, const ZQAssignStruct &b);
bool Same(Diff &d, const ZQCharMenuStruct &a, const ZQCharMenuStruct &b);

inline bool Same(Diff &d, const ZQCurrencyStruct &a, const ZQCurrencyStruct &b) {
  return Text(d, "currency value", a.value, b.value) && RQ_WORD(d, a, b, currencyCode) &&
         RQ_WORD(d, a, b, conversionDate) &&
         Items(d, "functional", a.funcList, b.funcList, [](Diff &d, auto &x, auto &y) {
           return Text(d, "functional value", x.value, y.value) && RQ_WORD(d, x, y, currencyCode);
         });
}

inline bool Same(Diff &d, const ZQValueStruct &a, const ZQValueStruct &b) {
  if (a.dataType != b.dataType) return d.Fail("data type");
  switch (a.dataType) {
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      return Text(d, "value text", a.u.charVal, b.u.charVal);
    case ZQDATA_TYPE_BYTES:
      return Node(d, "byte list", a.u.byteListVal, b.u.byteListVal, [](Diff &d, auto &x, auto &y) {
        return RQ_WORD(d, x, y, type) && RQ_WORD(d, x, y, numItems) &&
               (x.numItems == 0 || (Owned(d, "bytes", x.bytes, y.bytes) && Words(d, "bytes", x.bytes, y.bytes, x.numItems)));
      });
    case ZQDATA_TYPE_ATTACH:
      return Node(d, "attachment", a.u.attachVal, b.u.attachVal, [](Diff &d, auto &x, auto &y) {
        if (!Text(d, "attach name", x.name, y.name) || !RQ_WORD(d, x, y, origSize) || !RQ_WORD(d, x, y, compSize) ||
            !RQ_WORD(d, x, y, loc.locType))
          return false;
        if (x.loc.locType == ZQLOC_FILENAME) return Text(d, "attach file", x.loc.u.filename, y.loc.u.filename);
        if (x.loc.locType == ZQLOC_BUFFER)
          return RQ_WORD(d, x, y, loc.u.buf.bufSize) && Owned(d, "buffer", x.loc.u.buf.buffer, y.loc.u.buf.buffer) &&
                 Words(d, "buffer", x.loc.u.buf.buffer, y.loc.u.buf.buffer, x.loc.u.buf.bufSize);
        return true;
      });
    case ZQDATA_TYPE_CURRENCY:
      return Node(d, "currency", a.u.currencyVal, b.u.currencyVal,
                  [](Diff &d, auto &x, auto &y) { return Same(d, x, y); });
    case ZQDATA_TYPE_COORDS:
      return Node(d, "coords", a.u.coordListVal, b.u.coordListVal,
                  [](Diff &d, auto &x, auto &y) { return Flat(d, "coord items", x, y); });
    default:
      return RQ_WORD(d, a, b, u);
  }
}

inline bool Same(Diff &d, const ZQValueList &a, const ZQValueList &b) {
  return Items(d, "values", a, b, [](Diff &d, auto &x, auto &y) { return Same(d, x, y); });
}

inline bool Same(Diff &d, const ZQFieldValueList &a, const ZQFieldValueList &b) {
  return Items(d, "field values", a, b,
               [](Diff &d, auto &x, auto &y) { return RQ_WORD(d, x, y, fieldId) && Same(d, x.value, y.value); });
}

bool Same(Diff &d, const ZQFieldValueOrArithStruct &a, const ZQFieldValueOrArithStruct &b);

template <class Op>
bool SameOperands(Diff &d, const Op &a, const Op &b) {
  if (a.operation != b.operation) return d.Fail("operation");
  if (a.operation != ZQARITH_OP_NEGATE && !Same(d, a.operandLeft, b.operandLeft)) return d.Fail("left");
  return Same(d, a.operandRight, b.operandRight) || d.Fail("right");
}

inline bool Same(Diff &d, const ZQFieldValueOrArithStruct &a, const ZQFieldValueOrArithStruct &b) {
  if (a.tag != b.tag) return d.Fail("operand tag");
  switch (a.tag) {
    case ZQVALUE:
      return Same(d, a.u.value, b.u.value);
    case ZQARITH:
      return Node(d, "arith", a.u.arithOp, b.u.arithOp, [](Diff &d, auto &x, auto &y) { return SameOperands(d, x, y); });
    case ZQVALUE_SET:
      return Same(d, a.u.valueSet, b.u.valueSet);
    case ZQCURRENCY_FLD:
    case ZQCURRENCY_FLD_TRAN:
    case ZQCURRENCY_FLD_DB:
    case ZQCURRENCY_FLD_CURRENT:
      return Node(d, "currency part", a.u.currencyField, b.u.currencyField,
                  [](Diff &d, auto &x, auto &y) { return Words(d, "currency part", &x, &y, sizeof x); });
    case ZQQUERY:
      return Node(d, "query", a.u.queryValue, b.u.queryValue, [](Diff &d, auto &x, auto &y) {
        return RQ_WORD(d, x, y, schema) && RQ_WORD(d, x, y, server) && RQ_WORD(d, x, y, valueField) &&
               RQ_WORD(d, x, y, multiMatchCode) &&
               Node(d, "query qual", x.qualifier, y.qualifier, [](Diff &d, auto &p, auto &q) { return Same(d, p, q); });
      });
    default:
      return RQ_WORD(d, a, b, u);
  }
}

inline bool Same(Diff &d, const ZQQualifierStruct &a, const ZQQualifierStruct &b) {
  if (a.operation != b.operation) return d.Fail("qualifier operation");
  auto same = [](Diff &d, auto &x, auto &y) { return Same(d, x, y); };
  switch (a.operation) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      return Node(d, "and/or left", a.u.andor.operandLeft, b.u.andor.operandLeft, same) &&
             Node(d, "and/or right", a.u.andor.operandRight, b.u.andor.operandRight, same);
    case ZQCOND_NOT:
      return Node(d, "not", a.u.notQual, b.u.notQual, same);
    case ZQCOND_REL_OP:
      return Node(d, "relop", a.u.relOp, b.u.relOp, [](Diff &d, auto &x, auto &y) { return SameOperands(d, x, y); });
    case ZQCOND_FROM_FIELD:
      return RQ_WORD(d, a, b, u.fieldId);
    default:
      return true;
  }
}

inline bool Same(Diff &d, const ZQAssignFieldStruct &a, const ZQAssignFieldStruct &b) {
  if (!RQ_WORD(d, a, b, server) || !RQ_WORD(d, a, b, schema) || !RQ_WORD(d, a, b, tag) ||
      !RQ_WORD(d, a, b, noMatchOption) || !RQ_WORD(d, a, b, multiMatchOption) || !Same(d, a.qualifier, b.qualifier))
    return false;
  if (a.tag == ZQASSIGN_FIELD_TAG_CURRENCY)
    return Node(d, "assign currency", a.u.currencyField, b.u.currencyField,
                [](Diff &d, auto &x, auto &y) { return Words(d, "currency part", &x, &y, sizeof x); });
  return RQ_WORD(d, a, b, u);
}

template <class Count, class Ptr>
bool SameAssigns(Diff &d, Count na, Ptr *a, Count nb, Ptr *b) {
  struct L {
    uint32_t numItems;
    Ptr *items;
  } la{na, a}, lb{nb, b};
  return Items(d, "assignments", la, lb, [](Diff &d, auto &x, auto &y) { return Same(d, x, y); });
}

inline bool Same(Diff &d, const ZQAssignStruct &a, const ZQAssignStruct &b) {
  if (a.assignType != b.assignType) return d.Fail("assign type");
  auto same = [](Diff &d, auto &x, auto &y) { return Same(d, x, y); };
  switch (a.assignType) {
    case ZQASSIGN_TYPE_VALUE:
      return Same(d, a.u.value, b.u.value);
    case ZQASSIGN_TYPE_FIELD:
      return Node(d, "assign field", a.u.field, b.u.field, same);
    case ZQASSIGN_TYPE_PROCESS:
      return Text(d, "process", a.u.process, b.u.process);
    case ZQASSIGN_TYPE_ARITH:
      return Node(d, "assign arith", a.u.arithOp, b.u.arithOp,
                  [](Diff &d, auto &x, auto &y) { return SameOperands(d, x, y); });
    case ZQASSIGN_TYPE_FUNCTION:
      return Node(d, "function", a.u.function, b.u.function, [](Diff &d, auto &x, auto &y) {
        return RQ_WORD(d, x, y, functionCode) && SameAssigns(d, x.numItems, x.parameterList, y.numItems, y.parameterList);
      });
    case ZQASSIGN_TYPE_DDE:
      return Node(d, "dde", a.u.dde, b.u.dde, [](Diff &d, auto &x, auto &y) {
        return Text(d, "service", x.serviceName, y.serviceName) && Text(d, "topic", x.topic, y.topic) &&
               Text(d, "item", x.item, y.item) && RQ_WORD(d, x, y, action) &&
               Text(d, "path", x.pathToProgram, y.pathToProgram) && Text(d, "command", x.command, y.command);
      });
    case ZQASSIGN_TYPE_SQL:
      return Node(d, "sql", a.u.sql, b.u.sql, [](Diff &d, auto &x, auto &y) {
        return RQ_WORD(d, x, y, server) && Text(d, "sql", x.sqlCommand, y.sqlCommand) &&
               RQ_WORD(d, x, y, valueIndex) && RQ_WORD(d, x, y, noMatchOption) && RQ_WORD(d, x, y, multiMatchOption);
      });
    case ZQASSIGN_TYPE_FILTER_API:
      return Node(d, "filter api", a.u.filterApi, b.u.filterApi, [](Diff &d, auto &x, auto &y) {
        return RQ_WORD(d, x, y, serviceName) && RQ_WORD(d, x, y, valueIndex) &&
               SameAssigns(d, x.numItems, x.inputValues, y.numItems, y.inputValues);
      });
    default:
      return true;
  }
}

inline bool Same(Diff &d, const ZQFieldAssignList &a, const ZQFieldAssignList &b) {
  return Items(d, "field assigns", a, b, [](Diff &d, auto &x, auto &y) {
    return RQ_WORD(d, x, y, fieldId) && Same(d, x.assignment, y.assignment);
  });
}

inline bool Same(Diff &d, const ZQPushFieldsList &a, const ZQPushFieldsList &b) {
  return Items(d, "push fields", a, b,
               [](Diff &d, auto &x, auto &y) { return Same(d, x.field, y.field) && Same(d, x.assign, y.assign); });
}

inline bool Same(Diff &d, const ZQPropList &a, const ZQPropList &b) {
  return Items(d, "props", a, b,
               [](Diff &d, auto &x, auto &y) { return RQ_WORD(d, x, y, prop) && Same(d, x.value, y.value); });
}

inline bool Same(Diff &d, const ZQCharMenuStruct &a, const ZQCharMenuStruct &b) {
  if (a.menuType != b.menuType) return d.Fail("menu type");
  switch (a.menuType) {
    case ZQCHAR_MENU_LIST:
      return Items(d, "menu items", a.u.menuList, b.u.menuList, [](Diff &d, auto &x, auto &y) {
        if (!RQ_WORD(d, x, y, menuLabel) || !RQ_WORD(d, x, y, menuType)) return false;
        if (x.menuType == ZQMENU_TYPE_VALUE) return Text(d, "menu value", x.u.menuValue, y.u.menuValue);
        return Node(d, "submenu", x.u.childMenu, y.u.childMenu, [](Diff &d, auto &p, auto &q) { return Same(d, p, q); });
      });
    case ZQCHAR_MENU_QUERY:
      return RQ_WORD(d, a, b, u.menuQuery.schema) && RQ_WORD(d, a, b, u.menuQuery.labelField) &&
             Same(d, a.u.menuQuery.qualifier, b.u.menuQuery.qualifier);
    case ZQCHAR_MENU_FILE:
      return RQ_WORD(d, a, b, u.menuFile.fileLocation) &&
             Text(d, "menu file", a.u.menuFile.filename, b.u.menuFile.filename);
    case ZQCHAR_MENU_SQL:
      return RQ_WORD(d, a, b, u.menuSQL.server) && RQ_WORD(d, a, b, u.menuSQL.labelIndex) &&
             Text(d, "menu sql", a.u.menuSQL.sqlCommand, b.u.menuSQL.sqlCommand);
    case ZQCHAR_MENU_SS:
      return RQ_WORD(d, a, b, u.menuSS.menuName) && Same(d, a.u.menuSS.keywordList, b.u.menuSS.keywordList) &&
             Same(d, a.u.menuSS.parameterList, b.u.menuSS.parameterList) &&
             Items(d, "extern quals", a.u.menuSS.externList, b.u.menuSS.externList,
                   [](Diff &d, auto &x, auto &y) { return Same(d, x, y); }) &&
             Text(d, "ss server", a.u.menuSS.server, b.u.menuSS.server) &&
             Text(d, "ss schema", a.u.menuSS.schema, b.u.menuSS.schema);
    default:
      return RQ_WORD(d, a, b, u);
  }
}

inline bool Same(Diff &d, const ZQFieldLimitStruct &a, const ZQFieldLimitStruct &b) {
  if (a.dataType != b.dataType) return d.Fail("limit type");
  switch (a.dataType) {
    case ZQDATA_TYPE_CHAR:
      return RQ_WORD(d, a, b, u.charLimits.maxLength) && Text(d, "pattern", a.u.charLimits.pattern, b.u.charLimits.pattern);
    case ZQDATA_TYPE_ENUM:
    case ZQDATA_TYPE_BITMASK: {
      const ZQEnumLimitsStruct &x = a.u.enumLimits, &y = b.u.enumLimits;
      if (x.listStyle != y.listStyle) return d.Fail("enum style");
      if (x.listStyle == ZQENUM_STYLE_REGULAR) return Flat(d, "enum names", x.u.regularList, y.u.regularList);
      if (x.listStyle == ZQENUM_STYLE_CUSTOM) return Flat(d, "enum items", x.u.customList, y.u.customList);
      return Node(d, "enum query", x.u.queryList.qualifier, y.u.queryList.qualifier,
                  [](Diff &d, auto &p, auto &q) { return Same(d, p, q); }) &&
             RQ_WORD(d, x, y, u.queryList.schema);
    }
    case ZQDATA_TYPE_DECIMAL:
      return Text(d, "low", a.u.decimalLimits.rangeLow, b.u.decimalLimits.rangeLow) &&
             Text(d, "high", a.u.decimalLimits.rangeHigh, b.u.decimalLimits.rangeHigh);
    case ZQDATA_TYPE_CURRENCY:
      return Text(d, "low", a.u.currencyLimits.rangeLow, b.u.currencyLimits.rangeLow) &&
             Text(d, "high", a.u.currencyLimits.rangeHigh, b.u.currencyLimits.rangeHigh) &&
             Flat(d, "functional", a.u.currencyLimits.functionalCurrencies, b.u.currencyLimits.functionalCurrencies) &&
             Flat(d, "allowable", a.u.currencyLimits.allowableCurrencies, b.u.currencyLimits.allowableCurrencies);
    case ZQDATA_TYPE_TABLE:
      return RQ_WORD(d, a, b, u.tableLimits.numColumns) && RQ_WORD(d, a, b, u.tableLimits.schema) &&
             Same(d, a.u.tableLimits.qualifier, b.u.tableLimits.qualifier);
    default:
      return RQ_WORD(d, a, b, u);
  }
}

inline bool Same(Diff &d, const ZQFieldInfoStruct &a, const ZQFieldInfoStruct &b) {
  auto props = [](Diff &d, auto &x, auto &y) { return RQ_WORD(d, x, y, vui) && Same(d, x.props, y.props); };
  return RQ_WORD(d, a, b, fieldId) && RQ_WORD(d, a, b, fieldName) && RQ_WORD(d, a, b, fieldMap) &&
         RQ_WORD(d, a, b, dataType) && RQ_WORD(d, a, b, owner) && Same(d, a.defaultVal, b.defaultVal) &&
         Flat(d, "permissions", a.permList, b.permList) && Same(d, a.limit, b.limit) &&
         Same(d, a.dInstanceList.commonProps, b.dInstanceList.commonProps) &&
         Items(d, "display instances", a.dInstanceList, b.dInstanceList, props) &&
         Text(d, "help", a.helpText, b.helpText) && Text(d, "diary", a.changeDiary, b.changeDiary);
}


inline bool Same(Diff &d, const ZQCOMValueStruct &a, const ZQCOMValueStruct &b) {
  if (!Text(d, "value iid", a.valueIId, b.valueIId) || !RQ_WORD(d, a, b, valueType)) return false;
  return a.valueType == ZQCOM_VALUE_TYPE_VALUE ? Same(d, a.u.value, b.u.value) : RQ_WORD(d, a, b, u.fieldId);
}

inline bool Same(Diff &d, const ZQCallGuideStruct &a, const ZQCallGuideStruct &b) {
  return RQ_WORD(d, a, b, serverName) && RQ_WORD(d, a, b, guideName) &&
         Same(d, a.inputValueFieldPairs, b.inputValueFieldPairs) &&
         Same(d, a.outputValueFieldPairs, b.outputValueFieldPairs);
}

inline bool Same(Diff &d, const ZQFilterActionStruct &a, const ZQFilterActionStruct &b) {
  if (a.action != b.action) return d.Fail("filter action");
  switch (a.action) {
    case ZQFILTER_ACTION_NOTIFY: {
      const ZQFilterActionNotify &x = a.u.notify, &y = b.u.notify;
      if (!Text(d, "user", x.user, y.user) || !Text(d, "notify text", x.notifyText, y.notifyText) ||
          !Text(d, "subject", x.subjectText, y.subjectText) || !RQ_WORD(d, x, y, notifyMechanism) ||
          !RQ_WORD(d, x, y, fieldIdListType))
        return false;
      if (x.fieldIdListType == ZQNOTIFY_FIELDS_LIST && !Flat(d, "notify fields", x.fieldIdList, y.fieldIdList))
        return false;
      return Node(d, "advanced", x.notifyAdvanced, y.notifyAdvanced, [](Diff &d, auto &p, auto &q) {
        const char *const *pa = &p.from;
        const char *const *qa = &q.from;
        for (int i = 0; i < 9; ++i)
          if (!Text(d, "advanced text", pa[i], qa[i])) return false;
        return true;
      });
    }
    case ZQFILTER_ACTION_MESSAGE:
      return RQ_WORD(d, a, b, u.message.messageNum) &&
             Text(d, "message", a.u.message.messageText, b.u.message.messageText);
    case ZQFILTER_ACTION_LOG:
    case ZQFILTER_ACTION_PROCESS:
      return Text(d, "log/process", a.u.logFile, b.u.logFile);
    case ZQFILTER_ACTION_FIELDS:
      return RQ_WORD(d, a, b, u.setFields.sampleSchema) && Same(d, a.u.setFields.fieldList, b.u.setFields.fieldList);
    case ZQFILTER_ACTION_FIELDP:
      return Same(d, a.u.pushFields.pushFieldsList, b.u.pushFields.pushFieldsList);
    case ZQFILTER_ACTION_SQL:
      return Text(d, "sql", a.u.sqlCommand.command, b.u.sqlCommand.command);
    case ZQFILTER_ACTION_CALLGUIDE:
      return Same(d, a.u.callGuide, b.u.callGuide);
    case ZQFILTER_ACTION_GOTOGUIDELABEL:
      return Text(d, "label", a.u.gotoGuide.label, b.u.gotoGuide.label);
    default:
      return RQ_WORD(d, a, b, u.gotoAction);
  }
}

inline bool Same(Diff &d, const ZQActiveLinkActionStruct &a, const ZQActiveLinkActionStruct &b) {
  if (a.action != b.action) return d.Fail("active link action");
  switch (a.action) {
    case ZQACTIVE_LINK_ACTION_MACRO:
      return RQ_WORD(d, a, b, u.macro.macroName) && Text(d, "macro", a.u.macro.macroText, b.u.macro.macroText) &&
             Items(d, "macro parms", a.u.macro.macroParms, b.u.macro.macroParms, [](Diff &d, auto &x, auto &y) {
               return RQ_WORD(d, x, y, name) && Text(d, "parm value", x.value, y.value);
             });
    case ZQACTIVE_LINK_ACTION_FIELDS:
      return Same(d, a.u.setFields.fieldList, b.u.setFields.fieldList);
    case ZQACTIVE_LINK_ACTION_PROCESS:
      return Text(d, "process", a.u.process, b.u.process);
    case ZQACTIVE_LINK_ACTION_MESSAGE:
      return RQ_WORD(d, a, b, u.message.messageNum) && RQ_WORD(d, a, b, u.message.usePromptingPane) &&
             Text(d, "message", a.u.message.messageText, b.u.message.messageText);
    case ZQACTIVE_LINK_ACTION_SET_CHAR:
      return Text(d, "char menu", a.u.characteristics.charMenu, b.u.characteristics.charMenu) &&
             Same(d, a.u.characteristics.props, b.u.characteristics.props);
    case ZQACTIVE_LINK_ACTION_DDE:
      return Text(d, "service", a.u.dde.serviceName, b.u.dde.serviceName) &&
             Text(d, "topic", a.u.dde.topic, b.u.dde.topic) && Text(d, "command", a.u.dde.command, b.u.dde.command);
    case ZQACTIVE_LINK_ACTION_FIELDP:
      return Same(d, a.u.pushFields.pushFieldsList, b.u.pushFields.pushFieldsList);
    case ZQACTIVE_LINK_ACTION_SQL:
      return RQ_WORD(d, a, b, u.sqlCommand.server) && Text(d, "sql", a.u.sqlCommand.command, b.u.sqlCommand.command);
    case ZQACTIVE_LINK_ACTION_AUTO: {
      const ZQAutomationStruct &x = a.u.automation, &y = b.u.automation;
      return Text(d, "auto server", x.autoServerName, y.autoServerName) && Text(d, "clsid", x.clsId, y.clsId) &&
             Text(d, "auto action", x.action, y.action) &&
             Items(d, "methods", x.methodList, y.methodList, [](Diff &d, auto &p, auto &q) {
               return Text(d, "method", p.methodName, q.methodName) && Text(d, "iid", p.methodIId, q.methodIId) &&
                      Same(d, p.methodValue, q.methodValue) &&
                      Items(d, "parms", p.parameterList, q.parameterList, [](Diff &d, auto &r, auto &s) {
                        return Text(d, "parm", r.parmName, s.parmName) && Same(d, r.parmValue, s.parmValue);
                      });
             });
    }
    case ZQACTIVE_LINK_ACTION_OPENDLG: {
      const ZQOpenDlgStruct &x = a.u.openDlg, &y = b.u.openDlg;
      return RQ_WORD(d, x, y, schemaName) && Same(d, x.inputValueFieldPairs, y.inputValueFieldPairs) &&
             Same(d, x.outputValueFieldPairs, y.outputValueFieldPairs) &&
             Text(d, "target", x.targetLocation, y.targetLocation) && Same(d, x.query, y.query) &&
             Text(d, "dlg message", x.msg.messageText, y.msg.messageText) &&
             Text(d, "report", x.reportString, y.reportString) && Flat(d, "sort", x.sortOrderList, y.sortOrderList);
    }
    case ZQACTIVE_LINK_ACTION_CALLGUIDE:
      return Same(d, a.u.callGuide, b.u.callGuide);
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
      return Text(d, "label", a.u.gotoGuide.label, b.u.gotoGuide.label);
    case ZQACTIVE_LINK_ACTION_WAIT:
      return Text(d, "wait", a.u.waitAction.continueButtonTitle, b.u.waitAction.continueButtonTitle);
    default:
      return RQ_WORD(d, a, b, u.gotoAction);
  }
}

}  // namespace receq
