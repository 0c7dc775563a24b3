// A character field's menu, fetched from the stateful test server through
// the session's menu cache: popup menus in columns and their command ids,
// the choice between popup and list dialog, the placement of the popup on
// a fixed work area, a menu that cannot be built and a field without one.
#include <string>
#include <vector>

#include "../services/csfixture.h"
#include "csmenufactry.h"
#include "fieldhost.h"
#include "threadwindows.h"
#include "zfcmenu.h"

namespace editfieldmenutest {

using fieldhost::MenuField;

// A fixture menu of `count` leaves "Item nn" = "vnn".
std::string LeafLines(int count, int from = 1) {
  std::string lines;
  char line[64];
  for (int i = from; i < from + count; ++i) {
    snprintf(line, sizeof line, "item Item %02d=v%02d\n", i, i);
    lines += line;
  }
  return lines;
}

// `leaves` leaves, the last ones nested `levels` deep.
std::string NestedLines(int leaves, int levels) {
  std::string lines = LeafLines(leaves - (levels - 1), 1);
  for (int l = 1; l < levels; ++l) lines += "submenu Level " + std::to_string(l) + "\n";
  lines += LeafLines(levels - 1, leaves - (levels - 1) + 1);
  for (int l = 1; l < levels; ++l) lines += "end\n";
  return lines;
}

class FieldMenuTest : public CacheTest {
 protected:
  void SetUp() override {
    host = std::make_unique<fieldhost::FieldHost>();
    options().charMenuMethod = 1;
  }
  void TearDown() override {
    host.reset();
    form_.reset();
    CacheTest::TearDown();
  }
  SymbolOptions& options() { return host->session->GetOptions(); }
  // Starts the server with the menus ("menu <name>" and its lines).
  void StartMenus(const std::string& menus) {
    StartCache(menus);
    form_ = std::make_unique<CCSSchema>(qdk_.get());
  }
  const ZQCharMenuStruct* Menu(const char* name) {
    CZQMenu* menu = qdk_->GetMenuFactory()->GetMenu(form_.get(), CZQNameType(name), "localhost", status_);
    EXPECT_TRUE(menu) << name << " " << StatusText();
    return menu ? menu->GetMenu() : nullptr;
  }
  // Opens the menu from the field's menu button; "popup" or "list" (with
  // the menu's item ids and break positions), closing what opened.
  std::string OpenMenu(MenuField* f, std::vector<int>* breaks = nullptr, std::vector<UINT>* ids = nullptr) {
    std::string opened;
    fieldhost::ModalStep step([&] {
      if (HMENU m = EditField::GetOpenMenu()) {
        opened = "popup";
        for (int i = 0; i < GetMenuItemCount(m); ++i) {
          MENUITEMINFOA info{};
          info.cbSize = sizeof info;
          info.fMask = MIIM_FTYPE | MIIM_ID;
          GetMenuItemInfoA(m, UINT(i), TRUE, &info);
          if (breaks && (info.fType & MFT_MENUBARBREAK)) breaks->push_back(i);
          if (ids) ids->push_back(info.wID);
        }
        EndMenu();
        return true;
      }
      if (HWND dialog = zqtest::ThreadWindow({.caption = f->GetNameBuffer(), .className = "#32770", .visible = true})) {
        opened = "list";
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
      }
      return false;
    });
    RECT button = f->GetThirdArea();
    f->OnMenuButton(*host->view, button.left, button.bottom);
    fieldhost::Pump();
    return opened;
  }

  std::unique_ptr<fieldhost::FieldHost> host;
  std::unique_ptr<CCSSchema> form_;
};

TEST_F(FieldMenuTest, SixtyLeavesBreakIntoColumnsOfTheRowsThatFitAndPickByCommand) {
  StartMenus("menu Sixty\n" + LeafLines(60));
  MenuField* f = host->Add("Sixty", RECT{20, 20, 420, 44}, 1);
  f->SetMenuButton(TRUE, FALSE);
  f->SetMenu(Menu("Sixty"));
  f->SetText("abc");
  host->root->ActivateSymbol(*host->view, f);
  // Room for 25 rows below the button.
  RECT button = f->GetThirdArea();
  POINT p{button.left, button.bottom};
  ClientToScreen(*host->view, &p);
  int h = GetSystemMetrics(SM_CYMENU);
  fieldhost::WorkArea area(RECT{0, 0, 1280, p.y + 25 * h + h / 2});
  std::vector<int> breaks;
  std::vector<UINT> ids;
  ASSERT_EQ(OpenMenu(f, &breaks, &ids), "popup");
  EXPECT_EQ(breaks, (std::vector<int>{25, 50}));
  ASSERT_EQ(ids.size(), 60u);
  EXPECT_EQ(ids[0], 1u);
  EXPECT_EQ(ids[59], 60u);
  EXPECT_EQ(EditField::GetItemsPerColumn(), 25);  // the default again
  EXPECT_FALSE(EditField::IsMenuPushed());

  // The chosen command (the third item) adds its value after a blank.
  host->view->got.clear();
  SendMessageA(host->Editor(), WM_COMMAND, ids[2], 0);
  fieldhost::Pump();
  EXPECT_EQ(fieldhost::TextOf(host->Editor()), "abc v03");
  EXPECT_STREQ(f->GetValueBuffer(), "abc v03");
  std::vector<int> got = host->view->Offsets();
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[got.size() - 2], 1004);
  EXPECT_EQ(got.back(), 1013);
}

