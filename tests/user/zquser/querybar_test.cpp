// The advanced search bar in a frame of its own over a search window on
// the test server: operator buttons and their blanks, undo, tool tips, the
// text read back after menu picks and typing, the Fields menu of a form
// (labels sorted, display-only and hidden fields left out, Status-History
// times and users, currency parts, selection values, keywords), its
// "More..." submenus, the capped command ranges, the menu rebuilt for
// another form, Alt+M dropping the menu and the sizes a docking frame
// asks; a clicked field label in a search window going into the shown bar,
// or the display-only notice. Runs leave querybar_fields.bmp in the scratch folder
// (querybar_fields.png beside this file is such).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "ctltest.h"
#include "formtest.h"
#include "querybar.h"
#include "mbutil.h"
#include "symmain.h"
#include "zquserres.h"

namespace querybartest {

// A form of every kind of item the menu lists. Field 536870920 is not in
// the view; Total is display-only.
const char kQueryForm[] =
    "form Query\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    "field 1 char Request ID\nlabel 536870912 Request ID\n"
    "field 7 selection Status\nnames New|Assigned|Closed\nlabel 536870912 Status\n"
    "field 15 char Status History\n"
    "field 8 char Short Description\nlabel 536870912 Short Description\n"
    "field 536870913 char Owner\nlabel 536870912 O'Neil\n"
    "field 536870914 selection Colour\nnames Red|Sky \"Blue\"\nlabel 536870912 Colour\n"
    "field 536870915 currency Price\nlabel 536870912 Price\nfunctional EUR 2\n"
    "field 536870916 char Total\nlabel 536870912 Total\noption 4\n"
    "field 536870917 integer Amount\nlabel 536870912 Amount\n"
    "vui 536870913 Other\nvuilabel 536870913 Other\n"
    "field 536870920 char Elsewhere\nlabel 536870913 Elsewhere\n"
    // A form without the Status field.
    "form Plain\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    "field 1 char Request ID\nlabel 536870912 Request ID\nfield 15 char Status History\n"
    // A Status field without names, and a Status-History label of the view.
    "form Unnamed\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
    "field 7 selection Status\nlabel 536870912 State\nfield 15 char Status History\nlabel 536870912 Trail\n";

// A form of `count` character fields F0001, F0002, ... labelled as named.
std::string ManyFields(const char* pszForm, int count)
{
  std::string text = std::string("form ") + pszForm + "\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  for (int i = 1; i <= count; ++i) {
    char line[96];
    snprintf(line, sizeof line, "field %d char F%04d\nlabel 536870912 F%04d\n", 536870912 + i, i, i);
    text += line;
  }
  return text;
}

std::string MenuText(HMENU menu, int pos)
{
  char text[256] = "";
  GetMenuStringA(menu, UINT(pos), text, sizeof text, MF_BYPOSITION);
  return text;
}

std::vector<std::string> Captions(HMENU menu)
{
  std::vector<std::string> out;
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    out.push_back(MenuText(menu, i));
  return out;
}

// The item reached by captions from the menu: a popup or a command id.
HMENU PopupAt(HMENU menu, std::initializer_list<const char*> path)
{
  for (const char* caption : path) {
    HMENU next = nullptr;
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i)
      if (MenuText(menu, i) == caption)
        next = GetSubMenu(menu, i);
    menu = next;
  }
  return menu;
}
UINT IdAt(HMENU menu, std::initializer_list<const char*> path, const char* pszItem)
{
  HMENU popup = PopupAt(menu, path);
  for (int i = 0; popup && i < GetMenuItemCount(popup); ++i)
    if (MenuText(popup, i) == pszItem)
      return GetMenuItemID(popup, i);
  return 0;
}

// The bar's frame: records the commands that reach it.
class QueryFrame : public CWnd {
public:
  std::vector<UINT> commands;

protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
  {
    if (msg == WM_COMMAND)
      commands.push_back(LOWORD(wp));
    return CWnd::WindowProc(msg, wp, lp);
  }
};

