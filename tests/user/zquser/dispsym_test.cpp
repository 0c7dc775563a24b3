// The display field with the test browser behind it: the servlet URL, the
// exact bodies posted as parameters accumulate, the text the form reads
// back (never the password) and the context menu handler of its pages.
#include "dispsym.h"

#include <gtest/gtest.h>

#include "viewtest.h"

namespace dispsymtest {

using viewtest::TestDisplay;
using viewtest::TestPage;

class DisplaySymbolTest : public ::testing::Test {
 protected:
  TestDisplay* Display(const char* location = "srv") {
    TestDisplay* d = host.Add<TestDisplay>("Chart", RECT{20, 20, 320, 220}, location, 0, 0);
    d->UseBrowser(page.Browser());
    return d;
  }
  void TearDown() override {
    for (SymbolBase* f : host.fields) static_cast<TestDisplay*>(f)->DropBrowser();
  }
  // The body the last post sent, with the count the post was given.
  std::string Expected(const std::string& entries) const {
    return entries + "&CH=" + std::to_string(DisplaySymbol::GetPostCount()) + "&enc=UTF-8";
  }
  viewtest::ViewHost host;
  TestPage page;
};

TEST(DisplayServletURL, FromTheLocation) {
  static const struct {
    const char* location;
    const char* url;
  } kCases[] = {
      {"srv", "http://srv/servlet/VTLImageServlet"},
      {"srv:8080/dash/", "http://srv:8080/dash/servlet/VTLImageServlet"},
      {"HTTPS://s", "HTTPS://s/servlet/VTLImageServlet"},
      {"http://s/", "http://s/servlet/VTLImageServlet"},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.location ? c.location : "(null)");
    EXPECT_STREQ(c.url, DisplayServletURL(c.location));
  }
}

