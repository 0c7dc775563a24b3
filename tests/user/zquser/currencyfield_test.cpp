// The currency field on a real form window, its menu offering the allowed
// currencies of a currency field of the stateful test server (read through
// the field's limits): a chosen code goes behind the amount, the "..."
// button and its key, the accessible labels, the minimum and scaled sizes,
// and a long value set into the field.
#include "currencyfield.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "afxstr.h"
#include "fieldhost.h"
#include "zfclimit.h"
#include "threadwindows.h"
#include "zfcschma.h"

namespace currencyfieldtest {

// A currency field whose menu is a character field's test menu and which
// counts the presses of its "..." button.
class MenuCurrencyField : public CurrencyField {
 public:
  MenuCurrencyField(SymbolList* parent, RECT bounds, BOOL currencyButton)
      : CurrencyField(parent, "Cost", bounds, RECT{0, 0, 60, 20}, RECT{}, RECT{}, RECT{}),
        menu(parent, "Cost menu", RECT{}) {
    ShowCurrencyButton(currencyButton, FALSE);
  }
  void* GetMenuRoot() override { return menu.GetMenuRoot(); }
  BOOL GetMenuItemLabel(void* item, CGNString& text) override { return menu.GetMenuItemLabel(item, text); }
  void* GetMenuItemChild(void* item) override { return menu.GetMenuItemChild(item); }
  void* GetMenuItemNext(void* item) override { return menu.GetMenuItemNext(item); }
  BOOL GetMenuItemValue(void* item, CGNString& text) override { return menu.GetMenuItemValue(item, text); }
  void OnCurrencyButton(HWND) override { ++currencyButton; }

  fieldhost::MenuField menu;
  int currencyButton = 0;
};

class CurrencyFieldTest : public CacheTest {
 protected:
  void SetUp() override {
    host = std::make_unique<fieldhost::FieldHost>();
    host->session->GetOptions().charMenuMethod = 1;
  }
  void TearDown() override {
    if (host) host->root->ActivateSymbol(*host->view, nullptr);
    fieldhost::SetShift(false);
    host.reset();
    CacheTest::TearDown();
  }
  MenuCurrencyField* Add(RECT bounds, BOOL currencyButton) {
    auto* f = new MenuCurrencyField(host->root, bounds, currencyButton);
    f->SetIndex(host->root->GetChildCount() + 1);
    host->root->AddChild(f);
    return f;
  }
  // The allowed currencies of the server's field Cost, as menu lines, and
  // a submenu whose item has no value.
  std::string AllowedCurrencyMenu() {
    StartCache(
        "form Costs\nfield 1 char Request ID\nfield 536870914 currency Cost\nprecision 2\n"
        "allowed EUR 2\nallowed USD 2\nfunctional GBP 2\nvui 536870912 Main\nvuilabel 536870912 Main\n"
        "defaultvui Main\n");
    CZQServer* server =
        qdk_->GetWorkspace()->GetSession().FindServer(CGNString("localhost"), CGNString("Demo"), CGNString("pw"));
    if (!server) return "no server";
    std::unique_ptr<CZQBaseField> field(
        GetFieldFromServer("Costs", 536870914, *server, status_, nullptr, false, false, false));
    CZQDataField* data = field ? field->AsDataField() : nullptr;
    if (!data) return StatusText();
    CZQCurrencyDetailList allowed;
    data->GetFieldLimit().GetAllowedCurrencies(allowed);
    std::string lines;
    for (int i = 0; i < allowed.GetCount(); ++i)
      lines += std::string("item ") + allowed.GetItem(i)->GetCurrencyCode() + "=" +
               allowed.GetItem(i)->GetCurrencyCode() + "\n";
    return lines + "submenu More\nitem Pounds=GBP\nend\n";
  }
  // Opens the popup menu once, so that its commands are mapped, and closes it.
  void MapMenuCommands(CurrencyField* f) {
    fieldhost::ModalStep step([&] {
      if (!EditField::GetOpenMenu()) return false;
      EndMenu();
      return true;
    });
    RECT button = f->GetThirdArea();
    f->OnMenuButton(*host->view, button.right, button.bottom);
    fieldhost::Pump();
  }
  std::vector<int> Sent() {
    std::vector<int> out;
    for (int o : host->view->Offsets())
      if (o != 1023) out.push_back(o);
    host->view->got.clear();
    return out;
  }

