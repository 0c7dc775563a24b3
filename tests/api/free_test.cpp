// The Free functions: every one tolerates empty structures, a second
// release and null; deep trees (qualifications, assignments, menus, action
// lists, field definitions) come back to the heap whole.
#include <gtest/gtest.h>

#include "recsamples.h"

namespace freetest {

class FreeTest : public HeapTest {};

// FALSE on a zeroed structure, FALSE again, then TRUE on a heap copy and a
// null pointer: nothing to release, nothing may crash or leak.
template <class T>
void ReleaseEmpty(void (*release)(T *, ZQBoolean)) {
  T *value = New<T>();
  release(value, 0);
  release(value, 0);
  release(value, 1);
  release(nullptr, 0);
  release(nullptr, 1);
}

#define FREE_CASE(fn) {#fn, [] { ReleaseEmpty(fn); }}
static const struct {
  const char *name;
  void (*run)();
} kEveryFree[] = {
    FREE_CASE(FreeZQActiveLinkActionList),
    FREE_CASE(FreeZQActiveLinkActionStruct),
    FREE_CASE(FreeZQArithOpAssignStruct),
    FREE_CASE(FreeZQArithOpStruct),
    FREE_CASE(FreeZQAssignFieldStruct),
    FREE_CASE(FreeZQAssignSQLStruct),
    FREE_CASE(FreeZQAssignStruct),
    FREE_CASE(FreeZQBooleanList),
    FREE_CASE(FreeZQBooleanListList),
    FREE_CASE(FreeZQByteList),
    FREE_CASE(FreeZQCharMenuItemStruct),
    FREE_CASE(FreeZQCompoundSchema),
    FREE_CASE(FreeZQCoordList),
    FREE_CASE(FreeZQAttachStruct),
    FREE_CASE(FreeZQDDEStruct),
    FREE_CASE(FreeZQDiaryList),
    FREE_CASE(FreeZQDisplayInstanceList),
    FREE_CASE(FreeZQDisplayList),
    FREE_CASE(FreeZQEntryIdList),
    FREE_CASE(FreeZQEntryIdListList),
    FREE_CASE(FreeZQEntryListFieldList),
    FREE_CASE(FreeZQEntryListList),
    FREE_CASE(FreeZQFieldAssignList),
    FREE_CASE(FreeZQFieldAssignStruct),
    FREE_CASE(FreeZQFieldLimitStruct),
    FREE_CASE(FreeZQFieldValueList),
    FREE_CASE(FreeZQFieldValueListList),
    FREE_CASE(FreeZQFieldValueStruct),
    FREE_CASE(FreeZQFieldValueOrArithStruct),
    FREE_CASE(FreeZQFilterActionList),
    FREE_CASE(FreeZQFilterActionStruct),
    FREE_CASE(FreeZQFullTextInfoList),
    FREE_CASE(FreeZQFullTextInfoRequestList),
    FREE_CASE(FreeZQFunctionAssignStruct),
    FREE_CASE(FreeZQGroupInfoList),
    FREE_CASE(FreeZQIndexList),
    FREE_CASE(FreeZQInternalIdList),
    FREE_CASE(FreeZQNameList),
    FREE_CASE(FreeZQPermissionList),
    FREE_CASE(FreeZQPropList),
    FREE_CASE(FreeZQPropStruct),
    FREE_CASE(FreeZQPushFieldsList),
    FREE_CASE(FreeZQQualifierStruct),
    FREE_CASE(FreeZQRelOpStruct),
    FREE_CASE(FreeZQServerInfoList),
    FREE_CASE(FreeZQServerInfoRequestList),
    FREE_CASE(FreeZQServerNameList),
    FREE_CASE(FreeZQSortList),
    FREE_CASE(FreeZQSQLStruct),
    FREE_CASE(FreeZQStatisticsResultList),
    FREE_CASE(FreeZQStatusList),
    FREE_CASE(FreeZQStatusHistoryList),
    FREE_CASE(FreeZQStructItemList),
    FREE_CASE(FreeZQUserInfoList),
    FREE_CASE(FreeZQValueList),
    FREE_CASE(FreeZQValueListList),
    FREE_CASE(FreeZQValueStruct),
    FREE_CASE(FreeZQCharMenuStruct),
    FREE_CASE(FreeZQCharMenuList),
    FREE_CASE(FreeZQEntryListFieldValueList),
    FREE_CASE(FreeZQLocStruct),
    FREE_CASE(FreeZQReferenceList),
    FREE_CASE(FreeZQContainerInfoList),
    FREE_CASE(FreeZQWorkflowConnectStruct),
    FREE_CASE(FreeZQContainerTypeList),
    FREE_CASE(FreeZQSignalList),
    FREE_CASE(FreeZQTimestampList),
    FREE_CASE(FreeZQTextStringList),
    FREE_CASE(FreeZQDisplayInstanceListList),
    FREE_CASE(FreeZQFieldLimitList),
    FREE_CASE(FreeZQPermissionListList),
    FREE_CASE(FreeZQUnsignedIntList),
    FREE_CASE(FreeZQFieldMappingList),
    FREE_CASE(FreeZQDisplayInstanceStruct),
    FREE_CASE(FreeZQWorkflowConnectList),
    FREE_CASE(FreeZQPropListList),
    FREE_CASE(FreeZQActiveLinkActionListList),
    FREE_CASE(FreeZQQualifierList),
    FREE_CASE(FreeZQInternalIdListList),
    FREE_CASE(FreeListZQCharMenuStruct),
    FREE_CASE(FreeZQCompoundSchemaList),
    FREE_CASE(FreeZQContainerOwnerObjList),
    FREE_CASE(FreeZQCharMenuSSStruct),
    FREE_CASE(FreeZQAccessNameList),
    FREE_CASE(FreeZQEntryListFieldListList),
    FREE_CASE(FreeZQIndexListList),
    FREE_CASE(FreeZQSortListList),
    FREE_CASE(FreeZQLocalizedRequestList),
    FREE_CASE(FreeZQFieldInfoList),
    FREE_CASE(FreeZQVuiInfoList),
    FREE_CASE(FreeZQMacroParmList),
    FREE_CASE(FreeZQCOMMethodParmList),
    FREE_CASE(FreeZQCOMMethodList),
    FREE_CASE(FreeZQCOMValueStruct),
    FREE_CASE(FreeZQSupportFileInfoList),
    FREE_CASE(FreeZQHostIDTypeList),
    FREE_CASE(FreeZQReferenceTypeList),
    FREE_CASE(FreeZQReferenceListList),
    FREE_CASE(FreeZQContainerOwnerObjListList),
    FREE_CASE(FreeZQRoleInfoList),
    FREE_CASE(FreeZQArchiveInfoStruct),
    FREE_CASE(FreeZQFieldInfoStruct),
    FREE_CASE(FreeZQObjectInfoStruct),
    FREE_CASE(FreeZQObjectInfoList),
    FREE_CASE(FreeZQBulkEntryReturn),
    FREE_CASE(FreeZQBulkEntryReturnList),
    FREE_CASE(FreeZQEntryListFieldValueStruct),
    FREE_CASE(FreeZQEntryBlockStruct),
    FREE_CASE(FreeZQEntryBlockList),
    FREE_CASE(FreeZQCharMenuStructList),
    FREE_CASE(FreeZQFilterActionListList),
    FREE_CASE(FreeZQArchiveInfoList),
    FREE_CASE(FreeZQBufStruct),
};
#undef FREE_CASE

TEST_F(FreeTest, EveryFreeToleratesEmptyStructuresAndNull) {
  for (const auto &c : kEveryFree) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

TEST_F(FreeTest, ValuesOfEveryTypeReleaseTheirMembersAndZeroTheValue) {
  for (uint32_t type : kValueTypes) {
    SCOPED_TRACE(type);
    ZQValueStruct v = SampleValue(type);
    FreeZQValueStruct(&v, 0);
    EXPECT_EQ(v.dataType, 0u);
    EXPECT_EQ(v.u.charVal, nullptr);
    FreeZQValueStruct(&v, 0);
  }
  // Field kinds without a value carry nothing, whatever the union holds.
  for (uint32_t type = ZQDATA_TYPE_JOIN; type <= ZQDATA_TYPE_ATTACH_POOL; ++type) {
    ZQValueStruct v{};
    v.dataType = type;
    v.u.charVal = reinterpret_cast<char *>(uintptr_t{0xDEAD0000});
    FreeZQValueStruct(&v, 0);
    EXPECT_EQ(v.dataType, 0u);
  }
}

TEST_F(FreeTest, ListsReleaseEveryItemAndAreLeftEmpty) {
  ZQFieldValueListList *rows = New<ZQFieldValueListList>();
  rows->numItems = 2;
  rows->items = NewArray<ZQFieldValueList>(2);
  rows->items[0] = SampleFieldValues();
  rows->items[1] = SampleFieldValues();
  FreeZQFieldValueListList(rows, 0);
  EXPECT_EQ(rows->numItems, 0u);
  EXPECT_EQ(rows->items, nullptr);
  FreeZQFieldValueListList(rows, 1);

  ZQStatusList status{};
  status.numItems = 2;
  status.items = NewArray<ZQStatusStruct>(2);
  status.items[0] = {2, 302, Text("Entry does not exist"), Text("000000000000001")};
  status.items[1] = {0, 8914, Text("log line"), nullptr};
  FreeZQStatusList(&status, 0);
  EXPECT_EQ(status.numItems, 0u);
  FreeZQStatusList(&status, 0);

  ZQTextStringList texts{};
  texts.numItems = 3;
  texts.items = NewArray<char *>(3);
  texts.items[0] = Text("a");
  texts.items[2] = Text("c");  // the middle one stays null
  FreeZQTextStringList(&texts, 0);
  EXPECT_EQ(texts.items, nullptr);
}

// A count of 0 with a pointer, or a count with a null pointer, is empty:
// nothing is released and nothing crashes.
TEST_F(FreeTest, PartlyFilledListsAreTreatedAsEmpty) {
  ZQNameList names{};
  names.numItems = 5;
  FreeZQNameList(&names, 0);
  EXPECT_EQ(names.numItems, 0u);

  ZQFieldValueStruct *kept = NewArray<ZQFieldValueStruct>(1);
  long live = Live();
  ZQFieldValueList values{0, kept};
  FreeZQFieldValueList(&values, 0);
  EXPECT_EQ(Live(), live) << "an array under count 0 is not the list's";
  ZQFree(kept);

  ZQByteList bytes{1, 0, reinterpret_cast<unsigned char *>(uintptr_t{0xDEAD0000})};
  FreeZQByteList(&bytes, 0);
  EXPECT_EQ(bytes.bytes, reinterpret_cast<unsigned char *>(uintptr_t{0xDEAD0000}));
}

TEST_F(FreeTest, QualificationTreesReleaseEveryNode) {
  FreeZQQualifierStruct(SampleQualifier(), 1);

  ZQQualifierStruct inlineQual{};
  Inline(&inlineQual, SampleQualifier());
  FreeZQQualifierStruct(&inlineQual, 0);
  EXPECT_EQ(inlineQual.operation, 0u);
  FreeZQQualifierStruct(&inlineQual, 0);

  // Operation 5 carries a field id, never a pointer.
  ZQQualifierStruct fromField{};
  fromField.operation = ZQCOND_FROM_FIELD;
  fromField.u.fieldId = 0xDEAD0000;
  FreeZQQualifierStruct(&fromField, 0);

  ZQQualifierList list{};
  list.numItems = 2;
  list.items = NewArray<ZQQualifierStruct>(2);
  Inline(&list.items[0], SampleQualifier());
  Inline(&list.items[1], SampleQualifier());
  FreeZQQualifierList(&list, 0);
  EXPECT_EQ(list.items, nullptr);
}

TEST_F(FreeTest, AssignmentsOfEveryTypeReleaseTheirRecords) {
  for (uint32_t type : kAssignTypes) {
    SCOPED_TRACE(type);
    ZQAssignStruct a = SampleAssign(type);
    FreeZQAssignStruct(&a, 0);
    EXPECT_EQ(a.assignType, 0u);
    FreeZQAssignStruct(&a, 0);
  }
  ZQAssignFieldStruct *field = SampleAssignField();
  FreeZQAssignFieldStruct(field, 0);
  EXPECT_EQ(field->qualifier.operation, 0u);
  EXPECT_EQ(field->tag, 1u);
  FreeZQAssignFieldStruct(field, 1);

  ZQFieldAssignList assigns = SampleFieldAssigns();
  FreeZQFieldAssignList(&assigns, 0);
  ZQPushFieldsList push = SamplePushFields();
  FreeZQPushFieldsList(&push, 0);
}

TEST_F(FreeTest, SqlRecordsShareOneBody) {
  ZQAssignSQLStruct *sql = New<ZQAssignSQLStruct>();
  SET_NAME(sql->server, "db");
  sql->sqlCommand = Text("SELECT 1");
  FreeZQAssignSQLStruct(sql, 0);
  EXPECT_EQ(sql->sqlCommand, nullptr);
  EXPECT_STREQ(sql->server, "");
  FreeZQAssignSQLStruct(sql, 1);
}

TEST_F(FreeTest, MenusReleaseTheirWholeTree) {
  for (uint32_t type = 0; type <= 6; ++type) {
    SCOPED_TRACE(type);
    ZQCharMenuStruct m = SampleMenu(type, 4);
    FreeZQCharMenuStruct(&m, 0);
    EXPECT_EQ(m.menuType, 0u);
    FreeZQCharMenuStruct(&m, 0);
  }
  ZQCharMenuStructList menus{};
  menus.numItems = 2;
  menus.items = NewArray<ZQCharMenuStruct>(2);
  menus.items[0] = SampleMenu(ZQCHAR_MENU_LIST);
  menus.items[1] = SampleMenu(ZQCHAR_MENU_SS);
  FreeZQCharMenuStructList(&menus, 0);
}

// The list-only release leaves a query menu's qualification alone but still
// empties the menu's type.
TEST_F(FreeTest, ListOnlyMenuReleaseTouchesOnlyListMenus) {
  ZQCharMenuStruct query = SampleMenu(ZQCHAR_MENU_QUERY);
  ZQQualifierStruct kept = query.u.menuQuery.qualifier;
  long live = Live();
  FreeListZQCharMenuStruct(&query, 0);
  EXPECT_EQ(query.menuType, 0u);
  EXPECT_EQ(Live(), live);
  FreeZQQualifierStruct(&kept, 0);

  ZQCharMenuStruct list = SampleMenu(ZQCHAR_MENU_LIST, 3);
  FreeListZQCharMenuStruct(&list, 0);
  EXPECT_EQ(list.menuType, 0u);
}

TEST_F(FreeTest, FieldLimitsReleaseByTypeAndStyle) {
  for (const auto &c : kLimitCases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.style);
    ZQFieldLimitStruct f = SampleLimit(c.type, c.style);
    FreeZQFieldLimitStruct(&f, 0);
    EXPECT_EQ(f.dataType, 0u);
    FreeZQFieldLimitStruct(&f, 0);
  }
  // A style outside 1 to 3 owns nothing.
  ZQFieldLimitStruct odd{};
  odd.dataType = ZQDATA_TYPE_ENUM;
  odd.u.enumLimits.listStyle = 9;
  odd.u.enumLimits.u.regularList = {2, reinterpret_cast<ZQNameType *>(uintptr_t{0xDEAD0000})};
  FreeZQFieldLimitStruct(&odd, 0);
}

TEST_F(FreeTest, FieldAndVuiDefinitionsReleaseEverything) {
  ZQFieldInfoList fields{};
  fields.numItems = 2;
  fields.items = NewArray<ZQFieldInfoStruct>(2);
  fields.items[0] = SampleFieldInfo();
  fields.items[1] = SampleFieldInfo();
  FreeZQFieldInfoList(&fields, 0);

  ZQVuiInfoList vuis{};
  vuis.numItems = 1;
  vuis.items = NewArray<ZQVuiInfoStruct>(1);
  vuis.items[0].dProperties = SampleProps();
  vuis.items[0].helpText = Text("help");
  vuis.items[0].changeDiary = Text("diary");
  FreeZQVuiInfoList(&vuis, 0);
}

TEST_F(FreeTest, ArchiveOwnsItsPathOnlyForFileTypes) {
  static const uint32_t kTypes[] = {ZQARCHIVE_FORM, ZQARCHIVE_FILE_XML, ZQARCHIVE_FILE_ZQX,
                                    ZQARCHIVE_FORM | ZQARCHIVE_FROM_MASK, 0};
  for (uint32_t type : kTypes) {
    SCOPED_TRACE(type);
    ZQArchiveInfoStruct *a = New<ZQArchiveInfoStruct>();
    a->archiveType = type;
    if (type & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX))
      a->u.dirPath = Text("c:\\archive");
    else
      SET_NAME(a->u.formName, "Archive Form");
    Inline(&a->query, SampleQualifier());
    FreeZQArchiveInfoStruct(a, 0);
    EXPECT_EQ(a->archiveType, 0u);
    FreeZQArchiveInfoStruct(a, 1);
  }
}

