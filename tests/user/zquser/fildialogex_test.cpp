// The Save dialog's extra options in the system's Explorer-style dialog:
// the filter's extension given to the typed name, Append turning the
// overwrite question off, and "&Prompt for file name" greyed unless
// allowed.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <functional>
#include <string>

#include "ctltest.h"
#include "fildialogex.h"
#include "zquserres.h"

namespace fildialogextest {

const char kFilter[] = "Reports (*.rep)|*.rep|Comma separated (*.csv)|*.csv|All files (*.*)|*.*||";
// The same as the dialog holds it.
std::string Nuls(const char* filter) {
  std::string s = filter;
  for (char& c : s)
    if (c == '|') c = '\0';
  return s;
}

TEST(FileNameForFilter, GivesThePatternsExtension) {
  const std::string filter = Nuls(kFilter);
  static const struct {
    const char* typed;
    int index;
    const char* shown;
  } kCases[] = {
      {"Report.rep", 2, "Report.csv"}, {"Report", 2, "Report.csv"},     {"Report.rep", 3, "Report.rep"},
      {"a.b.rep", 2, "a.b.csv"},       {"Report.rep", 0, "Report.rep"}, {"Report.csv", 1, "Report.rep"},
      {"Report", 9, "Report"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.typed << " with filter " << c.index);
    EXPECT_EQ(c.shown, std::string(FileNameForFilter(c.typed, filter.c_str(), c.index)));
  }
  const std::string noDot = Nuls("Any|*|");
  EXPECT_EQ("Report.rep", std::string(FileNameForFilter("Report.rep", noDot.c_str(), 1)));
}

// The typed file name: an edit, or in newer dialogs a combo box.
HWND NameField(HWND host) {
  HWND field = GetDlgItem(host, 1152);
  return field ? field : GetDlgItem(host, 1148);
}

// A timer that answers the overwrite question "No" if it is asked (a window
// the file dialog owns) and records that it was.
struct Question {
  HWND host = nullptr;
  bool asked = false;
  UINT_PTR timer = 0;
};
Question g_question;

void CALLBACK QuestionTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!IsWindow(g_question.host)) {
    KillTimer(nullptr, g_question.timer);
    return;
  }
  HWND box = ctltest::ThreadWindow({.owner = g_question.host, .visible = true});
  if (!box) return;
  g_question.asked = true;
  PostMessageA(box, WM_COMMAND, IDNO, 0);
  PostMessageA(g_question.host, WM_COMMAND, IDCANCEL, 0);
}

struct SaveFixture : ::testing::Test {
  void SetUp() override {
    existing = zqtest::ScratchPath("Existing.csv");
    std::ofstream(existing) << "a,b\r\n";
  }
  // Runs the dialog; `act` works it once it shows.
  INT_PTR Run(CFilDialogEx& dlg, std::function<void(HWND host, HWND child)> act) {
    dlg.m_ofn.Flags |= OFN_ENABLETEMPLATE | OFN_EXPLORER;
    dlg.m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_SAVE_FILE_OPTIONS);
    ctltest::WhenWindowAppears("Save As", [&, act](HWND host) { act(host, dlg.m_hWnd); });
    INT_PTR result = dlg.DoModal();
    ctltest::CancelAppear();
    return result;
  }
  ctltest::TestUserApp app;
  std::string existing;
};

TEST_F(SaveFixture, ChoosingAFilterChangesTheTypedName) {
  CFilDialogEx dlg(FALSE, "rep", "Report.rep", OFN_OVERWRITEPROMPT, kFilter);
  std::string afterCsv, afterAll, bare, okText;
  bool promptEnabled = true;
  INT_PTR result = Run(dlg, [&](HWND host, HWND child) {
    HWND types = GetDlgItem(host, 1136);  // the file type list
    EXPECT_NE(nullptr, NameField(host));
    auto choose = [&](int index) {
      SendMessageA(types, CB_SETCURSEL, WPARAM(index), 0);
      // What a choice in the list tells the dialog.
      for (WORD code : {CBN_SELCHANGE, CBN_SELENDOK})
        SendMessageA(host, WM_COMMAND, MAKEWPARAM(1136, code), LPARAM(types));
      return ctltest::TextOf(NameField(host));
    };
    afterCsv = choose(1);
    afterAll = choose(2);
    SetWindowTextA(NameField(host), "Report");
    bare = choose(1);
    okText = ctltest::TextOf(GetDlgItem(host, IDOK));
    promptEnabled = IsWindowEnabled(GetDlgItem(child, IDC_SAVE_PROMPT));
    // What the user sees: a combo box's own edit field.
    char cls[32] = "";
    GetClassNameA(NameField(host), cls, sizeof cls);
    if (!lstrcmpiA(cls, WC_COMBOBOXEXA)) {
      EXPECT_EQ("Report.csv",
                ctltest::TextOf(reinterpret_cast<HWND>(SendMessageA(NameField(host), CBEM_GETEDITCONTROL, 0, 0))));
    }
    ctltest::Pump(50);
    EXPECT_TRUE(ctltest::Shot(host, "fildialogex.bmp"));
    PostMessageA(host, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_EQ("Report.csv", afterCsv);
  EXPECT_EQ("Report.csv", afterAll);  // *.* keeps the name
  EXPECT_EQ("Report.csv", bare);
  EXPECT_EQ("OK", okText);
  EXPECT_FALSE(promptEnabled);
}

TEST_F(SaveFixture, AppendAsksNoOverwriteQuestion) {
  static const struct {
    const char* name;
    bool append;
    bool asked;
    INT_PTR result;
  } kCases[] = {{"with Append", true, false, IDOK}, {"without Append", false, true, IDCANCEL}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CFilDialogEx dlg(FALSE, "csv", "", OFN_OVERWRITEPROMPT, kFilter);
    dlg.m_bPromptAllowed = TRUE;
    dlg.m_ofn.nFilterIndex = 2;
    g_question = {};
    bool promptEnabled = false;
    INT_PTR result = Run(dlg, [&](HWND host, HWND child) {
      promptEnabled = IsWindowEnabled(GetDlgItem(child, IDC_SAVE_PROMPT));
      SendMessageA(GetDlgItem(child, IDC_SAVE_PROMPT), BM_CLICK, 0, 0);
      if (c.append) SendMessageA(GetDlgItem(child, IDC_SAVE_APPEND), BM_CLICK, 0, 0);
      SetWindowTextA(NameField(host), existing.c_str());
      g_question.host = host;
      g_question.timer = SetTimer(nullptr, 0, 30, QuestionTimer);
      PostMessageA(host, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(host, IDOK)));
    });
    KillTimer(nullptr, g_question.timer);
    EXPECT_EQ(c.result, result);
    EXPECT_EQ(c.asked, g_question.asked);
    EXPECT_TRUE(promptEnabled);
    EXPECT_EQ(c.append, bool(dlg.m_bAppend));
    EXPECT_TRUE(dlg.m_bPromptForName);
    if (c.result == IDOK) {
      EXPECT_EQ(existing, std::string(dlg.GetPathName()));
    }
  }
}

}  // namespace fildialogextest
