// The automation server layer: a table-driven object called through
// IDispatch as a script engine calls it (arguments last first, variables
// by reference), its failures as automation exceptions, the lock count,
// the class object and the registry entries of a local server.
#include <gtest/gtest.h>

#include <string>

#include "afxcomsrv.h"
#include "afxdispimpl.h"

namespace comsrvtest {

// Members: 1 Add(a, b), 2 Echo(text), 3 SetOut(&x), 4 Fail(text): raises
// the text (none: E_ABORT alone), 5 Take(any): the type it was given.
const AfxDispEntry kMembers[] = {
    {L"Add", 1, {VT_I4, VT_I4}},
    {L"Echo", 2, {VT_BSTR}},
    {L"SetOut", 3, {VT_BYREF | VT_VARIANT}},
    {L"Fail", 4, {VT_BSTR}},
    {L"Take", 5, {VT_VARIANT}},
};

class TestObject : public CAfxDispatch {
 public:
  explicit TestObject(bool bLock = true) : CAfxDispatch(kMembers, 5, bLock) {}

 protected:
  void InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result) override {
    switch (id) {
      case 1: SetResultLong(result, args.GetLong(0) + args.GetLong(1)); break;
      case 2: SetResultText(result, CString("<") + args.GetText(0) + ">"); break;
      case 3: args.SetOutText(0, "written"); break;
      case 4: throw CAfxDispException(args.GetText(0), E_ABORT);
      default: SetResultLong(result, V_VT(&args.GetValue(0))); break;
    }
  }
  const wchar_t* GetSourceName() const override { return L"test"; }
};

std::string Narrow(BSTR text) {
  std::string out;
  for (const wchar_t* p = text; p && *p; ++p) out += char(*p);
  return out;
}

VARIANT Text(const wchar_t* text) {
  VARIANT v;
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(text);
  return v;
}

VARIANT Number(LONG n) {
  VARIANT v;
  V_VT(&v) = VT_I4;
  V_I4(&v) = n;
  return v;
}

struct Call {
  HRESULT hr;
  VARIANT result;
  EXCEPINFO error;
  UINT argError;
};

// Arguments in the member's order; the call passes them last first.
Call Invoke(IDispatch* object, const wchar_t* name, std::vector<VARIANT> args) {
  Call call{};
  VariantInit(&call.result);
  call.argError = 99;
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  call.hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  if (FAILED(call.hr)) return call;
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, UINT(reversed.size()), 0};
  call.hr = object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params, &call.result,
                           &call.error, &call.argError);
  for (VARIANT& v : args) VariantClear(&v);
  return call;
}

TEST(AfxDispatch, MembersByNameAndTheirArguments) {
  TestObject* object = new TestObject;
  Call sum = Invoke(object, L"aDD", {Number(2), Text(L"40")});
  EXPECT_EQ(sum.hr, S_OK);
  EXPECT_EQ(V_VT(&sum.result), VT_I4);
  EXPECT_EQ(V_I4(&sum.result), 42);
  Call echo = Invoke(object, L"Echo", {Number(7)});
  EXPECT_EQ(echo.hr, S_OK);
  EXPECT_EQ(Narrow(V_BSTR(&echo.result)), "<7>");
  VariantClear(&echo.result);

  // A script passes its variables by reference.
  VARIANT variable = Text(L"by ref");
  VARIANT ref;
  V_VT(&ref) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&ref) = &variable;
  Call echoRef = Invoke(object, L"Echo", {ref});
  EXPECT_EQ(Narrow(V_BSTR(&echoRef.result)), "<by ref>");
  VariantClear(&echoRef.result);
  Call take = Invoke(object, L"Take", {ref});
  EXPECT_EQ(V_I4(&take.result), VT_BSTR);

  // Out arguments: a variant, a text and a number variable.
  Call out = Invoke(object, L"SetOut", {ref});
  EXPECT_EQ(out.hr, S_OK);
  EXPECT_EQ(Narrow(V_BSTR(&variable)), "written");
  VariantClear(&variable);
  BSTR text = SysAllocString(L"old");
  VARIANT textRef;
  V_VT(&textRef) = VT_BYREF | VT_BSTR;
  V_BSTRREF(&textRef) = &text;
  EXPECT_EQ(Invoke(object, L"SetOut", {textRef}).hr, S_OK);
  EXPECT_EQ(Narrow(text), "written");
  SysFreeString(text);
  EXPECT_EQ(object->Release(), 0u);
}