TEST_F(FreeTest, ContainersReferencesAndObjectTreesRelease) {
  ZQReferenceList refs{};
  refs.numItems = 2;
  refs.items = NewArray<ZQReferenceStruct>(2);
  refs.items[0].label = Text("label");
  refs.items[0].description = Text("description");
  refs.items[0].dataType = ZQREF_DATA_SERVER_OBJECT;
  SET_NAME(refs.items[0].u.name, "Form");
  refs.items[1].label = Text("ext");
  refs.items[1].dataType = ZQREF_DATA_EXTERNAL;
  refs.items[1].u.extRef.permittedGroups = {2, NewArray<ZQInternalId>(2)};
  refs.items[1].u.extRef.value = CharValue("http://x");
  FreeZQReferenceList(&refs, 0);

  ZQObjectInfoStruct *root = New<ZQObjectInfoStruct>();
  root->subObjects = {2, NewArray<ZQObjectInfoStruct>(2)};
  root->subObjects.items[1].subObjects = {1, NewArray<ZQObjectInfoStruct>(1)};
  FreeZQObjectInfoStruct(root, 1);

  ZQWorkflowConnectStruct *conn = New<ZQWorkflowConnectStruct>();
  conn->type = ZQWORKFLOW_CONN_SCHEMA_LIST;
  conn->u.schemaList = New<ZQNameList>();
  *conn->u.schemaList = {1, NewArray<ZQNameType>(1)};
  FreeZQWorkflowConnectStruct(conn, 0);
  EXPECT_EQ(conn->type, 0u);
  FreeZQWorkflowConnectStruct(conn, 1);
}

