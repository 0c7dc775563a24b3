// The form's root list and the form's field symbols on a hosted submit
// window of form Demo: the form colour and the live editor's colour, the
// print key, the focus moving through scripted "On Lose Focus" and "On Gain
// Focus" links (fields A 8, B 536870913 and C 3000001), the button's focus
// rule, a page's first showing with the tables it loads, the popup editors'
// stored sizes, the character menus walked from the server, and the
// currency field's tip, dialog and changes.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "afxids.h"
#include "csalengine.h"
#include "csfldinst.h"
#include "ctltest.h"
#include "diary.h"
#include "formhost.h"
#include "formtest.h"
#include "osconfig.h"
#include "picwin.h"
#include "sympage.h"
#include "symviewtest.h"
#include "usrbutton.h"
#include "usrsympage.h"
#include "usreditfield.h"
#include "usrsymlist.h"
#include "usrsymtest.h"
#include "usrtablerows.h"
#include "zfcfunccur.h"
#include "zfcvalue.h"

namespace usrsymlisttest {

using usrsymtest::FormSymbolsTest;
using usrsymtest::kFieldA;
using usrsymtest::kFieldB;
using usrsymtest::kFieldC;

TEST_F(FormSymbolsTest, TheFormColourStartsGreyRepaintsOnceAndGivesWayToAccessibleMode)
{
  // A new list is grey; the hosted view has given its own the window's colour.
  CUsrSymbolList fresh(view_, &session_, 0, "Demo", view_->m_hWnd, 0);
  EXPECT_EQ(COLORREF(12632256), fresh.GetBackgroundColor());
  EXPECT_EQ(RGB(192, 220, 192), list_->GetBackgroundColor());
  const COLORREF blue = RGB(10, 20, 200);
  int invalidated = 0;
  for (int i = 0; i < 2; ++i) {
    ValidateRect(view_->m_hWnd, nullptr);
    list_->SetBackgroundColor(blue);
    RECT update{};
    invalidated += GetUpdateRect(view_->m_hWnd, &update, FALSE) ? 1 : 0;
  }
  EXPECT_EQ(1, invalidated);
  EXPECT_EQ(blue, list_->GetBackgroundColor());
  LOGBRUSH brush{};
  GetObjectA(list_->GetBackgroundBrush(), sizeof brush, &brush);
  EXPECT_EQ(blue, brush.lbColor);

  session_.SetAccessibleMode(TRUE);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), list_->GetBackgroundColor());
  session_.SetAccessibleMode(FALSE);
  EXPECT_EQ(blue, list_->GetBackgroundColor());
}

TEST_F(FormSymbolsTest, TheLiveEditorTakesTheFormColourOnlyForAReadOnlyField)
{
  CUsrEditField* a = AddEdit(kFieldA, 10, 1);
  CUsrEditField* b = AddEdit(kFieldB, 50, 2);
  b->SetReadOnly(TRUE);
  const COLORREF blue = RGB(10, 20, 200);
  list_->SetBackgroundColor(blue);
  // The rich edit answers the colour it had before each change.
  auto shown = [] {
    HWND editor = EditField::GetLiveEditor() ? EditField::GetLiveEditor()->m_hWnd : nullptr;
    if (!editor)
      return COLORREF(CLR_INVALID);
    const COLORREF c = COLORREF(SendMessageA(editor, CUsrSymbolList::kSetEditorBackground, 0, RGB(1, 2, 3)));
    SendMessageA(editor, CUsrSymbolList::kSetEditorBackground, 0, c);
    return c;
  };
  static const struct {
    int field;
    COLORREF colour;
  } kCases[] = {{0, GetSysColor(COLOR_WINDOW)}, {1, blue}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.field);
    CUsrEditField* f = k.field ? b : a;
    Click(f);
    ASSERT_EQ(f, EditField::GetEditorOwner());
    list_->UpdateEditorBackground();
    EXPECT_EQ(k.colour, shown());
  }
}

TEST_F(FormSymbolsTest, ATablesPrintKeyPostsPreviewOrPrint)
{
  for (BOOL preview : {TRUE, FALSE}) {
    SCOPED_TRACE(preview);
    list_->Print(preview);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, view_->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(WPARAM(preview ? 57609 : 57607), msg.wParam);
  }
}

