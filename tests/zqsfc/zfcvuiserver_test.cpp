// Views of a form against the stateful test server: what a load fills in
// (labels, web aliases, types, the locale flag), the default view on older
// and newer servers, and saves as the server's call log shows them.
#include "zfcserverfixture.h"

#include <string>

#include "zfcvuilist.h"

namespace zfcvuiservertest {

constexpr unsigned kProcSetSchema = 8;
constexpr unsigned kProcSetVUI = 63;
constexpr unsigned kProcCreateVUI = 64;
constexpr unsigned kProcDeleteVUI = 65;
constexpr unsigned kProcGetListVUI = 66;

const char kViews[] =
    "form Views\n"
    "vui 1001 Admin\n"
    "vui 1002\n"
    "vui 1003 Web\n"
    "vuilabel 1003 Labelled\n"
    "vuidefault 1002\n"
    "form Named\n"
    "defaultvui Labelled\n"
    "vui 2001 First\n"
    "vui 2002 Second\n"
    "vuilabel 2002 Labelled\n"
    "form Unmatched\n"
    "defaultvui Nothing\n"
    "vui 3001 First\n"
    "vui 3002 Second\n";

const char kVersion5[] = "info 4 char 5.1.0\n";

class VuiServerTest : public ConnectedServerTest {
protected:
  void StartAt(bool bVersion5) { Start(std::string(kViews) + (bVersion5 ? kVersion5 : "")); }

  int Load(CZQVuiList& list, const char* pszForm)
  {
    ZQStatusList status{};
    int rc = list.LoadFromServer(*pServer_, pszForm, pServer_->GetControl(), &status);
    FreeZQStatusList(&status, FALSE);
    return rc;
  }
  int Save(CZQVuiList& list, const char* pszForm)
  {
    ZQStatusList status{};
    int rc = list.SaveToServer(*pServer_, pszForm, pServer_->GetControl(), &status);
    FreeZQStatusList(&status, FALSE);
    return rc;
  }
  // The server's default view name of a form.
  std::string DefaultName(const char* pszForm)
  {
    ZQNameType name{};
    ZQStatusList status{};
    ZQGetSchema(pServer_->GetControl(), pszForm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
    FreeZQStatusList(&status, FALSE);
    return name;
  }
};

TEST_F(VuiServerTest, LoadFillsLabelsAliasesAndTheDefaultOnVersion4)
{
  StartAt(false);
  CZQVuiList list;
  ASSERT_EQ(Load(list, "Views"), 0);
  EXPECT_STREQ(list.GetFormName(), "Views");
  static const struct {
    uint32_t id;
    const char* label;
    const char* alias;
  } kCases[] = {
      {1001, "Admin", "ViewWebAlias1001"},
      {1002, "View #1002", "ViewWebAlias1002"},
      {1003, "Labelled", "ViewWebAlias1003"},
  };
  ASSERT_EQ(list.GetCount(), 3);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CZQVui* p = list.FindVui(c.id);
    ASSERT_NE(p, nullptr);
    CGNString label, alias;
    ASSERT_TRUE(list.GetVuiLabel(c.id, label));
    EXPECT_STREQ(label, c.label);
    ASSERT_TRUE(list.GetVuiWebAlias(c.id, alias));
    EXPECT_STREQ(alias, c.alias);
    EXPECT_STREQ(p->m_webAlias, c.alias);
    char sz[32] = "";
    EXPECT_EQ(p->m_pProps->GetPropText(20, sz, sizeof sz), 0);  // stored as property
    EXPECT_STREQ(sz, c.label);
    EXPECT_EQ(p->m_type, 1u);                 // the server's 0
    EXPECT_EQ(p->m_state, CZQVui::kUnchanged);  // not written back below 5
    EXPECT_TRUE(list.IsVuiOnServer(c.id));
    EXPECT_TRUE(p->m_pProps->HasProp(264));
    EXPECT_EQ(list.GetVuiLocaleFlag(c.id), 0);
  }
  EXPECT_EQ(list.GetDefaultVuiId(), 1002);  // property 161
  EXPECT_EQ(list.FindVuiIdByWebAlias("viewwebalias1003", true), 1003);

