// The form window's saving flows in real form windows on the test server:
// a submit while a macro is recorded (steps, no request), the note and
// status text of a submit, a modify that sends the time of its load and
// asks before it overwrites another user's change (309, box 7435), and a
// delete while a macro is recorded (1214); the server's filters: a value a
// filter assigns shows when the request opens, a filter's refusal leaves the
// submit window as it was; a real field without a range (low and high 0)
// takes its loaded value and any other, a decimal field's range holds.
#include "formflowtest.h"

namespace formsavetest {

using ctltest::DialogAnswerer;
using formflowtest::HasText;
using formflowtest::kStatus;
using formflowtest::kSummary;
using FormSaveTest = formflowtest::FormFlowTest;

TEST_F(FormSaveTest, ASubmitWhileRecordingRecordsItsStepsAndCreatesNothing)
{
  Open(1);
  qdk_->recorder.Start();
  Enter(kSummary, "$USER$");
  Enter(kStatus, "Assigned");
  ASSERT_TRUE(doc_->IsModified());
  EXPECT_EQ(0, view_->Save());
  EXPECT_TRUE(HasText(app_.boxes, "operation recorded but no database operation performed (ZQWARN 1214)"));
  EXPECT_TRUE(server_.OutputLines("3 fields").empty());
  const auto& steps = qdk_->recorder.GetActions();
  ASSERT_EQ(2u, steps.size());
  EXPECT_EQ(160, steps[0]->GetStepCode());
  EXPECT_EQ(101, steps[1]->GetStepCode());
  CGNString pairs;
  steps[1]->GetFieldValues()->FormatPairs(pairs);
  // A keyword in its number form, a selection by its name.
  EXPECT_EQ("7=Assigned,8=$-1$", std::string(pairs));
  // "On Submit" passed: the window's changes count as handled.
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_EQ(1, view_->GetWindowMode());
}

TEST_F(FormSaveTest, ASubmitNamesTheNewRequestInANoteAndTheStatusBar)
{
  Open(1);
  *static_cast<CGNString*>(&prefs_->AfterEachSend) = "1";
  Enter(kSummary, "Mouse broken");
  EXPECT_EQ(1, view_->Save());
  EXPECT_EQ(1u, server_.OutputLines("3 fields").size());
  bool noted = false;
  for (const std::string& call : qdk_->calls)
    noted = noted || call.find("Request 000000000000007 was successfully created. (ZQNOTE 1100)") != std::string::npos;
  EXPECT_TRUE(noted);
  EXPECT_EQ("Submit successful: ID =  000000000000007 ", std::string(frame_->GetPaneText(0)));
  EXPECT_EQ("Mouse broken", ServerSummary("000000000000007"));
  // "SubmitOnOpen" "1": the window starts again from the defaults.
  EXPECT_EQ(1, view_->GetWindowMode());
  EXPECT_EQ("", Value(kSummary));
  EXPECT_FALSE(doc_->IsModified());
}

TEST_F(FormSaveTest, AModifySendsItsLoadTimeAndAsksBeforeOverwritingAnotherUsersChange)
{
  Open(2);
  ASSERT_EQ(4, view_->GetWindowMode());
  ASSERT_EQ("Printer jam", Value(kSummary));
  // Another user changes the request a second later.
  Sleep(1100);
  {
    auto other = NewSession();
    auto form = Open(*other, "Sample");
    ASSERT_TRUE(form);
    CZQFieldValueList values;
    CZQFieldValueStruct pair;
    pair.SetFieldId(kSummary);
    pair.GetValue().SetChar("Theirs");
    values.Add(pair);
    CZQEntryId id;
    id.SetFromText(CGNString("000000000000001"));
    CZQStatusList status;
    ASSERT_TRUE(other->GetWorkspace()->GetServer("localhost")->SetEntry(CZQNameType("Sample"), id, values, 0, status));
  }
  DialogAnswerer errors;
  Enter(kSummary, "Mine");
  app_.boxes.clear();
  app_.answer = IDNO;
  EXPECT_EQ(0, view_->Save());
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ(0u, app_.boxes[0].find("This record has been updated by another user since you retrieved it. (ZQWARN 1203)"));
  std::vector<std::string> stamps = server_.OutputLines("2 stamp ");
  ASSERT_FALSE(stamps.empty());
  EXPECT_NE("0", stamps.back());
  EXPECT_EQ("Theirs", ServerSummary("000000000000001"));
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(4, view_->GetWindowMode());

  app_.answer = IDYES;
  EXPECT_EQ(1, view_->Save());
  stamps = server_.OutputLines("2 stamp ");
  EXPECT_EQ("0", stamps.back());
  EXPECT_EQ("Mine", ServerSummary("000000000000001"));
  EXPECT_EQ("Mine", Value(kSummary));
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(FormSaveTest, ADeleteWhileRecordingDeletesNothing)
{
  Open(2);
  view_->NewRequestOrSearch(2, 1);
  ASSERT_EQ(2, view_->GetWindowMode());
  qdk_->recorder.Start();
  ctltest::WhenWindowAppears("Delete -- Sample (localhost)",
                             [](HWND h) { SendMessageA(h, WM_COMMAND, IDOK, 0); });
  view_->OnDelete();
  const auto& steps = qdk_->recorder.GetActions();
  ASSERT_EQ(1u, steps.size());
  bool reported = false;
  for (const std::string& call : qdk_->calls)
    reported = reported || call.find("operation recorded but no database operation performed.") != std::string::npos;
  EXPECT_TRUE(reported);
  EXPECT_EQ("Printer jam", ServerSummary("000000000000001"));
  EXPECT_EQ("Scanner", ServerSummary("000000000000006"));
}

// The test server refuses the second write of a run.
class FormModifyAllTest : public FormSaveTest {
protected:
  std::string ExtraForms() const override { return FormSaveTest::ExtraForms() + "fail 2 8880 2\n"; }
};

TEST_F(FormModifyAllTest, AModifyAllAsksWithTheCountAndStopsAtARefusedWrite)
{
  Open(2, false);
  view_->SetFieldTextById(kSummary, "P%");
  view_->OnModifyAll();
  ASSERT_EQ(5, view_->GetWindowMode());
  Enter(kStatus, "Closed");
  DialogAnswerer errors;
  app_.boxes.clear();
  app_.answer = IDYES;
  EXPECT_EQ(0, view_->Save());
  ASSERT_FALSE(app_.boxes.empty());
  EXPECT_EQ("This operation will modify 3 entries.  Continue?", app_.boxes[0]);
  EXPECT_TRUE(HasText(errors.shown,
                      "Modify All operation failed during operation on request with ID 000000000000002. (ZQERR 1549)"))
      << ::testing::PrintToString(errors.shown) << ::testing::PrintToString(app_.boxes);
  // The first stays written, the third was not tried; the request id is
  // never sent.
  const std::vector<std::string> sets = server_.OutputLines("2 fields ");
  ASSERT_EQ(2u, sets.size());
  EXPECT_EQ(std::string::npos, (" " + sets[0]).find(" 1:"));
  EXPECT_EQ("Closed", ServerValue("000000000000001", kStatus));
  EXPECT_EQ("New", ServerValue("000000000000003", kStatus));
}

TEST_F(FormModifyAllTest, ANoToTheCountWritesNothing)
{
  Open(2, false);
  view_->SetFieldTextById(kSummary, "P%");
  view_->OnModifyAll();
  ASSERT_EQ(5, view_->GetWindowMode());
  Enter(kStatus, "Closed");
  app_.answer = IDNO;
  EXPECT_EQ(0, view_->Save());
  EXPECT_TRUE(server_.OutputLines("2 fields ").empty());
  EXPECT_EQ("New", ServerValue("000000000000001", kStatus));
}

// Sample with a real field given only its precision (low and high 0: no
// range) and a decimal field with a range, each request holding a value of
// both.
class FormRangeTest : public FormSaveTest {
protected:
  static constexpr uint32_t kWeight = 536870913, kPrice = 536870914;
  std::string ExtraForms() const override
  {
    std::string forms = FormSaveTest::ExtraForms();
    forms.insert(forms.find("vui "), "field 536870913 real Weight\noption 2\nprecision 2\n"
                                     "field 536870914 decimal Price\noption 2\nprecision 2\nrange 1.00 9.99\n");
    for (size_t at = forms.find("\n7 0\n"); at != std::string::npos; at = forms.find("\n7 0\n", at + 1))
      forms.insert(at + 5, "536870913 12.5\n536870914 5.00\n");
    return forms;
  }
};

TEST_F(FormRangeTest, ARealFieldWithoutARangeTakesItsLoadedValueAndAnyOther)
{
  DialogAnswerer errors;
  Open(2);
  ASSERT_EQ(4, view_->GetWindowMode());
  ASSERT_EQ("Printer jam", Value(kSummary));
  static const struct {
    uint32_t field;
    const char* text;  // null: the loaded value untouched
    bool saved;
  } kCases[] = {
      {kSummary, "Printer fixed", true},
      {kWeight, "-3", true},
      {kWeight, "70000", true},
      {kPrice, "10.00", false},
      {kPrice, "9.99", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
    const size_t nSets = server_.OutputLines("2 stamp ").size();
    Enter(c.field, c.text);
    EXPECT_EQ(c.saved ? 1 : 0, view_->Save());
    EXPECT_EQ(nSets + (c.saved ? 1 : 0), server_.OutputLines("2 stamp ").size());
    if (c.saved) {
      EXPECT_EQ(c.text, ServerValue("000000000000001", c.field).substr(0, strlen(c.text)));
    }
    // In the error dialog, the window's one box for its errors.
    EXPECT_EQ(!c.saved, HasText(errors.shown, "1.00-9.99"));
    errors.shown.clear();
    if (!c.saved)
      Enter(c.field, "5.00");
  }
}

// Sample's filters on the server, from the test's lines.
class FormFilterTest : public FormSaveTest {
protected:
  explicit FormFilterTest(const char* pszFilters) : filters_(pszFilters) {}
  std::string ExtraForms() const override
  {
    std::string forms = FormSaveTest::ExtraForms();
    return forms.insert(forms.find("vui "), filters_);
  }
  std::string filters_;
};

class FormFilterSetTest : public FormFilterTest {
protected:
  FormFilterSetTest() : FormFilterTest("filterset create 7 1\n") {}
};

class FormFilterFailTest : public FormFilterTest {
protected:
  FormFilterFailTest() : FormFilterTest("filterfail create 8880 Locked by the help desk\n") {}
};

TEST_F(FormFilterSetTest, TheValueAFilterAssignedShowsWhenTheRequestOpens)
{
  DialogAnswerer errors;
  Open(1);
  Enter(kSummary, "Fan loud");
  ASSERT_EQ(1, view_->Save());
  EXPECT_EQ("", Value(kStatus));
  view_->NewRequestOrSearch(2, 1);
  view_->SetFieldTextById(formflowtest::kRequestId, "000000000000007");
  view_->OnSearch();
  ctltest::Pump(50);
  ASSERT_EQ(4, view_->GetWindowMode());
  EXPECT_EQ("Fan loud", Value(kSummary));
  EXPECT_EQ("Assigned", Value(kStatus));
  EXPECT_TRUE(errors.shown.empty()) << ::testing::PrintToString(errors.shown);
}

TEST_F(FormFilterFailTest, ARefusedSubmitKeepsTheWindowAndWhatWasTyped)
{
  DialogAnswerer errors;
  Open(1);
  Enter(kSummary, "Fan loud");
  Enter(kStatus, "Assigned");
  EXPECT_EQ(0, view_->Save());
  EXPECT_TRUE(HasText(errors.shown, "Locked by the help desk")) << ::testing::PrintToString(errors.shown);
  EXPECT_EQ(1u, server_.OutputLines("3 fields").size());
  EXPECT_EQ(1, view_->GetWindowMode());
  EXPECT_EQ("Fan loud", Value(kSummary));
  EXPECT_EQ("Assigned", Value(kStatus));
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ("<not loaded>", ServerSummary("000000000000007"));
}

}  // namespace formsavetest
