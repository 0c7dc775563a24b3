// The procedure table: versions per procedure, one reply slot per stub,
// and every built stub registered under a procedure its version has.
#include <gtest/gtest.h>

#include <set>

#include "zqproctable.h"
#include "zqserver.h"
#include "zqsession.h"
#include "zqloginstubs.h"
#include "zqxdrenvelope.h"

TEST(ProcedureTable, VersionsPerProcedure) {
  static const struct {
    uint32_t procedure;
    int oldest, newest;  // 0, 0: in no version
  } kCases[] = {
      {1, 7, 11},   {25, 7, 11},   {26, 7, 9},     {31, 7, 9},    {47, 7, 11},   {82, 8, 11},
      {89, 0, 0},   {95, 8, 11},   {100, 7, 11},   {105, 0, 0},   {109, 0, 0},   {118, 8, 11},
      {119, 9, 11}, {123, 9, 11},  {124, 10, 11},  {130, 0, 0},   {134, 10, 11}, {135, 11, 11},
      {136, 0, 0},  {0, 0, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.procedure);
    for (int v = 6; v <= 12; v++)
      EXPECT_EQ(ProcedureExistsInVersion(c.procedure, v), v >= c.oldest && v <= c.newest && c.oldest)
          << "version " << v;
  }
}

TEST(ProcedureTable, EveryStubHasItsOwnSlot) {
  std::set<int> slots;
  for (uint32_t p = 0; p <= 140; p++)
    for (int v = kOldestProtocol; v <= kNewestProtocol; v++) {
      int slot = StubSlot(p, v);
      if (!ProcedureExistsInVersion(p, v)) {
        EXPECT_EQ(slot, -1);
        continue;
      }
      EXPECT_GE(slot, 0);
      EXPECT_LT(slot, kResultBufferSlots);
      EXPECT_TRUE(slots.insert(slot).second) << "procedure " << p << " version " << v;
      if (ZQClientStub stub = FindStub(p, v)) {
        uint32_t procedure = 0;
        int version = 0;
        ASSERT_TRUE(DescribeStub(stub, &procedure, &version));
        EXPECT_EQ(procedure, p);
        EXPECT_EQ(version, v);
      }
    }
  ASSERT_NE(FindStub(47, 11), nullptr);
  EXPECT_EQ(FindStub(47, 6), nullptr);
}

TEST(ProcedureTable, StatusListOfAReplyInItsStubsLayout) {
  ZQStatusOnlyResult logout{};
  EXPECT_EQ(GetResultStatusList(FindStub(47, 11), &logout), &logout.status);
  ZQServerInfoResult info{};
  EXPECT_EQ(GetResultStatusList(FindStub(36, 11), &info), &info.status);
  int notAStub = 0;
  EXPECT_EQ(GetResultStatusList(reinterpret_cast<ZQClientStub>(&notAStub), &logout), nullptr);
}

// Procedure 98, the bare envelope: a stub in protocols 8 to 11 with the
// envelope's coders, none before.
TEST(ProcedureTable, EnvelopeStubsFromProtocol8) {
  EXPECT_EQ(FindStub(98, 7), nullptr);
  for (int v = 8; v <= 11; v++) {
    SCOPED_TRACE(v);
    ZQClientStub stub = FindStub(98, v);
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->requestCoder, reinterpret_cast<xdrproc_t>(xdr_EncryptedRequest));
    EXPECT_EQ(stub->replyCoder, reinterpret_cast<xdrproc_t>(xdr_EncryptedReply));
    EXPECT_EQ(stub->statusOffset, kNoStatusList);
  }
}
