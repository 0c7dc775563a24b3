// The steps between protocols 10 and 9: the client identity cut to the
// bare authentication string (golden bytes), and the exported calls against
// the test server playing protocol 9: every entry call with the body a
// protocol-10 server receives (get-list without its locale byte), get-list
// with field values read as structured hits over several parts, forms and
// fields (alone and several, created and changed) without what protocol
// 10 added, external columns as at 10, the calls protocol 9 lacks refused
// without a call, the group list's password scrambled with the operation
// time and its groups' categories, and allocation failures in the steps
// leaking nothing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "recequal.h"
#include "zqapi.h"
#include "zqcopy.h"
#include "zqcrypt.h"
#include "zqexport.h"
#include "zqrpccall.h"
#include "zqsession.h"
#include "zqproctable.h"
#include "zqstubquery.h"
#include "zqstubadmin.h"
#include "zqstubschema.h"
#include "../../api/calls/zqusercalls.h"
#include "../../api/convert/zqconvert.h"
#include "../../api/convert/zqcv10to9.h"
#include "../../api/convert/zqcvprotect.h"
#include "../../api/wire/zqxdrgetlist.h"
#include "../../api/wire/zqxdruser.h"

namespace convert9stest {

using namespace convtest;

std::string HexOf(const unsigned char *b, size_t n) {
  std::string s;
  char two[3];
  for (size_t i = 0; i < n; i++) {
    snprintf(two, sizeof two, "%02x", b[i]);
    s += two;
  }
  return s;
}

TEST(Protocol9Identity, TheBareAuthenticationStringInTheUnchangedCount) {
  static const struct {
    const char *what;
    std::string text;  // the identity bytes, terminator included
    const char *cut;   // hex
  } kCases[] = {
      {"abc", std::string("3:abc:10.0.0.1", 15), "616263000000000000000000000000"},
      {"no authentication", std::string("0::10.0.0.1", 12), "000000000000000000000000"},
      {"a colon in the string", std::string("3:a:b:h", 8), "613a620000000000"},
      {"a length beyond the bytes", std::string("9:ab", 5), "6162000000"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> bytes(c.text.begin(), c.text.end());
    ZQByteList identity{ZQ_CLIENT_IDENTITY_TYPE, static_cast<uint32_t>(bytes.size()), bytes.data()};
    CutClientIdentity(&identity);
    EXPECT_EQ(identity.numItems, bytes.size());
    EXPECT_EQ(HexOf(bytes.data(), bytes.size()), c.cut);
  }
  ZQByteList empty{ZQ_CLIENT_IDENTITY_TYPE, 0, nullptr};
  CutClientIdentity(&empty);
  EXPECT_EQ(empty.numItems, 0u);
  EXPECT_EQ(empty.bytes, nullptr);
}

// The body of a protocol-10 get-list request without its locale word, the
// one before the last.
std::string WithoutLocaleWord(const std::string &body) {
  if (body.size() < 16) return body;
  return body.substr(0, body.size() - 16) + body.substr(body.size() - 8);
}

TEST(Protocol9Server, EveryEntryCallGoesWithTheIdentityCut) {
  Client v9, v10;
  ASSERT_TRUE(v9.Start(9)) << v9.server.error();
  ASSERT_TRUE(v10.Start(10)) << v10.server.error();
  strcpy(v9.control.authString, "abc");
  strcpy(v10.control.authString, "abc");
  for (const auto &c : kEntryCalls) {
    SCOPED_TRACE(c.name);
    Status s9, s10;
    EXPECT_LT(c.call(&v9.control, &s9), 2) << s9.First() << " " << v9.server.ServerOutput();
    EXPECT_LT(c.call(&v10.control, &s10), 2) << s10.First();
    std::vector<std::string> old = v9.Calls(c.proc), now = v10.Calls(c.proc);
    ASSERT_EQ(old.size(), 1u);
    ASSERT_EQ(now.size(), 1u);
    ZQControlPartV7 c9{}, c10{};
    std::string body9 = AfterControl(old[0], xdr_ZQControlStructV7, &c9);
    std::string body10 = AfterControl(now[0], xdr_ZQControlStructV7, &c10);
    bool getList = c.proc == kProcGetListEntry || c.proc == kProcGetListEntryWithFields;
    EXPECT_EQ(body9, getList ? WithoutLocaleWord(body10) : body10);
    // "3:abc:<address>" at 10; at 9 "abc" and zeros up to the same count.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(c10.clientIdentity.bytes), 6), "3:abc:");
    ASSERT_EQ(c9.clientIdentity.numItems, c10.clientIdentity.numItems);
    std::string cut(c9.clientIdentity.numItems, '\0');
    cut.replace(0, 3, "abc");
    EXPECT_EQ(std::string(reinterpret_cast<char *>(c9.clientIdentity.bytes), c9.clientIdentity.numItems), cut);
    EXPECT_EQ(c9.timeout, c10.timeout);
    EXPECT_STREQ(c9.locale, c10.locale);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&c9));
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&c10));
  }
}

