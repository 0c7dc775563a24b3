// The table of recorded calls held to the library's exports: every
// exported call that records has its row with the name its commands and
// blocks carry and its command code, and every row names a recorded call.
// Then the recorders and output printers of the calls beside the server's
// definitions, run directly: alert messages (plain, compressed, unreadable),
// currency ratios, server-side menus, forms with aliases, qualification
// texts, SQL and process outputs, server statistics and full-text requests,
// and the groups of the get of several containers.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "alertmessages.h"
#include "reslog_recording.h"
#include "zqcmdlog.h"
#include "zqrecorders.h"
#include "zqresprint.h"

namespace reslogrowsitest {

// Every recorded call: the exported name, the name its commands and blocks
// carry, and its command code (none for the decoders that only name the
// call). Exports that record through another call's row name that row.
const struct {
  const char *exported, *recorded, *code;
} kRecordedCalls[] = {
    {"ZQGetEntry", "ZQGetEntry", "ge"},
    {"ZQGetEntryBLOB", "ZQGetEntryBLOB", "geb"},
    {"ZQGetMultipleEntries", "ZQGetMultipleEntries", "gme"},
    {"ZQSetEntry", "ZQSetEntry", "se"},
    {"ZQCreateEntry", "ZQCreateEntry", "ce"},
    {"ZQDeleteEntry", "ZQDeleteEntry", "de"},
    {"ZQMergeEntry", "ZQMergeEntry", "me"},
    {"ZQGetListEntry", "ZQGetListEntry", "gle"},
    {"ZQGetListEntryWithFields", "ZQGetListEntryWithFields", "glewf"},
    {"ZQGetListEntryBlocks", "ZQGetListEntryBlocks", "glewf"},
    {"ZQGetEntryStatistics", "ZQGetEntryStatistics", "stat"},
    {"ZQLoadZQQualifierStruct", "ZQLoadQualifierStruct", "lqs"},
    {"ZQGetSchema", "ZQGetSchema", "gs"},
    {"ZQSetSchema", "ZQSetSchema", "ss"},
    {"ZQCreateSchema", "ZQCreateSchema", "cs"},
    {"ZQDeleteSchema", "ZQDeleteSchema", "ds"},
    {"ZQGetListSchema", "ZQGetListSchema", "gls"},
    {"ZQGetListSchemaWithAlias", "ZQGetListSchemaWithAlias", "glsa"},
    {"ZQGetMultipleSchemas", "ZQGetMultipleSchemas", "gms"},
    {"ZQGetMultipleContainers", "ZQGetMultipleContainers", "gmco"},
    {"ZQGetField", "ZQGetField", "gsf"},
    {"ZQSetField", "ZQSetField", "ssf"},
    {"ZQCreateField", "ZQCreateField", "csf"},
    {"ZQDeleteField", "ZQDeleteField", "dsf"},
    {"ZQGetListField", "ZQGetListField", "glsf"},
    {"ZQDeleteMultipleFields", "ZQDeleteMultipleFields", "dmsf"},
    {"ZQGetMultipleFields", "ZQGetMultipleFields", "gmsf"},
    {"ZQGetCharMenu", "ZQGetCharMenu", "gc"},
    {"ZQSetCharMenu", "ZQSetCharMenu", "sc"},
    {"ZQCreateCharMenu", "ZQCreateCharMenu", "cc"},
    {"ZQDeleteCharMenu", "ZQDeleteCharMenu", "dc"},
    {"ZQGetListCharMenu", "ZQGetListCharMenu", "glc"},
    {"ZQGetMultipleCharMenus", "ZQGetMultipleCharMenus", "gmc"},
    {"ZQExpandCharMenu", "ZQExpandCharMenu", "ec"},
    {"ZQExpandSSMenu", "ZQExpandSSMenu", "essm"},
    {"ZQGetFilter", "ZQGetFilter", "gf"},
    {"ZQSetFilter", "ZQSetFilter", "sf"},
    {"ZQCreateFilter", "ZQCreateFilter", "cf"},
    {"ZQDeleteFilter", "ZQDeleteFilter", "df"},
    {"ZQGetListFilter", "ZQGetListFilter", "glf"},
    {"ZQGetMultipleFilters", "ZQGetMultipleFilters", "gmf"},
    {"ZQGetEscalation", "ZQGetEscalation", "ges"},
    {"ZQSetEscalation", "ZQSetEscalation", "ses"},
    {"ZQCreateEscalation", "ZQCreateEscalation", "ces"},
    {"ZQDeleteEscalation", "ZQDeleteEscalation", "des"},
    {"ZQGetListEscalation", "ZQGetListEscalation", "gles"},
    {"ZQGetMultipleEscalations", "ZQGetMultipleEscalations", "gmes"},
    {"ZQGetActiveLink", "ZQGetActiveLink", "gal"},
    {"ZQSetActiveLink", "ZQSetActiveLink", "sal"},
    {"ZQCreateActiveLink", "ZQCreateActiveLink", "cal"},
    {"ZQDeleteActiveLink", "ZQDeleteActiveLink", "dal"},
    {"ZQGetListActiveLink", "ZQGetListActiveLink", "glal"},
    {"ZQGetMultipleActiveLinks", "ZQGetMultipleActiveLinks", "gmal"},
    {"ZQGetVUI", "ZQGetVUI", "gv"},
    {"ZQSetVUI", "ZQSetVUI", "sv"},
    {"ZQCreateVUI", "ZQCreateVUI", "cv"},
    {"ZQDeleteVUI", "ZQDeleteVUI", "dv"},
    {"ZQGetListVUI", "ZQGetListVUI", "glsv"},
    {"ZQGetMultipleVUIs", "ZQGetMultipleVUIs", "gmv"},
    {"ZQGetContainer", "ZQGetContainer", "gco"},
    {"ZQSetContainer", "ZQSetContainer", "sco"},
    {"ZQCreateContainer", "ZQCreateContainer", "cco"},
    {"ZQDeleteContainer", "ZQDeleteContainer", "dco"},
    {"ZQGetListContainer", "ZQGetListContainer", "glco"},
    {"ZQGetListGroup", "ZQGetListGroup", "glg"},
    {"ZQGetListRole", "ZQGetListRole", "glr"},
    {"ZQGetListUser", "ZQGetListUser", "glu"},
    {"ZQVerifyUser", "ZQVerifyUser", "ver"},
    {"ZQGetApplicationState", "ZQGetApplicationState", "gas"},
    {"ZQSetApplicationState", "ZQSetApplicationState", "sas"},
    {"ZQGetListApplicationState", "ZQGetListApplicationState", "glas"},
    {"ZQExport", "ZQExport", "exp"},
    {"ZQExportToFile", "ZQExport", "exp"},
    {"ZQImport", "ZQImport", "imp"},
    {"ZQImportFromFile", "ZQImport", "imp"},
    {"ZQUnImport", "ZQUnImport", "unimp"},
    {"ZQGetListServer", "ZQGetListServer", "svr"},
    {"ZQInitialization", "ZQInitialization", "init"},
    {"ZQInitializationWithLogs", "ZQInitialization", "init"},
    {"ZQTermination", "ZQTermination", "term"},
    {"ZQGetServerInfo", "ZQGetServerInfo", "gsi"},
    {"ZQSetServerInfo", "ZQSetServerInfo", "ssi"},
    {"ZQGetServerStatistics", "ZQGetServerStatistics", "gss"},
    {"ZQGetFullTextInfo", "ZQGetFullTextInfo", "gft"},
    {"ZQSetFullTextInfo", "ZQSetFullTextInfo", "sft"},
    {"ZQGetListSQL", "ZQGetListSQL", "glsql"},
    {"ZQExecuteProcess", "ZQExecuteProcess", "proc"},
    {"ZQSignal", "ZQSignal", "sig"},
    {"ZQCloseNetworkConnections", "ZQCloseNetworkConnections", "cnc"},
    {"ZQValidateFormCache", "ZQValidateFormCache", "vfc"},
    {"ZQCreateAlertEvent", "ZQCreateAlertEvent", "cae"},
    {"ZQRegisterForAlerts", "ZQRegisterForAlerts", "rfa"},
    {"ZQDeregisterForAlerts", "ZQDeregisterForAlerts", "dfa"},
    {"ZQGetListAlertUser", "ZQGetListAlertUser", "glau"},
    {"ZQGetAlertCount", "ZQGetAlertCount", "gac"},
    {"ZQDecodeAlertMessage", "ZQDecodeAlertMessage", "dcam"},
    {"ZQDecodeZQQualifierStruct", "ZQDecodeZQQualifierStruct", "dcqal"},
    {"ZQEncodeZQQualifierStruct", "ZQEncodeZQQualifierStruct", "ecqal"},
    {"ZQDecodeZQAssignStruct", "ZQDecodeZQAssignStruct", "dcasn"},
    {"ZQEncodeZQAssignStruct", "ZQEncodeZQAssignStruct", "ecasn"},
    {"ZQGetListExtSchemaCandidates", "ZQGetListExtSchemaCandidates", "glxsc"},
    {"ZQGetMultipleExtFieldCandidates", "ZQGetMultipleExtFieldCandidates", "gmxfc"},
    {"ZQGetLocalizedValue", "ZQGetLocalizedValue", "glv"},
    {"ZQGetMultipleLocalizedValues", "ZQGetMultipleLocalizedValues", "gmlv"},
    {"ZQGetListSQLForActiveLink", "ZQGetListSQLForActiveLink", "sqlal"},
    {"ZQExecuteProcessForActiveLink", "ZQExecuteProcessForActiveLink", "epal"},
    {"ZQGetSessionConfiguration", "ZQGetSessionConfiguration", "gsc"},
    {"ZQSetSessionConfiguration", "ZQSetSessionConfiguration", "ssc"},
    {"ZQEncodeDiary", "ZQEncodeDiary", "ecdia"},
    {"ZQEncodeStatusHistory", "ZQEncodeStatusHistory", "echst"},
    {"ZQXMLCreateEntry", "ZQXMLCreateEntry", "xmlce"},
    {"ZQXMLSetEntry", "ZQXMLSetEntry", "xmlse"},
    {"ZQXMLGetEntry", "ZQXMLGetEntry", "xmlge"},
    {"ZQXMLDeleteEntry", "ZQXMLDeleteEntry", "xmlde"},
    {"ZQGetMultipleCurrencyRatioSets", "ZQGetMultipleCurrencyRatioSets", "gmcrs"},
    {"ZQGetCurrencyRatio", "ZQGetCurrencyRatio", "gcr"},
    {"ZQGetMultipleEntryPoints", "ZQGetMultipleEntryPoints", "gmep"},
    {"ZQBeginBulkEntryTransaction", "ZQBeginBulkEntryTransaction", "bbet"},
    {"ZQEndBulkEntryTransaction", "ZQEndBulkEntryTransaction", "ebet"},
    {"ZQGetListXMLObjects", "ZQGetListXMLObjects", "xglo"},
    {"ZQParseXMLDocument", "ZQParseXMLDocument", "xpd"},
    {"ZQGetSchemaFromXML", "ZQGetSchemaFromXML", "xgs"},
    {"ZQGetFilterFromXML", "ZQGetFilterFromXML", "xgf"},
    {"ZQGetActiveLinkFromXML", "ZQGetActiveLinkFromXML", "xgal"},
    {"ZQGetEscalationFromXML", "ZQGetEscalationFromXML", "xges"},
    {"ZQGetContainerFromXML", "ZQGetContainerFromXML", "xgco"},
    {"ZQGetMenuFromXML", "ZQGetMenuFromXML", "xgc"},
    {"ZQGetVUIFromXML", "ZQGetVUIFromXML", "xgv"},
    {"ZQGetDSOMappingFromXML", "ZQGetDSOMappingFromXML", "xgdm"},
    {"ZQGetDSOPoolFromXML", "ZQGetDSOPoolFromXML", "xgdp"},
    {"ZQGetFieldFromXML", "ZQGetFieldFromXML", "xgsf"},
    {"ZQSetDocHeaderToXML", "ZQSetDocHeaderToXML", "xsdh"},
    {"ZQSetDocFooterToXML", "ZQSetDocFooterToXML", "xsdf"},
    {"ZQSetSchemaToXML", "ZQSetSchemaToXML", "xss"},
    {"ZQSetFilterToXML", "ZQSetFilterToXML", "xsf"},
    {"ZQSetActiveLinkToXML", "ZQSetActiveLinkToXML", "xsal"},
    {"ZQSetEscalationToXML", "ZQSetEscalationToXML", "xses"},
    {"ZQSetContainerToXML", "ZQSetContainerToXML", "xsco"},
    {"ZQSetMenuToXML", "ZQSetMenuToXML", "xsc"},
    {"ZQSetVUIToXML", "ZQSetVUIToXML", "xsv"},
    {"ZQSetDSOMappingToXML", "ZQSetDSOMappingToXML", "xsdm"},
    {"ZQSetDSOPoolToXML", "ZQSetDSOPoolToXML", "xsdp"},
    {"ZQSetFieldToXML", "ZQSetFieldToXML", "xssf"},
    {"ZQGetComplexEntryCreateFromXML", "ZQGetComplexEntryCreateFromXML", "xgcec"},
    {"ZQGetLockBlockFromXML", "ZQGetLockBlockFromXML", "xglb"},
    {"ZQGetSchemaDataFromXML", "ZQGetSchemaDataFromXML", "xgsd"},
    {"ZQPushGetEntryToXML", "ZQPushGetEntryToXML", "xpsge"},
    {"ZQPullGetEntryFromXML", "ZQPullGetEntryFromXML", "xplge"},
    {"ZQPushCreateEntryToXML", "ZQPushCreateEntryToXML", "xpsce"},
    {"ZQPullCreateEntryFromXML", "ZQPullCreateEntryFromXML", "xplce"},
    {"ZQPushSetEntryToXML", "ZQPushSetEntryToXML", "xpsse"},
    {"ZQPullSetEntryFromXML", "ZQPullSetEntryFromXML", "xplse"},
    {"ZQPushDeleteEntryToXML", "ZQPushDeleteEntryToXML", "xpsde"},
    {"ZQPullDeleteEntryFromXML", "ZQPullDeleteEntryFromXML", "xplde"},
    {"ZQPushMergeEntryToXML", "ZQPushMergeEntryToXML", "xpsme"},
    {"ZQPullMergeEntryFromXML", "ZQPullMergeEntryFromXML", "xplme"},
    {"ZQPushGetEntryBlobToXML", "ZQPushGetEntryBlobToXML", "xpsgeb"},
    {"ZQPullGetEntryBlobFromXML", "ZQPullGetEntryBlobFromXML", "xplgeb"},
    {"ZQPushGetListEntryWithFieldsToXML", "ZQPushGetListEntryWithFieldsToXML", "xpsglewf"},
    {"ZQPullGetListEntryWithFieldsFromXML", "ZQPullGetListEntryWithFieldsFromXML", "xplglewf"},
    {"ZQPushGetMultipleEntriesToXML", "ZQPushGetMultipleEntriesToXML", "xpsgme"},
    {"ZQPullGetMultipleEntriesFromXML", "ZQPullGetMultipleEntriesFromXML", "xplgme"},
    {"ZQPushGetListEntryToXML", "ZQPushGetListEntryToXML", "xpsgle"},
    {"ZQPullGetListEntryFromXML", "ZQPullGetListEntryFromXML", "xplgle"},
    {"ZQDecodeDiary", "ZQDecodeDiary", nullptr},
    {"ZQDecodeStatusHistory", "ZQDecodeStatusHistory", nullptr},
};

const RecordedCallRow *RowNamed(const char *name) {
  for (const RecordedCallRow &row : RecordedCallRows())
    if (strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

std::string Code(const char *code) { return code ? code : "(none)"; }

TEST(RecordedCallRows, HeldToTheExports) {
  // Only its export table is read: none of its code runs, so nothing of it
  // stays behind in this process, which has the library's objects of its own.
  HMODULE api = LoadLibraryExA("zqapi63.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(api, nullptr);
  size_t exported = 0;
  for (const auto &c : kRecordedCalls) {
    SCOPED_TRACE(c.exported);
    const RecordedCallRow *row = RowNamed(c.recorded);
    bool exists = GetProcAddress(api, c.exported) != nullptr;
    exported += exists;
    if (exists) {
      EXPECT_NE(row, nullptr) << "exported but without a row";
    }
    if (row) {
      EXPECT_EQ(Code(row->code), Code(c.code));
    }
  }
  FreeLibrary(api);
  // The exports of this library cover most of the table.
  EXPECT_GT(exported, 90u);

  size_t i = 0;
  for (const RecordedCallRow &row : RecordedCallRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<size_t>(row.call), i++) << "row out of order";
    EXPECT_EQ(RowNamed(row.name), &row) << "name used twice";
    bool known = false;
    for (const auto &c : kRecordedCalls) known = known || strcmp(c.recorded, row.name) == 0;
    EXPECT_TRUE(known) << "no recorded call of this name";
  }
}

TEST_F(Recording, LookupRecorders) {
  const std::string plain = TextForm(1, "1700000000\\1\\2\\" + Texts({"disk full", "AL", "srv1", "HPD", "7"}));
  const std::string packed = Compressed(plain);
  const std::string badHeader = "2059" + std::string(4, '\0') + "xx";
  ZQFieldValueStruct keyword{1, Integer(4)};
  ZQCharMenuSSStruct menu{"Sites", {1, &keyword}, {}, {}, const_cast<char *>("srv"), const_cast<char *>("F")};
  ZQInternalId fieldIds[1] = {8};
  ZQInternalIdList fields{1, fieldIds};
  uint32_t items[2] = {1, 56};
  ZQServerInfoRequestList statistics{2, items};
  ZQFullTextInfoRequestList fullText{1, items};
  const struct {
    const char *name;
    std::function<void()> recorder;
    std::string expected;
  } kCases[] = {
      {"plain alert", [&] { RecordDecodeAlertMessageCall(plain.data(), plain.size()); },
       "#\n# ZQDecodeAlertMessage\n#\ndcam\n" + plain + "\n"},
      {"compressed alert", [&] { RecordDecodeAlertMessageCall(packed.data(), packed.size()); },
       "#\n# ZQDecodeAlertMessage\n#\ndcam\n" + plain + "\n"},
      {"unreadable alert", [&] { RecordDecodeAlertMessageCall(badHeader.data(), badHeader.size()); },
       "#\n# ZQDecodeAlertMessage\n#\ndcam\n\n"},
      {"null alert", [] { RecordDecodeAlertMessageCall(nullptr, 0); }, "#\n# ZQDecodeAlertMessage\n#\ndcam\n\n"},
      {"currency ratio", [] { RecordGetCurrencyRatioCall("USDEUR0.9/", "USD", nullptr); },
       "#\n# ZQGetCurrencyRatio\n#\ngcr\nUSDEUR0.9/\nUSD\n\n"},
      {"server-side menu", [&] { RecordExpandSSMenuCall(&menu); },
       "#\n# ZQExpandSSMenu\n#\nessm\nSites\n1\n1\n2\n4\n0\n0\nsrv\nF\n"},
      {"aliases of hidden dialogs", [&] { RecordGetListSchemaWithAliasCall(7, 1028, "D", &fields, "L"); },
       "#\n# ZQGetListSchemaWithAlias\n#\nglsa\n7\n4\nT\nD\nL\n1\n8\n"},
      {"aliases of regular forms", [] { RecordGetListSchemaWithAliasCall(0, 1, "D", nullptr, nullptr); },
       "#\n# ZQGetListSchemaWithAlias\n#\nglsa\n0\n1\nF\n\n0\n"},
      {"qualification text", [] { RecordLoadQualifierCall("F", "", "'1' = \"x\""); },
       "#\n# ZQLoadQualifierStruct\n#\nlqs\nF\n\n'1' = \"x\"\n"},
      {"statistics", [&] { RecordGetServerStatisticsCall(&statistics); },
       "#\n# ZQGetServerStatistics\n#\ngss\n2\n1\n56\n"},
      {"full-text settings", [&] { RecordGetFullTextInfoCall(&fullText); }, "#\n# ZQGetFullTextInfo\n#\ngft\n1\n1\n"},
      {"null full-text request", [] { RecordGetFullTextInfoCall(nullptr); }, "#\n# ZQGetFullTextInfo\n#\ngft\n0\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Command(c.recorder), Crlf(c.expected));
  }
}

TEST_F(Recording, LookupOutputs) {
  ZQTimestamp timestamp = 1700000000;
  int32_t sourceType = 1, priority = 2;
  char *alertText = const_cast<char *>("disk full"), *objectId = nullptr;
  ZQNameType formNames[2] = {"A", "B"}, aliasNames[2] = {"A alias", "B alias"};
  ZQNameList forms{2, formNames}, aliases{2, aliasNames};
  ZQValueStruct cells[2] = {Text("a"), Integer(1)};
  ZQValueList row{2, cells};
  ZQValueListList rows{1, &row};
  uint32_t matches = 3, returnStatus = 4;
  char *output = const_cast<char *>("hello");
  const struct {
    const char *name;
    std::function<void()> print;
    std::string expected;
  } kCases[] = {
      {"alert, places given",
       [&] {
         PrintDecodeAlertMessageOutputs(&timestamp, &sourceType, &priority, &alertText, nullptr, nullptr, nullptr,
                                        nullptr, &objectId);
       },
       "Timestamp: 1700000000\nSource Type: 1\nPriority: 2\nAlert Text: disk full\nObject Id:\n"},
      {"aliases", [&] { PrintGetListSchemaWithAliasOutputs(&forms, &aliases); },
       "Schema List: (2)  A, B\nAlias List: (2)  A alias, B alias\n"},
      {"forms without aliases", [&] { PrintGetListSchemaWithAliasOutputs(&forms, nullptr); },
       "Schema List: (2)  A, B\n"},
      {"SQL rows", [&] { PrintGetListSQLOutputs(&rows, &matches); },
       "Value List List: 1 items\n   Value List: 2 items\n      Value: (char) a\n      Value: (integer) 1\n"
       "Number of matches: 3\n"},
      {"process", [&] { PrintExecuteProcessOutputs(&returnStatus, &output); },
       "Return Status: 4\nProcess Output: hello\n"},
      {"process status alone", [&] { PrintExecuteProcessOutputs(&returnStatus, nullptr); }, "Return Status: 4\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printed(c.print), Crlf(c.expected));
  }
}

// One group per container; the items of one that exists follow its flag,
// the permissions under the word "Permissions", the rest at the margin.
TEST_F(Recording, SeveralContainersOutputs) {
  ZQBoolean flags[2] = {1, 0};
  ZQBooleanList exists{2, flags};
  ZQNameType nameItems[1] = {"Box"};
  ZQNameList names{1, nameItems};
  ZQPermissionStruct permission{3, ZQPERMISSIONS_VIEW};
  ZQPermissionList permissionList{1, &permission};
  ZQPermissionListList permissions{1, &permissionList};
  char *labelItems[1] = {const_cast<char *>("Label")};
  ZQTextStringList labels{1, labelItems};
  uint32_t typeItems[1] = {2};
  ZQUnsignedIntList types{1, typeItems};
  ZQTimestamp stamps[1] = {1700000000};
  ZQTimestampList timestamps{1, stamps};
  EXPECT_EQ(Printed([&] {
              PrintGetMultipleContainersOutputs(&exists, &names, &permissions, nullptr, nullptr, &labels, nullptr,
                                                &types, nullptr,
                                                {nullptr, &timestamps, nullptr, nullptr, nullptr, nullptr});
            }),
            Crlf("Container Name: Box\n   Exists?: TRUE\nPermissionsPermission List: 1 items\n"
                 "Permissions   Permission Struct:\nPermissions      Group id: 3\nPermissions      Permissions: VIEW\n"
                 "Label: Label\nType: 2\nLast Update Time: 1700000000\n"
                 "Container Name: ???\n   Exists?: FALSE\n"));
}

}  // namespace reslogrowsitest
