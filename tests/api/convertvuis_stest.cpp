// Several views of a form from servers of protocols 8 and 9, which take the
// plain multiple-get request: the bytes that reach them (the form as the one
// object name, the mask with the ids when particular views are asked, the
// time), the answer kept to the views asked in the order asked, and
// allocation failures in both steps leaking nothing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "zqapi.h"
#include "zqcopy.h"
#include "zqheap.h"
#include "zqsession.h"
#include "zqstubmenu.h"
#include "../../api/convert/zqconvert.h"
#include "../../api/convert/zqcv10to9vui.h"

namespace convertvuisstest {

using namespace convtest;

const char kViews[] =
    "form Views\n"
    "field 1 char Request ID\n"
    "vui 536870913 One\n"
    "vui 536870914 Two\n"
    "vui 536870915 Three\n"
    "form Other\n"
    "field 1 char Request ID\n"
    "vui 536870913 Elsewhere\n";

// "Views" as a name travels in a name list: 255 bytes, NUL-filled, and
// one byte of padding.
const std::string kViewsName = "5669657773" + std::string(2 * 251, '0');

std::string Joined(const ZQNameList &names) {
  std::string s;
  for (uint32_t i = 0; i < names.numItems; i++) s += std::string(i ? "," : "") + names.items[i];
  return s;
}

TEST(OlderServerViews, AskedByFormAndKeptToTheViewsAsked) {
  static const ZQInternalId kSome[] = {536870915, 7, 536870913};
  static const struct {
    const char *what;
    std::vector<ZQInternalId> asked;
    bool wantIds, wantNames;
    const char *mask;  // as sent
    const char *names, *exists, *ids;
  } kCases[] = {
      {"views asked, ids not wanted", {kSome, kSome + 3}, false, true, "00000403", "Three,,One", "101", ""},
      {"views asked, ids wanted", {kSome, kSome + 3}, true, false, "00000401", "", "101",
       "536870915,7,536870913"},
      {"every view", {}, true, true, "00000403", "One,Two,Three", "111", "536870913,536870914,536870915"},
      {"one view twice", {536870914, 536870914}, false, true, "00000403", "Two,Two", "11", ""},
  };
  for (unsigned version : {8u, 9u}) {
    for (const auto &c : kCases) {
      SCOPED_TRACE(std::to_string(version) + " " + c.what);
      Client v;
      ASSERT_TRUE(v.Start(version, "", kViews)) << v.server.error();
      ZQInternalIdList asked{static_cast<uint32_t>(c.asked.size()),
                             const_cast<ZQInternalId *>(c.asked.empty() ? nullptr : c.asked.data())};
      ZQBooleanList exists{};
      ZQInternalIdList ids{};
      ZQNameList names{};
      Status s;
      ASSERT_EQ(ZQGetMultipleVUIs(&v.control, "Views", &asked, 0, &exists, c.wantIds ? &ids : nullptr,
                                  c.wantNames ? &names : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, &s),
                ZQRETURN_OK)
          << s.First();
      std::vector<std::string> calls = v.Calls(88);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(OlderBody(calls[0]), std::string("00000001") + kViewsName + c.mask + "00000000");
      EXPECT_EQ(Joined(names), c.names);
      std::string flags, idText;
      for (uint32_t i = 0; i < exists.numItems; i++) flags += exists.items[i] ? "1" : "0";
      for (uint32_t i = 0; i < ids.numItems; i++) idText += (i ? "," : "") + std::to_string(ids.items[i]);
      EXPECT_EQ(flags, c.exists);
      EXPECT_EQ(idText, c.ids);
      FreeZQBooleanList(&exists, FALSE);
      FreeZQInternalIdList(&ids, FALSE);
      FreeZQNameList(&names, FALSE);
    }
  }
}

// Existence alone asks the mask 1024 (and the ids for the views asked);
// texts and properties of the views kept come along whole.
TEST(OlderServerViews, EveryListFollowsTheViewsAsked) {
  Client v;
  ASSERT_TRUE(v.Start(9, "", kViews)) << v.server.error();
  Status s;
  ZQPropStruct prop{5, {ZQDATA_TYPE_CHAR, {}}};
  prop.value.u.charVal = const_cast<char *>("blue");
  ZQPropList props{1, &prop};
  ASSERT_EQ(ZQSetVUI(&v.control, "Views", 536870914, nullptr, nullptr, nullptr, &props, "Help two", nullptr,
                     nullptr, &s),
            ZQRETURN_OK)
      << s.First();
  ZQBooleanList exists{};
  ASSERT_EQ(ZQGetMultipleVUIs(&v.control, "Views", nullptr, 0, &exists, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_OK);
  EXPECT_EQ(OlderBody(v.Calls(88).back()), std::string("00000001") + kViewsName + "00000400" + "00000000");
  EXPECT_EQ(exists.numItems, 3u);
  FreeZQBooleanList(&exists, FALSE);

  ZQInternalId two[] = {9, 536870914};
  ZQInternalIdList asked{2, two};
  ZQPropListList gotProps{};
  ZQTextStringList helps{};
  ZQTimestampList times{};
  ASSERT_EQ(ZQGetMultipleVUIs(&v.control, "Views", &asked, 0, nullptr, nullptr, nullptr, nullptr, nullptr, &gotProps,
                              &helps, &times, nullptr, nullptr, nullptr, &s),
            ZQRETURN_OK);
  ASSERT_EQ(gotProps.numItems, 2u);
  EXPECT_EQ(gotProps.items[0].numItems, 0u);
  ASSERT_EQ(gotProps.items[1].numItems, 1u);
  EXPECT_STREQ(gotProps.items[1].items[0].value.u.charVal, "blue");
  ASSERT_EQ(helps.numItems, 2u);
  EXPECT_EQ(helps.items[0], nullptr);
  EXPECT_STREQ(helps.items[1], "Help two");
  ASSERT_EQ(times.numItems, 2u);
  EXPECT_EQ(times.items[0], 0);
  EXPECT_NE(times.items[1], 0);
  FreeZQPropListList(&gotProps, FALSE);
  FreeZQTextStringList(&helps, FALSE);
  FreeZQTimestampList(&times, FALSE);
}

// The request down to protocol 9 with the allocations failed after
// failAfter more; *converted tells whether it reached the protocol-9 stub
// with the form as its one name.
bool ViewsDownTo9(long failAfter, bool *converted, int32_t *message) {
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != 0) return false;
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  unsigned char identity[] = {'3', ':', 'a', 'b', 'c', ':', 'h', 0};
  ZQInternalId ids[] = {1, 2};
  ZQGetMultipleVUIsRequest request{};
  request.control.clientIdentity = {ZQ_CLIENT_IDENTITY_TYPE, sizeof identity, identity};
  request.schema = const_cast<char *>("Views");
  request.vuiIds = {2, ids};
  request.wanted = 2;
  ZQClientStub slot = CallGetMultipleVUIsV11;
  ZQHeapFailAfter(failAfter);
  void *out = ConvertRequestToVersion(&slot, &request, 9);
  ZQHeapFailAfter(-1);
  *converted = slot == CallGetMultipleVUIsV9;
  *message = *converted ? 0 : LocalErrorMessage(slot, *session, out);
  if (*converted) {
    const auto *r = static_cast<ZQGetMultipleVUIsRequestV8 *>(out);
    if (r->names.numItems != 1 || strcmp(r->names.items[0], "Views") != 0 || r->wanted != 3) *message = -2;
  }
  ZQTermination(&control, &status);
  return true;
}

TEST(OlderServerViewsHeap, FailingEachAllocationOfTheRequestLeaksNothing) {
  ExpectFailuresLeakNothing(ViewsDownTo9, {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
}

// A reply of three views on the library heap, as the wire leaves one.
bool DecodedReply(ZQGetMultipleVUIsResultV8 *reply) {
  static ZQBoolean exists[] = {1, 1, 1};
  static ZQInternalId ids[] = {10, 20, 30};
  static ZQNameType names[] = {"a", "b", "c"};
  static ZQCountedText texts[] = {{2, const_cast<char *>("x")}, {0, nullptr}, {2, const_cast<char *>("z")}};
  static ZQPropStruct prop{1, {ZQDATA_TYPE_INTEGER, {}}};
  static ZQPropList props[] = {{1, &prop}, {0, nullptr}, {1, &prop}};
  ZQGetMultipleVUIsResultV8 sent{};
  sent.exists = {3, exists};
  sent.vuiIds = {3, ids};
  sent.names = {3, names};
  sent.props = {3, props};
  sent.helpTexts = sent.changeDiaries = {3, texts};
  char bytes[4096];
  XDR x;
  xdrmem_create(&x, bytes, sizeof bytes, XDR_ENCODE);
  bool ok = xdr_GetMultipleVUIsResultV8(&x, &sent);
  xdr_destroy(&x);
  *reply = {};
  xdrmem_create(&x, bytes, sizeof bytes, XDR_DECODE);
  ok = ok && xdr_GetMultipleVUIsResultV8(&x, reply);
  xdr_destroy(&x);
  return ok;
}

TEST(OlderServerViewsHeap, NarrowingFailsWholeOrNotAtAll) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ZQInternalId asked[] = {30, 5, 10, 30};
  ZQInternalIdList list{4, asked};
  bool narrowed = false;
  for (long n = 0; n < 60 && !narrowed; n++) {
    SCOPED_TRACE(n);
    ZQGetMultipleVUIsResultV8 reply{};
    ASSERT_TRUE(DecodedReply(&reply));
    long before = ZQHeapLiveBlocks();
    ZQHeapFailAfter(n);
    int rc = NarrowViewsToAsked(list, &reply);
    ZQHeapFailAfter(-1);
    narrowed = rc == 0;
    if (narrowed) {
      ASSERT_EQ(reply.names.numItems, 4u);
      EXPECT_STREQ(reply.names.items[0], "c");
      EXPECT_STREQ(reply.names.items[1], "");
      EXPECT_STREQ(reply.names.items[3], "c");
      EXPECT_EQ(reply.exists.items[1], 0);
      EXPECT_EQ(reply.vuiIds.items[1], 5u);
      EXPECT_STREQ(reply.helpTexts.items[2].text, "x");
      EXPECT_EQ(reply.helpTexts.items[1].text, nullptr);
      EXPECT_EQ(reply.props.items[3].numItems, 1u);
    } else {
      EXPECT_EQ(rc, ZQERR_NO_MEMORY);
      EXPECT_EQ(reply.names.numItems, 3u);
      EXPECT_STREQ(reply.names.items[1], "b");
      EXPECT_EQ(ZQHeapLiveBlocks(), before);
    }
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetMultipleVUIsResultV8), reinterpret_cast<char *>(&reply));
  }
  EXPECT_TRUE(narrowed);
  ZQTermination(&control, &status);
}

}  // namespace convertvuisstest
