// The argument checks: the message numbers each check adds, in order, and
// the result, for the main rules of every family; the repairs the checks
// make in place.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "recsamples.h"
#include "zqcheck.h"
#include "zqsession.h"

namespace checkitest {

// Checks measure texts through the thread's session, as the calls do.
class CheckTest : public HeapTest {
 protected:
  void SetUp() override {
    HeapTest::SetUp();
    session_ = NewApiSession();
    ZQControlStruct c{};
    c.sessionId = session_;
    ASSERT_EQ(GetSessionFromControl(&c, nullptr), session_);
  }
  void TearDown() override {
    DeleteApiSession(session_);
    HeapTest::TearDown();
  }
  // The message numbers in the order the checks added them (the list
  // keeps the newest of a type first).
  static std::string Numbers(const ZQStatusList &s) {
    std::string out;
    for (uint32_t i = s.numItems; i-- > 0;) out += (out.empty() ? "" : " ") + std::to_string(s.items[i].messageNum);
    return out;
  }
  ApiSession *session_ = nullptr;
};

// User and password may fill their arrays without a terminator.
ZQControlStruct Control(const char *user, const char *password, const char *server) {
  ZQControlStruct c{};
  memcpy(c.user, user, std::min(strlen(user), sizeof c.user));
  memcpy(c.password, password, std::min(strlen(password), sizeof c.password));
  SET_NAME(c.server, server);
  return c;
}

ZQQualifierStruct Node(uint32_t op, ZQQualifierStruct *left = nullptr, ZQQualifierStruct *right = nullptr) {
  ZQQualifierStruct q{};
  q.operation = op;
  q.u.andor.operandLeft = left;
  q.u.andor.operandRight = right;
  return q;
}

ZQCharMenuStruct *Nested(int levels) {
  ZQCharMenuStruct *menu = New<ZQCharMenuStruct>();
  *menu = SampleMenu(ZQCHAR_MENU_LIST, levels);
  return menu;
}

ZQActiveLinkActionList Messages(uint32_t count, int32_t number) {
  ZQActiveLinkActionList l{count, NewArray<ZQActiveLinkActionStruct>(count)};
  for (uint32_t i = 0; i < count; ++i) {
    l.items[i].action = ZQACTIVE_LINK_ACTION_MESSAGE;
    l.items[i].u.message = {ZQMESSAGE_NOTE, number, Text("text"), 0};
  }
  return l;
}

ZQFilterActionList Processes(uint32_t count) {
  ZQFilterActionList l{count, NewArray<ZQFilterActionStruct>(count)};
  for (uint32_t i = 0; i < count; ++i) {
    l.items[i].action = ZQFILTER_ACTION_PROCESS;
    l.items[i].u.process = Text("cmd");
  }
  return l;
}

// Each case builds its argument, runs one check and releases what it built.
static const struct {
  const char *name;
  std::function<int(ZQStatusList *)> run;
  const char *numbers;
} kCases[] = {
    {"control: empty user", [](ZQStatusList *s) { auto c = Control("", "pw", "srv"); return CheckControl(&c, s); }, "149"},
    {"control: null record", [](ZQStatusList *s) { return CheckControl(nullptr, s); }, "149"},
    {"control: user of 31", [](ZQStatusList *s) { auto c = Control(std::string(31, 'u').c_str(), "", "srv"); return CheckControl(&c, s); }, "103"},
    {"control: user of 30", [](ZQStatusList *s) { auto c = Control(std::string(30, 'u').c_str(), "", "srv"); return CheckControl(&c, s); }, ""},
    {"control: password of 31", [](ZQStatusList *s) { auto c = Control("u", std::string(31, 'p').c_str(), "srv"); return CheckControl(&c, s); }, "103"},
    {"control: empty server", [](ZQStatusList *s) { auto c = Control("u", "", ""); return CheckControl(&c, s); }, "150"},
    {"name: empty", [](ZQStatusList *s) { return CheckName("", false, s); }, "102"},
    {"name: empty allowed", [](ZQStatusList *s) { return CheckName(nullptr, true, s); }, ""},
    {"name: 255", [](ZQStatusList *s) { return CheckName(std::string(255, 'n').c_str(), false, s); }, "103"},
    {"name: 254", [](ZQStatusList *s) { return CheckName(std::string(254, 'n').c_str(), false, s); }, ""},
    {"server: 65", [](ZQStatusList *s) { return CheckServerName(std::string(65, 's').c_str(), false, s); }, "103"},
    {"list of control and name", [](ZQStatusList *s) { auto c = Control("u", "", "srv"); return CheckControlForList(&c, "", true, s); }, "105"},
    {"rename: missing name", [](ZQStatusList *s) { auto c = Control("u", "", "srv"); return CheckControlAndRename(&c, "", "new", s); }, "102"},
    {"name list: bad name", [](ZQStatusList *s) {
       ZQNameList l{2, NewArray<ZQNameType>(2)};
       SET_NAME(l.items[0], "ok");
       int rc = CheckNameList(&l, false, s);
       FreeZQNameList(&l, 0);
       return rc; }, "102 114"},
    {"name list: count without array", [](ZQStatusList *s) { ZQNameList l{3, nullptr}; return CheckNameList(&l, false, s); }, "165"},
    {"entry ids: one empty id", [](ZQStatusList *s) {
       ZQEntryIdList l{1, NewArray<ZQEntryIdType>(1)};
       int rc = CheckEntryIdList(&l, false, s);
       FreeZQEntryIdList(&l, 0);
       return rc; }, "100"},
    {"entry ids: 16 characters", [](ZQStatusList *s) {
       ZQEntryIdList l{1, NewArray<ZQEntryIdType>(1)};
       memset(l.items[0], '1', 16);  // fills the array: no terminator within it
       int rc = CheckEntryIdList(&l, false, s);
       FreeZQEntryIdList(&l, 0);
       return rc; }, "121"},
    {"entry ids: missing", [](ZQStatusList *s) { return CheckEntryIdList(nullptr, false, s); }, "106"},
    {"entry ids: missing, allowed", [](ZQStatusList *s) { return CheckEntryIdList(nullptr, true, s); }, "100"},
    {"entry id lists: bad second", [](ZQStatusList *s) {
       ZQEntryIdListList l{2, NewArray<ZQEntryIdList>(2)};
       l.items[0] = {1, NewArray<ZQEntryIdType>(1)};
       SET_NAME(l.items[0].items[0], "000000000000001");
       int rc = CheckEntryIdListList(&l, false, s);
       FreeZQEntryIdListList(&l, 0);
       return rc; }, "106"},
    {"value: type 44", [](ZQStatusList *s) { ZQValueStruct v{}; v.dataType = 44; return CheckValue(&v, s); }, "110"},
    {"value: keyword 42", [](ZQStatusList *s) { ZQValueStruct v{}; v.dataType = 1; v.u.keyNum = 42; return CheckValue(&v, s); }, "197"},
    {"value: keyword NULL", [](ZQStatusList *s) { ZQValueStruct v{}; v.dataType = 1; v.u.keyNum = ZQKEYWORD_NULL; return CheckValue(&v, s); }, ""},
    {"field values: bad value", [](ZQStatusList *s) {
       ZQFieldValueList l{1, NewArray<ZQFieldValueStruct>(1)};
       l.items[0].value.dataType = 50;
       int rc = CheckFieldValueList(&l, false, s);
       FreeZQFieldValueList(&l, 0);
       return rc; }, "110 124"},
    {"display instances: same view twice", [](ZQStatusList *s) {
       ZQDisplayInstanceList d{};
       d.numItems = 2;
       d.items = NewArray<ZQDisplayInstanceStruct>(2);
       int rc = CheckDisplayInstanceList(&d, false, s);
       FreeZQDisplayInstanceList(&d, 0);
       return rc; }, "257"},
    {"qualifier: AND without right", [](ZQStatusList *s) {
       ZQQualifierStruct leaf = Node(ZQCOND_FROM_FIELD), q = Node(ZQCOND_AND, &leaf);
       return CheckQualifier(&q, true, s); }, "141"},
    {"qualifier: NOT without operand", [](ZQStatusList *s) { ZQQualifierStruct q = Node(ZQCOND_NOT); return CheckQualifier(&q, true, s); }, "141"},
    {"qualifier: operation 6", [](ZQStatusList *s) { ZQQualifierStruct q = Node(6); return CheckQualifier(&q, true, s); }, "142"},
    {"qualifier: empty, required", [](ZQStatusList *s) { ZQQualifierStruct q = Node(0); return CheckQualifier(&q, false, s); }, "141"},
    {"qualifier: empty child", [](ZQStatusList *s) {
       ZQQualifierStruct empty = Node(0), q = Node(ZQCOND_NOT, &empty);
       return CheckQualifier(&q, true, s); }, "141"},
    {"qualifier: sample tree", [](ZQStatusList *s) {
       ZQQualifierStruct *q = SampleQualifier();
       int rc = CheckQualifier(q, false, s);
       FreeZQQualifierStruct(q, 1);
       return rc; }, ""},
    {"relop: operation 9", [](ZQStatusList *s) { ZQRelOpStruct r{}; r.operation = 9; return CheckRelOp(&r, s); }, "144"},
    {"operand: tag 12", [](ZQStatusList *s) { ZQFieldValueOrArithStruct o{}; o.tag = 12; return CheckOperand(&o, s); }, "148"},
    {"operand: local variable 11", [](ZQStatusList *s) { ZQFieldValueOrArithStruct o{}; o.tag = ZQLOCAL_VARIABLE; o.u.variable = 11; return CheckOperand(&o, s); }, "220"},
    {"operand: currency part 4 without code", [](ZQStatusList *s) {
       ZQCurrencyPartStruct part{8, 4, ""};
       ZQFieldValueOrArithStruct o{};
       o.tag = ZQCURRENCY_FLD;
       o.u.currencyField = &part;
       return CheckOperand(&o, s); }, "8734"},
    {"operand: query without field", [](ZQStatusList *s) {
       ZQQueryValueStruct q{};
       SET_NAME(q.schema, "Form");
       SET_NAME(q.server, "srv");
       q.multiMatchCode = 1;
       ZQFieldValueOrArithStruct o{};
       o.tag = ZQQUERY;
       o.u.queryValue = &q;
       return CheckOperand(&o, s); }, "222"},
    {"sort: order 3", [](ZQStatusList *s) { ZQSortStruct i{1, 3}; ZQSortList l{1, &i}; return CheckSortList(&l, s); }, "153 152"},
    {"index: 17 fields", [](ZQStatusList *s) { ZQIndexStruct i{}; i.numFields = 17; ZQIndexList l{1, &i}; return CheckIndexList(&l, s); }, "211"},
    {"permissions: value 3", [](ZQStatusList *s) { ZQPermissionStruct p{3, 3}; ZQPermissionList l{1, &p}; return CheckGroupPermissions(&l, false, s); }, "128 127"},
    {"archive: form without name", [](ZQStatusList *s) { ZQArchiveInfoStruct a{}; a.archiveType = ZQARCHIVE_FORM; return CheckArchive(&a, s); }, "8993"},
    {"archive: file type only", [](ZQStatusList *s) { ZQArchiveInfoStruct a{}; a.archiveType = ZQARCHIVE_FILE_XML; return CheckArchive(&a, s); }, "8995"},
    {"archive: minute 60", [](ZQStatusList *s) {
       ZQArchiveInfoStruct a{};
       a.archiveType = ZQARCHIVE_FORM;
       SET_NAME(a.u.formName, "Archive");
       a.weekDay = 1, a.hourMask = 1, a.minute = 60;
       return CheckArchive(&a, s); }, "250"},
    {"form type: join with bad qualification", [](ZQStatusList *s) {
       ZQCompoundSchema c{};
       c.schemaType = ZQSCHEMA_JOIN;
       c.u.join.joinQual.operation = 7;
       return CheckCompoundSchema(&c, false, s); }, "142 267"},
    {"field mapping: join member 2", [](ZQStatusList *s) { ZQFieldMappingStruct m{}; m.fieldType = 2; m.u.join.schemaIndex = 2; return CheckFieldMapping(&m, false, s); }, "271"},
    {"limits: integer low above high", [](ZQStatusList *s) {
       ZQFieldLimitStruct f{};
       f.dataType = ZQDATA_TYPE_INTEGER;
       f.u.intLimits = {5, 1};
       return CheckFieldLimits(&f, s); }, "129"},
    {"limits: selection style 4", [](ZQStatusList *s) {
       ZQFieldLimitStruct f{};
       f.dataType = ZQDATA_TYPE_ENUM;
       f.u.enumLimits.listStyle = 4;
       return CheckFieldLimits(&f, s); }, "8949"},
    {"limits: selection without names", [](ZQStatusList *s) {
       ZQFieldLimitStruct f{};
       f.dataType = ZQDATA_TYPE_ENUM;
       f.u.enumLimits.listStyle = ZQENUM_STYLE_REGULAR;
       return CheckFieldLimits(&f, s); }, "113 129"},
    {"limits: column data source 2", [](ZQStatusList *s) {
       ZQFieldLimitStruct f{};
       f.dataType = ZQDATA_TYPE_COLUMN;
       f.u.columnLimits.dataSource = 2;
       return CheckFieldLimits(&f, s); }, "118"},
    {"export items: unknown type", [](ZQStatusList *s) { ZQStructItemStruct i{}; i.type = 17; ZQStructItemList l{1, &i}; return CheckExportItems(&l, false, s); }, "133 134"},
    {"export items: form refused on import", [](ZQStatusList *s) {
       ZQStructItemStruct i{};
       i.type = 2;
       SET_NAME(i.name, "Form");
       ZQStructItemList l{1, &i};
       return CheckExportItems(&l, true, s); }, "133 134"},
    {"export items: flagged type", [](ZQStatusList *s) {
       ZQStructItemStruct i{};
       i.type = 0x6000001E;
       SET_NAME(i.name, "Form");
       ZQStructItemList l{1, &i};
       return CheckExportItems(&l, false, s); }, ""},
    {"container owners: last failure", [](ZQStatusList *s) {
       ZQContainerOwnerObj o[3] = {};
       o[0].type = 1;
       o[1].type = 2;
       o[2].type = 3;
       ZQContainerOwnerObjList l{3, o};
       return CheckContainerOwners(&l, s); }, "102 8800 102 8800"},
    {"menu: 16 nested levels", [](ZQStatusList *s) {
       ZQCharMenuStruct *m = Nested(16);
       int rc = CheckCharMenu(m, false, 0, s);
       FreeZQCharMenuStruct(m, 1);
       return rc; }, "321"},
    {"menu: 15 nested levels", [](ZQStatusList *s) {
       ZQCharMenuStruct *m = Nested(15);
       int rc = CheckCharMenu(m, false, 0, s);
       FreeZQCharMenuStruct(m, 1);
       return rc; }, ""},
    {"menu: type 7", [](ZQStatusList *s) { ZQCharMenuStruct m{}; m.menuType = 7; return CheckCharMenu(&m, false, 0, s); }, "206"},
    {"menu: query without label field", [](ZQStatusList *s) {
       ZQCharMenuStruct m = SampleMenu(ZQCHAR_MENU_QUERY);
       m.u.menuQuery.labelField[0] = 0;
       int rc = CheckCharMenu(&m, false, 0, s);
       FreeZQCharMenuStruct(&m, 0);
       return rc; }, "314 130"},
    {"menu: file location 3", [](ZQStatusList *s) { ZQCharMenuStruct m{}; m.menuType = ZQCHAR_MENU_FILE; m.u.menuFile.fileLocation = 3; return CheckCharMenu(&m, false, 0, s); }, "208"},
    {"menu: 200 items", [](ZQStatusList *s) { ZQCharMenuItemStruct items[200] = {}; ZQCharMenuList l{200, items}; return CheckMenuItems(&l, 0, s); }, "357"},
    {"menu: item type 3", [](ZQStatusList *s) {
       ZQCharMenuItemStruct item{};
       SET_NAME(item.menuLabel, "x");
       item.menuType = 3;
       ZQCharMenuList l{1, &item};
       return CheckMenuItems(&l, 0, s); }, "131"},
    {"active links: 26 actions", [](ZQStatusList *s) { auto l = Messages(26, 10000); int rc = CheckActiveLinkActions(&l, s); FreeZQActiveLinkActionList(&l, 0); return rc; }, "182"},
    {"active links: 25 actions", [](ZQStatusList *s) { auto l = Messages(25, 10000); int rc = CheckActiveLinkActions(&l, s); FreeZQActiveLinkActionList(&l, 0); return rc; }, ""},
    {"active links: message 9999", [](ZQStatusList *s) { auto l = Messages(1, 9999); int rc = CheckActiveLinkActions(&l, s); FreeZQActiveLinkActionList(&l, 0); return rc; }, "138"},
    {"active links: missing", [](ZQStatusList *s) { return CheckActiveLinkActions(nullptr, s); }, "189"},
    {"filters: 26 actions", [](ZQStatusList *s) { auto l = Processes(26); int rc = CheckFilterActions(&l, false, false, s); FreeZQFilterActionList(&l, 0); return rc; }, "182"},
    {"filters: 25 actions", [](ZQStatusList *s) { auto l = Processes(25); int rc = CheckFilterActions(&l, false, false, s); FreeZQFilterActionList(&l, 0); return rc; }, ""},
    {"escalations: missing", [](ZQStatusList *s) { return CheckFilterActions(nullptr, true, false, s); }, "284"},
    {"escalations: message", [](ZQStatusList *s) {
       ZQFilterActionStruct a{};
       a.action = ZQFILTER_ACTION_MESSAGE;
       return CheckFilterAction(&a, true, false, s); }, "46"},
    {"escalations: call guide", [](ZQStatusList *s) { ZQFilterActionStruct a{}; a.action = ZQFILTER_ACTION_CALLGUIDE; return CheckFilterAction(&a, true, false, s); }, "422"},
    {"filters: action 12", [](ZQStatusList *s) { ZQFilterActionStruct a{}; a.action = 12; return CheckFilterAction(&a, false, false, s); }, "135"},
    {"notify: priority 11", [](ZQStatusList *s) {
       ZQFilterActionStruct a{};
       a.action = ZQFILTER_ACTION_NOTIFY;
       a.u.notify.notifyMechanism = 1;
       a.u.notify.notifyPriority = 11;
       int rc = CheckFilterAction(&a, false, false, s);
       FreeZQFilterActionStruct(&a, 0);
       return rc; }, "204"},
    {"notify: long cc", [](ZQStatusList *s) {
       ZQNotifyAdvancedStruct adv{};
       std::string cc(256, 'c');
       adv.cc = cc.data();
       ZQFilterActionStruct a{};
       a.action = ZQFILTER_ACTION_NOTIFY;
       a.u.notify.notifyMechanism = 2;
       a.u.notify.notifyText = Text("hi");
       a.u.notify.fieldIdListType = 1;
       a.u.notify.notifyAdvanced = &adv;
       int rc = CheckFilterAction(&a, false, false, s);
       a.u.notify.notifyAdvanced = nullptr;
       FreeZQFilterActionStruct(&a, 0);
       return rc; }, "8976"},
    {"assign list: bad function", [](ZQStatusList *s) {
       ZQFunctionAssignStruct f{49, 0, nullptr};
       ZQFieldAssignStruct item{8, {}};
       item.assignment.assignType = ZQASSIGN_TYPE_FUNCTION;
       item.assignment.u.function = &f;
       ZQFieldAssignList l{1, &item};
       return CheckAssignList(&l, s); }, "230 193"},
    {"assign field: multi-match 8", [](ZQStatusList *s) {
       ZQAssignFieldStruct f{};
       f.tag = 1, f.noMatchOption = 1, f.multiMatchOption = 8;
       return CheckAssignField(&f, s); }, "260"},
    {"dde: action 4", [](ZQStatusList *s) {
       ZQDDEStruct d{};
       d.serviceName = Text("svc");
       d.topic = Text("topic");
       d.action = 4;
       int rc = CheckDde(&d, s);
       FreeZQDDEStruct(&d, 0);
       return rc; }, "239"},
    {"goto: tag 5", [](ZQStatusList *s) { ZQGotoActionStruct g{5, 0}; return CheckGoto(&g, s); }, "8724"},
    {"call guide: no guide name", [](ZQStatusList *s) { ZQCallGuideStruct g{}; return CheckCallGuide(&g, true, s); }, "8722"},
    {"call guide: active link without server", [](ZQStatusList *s) { ZQCallGuideStruct g{}; return CheckCallGuide(&g, false, s); }, "150"},
    {"guide label: 129 bytes", [](ZQStatusList *s) { return CheckGuideLabel(std::string(129, 'l').c_str(), s); }, "8723"},
    {"open window: no form", [](ZQStatusList *s) { ZQOpenDlgStruct o{}; SET_NAME(o.serverName, "srv"); return CheckOpenWindow(&o, s); }, "151"},
    {"open window: mode 12", [](ZQStatusList *s) {
       ZQOpenDlgStruct o{};
       SET_NAME(o.serverName, "srv");
       SET_NAME(o.schemaName, "Form");
       o.windowMode = 12;
       return CheckOpenWindow(&o, s); }, "118"},
    {"automation: no methods", [](ZQStatusList *s) {
       ZQAutomationStruct a{};
       a.autoServerName = Text("Word.Application");
       a.action = Text("open");
       a.clsId = Text("{x}");
       int rc = CheckAutomation(&a, s);
       ZQFree(a.autoServerName), ZQFree(a.action), ZQFree(a.clsId);
       return rc; }, "8705"},
    {"automation: bad method value", [](ZQStatusList *s) {
       ZQCOMMethodStruct m{};
       m.methodIId = Text("{iid}");
       m.methodValue.valueType = 3;
       ZQCOMMethodList l{1, &m};
       int rc = CheckCOMMethodList(&l, false, s);
       ZQFree(m.methodIId);
       return rc; }, "8706 8709"},
    {"server info request: tag 10", [](ZQStatusList *s) { uint32_t t[] = {4, 10}; ZQServerInfoRequestList l{2, t}; return CheckServerInfoRequest(&l, s); }, "218"},
    {"statistics request: tag 75", [](ZQStatusList *s) { uint32_t t[] = {75}; ZQServerInfoRequestList l{1, t}; return CheckServerStatRequest(&l, s); }, "256"},
    {"server info: every item, last failure", [](ZQStatusList *s) {
       ZQServerInfoStruct items[3] = {{4, {}}, {216, {}}, {16, IntValue(1)}};
       ZQServerInfoList l{3, items};
       return CheckServerInfoList(&l, s); }, "217 123 219"},
    {"full text: tag 4 value 2", [](ZQStatusList *s) {
       ZQFullTextInfoStruct f{};
       f.infoType = 4;
       f.u.value = IntValue(2);
       ZQFullTextInfoList l{1, &f};
       return CheckFullTextInfoList(&l, s); }, "652"},
    {"full text request: tag 9", [](ZQStatusList *s) { uint32_t t[] = {9}; ZQFullTextInfoRequestList l{1, t}; return CheckFullTextInfoRequest(&l, s); }, "654"},
};

TEST_F(CheckTest, MessagesByRule) {
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    ZQStatusList status{};
    int rc = c.run(&status);
    EXPECT_EQ(Numbers(status), c.numbers);
    EXPECT_EQ(rc, *c.numbers ? 2 : 0);
    for (uint32_t i = 0; i < status.numItems; ++i) EXPECT_EQ(status.items[i].messageType, 2u);
    FreeZQStatusList(&status, 0);
  }
}

