// The screen report window: its title, font and session registration, its
// bars shown only when the report is longer or wider than the window, the
// keys that scroll it, what it draws of each line, the files it cannot
// show, and the file deleted when it closes.
#include "screenreptest.h"

#include <string>
#include <vector>

#include "afxids.h"
#include "reportdoc.h"
#include "ctltest.h"
#include "zquserres.h"

namespace screenreptests {

using screenreptest::ReportLine;

class ScreenReportWindowTest : public screenreptest::ScreenReportTest {
protected:
  // A form whose view names the form's title for one request.
  std::string ExtraForms() const override
  {
    return "form Rep\nfield 1 char Request ID\nfield 8 char Summary\nvui 536870912 Main\nvuilabel 536870912 Main\n"
           "vuiprop 536870912 206 Trouble Tickets\ndefaultvui Main\nentry\n8 first\nentry\n8 second\n";
  }
  std::string Caption(CMDIScreenReportView& view) const { return ctltest::TextOf(view.GetParentFrame()->m_hWnd); }
  // The command's state as the view's update handler gives it (-1: none).
  static int CommandState(CMDIScreenReportView& view, UINT id)
  {
    mainframetest::RecordingCmdUI ui;
    ui.m_nID = id;
    view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.enabled;
  }
  // The main window's status text.
  std::string StatusText() const
  {
    char text[256] = "";
    ::SendMessageA(frame_->GetDlgItem(AFX_IDW_STATUS_BAR), SB_GETTEXTA, 0, LPARAM(text));
    return text;
  }
  static bool Shown(CMDIScreenReportView& view, int nId) { return IsWindowVisible(view.GetDlgItem(nId)) != FALSE; }
};

TEST_F(ScreenReportWindowTest, ShowsTheReportInCourierNewWithItsTitleInTheSession)
{
  CMDIScreenReportView* pView = Open(Output(WriteLines(100, 120), 100, 120));
  ASSERT_NE(nullptr, pView);
  EXPECT_EQ("Report Preview -- Requests1 (localhost)", Caption(*pView));
  auto* pDoc = dynamic_cast<CMDIScreenReportDoc*>(pView->GetDocument());
  ASSERT_NE(nullptr, pDoc);
  EXPECT_EQ(session_.get(), pDoc->GetSession());
  EXPECT_EQ(1, pDoc->GetFlag());
  ASSERT_EQ(1, session_->GetDocumentList().GetCount());
  EXPECT_EQ(pDoc, session_->GetDocumentList().GetItem(0));

  ASSERT_TRUE(pView->IsMapped());
  EXPECT_EQ(100, pView->GetLineCount());
  EXPECT_EQ(120, pView->GetReportWidth());
  // 10 points on the screen.
  LOGFONTA font{};
  ASSERT_TRUE(GetObjectA(pView->GetReportFont(), sizeof font, &font));
  EXPECT_STREQ("Courier New", font.lfFaceName);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(-MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72), font.lfHeight);
  ReleaseDC(nullptr, screen);

  SizeViewToText(*pView, 60, 20);
  EXPECT_TRUE(Shown(*pView, 7501));
  EXPECT_TRUE(Shown(*pView, 7502));
  EXPECT_FALSE(IsRectEmpty(&pView->GetCornerRect()));
  // The first line is drawn from the top left corner, its last column out
  // of sight.
  EXPECT_GT(DarkPixels(*pView, CellRect(*pView, 0, 0)), 0);
  EXPECT_TRUE(ctltest::Shot(frame_->m_hWnd, "screenrep.png"));
}

