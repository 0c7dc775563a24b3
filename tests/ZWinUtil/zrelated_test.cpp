// The related-object finder against a stateful test server: what a form's
// directly related objects are (in the order found), what the all-related
// search closes over, which guides workflow calls bring in, the
// distributed transfers of a filter, the texts sent, and the list itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "zobjfixture.h"
#include "zrelated.h"

namespace zrelatedtest {

using OT = CServerUtil::OBJECT_TYPE;
using zobjtest::ServerObjects;

std::vector<std::string> g_status;

void RecordStatus(CString& text) { g_status.push_back(static_cast<const char*>(text)); }

// "Distributed-Transfer <mapping>" names the mapping.
CGNString TransferMapping(CGNString& command) {
  const char* text = command;
  const char* blank = strchr(text, ' ');
  return CGNString(blank ? blank + 1 : "");
}

// "<type name>:<name>" of every entry, in list order.
std::vector<std::string> Entries(CRelatedObjects& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i)
    out.push_back(std::string(CServerUtil::TypeToCharStr(OT(list.GetItem(i)->GetType()))) + ":" +
                  list.GetItem(i)->GetName());
  return out;
}

void Seed(CRelatedObjects& list, const char* name, OT type) {
  CRelatedItem item;
  item.Set(name, type);
  ASSERT_TRUE(list.AddItem(item));
}

class RelatedTest : public ConnectedServerTest {
 protected:
  void SetUp() override {
    g_status.clear();
    Start(ServerObjects());
    related_.SetStatusCallback(RecordStatus);
    related_.SetDSOCallback(TransferMapping);
  }
  CRelatedObjects related_;
  CString error_;
};

TEST_F(RelatedTest, DirectlyRelatedToAForm) {
  // The form's own workflow, menus, mappings and guides, each guide kind
  // listed by its own container kind; of other forms only its archive.
  const std::vector<std::string> kFormScope = {
      "Form:Orders",           "Form:OrdersArchive",     "Filter:FOrders",       "Escalation:EOrders",
      "Active Link:ALInGuide", "Active Link:ALOrders",   "Active Link:ALShared", "Menu:ALMenu",
      "Menu:StatusMenu",       "Menu:OrderSearch",       "DistMap:MapA",         "DistMap:MapC",
      "Active Link Guide:GuideOrders", "Active Link Guide:GuideRemote", "Filter Guide:FGuideOrders",
      "Web Service:WSOrders"};
  // Nothing seeded, nothing found.
  ASSERT_EQ(related_.GetScopeRelatedItems(pServer_, 1, &error_, 0), 1);
  EXPECT_EQ(related_.GetCount(), 0);
  Seed(related_, "Orders", CServerUtil::OBJ_FORM);
  ASSERT_EQ(related_.GetScopeRelatedItems(pServer_, 1, &error_, 0), 1) << error_;
  EXPECT_EQ(Entries(related_), kFormScope);

  // Without the mapping flag no mappings; a seed found again stays once,
  // and a filter seed adds its transfers after the form's scope.
  related_.Free();
  Seed(related_, "Orders", CServerUtil::OBJ_FORM);
  Seed(related_, "FOrders", CServerUtil::OBJ_FILTER);
  ASSERT_EQ(related_.GetScopeRelatedItems(pServer_, 0, &error_, 0), 1) << error_;
  std::vector<std::string> expected = kFormScope;
  expected.erase(std::remove_if(expected.begin(), expected.end(),
                                [](const std::string& e) { return e.rfind("DistMap:", 0) == 0; }),
                 expected.end());
  expected.erase(std::find(expected.begin(), expected.end(), "Filter:FOrders"));
  expected.insert(expected.begin() + 1, "Filter:FOrders");
  // Other processes are skipped, not the end of the transfers.
  expected.push_back("DistMap:MapB");
  expected.push_back("DistMap:MapD");
  EXPECT_EQ(Entries(related_), expected);

  // The texts: first and last, the form and each kind searched for it.
  ASSERT_FALSE(g_status.empty());
  EXPECT_EQ(g_status.front(), "Getting related items...");
  EXPECT_EQ(g_status.back(), "");
  for (const char* text : {"form Orders", "filter FOrders", "Searching for filters for Orders",
                           "Searching for escalations for Orders", "Searching for active links for Orders",
                           "Searching for menus for Orders", "Searching for active link guides for Orders",
                           "Searching for filter guides for Orders", "Searching for web services for Orders"})
    EXPECT_NE(std::find(g_status.begin(), g_status.end(), text), g_status.end()) << text;
}

TEST_F(RelatedTest, GuidesAnActiveLinkCalls) {
  // GuideOrders runs on the link's form and brings its other link on that
  // form; GuideOther belongs to another form and GuideRemote is called on
  // another server.
  for (int contentOnly : {0, 1}) {
    SCOPED_TRACE(contentOnly);
    related_.Free();
    Seed(related_, "ALOrders", CServerUtil::OBJ_ACTIVE_LINK);
    ASSERT_EQ(related_.GetScopeRelatedItems(pServer_, 1, &error_, contentOnly), 1) << error_;
    EXPECT_EQ(Entries(related_), (std::vector<std::string>{"Active Link:ALOrders", "Menu:ALMenu",
                                                           "Active Link Guide:GuideOrders",
                                                           "Active Link:ALInGuide"}));
  }
  // The scope of one entry alone; an item not in the list has none.
  related_.Free();
  Seed(related_, "ALOrders", CServerUtil::OBJ_ACTIVE_LINK);
  CRelatedItem absent;
  absent.Set("ALParts", CServerUtil::OBJ_ACTIVE_LINK);
  EXPECT_EQ(related_.GetScopeRelatedInfo(absent), 0);
  CRelatedItem present(*related_.GetItem(0));
  EXPECT_EQ(related_.GetScopeRelatedInfo(present), 1);
  EXPECT_EQ(related_.GetCount(), 4);
}

