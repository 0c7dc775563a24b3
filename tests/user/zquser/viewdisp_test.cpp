// The window.external object of a view field's pages, reached as a page
// reaches it (the site's GetExternal) and called through GetIDsOfNames and
// Invoke: the ids, the messages and records the form window receives, its
// answer as the script's result, refused calls, and a closed form.
#include "viewdisp.h"

#include <gtest/gtest.h>

#include <mshtmhst.h>

#include "afxocc.h"
#include "viewtest.h"

namespace viewdisptest {

using viewtest::Bstr;

// Arguments in a page's order; Invoke gets them last first.
struct Args {
  explicit Args(std::vector<std::string> texts) {
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
      VARIANT v;
      VariantInit(&v);
      v.vt = VT_BSTR;
      v.bstrVal = Bstr(it->c_str());
      values.push_back(v);
    }
    params = DISPPARAMS{values.data(), nullptr, UINT(values.size()), 0};
  }
  ~Args() {
    for (VARIANT& v : values) VariantClear(&v);
  }
  std::vector<VARIANT> values;
  DISPPARAMS params;
};

class ViewDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = host.Add<ViewSymbol>("View", RECT{20, 20, 320, 220}, 0, 0);
    view->WriteViewPage("<p>page</p>");
    external = External(view);
    ASSERT_NE(nullptr, external);
  }
  void TearDown() override {
    if (external) external->Release();
  }
  // What the browser gets when a page asks for window.external.
  static IDispatch* External(ViewSymbol* v) {
    IDocHostUIHandler* handler = nullptr;
    if (!v->GetControlSite() || FAILED(v->GetControlSite()->InternalQueryInterface(
                                    IID_IDocHostUIHandler, reinterpret_cast<void**>(&handler))))
      return nullptr;
    IDispatch* out = nullptr;
    handler->GetExternal(&out);
    handler->Release();
    return out;
  }
  DISPID Id(const wchar_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = 0;
    external->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    return id;
  }
  HRESULT Call(const wchar_t* name, std::vector<std::string> texts, VARIANT* result) {
    Args args(std::move(texts));
    return external->Invoke(Id(name), IID_NULL, 0, DISPATCH_METHOD, &args.params, result, nullptr, nullptr);
  }

  viewtest::ViewHost host;
  ViewSymbol* view = nullptr;
  IDispatch* external = nullptr;
};

TEST_F(ViewDispatchTest, NamesAndIds) {
  static const struct {
    const wchar_t* name;
    DISPID id;
  } kCases[] = {
      {L"zqInvokeEntryPoint", 12345}, {L"zqInvokeGuide", 12346}, {L"zqInvokeForm", 12347},
      {L"vtlDrillDown", 12348},       {L"zqinvokeform", -1},     {L"toString", -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(viewtest::Narrow(c.name));
    LPOLESTR names[] = {const_cast<LPOLESTR>(c.name)};
    DISPID id = 0;
    EXPECT_EQ(c.id == -1 ? DISP_E_UNKNOWNNAME : S_OK, external->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    EXPECT_EQ(c.id, id);
  }
  // An unknown name among known ones: each still gets its id.
  LPOLESTR two[] = {const_cast<LPOLESTR>(L"nope"), const_cast<LPOLESTR>(L"vtlDrillDown")};
  DISPID ids[2] = {0, 0};
  EXPECT_EQ(DISP_E_UNKNOWNNAME, external->GetIDsOfNames(IID_NULL, two, 2, 0, ids));
  EXPECT_EQ(-1, ids[0]);
  EXPECT_EQ(12348, ids[1]);
}

TEST_F(ViewDispatchTest, CallsReachTheFormWindowAndReturnItsAnswer) {
  static const struct {
    const wchar_t* name;
    std::vector<std::string> args;
    UINT msg;
    std::vector<std::string> texts;
    int mode;  // zqInvokeForm's, else 0
  } kCases[] = {
      {L"zqInvokeEntryPoint", {"srv", "Start"}, 2072, {"srv", "Start"}, 0},
      {L"zqInvokeGuide", {"srv", "Guide"}, 2073, {"srv", "Guide"}, 0},
      {L"zqInvokeForm", {"srv", "Form", "search"}, 2074, {"srv", "Form"}, 2},
      {L"zqInvokeForm", {"srv", "Form", "Search"}, 2074, {"srv", "Form"}, 3},
      {L"zqInvokeForm", {"srv", "Form", "new"}, 2074, {"srv", "Form"}, 3},
      {L"vtlDrillDown", {"1", "srv", "3", "Form", "View", "'1'=\"x\""}, 2090,
       {"1", "srv", "3", "Form", "View", "'1'=\"x\""}, 0},
  };
  LRESULT answer = 40;
  for (const auto& c : kCases) {
    SCOPED_TRACE(viewtest::Narrow(c.name));
    host.view->calls.clear();
    host.view->modes.clear();
    host.view->callAnswers[c.msg] = ++answer;
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(S_OK, Call(c.name, c.args, &result));
    ASSERT_EQ(1u, host.view->calls.size());
    EXPECT_EQ(c.msg, host.view->calls[0].msg);
    EXPECT_EQ(c.texts, host.view->texts);
    EXPECT_EQ(VT_I4, result.vt);
    EXPECT_EQ(answer, result.lVal);
    if (c.mode) {
      ASSERT_EQ(1u, host.view->modes.size());
      EXPECT_EQ(c.mode, host.view->modes[0]);
    }
  }
  EXPECT_EQ(std::vector<int>(3, 0), host.view->fromApps);
}

TEST_F(ViewDispatchTest, TheApplicationListFieldMarksItsForms) {
  view->SetFieldId(kAppListFieldId);
  IDispatch* fromApps = External(view);
  ASSERT_NE(nullptr, fromApps);
  Args args({"srv", "Form", "search"});
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"zqInvokeForm")};
  DISPID id = 0;
  fromApps->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  EXPECT_EQ(S_OK, fromApps->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &args.params, nullptr, nullptr, nullptr));
  EXPECT_EQ(std::vector<int>{1}, host.view->fromApps);
  fromApps->Release();
}