class QueryBarTest : public formtest::FormWindowsTest {
protected:
  std::string Fixture() const override
  {
    return std::string(formtest::kFields) + kQueryForm + ManyFields("Many", 250) + ManyFields("Wide", 800);
  }
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), "Query", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(40, 40, 860, 300), nullptr, 0));
    ASSERT_TRUE(bar_.Create(&frame_, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 0xE810));
  }
  void TearDown() override
  {
    // A view in the frame leaves with the windows, before the frame goes.
    windows_.Clear();
    if (frame_.m_hWnd)
      frame_.DestroyWindow();
    FormWindowsTest::TearDown();
  }
  // A search window of the form; its menu in the bar.
  CMDIFormDoc* Open(const char* pszForm)
  {
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = forms_->OpenSearchWindow(pszForm, "localhost", info, &status_);
    EXPECT_NE(nullptr, pDoc) << StatusText();
    if (pDoc)
      bar_.BuildFieldsMenu(*pDoc->GetSchema());
    return pDoc;
  }
  std::string Text()
  {
    CGNString text("(unread)");
    bar_.GetText(text);
    return static_cast<const char*>(text);
  }
  void Click(int id) { SendMessageA(bar_.GetDlgItem(id), BM_CLICK, 0, 0); }
  void Pick(UINT id) { bar_.SendMessage(WM_COMMAND, id, 0); }
  HMENU Menu() { return bar_.GetFieldsMenu().m_hMenu; }

  QueryFrame frame_;
  CQueryLineBar bar_;
  SymbolSession session_{GetModuleHandleA(nullptr)};
};

