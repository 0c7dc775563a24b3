// The lighter container loads against the stateful test server (the parts
// each asks for, on the server's log, and the members each leaves alone),
// the texts in the user's language, and the fill from values another call
// fetched, hostile owner names among them.
#include <cstring>
#include <string>

#include "zfccontainerfixture.h"

namespace zfccontainerloadtest {

constexpr unsigned kProcGetForLoad = 74;
constexpr unsigned kProcLocalizedValue = 99;

// The parts a get asks for, by bit.
constexpr int kWantPermissions = 1, kWantSubAdmins = 2, kWantOwners = 4, kWantLabel = 8, kWantDescription = 16,
              kWantType = 32, kWantReferences = 64, kWantHelp = 128, kWantDiary = 256, kWantProps = 512;

class ContainerLoadTest : public ContainerServerTest {
protected:
  // A saved container "Box" with help text and a diary entry.
  void SaveBox(const std::string& fixture = "")
  {
    Start(fixture);
    CZQContainer c;
    Fill(c, "Box");
    c.SetHelpText("Help me");
    c.GetChangeRecord().SetDiaryEntry("first entry");
    CZQStatusList status;
    ASSERT_TRUE(c.SaveToServer(*pServer_, status, true));
  }
  std::string LastWanted() const
  {
    std::vector<std::string> lines = server_.OutputLines("74 wanted ");
    return lines.empty() ? "" : lines.back();
  }
};

TEST_F(ContainerLoadTest, EachLoadAsksForItsPartsOnly)
{
  SaveBox();
  CZQStatusList status;

  CZQContainer full;
  ASSERT_TRUE(full.LoadFromServer(*pServer_, "Box", status));
  EXPECT_EQ(LastWanted(), "Box " + std::to_string(1023));

  // The summary: owners, texts, type, references and properties.
  CZQContainer summary;
  summary.SetHelpText("kept");
  ASSERT_TRUE(summary.LoadSummary(*pServer_, "Box", status));
  EXPECT_EQ(LastWanted(), "Box " + std::to_string(kWantOwners | kWantLabel | kWantDescription | kWantType |
                                                  kWantReferences | kWantProps));
  EXPECT_TRUE(summary.IsLoaded());
  EXPECT_TRUE(summary.IsComplete());
  EXPECT_STREQ(summary.GetStoredName(), "Box");
  EXPECT_STREQ(summary.GetLabel(), "Label");
  EXPECT_STREQ(summary.GetLocalizedLabel(), "Label");
  EXPECT_EQ(summary.GetContainerType(), 1u);
  EXPECT_EQ(summary.GetOwnerCount(), 2);
  EXPECT_EQ(summary.GetReferenceList().GetCount(), 2);
  EXPECT_EQ(summary.GetTimestamp(), full.GetTimestamp());
  EXPECT_EQ(summary.GetPermissionList().GetCount(), 0);
  EXPECT_STREQ(summary.GetHelpText(), "kept");
  EXPECT_EQ(summary.GetChangeRecord().GetChangeDiary(), nullptr);

  // The change information: diary, time, last changer and properties.
  CZQContainer changes;
  changes.SetLabel("mine");
  ASSERT_TRUE(changes.LoadChangeInfo(*pServer_, "Box", status));
  EXPECT_EQ(LastWanted(), "Box " + std::to_string(kWantDiary | kWantProps));
  CZQChangeRecord& record = changes.GetChangeRecord();
  ASSERT_NE(record.GetChangeDiary(), nullptr);
  EXPECT_NE(strstr(record.GetChangeDiary(), "first entry"), nullptr);
  EXPECT_STREQ(record.GetLastChangedBy(), "Demo");
  EXPECT_EQ(record.GetLastUpdateTime(), full.GetTimestamp());
  EXPECT_EQ(changes.GetTimestamp(), full.GetTimestamp());
  EXPECT_STREQ(changes.GetLabel(), "mine");
  EXPECT_STREQ(changes.GetStoredName(), "");
  EXPECT_FALSE(changes.IsLoaded());
  EXPECT_EQ(changes.GetReferenceList().GetCount(), 0);

  // A failed load reports through the status list.
  EXPECT_FALSE(CZQContainer().LoadSummary(*pServer_, "Missing", status));
  EXPECT_GT(status.GetCount(), 0);
  EXPECT_FALSE(CZQContainer().LoadChangeInfo(*pServer_, "Missing", status));
}

TEST_F(ContainerLoadTest, SummaryTakesMessageFiftyThreeAsTheFullLoadDoes)
{
  SaveBox("warn 74 53\n");
  CZQContainer c;
  CZQStatusList status;
  ASSERT_TRUE(c.LoadSummary(*pServer_, "Box", status));
  EXPECT_FALSE(HasMessage(status, 53));
  EXPECT_FALSE(c.IsComplete());
  EXPECT_TRUE(c.IsLoaded());
}

TEST_F(ContainerLoadTest, TextsInTheUsersLanguage)
{
  SaveBox("localized 9 Box Etikett\nlocalized 10 Box Hilfe\n");
  CZQStatusList status;
  CZQContainer c;
  CGNString label, description;
  uint32_t timestamp = 0;
  ASSERT_TRUE(c.LoadTexts(*pServer_, "Box", label, description, timestamp, status));
  EXPECT_EQ(LastWanted(), "Box " + std::to_string(kWantLabel | kWantDescription | kWantProps));
  // The server has a label in the user's language but no description.
  EXPECT_STREQ(label, "Etikett");
  EXPECT_STREQ(description, "Description");
  EXPECT_STREQ(c.GetLabel(), "Label");
  EXPECT_STREQ(c.GetLocalizedLabel(), "Etikett");
  EXPECT_STREQ(c.GetStoredName(), "Box");
  EXPECT_NE(timestamp, 0u);
  EXPECT_EQ(c.GetTimestamp(), timestamp);
  EXPECT_EQ(server_.OutputLines("99 ").size(), 2u);

  CZQContainer plain;
  Fill(plain, "Plain");
  plain.SetHelpText("Plain help");
  ASSERT_TRUE(plain.SaveToServer(*pServer_, status, true));

  // Each getter falls back to the container's own text; the help text is
  // then fetched alone.
  static const struct {
    int which;  // 0 label, 1 description, 2 help
    const char* name;
    const char* expected;
    int gets;  // container gets the look-up makes
  } kCases[] = {
      {0, "Box", "Etikett", 0},    {1, "Box", "Description", 0}, {2, "Box", "Hilfe", 0},
      {0, "Plain", "Label", 0},    {2, "Plain", "Plain help", 1},
      // A failed fetch keeps the help text there is.
      {2, "Missing", "Plain help", 1},
  };
  CZQContainer box;
  ASSERT_TRUE(box.LoadFromServer(*pServer_, "Box", status));
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.which) + " " + k.name);
    int gets = server_.CallCount(kProcGetForLoad);
    int lookups = server_.CallCount(kProcLocalizedValue);
    ZQTimestamp stamp = 0;
    const CGNString& text = k.which == 0   ? box.GetLocalizedLabel(k.name, *pServer_, stamp, status)
                            : k.which == 1 ? box.GetLocalizedDescription(k.name, *pServer_, stamp, status)
                                           : box.GetLocalizedHelpText(k.name, *pServer_, status);
    EXPECT_STREQ(text, k.expected);
    EXPECT_EQ(server_.CallCount(kProcLocalizedValue), lookups + 1);
    EXPECT_EQ(server_.CallCount(kProcGetForLoad), gets + k.gets);
  }
  // The help fetch asks for the help text alone, with one reference type.
  std::vector<std::string> wanted = server_.OutputLines("74 wanted Plain ");
  ASSERT_FALSE(wanted.empty());
  EXPECT_EQ(wanted.back(), std::to_string(kWantHelp));
  EXPECT_EQ(server_.OutputLines("74 reftypes Plain ").back(), "6");
}

