// The customize view's "Choose View" dialog: only the form's views of type
// 1, by label with the locale unless "NOLOCALE", the default view chosen
// for -1, and a double click answers like OK.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ctltest.h"
#include "custviewnames.h"
#include "custwindowres.h"
#include "zfcvuilist.h"

namespace schemaviewnamestest {

struct Views {
  CZQVuiList list;
  uint32_t main = 0, french = 0, web = 0, plain = 0;
  Views()
  {
    list.AddVui("Main", main, false, false);
    list.AddVui("Main", french, false, false);
    list.SetVuiLocale(french, "fr");
    list.AddVui("Web", web, false, false);
    list.SetVuiType(web, 2);
    list.AddVui("Plain", plain, false, false);
    list.SetVuiLocale(plain, "NOLOCALE");
    list.SetDefaultVui(french, false);
  }
};

std::vector<std::string> Texts(const std::vector<SchemaViewName>& names)
{
  std::vector<std::string> out;
  for (const SchemaViewName& n : names)
    out.push_back(static_cast<const char*>(n.text));
  return out;
}

TEST(SchemaViewNames, OnlyWindowsViewsWithTheirLocales)
{
  Views views;
  const std::vector<SchemaViewName> names = ListSchemaViews(views.list);
  EXPECT_EQ((std::vector<std::string>{"Main", "Main (fr)", "Plain"}), Texts(names));
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ(views.french, names[1].id);
  // A form whose views are all of other types lists none.
  CZQVuiList web;
  uint32_t id = 0;
  web.AddVui("Web", id, false, false);
  web.SetVuiType(id, 2);
  EXPECT_TRUE(ListSchemaViews(web).empty());
}

TEST(SchemaViewNames, TheDefaultViewForMinusOneAndADoubleClickChooses)
{
  ctltest::TestUserApp app;
  Views views;
  CSchemaViewNames dialog(views.list, -1, nullptr);
  int shownSelection = -1;
  std::vector<std::string> shown;
  ctltest::WhenWindowAppears("Choose View", [&](HWND dlg) {
    HWND list = GetDlgItem(dlg, IDC_CHOOSE_VIEW_LIST);
    for (int i = 0; i < int(SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i) {
      char text[64] = "";
      SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
      shown.push_back(text);
    }
    shownSelection = int(SendMessageA(list, LB_GETCURSEL, 0, 0));
    // The user double-clicks "Plain".
    SendMessageA(list, LB_SETCURSEL, 2, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_CHOOSE_VIEW_LIST, LBN_DBLCLK), LPARAM(list));
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  ctltest::CancelAppear();
  EXPECT_EQ((std::vector<std::string>{"Main", "Main (fr)", "Plain"}), shown);
  EXPECT_EQ(1, shownSelection);
  EXPECT_EQ(int32_t(views.plain), dialog.m_chosenId);
}

}  // namespace schemaviewnamestest
