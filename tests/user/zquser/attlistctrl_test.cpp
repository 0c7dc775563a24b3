// The attachment field symbols of an older server's form and their shared
// list: one list over the first field, sorted slots, the full list, drops,
// field values set by path, the hand-over when the owner goes, Tab and the
// clear, read back from the list and the messages the view received.
#include "attlistctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attachpool.h"
#include "attachsym.h"
#include "attachtest.h"
#include "symmain.h"

namespace attlistctrltest {

using attachtest::AttachMessages;
using attachtest::MakeFile;
using attachtest::Text;

class AttListTest : public ::testing::Test {
 protected:
  void SetUp() override { host = std::make_unique<fieldhost::FieldHost>(); }
  void TearDown() override {
    while (!symbols.empty()) Remove(symbols.front());
    host.reset();
  }
  AttachSymbol* Add(RECT bounds) {
    auto* s = new AttachSymbol(host->root, bounds);
    s->SetIndex(host->root->GetChildCount() + 1);
    host->root->AddChild(s);
    symbols.push_back(s);
    return s;
  }
  void Remove(AttachSymbol* s) {
    if (host->root->GetActiveSymbol() == s) host->root->ActivateSymbol(*host->view, nullptr);
    host->root->RemoveChild(s, TRUE);
    delete s;
    symbols.erase(std::find(symbols.begin(), symbols.end(), s));
  }
  // Three attachment fields; the list's slots limited 5000, none, 1000.
  CAttListCtrl* ThreeFields() {
    Add(RECT{20, 20, 320, 120});
    Add(RECT{20, 140, 320, 160});
    Add(RECT{20, 180, 320, 200});
    CAttListCtrl* list = symbols[0]->GetSharedList();
    list->AddSlot(101, 5000, 1);
    list->AddSlot(102, 0, 1);
    list->AddSlot(103, 1000, 1);
    return list;
  }
  std::vector<int> SlotIds(CAttListCtrl* list) const {
    std::vector<int> ids;
    for (int i = 0; i < list->GetSlotCount(); ++i) ids.push_back(list->GetSlot(i).fieldId);
    return ids;
  }

