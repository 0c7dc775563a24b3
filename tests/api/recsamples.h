// recsamples.h: fully populated sample records on the library's heap, one
// builder per family, for the Free and copy tests. Every owned member is
// set, so a Free or copy that skips one shows up as a leak or a mismatch.
#pragma once

#include <string.h>

#include "heapcheck.h"

// Fills a fixed-width name; the buffers are zeroed, so a cut text stays
// terminated.
inline void SetName(char *dst, size_t size, const char *s) {
  size_t n = strlen(s);
  memcpy(dst, s, n < size ? n : size - 1);
}
#define SET_NAME(field, s) SetName(field, sizeof(field), s)

inline ZQValueStruct CharValue(const char *s) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_CHAR;
  v.u.charVal = Text(s);
  return v;
}

inline ZQValueStruct IntValue(int32_t i) {
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_INTEGER;
  v.u.intVal = i;
  return v;
}

// A value of the given data type with every owned member present.
inline ZQValueStruct SampleValue(uint32_t type) {
  ZQValueStruct v{};
  v.dataType = type;
  switch (type) {
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      v.u.charVal = Text(type == ZQDATA_TYPE_DECIMAL ? "12.50" : "some text");
      break;
    case ZQDATA_TYPE_BYTES: {
      ZQByteList *b = New<ZQByteList>();
      b->type = 7;
      b->numItems = 3;
      b->bytes = NewArray<unsigned char>(3);
      b->bytes[0] = 1, b->bytes[1] = 2, b->bytes[2] = 0xFF;
      v.u.byteListVal = b;
      break;
    }
    case ZQDATA_TYPE_ATTACH: {
      ZQAttachStruct *a = New<ZQAttachStruct>();
      a->name = Text("report.txt");
      a->origSize = 5;
      a->compSize = 5;
      a->loc.locType = ZQLOC_BUFFER;
      a->loc.u.buf.bufSize = 5;
      a->loc.u.buf.buffer = NewArray<unsigned char>(5);
      memcpy(a->loc.u.buf.buffer, "hello", 5);
      v.u.attachVal = a;
      break;
    }
    case ZQDATA_TYPE_CURRENCY: {
      ZQCurrencyStruct *c = New<ZQCurrencyStruct>();
      c->value = Text("10.00");
      SET_NAME(c->currencyCode, "USD");
      c->conversionDate = 1000;
      c->funcList.numItems = 2;
      c->funcList.items = NewArray<ZQFuncCurrencyStruct>(2);
      c->funcList.items[0].value = Text("9.10");
      SET_NAME(c->funcList.items[0].currencyCode, "EUR");
      c->funcList.items[1].value = Text("1500");
      SET_NAME(c->funcList.items[1].currencyCode, "JPY");
      v.u.currencyVal = c;
      break;
    }
    case ZQDATA_TYPE_COORDS: {
      ZQCoordList *c = New<ZQCoordList>();
      c->numItems = 2;
      c->items = NewArray<ZQCoordStruct>(2);
      c->items[0] = {1, 2};
      c->items[1] = {-3, 4};
      v.u.coordListVal = c;
      break;
    }
    case ZQDATA_TYPE_REAL:
      v.u.realVal = 2.5;
      break;
    default:
      v.u.ulongVal = 42;
      break;
  }
  return v;
}

// Every data type that carries a value, owned or not.
static const uint32_t kValueTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 40, 41, 42, 43};

inline ZQFieldValueList SampleFieldValues() {
  ZQFieldValueList l{};
  l.numItems = 3;
  l.items = NewArray<ZQFieldValueStruct>(3);
  l.items[0] = {8, CharValue("summary")};
  l.items[1] = {7, IntValue(1)};
  l.items[2] = {536870913, SampleValue(ZQDATA_TYPE_CURRENCY)};
  return l;
}

inline ZQQualifierStruct *RelOp(uint32_t op, ZQFieldValueOrArithStruct left, ZQFieldValueOrArithStruct right) {
  ZQQualifierStruct *q = New<ZQQualifierStruct>();
  q->operation = ZQCOND_REL_OP;
  q->u.relOp = New<ZQRelOpStruct>();
  q->u.relOp->operation = op;
  q->u.relOp->operandLeft = left;
  q->u.relOp->operandRight = right;
  return q;
}

