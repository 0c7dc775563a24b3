// Values between a form view's field symbols and their fields: a typed
// hour completed to a time, full-width digits of DIGIT fields, the search
// bar's field, the modify-all mark, a text too long to show whole (the
// field keeps it whole), global fields shared with the other windows, and
// the popup editor check.
#include <gtest/gtest.h>

#include <string>

#include "ctltest.h"
#include "csvalue.h"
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
