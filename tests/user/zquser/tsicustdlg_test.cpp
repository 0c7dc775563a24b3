// The customize variants of the object list sheet against the stateful test
// server, driven as a user drives them: the forms listed with their
// customize descriptions and no New or Search button, a double click on a
// form opening its customize window through the application, and the
// form's titles recorded in the alias file once its view is customized.
#include "tsicustdlg.h"

#include <algorithm>

#include "objlistfiles.h"
#include "objlistres.h"
#include "objlisttest.h"
#include "recentlists.h"
#include "tsipages.h"

namespace tsicustdlgtest {

using objlisttest::ObjectListTest;
using objlisttest::ReadFile;
using objlisttest::WriteFile;

const char kFormsWithoutRight[] =
    "form Alpha\nalias Alpha Entry\n"
    "form Beta\n"
    "form Joined\njoinforms Alpha Beta\n"
    "entrypoint Start 1 App\n"
    "container Guide1 1 owner=1 time=100 label=Guide1Label\n";
const std::string kCustomizeForms = std::string(kFormsWithoutRight) + "verifyuser 0 0 1\n";  // the customize right

// The options of the two customize commands of the main window.
const int kCustViewOptions = kTSIPageAll | kTSIPageFind | kTSICustomize | kTSICustomizeView;
const int kCustDefaultsOptions = kTSIPageAll | kTSIPageFind | kTSICustomize | kTSICustomizeDefaults;

class TSICustDlgTest : public ObjectListTest {
 protected:
  void Show(CTSIDlg& sheet) {
    sheet.SetTypes(kTSITypeSearch);
    ASSERT_TRUE(sheet.Create());
    sheet.ShowWindow(SW_SHOW);
    ctltest::Pump(300);
  }
  CTSIListCtrl& List(CTSIDlg& sheet) { return sheet.GetTSIPage(0)->GetList(); }
  std::vector<std::string> Rows(CTSIDlg& sheet, int column) {
    std::vector<std::string> rows;
    for (int r = 0; r < List(sheet).GetItemCount(); ++r) rows.push_back(List(sheet).GetItemText(r, column).str());
    return rows;
  }
  // Selects the row with the label and double-clicks it, as the mouse does.
  void DoubleClick(CTSIDlg& sheet, const char* label) {
    CTSIListCtrl& list = List(sheet);
    int row = -1;
    for (int r = 0; r < list.GetItemCount(); ++r)
      if (list.GetItemText(r, 0).str() == label) row = r;
    ASSERT_GE(row, 0) << label;
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ctltest::Pump(30);
    RECT cell{LVIR_LABEL, 0, 0, 0};
    ::SendMessageA(list.m_hWnd, LVM_GETITEMRECT, WPARAM(row), LPARAM(&cell));
    LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(list.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::SendMessageA(list.m_hWnd, WM_LBUTTONUP, 0, at);
    ctltest::Pump(200);
  }
  std::string Description(CTSIDlg& sheet) {
    char text[200] = "";
    ::GetDlgItemTextA(sheet.GetTSIPage(0)->m_hWnd, IDC_TSI_DESCRIPTION, text, sizeof text);
    return text;
  }
  std::string AliasFile() {
    CString path;
    BuildUserFilePath(path, "alias");
    return ReadFile(path.str());
  }
};

TEST_F(TSICustDlgTest, CustomizeViewListsFormsAndOpensTheChosenOnesView) {
  StartServer(kCustomizeForms);
  CTSICustViewDlg sheet("Customize View", nullptr, 0, kTSITypeSearch, kCustViewOptions);
  Show(sheet);
  // Forms and join forms only, by name and server; no New or Search button.
  std::vector<std::string> names = Rows(sheet, 0);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha Entry", "Beta alias", "Joined alias"}));
  EXPECT_EQ(Rows(sheet, 1).front(), "localhost");
  EXPECT_EQ(sheet.GetDlgItem(IDC_OBJECT_LIST_NEW), nullptr);
  EXPECT_EQ(sheet.GetDlgItem(IDC_OBJECT_LIST_SEARCH), nullptr);
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsicustview.bmp"));
  app_.titleNew = "Beta Entry";
  app_.titleSearch = "Beta Search";
  DoubleClick(sheet, "Beta alias");
  EXPECT_EQ(app_.opened, (std::vector<std::string>{"view Beta localhost"}));
  EXPECT_FALSE(sheet.IsWindowVisible());
  EXPECT_EQ(AliasFile(), "Beta;localhost;Beta Entry;Beta Search\n");
  EXPECT_TRUE(GetRecentLists()->TakeAliasesChanged());
  sheet.DestroyWindow();
}

TEST_F(TSICustDlgTest, TheAliasIsRecordedOnlyForAFormWhoseViewOpened) {
  StartServer(kCustomizeForms);
  static const struct {
    const char* name;
    bool opens, formActive;
    int kind;
    const char* aliases;  // the alias file afterwards
  } kCases[] = {
      {"opened", true, true, kObjForm, "Alpha;localhost;New;Search\n"},
      {"not opened", false, true, kObjForm, "Alpha;localhost;Old;Old\n"},
      {"no form window", true, false, kObjForm, "Alpha;localhost;Old;Old\n"},
      {"a guide", true, true, kObjGuide, "Alpha;localhost;Old;Old\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CString path;
    BuildUserFilePath(path, "alias");
    WriteFile(path.str(), "Alpha;localhost;Old;Old\n");
    app_.customizeOpens = c.opens;
    app_.formActive = c.formActive;
    app_.titleNew = "New";
    app_.titleSearch = "Search";
    app_.opened.clear();
    GetRecentLists()->TakeAliasesChanged();
    CTSICustViewDlg sheet("Customize View", nullptr, 0, kTSITypeSearch, kCustViewOptions);
    ASSERT_TRUE(sheet.Create());
    CObjectListItem item("Alpha", "localhost", c.kind, "", "");
    sheet.OpenItem(item);
    EXPECT_EQ(app_.opened, (std::vector<std::string>{"view Alpha localhost"}));
    EXPECT_EQ(AliasFile(), c.aliases);
    EXPECT_EQ(GetRecentLists()->TakeAliasesChanged(), std::string(c.aliases) != "Alpha;localhost;Old;Old\n");
    sheet.DestroyWindow();
  }
}

TEST_F(TSICustDlgTest, WithoutTheCustomizeRightOnlyDefaultsListTheForms) {
  StartServer(kFormsWithoutRight);
  CTSICustViewDlg view("Customize View", nullptr, 0, kTSITypeSearch, kCustViewOptions);
  Show(view);
  EXPECT_EQ(List(view).GetItemCount(), 0);
  view.DestroyWindow();
  CTSICustDefDlg defaults("Customize Field Defaults", nullptr, 0, kTSITypeSearch, kCustDefaultsOptions);
  Show(defaults);
  EXPECT_EQ(List(defaults).GetItemCount(), 3);
  defaults.DestroyWindow();
}

TEST_F(TSICustDlgTest, CustomizeDefaultsOpensTheChosenFormsDefaultsWindow) {
  StartServer(kCustomizeForms);
  CTSICustDefDlg sheet("Customize Field Defaults", nullptr, 0, kTSITypeSearch, kCustDefaultsOptions);
  Show(sheet);
  EXPECT_EQ(sheet.GetDlgItem(IDC_OBJECT_LIST_NEW), nullptr);
  CTSIListCtrl& list = List(sheet);
  for (int r = 0; r < list.GetItemCount(); ++r)
    if (list.GetItemText(r, 0).str() == "Alpha Entry")
      list.SetItemState(r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ctltest::Pump(30);
  EXPECT_EQ(Description(sheet), "Customize default values for Alpha.");
  EXPECT_TRUE(ctltest::Shot(sheet.m_hWnd, "tsicustdefaults.bmp"));
  app_.titleNew = "Ignored";
  DoubleClick(sheet, "Alpha Entry");
  EXPECT_EQ(app_.opened, (std::vector<std::string>{"defaults Alpha localhost"}));
  EXPECT_FALSE(sheet.IsWindowVisible());
  // Customizing defaults records no titles.
  EXPECT_EQ(AliasFile(), "");
  EXPECT_FALSE(GetRecentLists()->TakeAliasesChanged());
  sheet.DestroyWindow();
}

}  // namespace tsicustdlgtest
