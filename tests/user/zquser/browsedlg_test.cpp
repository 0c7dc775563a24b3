// The folder chooser on the shell's dialog: it opens on its start folder
// with the caption and the text above the tree, shows the selection's path
// in its status line, answers the chosen folder, and a requested tree size
// lays the dialog out around the tree.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "browsedlg.h"
#include "ctltest.h"
#include "zquserres.h"

namespace browsedlgtest {

TEST(CBrowseDialog, OpensOnItsStartFolder) {
  ctltest::TestUserApp app;
  // Away from the temporary folder, whose changes by other tests make the
  // shell's tree refresh itself.
  std::string root = "C:\\zqbrowse-" + std::to_string(GetCurrentProcessId());
  std::string start = root + "\\macros";
  CreateDirectoryA(root.c_str(), nullptr);
  CreateDirectoryA(start.c_str(), nullptr);
  CBrowseDialog dlg(nullptr, start.c_str(), "Current Path:", "Select Search Path",
                    BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS);
  std::string text, status;
  RECT tree{}, ok{}, cancel{}, client{};
  ctltest::WhenWindowAppears("Select Search Path", [&](HWND h) {
    // The shell may take the selection a moment after it shows.
    for (int i = 0; i < 40 && ctltest::TextOf(GetDlgItem(h, CBrowseDialog::kStatus)).empty(); ++i) ctltest::Pump(50);
    text = ctltest::TextOf(GetDlgItem(h, CBrowseDialog::kText));
    status = ctltest::TextOf(GetDlgItem(h, CBrowseDialog::kStatus));
    dlg.SetTreeSize(25, -1);
    tree = ctltest::ClientRectIn(GetDlgItem(h, CBrowseDialog::kTree), h);
    ok = ctltest::ClientRectIn(GetDlgItem(h, IDOK), h);
    cancel = ctltest::ClientRectIn(GetDlgItem(h, IDCANCEL), h);
    GetClientRect(h, &client);
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ctltest::Pump(200);
    EXPECT_TRUE(ctltest::Shot(h, "browsedlg.bmp"));
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_EQ("Current Path:", text);
  // The status line shows the start folder, shortened to fit.
  EXPECT_NE(std::string::npos, status.find("macros"));
  EXPECT_EQ(0u, status.find("C:\\"));
  EXPECT_EQ(start, std::string(dlg.m_strSelectedPath));
  // Cancel under the tree's right edge, OK to its left.
  EXPECT_EQ(tree.right, cancel.right);
  EXPECT_LT(ok.right, cancel.left);
  EXPECT_GT(cancel.top, tree.bottom);
  EXPECT_EQ(ok.top, cancel.top);
  EXPECT_LE(cancel.bottom, client.bottom);
  EXPECT_LE(cancel.right, client.right);
  RemoveDirectoryA(start.c_str());
  RemoveDirectoryA(root.c_str());
}

TEST(CBrowseDialog, CancelChoosesNothing) {
  ctltest::TestUserApp app;
  CBrowseDialog dlg(nullptr, "", "Current Path:", "Directory for storing macro(s)", BIF_RETURNONLYFSDIRS);
  ctltest::WhenWindowAppears("Directory for storing macro(s)", [&](HWND h) { PostMessageA(h, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
  EXPECT_TRUE(dlg.m_strSelectedPath.IsEmpty());
}

}  // namespace browsedlgtest
