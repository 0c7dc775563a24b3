// Active links against the stateful test server: a save of a link never
// stored creates it with its forms, a save of a stored one sets it under
// its stored name without forms (the server's log), loads read back what
// was saved, properties go only when asked, the localized help text needs
// no get of the link, and deletes.
#include "zfcserverfixture.h"

#include <string>

#include "zfcactlink.h"

namespace zfcactlinkservertest {

constexpr unsigned kProcGetActiveLink = 38;
constexpr unsigned kProcSetActiveLink = 39;
constexpr unsigned kProcCreateActiveLink = 40;
constexpr uint32_t kChangeName = 1;
constexpr uint32_t kChangeForms = 4;
constexpr ZQInternalId kFocus = 536870914;
constexpr ZQInternalId kControl = 536870913;

// The numbers of a status list, for failure messages.
std::string Numbers(CZQStatusList& status)
{
  std::string text;
  for (int i = 0; i < status.GetCount(); ++i)
    text += std::to_string(status.GetItem(i)->GetMessageNum()) + " " +
            (status.GetItem(i)->GetMessageText() ? status.GetItem(i)->GetMessageText() : "") + "; ";
  return text;
}

class ActiveLinkServerTest : public ConnectedServerTest {
protected:
  // A link on two forms with one group, a qualification and an action in
  // each list.
  void Fill(CZQActiveLink& link, const char* pszName)
  {
    link.SetName(pszName);
    ZQNameType names[2] = {"Form1", "Form2"};
    ZQNameList list{2, names};
    link.SetFormList(ZQWorkflowConnectStruct{ZQWORKFLOW_CONN_SCHEMA_LIST, {&list}});
    link.SetOrder(5);
    link.SetExecuteOn(2 | 16, true);
    link.SetEnable(1);
    link.SetFocusField(kFocus);
    link.SetControlField(kControl);
    CZQInternalId group(3);
    link.GetGroupList().Add(&group);
    CZQQualifier query;
    const char* q = "4\\1\\1\\8\\2\\4\\3\\abc\\";
    CZQStatusList status;
    ASSERT_TRUE(query.ParseText(&q, &status));
    link.SetQualifier(query);
    CZQActionStruct run, message;
    run.SetProcess("run me");
    CZQMessageStruct text;
    text.SetMessageType(1);
    text.SetMessageNum(10001);
    text.SetMessageText("hello");
    message.SetMessage(text);
    link.GetIfActions().Add(&run);
    link.GetElseActions().Add(&message);
    link.SetHelpText("help\nline");
  }
};

TEST_F(ActiveLinkServerTest, CreateWithFormsThenSetUnderTheStoredName)
{
  Start("");
  CZQActiveLink link;
  Fill(link, "AL1");
  // Never stored: created even without the flag, with its forms.
  ASSERT_TRUE(link.SaveToServer(*pServer_, false)) << Numbers(pServer_->GetStatusList());
  EXPECT_STREQ(link.GetStoredName(), "AL1");
  std::vector<std::string> created = server_.OutputLines("40 ");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0], "AL1 forms 2 Form1 Form2");

  // Stored: renamed under the stored name, no forms sent.
  link.SetName("AL2");
  link.SetOrder(6);
  ASSERT_TRUE(link.SaveToServer(*pServer_, false)) << Numbers(pServer_->GetStatusList());
  EXPECT_STREQ(link.GetStoredName(), "AL2");
  EXPECT_EQ(server_.CallCount(kProcCreateActiveLink), 1);
  EXPECT_EQ(server_.CallCount(kProcSetActiveLink), 1);
  std::vector<std::string> set = server_.OutputLines("39 ");
  ASSERT_EQ(set.size(), 1u);
  unsigned mask = 0;
  int nForms = -1;
  ASSERT_EQ(sscanf(set[0].c_str(), "AL1 to AL2 mask %u forms %d", &mask, &nForms), 2) << set[0];
  EXPECT_EQ(mask & kChangeName, kChangeName);
  EXPECT_EQ(mask & kChangeForms, 0u);
  EXPECT_EQ(nForms, 0);

  // The server kept the forms of the create.
  CZQActiveLink loaded;
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "AL2"));
  EXPECT_STREQ(loaded.GetName(), "AL2");
  EXPECT_STREQ(loaded.GetStoredName(), "AL2");
  EXPECT_EQ(loaded.GetOrder(), 6u);
  EXPECT_EQ(loaded.GetExecuteMask(), 18u);
  EXPECT_EQ(loaded.GetEnable(), 1u);
  EXPECT_EQ(loaded.GetFocusField(), kFocus);
  EXPECT_EQ(loaded.GetControlField(), kControl);
  ASSERT_EQ(loaded.GetFormNameCount(), 2);
  EXPECT_STREQ(loaded.GetFormNameAt(0), "Form1");
  EXPECT_STREQ(loaded.GetFormNameAt(1), "Form2");
  ASSERT_EQ(loaded.GetGroupList().GetCount(), 1);
  EXPECT_EQ(loaded.GetGroupList().GetItem(0)->GetId(), 3u);
  EXPECT_TRUE(loaded.GetQualifier().IsEqual(link.GetQualifier()));
  ASSERT_EQ(loaded.GetIfActions().GetCount(), 1);
  EXPECT_STREQ(loaded.GetIfActions().GetActionAt(0)->GetCommand(), "run me");
  ASSERT_EQ(loaded.GetElseActions().GetCount(), 1);
  ASSERT_NE(loaded.GetElseActions().GetActionAt(0)->GetMessage(), nullptr);
  EXPECT_STREQ(loaded.GetElseActions().GetActionAt(0)->GetMessage()->GetMessageText(), "hello");
  EXPECT_STREQ(loaded.GetChangeRecord().GetLastChangedBy(), "Demo");
  EXPECT_NE(loaded.GetChangeRecord().GetLastUpdateTime(), 0u);
  // A load leaves the definition's timestamp alone.
  EXPECT_EQ(loaded.GetTimestamp(), 0u);

  // Forced creation of a stored link creates again (the name is taken).
  loaded.SetStoredName("Old");
  EXPECT_FALSE(loaded.SaveToServer(*pServer_, true));
  EXPECT_STREQ(loaded.GetStoredName(), "Old");
  EXPECT_EQ(server_.CallCount(kProcCreateActiveLink), 2);
  EXPECT_GT(pServer_->GetStatusList().GetCount(), 0);
}

