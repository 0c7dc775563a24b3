// The Sort Options dialog over a form of the test server: which fields it
// offers and how, the stored criteria it shows and writes back byte for
// byte, duplicates refused, Next Operation kept by the window, Disable
// stored as kind 3, the choice recorded into a macro and played back.
#include "resultsort.h"

#include <string>
#include <vector>

#include "csmacplay.h"
#include "csmacrec.h"
#include "ctltest.h"
#include "menulisttest.h"
#include "searchdoctest.h"
#include "zquserres.h"

namespace resultsorttest {

constexpr char kSortCaption[] = "Sort Options";
constexpr char kSortKey[] = "localhost<Demo>";

// Two fields labelled "Summary", characters too long, unlimited or a diary,
// the status history and an attachment: the last five are never offered.
std::string SortFixture()
{
  return "form Demo\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nmaxlength 15\nlabel 536870912 Request ID\n"
         "field 8 char Short Description\nmaxlength 254\nlabel 536870912 Summary\n"
         "field 12 integer Count\nlabel 536870912 Summary\n"
         "field 15 char Status History\nmaxlength 255\nlabel 536870912 History\n"
         "field 536870913 char Notes\nlabel 536870912 Notes\n"
         "field 536870914 char Big\nmaxlength 256\nlabel 536870912 Big\n"
         "field 536870915 diary Log\nlabel 536870912 Log\n"
         "field 536870916 attach File\nlabel 536870912 File\n";
}

using menulisttest::ComboItems;

std::string Selected(HWND combo)
{
  const int i = int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  if (i < 0)
    return "";
  char text[256] = "";
  SendMessageA(combo, CB_GETLBTEXT, i, LPARAM(text));
  return text;
}

// Chooses item i of a row as the user does.
void Choose(HWND dlg, int id, int i)
{
  SendMessageA(GetDlgItem(dlg, id), CB_SETCURSEL, i, 0);
  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(GetDlgItem(dlg, id)));
}

