// Per-thread named variables. Each case runs on a thread of its own, so that
// every case starts without a table.
#include <gtest/gtest.h>

#include <functional>

#include "gnlclst.h"
#include "osthread.h"
#include "osthreads.h"

namespace gnlclsttest {

int a = 1, b = 2, c = 3;

TEST(CGNLclSt, WithoutInitNothingIsStored) {
  OnNewThread([] {
    CGNLclSt* st = CGNLclSt::Instance();
    EXPECT_EQ(-1, st->SetLocalVariable("a", &a));
    EXPECT_EQ(nullptr, st->GetLocalVariable("a"));
    EXPECT_EQ(-1, st->GetIndex("a"));
    EXPECT_EQ(nullptr, st->GetVarName(0));
    st->UnsetLocalVariable(nullptr);
  });
}

TEST(CGNLclSt, SlotsFillFromTheFirstFreeOne) {
  OnNewThread([] {
    CGNLclSt* st = CGNLclSt::Instance();
    ASSERT_TRUE(st->Init(4));
    EXPECT_EQ(0, st->SetLocalVariable("a", &a));
    EXPECT_EQ(1, st->SetLocalVariable("b", &b));
    EXPECT_EQ(2, st->SetLocalVariable("c", &c));
    EXPECT_EQ(-1, st->SetLocalVariable("a", &c));
    EXPECT_EQ(&a, st->GetLocalVariable("a"));
    EXPECT_EQ(-1, st->ResetLocalVariable(0, "a", &c));

    st->UnsetLocalVariable("a");
    EXPECT_EQ(nullptr, st->GetVarName(0));
    // The free slot 0 comes before b's slot, so b is stored a second time.
    EXPECT_EQ(0, st->SetLocalVariable("b", &c));
    EXPECT_EQ(0, st->GetIndex("b"));
    EXPECT_EQ(&c, st->GetLocalVariable("b"));
    EXPECT_STREQ("b", st->GetVarName(1));
    EXPECT_EQ(&b, st->GetLocalVariable(1));

    // A second Init keeps the table of four slots.
    EXPECT_TRUE(st->Init(10));
    EXPECT_EQ(3, st->SetLocalVariable("d", &a));
    EXPECT_EQ(-1, st->SetLocalVariable("e", &a));

    for (int index : {-1, 4, 100}) {
      SCOPED_TRACE(index);
      EXPECT_EQ(nullptr, st->GetLocalVariable(index));
      EXPECT_EQ(nullptr, st->GetVarName(index));
      st->UnsetLocalVariable(index);
    }
    st->UnsetLocalVariable(3);
    EXPECT_EQ(nullptr, st->GetVarName(3));
    st->UnsetLocalVariable(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(nullptr, st->GetVarName(i));
    EXPECT_EQ(nullptr, st->GetLocalVariable("c"));
  });
}

TEST(CGNLclSt, EachThreadSeesOnlyItsOwnTable) {
  OnNewThread([] {
    CGNLclSt* st = CGNLclSt::Instance();
    ASSERT_TRUE(st->Init(8));
    ASSERT_EQ(0, st->SetLocalVariable("timezone", &a));
    OnNewThread([st] {
      EXPECT_EQ(nullptr, st->GetLocalVariable("timezone"));
      ASSERT_TRUE(st->Init(8));
      EXPECT_EQ(0, st->SetLocalVariable("timezone", &b));
      EXPECT_EQ(&b, st->GetLocalVariable("timezone"));
    });
    EXPECT_EQ(&a, st->GetLocalVariable("timezone"));
  });
  EXPECT_EQ(nullptr, CGNLclSt::Instance()->GetLocalVariable("timezone"));
}

TEST(CGNLclSt, InstanceIsMadeOnceAndFreedOnDemand) {
  CGNLclSt* st = CGNLclSt::Instance();
  EXPECT_EQ(st, CGNLclSt::Instance());
  EXPECT_EQ(st, CGNLclSt::m_pInstance);
  CGNLclSt::Free();
  EXPECT_EQ(nullptr, CGNLclSt::m_pInstance);
}

}  // namespace gnlclsttest