TEST_F(FreeTest, ActionListsReleaseEveryArm) {
  ZQActiveLinkActionListList *al = New<ZQActiveLinkActionListList>();
  al->numItems = 2;
  al->items = NewArray<ZQActiveLinkActionList>(2);
  al->items[0] = SampleActiveLinkActions();
  al->items[1] = SampleActiveLinkActions();
  FreeZQActiveLinkActionListList(al, 1);

  ZQFilterActionListList *fl = New<ZQFilterActionListList>();
  fl->numItems = 1;
  fl->items = NewArray<ZQFilterActionList>(1);
  fl->items[0] = SampleFilterActions();
  FreeZQFilterActionListList(fl, 1);

  ZQFilterActionList one = SampleFilterActions();
  for (uint32_t i = 0; i < one.numItems; ++i) {
    FreeZQFilterActionStruct(&one.items[i], 0);
    EXPECT_EQ(one.items[i].action, 0u);
    FreeZQFilterActionStruct(&one.items[i], 0);
  }
  FreeZQFilterActionList(&one, 0);
}

// A notify without advanced settings and without a field list owns only its
// three texts; whatever sits in its unused field list is not its own.
TEST_F(FreeTest, NotifyWithoutAdvancedSettingsOrFieldList) {
  ZQFilterActionStruct a{};
  a.action = ZQFILTER_ACTION_NOTIFY;
  a.u.notify.user = Text("u");
  a.u.notify.fieldIdListType = ZQNOTIFY_FIELDS_ALL;
  a.u.notify.fieldIdList = {1, reinterpret_cast<ZQInternalId *>(uintptr_t{0xDEAD0000})};
  FreeZQFilterActionStruct(&a, 0);
  EXPECT_EQ(a.action, 0u);
}