  attachtest::BoxApp app;
  std::unique_ptr<fieldhost::FieldHost> host;
  std::vector<AttachSymbol*> symbols;
};

TEST_F(AttListTest, OneListOverTheFirstField) {
  fieldhost::CreationStyles styles;
  CAttListCtrl* list = ThreeFields();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(list, symbols[0]->GetOwnedList());
  EXPECT_EQ(nullptr, symbols[1]->GetOwnedList());
  EXPECT_EQ(list->m_hWnd, symbols[0]->GetWindow());
  EXPECT_EQ(nullptr, symbols[1]->GetWindow());
  EXPECT_EQ(0x50410007u, styles.styles[list->m_hWnd]);
  EXPECT_EQ(31052, list->GetDlgCtrlID());
  EXPECT_EQ(kHideOffPage, symbols[1]->GetHideBits());
  EXPECT_EQ(0, symbols[0]->GetHideBits());
  EXPECT_EQ(1, symbols[1]->GetKind());
  EXPECT_TRUE(GetWindowLongA(list->m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  static const struct {
    int column;
    const char* title;
  } kColumns[] = {{0, "FileName"}, {1, "Size"}};
  for (const auto& c : kColumns) {
    char text[32] = "";
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.pszText = text;
    col.cchTextMax = sizeof text;
    list->SendMessage(LVM_GETCOLUMNA, WPARAM(c.column), LPARAM(&col));
    EXPECT_STREQ(c.title, text);
    EXPECT_EQ(200, col.cx);
  }
  // Tab passes over the sharers.
  EXPECT_TRUE(symbols[0]->CanTabTo(0, FALSE));
  EXPECT_FALSE(symbols[1]->CanTabTo(0, FALSE));
  EXPECT_FALSE(symbols[2]->CanTabTo(0, TRUE));
}

TEST_F(AttListTest, SortedSlotsTakeTheSmallestFit) {
  CAttListCtrl* list = ThreeFields();
  EXPECT_EQ((std::vector<int>{103, 101, 102}), SlotIds(list));
  static const struct {
    size_t bytes;
    int fieldId;
  } kCases[] = {{500, 103}, {2000, 101}, {8000, 102}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bytes);
    host->view->got.clear();
    std::string path = MakeFile("f" + std::to_string(c.bytes) + ".txt", c.bytes);
    EXPECT_EQ(1, list->AddFileToSlot(path.c_str()));
    CGNString got;
    ASSERT_TRUE(list->GetPathForField(c.fieldId, got));
    EXPECT_EQ(path, std::string(got));
    EXPECT_TRUE(AttachMessages(*host->view).empty());  // posted
    fieldhost::Pump();
    auto sent = AttachMessages(*host->view);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(UINT(WM_ATTACH_CHANGED), sent[0].msg);
    EXPECT_EQ(0u, sent[0].wp);
    EXPECT_EQ(LPARAM(c.fieldId), sent[0].lp);
  }
  ASSERT_EQ(3, list->GetItemCount());
  EXPECT_EQ("f500.txt", Text(list->GetItemText(0, 0)));
  EXPECT_EQ("f2000.txt", Text(list->GetItemText(1, 0)));
  EXPECT_EQ("f8000.txt", Text(list->GetItemText(2, 0)));
  EXPECT_EQ("8 KB", Text(list->GetItemText(2, 1)));

  // Full: Insert says so and opens no dialog.
  app.boxes.clear();
  {
    attachtest::CancelDialog cancel("Add Attachment");
    SendMessageA(list->m_hWnd, WM_KEYUP, VK_INSERT, 0xC0000001);
    fieldhost::Pump();
    EXPECT_FALSE(cancel.seen);
  }
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("You have added the maximum number of attachments specified by the administrator.  You cannot add "
            "any more attachments",
            app.boxes[0]);

  // Delete: the row goes, the form is told (posted, wParam 0).
  host->view->got.clear();
  list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(list->HasSelectedAttachment());
  SendMessageA(list->m_hWnd, WM_KEYUP, VK_DELETE, 0xC0000001);
  fieldhost::Pump();
  EXPECT_EQ(2, list->GetItemCount());
  auto sent = AttachMessages(*host->view);
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(0u, sent[0].wp);
  EXPECT_EQ(LPARAM(101), sent[0].lp);

  // Save: through the dialog; the request is posted.
  list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  {
    attachtest::CancelDialog cancel("Save Attachment");
    list->SaveSelectedAttachment();
    EXPECT_TRUE(cancel.seen);
  }
}

TEST_F(AttListTest, DropsAndLimits) {
  Add(RECT{20, 20, 320, 120});
  CAttListCtrl* list = symbols[0]->GetSharedList();
  list->AddSlot(201, 0, 1);
  std::string a = MakeFile("one.txt", 10), b = MakeFile("two.txt", 20);
  attachtest::DropFiles(list->m_hWnd, {a, b}, POINT{5, 5});
  EXPECT_EQ(1, list->GetItemCount());
  EXPECT_EQ("one.txt", Text(list->GetItemText(0, 0)));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_NE(std::string::npos, app.boxes[0].find("You cannot add any more attachments"));

  // Too large for every free slot: 40072, nothing changes.
  list->AddSlot(202, 2048, 1);
  app.boxes.clear();
  std::string big = MakeFile("big.bin", 10000);
  EXPECT_EQ(0, list->AddFileToSlot(big.c_str()));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("The size of the attachment is too large. Maximum size of available slot is 2.0K bytes.", app.boxes[0]);
  // A file that cannot be read is refused silently, with the slot free.
  app.boxes.clear();
  EXPECT_EQ(0, list->AddFileToSlot(zqtest::ScratchPath("nothere.txt").c_str()));
  EXPECT_TRUE(app.boxes.empty());
  EXPECT_TRUE(list->GetSlot(list->FindSlotByFieldId(202)).IsFree());
}

TEST_F(AttListTest, ValuesByPath) {
  CAttListCtrl* list = ThreeFields();
  std::string file = MakeFile("value.txt", 3000);
  EXPECT_EQ(1, list->SetFileForField(file.c_str(), 101));
  ASSERT_EQ(1, list->GetItemCount());
  EXPECT_EQ("value.txt", Text(list->GetItemText(0, 0)));
  EXPECT_EQ("3 KB", Text(list->GetItemText(0, 1)));
  EXPECT_EQ(3000, list->GetSlot(list->FindSlotByFieldId(101)).originalSize);
  // A missing path answers 0 and keeps the value.
  EXPECT_EQ(0, list->SetFileForField(zqtest::ScratchPath("gone.txt").c_str(), 101));
  CGNString path;
  EXPECT_TRUE(list->GetPathForField(101, path));
  EXPECT_EQ(file, std::string(path));
  // An empty path empties the slot and its row.
  EXPECT_EQ(1, list->SetFileForField("", 101));
  EXPECT_EQ(0, list->GetItemCount());
  EXPECT_TRUE(list->GetSlot(list->FindSlotByFieldId(101)).IsFree());
  // An unknown field changes nothing.
  EXPECT_EQ(1, list->SetFileForField(file.c_str(), 999));
  EXPECT_FALSE(list->GetPathForField(999, path));
}

TEST_F(AttListTest, OwnerHandOverAndClear) {
  CAttListCtrl* list = ThreeFields();
  HWND window = list->m_hWnd;
  std::string file = MakeFile("kept.txt", 100);
  ASSERT_EQ(1, list->AddFileToSlot(file.c_str()));
  // Clearing through a sharer empties the whole list.
  AttachSymbol* first = symbols[0];
  Remove(first);
  ASSERT_TRUE(IsWindow(window));
  SymbolMainList* root = host->root;
  auto* owner = static_cast<AttachSymbol*>(root->GetAttachmentOwner());
  ASSERT_NE(nullptr, owner);
  EXPECT_EQ(list, owner->GetOwnedList());
  EXPECT_EQ(owner, list->GetOwner());
  EXPECT_EQ(0, owner->GetHideBits());
  EXPECT_EQ(window, owner->GetWindow());
  EXPECT_EQ(1, list->GetItemCount());  // the slots and rows stay
  AttachSymbol* sharer = symbols[0] == owner ? symbols[1] : symbols[0];
  EXPECT_EQ(kHideOffPage, sharer->GetHideBits());
  sharer->ClearValue();
  EXPECT_EQ(0, list->GetItemCount());
  EXPECT_FALSE(list->HasAnyAttachment());
  // The last symbol takes the list with it.
  Remove(sharer);
  Remove(owner);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(nullptr, root->GetAttachmentWindow());
}

// Whether window a lies above window b among their siblings.
bool Above(HWND a, HWND b) {
  for (HWND w = ::GetWindow(a, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT))
    if (w == b) return true;
  return false;
}

// The owner's list joins the form's windows in the list's window order: a
// disturbed order of the other fields' windows is put back when it comes.
TEST_F(AttListTest, NewListReappliesTheWindowOrder) {
  std::vector<std::unique_ptr<AttachPoolSymbol>> pools;
  for (int i = 0; i < 2; ++i) {
    pools.push_back(std::make_unique<AttachPoolSymbol>(host->root, RECT{400, 20 + 150 * i, 600, 140 + 150 * i},
                                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr));
    pools.back()->SetIndex(host->root->GetChildCount() + 1);
    host->root->AddChild(pools.back().get());
  }
  HWND a = pools[0]->m_hWnd, b = pools[1]->m_hWnd;
  host->root->ApplyZOrder(FALSE);
  const bool aFirst = Above(a, b);
  SetWindowPos(aFirst ? b : a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_NE(aFirst, Above(a, b));
  // Read before the symbol joins the list (joining re-applies it too).
  auto* owner = new AttachSymbol(host->root, RECT{20, 20, 320, 120});
  ASSERT_NE(nullptr, owner->GetWindow());
  EXPECT_EQ(aFirst, Above(a, b));
  owner->SetIndex(host->root->GetChildCount() + 1);
  host->root->AddChild(owner);
  symbols.push_back(owner);
  Remove(owner);
  for (auto& p : pools) host->root->RemoveChild(p.get(), TRUE);
}

// An attachment field's width match and default layout follow the pool's
// rules; the owned list's window follows the bounds.
TEST_F(AttListTest, WidthMatchAndDefaultLayout) {
  AttachSymbol* owner = Add(RECT{20, 20, 320, 120});
  Add(RECT{20, 140, 320, 240});
  const int minWidth = owner->GetMinWidth(), minHeight = owner->GetMinHeight();
  ASSERT_GT(minWidth, 0);
  static const attachtest::WidthCase kCases[] = {
      {"below the minimum", 1, -1, true, 0, true},
      {"at the minimum", 1, 0, true, 0, true},
      {"above the minimum", 1, 250, false, 250, false},
      {"part 0 keeps the bounds", 0, 100, false, 300, false},
      {"width 0 changes nothing", 1, 0, false, 300, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    owner->SetBounds(RECT{20, 20, 320, 120}, FALSE);
    const int want = c.widthFromMin ? minWidth + c.width : c.width;
    EXPECT_TRUE(owner->MatchSize(c.part, c.sizeFromMin ? minWidth + c.size : c.size, TRUE));
    EXPECT_EQ(want, owner->Width());
    EXPECT_EQ(100, owner->Height());
    EXPECT_EQ(want, owner->GetPartSize(1));
    EXPECT_EQ(0, owner->GetPartSize(0));
    RECT w;
    ::GetWindowRect(owner->GetWindow(), &w);
    EXPECT_EQ(want, w.right - w.left);
  }
  // A sharer has no window; its layout still sizes its bounds.
  static const struct {
    int symbol;
    RECT bounds;
    int width, height;  // 0: twice the minimum width, the minimum height
  } kLayouts[] = {{0, {20, 20, 40, 20}, 0, 0}, {0, {20, 20, 700, 60}, 680, 40}, {1, {20, 140, 25, 140}, 0, 0}};
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.symbol * 10000 + l.bounds.right);
    AttachSymbol* s = symbols[size_t(l.symbol)];
    s->SetBounds(l.bounds, FALSE);
    const RECT got = s->AutoSize(FALSE);
    EXPECT_TRUE(EqualRect(&got, &s->GetBoundsRect()));
    EXPECT_EQ(l.bounds.left + (l.width ? l.width : 2 * minWidth), got.right);
    EXPECT_EQ(l.height ? l.height : minHeight, got.bottom - got.top);
    EXPECT_TRUE(IsRectEmpty(&s->GetLabelRect()));
    EXPECT_TRUE(IsRectEmpty(&s->GetFourthRect()));
  }
}

}  // namespace attlistctrltest
