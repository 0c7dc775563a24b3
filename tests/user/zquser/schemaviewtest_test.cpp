// The form view's answers to the outside test tool, as the tool meets them:
// a process of its own (zqhooktool) creates "QAZorvicDialogForm", sends
// one message to the view and reads the section back. Without the test
// switch nothing answers (the editors' caption request inside the program
// still does); with it the nineteen messages answer as the table says,
// texts stay inside the section, password fields read "***", a section
// that cannot be mapped answers -2, and lParam from outside is ignored.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "csalhook.h"
#include "formtest.h"
#include "formtestmsg.h"
#include "hooktool.h"

namespace schemaviewtesttest {

using hooktool::ToolAnswer;

class FormTestMessages : public formtest::HostedFormTest {
protected:
  explicit FormTestMessages(int nMode = 1) : HostedFormTest(nMode, "Probe") {}
  void SetUp() override
  {
    HostedFormTest::SetUp();
    WorkflowTestHook::Instance().AllowTestHook(true);
  }
  void TearDown() override
  {
    WorkflowTestHook::Instance().AllowTestHook(false);
    HostedFormTest::TearDown();
  }
  ToolAnswer Tool(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, const char* mode = "text",
                  const std::string& text = "")
  {
    return hooktool::Run(view_->m_hWnd, message, mode, text, wParam, lParam);
  }
};

class SearchFormTestMessages : public FormTestMessages {
protected:
  SearchFormTestMessages() : FormTestMessages(2) {}
};

constexpr char kUntouched[] = "untouched";

TEST_F(FormTestMessages, WithoutTheTestSwitchOnlyTheEditorsCaptionAnswers)
{
  WorkflowTestHook::Instance().AllowTestHook(false);
  Field(pDoc_, 8).SetValueFromText("Hello", 1);
  const UINT kMessages[] = {WM_FORMTEST_GETVALUE, WM_FORMTEST_GETMODE, WM_FORMTEST_GETACCESS, WM_FORMTEST_GETCAPTION};
  for (UINT message : kMessages) {
    SCOPED_TRACE(message);
    ToolAnswer answer = Tool(message, 8, 0, "text", kUntouched);
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ(kUntouched, answer.text);
  }
  ToolAnswer set = Tool(WM_FORMTEST_SETVALUE, 8, 0, "text", "Changed");
  EXPECT_EQ(0, set.result);
  EXPECT_EQ("Hello", Text(Field(pDoc_, 8)));
  // The popup editors ask from inside the program.
  CGNString caption;
  EXPECT_EQ(0, view_->SendMessage(WM_FORMTEST_GETCAPTION, 0, LPARAM(&caption)));
  EXPECT_STREQ("Probe (localhost)", caption);
}

TEST_F(FormTestMessages, TheNineteenMessages)
{
  CCSFieldInstance& summary = Field(pDoc_, 8);
  summary.SetValueFromText("Hello", 1);
  char colour[16];
  snprintf(colour, sizeof colour, "%d", int(summary.GetColour()));
  const std::string label = static_cast<const char*>(summary.GetCurrentLabel());
  const std::string font = static_cast<const char*>(summary.GetFont());
  static const char* const kNoText = nullptr;  // the section keeps kUntouched
  const struct {
    UINT message;
    WPARAM field;
    LPARAM prop;
    long result;
    const char* text;
  } kCases[] = {
      {WM_FORMTEST_GETVALUE, 8, 0, 0, "Hello"},
      {WM_FORMTEST_GETVALUE, 999, 0, -1, kNoText},
      {WM_FORMTEST_GETROWCOUNT, 8, 0, -1, kNoText},
      {WM_FORMTEST_GETPROPERTY, 8, 20, 0, "Brief"},
      {WM_FORMTEST_GETPROPERTY, 536870920, 20, 0, ""},
      {WM_FORMTEST_GETPROPERTY, 8, 0, -3, kNoText},
      {WM_FORMTEST_GETPROPERTY, 8, 15, -3, kNoText},
      {WM_FORMTEST_GETPROPERTY, 999, 20, -1, kNoText},
      {WM_FORMTEST_ISVISIBLE, 8, 0, 1, kNoText},
      {WM_FORMTEST_GETACCESS, 8, 0, 2, kNoText},
      {WM_FORMTEST_GETACCESS, 999, 0, -1, kNoText},
      {WM_FORMTEST_GETLABEL, 8, 0, 0, label.c_str()},
      {WM_FORMTEST_GETLABELFONT, 8, 0, 0, font.c_str()},
      {WM_FORMTEST_GETLABELCOLOR, 8, 0, 0, colour},
      {WM_FORMTEST_GETVIEWID, 0, 0, 0, "536870912"},
      {WM_FORMTEST_GETFORMNAME, 0, 0, 0, "Probe"},
      {WM_FORMTEST_GETSERVER, 0, 0, 0, "localhost"},
      {WM_FORMTEST_GETMENUNAME, 8, 0, 0, "Colours"},
      {WM_FORMTEST_GETMENUNAME, 536870920, 0, -1, kNoText},
      {WM_FORMTEST_GETFOCUSFIELD, 0, 0, -1, kNoText},
      {WM_FORMTEST_GETMODE, 0, 0, 1, kNoText},
      {WM_FORMTEST_GETAPPLIST, 0, 0, -1, kNoText},
      {WM_FORMTEST_ISINVIEW, 8, 0, 1, kNoText},
      {WM_FORMTEST_GETCAPTION, 0, 0, 0, "Probe (localhost)"},
      {WM_FORMTEST_ISMODIFIED, 8, 0, 0, kNoText},
      {WM_FORMTEST_ISMODIFIED, 999, 0, -1, kNoText},
  };
  summary.SetModified(false);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "message " << c.message << " field " << c.field << " prop " << c.prop);
    ToolAnswer answer = Tool(c.message, c.field, c.prop, "text", kUntouched);
    EXPECT_EQ(c.result, answer.result);
    EXPECT_EQ(c.text ? c.text : kUntouched, answer.text);
  }
  // Without the section: -2 once the field is found, -1 before.
  EXPECT_EQ(-2, Tool(WM_FORMTEST_GETVALUE, 8, 0, "none").result);
  EXPECT_EQ(-1, Tool(WM_FORMTEST_GETVALUE, 999, 0, "none").result);
  EXPECT_EQ(-3, Tool(WM_FORMTEST_GETPROPERTY, 8, 15, "none").result);
  EXPECT_EQ(1, Tool(WM_FORMTEST_ISVISIBLE, 8, 0, "none").result);
}

