// Computed assignment sources: arithmetic, function and SQL texts through
// the assignment reader, their API round trips, the SQL match options and
// command extension, and hostile counts and lengths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zfcassignsrc.h"
#include "zfclist.h"
#include "zfcstatustest.h"

namespace zfcassignsrctest {

int32_t IntValue(CZQAssignStruct& a)
{
  ZQAssignStruct out;
  EXPECT_TRUE(a.Export(&out));
  return out.assignType == ZQASSIGN_TYPE_VALUE ? out.u.value.u.intVal : -999;
}

TEST(ArithOpAssign, OperationsAndOperands)
{
  static const struct {
    const char* text;
    uint32_t operation;
    uint32_t leftKind;
    int32_t right;
  } kCases[] = {
    {"104\\6\\101\\2\\5\\", 5, 0, 5},                 // one operand
    {"104\\2\\101\\2\\1\\101\\2\\7\\", 1, 1, 7},      // two
    {"104\\9\\101\\2\\1\\101\\2\\8\\", 0, 1, 8},      // unknown: 0, two operands
    {"104\\-3\\101\\2\\1\\101\\2\\9\\", 0, 1, 9},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = c.text;
    ASSERT_TRUE(assign.ReadDefinition(&p, &status, 6));
    EXPECT_STREQ(p, "");
    CZQArithOpAssignStruct* pArith = assign.GetArithOp();
    ASSERT_NE(pArith, nullptr);
    EXPECT_EQ(pArith->GetOperation(), c.operation);
    EXPECT_EQ(pArith->GetLeft().GetKind(), c.leftKind);
    EXPECT_EQ(IntValue(pArith->GetRight()), c.right);

    // The API form and back.
    ZQAssignStruct api;
    ASSERT_TRUE(assign.Export(&api));
    ASSERT_EQ(api.assignType, uint32_t(ZQASSIGN_TYPE_ARITH));
    EXPECT_EQ(api.u.arithOp->operation, c.operation + 1);
    CZQAssignStruct back(api);
    ASSERT_NE(back.GetArithOp(), nullptr);
    EXPECT_EQ(back.GetArithOp()->GetOperation(), c.operation);
    EXPECT_EQ(IntValue(back.GetArithOp()->GetRight()), c.right);
  }
}

TEST(FunctionAssign, CodesCountsAndParameters)
{
  static const struct {
    const char* text;
    bool ok;
    uint32_t code;
    uint32_t count;
    int message;
  } kCases[] = {
    {"105\\46\\2\\101\\2\\1\\101\\2\\2\\", true, 46, 2, 0},
    {"105\\47\\0\\", true, 0, 0, 0},
    {"105\\-1\\0\\", true, 0, 0, 0},
    {"105\\30\\3\\101\\2\\1\\101\\2\\2\\", true, 30, 3, 0},  // third left empty
    {"105\\3\\-1\\", false, 3, 0, 193},
    {"105\\3\\99999\\101\\2\\1\\", false, 3, 0, 193},
    {"105\\3\\4294967297\\", false, 3, 0, 193},
    {"105\\3", false, 3, 0, 0},  // no separator after the code
    {"105\\3\\2\\101\\2\\1\\999\\", false, 3, 0, 191},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = c.text;
    EXPECT_EQ(assign.ReadDefinition(&p, &status, 6), c.ok);
    EXPECT_EQ(FirstMessage(status), c.message);
    if (!c.ok)
      continue;
    CZQFunctionAssignStruct* pFunction = assign.GetFunction();
    ASSERT_NE(pFunction, nullptr);
    EXPECT_EQ(pFunction->GetFunctionCode(), c.code);
    EXPECT_EQ(pFunction->GetParameterCount(), c.count);
    if (c.count == 0) {
      EXPECT_EQ(pFunction->GetParameter(0), nullptr);
    }
    if (c.count == 3) {
      EXPECT_EQ(pFunction->GetParameter(2)->GetKind(), 0u);
    }

    ZQAssignStruct api;
    ASSERT_TRUE(assign.Export(&api));
    EXPECT_EQ(api.u.function->functionCode, c.code);
    EXPECT_EQ(api.u.function->numItems, c.count);
    CZQAssignStruct back(api);
    ASSERT_NE(back.GetFunction(), nullptr);
    EXPECT_EQ(back.GetFunction()->GetParameterCount(), c.count);
    if (c.count >= 2) {
      EXPECT_EQ(IntValue(*back.GetFunction()->GetParameter(1)), 2);
    }
  }
}

TEST(FunctionAssign, CodeTable)
{
  for (uint32_t code : {0u, 1u, 30u, 31u, 46u})
    EXPECT_EQ(MapFunctionCodeToApi(MapFunctionCode(code)), code);
  for (uint32_t code : {47u, 48u, 0xFFFFFFFFu})
    EXPECT_EQ(MapFunctionCode(code), 0u);
}

TEST(AssignSQL, TextOptionsAndExport)
{
  static const struct {
    uint32_t noMatch, multiMatch;
    uint32_t heldNo, heldMulti;
    uint32_t apiNo, apiMulti;
  } kCases[] = {
    {2, 4, 1, 3, 2, 4},
    {1, 1, 0, 0, 1, 1},
    {0, 2, 0, 1, 1, 2},
    {9, 3, 0, 2, 1, 3},
    {2, 7, 1, 7, 2, 7},
    {2, 9, 1, 3, 2, 4},
  };
  for (const auto& c : kCases) {
    std::string text = "107\\3\\abc\\8\\select 1\\2\\" + std::to_string(c.noMatch) + "\\" +
                       std::to_string(c.multiMatch) + "\\";
    SCOPED_TRACE(text);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = text.c_str();
    ASSERT_TRUE(assign.ReadDefinition(&p, &status, 6));
    EXPECT_STREQ(p, "");
    CZQAssignSQLStruct* pSQL = assign.GetSQL();
    ASSERT_NE(pSQL, nullptr);
    EXPECT_STREQ(pSQL->GetServerName(), "abc");
    EXPECT_STREQ(pSQL->GetCommand(), "select 1");
    EXPECT_EQ(pSQL->GetValueIndex(), 2u);
    EXPECT_EQ(pSQL->GetNoMatchOption(), c.heldNo);
    EXPECT_EQ(pSQL->GetMultiMatchOption(), c.heldMulti);
    EXPECT_EQ(pSQL->GetExportVersion(), 6u);
    ZQAssignSQLStruct api;
    ASSERT_TRUE(pSQL->Export(&api));
    EXPECT_EQ(api.noMatchOption, c.apiNo);
    EXPECT_EQ(api.multiMatchOption, c.apiMulti);
    EXPECT_STREQ(api.server, "abc");
  }
}

TEST(AssignSQL, FromApiKeepsTheApiOptions)
{
  ZQAssignSQLStruct api = {};
  strcpy(api.server, "srv");
  char command[] = "select 2";
  api.sqlCommand = command;
  api.valueIndex = 4;
  api.noMatchOption = 2;
  api.multiMatchOption = 3;
  CZQAssignSQLStruct sql(api);
  EXPECT_EQ(sql.GetNoMatchOption(), 1u);
  EXPECT_EQ(sql.GetMultiMatchOption(), 2u);
  ZQAssignSQLStruct out;
  ASSERT_TRUE(sql.Export(&out));
  EXPECT_EQ(out.noMatchOption, 2u);
  EXPECT_EQ(out.multiMatchOption, 3u);
  EXPECT_STREQ(out.sqlCommand, "select 2");
  EXPECT_EQ(out.valueIndex, 4u);
  EXPECT_TRUE(sql.Export(nullptr));
}

TEST(AssignSQL, HostileCounts)
{
  std::string longServer = "107\\65\\" + std::string(65, 's') + "\\1\\x\\1\\1\\1\\";
  static const char* const kTexts[] = {
    "107\\-1\\abc\\1\\x\\1\\1\\1\\",
    "107\\3\\abc\\-5\\x\\1\\1\\1\\",
    "107\\3\\abc\\1\\x\\1\\2",
    "107\\3\\abc\\99999999\\x\\1\\1\\1\\",
    "107\\3",
  };
  std::string texts[6] = {longServer};
  for (int i = 0; i < 5; ++i)
    texts[i + 1] = kTexts[i];
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    CZQAssignStruct assign;
    CZQStatusList status;
    const char* p = text.c_str();
    EXPECT_FALSE(assign.ReadDefinition(&p, &status, 6));
    EXPECT_EQ(FirstMessage(status), 193);
  }
}

