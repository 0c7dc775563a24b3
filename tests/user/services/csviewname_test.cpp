// The view a form window gets through the cache files, by server version:
// from version 5 on the form names its default view; older servers flag it
// with view property 161, and are asked when no view of the cached text
// settles it. Each case checks the view chosen, the view file written and
// its first line, whether the server was asked for its views, and whether
// a second window of the session finds the entry in memory (a view read
// without a name leaves the entry no key to be found by).
#include "csfixture.h"

namespace csviewnametest {

constexpr int kProcListVui = 66;

// A form of two or one views; the fields do not matter here.
const char kViews[] = "form Views\nfield 1 char Request ID\nfield 8 char Title\n"
                      "vui 100 First\nvui 200 Second\n";
const char kOneView[] = "form Views\nfield 1 char Request ID\nvui 100 Only\n";

// The form's cached text as an older export wrote it: its views without
// their default flag.
const char kUnflaggedExport[] =
    "export 2 Views begin schema\\n   name           : Views\\n   timestamp      : 1\\n"
    "   schema-type    : 1\\nvui  {\\n   id             : 100\\n   label          : First\\n}\\n"
    "vui  {\\n   id             : 200\\n   label          : Second\\n}\\nend\\n"
    "field {\\n   id             : 1\\n   name           : Request ID\\n   datatype       : 4\\n}\\n\n";

class ViewNameTest : public CacheTest {};

TEST_F(ViewNameTest, ViewChosenByServerVersionFlagAndRequest)
{
  static const struct {
    const char* what;
    const char* version;
    std::string fixture;      // the form and its flags
    const char* pszView;      // requested; null: none
    const char* pszDefault;   // the DefSchemaView preference
    uint32_t chosen;          // the window's view
    const char* viewFile;     // in the form's folder
    const char* firstLine;
    bool asked;               // the server listed the form's views
    bool shared = true;       // a second window takes the memory entry
  } kCases[] = {
      {"old: the flagged view", "4.6.1", std::string(kViews) + "vuidefault 100 0\nvuidefault 200\n", nullptr,
       "", 200, "Second.zqv", "#&ADMIN 6\\Second\\5\\en_US\\", false},
      {"old: a requested view beats the flag", "4.6.1", std::string(kViews) + "vuidefault 200\n", "First", "",
       100, "First.zqv", "#&ADMIN 5\\First\\5\\en_US\\", false},
      {"old: the preference beats the flag", "4.6.1", std::string(kViews) + "vuidefault 200\n", nullptr, "First",
       100, "First.zqv", "#&ADMIN 5\\First\\5\\en_US\\", false},
      {"old: a lone view with its flag needs no name", "4.6.1", std::string(kOneView) + "vuidefault 100 0\n",
       nullptr, "", 100, "Views.zqv", "#&ADMIN 0\\\\5\\en_US\\", false, false},
      {"old: a lone view without its flag asks the server", "4.6.1", kOneView, nullptr, "", 100, "Only.zqv",
       "#&ADMIN 4\\Only\\5\\en_US\\", true},
      {"old: no flag anywhere asks the server, then the first", "4.6.1", kViews, nullptr, "", 100, "First.zqv",
       "#&ADMIN 5\\First\\5\\en_US\\", true},
      {"old: the server's flag over an unflagged cached text", "4.6.1",
       std::string(kViews) + "vuidefault 200\n" + kUnflaggedExport, nullptr, "", 200, "Second.zqv",
       "#&ADMIN 6\\Second\\5\\en_US\\", true},
      {"5: the form's default name, the flag ignored", "5.0.1",
       std::string(kViews) + "vuidefault 200\ndefaultvui First\n", nullptr, "", 100, "First.zqv",
       "#&ADMIN 5\\First\\5\\en_US\\", false},
      {"5: without a default name the first view", "5.0.1", kViews, nullptr, "", 100, "First.zqv",
       "#&ADMIN 5\\First\\5\\en_US\\", false},
      {"5: a requested view", "5.0.1", std::string(kViews) + "defaultvui First\n", "Second", "", 200,
       "Second.zqv", "#&ADMIN 6\\Second\\5\\en_US\\", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartCache(c.fixture + "info 4 char " + c.version + "\n");
    qdk_->GetWorkspace()->GetPreferences()->DefSchemaView = c.pszDefault ? c.pszDefault : "";
    auto form = Open(*qdk_, "Views", c.pszView);
    ASSERT_TRUE(form) << StatusText();
    EXPECT_EQ(form->GetVuiId(), c.chosen);
    std::vector<std::string> files = {c.viewFile, "Views.zqf"};
    std::sort(files.begin(), files.end());
    EXPECT_EQ(TempHome::Files(home_ / "Views"), files);
    EXPECT_EQ(FirstLine(home_ / (std::string("Views\\") + c.viewFile)), c.firstLine);
    EXPECT_EQ(server_.CallCount(kProcListVui) > 0, c.asked);
    auto second = Open(*qdk_, "Views", c.pszView);
    ASSERT_TRUE(second) << StatusText();
    EXPECT_EQ(second->GetSchema() == form->GetSchema(), c.shared);
    EXPECT_EQ(second->GetVuiId(), c.chosen);
    second.reset();
    form.reset();
    TearDown();
    server_.Stop();
    TempHome::Remove(home_ / "Views");
  }
}

}  // namespace csviewnametest