TEST(Protocol9Server, AnEmptyIdentityStaysEmpty) {
  ZQControlPartV7 control{};
  ZQGetListEntryRequestV10 request{};
  request.control = control;
  ZQClientStub slot = CallGetListEntryV10;
  ZQControlStruct session{};
  Status status;
  ASSERT_EQ(ZQInitialization(&session, &status), 0);
  GetSessionFromControl(&session, nullptr);
  void *out = ConvertRequestToVersion(&slot, &request, 9);
  EXPECT_EQ(slot, CallGetListEntryV9);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(static_cast<ZQGetListEntryRequestV8 *>(out)->control.clientIdentity.numItems, 0u);
  EXPECT_EQ(static_cast<ZQGetListEntryRequestV8 *>(out)->control.clientIdentity.bytes, nullptr);
  ZQTermination(&session, &status);
}

TEST(Protocol9Server, GetListWithFieldsReadsStructuredHitsInPartsAsAt11) {
  Client v9, v11;
  ASSERT_TRUE(v9.Start(9, "", "partsize 700\n")) << v9.server.error();
  ASSERT_TRUE(v11.Start(11)) << v11.server.error();
  // The columns whose values the text of protocol 11 carries whole.
  static const ZQInternalId kColumns[] = {1, 2, 7, 8, 1000, 1001, 1002, 1004, 1005, 1006, 1007, 1009, 1010, 1011};
  std::vector<ZQEntryListFieldStruct> columns;
  for (ZQInternalId id : kColumns) columns.push_back({id, 20, " "});
  ZQEntryListFieldList fields{static_cast<uint32_t>(columns.size()), columns.data()};
  ZQEntryListFieldValueList old{}, now{};
  uint32_t oldMatches = 0, nowMatches = 0;
  Status s9, s11;
  ASSERT_LT(ZQGetListEntryWithFields(&v9.control, kForm, nullptr, &fields, nullptr, 0, 0, 0, &old, &oldMatches, &s9), 2)
      << s9.First() << " " << v9.server.ServerOutput();
  ASSERT_LT(ZQGetListEntryWithFields(&v11.control, kForm, nullptr, &fields, nullptr, 0, 0, 0, &now, &nowMatches, &s11), 2)
      << s11.First();
  EXPECT_GT(v9.Calls(kProcGetListEntryWithFields).size(), 1u) << "one part only";
  EXPECT_EQ(oldMatches, nowMatches);
  ASSERT_EQ(old.numItems, now.numItems);
  ASSERT_GT(old.numItems, 0u);
  for (uint32_t i = 0; i < old.numItems; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(old.items[i].entryId.numItems, now.items[i].entryId.numItems);
    EXPECT_STREQ(old.items[i].entryId.items[0], now.items[i].entryId.items[0]);
    const ZQFieldValueList &a = *old.items[i].entryValues, &b = *now.items[i].entryValues;
    ASSERT_EQ(a.numItems, b.numItems);
    for (uint32_t f = 0; f < a.numItems; f++) {
      receq::Diff d;
      EXPECT_TRUE(receq::Same(d, a.items[f].value, b.items[f].value))
          << d.where << " field " << a.items[f].fieldId << "/" << b.items[f].fieldId << " type "
          << a.items[f].value.dataType << "/" << b.items[f].value.dataType;
    }
  }
  FreeZQEntryListFieldValueList(&old, FALSE);
  FreeZQEntryListFieldValueList(&now, FALSE);
  // The flag that made the caller read the older layout is down again.
  EXPECT_EQ(static_cast<ApiSession *>(v9.control.sessionId)->protocol10Reply, 0);
  ZQEntryListList list{};
  ASSERT_LT(ZQGetListEntry(&v9.control, kForm, nullptr, nullptr, nullptr, 0, 2, 0, &list, nullptr, &s9), 2);
  EXPECT_EQ(list.numItems, 2u);
  FreeZQEntryListList(&list, FALSE);
}