inline ZQFieldValueOrArithStruct FieldOperand(ZQInternalId id) {
  ZQFieldValueOrArithStruct o{};
  o.tag = ZQFIELD;
  o.u.fieldId = id;
  return o;
}

inline ZQFieldValueOrArithStruct ValueOperand(ZQValueStruct v) {
  ZQFieldValueOrArithStruct o{};
  o.tag = ZQVALUE;
  o.u.value = v;
  return o;
}

inline ZQQualifierStruct *Join(uint32_t op, ZQQualifierStruct *left, ZQQualifierStruct *right) {
  ZQQualifierStruct *q = New<ZQQualifierStruct>();
  q->operation = op;
  if (op == ZQCOND_NOT) {
    q->u.notQual = left;
  } else {
    q->u.andor.operandLeft = left;
    q->u.andor.operandRight = right;
  }
  return q;
}

// A tree that uses every node kind and every operand tag that owns memory.
// The NEGATE's left operand is deliberately garbage: nothing may read it.
inline ZQQualifierStruct *SampleQualifier() {
  ZQFieldValueOrArithStruct arith{};
  arith.tag = ZQARITH;
  arith.u.arithOp = New<ZQArithOpStruct>();
  arith.u.arithOp->operation = ZQARITH_OP_NEGATE;
  arith.u.arithOp->operandLeft.tag = ZQARITH;
  arith.u.arithOp->operandLeft.u.arithOp = reinterpret_cast<ZQArithOpStruct *>(uintptr_t{0xDEAD0000});
  ZQFieldValueOrArithStruct inner{};
  inner.tag = ZQARITH;
  inner.u.arithOp = New<ZQArithOpStruct>();
  inner.u.arithOp->operation = ZQARITH_OP_ADD;
  inner.u.arithOp->operandLeft = FieldOperand(3);
  inner.u.arithOp->operandRight = ValueOperand(SampleValue(ZQDATA_TYPE_DECIMAL));
  arith.u.arithOp->operandRight = inner;

  ZQFieldValueOrArithStruct set{};
  set.tag = ZQVALUE_SET;
  set.u.valueSet.numItems = 2;
  set.u.valueSet.items = NewArray<ZQValueStruct>(2);
  set.u.valueSet.items[0] = CharValue("a");
  set.u.valueSet.items[1] = SampleValue(ZQDATA_TYPE_ATTACH);

  ZQFieldValueOrArithStruct currency{};
  currency.tag = ZQCURRENCY_FLD_TRAN;
  currency.u.currencyField = New<ZQCurrencyPartStruct>();
  currency.u.currencyField->fieldId = 9;
  currency.u.currencyField->partTag = 4;
  SET_NAME(currency.u.currencyField->currencyCode, "USD");

  ZQFieldValueOrArithStruct query{};
  query.tag = ZQQUERY;
  query.u.queryValue = New<ZQQueryValueStruct>();
  SET_NAME(query.u.queryValue->schema, "Other Form");
  SET_NAME(query.u.queryValue->server, "srv");
  query.u.queryValue->qualifier = RelOp(ZQREL_OP_LIKE, FieldOperand(8), ValueOperand(CharValue("%x%")));
  query.u.queryValue->valueField = 8;
  query.u.queryValue->multiMatchCode = ZQQUERY_VALUE_MULTI_FIRST;

  ZQFieldValueOrArithStruct history{};
  history.tag = ZQSTAT_HISTORY;
  history.u.statHistory = {2, ZQSTAT_HISTORY_TIME};

  ZQQualifierStruct *fromField = New<ZQQualifierStruct>();
  fromField->operation = ZQCOND_FROM_FIELD;
  fromField->u.fieldId = 77;

  ZQQualifierStruct *left = Join(ZQCOND_AND, RelOp(ZQREL_OP_EQUAL, FieldOperand(1), arith),
                                 Join(ZQCOND_NOT, RelOp(ZQREL_OP_IN, FieldOperand(2), set), nullptr));
  ZQQualifierStruct *right = Join(ZQCOND_OR, RelOp(ZQREL_OP_GREATER, currency, query),
                                  Join(ZQCOND_AND, RelOp(ZQREL_OP_LESS, history, ValueOperand(IntValue(5))),
                                       fromField));
  return Join(ZQCOND_OR, left, right);
}

// Moves a heap node into an inline qualification.
inline void Inline(ZQQualifierStruct *dst, ZQQualifierStruct *node) {
  *dst = *node;
  ZQFree(node);
}

