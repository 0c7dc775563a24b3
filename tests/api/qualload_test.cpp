// ZQLoadZQQualifierStruct end to end against the stateful test server: the
// labels of the view named (or of the default, or the first view), the
// selection, status-history, currency and date fields of the form, the
// keyword values of the session, the error texts with the position, and
// that blank texts and bad arguments never reach the server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "stateapi.h"
#include "zqapi.h"

namespace qualloadtest {

const char kFixture[] =
    "info 1 char Orbix\n"
    "info 27 char 12.1\n"
    "info 116 time 1700000000\n"
    "form Tickets\n"
    "field 1 char Request ID\n"
    "field 7 selection Status\n"
    "names New|Assigned|Fixed\n"
    "field 15 char Status-History\n"
    "field 8 char Short Description\n"
    "label 536870913 Summary\n"
    "label 536870914 Abstract\n"
    "field 536870920 currency Amount\n"
    "label 0 Cost\n"
    "field 536870921 selection Priority\n"
    "names 10=Low|20=High\n"
    "field 536870923 time Created\n"
    "vui 536870913 Support View\n"
    "vuilabel 536870913 Support\n"
    "vui 536870914 Manager View\n"
    "vuilabel 536870914 Manager\n"
    "vuidefault 536870914\n"
    "form Plain\n"
    "field 1 char Request ID\n"
    "field 8 char Short Description\n"
    "label 536870915 First\n"
    "label 536870916 Second\n"
    "vui 536870915 One\n"
    "vuilabel 536870915 One\n"
    "vui 536870916 Two\n"
    "vuilabel 536870916 Two\n";

// The user's groups: the first name of each is its name.
const char kGroups[] =
    "group 3 1 0 Support\n"
    "group 7 2 1 Sub Submitters\n"
    "group 1000000 1 0 Everyone\n";

class QualLoadTest : public StateApiTest {
 protected:
  void SetUp() override {
    Start(FirstContactInfo(false) + kFixture + kGroups, nullptr, SessionScriptServingInfo());
  }
  void TearDown() override {
    FreeZQQualifierStruct(&q_, FALSE);
    StateApiTest::TearDown();
  }
  // Loads text against the form with the view label; the result.
  int Load(const char *form, const char *view, const char *text) {
    FreeZQQualifierStruct(&q_, FALSE);
    q_ = {};
    q_.operation = 99;
    status_.Clear();
    return ZQLoadZQQualifierStruct(&control_, form, view, text, &q_, &status_);
  }
  const ZQRelOpStruct &Rel() const { return *q_.u.relOp; }

  ZQQualifierStruct q_{};
};

TEST_F(QualLoadTest, BlankTextsAndBadArgumentsReachNoServer) {
  std::string before = server_.CallLog();
  static const struct {
    const char *form;
    const char *text;
    bool withQualifier;
    int result, message;
  } kCases[] = {
      {"Tickets", nullptr, true, 0, 0},   {"Tickets", "", true, 0, 0},
      {"Tickets", " \t ", true, 0, 0},    {"", "'Status' = 1", true, 2, 102},
      {nullptr, "'Status' = 1", true, 2, 102},
      {"Tickets", "'Status' = 1", false, 2, 213},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    Status status;
    ZQQualifierStruct q{};
    q.operation = 99;
    EXPECT_EQ(ZQLoadZQQualifierStruct(&control_, c.form, nullptr, c.text, c.withQualifier ? &q : nullptr, &status),
              c.result);
    EXPECT_EQ(status.First(), c.message);
    EXPECT_EQ(q.operation, c.withQualifier ? 0u : 99u);
  }
  EXPECT_EQ(server_.CallLog(), before);
  EXPECT_EQ(ZQLoadZQQualifierStruct(&control_, "Tickets", nullptr, "", &q_, nullptr), ZQRETURN_BAD_STATUS);
}

TEST_F(QualLoadTest, LabelsComeFromTheViewNamed) {
  static const struct {
    const char *form, *view, *text;
    int result;
    const char *viewName;  // $VUI$ in a text
  } kCases[] = {
      {"Tickets", "Support", "'Summary' = \"x$VUI$\"", 0, "xSupport"},
      {"Tickets", "Manager", "'Abstract' = \"x$VUI$\"", 0, "xManager"},
      {"Tickets", "Manager", "'Summary' = \"x\"", 2, nullptr},
      {"Tickets", "Nobody", "'Abstract' = \"x$VUI$\"", 0, "xManager"},  // the default view
      {"Tickets", "", "'Summary' = \"x$VUI$\"", 0, "x"},               // no view read
      {"Plain", "Nobody", "'First' = \"x$VUI$\"", 0, "xOne"},          // no default: the first
      {"Plain", "Two", "'Second' = \"x$VUI$$SCHEMA$\"", 0, "xTwoPlain"},
      {"Tickets", "Manager", "'Cost.VALUE' = \"x\"", 0, "x"},          // the common label
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.view + " " + c.text);
    ASSERT_EQ(Load(c.form, c.view, c.text), c.result) << status_.numItems;
    if (c.result) {
      EXPECT_EQ(status_.items[0].messageNum, 1587);
      continue;
    }
    ASSERT_EQ(q_.operation, static_cast<uint32_t>(ZQCOND_REL_OP));
    ASSERT_EQ(Rel().operandRight.tag, static_cast<uint32_t>(ZQVALUE));
    EXPECT_STREQ(Rel().operandRight.u.value.u.charVal, c.viewName);
  }
  // The labelled field is field 8 in both views.
  ASSERT_EQ(Load("Tickets", "Manager", "'Abstract' = 1"), 0);
  EXPECT_EQ(Rel().operandLeft.tag, static_cast<uint32_t>(ZQFIELD));
  EXPECT_EQ(Rel().operandLeft.u.fieldId, 8u);
}

