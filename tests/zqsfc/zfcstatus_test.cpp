// Status lists: the display text of entries and lists, messages by number
// from the two text sources, placeholders filled without printf, and the
// exchange with the API's status list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "zfclist.h"
#include "zfcmsg.h"

namespace zfcstatustest {

std::map<int, std::string> g_client;

void ClientTexts(CGNString& text, int n)
{
  auto it = g_client.find(n);
  if (it != g_client.end())
    text = it->second.c_str();
}

class StatusTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_client = {{1546, "You entered a nondigit character for a numeric field."},
                {1891, "Time is out of allowed range of %s and %s."},
                {59, "Login failed"},
                {9999, "Bad value %s %d %n %x 100%% done"}};
    SetClientMessageSource(ClientTexts);
  }
  void TearDown() override
  {
    SetClientMessageSource(nullptr);
  }
};

std::string Format(int type, int num, const char* text, const char* appended = nullptr,
                   const char* details = nullptr)
{
  CZQStatusStruct s;
  s.SetMessageType(type);
  s.SetMessageNum(num);
  s.SetMessageText(text);
  s.SetAppendedText(appended);
  if (details)
    s.SetDetails(details);
  CGNString out("prefix:");  // FormatText appends
  s.FormatText(out);
  return std::string(static_cast<const char*>(out)).substr(7);
}

TEST(StatusText, EntryForms)
{
  static const struct {
    int type, num;
    const char *text, *appended, *details, *expected;
  } kCases[] = {
      {2, 302, "abc", nullptr, nullptr, "ZQERR [302] abc"},
      {2, 302, "abc", "x", nullptr, "ZQERR [302] abc : x\r\n"},
      {2, 302, "abc", "x", "d", "ZQERR [302] abc : x\r\nd\r\n"},
      {2, 302, "abc", "", nullptr, "ZQERR [302] abc"},
      {1, 1000, "abc", nullptr, nullptr, "abc (ZQWARN 1000)"},
      {1, 1000, "abc", "x", nullptr, "abc : x (ZQWARN 1000)"},
      {1, 1000, "abc", "x", "d", "abc : x\r\nd (ZQWARN 1000)"},
      {0, 0, "abc", nullptr, nullptr, "abc (ZQNOTE 0)"},
      {2, -1, "abc", nullptr, nullptr, "abc (ZQERR 4294967295)"},
      {3, 8000, "abc", nullptr, nullptr, "ZQFATAL [8000] abc"},
      {7, 302, "abc", nullptr, nullptr, " [302] abc"},
      {7, 1000, "abc", nullptr, nullptr, "abc ( 1000)"},
      {2, 302, "abc\n", nullptr, nullptr, "ZQERR [302] abc"},
      {2, 302, "abc\r\n", nullptr, nullptr, "ZQERR [302] abc\r"},
      {2, 1000, "", "x", nullptr, "x (ZQERR 1000)"},
      {2, 1000, nullptr, nullptr, nullptr, " (ZQERR 1000)"},
      // Texts are shown as written, never interpreted.
      {2, 302, "100% %s %n", "%d", nullptr, "ZQERR [302] 100% %s %n : %d\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.num) + " " + (c.text ? c.text : "(null)"));
    EXPECT_EQ(Format(c.type, c.num, c.text, c.appended, c.details), c.expected);
  }
}

TEST(StatusText, RangeBounds)
{
  for (int n : {1, 999, 3000, 3199, 4500, 4899, 8000, 9199}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Format(2, n, "t"), "ZQERR [" + std::to_string(n) + "] t");
  }
  for (int n : {1000, 2999, 3200, 4499, 4900, 7999, 9200}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Format(2, n, "t"), "t (ZQERR " + std::to_string(n) + ")");
  }
}

TEST(StatusText, ListJoinsInOrderAdded)
{
  CZQStatusList list;
  for (auto [num, text, app] : {std::tuple{302, "a", "x"}, std::tuple{303, "b", "y"}}) {
    CZQStatusStruct s;
    s.SetMessageType(2);
    s.SetMessageNum(num);
    s.SetMessageText(text);
    s.SetAppendedText(app);
    list.Add(&s);
  }
  CGNString text("sentinel");
  EXPECT_EQ(list.ToText(text), 2);
  EXPECT_STREQ(text, "ZQERR [302] a : x\r\n\r\nZQERR [303] b : y\r\n");
  // The virtual list text stays the comma-joined element text.
  CZQCoreList& base = list;
  base.ToText(text);
  EXPECT_STREQ(text, ",");
}

