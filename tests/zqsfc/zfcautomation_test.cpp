// The automation member: its keys in an action block, the method list text
// (values, parameters, hostile lengths and counts), deep copies, the
// invoker's record and the conversion of the invoker's result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "osoleauto.h"
#include "zfcactn.h"
#include "zfcautomation.h"
#include "zfclist.h"
#include "zfcvalue.h"

namespace zfcautomationtest {

// One method "Open" without parameters whose result goes to field 9; one
// method "Put" with a literal text and a field parameter.
const char kTwoMethods[] =
  "2\\4\\Open\\3\\iid\\1\\\\5\\1\\9\\0\\3\\Put\\2\\ii\\2\\\\0\\0\\\\2\\"
  "4\\Text\\8\\\\1\\2\\4\\3\\a b\\5\\Field\\3\\\\2\\1\\77\\";

CZQAutomationStruct ReadBlock(const std::string& keys, std::string* pRest = nullptr)
{
  std::string text = "   action {\n      auto-server : Srv.App 'x'\n" + keys + "   }\nnext\n";
  CZQActionStruct action;
  CZQStatusList status;
  const char* p = text.c_str();
  EXPECT_TRUE(action.ParseActionDefinition(&p, &status));
  if (pRest)
    *pRest = p ? p : "<null>";
  EXPECT_EQ(action.GetType(), uint32_t(CZQActionStruct::kAutomation));
  return action.GetAutomation() ? *action.GetAutomation() : CZQAutomationStruct();
}

TEST(Automation, AllKeys)
{
  std::string rest;
  CZQAutomationStruct a = ReadBlock(std::string("      auto-visible: 1\n      auto-clsId  : {CLS}\n"
                                                "      auto-action : first \n      auto-action : second\n"
                                                "      auto-COM    : ") +
                                        kTwoMethods + "\n",
                                    &rest);
  EXPECT_EQ(rest, "next\n");
  EXPECT_STREQ(a.GetServerName(), "Srv.App 'x'");
  EXPECT_STREQ(a.GetClassId(), "{CLS}");
  EXPECT_STREQ(a.GetAction(), "first second");
  EXPECT_EQ(a.GetVisible(), 1);
  EXPECT_TRUE(a.IsRead());
  ASSERT_EQ(a.GetMethodCount(), 2u);
  const ZQCOMMethodStruct& open = a.GetMethodList().items[0];
  EXPECT_STREQ(open.methodName, "Open");
  EXPECT_STREQ(open.methodIId, "iid");
  EXPECT_EQ(open.methodType, 1u);
  EXPECT_EQ(open.methodValue.valueIId, nullptr);
  EXPECT_EQ(open.methodValue.transId, 5u);
  EXPECT_EQ(open.methodValue.u.fieldId, 9u);
  EXPECT_EQ(a.GetParmCount(0), 0u);
  ASSERT_EQ(a.GetParmCount(1), 2u);
  EXPECT_EQ(a.GetLastMethodType(), 2u);
  EXPECT_EQ(a.GetResultFieldId(), 0u);
  const ZQCOMMethodParmStruct& text = a.GetMethodList().items[1].parameterList.items[0];
  EXPECT_STREQ(text.parmName, "Text");
  EXPECT_EQ(text.parmType, 8u);
  EXPECT_STREQ(text.parmValue.u.value.u.charVal, "a b");
  int kind = -1;
  EXPECT_FALSE(a.GetParmKind(1, 0, kind));
  ASSERT_TRUE(a.GetParmKind(1, 1, kind));
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(a.GetParmWord(1, 1), 77u);
  EXPECT_EQ(a.GetParmWord(1, 0), 4u);
}

TEST(Automation, LongValuesAreCutToTheirBuffers)
{
  std::string text = "   action {\n      auto-server : " + std::string(3000, 's') + "\n      auto-clsId  : " +
                     std::string(300, 'c') + "\n      auto-action : " + std::string(1500, 'a') +
                     "\n      auto-action : " + std::string(1500, 'b') + "\n   }\n";
  CZQActionStruct action;
  const char* p = text.c_str();
  ASSERT_TRUE(action.ParseActionDefinition(&p, nullptr));
  CZQAutomationStruct* a = action.GetAutomation();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::string(a->GetServerName()), std::string(1023, 's'));
  EXPECT_EQ(std::string(a->GetClassId()), std::string(127, 'c'));
  EXPECT_EQ(std::string(a->GetAction()), std::string(1500, 'a') + std::string(499, 'b'));
}

