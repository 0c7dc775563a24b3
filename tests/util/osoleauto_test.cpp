#include "osoleauto.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "osconfig.h"
#include "testpaths.h"

namespace osoleautotest {

const char kInProc[] = "{72179EDE-E003-4051-AE93-6C90D838C1EC}";
const char kLocalOnly[] = "{3A80F29F-F87F-4B54-B1C0-F949735C4714}";
const char kUnregistered[] = "{0F0F0F0F-1111-2222-3333-444444444444}";
const char kIDispatch[] = "{00020400-0000-0000-C000-000000000046}";

std::string BesideTest(const char* leaf) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe);
  return path.substr(0, path.find_last_of('\\') + 1) + leaf;
}

void SetDefault(const std::string& key, const std::string& value) {
  HKEY h;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &h, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(h);
}

// Parameter and method records are calloc'ed, as the owner's are: the
// invoker frees them.
struct Param {
  uint32_t type;
  uint32_t kind;
  const char* text = nullptr;
  uint32_t linkId = 0;
  uint32_t fieldId = 0;
};
struct Method {
  const char* name;
  uint32_t returnType;
  uint32_t linkId;
  std::vector<Param> params;
};

void Define(COSOLEAutomation& invoker, const char* clsid, const std::vector<Method>& methods) {
  OSZQAutomationStruct& def = invoker.GetOSZQStruct();
  def.clsid = const_cast<char*>(clsid);
  def.methodCount = static_cast<uint32_t>(methods.size());
  def.methods = static_cast<OSZQCOMMethodStruct*>(calloc(methods.size(), sizeof(OSZQCOMMethodStruct)));
  for (size_t m = 0; m < methods.size(); ++m) {
    OSZQCOMMethodStruct& rec = def.methods[m];
    rec.name = const_cast<char*>(methods[m].name);
    rec.iid = const_cast<char*>(kIDispatch);
    rec.returnType = methods[m].returnType;
    rec.value[1] = methods[m].linkId;
    rec.paramCount = static_cast<uint32_t>(methods[m].params.size());
    rec.params = static_cast<OSZQCOMParamStruct*>(
        calloc(methods[m].params.size() ? methods[m].params.size() : 1, sizeof(OSZQCOMParamStruct)));
    for (size_t p = 0; p < methods[m].params.size(); ++p) {
      const Param& in = methods[m].params[p];
      rec.params[p].type = in.type;
      rec.params[p].kind = in.kind;
      rec.params[p].linkId = in.linkId;
      rec.params[p].fieldId = in.fieldId;
    }
  }
  for (size_t m = 0; m < methods.size(); ++m)
    for (size_t p = 0; p < methods[m].params.size(); ++p)
      if (methods[m].params[p].text)
        invoker.SetParamValueText(static_cast<uint32_t>(m), static_cast<uint32_t>(p),
                                  methods[m].params[p].text);
}

struct Outcome {
  unsigned char ok;
  CGNString result, message, details, advice;
  int type = -1;
};

Outcome RunChain(COSOLEAutomation& invoker, const char* clsid) {
  Outcome out{};
  IUnknown* object = nullptr;
  out.ok = invoker.CreateUnknownPointer(clsid, object, out.message, out.details, out.advice);
  if (!out.ok) return out;
  out.ok = invoker.Invoke(object, out.result, out.type, out.message, out.details, out.advice);
  invoker.ReleaseUnks(object);
  invoker.CleanUP();
  return out;
}

class OleAutomationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string in = std::string("CLSID\\") + kInProc;
    SetDefault(in + "\\InprocServer32", BesideTest("zqautotest.dll"));
    SetDefault(in + "\\LocalServer32", BesideTest("zcmnhelper.exe"));
    SetDefault(std::string("CLSID\\") + kLocalOnly + "\\LocalServer32", BesideTest("zcmnhelper.exe"));
  }
  static void TearDownTestSuite() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kInProc).c_str());
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kLocalOnly).c_str());
    CoUninitialize();
  }
};