TEST(Protocol9Server, FormsAndFieldsComeWithoutWhatProtocol10Added) {
  Client v9;
  ASSERT_TRUE(v9.Start(9)) << v9.server.error();
  ZQCompoundSchema kind{};
  kind.schemaType = ZQSCHEMA_REGULAR;
  ZQIndexStruct index{};
  index.numFields = 2;
  index.fieldIds[0] = 8;
  index.fieldIds[1] = 2;
  index.unique = 1;
  strcpy(index.indexName, "byDescription");
  index.further = 7;
  ZQIndexList indexes{1, &index};
  ZQArchiveInfoStruct archive{};
  archive.enable = 1;
  archive.archiveType = ZQARCHIVE_FORM;
  strcpy(archive.u.formName, "Archive");
  archive.monthDay = 1;
  archive.hourMask = 4;
  archive.minute = 30;
  Status s;
  ASSERT_LT(ZQCreateSchema(&v9.control, "Nine", &kind, nullptr, nullptr, nullptr, nullptr, nullptr, &indexes,
                           &archive, "", "Help", "Owner", "", nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  EXPECT_STREQ(index.indexName, "byDescription") << "the caller's index changed";

  ZQSchemaLinkList related{};
  related.numItems = 99;
  ZQIndexList indexBack{};
  ZQArchiveInfoStruct archiveBack{};
  archiveBack.enable = 99;
  ASSERT_LT(ZQGetSchema(&v9.control, "Nine", nullptr, &related, nullptr, nullptr, nullptr, nullptr, &indexBack,
                        &archiveBack, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First();
  EXPECT_EQ(related.numItems, 0u);
  ZQArchiveInfoStruct zero{};
  EXPECT_EQ(memcmp(&archiveBack, &zero, sizeof zero), 0) << "archive settings not zero";
  ASSERT_EQ(indexBack.numItems, 1u);
  EXPECT_EQ(indexBack.items[0].numFields, 2u);
  EXPECT_EQ(indexBack.items[0].fieldIds[1], 2u);
  EXPECT_EQ(indexBack.items[0].unique, 1);
  EXPECT_STREQ(indexBack.items[0].indexName, "");
  EXPECT_EQ(indexBack.items[0].further, 0u);
  FreeZQIndexList(&indexBack, FALSE);

  // Several forms: each index list unnamed, no related forms, no archive
  // settings.
  ZQNameType nine = "Nine";
  ZQNameList asked{1, &nine};
  ZQSchemaLinkListList relatedLists{};
  ZQIndexListList indexLists{};
  ZQArchiveInfoList archives{};
  ASSERT_LT(ZQGetMultipleSchemas(&v9.control, 0, nullptr, &asked, nullptr, nullptr, nullptr, nullptr, &relatedLists,
                                 nullptr, nullptr, nullptr, nullptr, &indexLists, &archives, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  EXPECT_EQ(relatedLists.numItems, 0u);
  EXPECT_EQ(archives.numItems, 0u);
  ASSERT_EQ(indexLists.numItems, 1u);
  ASSERT_EQ(indexLists.items[0].numItems, 1u);
  EXPECT_EQ(indexLists.items[0].items[0].fieldIds[0], 8u);
  EXPECT_STREQ(indexLists.items[0].items[0].indexName, "");
  FreeZQIndexListList(&indexLists, FALSE);
  FreeZQSchemaLinkListList(&relatedLists, FALSE);
  FreeZQArchiveInfoList(&archives, FALSE);

  // The list request goes without its property list.
  ZQPropStruct prop{};
  prop.prop = 1;
  ZQPropList props{1, &prop};
  ZQNameList names{};
  ASSERT_LT(ZQGetListSchema(&v9.control, 0, 0, nullptr, nullptr, &props, &names, &s), ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  EXPECT_EQ(names.numItems, 2u);
  FreeZQNameList(&names, FALSE);

  // A table field: its limit's sample names stay behind.
  ZQFieldLimitStruct limit{};
  limit.dataType = ZQDATA_TYPE_TABLE;
  limit.u.tableLimits.numColumns = 2;
  limit.u.tableLimits.maxRetrieve = 10;
  strcpy(limit.u.tableLimits.schema, "Source");
  strcpy(limit.u.tableLimits.server, "@");
  strcpy(limit.u.tableLimits.sampleSchema, "Sample");
  strcpy(limit.u.tableLimits.sampleServer, "There");
  ZQFieldMappingStruct regular{};
  regular.fieldType = ZQFIELD_MAPPING_REGULAR;
  ZQInternalId id = 600;
  ASSERT_LT(ZQCreateField(&v9.control, "Nine", &id, 1, "Table", &regular, ZQDATA_TYPE_TABLE, 1, 1, nullptr, nullptr,
                          &limit, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  ZQFieldLimitStruct limitBack{};
  ASSERT_LT(ZQGetField(&v9.control, "Nine", id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &limitBack, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First();
  EXPECT_EQ(limitBack.dataType, uint32_t(ZQDATA_TYPE_TABLE));
  EXPECT_EQ(limitBack.u.tableLimits.maxRetrieve, 10u);
  EXPECT_STREQ(limitBack.u.tableLimits.schema, "Source");
  EXPECT_STREQ(limitBack.u.tableLimits.sampleSchema, "");
  EXPECT_STREQ(limitBack.u.tableLimits.sampleServer, "");
  FreeZQFieldLimitStruct(&limitBack, FALSE);

  // Among several fields alike.
  ZQInternalIdList ids{1, &id};
  ZQBooleanList exists{};
  ZQFieldMappingList maps{};
  ZQFieldLimitList limits{};
  ASSERT_LT(ZQGetMultipleFields(&v9.control, "Nine", &ids, &exists, nullptr, nullptr, &maps, nullptr, nullptr, nullptr,
                                nullptr, nullptr, &limits, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  ASSERT_EQ(maps.numItems, 1u);
  EXPECT_EQ(maps.items[0].fieldType, uint32_t(ZQFIELD_MAPPING_REGULAR));
  ASSERT_EQ(limits.numItems, 1u);
  EXPECT_EQ(limits.items[0].u.tableLimits.maxRetrieve, 10u);
  EXPECT_STREQ(limits.items[0].u.tableLimits.sampleSchema, "");
  EXPECT_STREQ(limits.items[0].u.tableLimits.sampleServer, "");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQFieldMappingList(&maps, FALSE);
  FreeZQFieldLimitList(&limits, FALSE);
}

// A form changed at 9 takes its new index unnamed; the columns of an
// external table come with their mappings as at 10.
TEST(Protocol9Server, AChangedFormAndExternalColumns) {
  Client v9;
  ASSERT_TRUE(v9.Start(9, "", "fieldcandidate Orders Amount 10\nfieldcandidate Orders Customer 4\n"))
      << v9.server.error();
  ZQCompoundSchema kind{};
  kind.schemaType = ZQSCHEMA_REGULAR;
  Status s;
  ASSERT_LT(ZQCreateSchema(&v9.control, "Nine", &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           "", "Help", "Owner", "", nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  ZQIndexStruct index{};
  index.numFields = 1;
  index.fieldIds[0] = 8;
  strcpy(index.indexName, "byDescription");
  index.further = 7;
  ZQIndexList indexes{1, &index};
  ZQArchiveInfoStruct archive{};
  archive.enable = 1;
  ASSERT_LT(ZQSetSchema(&v9.control, "Nine", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &indexes,
                        &archive, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v9.server.ServerOutput();
  ZQIndexList back{};
  ZQArchiveInfoStruct archiveBack{};
  ASSERT_LT(ZQGetSchema(&v9.control, "Nine", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &back,
                        &archiveBack, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First();
  ASSERT_EQ(back.numItems, 1u);
  EXPECT_EQ(back.items[0].fieldIds[0], 8u);
  EXPECT_STREQ(back.items[0].indexName, "");
  EXPECT_EQ(back.items[0].further, 0u);
  EXPECT_EQ(archiveBack.enable, 0);
  FreeZQIndexList(&back, FALSE);

  ZQCompoundSchema orders{};
  orders.schemaType = ZQSCHEMA_VIEW;
  strcpy(orders.u.view.tableName, "Orders");
  ZQFieldMappingList mappings{};
  ZQFieldLimitList limits{};
  ZQUnsignedIntList types{};
  ASSERT_EQ(ZQGetMultipleExtFieldCandidates(&v9.control, &orders, &mappings, &limits, &types, &s), 0)
      << s.First() << " " << v9.server.ServerOutput();
  ASSERT_EQ(mappings.numItems, 2u);
  EXPECT_EQ(mappings.items[0].fieldType, uint32_t(ZQFIELD_MAPPING_VIEW));
  EXPECT_STREQ(mappings.items[0].u.view.fieldName, "Amount");
  EXPECT_STREQ(mappings.items[1].u.view.fieldName, "Customer");
  EXPECT_EQ(limits.numItems, 2u);
  ASSERT_EQ(types.numItems, 2u);
  EXPECT_EQ(types.items[0], 10u);
  FreeZQFieldMappingList(&mappings, FALSE);
  FreeZQFieldLimitList(&limits, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
}

// ---- calls protocol 9 has no form for ----

int EndBulk(ZQControlStruct *c, ZQStatusList *s) {
  if (ZQBeginBulkEntryTransaction(c, s) != 0) return 9;
  ZQFieldValueStruct v{8, {ZQDATA_TYPE_CHAR, {}}};
  v.value.u.charVal = const_cast<char *>("queued");
  ZQFieldValueList values{1, &v};
  ZQEntryIdType id = "";
  if (ZQCreateEntry(c, kForm, &values, id, s) != 0) return 9;
  ZQBulkEntryReturnList results{};
  int rc = ZQEndBulkEntryTransaction(c, ZQBULK_END_SEND, &results, s);
  FreeZQBulkEntryReturnList(&results, FALSE);
  return rc;
}

int UnImport(ZQControlStruct *c, ZQStatusList *s) {
  ZQStructItemStruct item{1, "Form1", {}};
  ZQStructItemList items{1, &item};
  return ZQUnImport(c, &items, "text", 0, s);
}

int EntryPoints(ZQControlStruct *c, ZQStatusList *s) {
  ZQNameList names{};
  ZQUnsignedIntList types{};
  int rc = ZQGetMultipleEntryPoints(c, 0, nullptr, nullptr, nullptr, nullptr, 0, &names, &types, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
  FreeZQNameList(&names, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
  return rc;
}

int Roles(ZQControlStruct *c, ZQStatusList *s) {
  ZQRoleInfoList roles{};
  int rc = ZQGetListRole(c, "App", nullptr, nullptr, &roles, s);
  FreeZQRoleInfoList(&roles, FALSE);
  return rc;
}

// Protocol 9 has no room for the lock's tag.
int ExportLocked(ZQControlStruct *c, ZQStatusList *s) {
  ZQStructItemStruct item{1, "Form1", {}};
  ZQStructItemList items{1, &item};
  ZQWorkflowLockStruct lock{1, "key"};
  char *text = nullptr;
  int rc = ZQExport(c, &items, "V", 2, &lock, &text, s);
  ZQFree(text);
  return rc;
}

TEST(Protocol9Server, WhatProtocol9LacksIsRefusedWithoutACall) {
  static const struct {
    const char *what;
    unsigned proc;
    Call call;
    int32_t message;
  } kCases[] = {
      {"bulk transaction", 134, EndBulk, ZQERR_NO_SUCH_OPERATION},
      {"un-import", 124, UnImport, ZQERR_NO_SUCH_OPERATION},
      {"entry points", 125, EntryPoints, ZQERR_NO_SUCH_OPERATION},
      {"roles", 126, Roles, ZQERR_NO_SUCH_OPERATION},
      {"export with a lock", 34, ExportLocked, ZQERR_EXPORT_TAG},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v9;
    ASSERT_TRUE(v9.Start(9)) << v9.server.error();
    Status s;
    EXPECT_EQ(c.call(&v9.control, &s), ZQRETURN_ERROR);
    ASSERT_EQ(s.numItems, 1u);
    EXPECT_EQ(s.items[0].messageType, uint32_t(ZQRETURN_ERROR));
    EXPECT_EQ(s.items[0].messageNum, c.message);
    EXPECT_EQ(s.items[0].appendedText, nullptr);
    EXPECT_TRUE(v9.Calls(c.proc).empty());
  }
}

// Application states came with protocol 10: the protocol-10 request goes
// out, identity uncut, the protocol-9 server refuses it, and the call
// fails.
TEST(Protocol9Server, ApplicationStatesGoOutAsTo10AndFail) {
  Client v9;
  ASSERT_TRUE(v9.Start(9)) << v9.server.error();
  ZQNameList names{};
  Status s;
  EXPECT_EQ(ZQGetListApplicationState(&v9.control, &names, &s), ZQRETURN_ERROR);
  EXPECT_GT(s.numItems, 0u);
  EXPECT_EQ(names.numItems, 0u);
  FreeZQNameList(&names, FALSE);
  std::vector<std::string> calls = v9.Calls(127);
  ASSERT_FALSE(calls.empty());
  ZQControlPartV7 control{};
  AfterControl(calls[0], xdr_ZQControlStructV7, &control);
  ASSERT_GT(control.clientIdentity.numItems, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(control.clientIdentity.bytes), 3), "0::");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&control));
}

// The calls check a mapping of kind 5 themselves; the step refuses one
// that reaches it before the protocol-9 coding would.
TEST(Protocol9Server, AFieldMappingOfKind5IsRefusedBeforeTheCoding) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  static const struct {
    ZQClientStub stub;
    uint32_t kind;
    int32_t message;  // 0: the protocol-9 stub
  } kCases[] = {
      {CallCreateFieldV11, ZQFIELD_MAPPING_NAMED, ZQERR_NO_FORM_FOR_KIND},
      {CallSetFieldV11, ZQFIELD_MAPPING_NAMED, ZQERR_NO_FORM_FOR_KIND},
      {CallSetFieldV11, 6, ZQERR_NO_FORM_FOR_KIND},
      {CallCreateFieldV11, ZQFIELD_MAPPING_VENDOR, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.stub->procedure) + " kind " + std::to_string(c.kind));
    ZQCreateFieldRequest request{};
    request.fieldMap.fieldType = c.kind;
    ZQClientStub slot = c.stub;
    void *out = ConvertRequestToVersion(&slot, &request, 9);
    if (c.message == 0) {
      EXPECT_EQ(slot, FindStub(c.stub->procedure, 9));
      continue;
    }
    EXPECT_EQ(LocalErrorMessage(slot, *session, out), c.message);
  }
  ZQTermination(&control, &status);
}

// ---- the group and user lists ----

constexpr char kPeople[] =
    "group 3 2 9 Admin Ops\ngroup 7 1 0 Staff\nuser Joe 1 joe@example.com\nuser Ann 2\n";

// What a server of the protocol received for the last group list: its
// control part's operation time and the password as sent.
struct SentGroupList {
  int32_t operationTime = 0;
  std::string password;
  bool decoded = false;
};
SentGroupList LastGroupList(const Client &client) {
  SentGroupList sent;
  std::vector<std::string> calls = client.Calls(kProcGetListGroup);
  if (calls.empty()) return sent;
  std::vector<unsigned char> b = Bytes(calls.back());
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(b.data()), static_cast<u_int>(b.size()), XDR_DECODE);
  ZQGetListGroupRequestV8 r{};
  sent.decoded = xdr_GetListGroupRequestV8(&x, &r);
  xdr_destroy(&x);
  if (sent.decoded) {
    sent.operationTime = r.control.operationTime;
    sent.password = r.password ? r.password : "(null)";
  }
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetListGroupRequestV8), reinterpret_cast<char *>(&r));
  return sent;
}

// Below protocol 10 the password goes as 30 characters scrambled with the
// call's operation time, whether the call sent it plain or protected
// (older server versions take it plain, later ones protected); the groups
// come with the category protocol 10 gives: 1 for group 7, else 0.
TEST(OlderGroupServers, ThePasswordScrambledWithTheOperationTimeAndCategoriesGiven) {
  static const struct {
    unsigned protocol;
    const char *version;
    const char *password;  // null: none
    const char *clear;     // what the server reads back
    const char *logged;
  } kCases[] = {
      {9, "5.1.0 patch 1190", "secret", "secret", "scrambled 1"},
      {9, "5.1.0 patch 1191", "secret", "secret", "scrambled 1"},
      {9, "5.1.0 patch 1191", "ppppppppppppppppppppppppppppppppp", "pppppppppppppppppppppppppppppp", "scrambled 1"},
      {9, "5.1.0", "", "", "scrambled 0"},
      {9, "5.1.0", nullptr, "", "scrambled 0"},
      {8, "5.0.1 patch 1190", "secret", "secret", "scrambled 1"},
      {8, "5.0.1", "secret", "secret", "scrambled 1"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.protocol) + " " + c.version + " " + (c.password ? c.password : "(none)"));
    Client older;
    ASSERT_TRUE(older.Start(c.protocol, "", std::string("info 4 char ") + c.version + "\n" + kPeople))
        << older.server.error();
    Status s;
    ZQGroupInfoList groups{};
    ASSERT_EQ(ZQGetListGroup(&older.control, "Demo", c.password, &groups, &s), 0)
        << s.First() << " " << older.server.ServerOutput();
    SentGroupList sent = LastGroupList(older);
    ASSERT_TRUE(sent.decoded);
    std::string clear = c.clear;
    if (clear.empty()) {
      EXPECT_EQ(sent.password, "");
    } else {
      ASSERT_EQ(sent.password.size(), 30u);
      EXPECT_EQ(sent.password.find(clear), std::string::npos) << "the password went in clear";
      std::vector<char> back(sent.password.begin(), sent.password.end());
      back.push_back('\0');
      UnscrambleSecret(static_cast<uint32_t>(sent.operationTime), back.data());
      EXPECT_EQ(std::string(back.data()), clear);
    }
    std::vector<std::string> read = older.server.OutputLines("33 ");
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), "user Demo password " + clear + " " + c.logged);
    ASSERT_EQ(groups.numItems, 2u);
    EXPECT_EQ(groups.items[0].groupId, 3u);
    EXPECT_EQ(groups.items[0].groupCategory, 0u);
    EXPECT_EQ(groups.items[1].groupId, 7u);
    EXPECT_EQ(groups.items[1].groupCategory, 1u);
    ASSERT_EQ(groups.items[1].groupName.numItems, 1u);
    EXPECT_STREQ(groups.items[1].groupName.items[0], "Staff");
    FreeZQGroupInfoList(&groups, FALSE);
  }
}

// The call protects the password for the server versions that take it so;
// below protocol 10 the conversion above recovers it before scrambling.
TEST(OlderGroupServers, TheCallProtectsThePasswordByServerVersion) {
  static const struct {
    int protocol;
    const char *version;
    bool encrypted;
  } kCases[] = {
      {11, "7.1", true},
      {10, "6.3", true},
      {9, "5.1.0 patch 1190", false},
      {9, "5.1.0 patch 1191", true},
      {9, "5.1.1", true},
      {8, "5.0.1 patch 1190", true},
      {8, "5.0.1 patch 1189", false},
      {7, "9.0", false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.protocol) + " " + c.version);
    ServerProfile server{};
    ParseVersionString(c.version, &server);
    EXPECT_EQ(GroupPasswordTravelsEncrypted(c.protocol, server), c.encrypted);
  }
}

// The user records of protocols 8 to 10 carry the same members.
TEST(OlderGroupServers, UsersComeAsFromProtocol10) {
  Client v10;
  ASSERT_TRUE(v10.Start(10, "", kPeople)) << v10.server.error();
  Status s;
  ZQUserInfoList expected{};
  ASSERT_EQ(ZQGetListUser(&v10.control, 1, 5, &expected, &s), 0) << s.First();
  ASSERT_EQ(expected.numItems, 2u);
  for (unsigned protocol : {9u, 8u}) {
    SCOPED_TRACE(protocol);
    Client older;
    ASSERT_TRUE(older.Start(protocol, "", kPeople)) << older.server.error();
    ZQUserInfoList users{};
    ASSERT_EQ(ZQGetListUser(&older.control, 1, 5, &users, &s), 0) << s.First();
    ASSERT_EQ(users.numItems, expected.numItems);
    for (uint32_t i = 0; i < users.numItems; i++) {
      EXPECT_STREQ(users.items[i].userName, expected.items[i].userName);
      EXPECT_EQ(users.items[i].defaultNotifyMech, expected.items[i].defaultNotifyMech);
      EXPECT_STREQ(users.items[i].emailAddr ? users.items[i].emailAddr : "",
                   expected.items[i].emailAddr ? expected.items[i].emailAddr : "");
    }
    FreeZQUserInfoList(&users, FALSE);
    ExpectOneSameOlderBody(older, v10, kProcGetListUser);
  }
  FreeZQUserInfoList(&expected, FALSE);
}

// A protected password that cannot be recovered ends the call with the
// recovery's message rather than going out as scrambled ciphertext; the
// caller's request stays as it was.
TEST(OlderGroupServers, AProtectedPasswordThatCannotBeRecoveredFailsTheCall) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  std::string garbled(120, 'A'), copy = garbled;
  int32_t expected = RecoverProtectedText(&copy[0]);
  ASSERT_NE(expected, 0);
  ZQGetListGroupRequest request{};
  strcpy(request.user, "Demo");
  request.password = &garbled[0];
  ZQClientStub slot = CallGetListGroupV11;
  void *out = ConvertRequestToVersion(&slot, &request, 9);
  EXPECT_EQ(LocalErrorMessage(slot, *session, out), expected);
  EXPECT_EQ(garbled, std::string(120, 'A'));
  EXPECT_EQ(request.password, &garbled[0]);
  ZQTermination(&control, &status);
}

// ---- allocation failures (counting heap) ----

#ifdef ZQAPI_HEAP_CHECK
// A get-list request down to protocol 9 with the allocation failed after
// failAfter more; *converted tells whether it reached the protocol-9 stub,
// *message the local error's message (-2 for a wrong conversion).
bool GetListDownTo9(long failAfter, bool *converted, int32_t *message) {
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != 0) return false;
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  unsigned char identity[] = {'3', ':', 'a', 'b', 'c', ':', 'h', 0};
  ZQGetListEntryRequest request{};
  request.control.clientIdentity = {ZQ_CLIENT_IDENTITY_TYPE, sizeof identity, identity};
  request.schema = const_cast<char *>(kForm);
  request.maxRetrieve = 5;
  ZQClientStub slot = CallGetListEntryV11;
  ZQHeapFailAfter(failAfter);
  void *out = ConvertRequestToVersion(&slot, &request, 9);
  ZQHeapFailAfter(-1);
  *converted = slot == CallGetListEntryV9;
  *message = *converted ? 0 : LocalErrorMessage(slot, *session, out);
  if (*converted) {
    auto *down = static_cast<ZQGetListEntryRequestV8 *>(out);
    if (down->maxRetrieve != 5 || memcmp(down->control.clientIdentity.bytes, "abc\0\0\0\0", 8) != 0) *message = -2;
  }
  ZQTermination(&control, &status);
  return true;
}

// The identity's copy one step up fails as a copy (300).
TEST(Convert9Heap, FailingEachAllocationInTurnIsALocalErrorAndLeaksNothing) {
  ExpectFailuresLeakNothing(GetListDownTo9, {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
}

// A group list converted down to protocol 9 twice, the second time with
// the allocations failed after failAfter: *converted tells whether the
// second reached the protocol-9 stub, *message its local error's message
// (-2 for a password that does not unscramble to the caller's, -3 when
// the second kept more or fewer blocks than the first).
bool GroupListDownTo9(long failAfter, bool *converted, int32_t *message) {
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != 0) return false;
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  ZQGetListGroupRequest request{};
  strcpy(request.user, "Demo");
  request.password = const_cast<char *>("secret");
  request.control.operationTime = 1234567;
  ZQClientStub slot = CallGetListGroupV11;
  ConvertRequestToVersion(&slot, &request, 9);
  long afterFirst = ZQHeapLiveBlocks();
  slot = CallGetListGroupV11;
  ZQHeapFailAfter(failAfter);
  void *out = ConvertRequestToVersion(&slot, &request, 9);
  ZQHeapFailAfter(-1);
  *converted = slot == CallGetListGroupV9;
  *message = *converted ? 0 : LocalErrorMessage(slot, *session, out);
  if (*converted) {
    char back[32] = {};
    strncpy(back, static_cast<ZQGetListGroupRequestV8 *>(out)->password, 30);
    UnscrambleSecret(1234567, back);
    if (strcmp(back, "secret") != 0) *message = -2;
    if (ZQHeapLiveBlocks() != afterFirst) *message = -3;
  }
  ZQTermination(&control, &status);
  return true;
}

TEST(Convert9Heap, TheSecondGroupListConversionReleasesTheFirstsPasswordAndFailuresLeakNothing) {
  ExpectFailuresLeakNothing(GroupListDownTo9, {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
}
#endif

}  // namespace convert9stest
