// What the report window's pane tests share: report windows of the session
// over the report fixture's form, with style files written into the
// default report folder ("<home>\zqcmds") or others, and the window's
// panes, list rows and command states read back.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "csrepdef.h"
#include "csworkspace.h"
#include "ctltest.h"
#include "replist.h"
#include "repprevw.h"
#include "reportdoc.h"
#include "reportenginetest.h"
#include "reportsessiontest.h"
#include "reporttestfiles.h"
#include "reportwindow.h"
#include "zquserres.h"

namespace replisttest {

inline bool Exists(const std::string& path)
{
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The first window under `parent` (at any depth) with the control id.
inline HWND FindControl(HWND parent, int id)
{
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumChildWindows(
      parent,
      [](HWND h, LPARAM lp) {
        auto* s = reinterpret_cast<Search*>(lp);
        if (GetDlgCtrlID(h) != s->id)
          return TRUE;
        s->found = h;
        return FALSE;
      },
      LPARAM(&search));
  return search.found;
}

// A Record style of the summary, named and commented.
inline CReportDefinition Style(const char* pszName, const char* pszComment, int nWidth = 20)
{
  CReportDefinition def = PlainLayout(CReportDefinition::kRecord);
  def.m_columns.Add(ReportColumn(kRepSummary, "Summary", nWidth));
  def.m_nLinesPerPage = 70;
  def.m_name = pszName;
  def.m_comment = pszComment;
  return def;
}

// The text of the message box's statement.
inline std::string BoxText(HWND box)
{
  return ctltest::TextOf(GetDlgItem(box, 0xFFFF));
}

class ReportListTest : public reportsessiontest::ReportSessionTest {
protected:
  void SetUp() override
  {
    ReportSessionTest::SetUp();
    if (HasFatalFailure())
      return;
    styles_ = home_.path() + "\\zqcmds";
    CreateDirectoryA(styles_.c_str(), nullptr);
    CRepList::SetLastLoadedRow(-1);
    // The application's settings in the test's own home folder.
    profile_ = app_.m_strProfileName;
    app_.m_strProfileName = (home_.path() + "\\zq.ini").c_str();
  }
  void TearDown() override
  {
    ctltest::CancelAppear();
    ReportSessionTest::TearDown();
    app_.m_strProfileName = profile_;
  }
  // "<folder>\<name>.zqr" with the style's text; its path.
  std::string WriteStyle(const CReportDefinition& def, const std::string& folder = "")
  {
    const std::string path = (folder.empty() ? styles_ : folder) + "\\" + std::string(def.m_name) + ".zqr";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(def.FormatReportDefinition());
    return path;
  }
  std::string StylePath(const char* pszName) const { return styles_ + "\\" + pszName + ".zqr"; }
  void SetUserPreference(const char* pszSection, const char* pszKey, const char* pszValue)
  {
    CUserWorkspace* pWorkspace = session_->GetWorkspace();
    pWorkspace->GetPreferenceSet()->SetPreferenceValue(pszKey, CGNString(pszValue), pszSection,
                                                       pWorkspace->GetUserIniPath());
  }
  // "ZQPath" where the application reads the report folders.
  void SetReportFolders(const std::string& paths)
  {
    app_.SetPreferenceValue("ZQPath", CGNString(paths.c_str()), "User", app_.m_strProfileName);
  }
  // A report window of two requests of the report form, as the results
  // list opens it.
  void Open()
  {
    window_ = NewReportWindow();
    ASSERT_NE(nullptr, window_);
    window_->AttachSession(session_.get(), 0);
    const CZQEntryListList two = ReportRequests({2, 3});
    ASSERT_TRUE(window_->InitReport("localhost", "Rep", "", nullptr, CFieldIdTextList(), "", &two, true));
    for (POSITION pos = window_->GetFirstViewPosition(); pos;) {
      CView* pView = window_->GetNextView(pos);
      if (auto* p = dynamic_cast<CRepList*>(pView))
        list_ = p;
      if (auto* p = dynamic_cast<CRepPrevw*>(pView))
        preview_ = p;
    }
    ASSERT_NE(nullptr, list_);
    ASSERT_NE(nullptr, preview_);
    mainframetest::Pump(50);
  }
  HWND ListWnd() const { return list_->GetListCtrl().m_hWnd; }
  std::vector<std::string> Rows() const { return ctltest::ListRows(ListWnd(), 4); }
  // The row showing the style name; -1 when none does.
  int RowOf(const char* pszName) const
  {
    const std::vector<std::string> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].substr(0, rows[i].find('=')) == pszName)
        return int(i);
    return -1;
  }
  // Selects the row as a click does.
  void Select(int nRow)
  {
    list_->GetListCtrl().SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    mainframetest::Pump(20);
  }
  // A click on the column's header item.
  void ClickHeader(int nColumn)
  {
    HWND header = reinterpret_cast<HWND>(SendMessageA(ListWnd(), LVM_GETHEADER, 0, 0));
    RECT rc{};
    SendMessageA(header, HDM_GETITEMRECT, WPARAM(nColumn), LPARAM(&rc));
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(header, WM_LBUTTONUP, 0, at);
    mainframetest::Pump(20);
  }
  // The command's state as the window's menu shows it: 1 enabled, 0 greyed.
  int CommandState(UINT id) const
  {
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = id;
    list_->GetParentFrame()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.enabled;
  }
  // A changed style in the document, as the property sheet's OK leaves it.
  void ChangeStyle(const char* pszComment)
  {
    CReportDefinition def = window_->GetDefinition();
    def.m_comment = pszComment;
    window_->SetDefinition(def, true);
    ASSERT_TRUE(window_->IsModified());
  }

  std::string styles_;
  CString profile_;
  CMDIQueryReportDoc* window_ = nullptr;
  CRepList* list_ = nullptr;
  CRepPrevw* preview_ = nullptr;
};

}  // namespace replisttest
