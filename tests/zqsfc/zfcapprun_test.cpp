// Applications: the further text, flag and number settings, the runs of
// form and container references (shorter lists give empty items), and
// against the stateful test server the summary load and the label and help
// text in the user's language.
#include <string>

#include "genlist.h"
#include "zfcapp.h"
#include "zfcserverfixture.h"

namespace zfcappruntest {

constexpr unsigned kProcAppGet = 74;

CGNStringList Items(std::initializer_list<const char*> items)
{
  CGNStringList l;
  for (const char* p : items)
    l.AddItem(p);
  return l;
}

std::string Joined(const CGNStringList& l)
{
  std::string s;
  for (int i = 0; i < l.GetCount(); ++i)
    s += std::string(i ? "|" : "") + static_cast<const char*>(*l.GetItem(i));
  return s;
}

// The reference types in order.
std::string Types(CZQApplication& app)
{
  std::string s;
  CZQReferenceList& refs = app.GetReferenceList();
  for (int i = 0; i < refs.GetCount(); ++i)
    s += (i ? " " : "") + std::to_string(refs.GetItem(i)->GetType());
  return s;
}

CZQReferenceStruct Ref(uint32_t type, uint32_t dataType)
{
  CZQReferenceStruct r;
  r.SetType(type);
  r.SetDataType(dataType);
  return r;
}

TEST(ApplicationFurtherSettings, TextsFlagsAndTheNumber)
{
  CZQApplication app;
  CGNString text("unchanged");
  for (uint32_t type : {CZQApplication::kTextSetting1, CZQApplication::kTextSetting2, CZQApplication::kTextSetting3}) {
    SCOPED_TRACE(type);
    text = "unchanged";
    EXPECT_FALSE(app.GetTextSetting(type, text));
    EXPECT_STREQ(text, "unchanged");
    // Set replaces every reference of the type by one.
    app.GetReferenceList().Add(Ref(type, ZQREF_DATA_EXTERNAL));
    app.GetReferenceList().Add(Ref(type, ZQREF_DATA_EXTERNAL));
    app.SetTextSetting(type, "value");
    ASSERT_TRUE(app.GetTextSetting(type, text));
    EXPECT_STREQ(text, "value");
    CZQReferenceList& refs = app.GetReferenceList();
    int first = refs.FindType(type);
    EXPECT_EQ(refs.FindType(type, first + 1), -1);
    // An empty text is kept as a null value.
    app.SetTextSetting(type, "");
    EXPECT_EQ(refs.GetItem(refs.FindType(type))->GetValue().GetDataType(), uint32_t(ZQDATA_TYPE_NULL));
    ASSERT_TRUE(app.GetTextSetting(type, text));
    EXPECT_STREQ(text, "");
  }
  for (uint32_t type : {CZQApplication::kFlagSetting1, CZQApplication::kFlagSetting2}) {
    SCOPED_TRACE(type);
    bool flag = true;
    EXPECT_FALSE(app.GetFlagSetting(type, flag));
    EXPECT_FALSE(flag);
    app.SetFlagSetting(type, true);
    ASSERT_TRUE(app.GetFlagSetting(type, flag));
    EXPECT_TRUE(flag);
    // A value that is not an integer gives false.
    CZQReferenceList& refs = app.GetReferenceList();
    refs.GetItem(refs.FindType(type))->GetValue().SetChar("1");
    EXPECT_FALSE(app.GetFlagSetting(type, flag));
    EXPECT_FALSE(flag);
  }
  // Types that are not further settings are refused.
  app.SetTextSetting(32835, "0/;");
  app.SetFlagSetting(32779, true);
  EXPECT_FALSE(app.GetTextSetting(32769, text));
  EXPECT_EQ(app.GetReferenceList().FindType(32835), -1);
  EXPECT_EQ(app.GetReferenceList().FindType(32779), -1);

  // A missing number is added with the value 1.
  EXPECT_EQ(app.GetNumberSetting(), 1);
  int at = app.GetReferenceList().FindType(32839);
  ASSERT_GE(at, 0);
  EXPECT_EQ(app.GetReferenceList().GetItem(at)->GetValue().GetInteger(), 1);
  app.SetNumberSetting(42);
  EXPECT_EQ(app.GetNumberSetting(), 42);
  EXPECT_EQ(app.GetReferenceList().FindType(32839, at + 1), -1);
}

TEST(ApplicationRuns, FormRunsKeepTheirListsInStep)
{
  static const struct {
    const char* label;
    std::initializer_list<const char*> names, texts, second, numbers;
    const char* textsOut;
    const char* secondOut;
    const char* numbersOut;
  } kCases[] = {
      {"equal", {"F1", "F2"}, {"a1", "a2"}, {"b1", "b2"}, {"7", "-3"}, "a1|a2", "b1|b2", "7|-3"},
      // Shorter lists give empty texts and the number 0.
      {"shorter", {"F1", "F2"}, {"a1"}, {}, {"5"}, "a1|", "|", "5|0"},
      {"text numbers", {"F1"}, {"a"}, {"b"}, {"x12"}, "a", "b", "0"},
      {"none", {}, {"a"}, {"b"}, {"1"}, "", "", ""},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.label);
    CZQApplication app;
    app.SetFormRuns(Items(k.names), Items(k.texts), Items(k.second), Items(k.numbers));
    EXPECT_EQ(app.GetReferenceList().GetCount(), int(4 * k.names.size()));
    CGNStringList names, texts, second, numbers;
    app.GetFormRuns(names, texts, second, numbers);
    EXPECT_EQ(Joined(names), Joined(Items(k.names)));
    EXPECT_EQ(Joined(texts), k.textsOut);
    EXPECT_EQ(Joined(second), k.secondOut);
    EXPECT_EQ(Joined(numbers), k.numbersOut);
  }
}