TEST(ContainerValues, FillFromFetchedValues)
{
  CZQPermissionList groups;
  CZQPermissionStruct g7(7, 1);
  groups.Add(&g7);
  ZQPermissionList permissions{};
  groups.Export(&permissions);
  CZQReferenceList refs;
  refs.Add(FormRef("Form9"));
  ZQReferenceList references{};
  refs.Export(groups, &references);
  ZQContainerOwnerObj owner{2, "Form9"};
  ZQContainerOwnerObjList owners{1, &owner};

  static const struct {
    uint32_t type;
    int firstMessage;  // 0: an empty status list
    bool complete;
    uint32_t ownerKind;
  } kCases[] = {
      {1, 0, true, 2},
      {1, 53, false, 2},
      {1, 8840, true, 2},
      // Applications keep owner kind 0.
      {2, 0, true, 0},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.firstMessage));
    CZQStatusList status;
    if (k.firstMessage)
      status.AddMessage(k.firstMessage, ZQRETURN_WARNING);
    CZQContainer c;
    ASSERT_TRUE(c.SetFromServerValues("Box", k.type, "L", "D", "H", nullptr, &owners, &permissions, nullptr,
                                      &references, "Owner", "diary", 1234, "Changer", status));
    EXPECT_EQ(c.IsComplete(), k.complete);
    // Nothing is removed.
    EXPECT_EQ(status.GetCount(), k.firstMessage ? 1 : 0);
    EXPECT_TRUE(c.IsLoaded());
    EXPECT_STREQ(c.GetStoredName(), "Box");
    EXPECT_STREQ(c.GetLocalizedLabel(), "L");
    EXPECT_STREQ(c.GetDescription(), "D");
    EXPECT_STREQ(c.GetHelpText(), "H");
    EXPECT_EQ(c.GetContainerType(), k.type);
    EXPECT_EQ(c.GetOwnerKind(), k.ownerKind);
    EXPECT_STREQ(c.GetOwnerName(0), "Form9");
    EXPECT_EQ(c.GetPermissionList().GetCount(), 1);
    ASSERT_EQ(c.GetReferenceList().GetCount(), 1);
    EXPECT_STREQ(c.GetReferenceList().GetItem(0)->GetObjectName(), "Form9");
    EXPECT_EQ(c.GetTimestamp(), 1234u);
    EXPECT_STREQ(c.GetChangeRecord().GetOwner(), "Owner");
    EXPECT_STREQ(c.GetChangeRecord().GetChangeDiary(), "diary");
    EXPECT_STREQ(c.GetChangeRecord().GetLastChangedBy(), "Changer");
  }

  // Null lists and texts count as empty.
  CZQContainer empty;
  empty.SetLabel("old");
  CZQStatusList status;
  ASSERT_TRUE(empty.SetFromServerValues("E", 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, 0, nullptr, status));
  EXPECT_STREQ(empty.GetLabel(), "");
  EXPECT_EQ(empty.GetOwnerKind(), 0u);
  EXPECT_EQ(empty.GetReferenceList().GetCount(), 0);
}

