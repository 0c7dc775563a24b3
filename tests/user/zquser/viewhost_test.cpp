// The browser host of a view field, asked as the browser asks it: the
// live control's client site (from the control itself) answers
// IDocHostUIHandler with the field's decisions, and each request for
// window.external gets a new object, only for pages the field allows. The
// field's container manager serves it alone and leaves with it.
#include "viewhost.h"

#include <gtest/gtest.h>

#include "afxocc.h"
#include "viewtest.h"

namespace viewhosttest {

class ViewHostTest : public ::testing::Test {
 protected:
  // The host handler of the field's live control, through its client site.
  IDocHostUIHandler* Handler(ViewSymbol* view) {
    COleControlSite* site = view->GetControlSite();
    if (!site || !site->GetObject()) return nullptr;
    IOleClientSite* client = nullptr;
    if (FAILED(site->GetObject()->GetClientSite(&client)) || !client) return nullptr;
    IDocHostUIHandler* handler = nullptr;
    client->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&handler));
    client->Release();
    return handler;
  }
  viewtest::ViewHost host;
};

TEST_F(ViewHostTest, TheLiveControlsSiteAnswersAsTheHost) {
  ViewSymbol* view = host.Add<ViewSymbol>("View", RECT{20, 20, 320, 220}, 0, 0);
  // Where the system cannot show pages the field makes no control of its
  // own; the system's control is put on the field's site.
  COleControlSite* site = view->GetControlSite();
  ASSERT_NE(nullptr, site);
  RECT client{};
  ::GetClientRect(view->m_hWnd, &client);
  ASSERT_EQ(S_OK, site->CreateControl(CLSID_WebBrowser, client)) << "the system's browser control was not created";
  view->WriteViewPage("<p>page</p>");
  IDocHostUIHandler* handler = Handler(view);
  ASSERT_NE(nullptr, handler);
  // The site's own interfaces come through the handler's QueryInterface.
  IOleInPlaceSite* inplace = nullptr;
  EXPECT_EQ(S_OK, handler->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inplace)));
  HWND window = nullptr;
  ASSERT_NE(nullptr, inplace);
  EXPECT_EQ(S_OK, inplace->GetWindow(&window));
  EXPECT_EQ(view->m_hWnd, window);
  inplace->Release();
  const ULONG count = handler->AddRef();
  EXPECT_EQ(count - 1, handler->Release());

  DOCHOSTUIINFO info{};
  info.cbSize = sizeof info;
  info.dwFlags = 0x1234;
  POINT at{1, 2};
  MSG msg{};
  LPOLESTR key = nullptr;
  IDropTarget* drop = nullptr;
  OLECHAR url[] = L"http://x/";
  OLECHAR* translated = nullptr;
  IDataObject* filtered = nullptr;
  RECT border{};
  static const char* const kNames[] = {"ShowContextMenu",    "GetHostInfo",       "ShowUI",
                                       "HideUI",             "UpdateUI",          "EnableModeless",
                                       "OnDocWindowActivate", "OnFrameWindowActivate", "ResizeBorder",
                                       "TranslateAccelerator", "GetOptionKeyPath", "GetDropTarget",
                                       "TranslateUrl",       "FilterDataObject"};
  const HRESULT answers[] = {
      handler->ShowContextMenu(0, &at, nullptr, nullptr),
      handler->GetHostInfo(&info),
      handler->ShowUI(0, nullptr, nullptr, nullptr, nullptr),
      handler->HideUI(),
      handler->UpdateUI(),
      handler->EnableModeless(TRUE),
      handler->OnDocWindowActivate(TRUE),
      handler->OnFrameWindowActivate(TRUE),
      handler->ResizeBorder(&border, nullptr, TRUE),
      handler->TranslateAccelerator(&msg, nullptr, 0),
      handler->GetOptionKeyPath(&key, 0),
      handler->GetDropTarget(nullptr, &drop),
      handler->TranslateUrl(0, url, &translated),
      handler->FilterDataObject(nullptr, &filtered),
  };
  const HRESULT expected[] = {E_NOTIMPL, S_OK,      S_OK,      S_OK,    S_OK,      E_NOTIMPL, E_NOTIMPL,
                              E_NOTIMPL, E_NOTIMPL, S_FALSE,   E_NOTIMPL, E_NOTIMPL, E_NOTIMPL, E_NOTIMPL};
  for (size_t i = 0; i < std::size(answers); ++i) {
    SCOPED_TRACE(kNames[i]);
    EXPECT_EQ(expected[i], answers[i]);
  }
  // The host information stays as the browser passed it.
  EXPECT_EQ(0x1234u, info.dwFlags);

  // A new scripting object at each request.
  IDispatch* first = nullptr;
  IDispatch* second = nullptr;
  EXPECT_EQ(S_OK, handler->GetExternal(&first));
  EXPECT_EQ(S_OK, handler->GetExternal(&second));
  ASSERT_NE(nullptr, first);
  EXPECT_NE(first, second);
  EXPECT_EQ(0u, first->Release());
  EXPECT_EQ(0u, second->Release());

  // A page of another host gets none.
  view->WriteViewPage("http://srv/app");
  view->OnDocumentComplete("http://elsewhere/");
  IDispatch* none = reinterpret_cast<IDispatch*>(&at);
  EXPECT_EQ(S_FALSE, handler->GetExternal(&none));
  EXPECT_EQ(nullptr, none);
  handler->Release();
}

TEST_F(ViewHostTest, OneManagerPerFieldFreedWithIt) {
  ViewSymbol* first = host.Add<ViewSymbol>("First", RECT{20, 20, 220, 120}, 0, 0);
  COccManager* firstManager = AfxGetOccManager();
  ViewSymbol* second = host.Add<ViewSymbol>("Second", RECT{20, 140, 220, 240}, 0, 0);
  COccManager* secondManager = AfxGetOccManager();
  EXPECT_NE(firstManager, secondManager);
  // Each field's site serves that field.
  auto* site = dynamic_cast<CCustomControlSite*>(first->GetControlSite());
  ASSERT_NE(nullptr, site);
  EXPECT_EQ(first, site->GetView());
  site = dynamic_cast<CCustomControlSite*>(second->GetControlSite());
  ASSERT_NE(nullptr, site);
  EXPECT_EQ(second, site->GetView());
  // The installed manager leaves with its field; the layer's own takes over.
  host.Remove(second);
  EXPECT_NE(secondManager, AfxGetOccManager());
  EXPECT_NE(nullptr, AfxGetOccManager());
  host.Remove(first);
}

}  // namespace viewhosttest
