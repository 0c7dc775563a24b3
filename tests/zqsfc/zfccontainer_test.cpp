// Containers against the stateful test server: saves that the server keeps
// and loads that read them back (owners, references with the permission
// list's groups, message 53 and warning 8840), the single reference fetch,
// and the "begin container" reader with hostile owner counts.
#include <string>

#include "zfccontainerfixture.h"

namespace zfccontainertest {

constexpr unsigned kProcGetContainer = 74;
constexpr unsigned kProcSetContainer = 75;
constexpr unsigned kProcCreateContainer = 76;

TEST_F(ContainerServerTest, SaveAndLoadRoundTrip)
{
  Start("");
  CZQContainer saved;
  Fill(saved, "Box1");
  CZQStatusList status;
  ASSERT_TRUE(saved.SaveToServer(*pServer_, status, true)) << status.GetCount();
  EXPECT_STREQ(saved.GetStoredName(), "Box1");

  CZQContainer loaded;
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "Box1", status));
  EXPECT_TRUE(loaded.IsLoaded());
  EXPECT_TRUE(loaded.IsComplete());
  EXPECT_STREQ(loaded.GetStoredName(), "Box1");
  EXPECT_STREQ(loaded.GetLabel(), "Label");
  EXPECT_STREQ(loaded.GetDescription(), "Description");
  EXPECT_EQ(loaded.GetContainerType(), 1u);
  EXPECT_EQ(loaded.GetOwnerKind(), 2u);
  ASSERT_EQ(loaded.GetOwnerCount(), 2);
  EXPECT_STREQ(loaded.GetOwnerName(1), "Form2");
  EXPECT_EQ(loaded.GetOwnerName(2), nullptr);
  EXPECT_EQ(loaded.GetPermissionList().GetCount(), 2);
  CZQReferenceList& refs = loaded.GetReferenceList();
  ASSERT_EQ(refs.GetCount(), 2);
  EXPECT_STREQ(refs.GetItem(0)->GetObjectName(), "Form1");
  EXPECT_STREQ(refs.GetItem(0)->GetLabel(), "form");
  // An external value without groups of its own goes with the permission
  // list's groups.
  CZQReferenceStruct& text = *refs.GetItem(1);
  EXPECT_STREQ(text.GetValue().GetCharString(), "help");
  ASSERT_EQ(text.GetPermittedGroups().GetCount(), 2);
  EXPECT_EQ(text.GetPermittedGroups().GetItem(0)->GetId(), 3u);
  EXPECT_EQ(text.GetPermittedGroups().GetItem(1)->GetId(), 5u);

  // A modify renames under the stored name.
  loaded.SetName("Box2");
  ASSERT_TRUE(loaded.SaveToServer(*pServer_, status, false));
  EXPECT_STREQ(loaded.GetStoredName(), "Box2");
  EXPECT_FALSE(CZQContainer().LoadFromServer(*pServer_, "Box1", status));
  EXPECT_GT(status.GetCount(), 0);
  ASSERT_TRUE(loaded.DeleteFromServer(*pServer_, "Box2", 0, status));
  EXPECT_FALSE(CZQContainer().LoadFromServer(*pServer_, "Box2", status));
}

TEST_F(ContainerServerTest, OwnerKindZeroSavesNoOwnersAndApplicationsKeepKindZero)
{
  Start("");
  CZQContainer c;
  Fill(c, "NoOwners");
  c.SetOwnerKind(0);
  CZQStatusList status;
  ASSERT_TRUE(c.SaveToServer(*pServer_, status, true));
  CZQContainer loaded;
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "NoOwners", status));
  EXPECT_EQ(loaded.GetOwnerKind(), 0u);
  EXPECT_EQ(loaded.GetOwnerCount(), 0);

  CZQContainer app;
  Fill(app, "App");
  app.SetContainerType(2);
  ASSERT_TRUE(app.SaveToServer(*pServer_, status, true));
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "App", status));
  EXPECT_EQ(loaded.GetOwnerKind(), 0u);
}

TEST_F(ContainerServerTest, MessageFiftyThreeFirstLeavesTheContainerIncomplete)
{
  Start("warn 74 53\n");
  CZQContainer c;
  Fill(c, "Part");
  CZQStatusList status;
  ASSERT_TRUE(c.SaveToServer(*pServer_, status, true));
  CZQContainer loaded;
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "Part", status));
  EXPECT_FALSE(HasMessage(status, 53));
  EXPECT_FALSE(loaded.IsComplete());
  EXPECT_TRUE(loaded.IsLoaded());

  EXPECT_TRUE(loaded.Refresh());
  EXPECT_EQ(loaded.GetContainerType(), 65535u);
  EXPECT_FALSE(loaded.IsLoaded());
  EXPECT_FALSE(loaded.IsComplete());
  EXPECT_EQ(loaded.GetReferenceList().GetCount(), 0);
}