TEST_F(ViewDispatchTest, RefusedAndEmptyCalls) {
  VARIANT result;
  VariantInit(&result);
  // Wrong counts: nothing sent.
  static const struct {
    const wchar_t* name;
    size_t count;
  } kCounts[] = {{L"zqInvokeEntryPoint", 1}, {L"zqInvokeGuide", 3}, {L"zqInvokeForm", 2}, {L"vtlDrillDown", 5}};
  for (const auto& c : kCounts) {
    SCOPED_TRACE(viewtest::Narrow(c.name));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, Call(c.name, std::vector<std::string>(c.count, "x"), &result));
  }
  // A number where a text belongs.
  Args args({"srv", "x"});
  VariantClear(&args.values[1]);
  args.values[1].vt = VT_I4;
  args.values[1].lVal = 3;
  UINT bad = 99;
  EXPECT_EQ(DISP_E_TYPEMISMATCH, external->Invoke(12345, IID_NULL, 0, DISPATCH_METHOD, &args.params, &result,
                                                  nullptr, &bad));
  EXPECT_EQ(1u, bad);
  // Reading a property, or an unknown id: success and nothing more.
  Args two({"srv", "x"});
  EXPECT_EQ(S_OK, external->Invoke(12345, IID_NULL, 0, DISPATCH_PROPERTYGET, &two.params, &result, nullptr, nullptr));
  EXPECT_EQ(VT_EMPTY, result.vt);
  EXPECT_EQ(S_OK, external->Invoke(999, IID_NULL, 0, DISPATCH_METHOD, &two.params, &result, nullptr, nullptr));
  EXPECT_EQ(VT_EMPTY, result.vt);
  EXPECT_TRUE(host.view->calls.empty());
  EXPECT_EQ(E_NOTIMPL, external->GetTypeInfoCount(&bad));
}

TEST_F(ViewDispatchTest, InterfacesAndTheClosedForm) {
  IUnknown* unknown = nullptr;
  EXPECT_EQ(S_OK, external->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)));
  EXPECT_EQ(1u, unknown->Release());
  void* other = &unknown;
  EXPECT_EQ(E_NOINTERFACE, external->QueryInterface(IID_IDocHostUIHandler, &other));
  EXPECT_EQ(nullptr, other);
  // The form window closes; the page's object stays and answers 0.
  host.CloseForm();
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(S_OK, Call(L"zqInvokeGuide", {"srv", "Guide"}, &result));
  EXPECT_EQ(VT_I4, result.vt);
  EXPECT_EQ(0, result.lVal);
}

}  // namespace viewdisptest
