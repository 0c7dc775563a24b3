// A view field page's requests to its form window, as the page's script
// object sends them: open a form for search or for a new request.
#include "formflowtest.h"
#include "pagerequests.h"
#include "userapp.h"

namespace {

using formflowtest::ErrorDialogs;

constexpr UINT kOpenFormRequest = WM_USER + 1050;

class FormPagesTest : public formflowtest::FormFlowTest {
protected:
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
  for (const CString& entry : app_.GetRecentList(CUserApp::kRecentSearchForms))
    bRecent = bRecent || strncmp(entry, "Sample;localhost;", 17) == 0;
  EXPECT_TRUE(bRecent);

  // A form the server lacks opens nothing.
  ErrorDialogs errors;
  const int before = Windows();
  const ViewInvokeFormRecord missing{"localhost", "Nowhere", 2, 0};
  EXPECT_EQ(0, Send(kOpenFormRequest, &missing));
  EXPECT_EQ(before, Windows());
}

}  // namespace
