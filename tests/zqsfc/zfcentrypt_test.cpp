// Entry points of applications as container objects and the states of
// applications, against the stateful test server: labels stay in step with
// names over repeated calls, the container type follows the entry point
// type, and failures hand the server's status over.
#include "zfcserverfixture.h"

#include <string>

#include "zfccontlist.h"

namespace zfcentrypttest {

class EntryPointTest : public ConnectedServerTest {};

TEST_F(EntryPointTest, EntryPointsBecomeContainers)
{
  Start("entrypoint Start 1 AppA Start Here\nentrypoint Other 4 AppA Other One\n"
        "entrypoint Elsewhere 1 AppB B Label\n");
  CZQNameList apps, names, ownerApps;
  CZQNameType a("AppA");
  apps.Add(&a);
  CGNStringList labels, ownerLabels;
  ZQUnsignedIntList types{};
  CZQNameListList owners;
  CZQContainerList entryPoints;
  CZQStatusList status;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    entryPoints.Free();
    FreeZQUnsignedIntList(&types, false);
    ASSERT_TRUE(pServer_->GetMultipleEntryPoints(apps, nullptr, CZQNameType("tag"), true, names,
                                                 labels, types, owners, ownerApps, ownerLabels,
                                                 entryPoints, status));
    ASSERT_EQ(names.GetCount(), 2);
    ASSERT_EQ(labels.GetCount(), 2);
    ASSERT_EQ(ownerLabels.GetCount(), 2);
    EXPECT_STREQ(*labels.GetItem(1), "Other One");
    ASSERT_EQ(entryPoints.GetCount(), 2);
    EXPECT_STREQ(entryPoints.GetItem(0)->GetName(), "Start");
    EXPECT_STREQ(entryPoints.GetItem(0)->GetStoredName(), "Start");
    EXPECT_STREQ(entryPoints.GetItem(0)->GetLabel(), "Start Here");
    EXPECT_EQ(entryPoints.GetItem(0)->GetContainerType(), 1u);
    EXPECT_EQ(entryPoints.GetItem(1)->GetContainerType(), 0u);
  }
  FreeZQUnsignedIntList(&types, false);
  EXPECT_EQ(server_.OutputLines("125 wanted ").back().substr(server_.OutputLines("125 wanted ").back().find("tag")),
            "tag tag 1 1");
}

TEST_F(EntryPointTest, ARefusalHandsItsNumberOver)
{
  Start("entrypoint Start 1 AppA Start Here\nfail 125 8800\n");
  CZQNameList apps, names, ownerApps;
  CGNStringList labels, ownerLabels;
  ZQUnsignedIntList types{};
  CZQNameListList owners;
  CZQContainerList entryPoints;
  CZQStatusList status;
  EXPECT_FALSE(pServer_->GetMultipleEntryPoints(apps, nullptr, CZQNameType("tag"), true, names, labels, types,
                                                owners, ownerApps, ownerLabels, entryPoints, status));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8800);
  EXPECT_EQ(names.GetCount(), 0);
  EXPECT_EQ(entryPoints.GetCount(), 0);
  FreeZQUnsignedIntList(&types, false);
}

TEST_F(EntryPointTest, ApplicationStates)
{
  Start("appstates Active Maintenance\nappstate AppA Active\n");
  CZQNameList states;
  CZQStatusList status;
  ASSERT_TRUE(pServer_->GetListApplicationState(states, status));
  ASSERT_EQ(states.GetCount(), 2);
  CZQNameType state("sentinel");
  ASSERT_TRUE(pServer_->GetApplicationState(CZQNameType("AppA"), state, status));
  EXPECT_STREQ(state.GetName(), "Active");
  ASSERT_TRUE(pServer_->SetApplicationState(CZQNameType("AppA"), CZQNameType("Maintenance"), status));
  ASSERT_TRUE(pServer_->GetApplicationState(CZQNameType("AppA"), state, status));
  EXPECT_STREQ(state.GetName(), "Maintenance");
  EXPECT_EQ(status.GetCount(), 0);

  // A state the server does not list is refused.
  EXPECT_FALSE(pServer_->SetApplicationState(CZQNameType("AppA"), CZQNameType("Bogus"), status));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8808);
  state.SetName("kept");
  EXPECT_FALSE(pServer_->GetApplicationState(CZQNameType("Stranger"), state, status));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8810);
  EXPECT_STREQ(state.GetName(), "kept");
}

}  // namespace zfcentrypttest