TEST_F(OleAutomationTest, UnregisteredServerAndEmptyChain) {
  COSOLEAutomation invoker;
  IUnknown* object = reinterpret_cast<IUnknown*>(1);
  CGNString message, details, advice;
  EXPECT_EQ(invoker.CreateUnknownPointer(kUnregistered, object, message, details, advice), 0);
  EXPECT_EQ(object, nullptr);
  EXPECT_STREQ(message, "OLE server not present in this system.");
  EXPECT_STREQ(advice,
               "Check if the OLE server is properly registered and supports the interface queried for.");
  Define(invoker, kUnregistered, {{"Number", VT_I4, 0, {}}});
  CGNString result;
  int type = 0;
  message.Empty();
  EXPECT_EQ(invoker.Invoke(nullptr, result, type, message, details, advice), 0);
  EXPECT_STREQ(message, "OLE server not present in this system.");

  COSOLEAutomation empty;
  Define(empty, kInProc, {});
  Outcome out = RunChain(empty, kInProc);
  EXPECT_EQ(out.ok, 0);
  EXPECT_STREQ(out.message, "No methods defined to invoke.");
  CGNString title;
  empty.GetTitle(title);
  EXPECT_STREQ(title, "OLE Automation Active Link.");
}

TEST_F(OleAutomationTest, LiteralsFieldsAndTheResultText) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc,
         {{"Add", VT_I4, 0, {{VT_VARIANT, OS_AUTO_PARAM_LITERAL, "40"}, {VT_VARIANT, OS_AUTO_PARAM_FIELD, "2", 0, 536870913}}}});
  unsigned char notAField = 9;
  EXPECT_EQ(invoker.GetFieldID(0, 1, notAField), 536870913u);
  EXPECT_EQ(notAField, 0);
  unsigned char isLink = 0;
  EXPECT_STREQ(invoker.GetParamValue(0, 0, isLink), "40");
  Outcome out = RunChain(invoker, kInProc);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_STREQ(out.result, "42");
  EXPECT_EQ(out.type, VT_I4);
}

// A method without a link id returning an object: the next method runs on it.
TEST_F(OleAutomationTest, ChainsOnReturnedDispatch) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc,
         {{"Child", 0x0B00 | VT_DISPATCH, 0, {}},
          {"Add", VT_I4, 0, {{VT_I4, OS_AUTO_PARAM_LITERAL, "40"}, {VT_I4, OS_AUTO_PARAM_LITERAL, "2"}}}});
  Outcome out = RunChain(invoker, kInProc);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_STREQ(out.result, "42");
}

// A property put sends its value as the named argument; a method that
// returned nothing is followed by a call on the created object.
TEST_F(OleAutomationTest, PropertyPutThenGetOnTheObject) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc,
         {{"Name", 0x0A00 | VT_EMPTY, 0, {{VT_BSTR, OS_AUTO_PARAM_LITERAL, "kid"}}},
          {"Name", 0x0B00 | VT_BSTR, 0, {}}});
  Outcome out = RunChain(invoker, kInProc);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_STREQ(out.result, "kid");
  EXPECT_EQ(out.type, VT_BSTR);
}

TEST_F(OleAutomationTest, ChainOnANumberFails) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc, {{"Number", VT_I4, 0, {}}, {"Number", VT_I4, 0, {}}});
  Outcome out = RunChain(invoker, kInProc);
  EXPECT_EQ(out.ok, 0);
  EXPECT_STREQ(out.message, "OLE method cannot be invoked.");
  EXPECT_STREQ(out.details, "return type mismatch to invoke next method");
  EXPECT_STREQ(out.advice, "Look at the details for more info.");

  COSOLEAutomation variant;
  Define(variant, kInProc, {{"Number", VT_VARIANT, 0, {}}, {"Number", VT_I4, 0, {}}});
  out = RunChain(variant, kInProc);
  EXPECT_EQ(out.ok, 0);
  EXPECT_STREQ(out.details, "return type variant is not of dipatch type to invoke the next method");
}