TEST_F(FormSymbolsTest, ALoseFocusLinkThatSendsTheFocusToBDecidesWhereAClickLands)
{
  CUsrEditField* a = AddEdit(kFieldA, 10, 1);
  CUsrEditField* b = AddEdit(kFieldB, 50, 2);
  CUsrEditField* c = AddEdit(kFieldC, 90, 3);
  Click(a);
  ASSERT_EQ(kFieldA, Focused());
  links_.loseSendsTo[kFieldA] = kFieldB;
  links_.ran.clear();
  Click(c);
  EXPECT_EQ(kFieldB, Focused());
  EXPECT_EQ((std::vector<std::string>{"lose 8", "gain 536870913"}), links_.ran);

  // From A again, a click on B itself is let through.
  links_.loseSendsTo.clear();
  Click(a);
  links_.loseSendsTo[kFieldA] = kFieldB;
  Click(b);
  EXPECT_EQ(kFieldB, Focused());
  EXPECT_EQ(nullptr, list_->GetFocusLeaveGuard());
  EXPECT_EQ(a, list_->GetLastLeftSymbol());
}

TEST_F(FormSymbolsTest, FailingLinksKeepTheFocusOrSendItBack)
{
  CUsrEditField* a = AddEdit(kFieldA, 10, 1);
  AddEdit(kFieldB, 50, 2);
  CUsrEditField* c = AddEdit(kFieldC, 90, 3);
  Click(a);
  ASSERT_EQ(kFieldA, Focused());
  static const struct {
    const char* failing;
    std::vector<std::string> ran;
  } kCases[] = {
      {"lose 8", {"lose 8"}},
      {"gain 3000001", {"lose 8", "gain 3000001"}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.failing);
    links_.failing = {k.failing};
    links_.ran.clear();
    Click(c);
    EXPECT_EQ(kFieldA, Focused());
    EXPECT_EQ(k.ran, links_.ran);
  }
  EXPECT_EQ(nullptr, list_->GetLastLeftSymbol());
}

TEST_F(FormSymbolsTest, TabMovesOnWithoutAGuide)
{
  CUsrEditField* a = AddEdit(kFieldA, 10, 1);
  AddEdit(kFieldB, 50, 2);
  Click(a);
  SendMessageA(view_->m_hWnd, WM_CHAR, VK_TAB, 0);
  EXPECT_EQ(kFieldB, Focused());
  list_->FocusNextSymbol(list_->GetActiveSymbol(), view_->m_hWnd, TRUE);
  EXPECT_EQ(kFieldA, Focused());
}

TEST_F(FormSymbolsTest, AButtonTakesTheFocusOnlyInARunningFormAndForAField)
{
  auto* button = new CUsrButton(list_, "Go", RECT{10, 130, 90, 154}, nullptr, 0, FALSE, FALSE, FALSE);
  list_->AddChild(button);
  EXPECT_FALSE(button->CanTabTo(0, FALSE));
  Bind(button, kFieldC);
  static const struct {
    int mode;
    BOOL takes;
  } kCases[] = {{0, TRUE}, {1, FALSE}, {2, FALSE}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.mode);
    list_->m_mode = k.mode;
    EXPECT_EQ(k.takes, button->CanTabTo(0, FALSE));
  }
  list_->m_mode = 0;
}

// The page's first showing in each window mode, with and without
// "RefreshTablesOnLoad".
// A table symbol standing in for the form's tables: it counts its loads.
class StandInTable : public symviewtest::Field, public CUsrTableRows {
public:
  using symviewtest::Field::Field;
  bool loaded = false;
  int loads = 0;
  bool HasLoadedRows() const override { return loaded; }
  void LoadRows() override { ++loads, loaded = true; }
};

