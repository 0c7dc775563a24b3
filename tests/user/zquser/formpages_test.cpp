// A view field page's requests to its form window, as the page's script
// object sends them: open a form for search or for a new request, and
// search a form and open a window on its matches.
#include <algorithm>

#include "formflowtest.h"
#include "pagerequests.h"
#include "recentlists.h"
#include "resultsview.h"

namespace formpagestest {

using ctltest::DialogAnswerer;

constexpr UINT kOpenFormRequest = WM_USER + 1050;
constexpr UINT kDrillDownRequest = WM_USER + 1066;
constexpr uint32_t kOtherView = 536870913;

class FormPagesTest : public formflowtest::FormFlowTest {
protected:
  // Sample has a second view, which no window opens unless asked for.
  std::string ExtraForms() const override
  {
    return FormFlowTest::ExtraForms() + "vui 536870913 Other\nvuilabel 536870913 Other\n";
  }
  int Windows() const { return int(StackedForms().size()); }
  LRESULT Send(UINT msg, const void* pRecord) { return view_->SendMessage(msg, WPARAM(pRecord)); }
};

TEST_F(FormPagesTest, OpenFormRequestsOpenTheFormInTheirMode)
{
  Open(2, false);
  const struct {
    int mode, fromApplications;
    int windowMode;
  } kCases[] = {{2, 0, 2}, {3, 0, 1}, {2, 1, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode * 10 + c.fromApplications);
    const int before = Windows();
    const ViewInvokeFormRecord request{"localhost", "Sample", c.mode, c.fromApplications};
    EXPECT_EQ(1, Send(kOpenFormRequest, &request));
    ASSERT_EQ(before + 1, Windows());
    EXPECT_EQ(c.windowMode, TopChild()->GetFormView()->GetWindowMode());
    EXPECT_NE(child_, TopChild());
  }
  // The application-list field's form is among the recent search forms.
  bool bRecent = false;
  for (const CString& entry : GetRecentLists()->GetRecentList(CRecentLists::kRecentSearchForms))
    bRecent = bRecent || strncmp(entry, "Sample;localhost;", 17) == 0;
  EXPECT_TRUE(bRecent);

  // A form the server lacks opens nothing.
  DialogAnswerer errors;
  const int before = Windows();
  const ViewInvokeFormRecord missing{"localhost", "Nowhere", 2, 0};
  EXPECT_EQ(0, Send(kOpenFormRequest, &missing));
  EXPECT_EQ(before, Windows());
}

TEST_F(FormPagesTest, DrillDownOpensAWindowOnTheMatchesInTheView)
{
  Open(2, false);
  const ViewDrillDownRecord request{{"", "localhost", "", "Sample", "Other", "'Summary' LIKE \"Print%\""}, 0};
  ASSERT_EQ(1, Send(kDrillDownRequest, &request));
  ASSERT_EQ(2, Windows());
  CUserChildFrame* pFrame = TopChild();
  ASSERT_NE(child_, pFrame);
  CMDIFormDoc* pDoc = pFrame->GetFormView()->GetDocument();
  EXPECT_EQ(kOtherView, pDoc->GetSchema()->GetVuiId());
  // The page asked once: the window does not search again by itself.
  EXPECT_FALSE(pFrame->IsAutoRefreshOn());

  // Exactly the matching requests, as rows, ids and their values.
  auto* pList = dynamic_cast<CResultsView*>(pDoc->GetResultsPane());
  ASSERT_NE(nullptr, pList);
  ASSERT_EQ(2, pList->GetList().GetItemCount());
  ASSERT_EQ(2, pDoc->GetResultIds().GetCount());
  ASSERT_EQ(2, pDoc->GetValues().GetCount());
  std::vector<std::string> summaries;
  for (int i = 0; i < 2; ++i) {
    CGNString id;
    pDoc->GetResultIds().GetItem(i)->ToText(id);
    summaries.push_back(ServerSummary(id));
  }
  std::sort(summaries.begin(), summaries.end());
  EXPECT_EQ((std::vector<std::string>{"Print queue stuck", "Printer jam"}), summaries);

  // A server the user is not connected to is no request of this window.
  const ViewDrillDownRecord elsewhere{{"", "otherhost", "", "Sample", "Other", "'Summary' LIKE \"Print%\""}, 0};
  EXPECT_EQ(1, Send(kDrillDownRequest, &elsewhere));
  EXPECT_EQ(2, Windows());
}

}  // namespace formpagestest