  std::unique_ptr<fieldhost::FieldHost> host;
};

TEST_F(CurrencyFieldTest, AChosenCodeGoesBehindTheAmount) {
  std::string lines = AllowedCurrencyMenu();
  ASSERT_EQ(lines, "item EUR=EUR\nitem USD=USD\nsubmenu More\nitem Pounds=GBP\nend\n");
  fieldhost::MenuBuilder menu(lines);
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  f->menu.SetMenu(menu.Get());
  host->root->ActivateSymbol(*host->view, f);
  HWND editor = host->Editor();
  ASSERT_TRUE(editor);
  MapMenuCommands(f);
  ASSERT_TRUE(f->GetMenuCommandMap());

  static const struct {
    const char* text;
    int start, end;  // the selection; -1: the caret at the end
    UINT id;         // 1 EUR, 2 USD, 3 GBP, 9 none
    const char* after;
    bool inserted;
  } kCases[] = {
      {"100 USD", -1, -1, 1, "100 EUR", true}, {"100", -1, -1, 1, "100 EUR", true},
      {"", -1, -1, 1, "EUR", true},            {"100 USD", 4, 7, 1, "100 EUR", true},
      {"100 USD", 0, 3, 2, "USD USD", true},   {"100 EUR", -1, -1, 3, "100 GBP", true},
      {"100 EUR", -1, -1, 9, "100 ", false},  // the code and blank steps ran
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " id " << c.id);
    SetWindowTextA(editor, c.text);
    int n = int(strlen(c.text));
    SendMessageA(editor, EM_SETSEL, c.start < 0 ? n : c.start, c.end < 0 ? n : c.end);
    host->view->got.clear();
    SendMessageA(editor, WM_COMMAND, c.id, 0);
    fieldhost::Pump();
    EXPECT_EQ(fieldhost::TextOf(editor), c.after);
    std::vector<int> got = Sent();
    if (c.inserted) {
      ASSERT_GE(got.size(), 2u);
      EXPECT_EQ(got[got.size() - 2], 1004);
      EXPECT_EQ(got.back(), 1013);
    } else {
      EXPECT_EQ(std::count(got.begin(), got.end(), 1013), 0);
    }
  }

  // The list dialog's pick always tells the form, with a value or not.
  SetWindowTextA(editor, "5 USD");
  SendMessageA(editor, EM_SETSEL, 5, 5);
  host->view->got.clear();
  void* eur = f->GetMenuRoot();
  f->OnMenuPick(eur);
  EXPECT_EQ(fieldhost::TextOf(editor), "5 EUR");
  EXPECT_EQ(Sent().back(), 1013);
  void* more = f->GetMenuItemNext(f->GetMenuItemNext(eur));
  f->OnMenuPick(more);
  EXPECT_EQ(Sent().back(), 1013);
}

TEST_F(CurrencyFieldTest, TheLiveEditorIsOneRightAlignedLine) {
  fieldhost::CreationStyles styles;
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  host->root->ActivateSymbol(*host->view, f);
  HWND editor = host->Editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(GetDlgCtrlID(editor), 0x8000);
  DWORD style = styles.styles[editor];
  EXPECT_EQ(style & (ES_RIGHT | ES_AUTOHSCROLL | ES_NOHIDESEL | WS_VISIBLE),
            DWORD(ES_RIGHT | ES_AUTOHSCROLL | ES_NOHIDESEL | WS_VISIBLE));
  EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY), 0u);
  char cls[32] = "";
  GetClassNameA(editor, cls, sizeof cls);
  EXPECT_STREQ(cls, "Edit");
  EXPECT_EQ(f->AsCurrencyField(), f);
}

TEST_F(CurrencyFieldTest, AltDownOpensTheMenuAtTheMenuButtonsBottomRight) {
  fieldhost::MenuBuilder menu("item EUR=EUR\nitem USD=USD\n");
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  f->menu.SetMenu(menu.Get());
  host->root->ActivateSymbol(*host->view, f);
  RECT button = f->GetThirdArea();
  POINT corner{button.right, button.bottom};
  ClientToScreen(*host->view, &corner);
  RECT shown{};
  fieldhost::ModalStep step([&] {
    HWND popup = zqtest::ThreadWindow({.className = "#32768", .visible = true});
    if (!popup) return false;
    GetWindowRect(popup, &shown);
    EndMenu();
    return true;
  });
  fieldhost::SysKey(host->Editor(), VK_DOWN);
  EXPECT_TRUE(shown.left == corner.x || shown.right == corner.x) << shown.left << " " << shown.right << " " << corner.x;
  EXPECT_TRUE(shown.top == corner.y || shown.bottom == corner.y) << shown.top << " " << shown.bottom << " " << corner.y;
}