TEST_F(CheckTest, MissingPermissionsAreOnlyAWarning) {
  ZQStatusList status{};
  EXPECT_EQ(CheckGroupPermissions(nullptr, false, &status), 1);
  ASSERT_EQ(status.numItems, 1u);
  EXPECT_EQ(status.items[0].messageNum, 50);
  EXPECT_EQ(CheckGroupPermissions(nullptr, true, &status), 0);
  FreeZQStatusList(&status, 0);
}

TEST_F(CheckTest, AppendedNumbersNameTheOffendingTag) {
  uint32_t tags[] = {0};
  ZQServerInfoRequestList l{1, tags};
  ZQStatusList status{};
  CheckServerInfoRequest(&l, &status);
  ASSERT_EQ(status.numItems, 1u);
  EXPECT_STREQ(status.items[0].appendedText, "0");
  FreeZQStatusList(&status, 0);
}

// Lengths count the server's bytes: half-width katakana take one byte in
// Shift-JIS and two in EUC-JP.
TEST_F(CheckTest, LengthsCountTheServersCodeSet) {
  ZQControlStruct c = Control(std::string(30, '\xB1').c_str(), "", "srv");
  session_->ansiCodeSet = 5;
  session_->serverCodeSet = 5;
  ZQStatusList status{};
  EXPECT_EQ(CheckControl(&c, &status), 0);
  session_->serverCodeSet = 4;
  EXPECT_EQ(CheckControl(&c, &status), 2);
  ASSERT_EQ(status.numItems, 1u);
  EXPECT_EQ(status.items[0].messageNum, 103);
  FreeZQStatusList(&status, 0);
}

