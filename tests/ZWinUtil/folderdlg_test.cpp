// The folder chooser, driven for real: the old-style file-open dialog on the
// library's template, with OK pressed from a timer while the dialog runs.
// The second run leaves a screenshot of the dialog in its scratch folder
// (folderchooser.png beside this file is one, converted).
#include <gtest/gtest.h>

#include <windows.h>
#include <dlgs.h>

#include <functional>
#include <vector>

#include "ccreatefolderdialog.h"
#include "windowtext.h"
#include "zutils.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace folderdlgtest {

using Step = std::function<void(HWND)>;

std::vector<Step>* g_steps;
size_t g_next;
HWND g_dialog;

using zqtest::TextOf;

std::string Lower(std::string s) {
  for (char& c : s) c = char(tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Shown(HWND w) { return (GetWindowLongPtrA(w, GWL_STYLE) & WS_VISIBLE) != 0; }

void SetFolderEdit(HWND dlg, const char* text) { SetDlgItemTextA(dlg, IDC_ZWUTL_FOLDEREDIT, text); }
std::string FolderEdit(HWND dlg) { return TextOf(GetDlgItem(dlg, IDC_ZWUTL_FOLDEREDIT)); }
void PressOK(HWND dlg) { SendMessageA(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0); }

// One step per tick; the steps run inside the dialog's own message loop.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  HWND dlg = FindWindowA(nullptr, "Please Choose a Folder");
  if (!dlg || g_next >= g_steps->size()) return;
  g_dialog = dlg;
  (*g_steps)[g_next++](dlg);
}

INT_PTR RunDialog(CCreateFolderDialog& dlg, std::vector<Step> steps) {
  g_steps = &steps;
  g_next = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
  // A run that goes wrong is closed rather than left waiting.
  steps.push_back([](HWND d) { PostMessageA(d, WM_COMMAND, IDCANCEL, 0); });
  INT_PTR result = dlg.DoModal();
  KillTimer(nullptr, timer);
  EXPECT_EQ(steps.size() - 1, g_next) << "steps left undone";
  return result;
}

TEST(CCreateFolderDialog, AtARootTheDriveGetsItsBackslash) {
  zwutltest::TestApp app;
  CCreateFolderDialog dlg(nullptr, "C:\\", "Please Choose a Folder", 0x46);
  INT_PTR result = RunDialog(dlg, {
      [](HWND d) {
        // Only the folder controls show; the file controls are hidden.
        for (int id : {IDOK, IDCANCEL, psh14, stc3, IDC_ZWUTL_FOLDEREDIT, lst2, stc4, cmb2})
          EXPECT_TRUE(Shown(GetDlgItem(d, id))) << id;
        for (int id : {edt1, lst1, stc1, cmb1, stc2, chx1}) EXPECT_FALSE(Shown(GetDlgItem(d, id))) << id;
        EXPECT_EQ("dwr", TextOf(GetDlgItem(d, edt1)));
        EXPECT_EQ("c:\\", Lower(FolderEdit(d)));
        SetFolderEdit(d, "");
        PressOK(d);
        EXPECT_EQ("c:\\", Lower(FolderEdit(d)));
      },
      [](HWND d) {
        SetFolderEdit(d, "D:");
        PressOK(d);
        EXPECT_EQ("D:\\", FolderEdit(d));
      },
      [&app](HWND d) {
        // A shortened label text: the current folder, cut to the drive here.
        SetFolderEdit(d, "c:\\...\\x");
        PressOK(d);
        ASSERT_EQ(1u, app.boxes.size());
        EXPECT_EQ("relative folder directory ('c:') is not suggested.\nplease enter a fully-qualified folder location.",
                  Lower(app.boxes[0]));
        EXPECT_EQ(UINT(MB_OK | MB_ICONSTOP), app.types[0]);
        PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
      },
  });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_TRUE(dlg.GetFolder().IsEmpty());
}

TEST(CCreateFolderDialog, ANameBelowTheFolderIsShownThenCreated) {
  zwutltest::TestApp app;
  CString data = (zqtest::ScratchDir() + "\\data").c_str();
  ASSERT_TRUE(ZCreateDirectory(data, nullptr));
  CString reports = data + "\\reports";
  RemoveDirectoryA(reports);  // left by an earlier run of the same process id
  int colours = 0;
  CCreateFolderDialog dlg(nullptr, data, "Please Choose a Folder", 0x46);
  INT_PTR result = RunDialog(dlg, {
      [&](HWND d) {
        EXPECT_EQ(Lower(std::string(data)), Lower(FolderEdit(d)));
        SetFolderEdit(d, "reports");
        PressOK(d);
        EXPECT_EQ(Lower(std::string(reports)), Lower(FolderEdit(d)));
        EXPECT_TRUE(app.boxes.empty());
      },
      [&](HWND d) {
        EXPECT_TRUE(zwutltest::SaveScreenshot(d, zqtest::ScratchPath("folderchooser.bmp").c_str(), &colours));
        PressOK(d);
      },
  });
  EXPECT_EQ(IDOK, result);
  EXPECT_EQ(Lower(std::string(reports)), Lower(std::string(dlg.GetFolder())));
  EXPECT_TRUE(ZIsValidDirectory(reports));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_NE(std::string::npos, app.boxes[0].find("This folder does not exist - create?"));
  // A drawn dialog has text, frame and controls: more than a few colours.
  EXPECT_GT(colours, 3);
}

}  // namespace folderdlgtest