TEST_F(DisplaySymbolTest, PostsTheParametersAsTheyAccumulate) {
  TestDisplay* display = Display();
  EXPECT_EQ(14, display->GetKind());
  static const struct {
    const char* value;
    const char* posted;  // before "&CH="
    const char* query;
  } kCases[] = {
      {"a=1,,2,b=3", "a=1%2C2&b=3", "a=1%2C2&b=3"},
      {"q=\"x,y\"", "a=1%2C2&b=3&q=x%2Cy", "a=1%2C2&b=3&q=x%2Cy"},
      {"noequals,=empty,b=4", "a=1%2C2&q=x%2Cy&b=4", "a=1%2C2&q=x%2Cy&b=4"},
      {"A=%3D%2C", "q=x%2Cy&b=4&A=%3D%2C", "q=x%2Cy&b=4&A=%253D%252C"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(1, display->SetValueText(c.value));
    EXPECT_EQ("http://srv/servlet/VTLImageServlet", page.postURL);
    EXPECT_EQ(Expected(c.posted), page.posted);
    CGNString text;
    display->GetValueText(text);
    EXPECT_EQ(std::string("http://srv/servlet/VTLImageServlet?") + c.query, std::string(text));
    EXPECT_EQ(ViewSymbol::kURL, display->GetContentKind());
    EXPECT_EQ(0, display->GetNavigationCount());
  }
}

TEST_F(DisplaySymbolTest, ANamedParameterMovesBehindTheOthers) {
  TestDisplay* display = Display();
  display->SetValueText("x=1");
  EXPECT_EQ(Expected("x=1"), page.posted);
  display->SetValueText("y=2");
  EXPECT_EQ(Expected("x=1&y=2"), page.posted);
  display->SetValueText("x=5");
  EXPECT_EQ(Expected("y=2&x=5"), page.posted);
  display->SetValueText("X=7");
  EXPECT_EQ(Expected("y=2&X=7"), page.posted);
  EXPECT_STREQ("http://srv/servlet/VTLImageServlet?y=2&X=7", display->GetCurrentURL());
  // The first value's parameters stay the initial ones; the reset mark
  // rebuilds from them.
  ASSERT_EQ(1, display->GetInitialNames().GetCount());
  EXPECT_STREQ("x", *display->GetInitialNames().GetItem(0));
  display->SetResetFlag(TRUE);
  display->SetValueText("z=9");
  EXPECT_EQ(Expected("x=1&z=9"), page.posted);
}

TEST_F(DisplaySymbolTest, ThePasswordIsPostedButNeverShown) {
  TestDisplay* display = Display();
  display->SetValueText("user=Demo,pwd=secret,native=1");
  EXPECT_EQ(Expected("user=Demo&pwd=secret&native=1"), page.posted);
  char text[256];
  display->GetText(text, sizeof text);
  EXPECT_STREQ("http://srv/servlet/VTLImageServlet?user=Demo&native=1", text);
  EXPECT_EQ(std::string::npos, std::string(display->GetCurrentURL()).find("secret"));
}

TEST_F(DisplaySymbolTest, NothingWithoutAServerOrAValue) {
  TestDisplay* display = Display("");
  const LONG before = DisplaySymbol::GetPostCount();
  EXPECT_EQ(1, display->SetValueText("a=1"));
  EXPECT_EQ(1, Display()->SetValueText(""));
  EXPECT_EQ(before, DisplaySymbol::GetPostCount());
  EXPECT_TRUE(page.posted.empty());
}

// Where nothing can draw the field (no dashboard server, or no browser to
// post with) its text pane shows what it was given, never the password.
TEST_F(DisplaySymbolTest, WithNothingToDrawItTheTextShowsWithoutThePassword) {
  static const struct {
    const char* what;
    const char* location;
    bool browser;
    const char* value;
    const char* shown;  // the pane's first line
  } kCases[] = {
      {"no server, a text", "", true, "Chart of the open tickets", "Chart of the open tickets"},
      {"no server, parameters", "", true, "user=Demo,pwd=secret,q=\"a,b\"", "user=Demo,q=\"a,b\""},
      {"no browser", "srv", false, "user=Demo,PWD=secret", "http://srv/servlet/VTLImageServlet?user=Demo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TestDisplay* display = host.Add<TestDisplay>("Chart", RECT{20, 20, 320, 220}, c.location, 0, 0);
    if (c.browser)
      display->UseBrowser(page.Browser());
    else
      display->DropBrowser();
    EXPECT_EQ(1, display->SetValueText(c.value));
    ASSERT_NE(nullptr, display->GetTextPane());
    const std::string text = display->GetTextPane()->GetText();
    EXPECT_EQ(c.shown, text.substr(0, text.find('\n')));
    EXPECT_EQ(std::string::npos, text.find("secret"));
  }
}

TEST_F(DisplaySymbolTest, PagesGetAContextMenuKiller) {
  TestDisplay* display = Display();
  display->SetValueText("a=1");
  display->OnDocumentComplete("http://srv/servlet/VTLImageServlet");
  ASSERT_NE(nullptr, page.contextMenu);
  EXPECT_EQ(1, display->GetNavigationCount());
  IDispatch* killer = page.contextMenu;
  // The default member answers false; every member succeeds.
  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(S_OK, killer->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr));
  EXPECT_EQ(VT_BOOL, result.vt);
  EXPECT_EQ(VARIANT_FALSE, result.boolVal);
  EXPECT_EQ(S_OK, killer->Invoke(5, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));
  // No names: each id is unknown.
  wchar_t name[] = L"anything";
  LPOLESTR names[] = {name};
  DISPID id = 77;
  EXPECT_EQ(DISP_E_UNKNOWNNAME, killer->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
  EXPECT_EQ(DISPID_UNKNOWN, id);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(S_OK, killer->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)));
  EXPECT_EQ(2u, unknown->Release() + 1);
  void* other = &id;
  EXPECT_EQ(E_NOINTERFACE, killer->QueryInterface(IID_IStream, &other));
  EXPECT_EQ(nullptr, other);
}

}  // namespace dispsymtest