TEST_F(QualLoadTest, FieldsOfTheForm) {
  ASSERT_EQ(Load("Tickets", "Support", "'Status' = \"Fixed\" AND 'Priority' = \"High\""), 0) << status_.numItems;
  ASSERT_EQ(q_.operation, static_cast<uint32_t>(ZQCOND_AND));
  const ZQRelOpStruct &status = *q_.u.andor.operandLeft->u.relOp;
  EXPECT_EQ(status.operandLeft.u.fieldId, 7u);
  EXPECT_EQ(status.operandRight.u.value.dataType, static_cast<uint32_t>(ZQDATA_TYPE_ENUM));
  EXPECT_EQ(status.operandRight.u.value.u.enumVal, 2u);
  const ZQRelOpStruct &priority = *q_.u.andor.operandRight->u.relOp;
  EXPECT_EQ(priority.operandRight.u.value.u.enumVal, 20u);

  ASSERT_EQ(Load("Tickets", "Support", "'Status-History.Fixed.TIME' > \"10:30\""), 0);
  EXPECT_EQ(Rel().operandLeft.tag, static_cast<uint32_t>(ZQSTAT_HISTORY));
  EXPECT_EQ(Rel().operandLeft.u.statHistory.enumVal, 2u);
  EXPECT_EQ(Rel().operandLeft.u.statHistory.userOrTime, 2u);
  EXPECT_EQ(Rel().operandRight.u.value.dataType, static_cast<uint32_t>(ZQDATA_TYPE_TIME));

  ASSERT_EQ(Load("Tickets", "Support", "'Cost.USD' > 5"), 0);
  ASSERT_EQ(Rel().operandLeft.tag, static_cast<uint32_t>(ZQCURRENCY_FLD));
  EXPECT_EQ(Rel().operandLeft.u.currencyField->fieldId, 536870920u);
  EXPECT_EQ(Rel().operandLeft.u.currencyField->partTag, 4u);
  EXPECT_STREQ(Rel().operandLeft.u.currencyField->currencyCode, "USD");
}

// Field details one by one when the call for all of them fails.
class QualLoadFallbackTest : public QualLoadTest {
 protected:
  void SetUp() override { Start(std::string(kFixture) + "fail 79 9999\n"); }
};

TEST_F(QualLoadFallbackTest, FieldsReadOneByOne) {
  ASSERT_EQ(Load("Tickets", "Manager", "'Status' = \"Assigned\" OR 'Abstract' = 1"), 0) << status_.numItems;
  EXPECT_EQ(q_.u.andor.operandLeft->u.relOp->operandRight.u.value.u.enumVal, 1u);
  EXPECT_EQ(q_.u.andor.operandRight->u.relOp->operandLeft.u.fieldId, 8u);
}