TEST_F(CheckTest, RepairsInPlace) {
  ZQStatusList status{};
  // A value whose text is missing travels as the null value.
  ZQValueStruct v{};
  v.dataType = ZQDATA_TYPE_CHAR;
  EXPECT_EQ(CheckValue(&v, &status), 0);
  EXPECT_EQ(v.dataType, 0u);
  ZQCurrencyStruct noAmount{};
  v.dataType = ZQDATA_TYPE_CURRENCY;
  v.u.currencyVal = &noAmount;
  EXPECT_EQ(CheckValue(&v, &status), 0);
  EXPECT_EQ(v.dataType, 0u);

  // NEGATE's unused left operand travels as a field.
  ZQArithOpStruct negate{};
  negate.operation = ZQARITH_OP_NEGATE;
  negate.operandLeft.tag = 77;
  negate.operandRight.tag = ZQFIELD;
  EXPECT_EQ(CheckArith(&negate, &status), 0);
  EXPECT_EQ(negate.operandLeft.tag, 1u);

  // Null texts become empty ones, on the library's heap.
  ZQDDEStruct dde{};
  dde.serviceName = Text("svc");
  dde.topic = Text("topic");
  dde.action = 1;
  EXPECT_EQ(CheckDde(&dde, &status), 0);
  EXPECT_STREQ(dde.item, "");
  EXPECT_STREQ(dde.command, "");
  FreeZQDDEStruct(&dde, 0);

  ZQCallGuideStruct guide{};
  SET_NAME(guide.guideName, "Guide");
  EXPECT_EQ(CheckCallGuide(&guide, true, &status), 0);
  EXPECT_STREQ(guide.serverName, "@");

  ZQFieldLimitStruct limit{};
  limit.dataType = ZQDATA_TYPE_CHAR;
  limit.u.charLimits = {10, 1, 1, "", nullptr, 0};
  EXPECT_EQ(CheckFieldLimits(&limit, &status), 0);
  EXPECT_STREQ(limit.u.charLimits.pattern, "");
  FreeZQFieldLimitStruct(&limit, 0);
  EXPECT_EQ(status.numItems, 0u);
}

// A server log line keeps no catalog text and a text of its own cut to
// the status limit.
TEST_F(CheckTest, ServerLogNoteOfTenThousandCharacters) {
  std::string line(10000, 'l');
  ZQStatusList status{};
  EXPECT_EQ(AddStatus(&status, 0, 8914, line.c_str()), 0);
  EXPECT_STREQ(status.items[0].messageText, "");
  EXPECT_EQ(strlen(status.items[0].appendedText), 255u);
  FreeZQStatusList(&status, 0);
}

}  // namespace checkitest
