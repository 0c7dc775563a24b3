// Values between a form view's field symbols and their fields: what a box
// shows as the focus leaves it is what its field holds (a text the field
// cannot hold refused there), a popup editor's OK, a typed
// hour completed to a time, full-width digits of DIGIT fields, the search
// bar's field, the modify-all mark, a text too long to show whole (the
// field keeps it whole), global fields shared with the other windows, and
// the popup editor check.
#include <gtest/gtest.h>

#include <string>

#include "ctltest.h"
#include "csvalue.h"
#include "diary.h"
#include "editfield.h"
#include "editor.h"
#include "errordlg.h"
#include "formframetest.h"
#include "formwindows.h"
#include "querybar.h"
#include "qdkadapter.h"
#include "schemaviewsymbolstest.h"
#include "zquserres.h"

namespace schemaviewvaluestest {

using symfactorytest::SymbolFactoryTest;

class SymbolValueTest : public SymbolFactoryTest {
protected:
  // Types the text into the field's symbol and stores it.
  void Type(formtest::LoggingFormView* view, uint32_t id, const char* text, size_t window = 0)
  {
    auto* edit = dynamic_cast<EditField*>(Symbol(view, id, window));
    ASSERT_TRUE(edit) << id;
    edit->SetText(text);
    view->StoreSymbolValue(&Field(docs_[window], id), 1);
  }
};

// Number and time fields of each kind beside the form's own.
class HeldValueTest : public SymbolValueTest {
protected:
  std::string Fixture() const override
  {
    std::string forms = SymbolValueTest::Fixture();
    const std::string v = symfactorytest::kView;
    forms.insert(forms.find("vui "), "field 536870960 real Ratio\nprecision 3\ndisplayprop " + v +
                                         " 3 coords:3000,130\n"
                                         "field 536870961 decimal Amount\nprecision 2\ndisplayprop " + v +
                                         " 3 coords:3000,520\n"
                                         "field 536870962 timeofday Clock\ndisplayprop " + v + " 3 coords:3000,900\n"
                                         "field 536870963 diary Notes\ndisplayprop " + v + " 3 coords:3000,1300\n");
    return forms;
  }
};

// What the box shows as the focus leaves a field is what the field holds:
// a number the kind reads otherwise shows as read, and a text the kind
// cannot hold is refused with its message, the field keeping its value
// (and its modified mark) and the box showing that value again.
TEST_F(HeldValueTest, LeavingAFieldShowsWhatItHolds)
{
  ctltest::TestUserApp app;
  auto* view = Open(1);
  ASSERT_TRUE(view);
  static const struct {
    uint32_t id;
    const char *before, *typed;
    bool held;
    const char* shown;  // when held: what the box shows after
  } kCases[] = {
      {536870960, "2.5", "3.14159", true, "3.142"},
      {536870960, "2.5", "1e400", false, nullptr},
      {536870960, "2.5", "2.5x", false, nullptr},
      {536870961, "1.25", "1,5", false, nullptr},
      {536870961, "1.25", " 7 ", true, "7"},
      {536870962, "10:30:00", "25:61:00", false, nullptr},
      {536870915, "42", "99999999999", false, nullptr},
      {536870915, "42", "17", true, "17"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
    CCSFieldInstance& field = Field(docs_[0], c.id);
    field.SetValueFromText(c.before, 1);
    field.SetModified(false);
    CGNString kept;
    field.GetValueText(kept);
    view->RefreshFieldSymbols(true);
    auto* edit = dynamic_cast<EditField*>(Symbol(view, c.id));
    ASSERT_TRUE(edit);
    edit->SetText(c.typed);
    int refused = 0;
    std::string message;
    ctltest::WhenWindowAppears("VU Zevavo Vida - Error", [&](HWND h) {
      ++refused;
      message = ctltest::TextOf(GetDlgItem(h, IDC_ERROR_TEXT));
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(c.held, view->StoreLeavingField(&field));
    CGNString held, shown;
    field.GetValueText(held);
    view->GetSymbolText(&field, shown);
    EXPECT_EQ(std::string(held), std::string(shown));
    EXPECT_EQ(0, field.GetValue()->GetErrorNumber());
    if (c.held) {
      EXPECT_EQ(0, refused);
      EXPECT_STREQ(c.shown, shown);
      EXPECT_TRUE(field.IsModified());
    } else {
      EXPECT_EQ(1, refused);
      EXPECT_NE(std::string::npos, message.find(c.typed)) << message;
      EXPECT_EQ(std::string(kept), std::string(held));
      EXPECT_FALSE(field.IsModified());
    }
  }
}

// OK in a field's popup editor puts the text into the field and marks it
// modified, before the focus ever leaves the field.
TEST_F(HeldValueTest, PopupEditorOkStoresIntoTheField)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  for (uint32_t id : {536870963u, 536870913u}) {
    SCOPED_TRACE(id);
    auto* edit = dynamic_cast<EditField*>(Symbol(view, id));
    ASSERT_TRUE(edit);
    CCSFieldInstance& field = Field(docs_[0], id);
    field.SetModified(false);
    HWND popup = nullptr;
    if (id == 536870963u) {
      edit->OpenDiaryDialog(view->m_hWnd);
      ASSERT_TRUE(edit->GetDiaryEditor());
      edit->GetDiaryEditor()->SetEditorText("a new entry");
      popup = edit->GetDiaryEditor()->m_hWnd;
    } else {
      edit->OpenTextEditor(view->m_hWnd);
      ASSERT_TRUE(edit->GetTextEditor());
      edit->GetTextEditor()->SetEditorText("a new entry");
      popup = edit->GetTextEditor()->m_hWnd;
    }
    ASSERT_TRUE(IsWindow(popup));
    SendMessageA(popup, WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ("a new entry", Text(field));
    EXPECT_TRUE(field.IsModified());
    CGNString shown;
    view->GetSymbolText(&field, shown);
    EXPECT_EQ("a new entry", std::string(shown));
  }
}

TEST_F(SymbolValueTest, TypedHourBecomesATime)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  CCSFieldInstance& stamp = Field(docs_[0], 536870925);
  char sep[4] = ":";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, sep, sizeof sep);
  static const struct {
    const char* typed;
    std::string same;  // what the value reads as when typed in full
  } kCases[] = {
      {"14", std::string("14") + sep + "0"},
      {"0", std::string("0") + sep + "0"},
      {"24", "24"},
      {"7a", "7a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    Type(view, 536870925, c.typed);
    // The same text read by the field's own value kind.
    CGNString want, got;
    stamp.GetValueText(got);
    const int gotError = stamp.GetValue()->GetErrorNumber();
    stamp.SetValueFromText(c.same.c_str(), 1);
    stamp.GetValueText(want);
    EXPECT_EQ(std::string(want), std::string(got));
    EXPECT_EQ(stamp.GetValue()->GetErrorNumber(), gotError);
  }
  // An empty symbol gives a null value.
  Type(view, 536870925, "");
  EXPECT_TRUE(IsNull(stamp));
}

TEST_F(SymbolValueTest, DigitFieldsStoreFullWidthDigitsAsAscii)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  // "12" in full-width digits, in UTF-8.
  Type(view, 536870917, "\xEF\xBC\x91\xEF\xBC\x92");
  EXPECT_EQ("12", Text(Field(docs_[0], 536870917)));
  Type(view, 536870918, "\xEF\xBC\x91\xEF\xBC\x92");
  EXPECT_EQ("\xEF\xBC\x91\xEF\xBC\x92", Text(Field(docs_[0], 536870918)));
}

TEST_F(SymbolValueTest, ModifyAllMarkOnlyOnChange)
{
  auto* view = Open(5);
  ASSERT_TRUE(view);
  CCSFieldInstance& plain = Field(docs_[0], 536870913);
  plain.SetValueFromText("same", 1);
  plain.SetModified(false);
  view->RefreshFieldSymbols(true);
  Type(view, 536870913, "same");
  EXPECT_FALSE(plain.GetState() & CCSFieldInstance::kModifyAllMark);
  Type(view, 536870913, "other");
  EXPECT_TRUE(plain.GetState() & CCSFieldInstance::kModifyAllMark);
}

TEST_F(SymbolValueTest, TooLongTextIsShownCutAndKeptWhole)
{
  ctltest::TestUserApp app;
  auto* view = Open(1);
  ASSERT_TRUE(view);
  CCSFieldInstance& plain = Field(docs_[0], 536870913);
  const std::string whole(2000001, 'x');
  plain.SetValueFromText(whole.c_str(), 1);
  int shown = 0;
  std::string text;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Warning", [&](HWND h) {
    ++shown;
    text = ctltest::TextOf(GetDlgItem(h, IDC_ERROR_TEXT));
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  view->RefreshFieldSymbols(true);
  EXPECT_EQ(1, shown);
  EXPECT_NE(std::string::npos, text.find("Text field is too long; only first 2,000,000 characters")) << text;
  // Message 1235, a warning, naming the field by its label.
  EXPECT_NE(std::string::npos, text.find("Field Name: Plain (ZQWARN 1235)")) << text;
  CGNString symbolText;
  view->GetSymbolText(&plain, symbolText);
  EXPECT_EQ(2000000u, symbolText.GetLength());
  // Shown again (the links of the same request ran): no second warning.
  view->RefreshFieldSymbols(true);
  EXPECT_EQ(1, shown);
  // Stored back unchanged, the value stays whole.
  view->RefreshFieldSymbols(false);
  EXPECT_EQ(whole.size(), Text(plain).size());
  // Exactly 2,000,000 bytes are shown whole without a warning.
  plain.SetValueFromText(whole.substr(1).c_str(), 1);
  shown = 0;
  view->RefreshFieldSymbols(true);
  EXPECT_EQ(0, shown);
}

TEST_F(SymbolValueTest, GlobalFieldReachesTheOtherWindow)
{
  ctltest::TestUserApp app;
  // The form windows registered with the application, which shares the
  // global fields among them.
  forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
  auto* first = Open(1);
  auto* second = Open(1);
  ASSERT_TRUE(first && second);
  // The second window has taken the session's globals already.
  CCSFieldInstanceList none;
  second->TakeGlobalFieldValues(none, true);
  Field(docs_[0], 1000001).SetModified(true);
  Type(first, 1000001, "shared text");
  EXPECT_EQ("shared text", Text(Field(docs_[1], 1000001)));
  EXPECT_FALSE(Field(docs_[0], 1000001).IsModified());
  windows_.Clear();
  forms_.reset();
}

TEST_F(SymbolValueTest, PopupEditorOneCharacterOff)
{
  auto* view = Open(1);
  ASSERT_TRUE(view);
  auto* plain = dynamic_cast<EditField*>(Symbol(view, 536870913));
  ASSERT_TRUE(plain);
  plain->SetText("popup text");
  plain->OpenTextEditor(view->m_hWnd);
  ASSERT_TRUE(plain->GetTextEditor());
  EXPECT_FALSE(view->DetectPopupEditorChanges());
  plain->GetTextEditor()->SetEditorText("popup texT");
  EXPECT_TRUE(view->DetectPopupEditorChanges());
  view->SavePopupEditorChanges();
  EXPECT_FALSE(view->DetectPopupEditorChanges());
  CGNString text;
  view->GetSymbolText(&Field(docs_[0], 536870913), text);
  EXPECT_EQ("popup texT", std::string(text));
}

// The program's own search window of the form, in its frame.
class SymbolFrameTest : public formframetest::FormFrameTest {
protected:
  std::string ExtraForms() const override { return symfactorytest::SymFixture(""); }
  SymbolSession session_{GetModuleHandleA(nullptr)};
};

TEST_F(SymbolFrameTest, SearchBarFieldTakesTheBarsTextAndTheFormShows)
{
  CUserChildFrame* pFrame = OpenWindow("Sym", 2);
  ASSERT_TRUE(pFrame) << StatusText();
  CMDIFormView* view = pFrame->GetFormView();
  ASSERT_TRUE(view);
  view->SetSymbolSession(&session_);
  view->BuildForm(true, false);
  ASSERT_TRUE(view->GetSymbolList());
  view->GetSchemaAdapter()->SetSearchCriteria(CGNString("'Plain' = \"x\""), false, true);
  CCSFieldInstance* bar = view->FindField(1005);
  ASSERT_TRUE(bar);
  auto* edit = dynamic_cast<EditField*>(view->GetFieldSymbol(bar));
  ASSERT_TRUE(edit);
  edit->SetText("something else");
  view->StoreSymbolValue(bar, 1);
  ASSERT_TRUE(bar->GetValue());
  EXPECT_EQ("'Plain' = \"x\"", std::string(bar->GetValue()->GetCharString()));
  ::RedrawWindow(pFrame->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(pFrame->m_hWnd, "symbolform.bmp"));
}

}  // namespace schemaviewvaluestest
