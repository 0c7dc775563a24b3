// The application's reading of the active form window's titles, which the
// customize-view sheet records in the alias file: a real form window in
// the main frame over a form of the test server whose view defines titles.
#include <windows.h>

#include <gtest/gtest.h>

#include "formframetest.h"

namespace userappformtitlestest {

class FormTitlesTest : public formframetest::FormFrameTest {
protected:
  std::string ExtraForms() const override
  {
    return "form Titled\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\n"
           "vuiprop 536870912 206 Titled Entry\nvuiprop 536870912 207 Titled Search\ndefaultvui Main\n";
  }
};

TEST_F(FormTitlesTest, TheActiveFormWindowsTwoTitlesOrNoneWithoutOne)
{
  CString newTitle = "sentinel", searchTitle = "sentinel";
  EXPECT_FALSE(app_.GetActiveFormTitles(newTitle, searchTitle));
  EXPECT_EQ(std::string(newTitle), "");
  static const struct {
    const char* form;
    const char* newTitle;
    const char* searchTitle;
  } kCases[] = {{"Titled", "Titled Entry", "Titled Search"}, {"Requests1", "", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    ASSERT_NE(OpenWindow(c.form, 2), nullptr) << status_.GetCount();
    EXPECT_TRUE(app_.GetActiveFormTitles(newTitle, searchTitle));
    EXPECT_EQ(std::string(newTitle), c.newTitle);
    EXPECT_EQ(std::string(searchTitle), c.searchTitle);
  }
}

}  // namespace userappformtitlestest
