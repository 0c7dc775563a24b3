// The form view's banners in a window of the test server: the search
// banner in search mode, the details banner in the others, none where the
// view turns banners off (203); the search banner's Advanced button off
// with item 418 and asking the frame for the advanced search bar; the
// banner texts and window titles from the view's labels per mode; the New
// Request caption; Save's state in the action-button fields 1001 and 1003.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../services/csfixture.h"
#include "afxframe.h"
#include "csschema.h"
#include "ctlbarres.h"
#include "csfldinst.h"
#include "mainframetest.h"
#include "zquserres.h"
#include "flatbtn.h"
#include "formtest.h"
#include "searchbanner.h"
#include "zfcentry.h"
#include "zfcmsgcat.h"
#include "zfcopenwnd.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcvuilist.h"

namespace formviewbannertest {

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
    "vuiprop 536870912 213 1\\418\\2\ndefaultvui Main\n"
    // The four cases of the view labels 206 and 208, and the action buttons.
    "form Both\nfield 1 char Request ID\nfield 8 char Summary\nfield 1001 char Submit\nfield 1003 char Apply\n"
    "vui 536870912 Main\nvuilabel 536870912 Main\nvuiprop 536870912 206 Ticket\n"
    "vuiprop 536870912 208 Tickets of the desk\nvuiprop 536870912 904 Showing\ndefaultvui Main\n"
    "form OnlyB\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\n"
    "vuiprop 536870912 208 Tickets of the desk\ndefaultvui Main\n"
    "form OnlyA\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\n"
    "vuiprop 536870912 206 Ticket\ndefaultvui Main\n";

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

TEST_F(FormViewBannerTest, DetailsBannerTextsPerModeAndLabels)
{
  static const struct {
    const char* form;
    int mode;
    const char* shown;
    const char* title;  // the window title's label of the mode
  } kCases[] = {
      {"Both", 1, "New Ticket", "New"},          {"Both", 3, "Modify Ticket", "Showing"},
      {"Both", 4, "Modify Ticket", "Modify"},    {"Both", 5, "Modify All Ticket", "Modify All"},
      {"OnlyB", 4, "Modify Tickets of the desk", "Modify"}, {"Open", 4, "Modify Open", "Modify"},
      {"OnlyA", 1, "New Ticket", "New"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.mode));
    formtest::LoggingFormView* view = OpenSearch(c.form);
    ASSERT_TRUE(view);
    view->SetWindowMode(c.mode);
    view->UpdateBanner();
    EXPECT_FALSE(view->GetSearchBanner());
    ASSERT_TRUE(view->GetDetailsBanner());
    EXPECT_EQ(view->GetDetailsBanner(), view->GetBanner());
    EXPECT_STREQ(c.shown, view->GetDetailsBanner()->GetShownTitle());
    EXPECT_EQ(view->GetDetailsBanner()->GetHeight(), view->GetBannerHeight());
    CGNString title;
    view->CMDIFormView::GetDocumentTitle(title);
    EXPECT_STREQ(c.title, title);
    windows_.Clear();
  }
}

// A request shown from the results: without a title field's text the
// banner names it by its id; a match outside the results names none.
TEST_F(FormViewBannerTest, TheShownMatchNamesItsRequestById)
{
  formtest::LoggingFormView* view = OpenSearch("Both");
  ASSERT_TRUE(view);
  view->SetWindowMode(4);
  CZQEntryId id;
  ASSERT_TRUE(id.SetFromText(CGNString("000000000000007")));
  CZQEntryIdList& ids = view->GetDocument()->GetResultIds();
  ids.Add(id.GetIds(), 0);
  static const struct {
    int match;
    const char* shown;
  } kCases[] = {{0, "Modify Ticket 000000000000007"}, {3, "Modify Ticket"}, {-1, "Modify Ticket"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.match);
    view->SetCurrentMatch(c.match);
    ASSERT_TRUE(view->GetDetailsBanner());
    EXPECT_STREQ(c.shown, view->GetDetailsBanner()->GetShownTitle());
  }
}

TEST_F(FormViewBannerTest, NewRequestCaptionFromLabel206ElseTheFormName)
{
  static const struct {
    const char* form;
    const char* caption;
  } kCases[] = {{"Both", "Ne&w Ticket\tF2"}, {"OnlyB", "Ne&w OnlyB\tF2"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    formtest::LoggingFormView* view = OpenSearch(c.form);
    ASSERT_TRUE(view);
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = ID_FORM_NEW_REQUEST;
    EXPECT_TRUE(view->OnCmdMsg(ID_FORM_NEW_REQUEST, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_EQ(c.caption, ui.text);
    EXPECT_EQ(1, ui.enabled);
    windows_.Clear();
  }
}

TEST_F(FormViewBannerTest, SaveStateSetsTheActionButtonsAccess)
{
  // Access states: 0 read-only, 1 read/write, 2 disabled.
  static const struct {
    int mode;
    bool modified;
    int saveEnabled, n1001, n1003;
  } kCases[] = {{1, true, 1, 1, 0}, {4, true, 1, 0, 1}, {5, true, 1, 2, 2},
                {1, false, 0, 2, 2}, {3, true, 0, 2, 2}, {2, true, 0, 2, 2}};
  formtest::LoggingFormView* view = OpenSearch("Both");
  ASSERT_TRUE(view);
  CMDIFormDoc* pDoc = view->GetDocument();
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.modified ? " modified" : ""));
    view->SetWindowMode(c.mode);
    view->SetFieldReadOnly(1001);
    view->SetFieldReadOnly(1003);
    pDoc->SetModifiedFlag(c.modified);
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = ID_FORM_SAVE;
    view->OnCmdMsg(ID_FORM_SAVE, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_EQ(c.saveEnabled, ui.enabled);
    EXPECT_EQ(c.n1001, pDoc->GetSchema()->FindFieldInstance(1001)->GetAccess());
    EXPECT_EQ(c.n1003, pDoc->GetSchema()->FindFieldInstance(1003)->GetAccess());
  }
}

}  // namespace formviewbannertest