TEST_F(ContainerServerTest, SaveNeverPassesOnWarning8840)
{
  Start("warn 75 8840\nwarn 76 8840\n");
  CZQContainer c;
  Fill(c, "Noted");
  CZQStatusList status;
  ASSERT_TRUE(c.SaveToServer(*pServer_, status, true));
  EXPECT_FALSE(HasMessage(status, 8840));
  ASSERT_TRUE(c.SaveToServer(*pServer_, status, false));
  EXPECT_FALSE(HasMessage(status, 8840));
  EXPECT_EQ(server_.CallCount(kProcCreateContainer), 1);
  EXPECT_EQ(server_.CallCount(kProcSetContainer), 1);
}

TEST_F(ContainerServerTest, LoadReferenceTakesExactlyOne)
{
  Start("");
  CZQContainer c;
  Fill(c, "Refs");
  c.GetReferenceList().Add(TextRef(32781, "one"));
  c.GetReferenceList().Add(TextRef(32781, "two"));
  CZQStatusList status;
  ASSERT_TRUE(c.SaveToServer(*pServer_, status, true));

  CZQContainer loaded;
  loaded.SetName("Refs");
  EXPECT_FALSE(loaded.LoadReference(*pServer_, 32781));
  EXPECT_EQ(loaded.GetReferenceList().GetCount(), 0);
  EXPECT_FALSE(loaded.IsLoaded());
  EXPECT_TRUE(loaded.LoadReference(*pServer_, 32776));
  ASSERT_EQ(loaded.GetReferenceList().GetCount(), 1);
  EXPECT_STREQ(loaded.GetReferenceList().GetItem(0)->GetValue().GetCharString(), "help");
  EXPECT_TRUE(loaded.IsLoaded());
  std::vector<std::string> asked = server_.OutputLines("74 reftypes ");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], "Refs 32776");
  EXPECT_EQ(server_.CallCount(kProcGetContainer), 2);
}