inline ZQAssignFieldStruct *SampleAssignField() {
  ZQAssignFieldStruct *f = New<ZQAssignFieldStruct>();
  SET_NAME(f->server, "srv");
  SET_NAME(f->schema, "Source");
  Inline(&f->qualifier, SampleQualifier());
  f->tag = ZQASSIGN_FIELD_TAG_CURRENCY;
  f->u.currencyField = New<ZQCurrencyPartStruct>();
  f->u.currencyField->fieldId = 12;
  f->noMatchOption = 1;
  f->multiMatchOption = 2;
  return f;
}

// Assignments of every type, nested through arithmetic, functions and the
// filter API.
inline ZQAssignStruct SampleAssign(uint32_t type) {
  ZQAssignStruct a{};
  a.assignType = type;
  switch (type) {
    case ZQASSIGN_TYPE_VALUE:
      a.u.value = SampleValue(ZQDATA_TYPE_CHAR);
      break;
    case ZQASSIGN_TYPE_FIELD:
      a.u.field = SampleAssignField();
      break;
    case ZQASSIGN_TYPE_PROCESS:
      a.u.process = Text("$PROCESS$ echo 1");
      break;
    case ZQASSIGN_TYPE_ARITH:
      a.u.arithOp = New<ZQArithOpAssignStruct>();
      a.u.arithOp->operation = ZQARITH_OP_MULTIPLY;
      a.u.arithOp->operandLeft = SampleAssign(ZQASSIGN_TYPE_VALUE);
      a.u.arithOp->operandRight = SampleAssign(ZQASSIGN_TYPE_FIELD);
      break;
    case ZQASSIGN_TYPE_FUNCTION:
      a.u.function = New<ZQFunctionAssignStruct>();
      a.u.function->functionCode = ZQFUNCTION_SUBSTR;
      a.u.function->numItems = 2;
      a.u.function->parameterList = NewArray<ZQAssignStruct>(2);
      a.u.function->parameterList[0] = SampleAssign(ZQASSIGN_TYPE_PROCESS);
      a.u.function->parameterList[1] = SampleAssign(ZQASSIGN_TYPE_SQL);
      break;
    case ZQASSIGN_TYPE_DDE:
      a.u.dde = New<ZQDDEStruct>();
      a.u.dde->serviceName = Text("svc");
      a.u.dde->topic = Text("topic");
      a.u.dde->item = Text("item");
      a.u.dde->action = 3;
      a.u.dde->pathToProgram = Text("c:\\p.exe");
      a.u.dde->command = Text("cmd");
      break;
    case ZQASSIGN_TYPE_SQL:
      a.u.sql = New<ZQAssignSQLStruct>();
      SET_NAME(a.u.sql->server, "db");
      a.u.sql->sqlCommand = Text("SELECT 1");
      a.u.sql->valueIndex = 1;
      break;
    case ZQASSIGN_TYPE_FILTER_API:
      a.u.filterApi = New<ZQAssignFilterApiStruct>();
      SET_NAME(a.u.filterApi->serviceName, "plugin");
      a.u.filterApi->numItems = 2;
      a.u.filterApi->inputValues = NewArray<ZQAssignStruct>(2);
      a.u.filterApi->inputValues[0] = SampleAssign(ZQASSIGN_TYPE_ARITH);
      a.u.filterApi->inputValues[1] = SampleAssign(ZQASSIGN_TYPE_FUNCTION);
      a.u.filterApi->valueIndex = 1;
      break;
    default:
      break;
  }
  return a;
}

static const uint32_t kAssignTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

inline ZQFieldAssignList SampleFieldAssigns() {
  ZQFieldAssignList l{};
  l.numItems = 3;
  l.items = NewArray<ZQFieldAssignStruct>(3);
  l.items[0] = {8, SampleAssign(ZQASSIGN_TYPE_FILTER_API)};
  l.items[1] = {9, SampleAssign(ZQASSIGN_TYPE_DDE)};
  l.items[2] = {10, SampleAssign(ZQASSIGN_TYPE_VALUE)};
  return l;
}

inline ZQPushFieldsList SamplePushFields() {
  ZQPushFieldsList l{};
  l.numItems = 2;
  l.items = NewArray<ZQPushFieldsStruct>(2);
  for (uint32_t i = 0; i < 2; ++i) {
    ZQAssignFieldStruct *f = SampleAssignField();
    l.items[i].field = *f;
    ZQFree(f);
    l.items[i].assign = SampleAssign(i ? ZQASSIGN_TYPE_SQL : ZQASSIGN_TYPE_VALUE);
  }
  return l;
}