TEST_F(ScreenReportWindowTest, TheTitleNamesTheFormWindowsTitleAndTheServerUnlessTheCommandLineGaveOne)
{
  const struct {
    const char* form;
    bool formWindow;    // a window of the form is open
    bool commandLine;   // started with app= and server=
    const char* caption;
  } kCases[] = {
      {"Requests1", false, false, "Report Preview -- Requests1 (localhost)"},
      {"Rep", false, false, "Report Preview -- Rep (localhost)"},
      {"Rep", true, false, "Report Preview -- Trouble Tickets (localhost)"},
      {"Requests1", false, true, "Report Preview -- Requests1"},
      {"Rep", true, true, "Report Preview -- Trouble Tickets"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.form) + (c.formWindow ? " window" : "") + (c.commandLine ? " app=" : ""));
    app_.SetCommandLineApplication(c.commandLine ? "Helpdesk" : "", c.commandLine ? "localhost" : "");
    if (c.formWindow) {
      ASSERT_NE(nullptr, OpenIn(*session_, c.form, 1));
    }
    CMDIScreenReportView* pView = Open(Output(WriteLines(3, 20), 3, 20), c.form);
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(c.caption, Caption(*pView));
    EXPECT_EQ(c.caption, std::string(pView->GetDocument()->GetTitle()));
    CloseChildren();
  }
  app_.SetCommandLineApplication("", "");
}

TEST_F(ScreenReportWindowTest, EachBarIsShownOnlyWhenTheReportDoesNotFit)
{
  // The window shows 80 characters and 40 lines beside and above the bars.
  const struct {
    int lines, width;
    bool vertical, horizontal;
  } kCases[] = {
      {3, 40, false, false}, {3, 200, false, true}, {100, 40, true, false}, {100, 200, true, true},
      {40, 80, false, false},  // exactly what fits
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines of " + std::to_string(c.width));
    CMDIScreenReportView* pView = Open(Output(WriteLines(c.lines, c.width), c.lines, c.width));
    ASSERT_NE(nullptr, pView);
    SizeViewToText(*pView, 80, 40);
    ASSERT_EQ(80, pView->GetVisibleChars());
    ASSERT_EQ(40, pView->GetVisibleLines());
    EXPECT_EQ(c.vertical, Shown(*pView, CMDIScreenReportView::kVertBarId));
    EXPECT_EQ(c.horizontal, Shown(*pView, CMDIScreenReportView::kHorzBarId));
    RECT client, bar;
    pView->GetClientRect(&client);
    const RECT text = pView->GetTextRect();
    // Without a bar the text reaches that edge; with one it stops at it.
    GetWindowRect(pView->GetDlgItem(CMDIScreenReportView::kHorzBarId), &bar);
    EXPECT_EQ(client.bottom - (c.horizontal ? bar.bottom - bar.top : 0), text.bottom);
    GetWindowRect(pView->GetDlgItem(CMDIScreenReportView::kVertBarId), &bar);
    EXPECT_EQ(client.right - (c.vertical ? bar.right - bar.left : 0), text.right);
    EXPECT_EQ(c.vertical && c.horizontal, !IsRectEmpty(&pView->GetCornerRect()));
    CloseChildren();
  }
}