TEST(ContainerDefinition, OwnersFromOneValue)
{
  static const struct {
    const char* text;
    bool ok;
    uint32_t kind;
    int count;
    const char* first;
  } kCases[] = {
      {"   owning-obj     : 1\\2\\5\\Form1\\\n", true, 2, 1, "Form1"},
      {"   owning-obj     : 2\\2\\5\\Form1\\2\\2\\F2\\\n", true, 2, 2, "Form1"},
      // Owners of other kinds keep no name.
      {"   owning-obj     : 1\\1\\0\\\\\n", true, 1, 0, nullptr},
      // Continued over two lines.
      {"   owning-obj     : 1\\2\\5\\Fo&\n                    rm1\\\n", true, 2, 1, "Form1"},
      // Counts the text cannot hold, and broken values.
      {"   owning-obj     : 99999999\\2\\5\\Form1\\\n", false, 0, 0, nullptr},
      {"   owning-obj     : -1\\\n", false, 0, 0, nullptr},
      {"   owning-obj     : 2\\2\\5\\Form1\\\n", false, 2, 1, "Form1"},
      {"   owning-obj     : 1\\2\\999\\Form1\\\n", false, 2, 0, nullptr},
      {"   owning-obj     : x\n", false, 0, 0, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::string text = std::string("begin container\n   name           : Box\n") + c.text + "end\n";
    const char* p = text.c_str();
    CZQContainer box;
    EXPECT_EQ(box.ParseContainerDefinition(&p), c.ok);
    EXPECT_EQ(box.GetOwnerKind(), c.kind);
    EXPECT_EQ(box.GetOwnerCount(), c.count);
    if (c.first) {
      EXPECT_STREQ(box.GetOwnerName(0), c.first);
    }
  }
}

TEST(ContainerDefinition, ReadsKeysReferencesAndSeparateOwnerLines)
{
  const char kText[] =
      "begin container\n"
      "   name           : Box\n"
      "   type           : 2\n"
      "   timestamp      : 1700000000\n"
      "   label          : The label\n"
      "   description    : The description\n"
      "   num-owning-obj : 2\n"
      "   owning-obj-type: 2\n"
      "   owning-obj-name: Form1\n"
      "   owning-obj-type: 2\n"
      "   owning-obj-name: Form2\n"
      "   owning-obj-type: 2\n"
      "   owning-obj-name: Form3\n"
      "reference {\n"
      "   type           : 2\n"
      "   datatype       : 0\n"
      "   label          : first\n"
      "   object         : Form1\n"
      "}\n"
      "reference {\n"
      "   type           : 32835\n"
      "   datatype       : 1\n"
      "   value          : 4\\6\\0/;1/;\n"
      "}\n"
      "end\n"
      "begin other\n";
  const char* p = kText;
  CZQContainer box;
  ASSERT_TRUE(box.ParseContainerDefinition(&p));
  EXPECT_STREQ(p, "begin other\n");
  EXPECT_STREQ(box.GetName(), "Box");
  EXPECT_STREQ(box.GetStoredName(), "Box");
  EXPECT_EQ(box.GetContainerType(), 2u);
  EXPECT_EQ(box.GetTimestamp(), 1700000000u);
  EXPECT_STREQ(box.GetLabel(), "The label");
  EXPECT_STREQ(box.GetDescription(), "The description");
  // Names beyond the announced count are not stored.
  ASSERT_EQ(box.GetOwnerCount(), 2);
  EXPECT_STREQ(box.GetOwnerName(1), "Form2");
  ASSERT_EQ(box.GetReferenceList().GetCount(), 2);
  EXPECT_STREQ(box.GetReferenceList().GetItem(0)->GetObjectName(), "Form1");
  EXPECT_STREQ(box.GetReferenceList().GetItem(0)->GetLabel(), "first");
  CZQReferenceStruct& value = *box.GetReferenceList().GetItem(1);
  EXPECT_EQ(value.GetType(), 32835u);
  EXPECT_EQ(value.GetValue().GetDataType(), uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_STREQ(value.GetValue().GetCharString(), "0/;1/;");

  static const char* const kBad[] = {
      "begin form\n",
      "begin container\n   num-owning-obj : 1000000\nend\n",
      "begin container\nreference {\n   value          : 4\\x\n}\nend\n",
  };
  for (const char* bad : kBad) {
    SCOPED_TRACE(bad);
    const char* q = bad;
    CZQContainer other;
    EXPECT_FALSE(other.ParseContainerDefinition(&q));
    EXPECT_EQ(other.GetOwnerCount(), 0);
  }
}

TEST(Container, CopiesCarryReferencesAndOwners)
{
  CZQContainer c;
  c.SetName("Box");
  c.SetStoredName("Box");
  c.SetLabel("L");
  CZQNameList owners;
  CZQNameType a("Form1");
  owners.Add(&a);
  c.SetOwnerNames(owners);
  c.GetReferenceList().Add(TextRef(32831, "t"));
  CZQContainer copy(c);
  CZQContainer assigned;
  assigned = c;
  for (CZQContainer* p : {&copy, &assigned}) {
    EXPECT_STREQ(p->GetStoredName(), "Box");
    EXPECT_STREQ(p->GetLabel(), "L");
    EXPECT_EQ(p->GetOwnerKind(), 2u);
    ASSERT_EQ(p->GetOwnerCount(), 1);
    EXPECT_STREQ(p->GetOwnerName(0), "Form1");
    ASSERT_EQ(p->GetReferenceList().GetCount(), 1);
    EXPECT_NE(p->GetReferenceList().GetItem(0), c.GetReferenceList().GetItem(0));
  }
  c.SetOwnerName("Other", 0);
  EXPECT_STREQ(copy.GetOwnerName(0), "Form1");
  c.SetOwnerName("Ignored", 5);
  EXPECT_STREQ(c.GetOwnerName(0), "Other");
}

}  // namespace zfccontainertest

namespace zfccontainertest {

// Reference values from hostile text: lengths past the text, negative and
// huge counts, unknown types. The reader refuses them and keeps no
// reference; good values around them read as written.
TEST(ContainerDefinition, HostileReferenceValues)
{
  static const struct {
    const char* value;
    bool ok;
    const char* text;  // the character value read, when ok
  } kCases[] = {
      {"4\\3\\abc\\", true, "abc"},
      {"4\\0\\\\", true, ""},
      {"4\\99999999\\abc\\", false, nullptr},
      {"4\\-1\\abc\\", false, nullptr},
      {"4\\4294967299\\abc\\", false, nullptr},
      {"4\\3\\ab", false, nullptr},
      {"9\\99999\\1:00\\", false, nullptr},
      {"999\\1\\", false, nullptr},
      // A null value.
      {"0\\", true, ""},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.value);
    std::string text = std::string("begin container\n   name           : Box\nreference {\n"
                                   "   type           : 32831\n   datatype       : 1\n"
                                   "   value          : ") +
                       k.value + "\n}\nend\n";
    const char* p = text.c_str();
    CZQContainer box;
    EXPECT_EQ(box.ParseContainerDefinition(&p), k.ok);
    CZQReferenceList& refs = box.GetReferenceList();
    ASSERT_EQ(refs.GetCount(), k.ok ? 1 : 0);
    if (k.ok) {
      EXPECT_STREQ(refs.GetItem(0)->GetValue().GetCharString(), k.text);
    }
  }
}

}  // namespace zfccontainertest