inline ZQPropList SampleProps() {
  ZQPropList l{};
  l.numItems = 2;
  l.items = NewArray<ZQPropStruct>(2);
  l.items[0] = {20, CharValue("label")};
  l.items[1] = {5, SampleValue(ZQDATA_TYPE_COORDS)};
  return l;
}

// A menu of the given type; a list menu nests submenus depth levels deep.
inline ZQCharMenuStruct SampleMenu(uint32_t type, int depth = 2) {
  ZQCharMenuStruct m{};
  m.menuType = type;
  switch (type) {
    case ZQCHAR_MENU_LIST: {
      m.u.menuList.numItems = 2;
      m.u.menuList.items = NewArray<ZQCharMenuItemStruct>(2);
      SET_NAME(m.u.menuList.items[0].menuLabel, "Value");
      m.u.menuList.items[0].menuType = ZQMENU_TYPE_VALUE;
      m.u.menuList.items[0].u.menuValue = Text("the value");
      SET_NAME(m.u.menuList.items[1].menuLabel, "Sub");
      if (depth > 0) {
        m.u.menuList.items[1].menuType = ZQMENU_TYPE_MENU;
        m.u.menuList.items[1].u.childMenu = New<ZQCharMenuStruct>();
        *m.u.menuList.items[1].u.childMenu = SampleMenu(ZQCHAR_MENU_LIST, depth - 1);
      } else {
        m.u.menuList.items[1].menuType = ZQMENU_TYPE_VALUE;
        m.u.menuList.items[1].u.menuValue = Text("leaf");
      }
      break;
    }
    case ZQCHAR_MENU_QUERY:
      SET_NAME(m.u.menuQuery.schema, "Menu Form");
      SET_NAME(m.u.menuQuery.server, "srv");
      Inline(&m.u.menuQuery.qualifier, SampleQualifier());
      m.u.menuQuery.labelField[0] = 8;
      m.u.menuQuery.valueField = 1;
      break;
    case ZQCHAR_MENU_FILE:
      m.u.menuFile.fileLocation = ZQMENU_FILE_CLIENT;
      m.u.menuFile.filename = Text("c:\\menu.txt");
      break;
    case ZQCHAR_MENU_SQL:
      SET_NAME(m.u.menuSQL.server, "db");
      m.u.menuSQL.sqlCommand = Text("SELECT a FROM b");
      m.u.menuSQL.labelIndex[0] = 1;
      m.u.menuSQL.valueIndex = 1;
      break;
    case ZQCHAR_MENU_SS:
      SET_NAME(m.u.menuSS.menuName, "SS Menu");
      m.u.menuSS.keywordList = SampleFieldValues();
      m.u.menuSS.parameterList = SampleFieldValues();
      m.u.menuSS.externList.numItems = 1;
      m.u.menuSS.externList.items = NewArray<ZQQualifierStruct>(1);
      Inline(&m.u.menuSS.externList.items[0], SampleQualifier());
      m.u.menuSS.server = Text("srv");
      m.u.menuSS.schema = Text("form");
      break;
    case ZQCHAR_MENU_DATA_DICTIONARY:
      SET_NAME(m.u.menuDD.server, "srv");
      m.u.menuDD.structType = ZQCHAR_MENU_DD_FIELD;
      SET_NAME(m.u.menuDD.u.fieldDefn.schema, "form");
      break;
    default:
      break;
  }
  return m;
}

