// Print from the main window's File menu in a form window whose results
// pane is the active pane: the main window hands the command to that pane,
// which prints its rows (not the form) on the suite's test printer.
#include <string>
#include <vector>

#include "formflowtest.h"
#include "menulisttest.h"
#include "resultsview.h"
#include "testpaths.h"
#include "testprinter.h"

namespace formprinttest {

using formflowtest::FormFlowTest;

using FormPrintTest = FormFlowTest;

// The File menu's item of the id, or "" without one.
std::string FileItem(HMENU bar, UINT id)
{
  char text[64] = "";
  if (HMENU file = menulisttest::Popup(bar, "&File"))
    GetMenuStringA(file, id, text, sizeof text, MF_BYCOMMAND);
  return text;
}

TEST_F(FormPrintTest, FilePrintPrintsTheActiveResultsPane)
{
  ASSERT_TRUE(testprinter::IsInstalled());
  Open(2);
  auto* pResults = dynamic_cast<CResultsView*>(child_->GetResultsView());
  ASSERT_NE(pResults, nullptr);
  ASSERT_TRUE(child_->IsPaneVisible(CUserChildFrame::kResultsPane));
  // A person clicks into the list: the pane becomes the active view.
  HWND hList = GetWindow(pResults->m_hWnd, GW_CHILD);
  ASSERT_NE(hList, nullptr);
  SetFocus(hList);
  pResults->SetFocus();
  ctltest::Pump(20);
  ASSERT_EQ(child_->GetActiveView(), pResults);

  // The form windows' menu offers it in File.
  HMENU formMenu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_USER_FORMMENU));
  EXPECT_EQ(FileItem(formMenu, ID_FILE_PRINT), "&Print...\tCtrl+P");
  DestroyMenu(formMenu);
  DeleteFileA(testprinter::OutputPath().c_str());
  ctltest::WhenWindowAppears("Print", [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, IDOK, 0); });
  frame_->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  ctltest::CancelAppear();
  const std::string copy = zqtest::ScratchPath("formprint.ps");
  ASSERT_TRUE(testprinter::CopyFinishedOutput(copy));
  const std::vector<std::string> pages = testprinter::PrintedPages(copy);
  ASSERT_EQ(pages.size(), 1u);
  // The results' rows and page number, the six requests of the search.
  for (const char* text : {"Page 1 of 1", "Printer jam", "Paper out", "Scanner"}) {
    SCOPED_TRACE(text);
    EXPECT_NE(pages[0].find(text), std::string::npos) << pages[0];
  }
  EXPECT_TRUE(app_.boxes.empty());
}

}  // namespace formprinttest