TEST_F(QualLoadTest, ErrorsCarryThePosition) {
  static const struct {
    const char *text;
    int message;
    const char *appended;
  } kCases[] = {
      {"'Status' = 1 2", 1582, "position 13   ('Status' = 1 ^2)"},
      {"'Status' = \"Gone\"", 1588, "position 17   (...tatus' = \"Gone\"^)"},
      {"'Status-History.Fixed.NOW' > 1", 1589, "position 26   (...tory.Fixed.NOW'^ > 1)"},
      {"'Nope' = 1 AND 'Status' = 1", 1587, "position 6   ('Nope'^ = 1 AND 'Statu...)"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(Load("Tickets", "Support", c.text), 2);
    ASSERT_EQ(status_.numItems, 1u);
    EXPECT_EQ(status_.items[0].messageNum, c.message);
    EXPECT_STREQ(status_.items[0].appendedText, c.appended);
  }
}

TEST_F(QualLoadTest, KeywordValuesOfTheSession) {
  ASSERT_EQ(Load("Tickets", "Support", "'Summary' = $USER$"), 0);
  EXPECT_EQ(Rel().operandRight.u.value.dataType, static_cast<uint32_t>(ZQDATA_TYPE_KEYWORD));
  EXPECT_EQ(Rel().operandRight.u.value.u.keyNum, 1u);

  time_t when = 1700000000;
  char stamp[64] = "";
  FormatDateTime(stamp, 31, localtime(&when));
  const std::string want = std::string("xDemo|Orbix 12.1 |") + stamp + "|0|y";
  ASSERT_EQ(Load("Tickets", "Support",
                 "'Summary' = \"x$USER$|$DATABASE$|$SERVERTIMESTAMP$|$INBULKTRANSACTION$|y\""),
            0);
  EXPECT_STREQ(Rel().operandRight.u.value.u.charVal, want.c_str());

  // The session lends the user only while a text is parsed.
  char scratch[300], *made = nullptr;
  int error = 0;
  ZQValueStruct value{};
  std::string text = "x$USER$y";
  char *out = SubstituteKeywords(&control_, scratch, &text[0], &value, nullptr, "", ZQ_KEYWORDS_AS_VALUES, &made,
                                 &error);
  EXPECT_STREQ(out, "xy");
  ZQFree(made);
}

TEST_F(QualLoadTest, GroupKeywordsAskTheServer) {
  ASSERT_EQ(Load("Tickets", "Support", "'Summary' = \"$GROUPS$|$GROUPIDS$\""), 0) << status_.First();
  EXPECT_STREQ(Rel().operandRight.u.value.u.charVal, "Support Sub Everyone|;3;7;1000000;");
  // Asked with the session's user and password (encrypted on the wire).
  std::vector<std::string> asked = server_.OutputLines("33 ");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "user Demo password pw encrypted 1");
  // A lone keyword stays a keyword for the server.
  ASSERT_EQ(Load("Tickets", "Support", "'Summary' = $GROUPS$"), 0);
  EXPECT_EQ(Rel().operandRight.u.value.dataType, static_cast<uint32_t>(ZQDATA_TYPE_KEYWORD));
  EXPECT_EQ(Rel().operandRight.u.value.u.keyNum, 8u);
}

// A user without groups.
class QualLoadNoGroupsTest : public QualLoadTest {
 protected:
  void SetUp() override { Start(FirstContactInfo(false) + kFixture, nullptr, SessionScriptServingInfo()); }
};

TEST_F(QualLoadNoGroupsTest, GroupKeywordsAreEmpty) {
  ASSERT_EQ(Load("Tickets", "Support", "'Summary' = \"x$GROUPS$|$GROUPIDS$y\""), 0) << status_.First();
  EXPECT_STREQ(Rel().operandRight.u.value.u.charVal, "x|y");
  EXPECT_EQ(server_.OutputLines("33 ").size(), 2u);
}

// Many groups: each value stops before it would pass 255 bytes.
class QualLoadManyGroupsTest : public QualLoadTest {
 protected:
  void SetUp() override {
    std::string groups;
    for (int i = 0; i < 40; i++)
      groups += "group " + std::to_string(1000000 + i) + " 1 0 Grp" + std::to_string(1000 + i) + "\n";
    Start(FirstContactInfo(false) + kFixture + groups, nullptr, SessionScriptServingInfo());
  }
};

TEST_F(QualLoadManyGroupsTest, GroupValuesStopAt255Bytes) {
  // 32 names of 7 bytes and their blanks fill 255 bytes exactly; 31 ids of
  // 8 bytes with the closing ";" make 249, one more would make 257.
  std::string names, ids;
  for (int i = 0; i < 32; i++) names += (i ? " Grp" : "Grp") + std::to_string(1000 + i);
  for (int i = 0; i < 31; i++) ids += ";" + std::to_string(1000000 + i);
  ids += ";";
  ASSERT_EQ(names.size(), 255u);
  static const struct {
    const char *text;
    const std::string *want;
  } kCases[] = {{"'Summary' = \"$GROUPS$ \"", &names}, {"'Summary' = \"$GROUPIDS$ \"", &ids}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(Load("Tickets", "Support", c.text), 0) << status_.First();
    EXPECT_EQ(std::string(Rel().operandRight.u.value.u.charVal), *c.want + " ");
  }
}

}  // namespace qualloadtest