inline ZQFieldLimitStruct SampleLimit(uint32_t type, uint32_t enumStyle = ZQENUM_STYLE_REGULAR) {
  ZQFieldLimitStruct f{};
  f.dataType = type;
  switch (type) {
    case ZQDATA_TYPE_CHAR:
      f.u.charLimits.maxLength = 80;
      f.u.charLimits.pattern = Text("$DIGIT$");
      break;
    case ZQDATA_TYPE_ENUM:
    case ZQDATA_TYPE_BITMASK: {
      ZQEnumLimitsStruct *e = &f.u.enumLimits;
      e->listStyle = enumStyle;
      if (enumStyle == ZQENUM_STYLE_REGULAR) {
        e->u.regularList.numItems = 2;
        e->u.regularList.items = NewArray<ZQNameType>(2);
        SET_NAME(e->u.regularList.items[0], "New");
        SET_NAME(e->u.regularList.items[1], "Closed");
      } else if (enumStyle == ZQENUM_STYLE_CUSTOM) {
        e->u.customList.numItems = 1;
        e->u.customList.items = NewArray<ZQEnumItemStruct>(1);
        SET_NAME(e->u.customList.items[0].itemName, "Ten");
        e->u.customList.items[0].itemNumber = 10;
      } else if (enumStyle == ZQENUM_STYLE_QUERY) {
        SET_NAME(e->u.queryList.schema, "Values");
        e->u.queryList.qualifier = SampleQualifier();
      }
      break;
    }
    case ZQDATA_TYPE_DECIMAL:
      f.u.decimalLimits.rangeLow = Text("-1.5");
      f.u.decimalLimits.rangeHigh = Text("99.5");
      break;
    case ZQDATA_TYPE_CURRENCY:
      f.u.currencyLimits.rangeLow = Text("0");
      f.u.currencyLimits.rangeHigh = Text("1000");
      f.u.currencyLimits.functionalCurrencies.numItems = 1;
      f.u.currencyLimits.functionalCurrencies.items = NewArray<ZQCurrencyDetailStruct>(1);
      SET_NAME(f.u.currencyLimits.functionalCurrencies.items[0].currencyCode, "USD");
      f.u.currencyLimits.allowableCurrencies.numItems = 2;
      f.u.currencyLimits.allowableCurrencies.items = NewArray<ZQCurrencyDetailStruct>(2);
      SET_NAME(f.u.currencyLimits.allowableCurrencies.items[1].currencyCode, "EUR");
      break;
    case ZQDATA_TYPE_TABLE:
      f.u.tableLimits.numColumns = 3;
      Inline(&f.u.tableLimits.qualifier, SampleQualifier());
      SET_NAME(f.u.tableLimits.schema, "Table Form");
      break;
    default:
      f.u.intLimits.rangeLow = 1;
      f.u.intLimits.rangeHigh = 2;
      break;
  }
  return f;
}

// Limits of every kind that owns memory, each selection style included.
static const struct {
  uint32_t type, style;
} kLimitCases[] = {{ZQDATA_TYPE_CHAR, 0},       {ZQDATA_TYPE_ENUM, ZQENUM_STYLE_REGULAR},
                   {ZQDATA_TYPE_ENUM, ZQENUM_STYLE_CUSTOM}, {ZQDATA_TYPE_BITMASK, ZQENUM_STYLE_QUERY},
                   {ZQDATA_TYPE_DECIMAL, 0},    {ZQDATA_TYPE_CURRENCY, 0},
                   {ZQDATA_TYPE_TABLE, 0},      {ZQDATA_TYPE_INTEGER, 0}};

inline ZQFieldInfoStruct SampleFieldInfo() {
  ZQFieldInfoStruct f{};
  f.fieldId = 536870913;
  SET_NAME(f.fieldName, "Amount");
  f.fieldMap.fieldType = ZQFIELD_MAPPING_REGULAR;
  f.dataType = ZQDATA_TYPE_CURRENCY;
  f.defaultVal = SampleValue(ZQDATA_TYPE_CURRENCY);
  f.permList.numItems = 1;
  f.permList.items = NewArray<ZQPermissionStruct>(1);
  f.permList.items[0] = {3, ZQPERMISSIONS_CHANGE};
  f.limit = SampleLimit(ZQDATA_TYPE_CURRENCY);
  f.dInstanceList.commonProps = SampleProps();
  f.dInstanceList.numItems = 2;
  f.dInstanceList.items = NewArray<ZQDisplayInstanceStruct>(2);
  f.dInstanceList.items[0] = {1, SampleProps()};
  f.dInstanceList.items[1] = {2, SampleProps()};
  SET_NAME(f.owner, "Demo");
  f.helpText = Text("help");
  f.changeDiary = Text("diary");
  return f;
}

inline ZQMessageStruct SampleMessage() {
  ZQMessageStruct m{};
  m.messageType = ZQMESSAGE_WARNING;
  m.messageNum = 10001;
  m.messageText = Text("Be careful");
  m.usePromptingPane = 1;
  return m;
}