TEST_F(QueryBarTest, OperatorsInsertTheirCaptionsUndoably)
{
  static const struct {
    int id;
    const char* inserted;
  } kCases[] = {
      {IDC_QUERY_LEFT_PAREN, " ( "}, {9528, " ) "},     {IDC_QUERY_DOUBLE_QUOTE, "\""}, {9530, " + "},
      {IDC_QUERY_PERCENT, "%"},      {9535, " = "},     {9536, " != "},                 {9539, " <= "},
      {9541, " LIKE "},              {9542, " AND "},   {9543, " OR "},                 {IDC_QUERY_NOT, " NOT "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    bar_.SetText("x", false);
    Click(c.id);
    EXPECT_EQ(std::string("x") + c.inserted, Text());
    EXPECT_EQ(bar_.GetTextBox(), GetFocus());
    SendMessageA(bar_.GetTextBox(), EM_UNDO, 0, 0);
    EXPECT_EQ("x", Text());
  }
  // A selection is replaced.
  bar_.SetText("'A' < 1", false);
  SendMessageA(bar_.GetTextBox(), EM_SETSEL, 4, 5);
  Click(9538);
  EXPECT_EQ("'A'  >  1", Text());
  // A hidden bar inserts nothing; Clear empties it all the same.
  bar_.ShowWindow(SW_HIDE);
  Click(9542);
  EXPECT_EQ("'A'  >  1", Text());
  bar_.Clear();
  EXPECT_EQ("", Text());
}

TEST_F(QueryBarTest, TipsOfTheButtons)
{
  static const char* const kTips[] = {
      "Left Paren", "Right Paren", "Double Quote", "Add or Concatenate", "Subtract", "Multiply", "Divide",
      "Modulo (for Arithmetic) or Wildcard (for LIKE)", "Equal", "Not Equal", "Less Than", "Greater Than",
      "Less Than or Equal", "Greater Than or Equal", "Pattern Match (usually with '%')",
      "True if both conditions are true", "True if either condition is true",
      "True if following condition is false", "Fields, Values, and Keywords"};
  EXPECT_EQ(19, bar_.GetToolTips().GetToolCount());
  for (int i = 0; i < 19; ++i) {
    const int id = i < 18 ? IDC_QUERY_LEFT_PAREN + i : IDC_QUERY_FIELDS;
    SCOPED_TRACE(id);
    char text[128] = "";
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = bar_.GetDlgItem(id);
    ti.uId = UINT_PTR(id);
    ti.lpszText = text;
    bar_.GetToolTips().SendMessage(TTM_GETTEXTA, sizeof text, LPARAM(&ti));
    EXPECT_STREQ(kTips[i], text);
  }
}

TEST_F(QueryBarTest, FieldsMenuOfAForm)
{
  ASSERT_TRUE(Open("Query"));
  EXPECT_EQ((std::vector<std::string>{"Fields", "Selection Values", "Keywords", "Currency Codes"}), Captions(Menu()));
  // By label with the locale's collation; Total (display-only) and the
  // field of the other view are not listed.
  HMENU fields = PopupAt(Menu(), {"Fields"});
  EXPECT_EQ((std::vector<std::string>{"Amount", "Colour", "O'Neil", "Price", "Request ID", "Short Description",
                                      "Status", "Status-History"}),
            Captions(fields));
  EXPECT_EQ((std::vector<std::string>{"TIME", "USER"}), Captions(PopupAt(fields, {"Status-History"})));
  EXPECT_EQ((std::vector<std::string>{"New", "Assigned", "Closed"}), Captions(PopupAt(fields, {"Status-History", "USER"})));
  EXPECT_EQ((std::vector<std::string>{"FIELD", "VALUE", "TYPE", "DATE", "", "EUR"}), Captions(PopupAt(fields, {"Price"})));
  EXPECT_EQ((std::vector<std::string>{"Colour", "Status"}), Captions(PopupAt(Menu(), {"Selection Values"})));

  static const struct {
    std::initializer_list<const char*> path;
    const char* item;
    const char* inserted;
  } kCases[] = {
      {{"Fields"}, "O'Neil", "'O''Neil'"},
      {{"Fields"}, "Short Description", "'Short Description'"},
      {{"Fields", "Status-History", "TIME"}, "New", "'Status-History.New.TIME'"},
      {{"Fields", "Status-History", "USER"}, "Closed", "'Status-History.Closed.USER'"},
      {{"Fields", "Price"}, "FIELD", "'Price'"},
      {{"Fields", "Price"}, "VALUE", "'Price.VALUE'"},
      {{"Fields", "Price"}, "TYPE", "'Price.TYPE'"},
      {{"Fields", "Price"}, "DATE", "'Price.DATE'"},
      {{"Fields", "Price"}, "EUR", "'Price.EUR'"},
      {{"Selection Values", "Colour"}, "Sky \"Blue\"", "\"Sky \"\"Blue\"\"\""},
      {{"Selection Values", "Status"}, "Assigned", "\"Assigned\""},
      {{"Keywords"}, "USER", "$USER$"},
      {{"Keywords"}, "NULL", "$NULL$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.inserted);
    const UINT id = IdAt(Menu(), c.path, c.item);
    ASSERT_NE(0u, id);
    bar_.Clear();
    Pick(id);
    EXPECT_EQ(c.inserted, Text());
  }
  // Picks, operators and typing make one qualification.
  bar_.Clear();
  Pick(IdAt(Menu(), {"Fields", "Price"}, "VALUE"));
  Click(9538);
  for (char c : std::string("12 AND "))
    SendMessageA(bar_.GetTextBox(), WM_CHAR, WPARAM(c), 1);
  Pick(IdAt(Menu(), {"Fields"}, "O'Neil"));
  Click(9541);
  Click(IDC_QUERY_DOUBLE_QUOTE);
  SendMessageA(bar_.GetTextBox(), WM_CHAR, 'A', 1);
  Click(IDC_QUERY_PERCENT);
  Click(IDC_QUERY_DOUBLE_QUOTE);
  EXPECT_EQ("'Price.VALUE' > 12 AND 'O''Neil' LIKE \"A%\"", Text());
  // The bar answers its buttons and menu itself: a selection value's id,
  // which is also the results list's sort range, never reaches the frame.
  EXPECT_TRUE(frame_.commands.empty()) << frame_.commands.front();
}

TEST_F(QueryBarTest, KeywordsSortedWithoutNo)
{
  ASSERT_TRUE(Open("Plain"));
  // The client's keyword table by the locale's collation, "NULL" among
  // them and "NO" left out.
  const std::vector<std::string> keywords = Captions(PopupAt(Menu(), {"Keywords"}));
  EXPECT_EQ(42u, keywords.size());
  EXPECT_TRUE(std::is_sorted(keywords.begin(), keywords.end(),
                             [](const std::string& a, const std::string& b) { return mbstrcoll(a.c_str(), b.c_str()) < 0; }));
  EXPECT_NE(keywords.end(), std::find(keywords.begin(), keywords.end(), "NULL"));
  EXPECT_EQ(keywords.end(), std::find(keywords.begin(), keywords.end(), "NO"));
  EXPECT_EQ("APPLICATION", keywords.front());
  EXPECT_EQ("WEEKDAY", keywords.back());
  // Without the Status field the Status-History has no popup; without
  // selection fields there is no Selection Values popup.
  EXPECT_EQ((std::vector<std::string>{"Request ID"}), Captions(PopupAt(Menu(), {"Fields"})));
  EXPECT_EQ((std::vector<std::string>{"Fields", "Keywords", "Currency Codes"}), Captions(Menu()));
}

TEST_F(QueryBarTest, RebuiltForEachForm)
{
  ASSERT_TRUE(Open("Query"));
  ASSERT_TRUE(Open("Unnamed"));
  // The Status field has no names: the popup named by the view's label of
  // the Status-History stays empty, and no selection values are listed.
  HMENU fields = PopupAt(Menu(), {"Fields"});
  EXPECT_EQ((std::vector<std::string>{"State", "Trail"}), Captions(fields));
  ASSERT_NE(nullptr, PopupAt(fields, {"Trail"}));
  EXPECT_EQ(0, GetMenuItemCount(PopupAt(fields, {"Trail"})));
  EXPECT_EQ((std::vector<std::string>{"Fields", "Keywords", "Currency Codes"}), Captions(Menu()));
  // The references of the form before are gone with its items.
  for (UINT id : {UINT(ID_QUERY_HISTORY_FIRST), UINT(ID_QUERY_HISTORY_FIRST + 1), UINT(ID_QUERY_CURRENCY_PART_FIRST),
                  UINT(ID_QUERY_SELECTION_FIRST)}) {
    SCOPED_TRACE(id);
    Pick(id);
    EXPECT_EQ("", Text());
  }
}

TEST_F(QueryBarTest, AHundredFieldsPerSubmenu)
{
  ASSERT_TRUE(Open("Many"));
  HMENU first = PopupAt(Menu(), {"Fields"});
  HMENU second = PopupAt(first, {"More..."});
  HMENU third = PopupAt(second, {"More..."});
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(101, GetMenuItemCount(first));
  EXPECT_EQ(101, GetMenuItemCount(second));
  EXPECT_EQ(50, GetMenuItemCount(third));
  EXPECT_EQ("F0001", MenuText(first, 0));
  EXPECT_EQ("F0101", MenuText(second, 0));
  EXPECT_EQ("F0250", MenuText(third, 49));
  EXPECT_EQ(UINT(ID_QUERY_FIELD_FIRST + 249), GetMenuItemID(third, 49));
  Pick(GetMenuItemID(third, 49));
  EXPECT_EQ("'F0250'", Text());
}

TEST_F(QueryBarTest, RangesAreCapped)
{
  ASSERT_TRUE(Open("Wide"));
  int listed = 0, greyed = 0;
  UINT highest = 0;
  for (HMENU menu = PopupAt(Menu(), {"Fields"}); menu; menu = PopupAt(menu, {"More..."}))
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      if (GetSubMenu(menu, i))
        continue;
      if (GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_GRAYED) {
        ++greyed;
        EXPECT_EQ(GetMenuItemCount(menu) - 1, i) << "the greyed item ends its popup";
        continue;
      }
      ++listed;
      highest = std::max(highest, GetMenuItemID(menu, i));
    }
  EXPECT_EQ(769, listed);
  EXPECT_EQ(1, greyed);
  EXPECT_EQ(UINT(ID_QUERY_FIELD_LAST), highest);
  // Ids without an item or a prepared reference insert nothing.
  for (UINT id : {UINT(ID_QUERY_HISTORY_FIRST), UINT(ID_QUERY_SELECTION_FIRST), UINT(ID_QUERY_CURRENCY_CODE_LAST),
                  UINT(ID_QUERY_CURRENCY_PART_FIRST), UINT(ID_QUERY_KEYWORD_LAST)}) {
    SCOPED_TRACE(id);
    Pick(id);
    EXPECT_EQ("", Text());
  }
}

TEST_F(QueryBarTest, AltMDropsTheFieldsMenu)
{
  ASSERT_TRUE(Open("Query"));
  // The search window's view above the bar, as its frame will hold it.
  formtest::LoggingFormView& view = windows_.View(0);
  RECT client;
  frame_.GetClientRect(&client);
  client.bottom -= bar_.m_sizeDefault.cy;
  ASSERT_TRUE(view.Create(nullptr, "FormView", WS_CHILD | WS_VISIBLE | WS_BORDER, client, &frame_, 1));
  view.SetSymbolSession(&session_);
  view.BuildForm(true, false);
  SetForegroundWindow(frame_.m_hWnd);
  bar_.SetText("'Status' = ", true);
  ASSERT_EQ(bar_.GetTextBox(), GetFocus());
  bool shot = false, dropped = false;
  ctltest::WhenWindowAppears("", [&](HWND popup) {
    dropped = true;
    RedrawWindow(popup, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ctltest::Pump(300);
    // The frame and the popup over it, each from its own window's drawing.
    RECT a, b, all;
    GetWindowRect(frame_.m_hWnd, &a);
    GetWindowRect(popup, &b);
    UnionRect(&all, &a, &b);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, all.right - all.left, all.bottom - all.top);
    HGDIOBJ old = SelectObject(mem, canvas);
    PatBlt(mem, 0, 0, all.right - all.left, all.bottom - all.top, WHITENESS);
    for (HWND wnd : {frame_.m_hWnd, popup}) {
      RECT r;
      GetWindowRect(wnd, &r);
      HDC dc = GetWindowDC(wnd);
      BitBlt(mem, r.left - all.left, r.top - all.top, r.right - r.left, r.bottom - r.top, dc, 0, 0, SRCCOPY);
      ReleaseDC(wnd, dc);
    }
    int colours = 0;
    shot = zwutltest::SaveArea(mem, 0, 0, all.right - all.left, all.bottom - all.top,
                               zqtest::ScratchPath("querybar_fields.bmp").c_str(), &colours) &&
           colours > 1;
    SelectObject(mem, old);
    DeleteObject(canvas);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    EndMenu();
  });
  MSG msg{bar_.GetTextBox(), WM_SYSKEYDOWN, 'M', 0x20320001, 0, {}};
  EXPECT_TRUE(bar_.PreTranslateMessage(&msg));
  ctltest::CancelAppear();
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(shot);
  // Other Alt keys go on as they were.
  MSG other{bar_.GetTextBox(), WM_SYSKEYDOWN, 'X', 0x202D0001, 0, {}};
  EXPECT_FALSE(bar_.PreTranslateMessage(&other));
}

TEST_F(QueryBarTest, SizesAskedByADockingFrame)
{
  const CSize def = bar_.m_sizeDefault;
  using B = CQueryLineBar;
  static const struct {
    DWORD mode;
    int length;
    int cx, cy;  // -1: the default's
  } kCases[] = {
      {B::kLayoutHorzDock, 0, -1, -1},
      {B::kLayoutHorzDock | B::kLayoutStretch | B::kLayoutHorz, 0, 32767, -1},
      {B::kLayoutVertDock | B::kLayoutStretch, 0, -1, 32767},
      {B::kLayoutMRUWidth, 0, -1, -1},
      {B::kLayoutLengthIsHeight, 90, -1, 90},
      // The docked height followed the floating one.
      {B::kLayoutHorzDock, 0, -1, 90},
      {0, 300, 300, 90},
      {B::kLayoutMRUWidth, 0, 300, 90},
      {B::kLayoutVertDock, 0, 300, 90},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.length);
    const CSize size = bar_.CalcDynamicLayout(c.length, c.mode);
    EXPECT_EQ(c.cx < 0 ? def.cx : c.cx, size.cx);
    EXPECT_EQ(c.cy < 0 ? def.cy : c.cy, size.cy);
  }
}