TEST(AssignSQL, CommandExtension)
{
  static const struct {
    const char* command;
    bool read;
    const char* text;
    int32_t numbers[3];
    uint32_t firstCount;
  } kCases[] = {
    {"0\\3\\abc\\1\\2\\3\\8\\1\\7\\2\\5\\\\2\\0\\\\", true, "abc", {1, 2, 3}, 1},
    {"0\\3\\abc\\1\\2\\3\\999\\1\\7\\2\\5\\\\", false, "abc", {1, 2, 3}, 0},
    {"0\\3\\abc\\1\\2\\3\\-3\\1\\", false, "abc", {1, 2, 3}, 0},
    {"-1\\3\\abc\\", false, "", {0, 0, 0}, 0},
    {"0\\-3\\abc\\", false, "", {0, 0, 0}, 0},
    {"0\\99\\abc", false, "", {0, 0, 0}, 0},
    {"0\\3\\abc\\1\\2\\3\\8\\9\\7\\2\\5\\\\2\\0\\\\", false, "abc", {1, 2, 3}, 0},  // count past its text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    ZQAssignSQLStruct api = {};
    api.sqlCommand = const_cast<char*>(c.command);
    CZQAssignSQLStruct sql(api);
    EXPECT_EQ(sql.ParseExtension(), c.read);
    EXPECT_STREQ(sql.GetExtensionText(), c.text);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(sql.GetExtensionNumber(i), c.numbers[i]);
    EXPECT_EQ(sql.GetExtensionList1().numItems, c.firstCount);
    if (c.read) {
      // A copy holds lists of its own.
      CZQAssignSQLStruct* pCopy = new CZQAssignSQLStruct(sql);
      ASSERT_EQ(pCopy->GetExtensionList1().numItems, 1u);
      EXPECT_NE(pCopy->GetExtensionList1().items, sql.GetExtensionList1().items);
      EXPECT_EQ(pCopy->GetExtensionList1().items[0].fieldId, 7u);
      delete pCopy;
      EXPECT_EQ(sql.GetExtensionList1().items[0].value.u.intVal, 5);
    }
  }
}