  int32_t id = 0;
  bool bFound = false;
  ZQStatusList status{};
  EXPECT_EQ(list.FindServerDefaultVui(*pServer_, "Views", id, bFound, pServer_->GetControl(), &status), 0);
  FreeZQStatusList(&status, FALSE);
  EXPECT_TRUE(bFound);
  EXPECT_EQ(id, 1002);
  EXPECT_EQ(Load(list, "Missing"), 0);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(VuiServerTest, DefaultByNameOnVersion5ElseTheFirst)
{
  StartAt(true);
  static const struct {
    const char* form;
    int32_t defaultVui;
    bool found;
  } kCases[] = {{"Named", 2002, true}, {"Unmatched", 3001, false}, {"Views", 1001, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    CZQVuiList list;
    ASSERT_EQ(Load(list, c.form), 0);
    EXPECT_EQ(list.GetDefaultVuiId(), c.defaultVui);
    // A type 0 read as 1 is written back by the next save.
    EXPECT_EQ(list.FindVui(uint32_t(c.defaultVui))->m_state, CZQVui::kChanged);
    int32_t id = 0;
    bool bFound = true;
    ZQStatusList status{};
    list.FindServerDefaultVui(*pServer_, c.form, id, bFound, pServer_->GetControl(), &status);
    FreeZQStatusList(&status, FALSE);
    EXPECT_EQ(bFound, c.found);
    EXPECT_EQ(id, c.defaultVui);
  }
}

TEST_F(VuiServerTest, SaveOnVersion5WritesTypesDefaultNameAndDeletes)
{
  StartAt(true);
  CZQVuiList list;
  ASSERT_EQ(Load(list, "Views"), 0);
  ASSERT_TRUE(list.SetDefaultVui(1003, false));
  ASSERT_TRUE(list.DeleteVui(1001));   // loaded: deleted on the server
  uint32_t added = 0;
  ASSERT_EQ(list.AddVui("Scratch", added, true, false), 0);
  ASSERT_TRUE(list.DeleteVui(added));  // never stored: no delete
  int sets = server_.CallCount(kProcSetVUI);
  ASSERT_EQ(Save(list, "Views"), 0);
  EXPECT_EQ(server_.CallCount(kProcSetVUI), sets + 2);  // the type-0 views
  EXPECT_EQ(server_.CallCount(kProcDeleteVUI), 1);
  EXPECT_EQ(server_.CallCount(kProcSetSchema), 1);
  EXPECT_EQ(DefaultName("Views"), "Labelled");
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.FindVui(1001), nullptr);
  EXPECT_EQ(list.GetDefaultVuiId(), 1003);
  for (uint32_t id : {1002u, 1003u}) {
    SCOPED_TRACE(id);
    ASSERT_NE(list.FindVui(id), nullptr);
    EXPECT_EQ(list.FindVui(id)->m_state, CZQVui::kUnchanged);  // the server has type 1 now
  }
  EXPECT_EQ(list.GetDeletedCount(), 0);
}

TEST_F(VuiServerTest, SaveWhoseDefaultHasNoLabelStillDeletesAndReloads)
{
  StartAt(true);
  CZQVuiList list;
  ASSERT_EQ(Load(list, "Views"), 0);
  ASSERT_TRUE(list.SetVuiLabel(1002, ""));  // 1002 has no name either
  ASSERT_TRUE(list.SetDefaultVui(1002, false));
  ASSERT_TRUE(list.DeleteVui(1001));
  int lists = server_.CallCount(kProcGetListVUI);
  ASSERT_EQ(Save(list, "Views"), 0);
  EXPECT_EQ(server_.CallCount(kProcSetSchema), 0);
  EXPECT_EQ(server_.CallCount(kProcDeleteVUI), 1);
  EXPECT_GT(server_.CallCount(kProcGetListVUI), lists);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetDeletedCount(), 0);
}

TEST_F(VuiServerTest, AViewGoneFromTheServerIsCreatedAgain)
{
  StartAt(false);
  CZQVuiList list;
  ASSERT_EQ(Load(list, "Views"), 0);
  ZQStatusList status{};
  ASSERT_EQ(ZQDeleteVUI(pServer_->GetControl(), "Views", 1003, &status), 0);
  FreeZQStatusList(&status, FALSE);
  ASSERT_TRUE(list.SetVuiLabel(1003, "Renamed"));
  int creates = server_.CallCount(kProcCreateVUI);
  ASSERT_EQ(Save(list, "Views"), 0);
  EXPECT_EQ(server_.CallCount(kProcCreateVUI), creates + 1);
  ASSERT_NE(list.FindVui(1003), nullptr);  // reloaded from the server
  CGNString label;
  ASSERT_TRUE(list.GetVuiLabel(1003, label));
  EXPECT_STREQ(label, "Renamed");
  // Below 5 the default keeps property 161 on the server.
  EXPECT_EQ(list.GetDefaultVuiId(), 1002);
  EXPECT_EQ(server_.CallCount(kProcSetSchema), 0);
}

TEST_F(VuiServerTest, SaveOnVersion4MovesTheDefaultFlag)
{
  StartAt(false);
  CZQVuiList list;
  ASSERT_EQ(Load(list, "Views"), 0);
  ASSERT_TRUE(list.SetDefaultVui(1001, false));
  ASSERT_EQ(Save(list, "Views"), 0);
  CZQVuiList again;
  ASSERT_EQ(Load(again, "Views"), 0);
  EXPECT_EQ(again.GetDefaultVuiId(), 1001);
  uint32_t flag = 9;
  EXPECT_EQ(again.FindVui(1002)->m_pProps->HasProp(161), false);
  EXPECT_EQ(again.FindVui(1001)->m_pProps->GetPropUnsigned(161, flag), 0);
  EXPECT_EQ(flag, 1u);
}

}  // namespace zfcvuiservertest