TEST_F(FieldMenuTest, MethodThreeOpensTheListForManyLeavesOrDeepMenus) {
  StartMenus("menu Many\n" + LeafLines(26) + "menu Deep\n" + NestedLines(10, 4) + "menu Fits\n" + NestedLines(25, 3));
  options().charMenuMethod = 3;
  options().charMenuSecond = 25;
  options().charMenuFirst = 3;
  static const struct {
    const char* menu;
    const char* opens;
  } kCases[] = {{"Many", "list"}, {"Deep", "list"}, {"Fits", "popup"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.menu);
    MenuField* f = host->Add(c.menu, RECT{20, 20, 420, 44}, 1);
    f->SetMenuButton(TRUE, FALSE);
    f->SetMenu(Menu(c.menu));
    EXPECT_EQ(OpenMenu(f), c.opens);
    host->Remove(f);
  }
  // Method 1 always pops up, any other value always lists.
  for (int method : {1, 2, 0}) {
    SCOPED_TRACE(method);
    options().charMenuMethod = method;
    MenuField* f = host->Add("Many", RECT{20, 20, 420, 44}, 1);
    f->SetMenuButton(TRUE, FALSE);
    f->SetMenu(Menu("Many"));
    EXPECT_EQ(OpenMenu(f), method == 1 ? "popup" : "list");
    host->Remove(f);
  }
}

TEST_F(FieldMenuTest, APopupWiderThanThreeQuartersOfItsRoomOpensTheList) {
  // Two full columns of wide labels (an unfinished last column is not
  // counted).
  std::string lines = "menu Wide\n";
  for (int i = 0; i < 90; ++i) lines += "item " + std::string(60, 'W') + std::to_string(i) + "=w\n";
  StartMenus(lines);
  fieldhost::WorkArea area(RECT{0, 0, 1000, 800});
  MenuField* f = host->Add("Wide", RECT{20, 20, 420, 44}, 1);
  f->SetMenuButton(TRUE, FALSE);
  f->SetMenu(Menu("Wide"));
  int rows = 0;
  EXPECT_EQ(f->PlacePopupMenu(*host->view, f->GetMenuRoot(), 100, 100, rows), -1);
  EXPECT_EQ(rows, -1);
  EXPECT_EQ(OpenMenu(f), "list");
}