TEST(ApplicationRuns, SetReplacesRunsAndLeavesOtherReferences)
{
  CZQApplication app;
  app.SetFormRuns(Items({"F1", "F2"}), Items({"a", "b"}), Items({"c", "d"}), Items({"1", "2"}));
  app.SetContainerRuns(Items({"Box1"}));
  // A broken run: a lead followed by a form only, then an unrelated form.
  app.GetReferenceList().Add(Ref(32833, ZQREF_DATA_EXTERNAL));
  app.GetReferenceList().Add(Ref(32842, ZQREF_DATA_EXTERNAL));
  app.GetReferenceList().Add(Ref(2, ZQREF_DATA_SERVER_OBJECT));
  app.GetReferenceList().Add(Ref(32840, ZQREF_DATA_EXTERNAL));
  app.GetReferenceList().Add(Ref(2, ZQREF_DATA_SERVER_OBJECT));
  CGNStringList names, texts, second, numbers;
  app.GetFormRuns(names, texts, second, numbers);
  // The broken run adds its text only: its number and form are not where
  // a run keeps them.
  EXPECT_EQ(Joined(names), "F1|F2");
  EXPECT_EQ(Joined(texts), "a|b|");
  EXPECT_EQ(Joined(numbers), "1|2");

  app.SetFormRuns(Items({"G"}), Items({"t"}), Items({"u"}), Items({"9"}));
  // The broken run's lead goes with the number and form that follow it in
  // run order; the container pair and the stray pair lead stay.
  EXPECT_EQ(Types(app), "32840 6 32840 2 32833 32841 32842 2");
  app.GetContainerRuns(names);
  EXPECT_EQ(Joined(names), "Box1");
  app.SetContainerRuns(Items({"C1", "C2"}));
  // A pair lead goes alone when no container follows it.
  EXPECT_EQ(Types(app), "2 32833 32841 32842 2 32840 6 32840 6");
  app.GetContainerRuns(names);
  EXPECT_EQ(Joined(names), "C1|C2");
}

class ApplicationTextServerTest : public ConnectedServerTest {};

TEST_F(ApplicationTextServerTest, SummaryAndTextsInTheUsersLanguage)
{
  Start("localized 9 App1 Anwendung\n");
  CZQApplication app;
  app.SetName("App1");
  app.SetLabel("Application");
  app.SetHelpText("Application help");
  app.SetTextSetting(CZQApplication::kTextSetting1, "t1");
  app.SetFormRuns(Items({"F1"}), Items({"a"}), Items({"b"}), Items({"3"}));
  CZQStatusList status;
  ASSERT_TRUE(app.Save(*pServer_, status, true));

  int32_t type = 32831;
  ZQReferenceTypeList filter{1, &type};
  CZQApplication summary;
  ASSERT_TRUE(summary.LoadSummary(*pServer_, "App1", &filter, status));
  EXPECT_EQ(server_.OutputLines("74 reftypes ").back(), "App1 32831");
  EXPECT_EQ(server_.OutputLines("74 wanted ").back(), "App1 636");
  EXPECT_EQ(Types(summary), "32831");
  CGNString text;
  ASSERT_TRUE(summary.GetTextSetting(CZQApplication::kTextSetting1, text));
  EXPECT_STREQ(text, "t1");
  EXPECT_STREQ(summary.GetHelpText(), "");

  // The full load brings the runs back.
  CZQApplication loaded;
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "App1", status));
  CGNStringList names, texts, second, numbers;
  loaded.GetFormRuns(names, texts, second, numbers);
  EXPECT_EQ(Joined(names), "F1");
  EXPECT_EQ(Joined(numbers), "3");

  EXPECT_STREQ(summary.GetLocalizedLabel("App1", *pServer_, status), "Anwendung");
  int gets = server_.CallCount(kProcAppGet);
  EXPECT_STREQ(summary.GetLocalizedHelpText("App1", *pServer_, status), "Application help");
  EXPECT_EQ(server_.CallCount(kProcAppGet), gets + 1);
  EXPECT_EQ(server_.OutputLines("99 ").size(), 2u);
}

}  // namespace zfcappruntest