TEST_F(ActiveLinkServerTest, PropertiesGoOnlyWhenAsked)
{
  Start("");
  for (bool bSend : {false, true}) {
    SCOPED_TRACE(bSend);
    std::string name = bSend ? "Sent" : "Kept";
    CZQActiveLink link;
    Fill(link, name.c_str());
    link.GetObjectProperties().SetPropText(60020, "label");
    link.SetSendProperties(bSend);
    ASSERT_TRUE(link.SaveToServer(*pServer_, false)) << Numbers(pServer_->GetStatusList());
    CZQActiveLink loaded;
    ASSERT_TRUE(loaded.LoadFromServer(*pServer_, name.c_str()));
    EXPECT_EQ(loaded.GetObjectProperties().GetCount(), bSend ? 1 : 0);
  }
}

TEST_F(ActiveLinkServerTest, LoadsThatFail)
{
  Start("");
  CZQActiveLink link;
  // No name: nothing asked.
  EXPECT_FALSE(link.LoadFromServer(*pServer_, nullptr));
  EXPECT_FALSE(link.LoadFromServer(*pServer_, ""));
  EXPECT_EQ(server_.CallCount(kProcGetActiveLink), 0);
  // An unknown link: the server's error in the connection's list, nothing
  // stored.
  link.SetOrder(4);
  EXPECT_FALSE(link.LoadFromServer(*pServer_, "Missing"));
  EXPECT_STREQ(link.GetName(), "Missing");
  EXPECT_STREQ(link.GetStoredName(), "");
  EXPECT_GT(pServer_->GetStatusList().GetCount(), 0);
  EXPECT_EQ(link.GetIfActions().GetCount(), 0);
}

TEST_F(ActiveLinkServerTest, HelpTextLocalizedOrTheLinksOwn)
{
  Start("localized 3 Shown Localized help\n");
  CZQActiveLink shown;
  Fill(shown, "Shown");
  ASSERT_TRUE(shown.SaveToServer(*pServer_, false)) << Numbers(pServer_->GetStatusList());
  CZQActiveLink plain;
  Fill(plain, "Plain");
  ASSERT_TRUE(plain.SaveToServer(*pServer_, false)) << Numbers(pServer_->GetStatusList());

  CZQActiveLink asker;
  CGNString text("preset");
  CZQStatusList status;
  ASSERT_TRUE(asker.GetHelpText("Shown", *pServer_, text, status));
  EXPECT_STREQ(text, "Localized help");
  EXPECT_EQ(server_.CallCount(kProcGetActiveLink), 0);
  EXPECT_TRUE(asker.GetHelpText().IsEmpty());

  ASSERT_TRUE(asker.GetHelpText("Plain", *pServer_, text, status));
  EXPECT_STREQ(text, "help\r\nline");
  EXPECT_STREQ(asker.GetHelpText(), "help\r\nline");
  EXPECT_EQ(server_.CallCount(kProcGetActiveLink), 1);

  text = "preset";
  EXPECT_FALSE(asker.GetHelpText("Missing", *pServer_, text, status));
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_GT(status.GetCount(), 0);
}

TEST_F(ActiveLinkServerTest, Delete)
{
  Start("");
  CZQActiveLink link;
  Fill(link, "Gone");
  ASSERT_TRUE(link.SaveToServer(*pServer_, false)) << Numbers(pServer_->GetStatusList());
  ASSERT_TRUE(link.DeleteFromServer(*pServer_, 0));
  EXPECT_FALSE(CZQActiveLink().LoadFromServer(*pServer_, "Gone"));
  // Again: the server's error replaces the connection's list.
  EXPECT_FALSE(link.DeleteFromServer(*pServer_, 0));
  EXPECT_GT(pServer_->GetStatusList().GetCount(), 0);
  CZQActiveLink unnamed;
  EXPECT_FALSE(unnamed.DeleteFromServer(*pServer_, 0));
}

}  // namespace zfcactlinkservertest
