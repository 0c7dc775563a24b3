// The DDE macro service's execute strings and the macro parameters given
// from outside: what is read from them, and the debugger lines of those
// that cannot run, read back by a debug-output listener as a person's
// debugger would show them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "dbwinlistener.h"
#include "ddemacro.h"
#include "macroparams.h"

namespace ddemacrotest {

std::string JoinedList(const CGNStringList& list)
{
  std::string out;
  for (int i = 0; i < list.GetCount(); ++i)
    out += std::string(i ? "|" : "") + static_cast<const char*>(*list.GetItem(i));
  return out;
}

TEST(DdeMacroCommand, ReadsFolderNameAndParameters)
{
  static const struct {
    const char* command;
    const char* folder;
    const char* name;
    const char* names;
    const char* values;
  } kCases[] = {
      {"[RunMacro(C:\\macros,Daily,a=1)]", "C:\\macros", "Daily", "a", "1"},
      {"[runmacro(C:\\my macros, Daily Report , a=1,b = x=y, c=)]", "C:\\my macros", "Daily Report", "a|b|c", "1| x=y|"},
      {"  [RUNMACRO( d , n )]  ", "d", "n", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    DdeMacroCommand command;
    CGNString error("sentinel");
    ASSERT_TRUE(ParseDdeMacroCommand(c.command, command, error)) << static_cast<const char*>(error);
    EXPECT_STREQ(command.folder, c.folder);
    EXPECT_STREQ(command.name, c.name);
    EXPECT_EQ(JoinedList(command.names), c.names);
    EXPECT_EQ(JoinedList(command.values), c.values);
  }
}

const struct {
  const char* command;
  const char* error;
} kRefused[] = {
    {"[RunMacro(,Daily,a=1)]", "Error: Macro directory is missing."},
    {"[RunMacro()]", "Error: Macro directory is missing."},
    {"[RunMacro(C:\\macros)]", "Error: Macro name is missing."},
    {"[RunMacro(C:\\macros, ,a=1)]", "Error: Macro name is missing."},
    {"[OpenForm(HPD,server)]", "Error: un-supported command 'OpenForm'"},
    {"[RunMacro C:\\macros,Daily]", "Error: un-supported command 'RunMacro C:\\macros,Daily'"},
    {"[RunMacro(C:\\macros,Daily,novalue)]", "Error: Macro parameter 'novalue' is not a name=value pair."},
};

TEST(DdeMacroCommand, RefusesWhatCannotRun)
{
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.command);
    DdeMacroCommand command;
    CGNString error;
    EXPECT_FALSE(ParseDdeMacroCommand(c.command, command, error));
    EXPECT_STREQ(error, c.error);
  }
}

TEST(DdeMacroCommand, RefusalsGoToTheDebuggerAndPlayNothing)
{
  DebugOutputListener listener(GetCurrentProcessId());
  ASSERT_TRUE(listener.IsListening());
  std::vector<std::string> lines;
  std::thread reader([&] { lines = listener.Read(1500); });
  for (const auto& c : kRefused)
    ExecuteDdeMacroCommand(c.command);
  reader.join();
  ASSERT_EQ(lines.size(), sizeof kRefused / sizeof kRefused[0]);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], kRefused[i].error);
}

VARIANT ParamArray(const std::vector<const wchar_t*>& texts)
{
  SAFEARRAY* pArray = SafeArrayCreateVector(VT_VARIANT, 0, ULONG(texts.size()));
  for (LONG i = 0; i < LONG(texts.size()); ++i) {
    VARIANT item;
    V_VT(&item) = VT_BSTR;
    V_BSTR(&item) = SysAllocString(texts[size_t(i)]);
    SafeArrayPutElement(pArray, &i, &item);
    VariantClear(&item);
  }
  VARIANT v;
  V_VT(&v) = VT_ARRAY | VT_VARIANT;
  V_ARRAY(&v) = pArray;
  return v;
}

TEST(MacroParameters, AnArrayOfNameValueTexts)
{
  CGNString name, value;
  EXPECT_TRUE(ParseParmVal(" a =1=2", name, value));
  EXPECT_STREQ(name, "a");
  EXPECT_STREQ(value, "1=2");
  EXPECT_FALSE(ParseParmVal("=1", name, value));
  EXPECT_FALSE(ParseParmVal("a", name, value));

  VARIANT list = ParamArray({L"a=1", L"b=two words"});
  CGNStringList names, values;
  CString bad;
  EXPECT_TRUE(ValidateParmList(list, names, values, bad));
  EXPECT_EQ(JoinedList(names), "a|b");
  EXPECT_EQ(JoinedList(values), "1|two words");
  VariantClear(&list);

  VARIANT none;
  VariantInit(&none);
  EXPECT_TRUE(ValidateParmList(none, names, values, bad));
  EXPECT_EQ(names.GetCount(), 2);

  // One bad text refuses the whole list.
  VARIANT mixed = ParamArray({L"c=3", L"broken"});
  EXPECT_FALSE(ValidateParmList(mixed, names, values, bad));
  EXPECT_STREQ(bad, "broken");
  EXPECT_EQ(names.GetCount(), 2);
  VariantClear(&mixed);
}

}  // namespace ddemacrotest