TEST_F(ScreenReportWindowTest, KeysScrollAndCtrlEndShowsTheLastLinesAndTheRightEnd)
{
  CMDIScreenReportView* pView = Open(Output(WriteLines(100, 120), 100, 120));
  ASSERT_NE(nullptr, pView);
  SizeViewToText(*pView, 60, 20);
  ASSERT_EQ(60, pView->GetVisibleChars());
  ASSERT_EQ(20, pView->GetVisibleLines());
  // Pages are one line short of the window; the last position shows the
  // last line (or column) at the window's bottom (or right) edge.
  const struct {
    UINT key;
    bool ctrl;
    int top, left;
  } kSteps[] = {
      {VK_DOWN, false, 1, 0},  {VK_NEXT, false, 20, 0}, {VK_PRIOR, false, 1, 0}, {VK_UP, false, 0, 0},
      {VK_UP, false, 0, 0},    {VK_RIGHT, false, 0, 1}, {VK_LEFT, false, 0, 0},  {VK_END, false, 0, 60},
      {VK_HOME, false, 0, 0},  {VK_END, true, 80, 60},  {VK_DOWN, false, 80, 60}, {VK_HOME, true, 0, 0},
  };
  BYTE keys[256];
  for (const auto& step : kSteps) {
    SCOPED_TRACE(std::to_string(step.key) + (step.ctrl ? " with Ctrl" : ""));
    GetKeyboardState(keys);
    keys[VK_CONTROL] = step.ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    pView->SendMessage(WM_KEYDOWN, step.key, 1);
    EXPECT_EQ(step.top, pView->GetVertBar().GetScrollPos());
    EXPECT_EQ(step.left, pView->GetHorzBar().GetScrollPos());
  }
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);

  // Ctrl+End: the last line's last character ("#") in the window's last
  // row and column.
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  pView->SendMessage(WM_KEYDOWN, VK_END, 1);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  const RECT last = CellRect(*pView, 99, 119);
  EXPECT_EQ(19 * pView->GetLineHeight(), last.top);
  EXPECT_EQ(59 * pView->GetCharWidth(), last.left);
  EXPECT_GT(DarkPixels(*pView, last), 0);
  // The bars follow the keys.
  pView->SendMessage(WM_VSCROLL, SB_TOP);
  pView->SendMessage(WM_HSCROLL, SB_LINERIGHT);
  EXPECT_EQ(0, pView->GetVertBar().GetScrollPos());
  EXPECT_EQ(60, pView->GetHorzBar().GetScrollPos());
  pView->SendMessage(WM_HSCROLL, SB_LEFT);
  EXPECT_EQ(0, pView->GetHorzBar().GetScrollPos());
}

TEST_F(ScreenReportWindowTest, LineEndsAreNotDrawn)
{
  // Beside the same letters followed by blanks, a line's carriage returns
  // and line feed leave the cells after its text as empty.
  CMDIScreenReportView* pView = Open(Output(WriteReport("AB  \r\nAB\r\nAB\r\r\n"), 3, 10));
  ASSERT_NE(nullptr, pView);
  SizeViewToText(*pView, 20, 10);
  for (int line = 1; line < 3; ++line)
    for (int column = 0; column < 5; ++column) {
      SCOPED_TRACE(std::to_string(line) + ":" + std::to_string(column));
      EXPECT_EQ(DarkPixels(*pView, CellRect(*pView, 0, column)), DarkPixels(*pView, CellRect(*pView, line, column)));
    }
  EXPECT_GT(DarkPixels(*pView, CellRect(*pView, 2, 1)), 0);
}