// A search window's view in a frame with the advanced search bar (control
// bar 0xE804), stand-in symbols of its fields, and an application that
// records message boxes.
class LabelNoticeTest : public formtest::FormWindowsTest {
protected:
  class Frame : public CFrameWnd {
  protected:
    void PostNcDestroy() override {}
  };
  std::string Fixture() const override { return std::string(formtest::kFields) + kQueryForm; }
  void SetUp() override
  {
    FormWindowsTest::SetUp();
    ASSERT_TRUE(frame_.CreateEx(0, AfxRegisterWndClass(0), "Query", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(40, 40, 860, 400), nullptr, 0));
    ASSERT_TRUE(bar_.Create(&frame_, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 0xE804));
    COpenWindowInfo info;
    info.SetActivate(false);
    CMDIFormDoc* pDoc = forms_->OpenSearchWindow("Query", "localhost", info, &status_);
    ASSERT_TRUE(pDoc) << StatusText();
    view_ = windows_.views.back();
    ASSERT_TRUE(view_->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 200), &frame_, AFX_IDW_PANE_FIRST));
    view_->SetSymbolSession(&session_);
    view_->BuildForm(true, false);
    for (uint32_t id : {536870913u, 536870916u, 536870920u}) {
      auto* f = new symviewtest::Field(view_->GetSymbolList(), "f", RECT{10, 10, 200, 30});
      view_->GetSymbolList()->AddChild(f);
      pDoc->GetSchema()->FindFieldInstance(id)->SetWindowLink(f);
      symbols_.push_back(f);
    }
  }
  void TearDown() override
  {
    windows_.Clear();
    if (frame_.m_hWnd)
      frame_.DestroyWindow();
    FormWindowsTest::TearDown();
  }
  std::string Text()
  {
    CGNString text("(unread)");
    bar_.GetText(text);
    return static_cast<const char*>(text);
  }

  ctltest::TestUserApp app_;
  Frame frame_;
  CQueryLineBar bar_;
  SymbolSession session_{GetModuleHandleA(nullptr)};
  formtest::LoggingFormView* view_ = nullptr;
  std::vector<SymbolBase*> symbols_;  // Owner, Total (display-only), Elsewhere (not in the view)
};

TEST_F(LabelNoticeTest, QuotedLabelIntoTheShownBarOrTheDisplayOnlyNotice)
{
  static const struct {
    int symbol;
    bool shown;
    const char* text;
    const char* box;  // "" for none
  } kCases[] = {
      {0, true, "x 'O''Neil'", ""},
      {1, true, "x ", "'Total' is a display only field"},
      {2, true, "x ", ""},
      {0, false, "x ", ""},
      {1, false, "x ", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.symbol) + (c.shown ? " shown" : " hidden"));
    bar_.ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
    bar_.SetText("x ", false);
    SendMessageA(bar_.GetTextBox(), EM_SETSEL, 2, 2);
    app_.boxes.clear();
    EXPECT_EQ(1, view_->SendMessage(WM_SYMBOL_LABEL_CLICK, 0, reinterpret_cast<LPARAM>(symbols_[size_t(c.symbol)])));
    EXPECT_EQ(c.text, Text());
    EXPECT_EQ(*c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}, app_.boxes);
  }
}

}  // namespace querybartest
