// The reply step from protocol 7 to 8 against the test server playing
// protocol 7: entries come back as at protocol 11, attachments included;
// the entry list in several parts hands the same ids and descriptions on,
// a description protocol 7 cannot carry fails the call; the form-cache
// check gets its changed menus as names and no changed guides; the form
// list with aliases gives one empty alias per form; active link actions
// come with what protocol 7 lacks; and on the counting heap a failing conversion of a filter or an entry list
// releases what it took and leaves an earlier answer alone.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "recequal.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqcopy.h"
#include "zqproctable.h"
#include "zqrpccall.h"
#include "zqsession.h"
#include "zqstubquery.h"
#include "zqstubworkflow.h"
#include "../../api/convert/zqconvert.h"
#include "../../api/wire/zqxdrquery.h"
#include "../../api/wire/zqxdrsession.h"
#include "../../api/wire/zqxdrworkflow.h"

namespace convert7replystest {

using namespace convtest;

constexpr char kName30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

// ---- entries ----

TEST(Protocol7Replies, GetEntryComesAsAt11AttachmentsIncluded) {
  Client v7, v11;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  ASSERT_TRUE(v11.Start(11)) << v11.server.error();
  for (const char *id : {"000000000000001", "000000000000002"}) {
    SCOPED_TRACE(id);
    ZQEntryIdType entry{};
    strcpy(entry, id);
    ZQEntryIdList ids{1, &entry};
    ZQFieldValueList old{}, now{};
    Status s7, s11;
    ASSERT_LT(ZQGetEntry(&v7.control, kForm, &ids, nullptr, &old, &s7), ZQRETURN_ERROR)
        << s7.First() << " " << v7.server.ServerOutput();
    ASSERT_LT(ZQGetEntry(&v11.control, kForm, &ids, nullptr, &now, &s11), ZQRETURN_ERROR) << s11.First();
    ASSERT_EQ(old.numItems, now.numItems);
    bool attachment = false;
    for (uint32_t i = 0; i < old.numItems; i++) {
      SCOPED_TRACE(old.items[i].fieldId);
      attachment |= old.items[i].value.dataType == ZQDATA_TYPE_ATTACH;
      EXPECT_EQ(old.items[i].fieldId, now.items[i].fieldId);
      receq::Diff d;
      EXPECT_TRUE(receq::Same(d, old.items[i].value, now.items[i].value)) << d.where;
    }
    EXPECT_TRUE(attachment) << "no attachment came back";
    FreeZQFieldValueList(&old, FALSE);
    FreeZQFieldValueList(&now, FALSE);
  }
}

// The hits of a list call with field 8 as the one column of the width.
int ListWithWidth(Client &c, uint32_t width, ZQEntryListList *list, uint32_t *matches, Status *s) {
  ZQEntryListFieldStruct column{8, width, " "};
  ZQEntryListFieldList columns{1, &column};
  return ZQGetListEntry(&c.control, kForm, nullptr, &columns, nullptr, 0, 0, 0, list, matches, s);
}

TEST(Protocol7Replies, EntryListInPartsHandsOnTheSameHitsAsAt11) {
  Client v7, v11;
  ASSERT_TRUE(v7.Start(7, "", "partsize 200\n")) << v7.server.error();
  ASSERT_TRUE(v11.Start(11)) << v11.server.error();
  ZQEntryListList old{}, now{};
  uint32_t oldMatches = 0, nowMatches = 0;
  Status s7, s11;
  ASSERT_LT(ListWithWidth(v7, 40, &old, &oldMatches, &s7), ZQRETURN_ERROR)
      << s7.First() << " " << v7.server.ServerOutput();
  ASSERT_LT(ListWithWidth(v11, 40, &now, &nowMatches, &s11), ZQRETURN_ERROR) << s11.First();
  EXPECT_GT(v7.Calls(kProcGetListEntry).size(), 1u) << "one part only";
  EXPECT_EQ(oldMatches, nowMatches);
  ASSERT_EQ(old.numItems, now.numItems);
  ASSERT_GT(old.numItems, 2u);
  for (uint32_t i = 0; i < old.numItems; i++) {
    SCOPED_TRACE(i);
    ASSERT_EQ(old.items[i].entryId.numItems, 1u);
    EXPECT_STREQ(old.items[i].entryId.items[0], now.items[i].entryId.items[0]);
    EXPECT_STREQ(old.items[i].shortDesc, now.items[i].shortDesc);
    EXPECT_EQ(strlen(old.items[i].shortDesc), 40u);
  }
  FreeZQEntryListList(&old, FALSE);
  FreeZQEntryListList(&now, FALSE);
}

// Protocol 7 carries short descriptions of at most 129 bytes.
TEST(Protocol7Replies, ADescriptionOver129BytesFailsTheCall) {
  static const struct {
    uint32_t width;
    bool fits;
  } kCases[] = {{129, true}, {130, false}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.width);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    ZQEntryListList list{};
    uint32_t matches = 0;
    Status s;
    int rc = ListWithWidth(v7, c.width, &list, &matches, &s);
    if (c.fits) {
      EXPECT_LT(rc, ZQRETURN_ERROR) << s.First();
      ASSERT_GT(list.numItems, 0u);
      EXPECT_EQ(strlen(list.items[0].shortDesc), c.width);
    } else {
      EXPECT_EQ(rc, ZQRETURN_ERROR);
      EXPECT_EQ(list.numItems, 0u);
      EXPECT_EQ(list.items, nullptr);
    }
    FreeZQEntryListList(&list, FALSE);
    // The session goes on.
    Status again;
    EXPECT_LT(GetEntry(&v7.control, &again), ZQRETURN_ERROR) << again.First();
  }
}