TEST(AssignStruct, CopiesOfComputedSourcesOutliveTheirSource)
{
  CZQAssignStruct* pSource = new CZQAssignStruct();
  CZQStatusList status;
  const char* p = "105\\4\\2\\104\\1\\101\\2\\3\\101\\2\\4\\107\\1\\s\\1\\q\\0\\1\\1\\";
  ASSERT_TRUE(pSource->ReadDefinition(&p, &status, 6));
  CZQAssignStruct copy(*pSource);
  delete pSource;
  CZQFunctionAssignStruct* pFunction = copy.GetFunction();
  ASSERT_NE(pFunction, nullptr);
  ASSERT_EQ(pFunction->GetParameterCount(), 2u);
  CZQArithOpAssignStruct* pArith = pFunction->GetParameter(0)->GetArithOp();
  ASSERT_NE(pArith, nullptr);
  EXPECT_EQ(pArith->GetOperation(), 0u);
  EXPECT_EQ(IntValue(pArith->GetLeft()), 3);
  EXPECT_EQ(IntValue(pArith->GetRight()), 4);
  ASSERT_NE(pFunction->GetParameter(1)->GetSQL(), nullptr);
  EXPECT_STREQ(pFunction->GetParameter(1)->GetSQL()->GetCommand(), "q");
}

TEST(AssignStruct, DeepNestingIsRefused)
{
  std::string text;
  for (int i = 0; i < 5000; ++i)
    text += "104\\6\\";
  text += "101\\2\\1\\";
  CZQAssignStruct assign;
  CZQStatusList status;
  const char* p = text.c_str();
  EXPECT_FALSE(assign.ReadDefinition(&p, &status, 6));
  EXPECT_EQ(FirstMessage(status), 193);
}

}  // namespace zfcassignsrctest
