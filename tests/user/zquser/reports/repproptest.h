// What the report property sheet's tests share: a report document of the
// session on the report forms (the engine tests' "Rep" and "Cost", whose
// currency fields are "Cost" and "Net.Cost", both with the functional
// currencies USD and EUR), the sheet run modally on a style with the
// person's moves played from inside its loop, and the moves themselves.
// The engine tests' form shows no view labels: its fields go by
// "Label(id)".
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "csworkspace.h"
#include "optionstest.h"
#include "reportdoc.h"
#include "reportenginetest.h"
#include "repprop.h"
#include "reppropres.h"
#include "sessionwndtest.h"

namespace repproptest {

using optionstest::Checked;
using optionstest::Choose;
using optionstest::ChooseText;
using optionstest::Click;
using optionstest::Enabled;
using optionstest::SelectedText;
using optionstest::ShowPage;
using optionstest::Text;
using optionstest::Type;

inline std::string CostForm()
{
  return "form Cost\n"
         "field 1 char Request ID\nlabel 536870912 Request\n"
         "field 8 char Summary\nlabel 536870912 Summary\n"
         "field 536870913 currency Cost\nallowed USD 2\nfunctional USD 2\nfunctional EUR 2\nlabel 536870912 Cost\n"
         "field 536870914 currency Net.Cost\nallowed USD 2\nfunctional USD 2\nfunctional EUR 2\n"
         "label 536870912 Net.Cost\n"
         "field 536870915 date Due\nlabel 536870912 Due\n"
         "field 536870916 integer Amount\nlabel 536870912 Amount\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n8 one\n";
}

// The rows of a list box, each its text up to the first tab.
inline std::vector<std::string> ListNames(HWND list)
{
  std::vector<std::string> rows;
  const int n = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[512] = "";
    SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
    std::string row(text);
    rows.push_back(row.substr(0, row.find('\t')));
  }
  return rows;
}

inline std::vector<std::string> ListTexts(HWND list)
{
  std::vector<std::string> rows;
  const int n = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[512] = "";
    SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
    rows.push_back(text);
  }
  return rows;
}

// Selects exactly the rows of a multiple-selection list box, as clicks
// would, and tells the page.
inline void SelectRows(HWND page, int id, std::initializer_list<int> rows)
{
  HWND list = GetDlgItem(page, id);
  SendMessageA(list, LB_SETSEL, FALSE, -1);
  for (int r : rows) {
    if (r < 0)
      ADD_FAILURE() << "no such row";
    else
      SendMessageA(list, LB_SETSEL, TRUE, r);
  }
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), LPARAM(list));
}

// The row of the list whose name (text up to the first tab) is `name`.
inline int RowOf(HWND page, int id, const std::string& name)
{
  std::vector<std::string> names = ListNames(GetDlgItem(page, id));
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name)
      return int(i);
  return -1;
}

// Types into an edit and moves the focus on, as a person tabbing away.
inline void TypeAndLeave(HWND page, int id, const char* text)
{
  Type(page, id, text);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(GetDlgItem(page, id)));
}

inline HWND CurrentPage(HWND sheet) { return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

class RepPropTest : public sessionwndtest::SessionWindowTest {
protected:
  std::string ExtraForms() const override { return ReportFixture() + CostForm(); }
  void SetUp() override
  {
    SessionWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    Pref("DefUsePrinterPage", "0");
  }
  void TearDown() override
  {
    if (doc_)
      doc_->OnCloseDocument();
    doc_.release();
    SessionWindowTest::TearDown();
  }
  void Pref(const char* key, const char* value)
  {
    CUserWorkspace* pWorkspace = session_->GetWorkspace();
    pWorkspace->GetPreferenceSet()->SetPreferenceValue(key, CGNString(value), "Report", pWorkspace->GetUserIniPath());
  }
  void Bind(const char* pszForm)
  {
    doc_ = std::make_unique<CMDIQueryReportDoc>();
    doc_->AttachSession(session_.get(), 1);
    ASSERT_TRUE(doc_->InitReport("localhost", pszForm, "", nullptr, CFieldIdTextList(), "", nullptr, true));
  }
  // The sheet on the style, its moves played once it shows (they end it);
  // DoModal's answer. The working definition stays in `working_`.
  INT_PTR Run(const CReportDefinition& def, std::function<void(HWND sheet)> steps)
  {
    CRepProp sheet;
    sheet.SetDocument(doc_.get());
    sheet.LoadDefaults(def);
    sheet_ = &sheet;
    std::string caption = "Properties - ";
    caption += static_cast<const char*>(def.m_name);
    bool bRan = false;
    ctltest::WhenWindowAppears(caption.c_str(), [&](HWND h) {
      bRan = true;
      steps(h);
      if (IsWindow(h) && CurrentPage(h))
        optionstest::PressCancel(h);
    });
    const INT_PTR result = sheet.DoModal();
    ctltest::CancelAppear();
    EXPECT_TRUE(bRan) << "the sheet did not show";
    working_ = sheet.GetDefinition();
    sheet_ = nullptr;
    return result;
  }
  // A laid-out style of the format with the columns, 90 characters and no
  // margins.
  static CReportDefinition Style(int nFormat, const char* pszName = "Sales")
  {
    CReportDefinition def;
    def.m_name = pszName;
    def.m_nFormat = nFormat;
    def.m_nLinesPerPage = 70;
    def.m_nCharsPerLine = 90;
    def.m_nTopMargin = def.m_nBottomMargin = 1;
    return def;
  }

  std::unique_ptr<CMDIQueryReportDoc> doc_;
  CRepProp* sheet_ = nullptr;
  CReportDefinition working_;
};

}  // namespace repproptest