TEST_F(StatusTest, MessagesTakeClientTextThenApiText)
{
  CZQStatusList list;
  ASSERT_TRUE(list.AddMessage(1546, 2));
  ASSERT_TRUE(list.AddMessage(302, 2));
  ASSERT_TRUE(list.AddMessage(5000, 1));
  CGNString text;
  list.ToText(text);
  EXPECT_STREQ(text,
               "You entered a nondigit character for a numeric field. (ZQERR 1546)\r\n"
               "ZQERR [302] Entry does not exist in the database\r\n"
               "Message not in catalog; Message number = 5000 (ZQWARN 5000)");
  EXPECT_EQ(list.GetCurrentIndex(), 2);
}

TEST_F(StatusTest, FormattedMessagesFillOnlyTextPlaceholders)
{
  CZQStatusList list;
  ASSERT_TRUE(list.AddFormattedMessage(9999, "x%sy", 2));
  EXPECT_STREQ(list.GetItem(0)->GetMessageText(), "Bad value x%sy %d %n %x 100% done");
  ASSERT_TRUE(list.AddFormattedMessage(1891, "00:00:00", 2));
  EXPECT_STREQ(list.GetItem(1)->GetMessageText(), "Time is out of allowed range of 00:00:00 and .");
  ASSERT_TRUE(list.AddFormattedMessage(302, nullptr, 0));
  EXPECT_STREQ(list.GetItem(2)->GetMessageText(), "Entry does not exist in the database");
}

TEST_F(StatusTest, UniqueRemoveDetailsAndUserServer)
{
  CZQStatusList list;
  list.AddMessage(302, 2);
  list.AddMessage(59, 2);
  list.AddMessage(302, 1);

  CZQStatusStruct dup;
  dup.SetMessageNum(59);
  EXPECT_TRUE(list.AddUnique(dup));
  EXPECT_EQ(list.GetCount(), 3);

  ASSERT_TRUE(list.AddMessageWithDetails(302, "more", 0));
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_STREQ(list.GetItem(0)->GetDetails(), "more");
  EXPECT_TRUE(list.GetItem(2)->GetDetails().IsEmpty());
  EXPECT_TRUE(list.GetItem(3)->GetDetails().IsEmpty());

  list.GetItem(1)->SetAppendedText("srv");
  EXPECT_EQ(list.AddUserAndServer("bob", "srv", 59), 4);
  EXPECT_STREQ(list.GetItem(1)->GetMessageText(), "Login failed\r\n\tuser: bob, server: srv");
  EXPECT_STREQ(list.GetItem(1)->GetAppendedText(), "");

  EXPECT_FALSE(list.RemoveMessage(4711));
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetCurrentIndex(), 3);
  EXPECT_TRUE(list.RemoveMessage(302));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetItem(0)->GetMessageNum(), 59);
}

TEST(StatusList, ApiRoundTrip)
{
  char t1[] = "first", a1[] = "app", t2[] = "second";
  ZQStatusStruct items[] = {{2, 302, t1, a1}, {1, 1000, t2, nullptr}};
  ZQStatusList api{2, items};
  CZQStatusList list;
  list.Assign(api);
  ASSERT_EQ(list.GetCount(), 2);
  t1[0] = 'X';  // deep copies
  EXPECT_STREQ(list.GetItem(0)->GetMessageText(), "first");
  EXPECT_EQ(list.GetItem(1)->GetAppendedText(), nullptr);

  ZQStatusList out{};
  ASSERT_TRUE(list.Export(&out));
  ASSERT_EQ(out.numItems, 2u);
  EXPECT_EQ(out.items[0].messageType, 2u);
  EXPECT_EQ(out.items[0].messageNum, 302);
  EXPECT_STREQ(out.items[0].messageText, "first");
  EXPECT_STREQ(out.items[0].appendedText, "app");
  EXPECT_EQ(out.items[1].messageNum, 1000);
  EXPECT_EQ(out.items[1].appendedText, nullptr);
  // The view points into the entries.
  EXPECT_EQ(out.items[0].messageText, list.GetItem(0)->GetMessageText());

  CZQStatusStruct entry;
  EXPECT_FALSE(entry.Assign(nullptr));
}

TEST(StatusList, CopiesAndEquality)
{
  CZQStatusList a;
  CZQStatusStruct s;
  s.SetMessageType(2);
  s.SetMessageNum(302);
  s.SetMessageText("abc");
  a.Add(&s);
  CZQStatusList b(a);
  EXPECT_TRUE(a.IsEqual(b));
  b.GetItem(0)->SetMessageText("abd");
  EXPECT_FALSE(a.IsEqual(b));
  EXPECT_STREQ(a.GetItem(0)->GetMessageText(), "abc");
}

TEST(ErrorHook, Defaults)
{
  CZQError err;
  EXPECT_EQ(err.GetSeverity(), 2);
  EXPECT_EQ(err.GetStatusList(), nullptr);
  EXPECT_EQ(err.Report(), 0);
}

}  // namespace zfcstatustest
