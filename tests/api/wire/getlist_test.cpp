// The entry-query request in each protocol form: the same query (form,
// empty qualification, no columns, one sort key) with the retrieval words
// of its protocol, behind the control part of its protocol.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqxdrgetlist.h"

namespace getlisttest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

ZQSortStruct g_key{1, ZQSORT_DESCENDING};

template <typename R>
void Fill(R *r) {
  r->schema = const_cast<char *>("Demo");
  r->sortList = {1, &g_key};
  r->maxRetrieve = 50;
  r->numMatchesWanted = 1;
}

template <typename R>
std::string EncodeRequest(bool_t (*code)(XDR *, R *), R r) {
  return Encode([&](XDR *x) { return code(x, &r); });
}

// Checks the request's bytes and that they decode into a request that codes
// the same.
template <typename R, typename C>
void Check(bool_t (*code)(XDR *, R *), R r, bool_t (*control)(XDR *, C *), const char *words) {
  std::string head = Encode([&](XDR *x) { return control(x, &r.control); });
  std::string want = head + " 00000004 44656d6f 00000000 00000000 00000001 00000001 00000002 " + words;
  EXPECT_EQ(EncodeRequest(code, r), want);
  R back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return code(x, &back); }));
  EXPECT_EQ(EncodeRequest(code, back), want);
  wiretest::Free(code, &back);
  EXPECT_EQ(back.sortList.items, nullptr);
  EXPECT_EQ(back.schema, nullptr);
}

TEST(WireGetList, RetrievalWordsPerProtocol) {
  WireState state;
  {
    SCOPED_TRACE("protocol 11");
    ZQGetListEntryRequest r{};
    Fill(&r);
    r.firstRetrieve = 100;
    r.useLocale = 1;
    Check(xdr_GetListEntryRequest, r, xdr_ZQControlStruct, "00000064 00000032 00000001 00000001");
  }
  {
    SCOPED_TRACE("protocol 10");
    ZQGetListEntryRequestV10 r{};
    Fill(&r);
    r.firstRetrieve = 100;
    r.useLocale = 1;
    Check(xdr_GetListEntryRequestV10, r, xdr_ZQControlStructV7,
          "00000064 00000032 00000001 00000001");
  }
  {
    SCOPED_TRACE("protocols 8 and 9");
    ZQGetListEntryRequestV8 r{};
    Fill(&r);
    r.firstRetrieve = 100;
    Check(xdr_GetListEntryRequestV8, r, xdr_ZQControlStructV7, "00000064 00000032 00000001");
  }
  {
    SCOPED_TRACE("protocol 7");
    ZQGetListEntryRequestV7 r{};
    Fill(&r);
    Check(xdr_GetListEntryRequestV7, r, xdr_ZQControlStructV7, "00000032 00000001");
  }
}

// A form name is bounded at 31 bytes in protocol 7 and at 255 later.
TEST(WireGetList, FormNameBoundPerProtocol) {
  WireState state;
  std::string name31(31, 'f'), name32(32, 'f'), name255(255, 'f'), name256(256, 'f');
  static const struct {
    const std::string *name;
    bool in7, in8;
  } kCases[] = {{&name31, true, true}, {&name32, false, true}, {&name255, false, true}, {&name256, false, false}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name->size());
    ZQGetListEntryRequestV7 r7{};
    r7.schema = const_cast<char *>(c.name->c_str());
    EXPECT_EQ(EncodeRequest(xdr_GetListEntryRequestV7, r7) != "FAIL", c.in7);
    ZQGetListEntryRequestV8 r8{};
    r8.schema = r7.schema;
    EXPECT_EQ(EncodeRequest(xdr_GetListEntryRequestV8, r8) != "FAIL", c.in8);
  }
}

// A from-field node has no protocol-7 form, so that request cannot be coded.
TEST(WireGetList, ProtocolSevenRefusesWhatItLacks) {
  WireState state;
  ZQGetListEntryRequestV7 r{};
  Fill(&r);
  r.qualifier.operation = ZQCOND_FROM_FIELD;
  EXPECT_EQ(EncodeRequest(xdr_GetListEntryRequestV7, r), "FAIL");
}

}  // namespace getlisttest