TEST_F(FormTestMessages, SetValueMarksTheWindowModifiedOnce)
{
  ASSERT_FALSE(pDoc_->IsModified());
  ToolAnswer set = Tool(WM_FORMTEST_SETVALUE, 8, 0, "text", "From the tool");
  EXPECT_EQ(0, set.result);
  EXPECT_EQ("From the tool", Text(Field(pDoc_, 8)));
  EXPECT_TRUE(pDoc_->IsModified());
  EXPECT_TRUE(view_->IsEdited());
  // The view is marked already: the document's flag is left as it is.
  pDoc_->CDocument::SetModifiedFlag(FALSE);
  EXPECT_EQ(0, Tool(WM_FORMTEST_SETVALUE, 8, 0, "text", "Again").result);
  EXPECT_EQ("Again", Text(Field(pDoc_, 8)));
  EXPECT_FALSE(pDoc_->IsModified());
  EXPECT_EQ(-2, Tool(WM_FORMTEST_SETVALUE, 8, 0, "none").result);
  EXPECT_EQ(-1, Tool(WM_FORMTEST_SETVALUE, 999, 0, "text", "x").result);
}

TEST_F(FormTestMessages, AccessFollowsWorkflow)
{
  EXPECT_EQ(2, Tool(WM_FORMTEST_GETACCESS, 8).result);
  view_->SetFieldReadOnly(8);
  EXPECT_EQ(1, Tool(WM_FORMTEST_GETACCESS, 8).result);
  view_->SetFieldDisabled(8);
  EXPECT_EQ(3, Tool(WM_FORMTEST_GETACCESS, 8).result);
  view_->HideField(8);
  EXPECT_EQ(0, Tool(WM_FORMTEST_ISVISIBLE, 8).result);
}