TEST_F(FreeTest, AdministrationRecordsRelease) {
  ZQFullTextInfoList ft{};
  ft.numItems = 3;
  ft.items = NewArray<ZQFullTextInfoStruct>(3);
  ft.items[0].infoType = ZQFULLTEXT_INFO_STOPWORD;
  ft.items[0].u.valueList = {2, NewArray<ZQValueStruct>(2)};
  ft.items[0].u.valueList.items[0] = CharValue("the");
  ft.items[0].u.valueList.items[1] = CharValue("a");
  ft.items[1].infoType = ZQFULLTEXT_INFO_COLLECTION_DIR;
  ft.items[1].u.value = CharValue("c:\\ft");
  ft.items[2].infoType = 9;  // unknown tags own nothing
  ft.items[2].u.value.dataType = ZQDATA_TYPE_CHAR;
  ft.items[2].u.value.u.charVal = reinterpret_cast<char *>(uintptr_t{0xDEAD0000});
  FreeZQFullTextInfoList(&ft, 0);

  ZQServerInfoList info{};
  info.numItems = 2;
  info.items = NewArray<ZQServerInfoStruct>(2);
  info.items[0] = {ZQSERVER_INFO_SERVER_LANG, CharValue("de")};
  info.items[1] = {ZQSERVER_INFO_VERSION, SampleValue(ZQDATA_TYPE_BYTES)};
  FreeZQServerInfoList(&info, 0);

  ZQGroupInfoList groups{1, NewArray<ZQGroupInfoStruct>(1)};
  groups.items[0].groupName = {2, NewArray<ZQAccessNameType>(2)};
  FreeZQGroupInfoList(&groups, 0);

  ZQUserInfoList users{1, NewArray<ZQUserInfoStruct>(1)};
  users.items[0].emailAddr = Text("a@b");
  FreeZQUserInfoList(&users, 0);
}