// A linked result feeds a later parameter; the method after the linked one
// runs on the created object again.
TEST_F(OleAutomationTest, LinkedResultsFeedLaterParameters) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc,
         {{"Number", VT_I4, 7, {}},
          {"Add", VT_I4, 0,
           {{VT_VARIANT, OS_AUTO_PARAM_RESULT, nullptr, 7}, {VT_VARIANT, OS_AUTO_PARAM_LITERAL, "100"}}}});
  Outcome out = RunChain(invoker, kInProc);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_STREQ(out.result, "107");
}

struct WriteBack {
  int32_t fieldId = 0;
  std::string text;
  int32_t type = 0;
  int calls = 0;
};

void OnWriteBack(void* p) {
  auto* context = static_cast<POINTERPARAMCONTEXT*>(p);
  auto* seen = static_cast<WriteBack*>(context->callerData);
  seen->fieldId = context->fieldId;
  seen->text = static_cast<const char*>(context->value);
  seen->type = context->valueType;
  ++seen->calls;
}

TEST_F(OleAutomationTest, ByReferenceFieldIsWrittenBack) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc,
         {{"SetRef", VT_EMPTY, 0, {{VT_BYREF | VT_I4, OS_AUTO_PARAM_FIELD, "5", 0, 77}}}});
  WriteBack seen;
  invoker.FillParamCallBackInfo(nullptr, &seen, OnWriteBack);
  Outcome out = RunChain(invoker, kInProc);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.fieldId, 77);
  EXPECT_EQ(seen.text, "42");
  EXPECT_EQ(seen.type, VT_I4);
  unsigned char isLink = 0;
  EXPECT_STREQ(invoker.GetParamValue(0, 0, isLink), "42");
  EXPECT_STREQ(out.result, "");
}

TEST_F(OleAutomationTest, OptionalParametersAndServerErrors) {
  COSOLEAutomation invoker;
  Define(invoker, kInProc, {{"Optional", VT_BSTR, 0, {{0x0A00 | VT_VARIANT, OS_AUTO_PARAM_LITERAL}}}});
  Outcome out = RunChain(invoker, kInProc);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_STREQ(out.result, "missing");

  COSOLEAutomation failing;
  Define(failing, kInProc, {{"Fail", VT_I4, 0, {}}});
  out = RunChain(failing, kInProc);
  EXPECT_EQ(out.ok, 0);
  EXPECT_STREQ(out.message, "OLE method cannot be invoked.");
  EXPECT_STREQ(out.details, "boom");

  COSOLEAutomation unknown;
  Define(unknown, kInProc, {{"NoSuchMethod", VT_I4, 0, {}}});
  out = RunChain(unknown, kInProc);
  EXPECT_EQ(out.ok, 0);
  EXPECT_STREQ(out.message, "OLE method cannot be invoked.");
  EXPECT_FALSE(out.details.IsEmpty());
}

// Registered only as a local server: created in another process.
TEST_F(OleAutomationTest, LocalServerOnlyRunsOutOfProcess) {
  COSOLEAutomation invoker;
  Define(invoker, kLocalOnly, {{"Process", VT_I4, 0, {}}});
  Outcome out = RunChain(invoker, kLocalOnly);
  ASSERT_EQ(out.ok, 1) << out.message << " / " << out.details;
  EXPECT_NE(atol(out.result), static_cast<long>(GetCurrentProcessId()));
}

TEST(OleCallTimeout, ProfileSetting) {
  const std::string file = zqtest::ScratchPath("ole.ini");
  static const struct {
    const char* stored;
    unsigned long ms;
  } kCases[] = {{"0", 10000}, {"30", 30000}, {"-4", 10000}, {nullptr, 10000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    DeleteFileA(file.c_str());
    if (c.stored) OSSetConfig(CGNString(c.stored), "OLE", "CallTimeout", CGNString(file.c_str()));
    EXPECT_EQ(COSOLEAutomation::GetCallTimeout(CGNString(file.c_str())), c.ms);
  }
}

}  // namespace osoleautotest