TEST(AfxDispatch, RefusesWhatItCannotCall) {
  TestObject* object = new TestObject;
  static const struct {
    const char* what;
    const wchar_t* name;
    int nArgs;
    bool bText;
    HRESULT hr;
    UINT argError;
  } kCases[] = {
      {"unknown name", L"Nothing", 0, false, DISP_E_UNKNOWNNAME, 99},
      {"too few", L"Add", 1, false, DISP_E_BADPARAMCOUNT, 99},
      {"too many", L"Echo", 2, false, DISP_E_BADPARAMCOUNT, 99},
      // The first argument (last passed) does not convert.
      {"not a number", L"Add", 2, true, DISP_E_TYPEMISMATCH, 1},
      // A value where a variable is needed.
      {"not by reference", L"SetOut", 1, true, DISP_E_TYPEMISMATCH, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<VARIANT> args;
    for (int i = 0; i < c.nArgs; ++i) args.push_back(c.bText ? Text(L"x") : Number(1));
    Call call = Invoke(object, c.name, args);
    EXPECT_EQ(call.hr, c.hr);
    EXPECT_EQ(call.argError, c.argError);
  }
  VARIANT arg = Number(1);
  DISPID named = 0;
  DISPPARAMS params{&arg, &named, 1, 1};
  EXPECT_EQ(object->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), DISP_E_NONAMEDARGS);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(object->Invoke(77, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  object->Release();
}

TEST(AfxDispatch, FailuresCarryTheMessageText) {
  TestObject* object = new TestObject;
  Call fail = Invoke(object, L"Fail", {Text(L"A wrong code.  Two blanks.")});
  EXPECT_EQ(fail.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(Narrow(fail.error.bstrDescription), "A wrong code.  Two blanks.");
  EXPECT_EQ(Narrow(fail.error.bstrSource), "test");
  EXPECT_EQ(fail.error.scode, E_ABORT);
  EXPECT_EQ(V_VT(&fail.result), VT_EMPTY);
  SysFreeString(fail.error.bstrDescription);
  SysFreeString(fail.error.bstrSource);
  // Without a text only the code comes back.
  Call plain = Invoke(object, L"Fail", {Text(L"")});
  EXPECT_EQ(plain.hr, E_ABORT);
  EXPECT_EQ(plain.error.bstrDescription, nullptr);
  object->Release();
}

IUnknown* NewObject() { return static_cast<IDispatch*>(new TestObject); }

TEST(AfxOleServer, ObjectsAndServerLocksHoldTheProgram) {
  const LONG before = AfxOleGetLockCount();
  TestObject* object = new TestObject;
  TestObject* own = new TestObject(false);
  EXPECT_EQ(AfxOleGetLockCount(), before + 1);
  EXPECT_FALSE(AfxOleCanExitApp());
  COleObjectFactory factory(GUID{0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}}, &NewObject);
  IDispatch* made = nullptr;
  ASSERT_EQ(factory.CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&made)), S_OK);
  EXPECT_EQ(AfxOleGetLockCount(), before + 2);
  IDispatch* aggregated = made;
  EXPECT_EQ(factory.CreateInstance(object, IID_IDispatch, reinterpret_cast<void**>(&aggregated)), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(aggregated, nullptr);
  factory.LockServer(TRUE);
  EXPECT_EQ(AfxOleGetLockCount(), before + 3);
  factory.LockServer(FALSE);
  made->Release();
  object->Release();
  own->Release();
  EXPECT_EQ(AfxOleGetLockCount(), before);
}

std::string KeyText(const std::string& key) {
  char value[MAX_PATH] = "";
  LONG size = sizeof value;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS) return "<missing>";
  return value;
}

TEST(AfxOleServer, RegistersALocalServerWithItsPathQuoted) {
  // {0E7D8C6A-59B1-4A44-9E53-3C0A5C2F7B10}
  const CLSID clsid = {0x0e7d8c6a, 0x59b1, 0x4a44, {0x9e, 0x53, 0x3c, 0x0a, 0x5c, 0x2f, 0x7b, 0x10}};
  const char* const progIds[] = {"ZqAfxTest.First", "ZqAfxTest.Second"};
  const std::string key = "CLSID\\{0E7D8C6A-59B1-4A44-9E53-3C0A5C2F7B10}";
  ASSERT_TRUE(AfxOleRegisterServerClass(clsid, "Test Class", progIds, 2, "C:\\Program Files\\zq\\zq user.exe"));
  EXPECT_EQ(KeyText(key), "Test Class");
  EXPECT_EQ(KeyText(key + "\\LocalServer32"), "\"C:\\Program Files\\zq\\zq user.exe\"");
  EXPECT_EQ(KeyText(key + "\\ProgID"), "ZqAfxTest.First");
  for (const char* progId : progIds) {
    SCOPED_TRACE(progId);
    EXPECT_EQ(KeyText(progId), "Test Class");
    EXPECT_EQ(KeyText(std::string(progId) + "\\CLSID"), "{0E7D8C6A-59B1-4A44-9E53-3C0A5C2F7B10}");
    wchar_t wide[40];
    MultiByteToWideChar(CP_ACP, 0, progId, -1, wide, 40);
    CLSID found{};
    EXPECT_EQ(CLSIDFromProgID(wide, &found), S_OK);
    EXPECT_TRUE(IsEqualCLSID(found, clsid));
  }
  ASSERT_TRUE(AfxOleUnregisterServerClass(clsid, progIds, 2));
  EXPECT_EQ(KeyText(key), "<missing>");
  EXPECT_EQ(KeyText(progIds[0]), "<missing>");
  EXPECT_EQ(KeyText(progIds[1]), "<missing>");
  // Nothing left to remove is no failure.
  EXPECT_TRUE(AfxOleUnregisterServerClass(clsid, progIds, 2));
}

}  // namespace comsrvtest