// Form Tables: table Rows (536870940) asks to load when its page first
// shows (display property 226), table Plain (536870941) does not.
class PageFirstShowTest : public FormSymbolsTest {
protected:
  PageFirstShowTest() : FormSymbolsTest("Tables") {}
  std::string Fixture() const override
  {
    return std::string(formtest::kFields) +
           "form Tables\nfield 1 char Request ID\nfield 536870940 table Rows\nlabel 536870912 Rows\ndisplayprop 536870912 226 enum:1\n"
           "field 536870941 table Plain\nlabel 536870912 Plain\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  }
  void SetUp() override
  {
    FormSymbolsTest::SetUp();
    rows_ = AddTable(536870940, 110);
    plain_ = AddTable(536870941, 150);
  }
  StandInTable* AddTable(uint32_t id, int top)
  {
    auto* table = new StandInTable(list_, "table", RECT{10, top, 280, top + 30});
    list_->AddChild(table);
    Bind(table, id);
    return table;
  }
  void SetRefresh(const char* value)
  {
    OSSetConfig(CGNString(value), CGNString("Query"), CGNString("RefreshTablesOnLoad"),
                CGNString(app_.m_strProfileName));
  }
  ctltest::TestUserApp app_;
  StandInTable* rows_ = nullptr;
  StandInTable* plain_ = nullptr;
};

TEST_F(PageFirstShowTest, OnlyModifyModeWithTableRefreshLoadsTheTablesAndMarksThePageShown)
{
  static const struct {
    int mode;
    const char* refresh;
    bool loaded;  // before the page shows
    int result;
    BOOL shown;
    int loads;
  } kCases[] = {{1, "1", false, 1, FALSE, 0}, {3, "1", false, 3, FALSE, 0}, {4, "", false, 1, FALSE, 0},
                {4, "0", false, 1, FALSE, 0}, {4, "1", false, 1, TRUE, 1},  {4, "1", true, 1, TRUE, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::to_string(k.mode) + " \"" + k.refresh + "\" " + std::to_string(k.loaded));
    SetRefresh(k.refresh);
    view_->SetWindowMode(k.mode);
    rows_->loaded = plain_->loaded = k.loaded;
    rows_->loads = plain_->loads = 0;
    const RECT bounds{10, 10, 200, 100};
    auto* page = new CUsrSymPage(view_, list_, &bounds, "Page");
    list_->AddChild(page);
    page->OnFirstShow();
    EXPECT_EQ(k.result, page->GetFirstShowResult());
    EXPECT_EQ(k.shown, page->WasShown());
    EXPECT_EQ(k.loads, rows_->loads);
    EXPECT_EQ(0, plain_->loads);
  }
}

TEST_F(PageFirstShowTest, TheTablesLoadWhenTheUserFirstOpensTheirPageNotBefore)
{
  SetRefresh("1");
  view_->SetWindowMode(4);
  RECT bounds{10, 10, 280, 100};
  auto* holder = new SymPageHolder(list_, &bounds);
  list_->AddChild(holder);
  for (const char* name : {"One", "Two"}) {
    RECT b{0, 0, 100, 100};
    auto* page = new CUsrSymPage(view_, holder, &b, name);
    page->SetPageName(name);
    page->SymbolList::SetIndex(name[0] == 'O' ? 1 : 2);
    holder->AddChild(page);
  }
  holder->SelectTab(0);
  ctltest::Pump(20);
  EXPECT_EQ(0, rows_->loads);
  static const struct {
    int tab;
    int loads;
  } kClicks[] = {{1, 1}, {0, 1}, {1, 1}};
  for (const auto& c : kClicks) {
    SCOPED_TRACE(c.tab);
    RECT tab;
    ASSERT_TRUE(holder->GetItemRect(c.tab, &tab));
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageA(*holder, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(*holder, WM_LBUTTONUP, 0, at);
    ctltest::Pump(20);
    EXPECT_EQ(c.tab, holder->GetCurSel());
    EXPECT_EQ(c.loads, rows_->loads);
    EXPECT_EQ(0, plain_->loads);
  }
}

class EditorSizeTest : public ::testing::Test {
protected:
  std::string Stored(const char* section, const char* key)
  {
    CGNString value;
    OSGetConfig(value, CGNString(""), CGNString(section), CGNString(key), CGNString(app_.m_strProfileName));
    return static_cast<const char*>(value);
  }
  void Store(const char* section, const char* key, const char* value)
  {
    OSSetConfig(CGNString(value), CGNString(section), CGNString(key), CGNString(app_.m_strProfileName));
  }
  ctltest::TestUserApp app_;
};

TEST_F(EditorSizeTest, SizesAreStoredByEditorAndOnlyUsableOnesComeBack)
{
  int cx = -1, cy = -1;
  LoadUsrEditorSize(1, cx, cy);
  EXPECT_EQ(0, cx);
  EXPECT_EQ(0, cy);

  SaveUsrEditorSize(1, 420, 310);
  SaveUsrEditorSize(0, 500, 200);
  SaveUsrEditorSize(2, 9, 9);
  EXPECT_EQ("420", Stored("Popup Diary Editor", "DiaryWidth"));
  EXPECT_EQ("310", Stored("Popup Diary Editor", "DiaryHeight"));
  EXPECT_EQ("500", Stored("Popup Text Editor", "TextWidth"));
  EXPECT_EQ("200", Stored("Popup Text Editor", "TextHeight"));
  LoadUsrEditorSize(1, cx, cy);
  EXPECT_EQ(420, cx);
  EXPECT_EQ(310, cy);

  const std::string huge = std::to_string(GetSystemMetrics(SM_CXVIRTUALSCREEN) + 1);
  static const struct {
    const char* width;
    const char* height;
  } kUnusable[] = {{"0", "300"}, {"-40", "300"}, {"400", "-1"}, {"abc", "300"}, {"", ""}};
  for (const auto& k : kUnusable) {
    SCOPED_TRACE(std::string(k.width) + "x" + k.height);
    Store("Popup Diary Editor", "DiaryWidth", k.width);
    Store("Popup Diary Editor", "DiaryHeight", k.height);
    LoadUsrEditorSize(1, cx, cy);
    EXPECT_EQ(0, cx);
    EXPECT_EQ(0, cy);
  }
  Store("Popup Diary Editor", "DiaryWidth", huge.c_str());
  Store("Popup Diary Editor", "DiaryHeight", "300");
  LoadUsrEditorSize(1, cx, cy);
  EXPECT_EQ(0, cx);
}

}  // namespace usrsymlisttest

namespace usrsymlisttest {

// Form Menus: field 8 names the list menu Shades (with a submenu), field
// 536870913 names none. The server's currencies name USD only.
class ServerFormTest : public formtest::FormWindowsTest {
protected:
  explicit ServerFormTest(const char* pszForm = "Menus") : form_(pszForm) {}
  void SetUp() override
  {
    GetMessageCatalog();
    StartCache(std::string(formtest::kFields) +
               "form Menus\nfield 1 char Request ID\nfield 8 char Summary\ncharmenu Shades\n"
               "field 536870913 char Notes\nfield 536870914 char Shade\ncharmenu Gone\n"
               "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
               "menu Shades\nitem Red=r\nsubmenu More\nitem Blue=b\nend\n"
               "form Currencies\nfield 1 char Id\nfield 8 char Name\nfield 1521 char Code\n"
               "field 1522 integer Precision\nfield 1525 selection State\n"
               "entry\n1521 USD\n1522 2\n8 US Dollar\n1525 0\n"
               "form Money\nfield 1 char Id\nfield 536870950 currency Price\nlabel 536870912 Unit Price\n"
               "functional EUR 2\nfunctional JPY 0\nallowed USD 2\nvui 536870912 Main\nvuilabel 536870912 Main\n"
               "defaultvui Main\n");
    forms_ = std::make_unique<CFormWindows>(windows_, qdk_.get());
    pDoc_ = Submit(form_);
    ASSERT_TRUE(pDoc_) << StatusText();
    ASSERT_TRUE(windows_.Host(0, 300, 200));
    view_ = &windows_.View(0);
    view_->SetSymbolSession(&session_);
    view_->BuildForm(true, false);
  }
  CUsrEditField* Add(uint32_t id)
  {
    SymbolMainList* list = view_->GetSymbolList();
    auto* f = new CUsrEditField(view_, list, "f", RECT{10, 10, 280, 34}, RECT{0, 0, 60, 20}, RECT{}, RECT{}, RECT{}, 0,
                                FALSE);
    list->AddChild(f);
    Field(pDoc_, id).SetWindowLink(f);
    f->SetUserData(&Field(pDoc_, id));
    return f;
  }
  // A currency symbol of the field, with the field behind it.
  CUsrCurrencyField* AddCurrency(uint32_t id)
  {
    SymbolMainList* list = view_->GetSymbolList();
    auto* f = new CUsrCurrencyField(view_, list, "Price", RECT{10, 10, 280, 34}, RECT{0, 0, 60, 20}, RECT{}, RECT{},
                                    RECT{});
    list->AddChild(f);
    Field(pDoc_, id).SetWindowLink(f);
    f->SetUserData(&Field(pDoc_, id));
    return f;
  }
  // "label=value" or "label>" with the children in brackets, in order.
  static std::string Walk(EditField& f, void* item)
  {
    std::string text;
    for (; item; item = f.GetMenuItemNext(item)) {
      CGNString label, value;
      f.GetMenuItemLabel(item, label);
      text += static_cast<const char*>(label);
      if (void* child = f.GetMenuItemChild(item)) {
        EXPECT_FALSE(f.GetMenuItemValue(item, value));
        text += ">[" + Walk(f, child) + "]";
      } else if (f.GetMenuItemValue(item, value)) {
        text += std::string("=") + static_cast<const char*>(value);
      }
      text += " ";
    }
    return text;
  }