TEST(ContainerOwners, NamesFromAnApiListStayInTheirSlots)
{
  // Names that fill their whole field without a terminating zero.
  ZQNameType names[3];
  memset(names[0], 'A', sizeof names[0]);
  strcpy(names[1], "Form2");
  memset(names[2], 0, sizeof names[2]);
  ZQNameList list{3, names};
  CZQContainer c;
  c.SetOwnerNames(list);
  EXPECT_EQ(c.GetOwnerKind(), 2u);
  ASSERT_EQ(c.GetOwnerCount(), 3);
  EXPECT_EQ(std::string(c.GetOwnerName(0)), std::string(254, 'A'));
  EXPECT_STREQ(c.GetOwnerName(1), "Form2");
  EXPECT_STREQ(c.GetOwnerName(2), "");

  // An empty list changes nothing.
  ZQNameList none{0, nullptr};
  c.SetOwnerKind(1);
  c.SetOwnerNames(none);
  EXPECT_EQ(c.GetOwnerCount(), 3);
  EXPECT_EQ(c.GetOwnerKind(), 1u);

  CZQNameList copies;
  c.GetOwnerNames(copies);
  ASSERT_EQ(copies.GetCount(), 3);
  EXPECT_STREQ(copies.GetItem(1)->GetName(), "Form2");
}

TEST(ContainerCopies, KeepFlagsAndTheLocalizedLabel)
{
  CZQContainer c;
  c.SetFirstFlag(true);
  c.SetSecondFlag(true);
  c.SetLocalizedLabel("Etikett");
  c.SetLocalizedHelpText("Hilfe");
  CZQContainer copy(c);
  CZQContainer assigned;
  assigned = c;
  for (CZQContainer* p : {&copy, &assigned}) {
    EXPECT_TRUE(p->GetFirstFlag());
    EXPECT_TRUE(p->GetSecondFlag());
    EXPECT_STREQ(p->GetLocalizedLabel(), "Etikett");
    EXPECT_STREQ(p->GetLocalizedHelpText(), "");
  }
}

}  // namespace zfccontainerloadtest
