// The entry-query request in each protocol form: the same query (form,
// empty qualification, no columns, one sort key) with the retrieval words
// of its protocol, behind the control part of its protocol.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqxdrgetlist.h"

namespace {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

ZQSortStruct g_key{1, ZQSORT_DESCENDING};

template <typename R>
void Fill(R *r) {
  strcpy(r->schema, "Demo");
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
void Check(bool_t (*code)(XDR *, R *), R r, bool_t (*control)(XDR *, C *), size_t nameSize, const char *words) {
  std::string head = Encode([&](XDR *x) { return control(x, &r.control); });
  std::string want = head + " " + wiretest::Name("Demo", nameSize) + " 00000000 00000000 00000001 00000001 00000002 " + words;
  EXPECT_EQ(EncodeRequest(code, r), want);
  R back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return code(x, &back); }));
  EXPECT_EQ(EncodeRequest(code, back), want);
  wiretest::Free(code, &back);
  EXPECT_EQ(back.sortList.items, nullptr);
}

TEST(WireGetList, RetrievalWordsPerProtocol) {
  WireState state;
  {
    SCOPED_TRACE("protocol 11");
    ZQGetListEntryRequest r{};
    Fill(&r);
    r.firstRetrieve = 100;
    r.useLocale = 1;
    Check(xdr_GetListEntryRequest, r, xdr_ZQControlStruct, sizeof(ZQNameType), "00000064 00000032 00000001 00000001");
  }
  {
    SCOPED_TRACE("protocol 10");
    ZQGetListEntryRequestV10 r{};
    Fill(&r);
    r.firstRetrieve = 100;
    r.useLocale = 1;
    Check(xdr_GetListEntryRequestV10, r, xdr_ZQControlStructV7, sizeof(ZQNameType),
          "00000064 00000032 00000001 00000001");
  }
  {
    SCOPED_TRACE("protocols 8 and 9");
    ZQGetListEntryRequestV8 r{};
    Fill(&r);
    r.firstRetrieve = 100;
    Check(xdr_GetListEntryRequestV8, r, xdr_ZQControlStructV7, sizeof(ZQNameType), "00000064 00000032 00000001");
  }
  {
    SCOPED_TRACE("protocol 7");
    ZQGetListEntryRequestV7 r{};
    Fill(&r);
    Check(xdr_GetListEntryRequestV7, r, xdr_ZQControlStructV7, sizeof(ZQAccessNameType), "00000032 00000001");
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

}  // namespace