  const char* form_;
  SymbolSession session_{GetModuleHandleA(nullptr)};
  CMDIFormDoc* pDoc_ = nullptr;
  formtest::LoggingFormView* view_ = nullptr;
};

using CharMenuTest = ServerFormTest;

TEST_F(CharMenuTest, AFieldsMenuIsWalkedFromItsServerAndAFieldWithoutOneHasNone)
{
  CUsrEditField* summary = Add(8);
  EXPECT_EQ("Red=r More>[Blue=b ] ", Walk(*summary, summary->GetMenuRoot()));
  CUsrEditField* notes = Add(536870913);
  EXPECT_EQ(nullptr, notes->GetMenuRoot());
  EXPECT_EQ(nullptr, notes->GetMenuItemNext(nullptr));
  CGNString label;
  EXPECT_FALSE(notes->GetMenuItemLabel(nullptr, label));
}

// The menu button of a field whose menu cannot be had (field 536870914
// names menu Gone, which the server lacks) or that names none: no menu
// opens, and the errors of one press are shown once.
TEST_F(CharMenuTest, AFieldWithoutAMenuShowsItsErrorsOnceAndOpensNone)
{
  static const struct {
    uint32_t id;
    int shown;
  } kCases[] = {{536870914, 1}, {536870913, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.id);
    CUsrEditField* f = Add(k.id);
    f->SetMenuButton(TRUE, FALSE);
    qdk_->statusListsShown = 0;
    f->OnMenuButton(view_->m_hWnd, 20, 30);
    ctltest::Pump(20);
    EXPECT_EQ(nullptr, EditField::GetOpenMenu());
    EXPECT_EQ(k.shown, qdk_->statusListsShown);
  }
}

class CurrencyTipTest : public ServerFormTest {
protected:
  CurrencyTipTest() : ServerFormTest("Demo") {}
};

TEST_F(CurrencyTipTest, TheTipNamesTheCodeTheServerKnowsElseShowsThePlainText)
{
  SymbolMainList* list = view_->GetSymbolList();
  CUsrCurrencyField* price = AddCurrency(536870915);
  RECT value = price->GetDataArea();
  const int x = (value.left + value.right) / 2, y = (value.top + value.bottom) / 2;
  static const struct {
    const char* text;
    const char* tip;
  } kCases[] = {{"12.50 USD", "12.50 US Dollar"}, {"7.25 GBP", "7.25 GBP"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.text);
    price->SetText(k.text);
    EXPECT_STREQ(k.tip, price->GetTextAt(x, y));
  }
  // Nothing off the value, nothing in design mode.
  EXPECT_STREQ("", price->GetTextAt(value.right + 50, y));
  list->m_mode = 1;
  EXPECT_STREQ("", price->GetTextAt(x, y));
  list->m_mode = 0;
}

// The popup diary editor of a field of form Demo, opened, resized by the
// user and closed: the next one opens at that size; with no size stored
// (a zero counts as none) it opens at its own.
class DiarySizeTest : public ServerFormTest {
protected:
  DiarySizeTest() : ServerFormTest("Demo") {}
  RECT OpenDiary(CUsrEditField& f)
  {
    f.OpenDiaryDialog(view_->m_hWnd);
    ctltest::Pump(20);
    RECT r{};
    EXPECT_TRUE(f.GetDiaryEditor() && ::GetWindowRect(*f.GetDiaryEditor(), &r));
    return r;
  }
  void CloseDiary(CUsrEditField& f)
  {
    ::SendMessageA(*f.GetDiaryEditor(), WM_COMMAND, IDCANCEL, 0);
    ctltest::Pump(20);
  }
  ctltest::TestUserApp app_;
};

TEST_F(DiarySizeTest, AResizedDiaryEditorOpensAtThatSizeNextTimeAndAtItsOwnWithoutOne)
{
  SaveUsrEditorSize(1, 0, 0);
  CUsrEditField* f = Add(8);
  const RECT own = OpenDiary(*f);
  const int cx = own.right - own.left + 60, cy = own.bottom - own.top + 40;
  ::SetWindowPos(*f->GetDiaryEditor(), nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
  ctltest::Pump(20);
  CloseDiary(*f);
  int width = 0, height = 0;
  LoadUsrEditorSize(1, width, height);
  EXPECT_EQ(cx, width);
  EXPECT_EQ(cy, height);

  RECT again = OpenDiary(*f);
  EXPECT_EQ(cx, again.right - again.left);
  EXPECT_EQ(cy, again.bottom - again.top);
  CloseDiary(*f);

  SaveUsrEditorSize(1, 0, 0);
  again = OpenDiary(*f);
  EXPECT_EQ(own.right - own.left, again.right - again.left);
  EXPECT_EQ(own.bottom - own.top, again.bottom - again.top);
  CloseDiary(*f);
}

// The currency dialog of a value of form Money's Price: its functional
// amounts in the precision of their codes with the conversion date, or the
// field's functional currencies with empty amounts.
class CurrencyDialogTest : public ServerFormTest {
protected:
  CurrencyDialogTest() : ServerFormTest("Money") {}
};

TEST_F(CurrencyDialogTest, TheDialogShowsTheFunctionalAmountsElseTheFieldsCodesEmpty)
{
  CUsrCurrencyField* price = AddCurrency(536870950);
  CCSFieldInstance& field = Field(pDoc_, 536870950);
  static const struct {
    bool functional;
    const char* base;  // a year the line names, "" for no line
    std::vector<std::string> rows;
  } kCases[] = {{true, "2026", {"EUR=11.50", "JPY=1,200"}}, {false, "", {"EUR=", "JPY="}}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.functional);
    CZQValueStruct value;
    value.SetCurrencyFromText("12.50 USD");
    if (k.functional) {
      CZQFuncCurrencyList amounts;
      for (auto [code, amount] : {std::pair{"EUR", "11.5"}, std::pair{"JPY", "1200"}}) {
        CZQFuncCurrencyStruct item;
        item.SetCurrencyCode(code);
        item.SetValue(amount);
        amounts.Add(item);
      }
      value.SetFunctionalCurrencies(amounts);
      tm when{};
      when.tm_year = 126, when.tm_mon = 0, when.tm_mday = 2, when.tm_hour = 12;
      value.SetCurrencyConversionDate(int32_t(mktime(&when)));
    }
    field.SetValue(value);
    std::string title, base;
    std::vector<std::string> rows;
    ctltest::WhenWindowAppears("Unit Price", [&](HWND dlg) {
      title = ctltest::TextOf(dlg);
      base = ctltest::TextOf(GetDlgItem(dlg, 9912));
      rows = ctltest::ListRows(GetDlgItem(dlg, 9910), 2);
      SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    price->OnCurrencyButton(view_->m_hWnd);
    ctltest::CancelAppear();
    EXPECT_EQ("Unit Price", title);
    EXPECT_EQ(k.rows, rows);
    // The conversion date in the display format, when there is one.
    if (*k.base)
      EXPECT_TRUE(base.rfind("Values based on ", 0) == 0 && base.find("2026") != std::string::npos) << base;
    else
      EXPECT_EQ("", base);
    // The symbol shows the value the dialog describes.
    CGNString shown;
    price->GetValueText(shown);
    EXPECT_NE(nullptr, strstr(shown, "USD")) << static_cast<const char*>(shown);
  }
}

TEST_F(CurrencyDialogTest, AnotherTextOrANewConversionDateIsAChange)
{
  CUsrCurrencyField* price = AddCurrency(536870950);
  CCSFieldInstance& field = Field(pDoc_, 536870950);
  CZQValueStruct value;
  value.SetCurrencyFromText("12.50 USD");
  value.SetCurrencyConversionDate(1000000);
  // Twice: the second brings the same date.
  field.SetValue(value);
  field.SetValue(value);
  price->SetText("12.50 USD");
  static const struct {
    const char* text;
    BOOL changed;
  } kCases[] = {{"12.50 USD", FALSE}, {"7.00 USD", TRUE}, {nullptr, TRUE}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.text ? k.text : "(none)");
    EXPECT_EQ(k.changed, price->TextDiffers(k.text));
  }
  // The same amount converted on another day.
  value.SetCurrencyConversionDate(2000000);
  field.SetValue(value);
  EXPECT_TRUE(price->TextDiffers("12.50 USD"));
  price->SetText("");
  field.SetValue(value);
  EXPECT_FALSE(price->TextDiffers(nullptr));
}

}  // namespace usrsymlisttest