inline ZQCOMValueStruct SampleCOMValue(uint32_t type) {
  ZQCOMValueStruct v{};
  v.valueIId = Text("{00020400-0000-0000-C000-000000000046}");
  v.valueType = type;
  if (type == ZQCOM_VALUE_TYPE_VALUE)
    v.u.value = CharValue("arg");
  else
    v.u.fieldId = 8;
  return v;
}

inline ZQCallGuideStruct SampleCallGuide() {
  ZQCallGuideStruct g{};
  SET_NAME(g.serverName, "srv");
  SET_NAME(g.guideName, "Guide");
  g.inputValueFieldPairs = SampleFieldAssigns();
  g.outputValueFieldPairs = SampleFieldAssigns();
  return g;
}

// One active-link action of every type.
inline ZQActiveLinkActionList SampleActiveLinkActions() {
  ZQActiveLinkActionList l{};
  l.numItems = 17;
  l.items = NewArray<ZQActiveLinkActionStruct>(17);
  for (uint32_t i = 0; i < 17; ++i) {
    ZQActiveLinkActionStruct *a = &l.items[i];
    a->action = i + 1;
    switch (a->action) {
      case ZQACTIVE_LINK_ACTION_MACRO:
        SET_NAME(a->u.macro.macroName, "Macro");
        a->u.macro.macroText = Text("# macro");
        a->u.macro.macroParms.numItems = 2;
        a->u.macro.macroParms.items = NewArray<ZQMacroParmStruct>(2);
        SET_NAME(a->u.macro.macroParms.items[0].name, "p1");
        a->u.macro.macroParms.items[0].value = Text("v1");
        SET_NAME(a->u.macro.macroParms.items[1].name, "p2");
        break;
      case ZQACTIVE_LINK_ACTION_FIELDS:
        a->u.setFields.fieldList = SampleFieldAssigns();
        break;
      case ZQACTIVE_LINK_ACTION_PROCESS:
        a->u.process = Text("notepad");
        break;
      case ZQACTIVE_LINK_ACTION_MESSAGE:
        a->u.message = SampleMessage();
        break;
      case ZQACTIVE_LINK_ACTION_SET_CHAR:
        a->u.characteristics.fieldId = 8;
        a->u.characteristics.charMenu = Text("Menu");
        a->u.characteristics.props = SampleProps();
        break;
      case ZQACTIVE_LINK_ACTION_DDE:
        a->u.dde.serviceName = Text("svc");
        a->u.dde.topic = Text("topic");
        a->u.dde.action = 1;
        a->u.dde.command = Text("cmd");
        break;
      case ZQACTIVE_LINK_ACTION_FIELDP:
        a->u.pushFields.pushFieldsList = SamplePushFields();
        break;
      case ZQACTIVE_LINK_ACTION_SQL:
        SET_NAME(a->u.sqlCommand.server, "db");
        a->u.sqlCommand.command = Text("UPDATE t SET a = 1");
        break;
      case ZQACTIVE_LINK_ACTION_AUTO: {
        ZQAutomationStruct *au = &a->u.automation;
        au->autoServerName = Text("Word.Application");
        au->clsId = Text("{000209FF-0000-0000-C000-000000000046}");
        au->action = Text("open");
        au->methodList.numItems = 1;
        au->methodList.items = NewArray<ZQCOMMethodStruct>(1);
        ZQCOMMethodStruct *m = &au->methodList.items[0];
        m->methodName = Text("Open");
        m->methodIId = Text("{00020400-0000-0000-C000-000000000046}");
        m->methodValue = SampleCOMValue(ZQCOM_VALUE_TYPE_VALUE);
        m->parameterList.numItems = 2;
        m->parameterList.items = NewArray<ZQCOMMethodParmStruct>(2);
        m->parameterList.items[0].parmName = Text("FileName");
        m->parameterList.items[0].parmValue = SampleCOMValue(ZQCOM_VALUE_TYPE_VALUE);
        m->parameterList.items[1].parmName = Text("Visible");
        m->parameterList.items[1].parmValue = SampleCOMValue(ZQCOM_VALUE_TYPE_FIELDID);
        break;
      }
      case ZQACTIVE_LINK_ACTION_OPENDLG: {
        ZQOpenDlgStruct *o = &a->u.openDlg;
        SET_NAME(o->serverName, "srv");
        SET_NAME(o->schemaName, "Dialog");
        o->inputValueFieldPairs = SampleFieldAssigns();
        o->outputValueFieldPairs = SampleFieldAssigns();
        o->targetLocation = Text("New");
        Inline(&o->query, SampleQualifier());
        o->msg = SampleMessage();
        o->reportString = Text("report");
        o->sortOrderList.numItems = 1;
        o->sortOrderList.items = NewArray<ZQSortStruct>(1);
        o->sortOrderList.items[0] = {8, ZQSORT_DESCENDING};
        break;
      }
      case ZQACTIVE_LINK_ACTION_CLOSEWND:
        a->u.closeWnd.closeAll = 1;
        break;
      case ZQACTIVE_LINK_ACTION_CALLGUIDE:
        a->u.callGuide = SampleCallGuide();
        break;
      case ZQACTIVE_LINK_ACTION_EXITGUIDE:
        a->u.exitGuide.closeAll = 1;
        break;
      case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
        a->u.gotoGuide.label = Text("label");
        break;
      case ZQACTIVE_LINK_ACTION_WAIT:
        a->u.waitAction.continueButtonTitle = Text("Continue");
        break;
      case ZQACTIVE_LINK_ACTION_GOTOACTION:
        a->u.gotoAction = {ZQGOTO_OFFSET_FORWARD, 2};
        break;
      default:
        break;
    }
  }
  return l;
}