// ---- the session's calls ----

TEST(Protocol7Replies, FormCacheCheckGetsMenusAsNamesAndNoGuides) {
  ZQAccessNameType menus[2] = {"Menu One", ""};
  strcpy(menus[1], kName30);
  ZQValidateFormCacheResultV7 reply{};
  reply.formLastChanged = 1700000001;
  reply.numActiveLinks = 4;
  reply.numChangedActiveLinks = 2;
  reply.changedMenus = {2, menus};
  reply.groupsLastChanged = 1700000002;
  reply.userLastChanged = 1700000003;
  Client v7;
  ASSERT_TRUE(v7.Start(7, "94 reply " + Hex(xdr_ValidateFormCacheResultV7, &reply) + "\n")) << v7.server.error();
  ZQTimestamp form = 0, groups = 0, user = 0;
  int32_t links = 0, changed = 0;
  ZQNameList changedMenus{}, guides{};
  guides.numItems = 99;
  Status s;
  ASSERT_LT(ZQValidateFormCache(&v7.control, kForm, 0, 0, 0, &form, &links, &changed, &changedMenus, &groups, &user,
                                &guides, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  EXPECT_EQ(form, 1700000001);
  EXPECT_EQ(links, 4);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(groups, 1700000002);
  EXPECT_EQ(user, 1700000003);
  ASSERT_EQ(changedMenus.numItems, 2u);
  EXPECT_STREQ(changedMenus.items[0], "Menu One");
  EXPECT_STREQ(changedMenus.items[1], kName30);
  EXPECT_EQ(guides.numItems, 0u);
  EXPECT_EQ(guides.items, nullptr);
  FreeZQNameList(&changedMenus, FALSE);
  FreeZQNameList(&guides, FALSE);
}

// The form list with aliases at protocol 7: the form list answers it, one
// empty alias per form; the form list's notes and warnings are dropped,
// its errors kept.
TEST(Protocol7Replies, FormListWithAliasesGivesOneEmptyAliasPerForm) {
  ZQAccessNameType five[5] = {"A", "Bb", "Ccc", "Dddd", ""};
  strcpy(five[4], kName30);
  ZQStatusStruct warning{ZQRETURN_WARNING, 66, const_cast<char *>("a warning"), nullptr};
  ZQStatusStruct error{ZQRETURN_ERROR, 303, const_cast<char *>("no such form"), nullptr};
  static const struct {
    const char *what;
    uint32_t names;
    ZQStatusStruct *status;
    int rc;
  } kCases[] = {
      {"five names", 5, nullptr, ZQRETURN_OK},
      {"none", 0, nullptr, ZQRETURN_OK},
      {"a warning", 5, &warning, ZQRETURN_OK},
      {"an error", 0, &error, ZQRETURN_ERROR},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQGetListSchemaResultV7 reply{};
    reply.names = {c.names, c.names ? five : nullptr};
    if (c.status) reply.status = {1, c.status};
    Client v7;
    ASSERT_TRUE(v7.Start(7, "11 reply " + Hex(xdr_GetListSchemaResultV7, &reply) + "\n")) << v7.server.error();
    ZQNameList names{}, aliases{};
    Status s;
    int rc = ZQGetListSchemaWithAlias(&v7.control, 0, 0, nullptr, nullptr, nullptr, nullptr, &names, &aliases, &s);
    EXPECT_EQ(rc, c.rc) << s.First();
    EXPECT_EQ(v7.Calls(11).size(), 1u);
    EXPECT_TRUE(v7.Calls(101).empty());
    if (c.rc == ZQRETURN_ERROR) {
      ASSERT_EQ(s.numItems, 1u);
      EXPECT_EQ(s.items[0].messageNum, 303);
    } else {
      EXPECT_EQ(s.numItems, 0u) << s.First();
    }
    ASSERT_EQ(names.numItems, c.rc == ZQRETURN_OK ? c.names : 0u);
    ASSERT_EQ(aliases.numItems, names.numItems);
    for (uint32_t i = 0; i < names.numItems; i++) {
      EXPECT_STREQ(names.items[i], five[i]);
      EXPECT_STREQ(aliases.items[i], "");
    }
    FreeZQNameList(&names, FALSE);
    FreeZQNameList(&aliases, FALSE);
  }
}

// ---- workflow ----

// An active link's forms as names; close window with a zero flag, open
// window with an empty qualification, sort list and message.
TEST(Protocol7Replies, ActiveLinkActionsComeInTheProtocol8Form) {
  ZQAccessNameType forms[1] = {""};
  strcpy(forms[0], kName30);
  ZQAccessNameList formList{1, forms};
  ZQActiveLinkActionStruct actions[2]{};
  actions[0].action = ZQACTIVE_LINK_ACTION_CLOSEWND;
  actions[1].action = ZQACTIVE_LINK_ACTION_OPENDLG;
  strcpy(actions[1].u.openDlg.schemaName, kName30);
  actions[1].u.openDlg.closeBox = 1;
  ZQGetActiveLinkResultV7 link{};
  link.order = 3;
  link.schemas.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
  link.schemas.u.schemaList = reinterpret_cast<ZQNameList *>(&formList);
  link.actions = {2, actions};
  Client v7;
  ASSERT_TRUE(v7.Start(7, "38 reply " + Hex(xdr_GetActiveLinkResultV7, &link) + "\n")) << v7.server.error();
  ZQWorkflowConnectStruct connect{};
  ZQActiveLinkActionList got{};
  Status s;
  ASSERT_LT(ZQGetActiveLink(&v7.control, "AL", nullptr, &connect, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            &got, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  ASSERT_EQ(connect.type, uint32_t(ZQWORKFLOW_CONN_SCHEMA_LIST));
  ASSERT_NE(connect.u.schemaList, nullptr);
  ASSERT_EQ(connect.u.schemaList->numItems, 1u);
  EXPECT_STREQ(connect.u.schemaList->items[0], kName30);
  ASSERT_EQ(got.numItems, 2u);
  EXPECT_EQ(got.items[0].action, uint32_t(ZQACTIVE_LINK_ACTION_CLOSEWND));
  EXPECT_EQ(got.items[0].u.closeWnd.closeAll, 0);
  const ZQOpenDlgStruct &open = got.items[1].u.openDlg;
  EXPECT_STREQ(open.schemaName, kName30);
  EXPECT_EQ(open.closeBox, 1);
  EXPECT_EQ(open.query.operation, 0u);
  EXPECT_EQ(open.sortOrderList.numItems, 0u);
  EXPECT_EQ(open.msg.messageText, nullptr);
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  FreeZQActiveLinkActionList(&got, FALSE);
}

// ---- the step alone, on the counting heap ----

#ifdef ZQAPI_HEAP_CHECK

// A filter of protocol 7: two forms, a qualification, a set-fields and a
// log-to-file action.
struct Filter7 {
  ZQAccessNameType forms[2] = {"Form A", ""};
  ZQAccessNameList formList{2, forms};
  ZQRelOpStruct rel{};
  char value[8] = "x", file[16] = "/tmp/log.txt";
  ZQFieldAssignStruct assign{};
  ZQFilterActionStruct actions[2]{};
  ZQGetFilterResultV7 reply{};

  Filter7() {
    strcpy(forms[1], kName30);
    reply.order = 7;
    reply.schemas.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
    reply.schemas.u.schemaList = reinterpret_cast<ZQNameList *>(&formList);
    rel.operation = ZQREL_OP_EQUAL;
    rel.operandLeft.tag = ZQFIELD;
    rel.operandLeft.u.fieldId = 8;
    rel.operandRight.tag = ZQVALUE;
    rel.operandRight.u.value.dataType = ZQDATA_TYPE_CHAR;
    rel.operandRight.u.value.u.charVal = value;
    reply.query.operation = ZQCOND_REL_OP;
    reply.query.u.relOp = &rel;
    assign.fieldId = 8;
    assign.assignment.assignType = ZQASSIGN_TYPE_VALUE;
    assign.assignment.u.value.dataType = ZQDATA_TYPE_CHAR;
    assign.assignment.u.value.u.charVal = value;
    actions[0].action = ZQFILTER_ACTION_FIELDS;
    actions[0].u.setFields.fieldList = {1, &assign};
    actions[1].action = ZQFILTER_ACTION_LOG;
    actions[1].u.logFile = file;
    reply.actions = {2, actions};
  }
};

// What the session keeps from its first uses on: the conversion buffers
// of the reply and the local error with its status list.
template <typename V7>
void WarmUp(Local &local, const std::string &hex, bool_t (*coder)(XDR *, V7 *), ZQClientStub from, ZQClientStub to) {
  bool converted = false;
  int32_t message = 0;
  ASSERT_TRUE(ReplyUp(local, hex, coder, from, to, -1, &converted, &message));
  ASSERT_TRUE(converted);
  ZQClientStub slot = from;
  void *error = SubstituteLocalErrorStub(&slot, ZQERR_NO_MEMORY);
  EXPECT_EQ(LocalErrorMessage(slot, *local.session, error), ZQERR_NO_MEMORY);
}

TEST(Convert7ReplyHeap, FailingEachAllocationOfAFilterInTurnLeaksNothing) {
  Filter7 filter;
  std::string hex = Hex(xdr_GetFilterResultV7, &filter.reply);
  Local local;
  ASSERT_NE(local.session, nullptr);
  // An earlier answer, kept by its caller through every later failure.
  ZQGetFilterResultV7 first{};
  ASSERT_TRUE(DecodeV7(hex, xdr_GetFilterResultV7, &first));
  ZQClientStub slot = CallGetFilterV7;
  auto *earlier = static_cast<ZQGetFilterResult *>(ConvertReplyFromVersion(&slot, &first, 7));
  ASSERT_EQ(slot, CallGetFilterV11);
  ZQFilterActionList kept = earlier->actions, expected{};
  earlier->actions = {};
  ReleaseReply(slot->replyCoder, earlier);
  ASSERT_EQ(CopyZQFilterActionList(&expected, &kept), 0);
  WarmUp(local, hex, xdr_GetFilterResultV7, CallGetFilterV7, CallGetFilterV11);
  ExpectFailuresLeakNothing(
      [&](long n, bool *converted, int32_t *message) {
        return ReplyUp(local, hex, xdr_GetFilterResultV7, CallGetFilterV7, CallGetFilterV11, n, converted, message);
      },
      {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
  ASSERT_EQ(kept.numItems, expected.numItems);
  for (uint32_t i = 0; i < kept.numItems; i++) {
    receq::Diff d;
    EXPECT_TRUE(receq::Same(d, kept.items[i], expected.items[i])) << i << ": " << d.where;
  }
  EXPECT_STREQ(kept.items[1].u.logFile, "/tmp/log.txt");
  FreeZQFilterActionList(&kept, FALSE);
  FreeZQFilterActionList(&expected, FALSE);
}

TEST(Convert7ReplyHeap, FailingEachAllocationOfAnEntryListInTurnLeaksNothing) {
  ZQEntryIdType ids[3] = {"000000000000001", "000000000000002", "000000000000003"};
  ZQEntryListStruct hits[3] = {{{1, &ids[0]}, const_cast<char *>("one")},
                               {{1, &ids[1]}, const_cast<char *>("two")},
                               {{1, &ids[2]}, const_cast<char *>("three")}};
  ZQGetListEntryResultV7 reply{};
  reply.entries = {3, hits};
  reply.numMatches = 3;
  std::string hex = Hex(xdr_GetListEntryResultV7, &reply);
  Local local;
  ASSERT_NE(local.session, nullptr);
  WarmUp(local, hex, xdr_GetListEntryResultV7, CallGetListEntryV7, CallGetListEntryV11);
  ExpectFailuresLeakNothing(
      [&](long n, bool *converted, int32_t *message) {
        return ReplyUp(local, hex, xdr_GetListEntryResultV7, CallGetListEntryV7, CallGetListEntryV11, n, converted,
                       message);
      },
      {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
}

// The hits move: the protocol-7 items hold nothing afterwards.
TEST(Convert7Reply, EntryListHitsAreMovedNotCopied) {
  ZQEntryIdType ids[2] = {"000000000000001", "000000000000002"};
  ZQEntryListStruct hits[2] = {{{1, &ids[0]}, const_cast<char *>("one")}, {{1, &ids[1]}, const_cast<char *>("two")}};
  ZQGetListEntryResultV7 sent{};
  sent.entries = {2, hits};
  Local local;
  ASSERT_NE(local.session, nullptr);
  ZQGetListEntryResultV7 reply{};
  ASSERT_TRUE(DecodeV7(Hex(xdr_GetListEntryResultV7, &sent), xdr_GetListEntryResultV7, &reply));
  char *first = reply.entries.items[0].shortDesc;
  ZQClientStub slot = CallGetListEntryV7;
  auto *out = static_cast<ZQGetListEntryResultV7 *>(ConvertReplyV7ToV8(&slot, &reply));
  ASSERT_EQ(slot, CallGetListEntryV8);
  ASSERT_NE(out, &reply);
  EXPECT_EQ(reply.entries.numItems, 0u);
  EXPECT_EQ(reply.entries.items, nullptr);
  ASSERT_EQ(out->entries.numItems, 2u);
  EXPECT_EQ(out->entries.items[0].shortDesc, first);
  EXPECT_STREQ(out->entries.items[1].entryId.items[0], "000000000000002");
  ReleaseReply(slot->replyCoder, out);
}

#endif

}  // namespace convert7replystest
