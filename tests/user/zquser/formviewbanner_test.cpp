// The form view's search banner in a search window of the test server:
// present in search mode unless the view turns banners off (203), its
// Advanced button off with item 418, and Advanced asking the frame to show
// or hide the advanced search bar.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../services/csfixture.h"
#include "afxframe.h"
#include "csschema.h"
#include "ctlbarres.h"
#include "flatbtn.h"
#include "formtest.h"
#include "searchbanner.h"
#include "zfcmsgcat.h"
#include "zfcopenwnd.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcvuilist.h"

namespace {

// A frame that records the commands that reach it.
class RecordingFrame : public CFrameWnd {
public:
  std::vector<UINT> commands;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override
  {
    commands.push_back(LOWORD(wp));
    return CFrameWnd::OnCommand(wp, lp);
  }
  void PostNcDestroy() override {}
};

constexpr char kForms[] =
    "form Open\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    "form Locked\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\n"
    "vuiprop 536870912 213 1\\418\\2\ndefaultvui Main\n";

class FormViewBannerTest : public CacheTest {
protected:
  void SetUp() override
  {
    GetMessageCatalog();
    StartCache(kForms);
    forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
    ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), "search", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 480, 260), nullptr, 0));
  }
  void TearDown() override
  {
    windows_.Clear();
    frame_.DestroyWindow();
    forms_.reset();
    CacheTest::TearDown();
  }
  // The search window of the form, its view in the frame.
  formtest::LoggingFormView* OpenSearch(const char* pszForm, void (*beforeBuild)(CMDIFormDoc&) = nullptr)
  {
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = forms_->OpenSearchWindow(pszForm, "localhost", info, &status_);
    EXPECT_TRUE(pDoc) << StatusText();
    if (!pDoc)
      return nullptr;
    if (beforeBuild)
      beforeBuild(*pDoc);
    formtest::LoggingFormView* view = windows_.views.back();
    EXPECT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 460, 220), &frame_,
                             AFX_IDW_PANE_FIRST));
    view->SetSymbolSession(&session_);
    view->BuildForm(true, false);
    return view;
  }
  void ClickAdvanced(formtest::LoggingFormView* view)
  {
    const CRect& r = view->GetSearchBanner()->GetAdvancedButton()->GetRect();
    RECT window;
    view->GetWindowRect(&window);
    POINT origin{0, 0};
    ::ClientToScreen(view->m_hWnd, &origin);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2 - (origin.y - window.top));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->SendMessage(WM_LBUTTONUP, 0, at);
  }

  formtest::TestWindows windows_;
  std::unique_ptr<CFormWindows> forms_;
  RecordingFrame frame_;
  SymbolSession session_{GetModuleHandleA(nullptr)};
};

TEST_F(FormViewBannerTest, AdvancedAsksTheFrameForTheSearchBar)
{
  formtest::LoggingFormView* view = OpenSearch("Open");
  ASSERT_TRUE(view && view->GetSearchBanner());
  RECT client, window;
  view->GetClientRect(&client);
  view->GetWindowRect(&window);
  EXPECT_LE(client.bottom + view->GetSearchBanner()->GetHeight(), window.bottom - window.top);
  EXPECT_TRUE(view->GetSearchBanner()->GetAdvancedButton()->IsEnabled());
  ClickAdvanced(view);
  EXPECT_EQ(std::vector<UINT>{ID_TOGGLE_QUERY_BAR}, frame_.commands);
  // Out of search mode the banner goes.
  view->SetWindowMode(1);
  EXPECT_FALSE(view->GetSearchBanner());
}

TEST_F(FormViewBannerTest, Item418OffDisablesAdvanced)
{
  formtest::LoggingFormView* view = OpenSearch("Locked");
  ASSERT_TRUE(view && view->GetSearchBanner());
  EXPECT_FALSE(view->GetSearchBanner()->GetAdvancedButton()->IsEnabled());
  ClickAdvanced(view);
  EXPECT_TRUE(frame_.commands.empty());
}

TEST_F(FormViewBannerTest, NoBannerWhenTheViewTurnsBannersOff)
{
  formtest::LoggingFormView* view = OpenSearch("Open", [](CMDIFormDoc& doc) {
    doc.GetSchema()->GetCurrentVui()->m_pProps->SetPropUnsigned(ZQProp::kBanners, 0);
    doc.LoadWindowProperties();
  });
  ASSERT_TRUE(view);
  EXPECT_EQ(0, view->GetDocument()->GetProp203());
  EXPECT_FALSE(view->GetSearchBanner());
}

}  // namespace