// One filter action of every type; the notify has advanced settings and a
// field list.
inline ZQFilterActionList SampleFilterActions() {
  ZQFilterActionList l{};
  l.numItems = 11;
  l.items = NewArray<ZQFilterActionStruct>(11);
  for (uint32_t i = 0; i < 11; ++i) {
    ZQFilterActionStruct *a = &l.items[i];
    a->action = i + 1;
    switch (a->action) {
      case ZQFILTER_ACTION_NOTIFY: {
        ZQFilterActionNotify *n = &a->u.notify;
        n->user = Text("Demo");
        n->notifyText = Text("Hello");
        n->notifyMechanism = ZQNOTIFY_VIA_EMAIL;
        n->subjectText = Text("Subject");
        n->fieldIdListType = ZQNOTIFY_FIELDS_LIST;
        n->fieldIdList.numItems = 3;
        n->fieldIdList.items = NewArray<ZQInternalId>(3);
        n->fieldIdList.items[2] = 8;
        n->notifyAdvanced = New<ZQNotifyAdvancedStruct>();
        for (char **t : {&n->notifyAdvanced->from, &n->notifyAdvanced->replyTo, &n->notifyAdvanced->cc,
                         &n->notifyAdvanced->bcc, &n->notifyAdvanced->organization,
                         &n->notifyAdvanced->mailboxName, &n->notifyAdvanced->headerTemplate,
                         &n->notifyAdvanced->footerTemplate, &n->notifyAdvanced->contentTemplate})
          *t = Text("advanced");
        break;
      }
      case ZQFILTER_ACTION_MESSAGE:
        a->u.message.messageType = ZQMESSAGE_ERROR;
        a->u.message.messageNum = 10000;
        a->u.message.messageText = Text("No");
        break;
      case ZQFILTER_ACTION_LOG:
        a->u.logFile = Text("c:\\log.txt");
        break;
      case ZQFILTER_ACTION_FIELDS:
        a->u.setFields.fieldList = SampleFieldAssigns();
        SET_NAME(a->u.setFields.sampleSchema, "Sample");
        break;
      case ZQFILTER_ACTION_PROCESS:
        a->u.process = Text("/bin/true");
        break;
      case ZQFILTER_ACTION_FIELDP:
        a->u.pushFields.pushFieldsList = SamplePushFields();
        break;
      case ZQFILTER_ACTION_SQL:
        a->u.sqlCommand.command = Text("DELETE FROM t");
        break;
      case ZQFILTER_ACTION_GOTOACTION:
        a->u.gotoAction = {ZQGOTO_FIELD_XREF, 8};
        break;
      case ZQFILTER_ACTION_CALLGUIDE:
        a->u.callGuide = SampleCallGuide();
        break;
      case ZQFILTER_ACTION_EXITGUIDE:
        a->u.exitGuide.closeAll = 1;
        break;
      case ZQFILTER_ACTION_GOTOGUIDELABEL:
        a->u.gotoGuide.label = Text("label");
        break;
      default:
        break;
    }
  }
  return l;
}