TEST_F(FreeTest, EntriesBlocksAndBulkReturns) {
  ZQEntryListFieldValueList *entries = New<ZQEntryListFieldValueList>();
  entries->numItems = 2;
  entries->items = NewArray<ZQEntryListFieldValueStruct>(2);
  for (uint32_t i = 0; i < 2; ++i) {
    entries->items[i].entryId = {2, NewArray<ZQEntryIdType>(2)};
    entries->items[i].entryValues = New<ZQFieldValueList>();
    *entries->items[i].entryValues = SampleFieldValues();
  }
  FreeZQEntryListFieldValueList(entries, 1);

  ZQEntryBlockList blocks{1, NewArray<ZQEntryBlockStruct>(1)};
  blocks.items[0] = {4, NewArray<unsigned char>(4)};
  FreeZQEntryBlockList(&blocks, 0);

  ZQBulkEntryReturnList bulk{3, NewArray<ZQBulkEntryReturn>(3)};
  bulk.items[0].callType = ZQBULK_CREATE;
  SET_NAME(bulk.items[0].u.createReturn.entryId, "000000000000001");
  bulk.items[0].u.createReturn.status = {1, NewArray<ZQStatusStruct>(1)};
  bulk.items[0].u.createReturn.status.items[0].messageText = Text("ok");
  bulk.items[1].callType = ZQBULK_XML_SET;
  bulk.items[1].u.xmlReturn.document = Text("<doc/>");
  bulk.items[2].callType = ZQBULK_DELETE;
  bulk.items[2].u.status = {1, NewArray<ZQStatusStruct>(1)};
  FreeZQBulkEntryReturnList(&bulk, 0);

  ZQStatisticsResultList stats{1, NewArray<ZQStatisticsResultStruct>(1)};
  stats.items[0].groupByValues = {1, NewArray<ZQValueStruct>(1)};
  stats.items[0].groupByValues.items[0] = CharValue("group");
  stats.items[0].result = SampleValue(ZQDATA_TYPE_DECIMAL);
  FreeZQStatisticsResultList(&stats, 0);
}

}  // namespace freetest