TEST_F(CurrencyFieldTest, TheCurrencyButtonFiresOnlyWhenReleasedOverIt) {
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  MenuCurrencyField* plain = Add(RECT{20, 60, 420, 84}, FALSE);
  RECT button = f->GetFourthArea();
  ASSERT_FALSE(IsRectEmpty(&button));
  host->Click(button.left + 3, button.top + 3);
  EXPECT_EQ(f->currencyButton, 1);

  SendMessageA(*host->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.left + 3, button.top + 3));
  SendMessageA(*host->view, WM_LBUTTONUP, 0, MAKELPARAM(button.left - 40, button.top + 3));
  fieldhost::Pump();
  EXPECT_EQ(f->currencyButton, 1);

  // Alt+Shift+F7 in the editor, only with the button shown.
  host->root->ActivateSymbol(*host->view, f);
  fieldhost::SysKey(host->Editor(), VK_F7, true);
  EXPECT_EQ(f->currencyButton, 2);
  fieldhost::SysKey(host->Editor(), VK_F7, false);
  EXPECT_EQ(f->currencyButton, 2);
  host->root->ActivateSymbol(*host->view, plain);
  fieldhost::SysKey(host->Editor(), VK_F7, true);
  EXPECT_EQ(plain->currencyButton, 0);
  EXPECT_TRUE(IsRectEmpty(&(button = plain->GetFourthArea())));
}

TEST_F(CurrencyFieldTest, TheAccessibleLabelsNameTheButtons) {
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  static const struct {
    BOOL menu, currency;
    const char* text;
  } kCases[] = {
      {TRUE, TRUE, "$1 with menu and functional currency"},
      {TRUE, FALSE, "$1 with menu"},
      {FALSE, TRUE, "$1 with functional currency"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CString text;
    ASSERT_TRUE(text.LoadString(f->AccessibleLabelId(c.menu, c.currency)));
    EXPECT_STREQ(static_cast<const char*>(text), c.text);
  }
}

TEST_F(CurrencyFieldTest, SizesWithoutCharactersAndScaledByHalf) {
  fieldhost::CreationStyles styles;
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  f->SetVisibleChars(0);
  EXPECT_EQ(f->GetMinDataWidth(), 2 * GetSystemMetrics(SM_CXEDGE) + 6);
  host->root->ActivateSymbol(*host->view, f);
  ASSERT_TRUE(host->Editor());
  EXPECT_EQ(styles.styles[host->Editor()] & (WS_VISIBLE | WS_DISABLED), DWORD(WS_DISABLED));
  host->root->ActivateSymbol(*host->view, nullptr);

  MenuCurrencyField* g = Add(RECT{20, 60, 20, 60}, TRUE);
  g->AutoSize(FALSE);
  RECT before = g->GetBoundsRect();
  g->Scale(1.0);
  EXPECT_TRUE(EqualRect(&before, &g->GetBoundsRect()));
  g->Scale(0.5);
  RECT label = g->GetLabelRect(), data = g->GetDataRect();
  EXPECT_GE(label.right - label.left, g->GetMinLabelWidth());
  EXPECT_GE(label.bottom - label.top, g->GetMinLabelHeight());
  EXPECT_GE(data.right - data.left, g->GetMinDataWidth());
  EXPECT_GE(data.bottom - data.top, g->GetMinDataHeight());
  EXPECT_GE(data.left, label.right);
}

TEST_F(CurrencyFieldTest, TheValueKeepsWhatItIsGiven) {
  MenuCurrencyField* f = Add(RECT{20, 20, 420, 44}, TRUE);
  f->SetText("a\nb");
  EXPECT_STREQ(f->GetValueBuffer(), "a\r\nb");

  // A long text set by workflow is kept whole, beyond the typing limit.
  std::string text(5000, 'x');
  f->SetText(text.c_str());
  EXPECT_EQ(f->GetMaxLength(), 1024);
  std::vector<char> buffer(6000, '#');
  EXPECT_EQ(f->GetText(buffer.data(), int(buffer.size())), 5000);
  EXPECT_EQ(std::string(buffer.data()), text);
  host->root->ActivateSymbol(*host->view, f);
  ASSERT_TRUE(host->Editor());
  EXPECT_EQ(f->GetTextLength(), 5000);
  EXPECT_EQ(f->GetText(buffer.data(), int(buffer.size())), 5000);
  EXPECT_EQ(std::string(buffer.data()), text);
  host->root->ActivateSymbol(*host->view, nullptr);
  EXPECT_EQ(int(strlen(f->GetValueBuffer())), 5000);
}

}  // namespace currencyfieldtest