TEST_F(FieldMenuTest, PlacementOnAFixedWorkArea) {
  StartMenus("menu Small\n" + LeafLines(3));
  fieldhost::WorkArea area(RECT{0, 0, 1000, 800});
  ASSERT_EQ(EditField::GetWorkArea().bottom, 800);
  MenuField* f = host->Add("Small", RECT{20, 20, 420, 44}, 1);
  f->SetMenu(Menu("Small"));
  int h = GetSystemMetrics(SM_CYMENU);
  static const struct {
    int x, y, flags, rowsRoom;
  } kPlaces[] = {
      {100, 100, TPM_RIGHTALIGN, 700},
      {900, 100, 0, 700},
      {100, 700, TPM_BOTTOMALIGN | TPM_RIGHTALIGN, 700},
      {900, 700, TPM_BOTTOMALIGN, 700},
      {500, 400, TPM_RIGHTALIGN, 400},
  };
  for (const auto& c : kPlaces) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int rows = 0;
    EXPECT_EQ(f->PlacePopupMenu(*host->view, f->GetMenuRoot(), c.x, c.y, rows), c.flags);
    EXPECT_EQ(rows, c.rowsRoom / h);
  }

  static const struct {
    int flags, x, y;
    RECT exclude;
  } kExcludes[] = {
      {0, 300, 200, {0, 0, 1000, 200}},
      {0, 900, 700, {900, 0, 1000, 800}},
      {0, 500, 400, {0, 0, 1000, 400}},  // equal areas: the second
      {TPM_CENTERALIGN, 300, 200, {0, 0, 1000, 200}},
      {TPM_RIGHTALIGN, 100, 500, {0, 0, 100, 800}},
      {TPM_RIGHTALIGN, 300, 200, {0, 0, 1000, 200}},
      {TPM_VCENTERALIGN, 300, 200, {300, 0, 1000, 800}},
      {TPM_VCENTERALIGN | TPM_RIGHTALIGN, 300, 200, {0, 0, 300, 800}},
      {TPM_BOTTOMALIGN, 300, 200, {300, 0, 1000, 800}},
      {TPM_BOTTOMALIGN, 100, 100, {0, 100, 1000, 800}},
      {TPM_BOTTOMALIGN | TPM_CENTERALIGN, 300, 200, {0, 200, 1000, 800}},
      {TPM_BOTTOMALIGN | TPM_RIGHTALIGN, 300, 200, {0, 0, 300, 800}},
      {TPM_BOTTOMALIGN | TPM_RIGHTALIGN, 900, 700, {0, 700, 1000, 800}},
      {TPM_RETURNCMD, 300, 200, {0, 0, 0, 0}},
  };
  for (const auto& c : kExcludes) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " at " << c.x << "," << c.y);
    RECT r{1, 1, 1, 1};
    EXPECT_EQ(EditField::GetMenuExcludeRect(c.flags, POINT{c.x, c.y}, r), c.flags != TPM_RETURNCMD);
    EXPECT_EQ(r.left, c.exclude.left);
    EXPECT_EQ(r.top, c.exclude.top);
    EXPECT_EQ(r.right, c.exclude.right);
    EXPECT_EQ(r.bottom, c.exclude.bottom);
  }
}

// A menu that gains an item while its popup is built (its labels are read
// only after the leaves were counted) cannot be built.
class GrowingField : public EditField {
 public:
  GrowingField(SymbolList* parent, RECT bounds)
      : EditField(parent, "Growing", bounds, RECT{0, 0, 60, 20}, RECT{}, RECT{}, RECT{}, 0, FALSE) {}
  void* GetMenuRoot() override { return Handle(0); }
  void* GetMenuItemNext(void* item) override {
    size_t next = size_t(reinterpret_cast<uintptr_t>(item));
    return next < labels.size() ? Handle(next) : nullptr;
  }
  BOOL GetMenuItemLabel(void* item, CGNString& text) override {
    if (labels.size() < 4) labels.push_back("late");
    text = labels[size_t(reinterpret_cast<uintptr_t>(item)) - 1].c_str();
    return TRUE;
  }
  std::vector<std::string> labels{"one", "two"};

 private:
  static void* Handle(size_t index) { return reinterpret_cast<void*>(uintptr_t(index + 1)); }
};

TEST_F(FieldMenuTest, AMenuThatCannotBeBuiltIsReportedAndAFieldWithoutOneTellsTheForm) {
  auto* f = new GrowingField(host->root, RECT{20, 20, 420, 44});
  f->SetIndex(1);
  host->root->AddChild(f);
  f->SetMenuButton(TRUE, FALSE);
  std::string box;
  {
    fieldhost::ModalStep step([&] {
      HWND w = zqtest::ThreadWindow({.caption = "Error", .className = "#32770", .visible = true});
      if (!w) return false;
      char text[256] = "";
      GetDlgItemTextA(w, 0xFFFF, text, sizeof text);
      box = text;
      PostMessageA(w, WM_COMMAND, IDOK, 0);
      return true;
    });
    RECT button = f->GetThirdArea();
    f->OnMenuButton(*host->view, button.left, button.bottom);
  }
  EXPECT_EQ(box, "Error loading menu. (ZQERR 1950)");
  EXPECT_EQ(EditField::GetOpenMenu(), nullptr);
  EXPECT_FALSE(EditField::IsMenuPushed());
  host->Remove(f);

  MenuField* none = host->Add("None", RECT{20, 20, 420, 44}, 1);
  none->SetMenuButton(TRUE, FALSE);
  RECT button = none->GetThirdArea();
  host->Click(button.left + 2, button.top + 2);
  ASSERT_EQ(host->view->Count(WM_FIELD_NO_MENU), 1);
  for (const auto& r : host->view->got) {
    if (r.msg == WM_FIELD_NO_MENU) {
      EXPECT_EQ(r.lp, 1);
    }
  }
  EXPECT_FALSE(EditField::IsMenuPushed());
  // A read-only field refuses the menu without asking.
  none->SetReadOnly(TRUE);
  none->OnMenuButton(*host->view, button.left, button.bottom);
  EXPECT_EQ(host->view->Count(WM_FIELD_NO_MENU), 1);
}

}  // namespace editfieldmenutest