TEST(Automation, OptionalKeysAndMethodLists)
{
  static const struct {
    std::string keys;
    uint32_t methods;
    const char* action;
  } kCases[] = {
    {"", 0, nullptr},
    {"      auto-action : only\n", 0, "only"},
    {"      auto-COM    : 0\\\n", 0, nullptr},
    // A method-name length of 129 ends the parse before the name.
    {"      auto-COM    : 1\\129\\" + std::string(129, 'm') + "\\1\\i\\1\\\\0\\0\\\\0\\\n", 1, nullptr},
    // Out of order: the class id after the action is not read here.
    {"      auto-action : a\n      auto-clsId  : {C}\n", 0, "a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    std::string rest;
    CZQAutomationStruct a = ReadBlock(c.keys, &rest);
    EXPECT_EQ(rest, "next\n");
    EXPECT_EQ(a.GetMethodCount(), c.methods);
    if (c.methods) {
      EXPECT_EQ(a.GetMethodList().items[0].methodName, nullptr);
    }
    if (c.action)
      EXPECT_STREQ(a.GetAction(), c.action);
    else  // a copy holds an empty buffer where the source had none
      EXPECT_TRUE(!a.GetAction() || !*a.GetAction());
  }
}

TEST(Automation, HostileMethodLists)
{
  static const char* const kLists[] = {
    "-1\\",
    "99999999999\\4\\Open\\",
    "4294967297\\4\\Open\\",
    "1\\-4\\Open\\",
    "1\\400\\Open\\",
    "1\\4\\Open\\3\\iid\\1\\\\5\\9\\",                 // an unknown value type
    "1\\4\\Open\\3\\iid\\1\\\\5\\2\\4\\-3\\ab\\0\\",  // a negative text length
    "1\\4\\Open\\3\\iid\\1\\\\5\\2\\4\\999\\ab\\0\\", // a text length past the text
    "1\\4\\Open\\3\\iid\\1\\\\5\\2\\20\\0\\0\\",      // a data type the values refuse
    "1\\4\\Open\\3\\iid\\1\\\\5\\0\\x99999\\",        // a parameter count past the text
    "1\\4\\Op",
  };
  for (const char* list : kLists) {
    SCOPED_TRACE(list);
    CZQAutomationStruct a = ReadBlock(std::string("      auto-COM    : ") + list + "\n");
    // Whatever was read before the fault is well formed.
    for (uint32_t i = 0; i < a.GetMethodCount(); ++i)
      EXPECT_LE(a.GetParmCount(i), 1u);
  }
}

TEST(Automation, CopiesAndTheApiRecord)
{
  CZQAutomationStruct* pSource = new CZQAutomationStruct(
      ReadBlock(std::string("      auto-clsId  : {C}\n      auto-COM    : ") + kTwoMethods + "\n"));
  ZQAutomationStruct api;
  ASSERT_TRUE(pSource->ExportTo(&api));
  EXPECT_EQ(api.methodList.items, pSource->GetMethodList().items);
  CZQAutomationStruct fromApi(api);
  CZQAutomationStruct copy(*pSource);
  delete pSource;
  for (CZQAutomationStruct* p : {&fromApi, &copy}) {
    EXPECT_STREQ(p->GetServerName(), "Srv.App 'x'");
    EXPECT_STREQ(p->GetClassId(), "{C}");
    ASSERT_EQ(p->GetMethodCount(), 2u);
    EXPECT_STREQ(p->GetMethodList().items[1].methodName, "Put");
    EXPECT_STREQ(p->GetMethodList().items[1].parameterList.items[0].parmValue.u.value.u.charVal, "a b");
  }
  // An action copy keeps its own member.
  CZQActionStruct action;
  action.SetAutomation(copy);
  copy.FreeMembers();
  ASSERT_NE(action.GetAutomation(), nullptr);
  EXPECT_EQ(action.GetAutomation()->GetMethodCount(), 2u);
}

TEST(Automation, RecordForTheInvoker)
{
  CZQAutomationStruct a = ReadBlock(std::string("      auto-visible: 1\n      auto-clsId  : {C}\n"
                                                "      auto-COM    : ") +
                                    kTwoMethods + "\n");
  OSZQAutomationStruct record;
  ASSERT_TRUE(a.ExportForInvocation(&record));
  EXPECT_EQ(record.serverName, a.GetServerName());
  EXPECT_EQ(record.clsid, a.GetClassId());
  EXPECT_EQ(record.visible, 1);
  ASSERT_EQ(record.methodCount, 2u);
  EXPECT_STREQ(record.methods[0].name, "Open");
  EXPECT_EQ(record.methods[0].value[1], 5u);
  EXPECT_EQ(record.methods[0].paramCount, 0u);
  ASSERT_EQ(record.methods[1].paramCount, 2u);
  EXPECT_EQ(record.methods[1].params[0].kind, uint32_t(OS_AUTO_PARAM_LITERAL));
  EXPECT_STREQ(record.methods[1].params[0].literalText, "a b");
  EXPECT_EQ(record.methods[1].params[1].kind, uint32_t(OS_AUTO_PARAM_FIELD));
  EXPECT_EQ(record.methods[1].params[1].fieldId, 77u);
  EXPECT_EQ(record.methods[1].params[1].fieldText, nullptr);

  // The invoker takes the arrays and literals over and frees them.
  COSOLEAutomation invoker;
  invoker.SetOSZQAutoStruct(record);
  EXPECT_EQ(invoker.GetMethodCount(), 2u);
  unsigned char isLink = 0;
  EXPECT_STREQ(invoker.GetParamValue(1, 0, isLink), "a b");
  unsigned char notAField = 1;
  EXPECT_EQ(invoker.GetFieldID(1, 1, notAField), 77u);
  EXPECT_EQ(notAField, 0);
}

TEST(Automation, ResultConversion)
{
  static const struct {
    const char* text;
    int type;
    bool ok;
    uint32_t dataType;
    const char* expected;
  } kCases[] = {
    {"a\rb", 8, true, ZQDATA_TYPE_CHAR, "a\r\nb"},
    {"a\r\nb\rc", 8, true, ZQDATA_TYPE_CHAR, "a\r\nb\rc"},
    {"a\nb", 8 | 0x0400, true, ZQDATA_TYPE_CHAR, "a\nb"},
    {"42", 3, true, ZQDATA_TYPE_INTEGER, nullptr},
    {"-1", 11, true, ZQDATA_TYPE_INTEGER, nullptr},
    {"2.5", 5, true, ZQDATA_TYPE_REAL, nullptr},
    {"x", 0, false, 0, nullptr},
    {"x", 32, false, 0, nullptr},
    {"x", -1, false, 0, nullptr},
    {"x", 7, false, 0, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQValueStruct value;
    EXPECT_EQ(ConvertAutomationResult(c.text, c.type, value), c.ok);
    if (!c.ok)
      continue;
    EXPECT_EQ(value.GetDataType(), c.dataType);
    if (c.expected) {
      EXPECT_STREQ(value.GetCharValue(), c.expected);
    }
  }
}

}  // namespace zfcautomationtest