TEST_F(RelatedTest, AllRelatedClosesOverTheFormsOfTheWorkflow) {
  Seed(related_, "Orders", CServerUtil::OBJ_FORM);
  Seed(related_, "Ghost", CServerUtil::OBJ_FILTER);
  ASSERT_EQ(related_.GetRelatedItems(pServer_, 1, &error_), 1) << error_;
  std::vector<std::string> entries = Entries(related_);
  // Each (type, name) once.
  EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size());
  auto has = [&](const char* e) { return std::find(entries.begin(), entries.end(), e) != entries.end(); };
  // Parts through ALShared, which runs on both, and Parts' own workflow.
  for (const char* e : {"Form:Parts", "Active Link:ALParts", "Filter:FParts", "Form:OrdersArchive",
                        "DistMap:MapB", "DistMap:MapD", "Active Link:ALInGuide"})
    EXPECT_TRUE(has(e)) << e;
  // Applications hold forms but are no form's.
  EXPECT_FALSE(has("Application:AppOrders"));
  // The unknown seed left the server's text and the search went on.
  EXPECT_FALSE(error_.IsEmpty());
  EXPECT_EQ(g_status.back(), "");
}

TEST_F(RelatedTest, AFailedMenuListEndsTheSearch) {
  // The menu list of a form's scope is the one list whose failure ends it.
  TearDown();
  server_.Stop();
  Start(ServerObjects() + "fail 20 8950\n");
  Seed(related_, "Orders", CServerUtil::OBJ_FORM);
  Seed(related_, "FOrders", CServerUtil::OBJ_FILTER);
  EXPECT_EQ(related_.GetScopeRelatedItems(pServer_, 1, &error_, 0), 0);
  // The steps before it stay; the walk stops before the second seed.
  ASSERT_GE(related_.GetCount(), 3);
  EXPECT_EQ(Entries(related_)[2], "Form:OrdersArchive");
  EXPECT_EQ(std::find(g_status.begin(), g_status.end(), "filter FOrders"), g_status.end());
  EXPECT_EQ(g_status.back(), "");
  EXPECT_NE(std::string(error_).find("8950"), std::string::npos) << error_;
}

TEST_F(RelatedTest, ApplicationsAndGuidesNameTheirForms) {
  static const struct {
    const char* name;
    OT type;
    std::vector<std::string> entries;
  } kCases[] = {
      // The all-related walk of these seeds goes on from the forms found;
      // only the start is compared.
      {"AppOrders", CServerUtil::OBJ_APPLICATION, {"Application:AppOrders", "Form:Orders", "Form:Parts"}},
      {"WSOrders", CServerUtil::OBJ_WEB_SERVICE, {"Web Service:WSOrders", "Form:Orders"}},
      {"EOrders", CServerUtil::OBJ_ESCALATION, {"Escalation:EOrders", "Form:Orders"}},
      {"MapC", CServerUtil::OBJ_DIST_MAP, {"DistMap:MapC", "Form:ORDERS"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    related_.Free();
    Seed(related_, c.name, c.type);
    ASSERT_EQ(related_.GetRelatedItems(pServer_, 1, &error_), 1) << error_;
    std::vector<std::string> entries = Entries(related_);
    ASSERT_GE(entries.size(), c.entries.size());
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + c.entries.size()), c.entries);
  }
}

TEST(CRelatedObjects, ListOfOwnedCopies) {
  CRelatedItem item;
  EXPECT_EQ(item.GetType(), 4095u);
  EXPECT_STREQ(item.GetName(), "");
  // Names keep 254 bytes.
  std::string longName(300, 'n');
  item.Set(longName.c_str(), CServerUtil::OBJ_MENU);
  EXPECT_EQ(strlen(item), 254u);
  CGNString dump;
  item.Set("Orders", CServerUtil::OBJ_FORM);
  item.Dump(dump);
  EXPECT_STREQ(dump, "Orders  Type: Form\n");
  CRelatedItem other(item);
  EXPECT_TRUE(other == item);
  other.SetName("orders");
  EXPECT_FALSE(other == item);
  other.Set("Orders", CServerUtil::OBJ_FILTER);
  EXPECT_FALSE(other == item);

  CRelatedObjects list;
  EXPECT_TRUE(list.AddItem(item));
  EXPECT_TRUE(list.InsertItem(0, other));
  EXPECT_FALSE(list.InsertItem(5, other));
  item.SetName("Changed");
  EXPECT_STREQ(list.GetItem(1)->GetName(), "Orders");
  CRelatedObjects copy(list);
  list.DeleteItem(0);
  list.DeleteItem(7);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetItem(0)->GetType(), unsigned(CServerUtil::OBJ_FILTER));
  EXPECT_EQ(copy.GetItem(2), nullptr);
  copy.Free();
  EXPECT_EQ(copy.GetCount(), 0);
}

}  // namespace zrelatedtest
