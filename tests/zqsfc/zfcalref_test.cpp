// The active-link reference form: its parts, its failures, and how the
// process source of an assignment and a Direct SQL item read it.
#include <gtest/gtest.h>

#include <string>

#include "zfcaction.h"
#include "zfcalref.h"
#include "zfcassign.h"

namespace zfcalreftest {

// Keywords: field 1 = "a"; fields: field 2 = 9.
const char kProcessRef[] = "@AL:1\\7\\MyGuide\\1\\2\\3\\-4\\5\\10\\1\\1\\4\\1\\a\\\\8\\1\\2\\2\\9\\\\";
const char kSqlRef[] = "7\\3\\ref\\11\\12\\-13\\10\\1\\1\\4\\1\\a\\\\8\\1\\2\\2\\9\\\\";

void ExpectLists(CZQActiveLinkRef& ref)
{
  ASSERT_EQ(ref.GetKeywordList().numItems, 1u);
  EXPECT_STREQ(ref.GetKeywordList().items[0].value.u.charVal, "a");
  ASSERT_EQ(ref.GetFieldValueList().numItems, 1u);
  EXPECT_EQ(ref.GetFieldValueList().items[0].fieldId, 2u);
  EXPECT_EQ(ref.GetFieldValueList().items[0].value.u.intVal, 9);
}

TEST(ActiveLinkRef, PartsOfTheForm)
{
  CZQActiveLinkRef ref;
  ASSERT_TRUE(ref.Parse(kProcessRef, 5));
  EXPECT_TRUE(ref.IsParsed());
  EXPECT_STREQ(ref.GetName(), "MyGuide");
  static const int32_t kNumbers[] = {1, 2, 3, -4, 5};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(ref.GetNumber(i + 1), kNumbers[i]);
  EXPECT_EQ(ref.GetNumber(6), 0);
  ExpectLists(ref);
  ref.Clear();
  EXPECT_FALSE(ref.IsParsed());
  EXPECT_EQ(ref.GetKeywordList().numItems, 0u);
}

TEST(ActiveLinkRef, MalformedFormsStayUnparsed)
{
  static const char* const kCases[] = {
      "",
      "-1\\3\\ref\\1\\2\\3\\2\\0\\\\2\\0\\\\",
      "0\\-3\\ref\\1\\2\\3\\2\\0\\\\2\\0\\\\",
      "0\\99\\ref\\1\\2\\3\\2\\0\\\\2\\0\\\\",  // a name count past the text
      "0\\3\\ref",
      "0\\3\\ref\\1\\2\\",
      "0\\3\\ref\\1\\2\\3\\-2\\0\\\\2\\0\\\\",
      "0\\3\\ref\\1\\2\\3\\50\\0\\\\2\\0\\\\",  // a list length past the text
      "0\\3\\ref\\1\\2\\3\\2\\0\\x2\\0\\\\",    // no "\" after the list
      "0\\3\\ref\\1\\2\\3\\2\\5\\\\2\\0\\\\",   // a list that cannot decode
      "0\\3\\ref\\1\\2\\3\\2\\0\\\\",
  };
  for (const char* text : kCases) {
    SCOPED_TRACE(text);
    CZQActiveLinkRef ref;
    EXPECT_FALSE(ref.Parse(text, 3));
    EXPECT_FALSE(ref.IsParsed());
  }
  CZQActiveLinkRef ref;
  EXPECT_FALSE(ref.Parse(nullptr, 3));
  EXPECT_TRUE(ref.Parse("0\\3\\ref\\1\\2\\3\\2\\0\\\\2\\0\\\\", 3));
}

TEST(ActiveLinkRef, ProcessSourceFromVersionSix)
{
  std::string process(kProcessRef);
  std::string text = "103\\" + std::to_string(process.size()) + "\\" + process + "\\";
  for (uint32_t version : {5u, 6u}) {
    SCOPED_TRACE(version);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = text.c_str();
    ASSERT_TRUE(assign.ReadDefinition(&p, &status, version));
    EXPECT_EQ(*p, '\0');
    EXPECT_STREQ(assign.GetProcess(), kProcessRef);
    EXPECT_EQ(assign.GetProcessReference().IsParsed(), version >= 6);
    if (version >= 6) {
      EXPECT_STREQ(assign.GetProcessReference().GetName(), "MyGuide");
      ExpectLists(assign.GetProcessReference());
    }
    // Copies drop the form.
    CZQAssignStruct copy(assign);
    EXPECT_STREQ(copy.GetProcess(), kProcessRef);
    EXPECT_FALSE(copy.GetProcessReference().IsParsed());
    EXPECT_TRUE(copy.ParseProcessReference());
  }
  // Text that is not of the form: read, no form, no message.
  CZQAssignStruct assign;
  CZQStatusList status;
  const char* p = "103\\4\\@x:y\\";
  ASSERT_TRUE(assign.ReadDefinition(&p, &status, 6));
  EXPECT_FALSE(assign.GetProcessReference().IsParsed());
  EXPECT_EQ(status.GetCount(), 0);
}

TEST(ActiveLinkRef, SqlCommandOnFirstUse)
{
  std::string command(kSqlRef);
  std::string text = "3\\srv\\" + std::to_string(command.size()) + "\\" + command;
  CZQSQLStruct sql;
  CZQStatusList status;
  const char* p = text.c_str();
  ASSERT_TRUE(sql.ReadDefinition(&p, &status, 6));
  EXPECT_STREQ(sql.GetReferenceName(), "ref");
  EXPECT_EQ(sql.GetReferenceNumber1(), 11);
  EXPECT_EQ(sql.GetReferenceNumber2(), 12);
  EXPECT_EQ(sql.GetReferenceNumber3(), -13);
  EXPECT_EQ(sql.GetKeywordList().numItems, 1u);
  EXPECT_EQ(sql.GetFieldValueList().items[0].value.u.intVal, 9);

  CZQSQLStruct copy(sql);
  EXPECT_STREQ(copy.GetReferenceName(), "ref");  // read again from the copy's command
  copy = CZQSQLStruct();
  EXPECT_STREQ(copy.GetReferenceName(), "");
  EXPECT_EQ(copy.GetKeywordList().numItems, 0u);
}

}  // namespace zfcalreftest