TEST_F(ScreenReportWindowTest, TheWindowShowsWhatTheFileHoldsWhateverTheLineCount)
{
  const struct {
    const char* text;
    int count;
    std::vector<std::string> lines;
  } kCases[] = {
      {"one\r\ntwo\r\n", 2, {"one", "two"}},
      {"one\r\ntwo\r\nthree", 10, {"one", "two", "three"}},  // fewer line feeds than lines
      {"one\r\ntwo\r\n", 10, {"one", "two"}},
      {"one\r\ntwo\r\nthree\r\n", 2, {"one", "two"}},  // the run's count rules
      {"", 5, {}},                                       // nothing to map
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CMDIScreenReportView* pView = Open(Output(WriteReport(c.text), c.count, 20));
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(int(c.lines.size()), pView->GetLineCount());
    EXPECT_EQ(!c.lines.empty(), pView->IsMapped());
    SizeViewToText(*pView, 20, 10);
    // Each line is drawn, and nothing below the last.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(i < int(c.lines.size()), DarkPixels(*pView, CellRect(*pView, i, 0)) > 0) << i;
    EXPECT_FALSE(Shown(*pView, CMDIScreenReportView::kVertBarId));
    CloseChildren();
  }
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(ScreenReportWindowTest, AFileThatCannotBeOpenedLeavesTheWindowEmptyAndSaysSo)
{
  const std::string missing = zqtest::ScratchPath("no such report.rep");
  DeleteFileA(missing.c_str());
  CMDIScreenReportView* pView = Open(Output(missing, 10, 80));
  ASSERT_NE(nullptr, pView);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_NE(std::string::npos, app_.boxes[0].find("The report file " + missing + " cannot be shown."))
      << app_.boxes[0];
  EXPECT_FALSE(pView->IsMapped());
  EXPECT_EQ(0, pView->GetLineCount());
  EXPECT_FALSE(Shown(*pView, CMDIScreenReportView::kVertBarId));
  EXPECT_FALSE(Shown(*pView, CMDIScreenReportView::kHorzBarId));
  EXPECT_EQ(0, CommandState(*pView, ID_FILE_PRINT));
}

TEST_F(ScreenReportWindowTest, PrintingFollowsTheFileAndEditingCommandsAreOff)
{
  CMDIScreenReportView* pView = Open(Output(WriteLines(5, 30), 5, 30));
  ASSERT_NE(nullptr, pView);
  for (UINT id : {UINT(ID_FILE_PRINT), UINT(ID_FILE_PRINT_DIRECT), UINT(ID_REPORT_PRINT)}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(1, CommandState(*pView, id));
  }
  for (UINT id : {UINT(ID_WINDOW_NEW), UINT(ID_EDIT_CUT), UINT(ID_EDIT_PASTE), UINT(ID_EDIT_CLEAR)}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(0, CommandState(*pView, id));
    // Handled, and nothing happens.
    EXPECT_TRUE(pView->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
  }
}

TEST_F(ScreenReportWindowTest, ClosingTheWindowDeletesTheFileAndLeavesTheSession)
{
  const std::string path = WriteLines(5, 30);
  CMDIScreenReportView* pView = Open(Output(path, 5, 30));
  ASSERT_NE(nullptr, pView);
  ASSERT_EQ(1, session_->GetDocumentList().GetCount());
  // The window holds the file open for reading only.
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
  pView->GetParentFrame()->SendMessage(WM_CLOSE);
  mainframetest::Pump(30);
  EXPECT_EQ(nullptr, View());
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
  EXPECT_EQ(0, session_->GetDocumentList().GetCount());
}

TEST_F(ScreenReportWindowTest, AReportWindowsScreenRunOpensTheScreenReportAndCountsTheRequests)
{
  auto* pDoc = new CMDIQueryReportDoc;
  pDoc->AttachSession(session_.get(), 1);
  ASSERT_TRUE(pDoc->InitReport(CGNString("localhost"), CGNString("Rep"), CGNString(""), nullptr, CFieldIdTextList(),
                               CGNString(""), nullptr, false));
  EXPECT_EQ("Ready to report", StatusText());
  // A Record report of the summaries.
  CReportDefinition definition;
  CReportColumn summary;
  summary.m_fieldId = 8;
  summary.m_title = "Summary";
  summary.m_nWidth = 20;
  definition.m_columns.Add(summary);
  pDoc->SetDefinition(definition, false);
  EXPECT_TRUE(pDoc->ReportToScreen());
  EXPECT_EQ("2 in report", StatusText());
  CMDIScreenReportView* pView = View();
  ASSERT_NE(nullptr, pView);
  EXPECT_EQ("Report Preview -- Rep (localhost)", Caption(*pView));
  // The window shows the run's own file, every line of it.
  EXPECT_STREQ(pDoc->GetTemporaryFile(), pView->GetReportOutput().m_outputPath);
  EXPECT_GT(pView->GetLineCount(), 2);
  EXPECT_EQ(pDoc->GetOutputEngine().m_nLineCount, pView->GetLineCount());
  EXPECT_TRUE(app_.boxes.empty());
  CloseChildren();
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(pDoc->GetTemporaryFile()));
  pDoc->OnCloseDocument();
}

}  // namespace screenreptests