TEST_F(FormTestMessages, FocusFieldIsTheFocusedSymbolsField)
{
  EXPECT_EQ(-1, Tool(WM_FORMTEST_GETFOCUSFIELD).result);
  AddFor(8, RECT{10, 10, 110, 30});
  view_->SetFocusToField(8);
  ASSERT_TRUE(view_->IsFieldFocused(8));
  ToolAnswer answer = Tool(WM_FORMTEST_GETFOCUSFIELD);
  EXPECT_EQ(0, answer.result);
  EXPECT_EQ("8", answer.text);
}

TEST_F(FormTestMessages, PlacesReadTopLeftBottomRight)
{
  const POINT at = session_.ScalePoint(90, 130, 9, 13);
  const POINT size = session_.ScalePoint(900, 1300, 9, 13);
  char expected[64];
  snprintf(expected, sizeof expected, "%d,%d,%d,%d", int(at.y), int(at.x), int(at.y + size.y), int(at.x + size.x));
  ToolAnswer box = Tool(WM_FORMTEST_GETPROPERTY, 8, 3);
  EXPECT_EQ(0, box.result);
  EXPECT_EQ(expected, box.text);
  // One point: its place with a size of -1 each, taken as 16-bit numbers.
  const POINT one = session_.ScalePoint(18, 26, 9, 13);
  const POINT minus = session_.ScalePoint(-1, -1, 9, 13);
  snprintf(expected, sizeof expected, "%d,%d,%d,%d", int(one.y), int(one.x), int(one.y) + uint16_t(minus.y),
           int(one.x) + uint16_t(minus.x));
  box = Tool(WM_FORMTEST_GETPROPERTY, 8, 21);
  EXPECT_EQ(0, box.result);
  EXPECT_EQ(expected, box.text);
}

TEST_F(FormTestMessages, PasswordsReadMasked)
{
  static const struct {
    WPARAM field;
  } kCases[] = {{102}, {123}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    Field(pDoc_, uint32_t(c.field)).SetValueFromText("hunter2", 1);
    ToolAnswer answer = Tool(WM_FORMTEST_GETVALUE, c.field);
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ("***", answer.text);
  }
}

TEST_F(FormTestMessages, TextsStayInsideTheSection)
{
  // A value longer than the tool's page is cut to the page, NUL included.
  const std::string longText(5000, 'v');
  Field(pDoc_, 8).SetValueFromText(longText.c_str(), 1);
  ToolAnswer answer = Tool(WM_FORMTEST_GETVALUE, 8);
  EXPECT_EQ(0, answer.result);
  EXPECT_EQ(std::string(4095, 'v'), answer.text);
  // A section without a NUL is read to its end and no further.
  EXPECT_EQ(0, Tool(WM_FORMTEST_SETVALUE, 8, 0, "fill").result);
  CGNString stored;
  Field(pDoc_, 8).GetValueText(stored);
  EXPECT_EQ(std::string(4096, 'x'), static_cast<const char*>(stored));
  // A section that cannot be mapped for writing is no section.
  EXPECT_EQ(-2, Tool(WM_FORMTEST_GETVALUE, 8, 0, "readonly").result);
  EXPECT_EQ(-2, Tool(WM_FORMTEST_SETVALUE, 8, 0, "readonly").result);
  EXPECT_EQ(std::string(4096, 'x'), Text(Field(pDoc_, 8)));
}

TEST_F(FormTestMessages, CaptionFromOutsideIgnoresLParam)
{
  // An address of the tool's process must not be written to.
  ToolAnswer answer = Tool(WM_FORMTEST_GETCAPTION, 0, 0x12345678);
  EXPECT_EQ(0, answer.result);
  EXPECT_EQ("Probe (localhost)", answer.text);
}

TEST_F(SearchFormTestMessages, SearchCaptionTakesProperty209)
{
  ToolAnswer answer = Tool(WM_FORMTEST_GETCAPTION);
  EXPECT_EQ(0, answer.result);
  EXPECT_EQ("Find Probes (localhost)", answer.text);
  EXPECT_EQ(2, Tool(WM_FORMTEST_GETMODE).result);
}

}  // namespace schemaviewtesttest