bool Checked(HWND dlg, int id) { return SendMessageA(GetDlgItem(dlg, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

class ResultSortTest : public searchtest::SearchDocTest {
protected:
  // Runs the dialog; `inside` acts on it and must end it.
  INT_PTR Run(const std::function<void(HWND)>& inside)
  {
    CResultSort dlg;
    dlg.m_pDoc = doc_.get();
    ctltest::WhenWindowAppears(kSortCaption, inside);
    const INT_PTR rc = dlg.DoModal();
    ctltest::CancelAppear();
    return rc;
  }
  ctltest::TestUserApp app_;
};

TEST_F(ResultSortTest, OffersSortableFieldsBetweenClearAndWeight)
{
  ASSERT_NO_FATAL_FAILURE(OpenDemo(SortFixture()));
  std::vector<std::vector<std::string>> rows;
  bool bShot = false;
  Run([&](HWND h) {
    for (int id : {IDC_SORT_FIELD_1, IDC_SORT_FIELD_2, IDC_SORT_FIELD_3, IDC_SORT_FIELD_4, IDC_SORT_FIELD_5})
      rows.push_back(ComboItems(GetDlgItem(h, id)));
    bShot = ctltest::Shot(h, "resultsort.png");
    PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  const std::vector<std::string> expected = {"(clear)", "Request ID", "Summary", "Summary(12)", "WEIGHT"};
  ASSERT_EQ(5u, rows.size());
  for (const auto& row : rows)
    EXPECT_EQ(expected, row);
  EXPECT_TRUE(bShot);
  // Cancel stores nothing.
  EXPECT_EQ("", Profile("SortCriteria", kSortKey));
}

TEST_F(ResultSortTest, ShowsTheStoredCriteriaAndWritesThemBackUnchanged)
{
  ASSERT_NO_FATAL_FAILURE(OpenDemo(SortFixture()));
  SetProfile("SortCriteria", kSortKey, "1|2|8\\1|99\\2");
  std::string first, second, third;
  bool bAscending = false, bDescending = false, bPermanent = false;
  EXPECT_EQ(IDOK, Run([&](HWND h) {
              first = Selected(GetDlgItem(h, IDC_SORT_FIELD_1));
              second = Selected(GetDlgItem(h, IDC_SORT_FIELD_2));
              third = Selected(GetDlgItem(h, IDC_SORT_FIELD_3));
              bAscending = Checked(h, IDC_SORT_FIELD_1 + 1);
              bDescending = Checked(h, IDC_SORT_FIELD_2 + 2);
              bPermanent = Checked(h, IDC_SORT_PERMANENT);
              Click(h, IDOK);
            }));
  EXPECT_EQ("Summary", first);
  EXPECT_EQ("WEIGHT", second);
  EXPECT_EQ("", third);
  EXPECT_TRUE(bAscending);
  EXPECT_TRUE(bDescending);
  EXPECT_TRUE(bPermanent);
  EXPECT_EQ("1|2|8\\1|99\\2", Profile("SortCriteria", kSortKey));
}

TEST_F(ResultSortTest, StatusChoosesWhereTheCriteriaGo)
{
  static const struct {
    const char* what;
    int status;
    const char* stored;
    int kind;  // the window's kind afterwards
  } kCases[] = {
      {"Permanent", IDC_SORT_PERMANENT, "1|2|12\\2|1\\1", 1},
      {"Disable", IDC_SORT_DISABLE, "3|2|12\\2|1\\1", 1},
      {"Next Operation", IDC_SORT_NEXT_OPERATION, "", 2},
  };
  ASSERT_NO_FATAL_FAILURE(OpenDemo(SortFixture()));
  // Next Operation comes last: the window keeps its sort until a search.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SetProfile("SortCriteria", kSortKey, nullptr);
    EXPECT_EQ(IDOK, Run([&](HWND h) {
                Choose(h, IDC_SORT_FIELD_1, 3);  // Summary(12)
                Click(h, IDC_SORT_FIELD_1 + 2);
                // A cleared row in between is skipped.
                Choose(h, IDC_SORT_FIELD_2, 2);
                Choose(h, IDC_SORT_FIELD_2, 0);
                Choose(h, IDC_SORT_FIELD_3, 1);  // Request ID
                Click(h, c.status);
                Click(h, IDOK);
              }));
    EXPECT_EQ(c.stored, Profile("SortCriteria", kSortKey));
    EXPECT_EQ(c.kind, doc_->GetSortKind());
    CZQSortList sort;
    int nKind = 0;
    doc_->LoadSortList("Demo", "localhost", sort, nKind);
    ASSERT_EQ(2, sort.GetCount());
    EXPECT_EQ(12u, sort.GetSortAt(0)->GetFieldId());
    EXPECT_EQ(2u, sort.GetSortAt(0)->GetSortOrder());
    EXPECT_EQ(1u, sort.GetSortAt(1)->GetFieldId());
  }
}

// While a macro records, OK records the choice as one Sort-options step
// (its mode the Status group's choice); the recorded macro played back
// stores what the dialog stored. Not recording, nothing is recorded.
TEST_F(ResultSortTest, TheChoiceIsRecordedIntoAMacroThatPlaysItBack)
{
  static const struct {
    const char* what;
    int status;
    const char* step;  // empty: the dialog records nothing
  } kCases[] = {
      {"Permanent", IDC_SORT_PERMANENT, "Sort-options: Demo\x01localhost|1|2|12\\2|1\\1\n"},
      {"Disable", IDC_SORT_DISABLE, "Sort-options: Demo\x01localhost|3|2|12\\2|1\\1\n"},
      {"Next Operation", IDC_SORT_NEXT_OPERATION, "Sort-options: Demo\x01localhost|2|2|12\\2|1\\1\n"},
      {"not recording", IDC_SORT_PERMANENT, ""},
  };
  ASSERT_NO_FATAL_FAILURE(OpenDemo(SortFixture()));
  CCSMacroRecorder& recorder = *doc_->GetSession()->GetMacroRecorder();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SetProfile("SortCriteria", kSortKey, nullptr);
    const bool bRecording = *c.step != '\0';
    recorder.Start();
    if (!bRecording)
      recorder.Stop();
    EXPECT_EQ(IDOK, Run([&](HWND h) {
                Choose(h, IDC_SORT_FIELD_1, 3);  // Summary(12)
                Click(h, IDC_SORT_FIELD_1 + 2);
                Choose(h, IDC_SORT_FIELD_2, 1);  // Request ID
                Click(h, c.status);
                Click(h, IDOK);
              }));
    recorder.Stop();
    const std::string stored = Profile("SortCriteria", kSortKey);
    if (!bRecording) {
      EXPECT_TRUE(recorder.GetActions().empty());
      continue;
    }
    ASSERT_EQ(1u, recorder.GetActions().size());
    EXPECT_EQ(c.step, std::string(recorder.GetActions()[0]->Write()));

    // Played back on a session without the stored criteria.
    SetProfile("SortCriteria", kSortKey, nullptr);
    CCSMacroPlayer player(doc_->GetSession(), false, false);
    ASSERT_TRUE(player.ParseMacroText(
        ("Sorted\n" + std::string(static_cast<const char*>(recorder.GetMacroText()))).c_str(), nullptr))
        << static_cast<const char*>(player.GetReadError());
    CZQStatusList status;
    EXPECT_TRUE(player.PlayMacro(status, nullptr, doc_->GetSession(), false));
    EXPECT_EQ(stored, Profile("SortCriteria", kSortKey));
  }
}

TEST_F(ResultSortTest, ClearEmptiesTheRowAndDownPicksTheFirstField)
{
  ASSERT_NO_FATAL_FAILURE(OpenDemo(SortFixture()));
  std::string afterClear = "sentinel", afterDown;
  Run([&](HWND h) {
    Choose(h, IDC_SORT_FIELD_4, 2);
    Choose(h, IDC_SORT_FIELD_4, 0);
    afterClear = Selected(GetDlgItem(h, IDC_SORT_FIELD_4));
    SendMessageA(GetDlgItem(h, IDC_SORT_FIELD_4), WM_KEYDOWN, VK_DOWN, 0);
    afterDown = Selected(GetDlgItem(h, IDC_SORT_FIELD_4));
    PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ("", afterClear);
  EXPECT_EQ("Request ID", afterDown);
}

TEST_F(ResultSortTest, TheSameFieldTwiceIsRefusedAndTheDialogStays)
{
  ASSERT_NO_FATAL_FAILURE(OpenDemo(SortFixture()));
  bool bStillOpen = false;
  std::string kept;
  EXPECT_EQ(IDCANCEL, Run([&](HWND h) {
              Choose(h, IDC_SORT_FIELD_1, 2);
              Choose(h, IDC_SORT_FIELD_3, 2);
              SendMessageA(h, WM_COMMAND, IDOK, 0);
              bStillOpen = IsWindowVisible(h);
              kept = Selected(GetDlgItem(h, IDC_SORT_FIELD_3));
              PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
            }));
  EXPECT_TRUE(bStillOpen);
  EXPECT_EQ("Summary", kept);
  EXPECT_EQ(std::vector<std::string>{"Duplicate field names. Please try again."}, app_.boxes);
  EXPECT_EQ("", Profile("SortCriteria", kSortKey));
}

TEST(CResultSort, BuildSortListSkipsEmptyRowsAndRefusesDuplicates)
{
  static const struct {
    const char* what;
    unsigned ids[CResultSort::kRows];
    int order[CResultSort::kRows];
    bool ok;
    int count;
  } kCases[] = {
      {"all empty", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, true, 0},
      {"gaps", {0, 8, 0, 99, 0}, {0, 1, 0, 0, 0}, true, 2},
      {"weight twice", {99, 0, 0, 0, 99}, {0, 0, 0, 0, 1}, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CZQSortList sort;
    EXPECT_EQ(c.ok, CResultSort::BuildSortList(c.ids, c.order, sort));
    if (!c.ok)
      continue;
    ASSERT_EQ(c.count, sort.GetCount());
    if (c.count == 2) {
      EXPECT_EQ(8u, sort.GetSortAt(0)->GetFieldId());
      EXPECT_EQ(2u, sort.GetSortAt(0)->GetSortOrder());
      EXPECT_EQ(1u, sort.GetSortAt(1)->GetSortOrder());
    }
  }
}

}  // namespace resultsorttest
