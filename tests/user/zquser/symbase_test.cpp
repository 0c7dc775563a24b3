// The symbol base without a form window: names and labels, copies, access
// mode and the symbol's own window, hide bits, activation, re-parenting and
// the messages a symbol sends to its form window.
#include <string.h>

#include <string>

#include "mbutil.h"
#include "symtest.h"

namespace symbasetest {

using symtest::DataBox;
using symtest::MessageLog;
using symtest::TestList;
using symtest::Text;

const RECT kBox{10, 20, 110, 40};

// A plain window to stand for a symbol's own window.
struct OwnWindow {
  HWND hwnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
  ~OwnWindow() { DestroyWindow(hwnd); }
};

using SymbolBaseTest = symtest::RootFixture;

TEST_F(SymbolBaseTest, FullNameJoinsFormNameAndLabel) {
  DataBox unnamed(&root, nullptr, kBox);
  EXPECT_STREQ("", unnamed.GetNameBuffer());
  EXPECT_STREQ("Form -- ", unnamed.GetFullName());
  unnamed.SetLabelText(CGNString("Due Date"));
  EXPECT_STREQ("Form -- Due Date", unnamed.GetFullName());
  EXPECT_EQ(8, unnamed.GetNameLength());
  // The root has no parent: its full name is its label alone.
  EXPECT_STREQ("", root.GetFullName());
}

// A label longer than the member keeps 255 bytes at most and never ends in
// the first byte of a double-byte character.
TEST_F(SymbolBaseTest, LongLabelIsCutAtACharacterBoundary) {
  std::string ascii(300, 'a');
  std::string sjis;
  for (int i = 0; i < 150; ++i) sjis += "\x82\xA0";  // 150 two-byte characters, 300 bytes
  static const struct {
    int codeSet;
    bool doubleByte;
    size_t length;
  } kCases[] = {{0, false, 255}, {0, true, 255}, {5, false, 255}, {5, true, 254}};
  InitMbutil();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code set " << c.codeSet << (c.doubleByte ? " double-byte" : " ascii"));
    InitMbutilExt(c.codeSet);
    const std::string& text = c.doubleByte ? sjis : ascii;
    DataBox built(&root, text.c_str(), kBox);
    EXPECT_EQ(c.length, strlen(built.GetNameBuffer()));
    EXPECT_EQ(0, memcmp(text.data(), built.GetNameBuffer(), c.length));
    DataBox renamed(&root, "x", kBox);
    renamed.SetLabelTextStr(text.c_str());
    EXPECT_EQ(c.length, strlen(renamed.GetNameBuffer()));
    EXPECT_EQ(std::string("Form -- ") + std::string(text, 0, c.length), renamed.GetFullName());
  }
  // GetName into a short buffer: the same rule.
  InitMbutilExt(5);
  DataBox two(&root, "\x82\xA0\x82\xA0", kBox);
  char out[4];
  memset(out, '#', sizeof out);
  two.GetName(out, sizeof out);
  EXPECT_STREQ("\x82\xA0", out);
  InitMbutilExt(0);
}

TEST_F(SymbolBaseTest, ACopyIsVisibleAndWithoutOwnerData) {
  int owner = 0;
  DataBox original(&root, "Status", kBox);
  original.SetUserData(&owner);
  original.SetTag(7);
  original.SetIndex(3);
  original.SetTabStopMark(TRUE);
  original.SetGroupMark(TRUE);
  original.SetVisible(FALSE);
  original.SetHideBit(kHideOffPage, TRUE);
  ASSERT_FALSE(original.IsVisible(FALSE));
  DataBox copy(original);
  EXPECT_TRUE(copy.IsVisible(FALSE));
  EXPECT_EQ(0, copy.GetHideBits());
  EXPECT_EQ(nullptr, copy.GetUserData());
  EXPECT_EQ(0, copy.GetTag());
  EXPECT_FALSE(copy.HasMarks());
  EXPECT_EQ(2, copy.GetImeMode());
  EXPECT_EQ(3, copy.GetIndex());
  EXPECT_STREQ("Form -- Status", copy.GetFullName());
  EXPECT_NE(original.GetFullName(), copy.GetFullName());  // a string of its own
  EXPECT_TRUE(EqualRect(&kBox, &copy.GetBoundsRect()));
}

TEST_F(SymbolBaseTest, AccessModeEnablesTheOwnWindow) {
  static const struct {
    int designMode, hideBits, mode;
    BOOL enabled, readOnly;
  } kCases[] = {
      {0, 0, 0, FALSE, FALSE}, {0, 0, 1, TRUE, TRUE},   {0, 0, 2, TRUE, FALSE},
      {0, 1, 2, FALSE, FALSE}, {0, 8, 1, FALSE, TRUE},  // a hidden window stays disabled
      {1, 0, 0, TRUE, FALSE},                           // the customize view leaves the window alone
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "design " << c.designMode << " hide " << c.hideBits << " mode " << c.mode);
    OwnWindow own;
    root.designMode = c.designMode;
    DataBox box(&root, "a", kBox);
    box.window = own.hwnd;
    if (c.hideBits) box.SetHideBit(c.hideBits, TRUE);
    EnableWindow(own.hwnd, TRUE);
    box.SetAccessMode(nullptr, c.mode);
    EXPECT_EQ(c.mode, box.GetAccessMode());
    EXPECT_EQ(c.enabled, IsWindowEnabled(own.hwnd));
    EXPECT_EQ(c.readOnly, box.IsReadOnly());
    box.window = nullptr;
  }
}

TEST_F(SymbolBaseTest, HideBitsAndVisibility) {
  static const struct {
    int bits;
    BOOL ignoringPage, strict;
  } kCases[] = {{0, TRUE, TRUE},   {kHideOffPage, TRUE, FALSE}, {kHideShown, FALSE, FALSE},
                {kHideShown | kHideOffPage, FALSE, FALSE}, {kHideAttaching, FALSE, FALSE},
                {kHideDragging, FALSE, FALSE}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bits);
    Text t(&root, "t", kBox);
    for (int bit = 1; bit <= 8; bit <<= 1)
      if (c.bits & bit) t.SetHideBit(bit, TRUE);
    EXPECT_EQ(c.ignoringPage, t.IsVisible(TRUE));
    EXPECT_EQ(c.strict, t.IsVisible(FALSE));
  }
  // A hidden list hides what it holds.
  TestList list(&root);
  Text inner(&list, "i", kBox);
  list.SetHideBit(kHideOffPage, TRUE);
  EXPECT_TRUE(inner.IsVisible(TRUE));
  EXPECT_FALSE(inner.IsVisible(FALSE));
}

// Hiding and showing: one shown-changed notification each way, the own
// window following, and a second bit changing nothing more.
TEST_F(SymbolBaseTest, HideBitsDriveTheOwnWindow) {
  OwnWindow own;
  DataBox box(&root, "a", kBox);
  box.window = own.hwnd;
  box.SetHideBit(kHideShown, TRUE);
  EXPECT_FALSE(IsWindowEnabled(own.hwnd));
  box.SetHideBit(kHideDragging, TRUE);
  box.SetHideBit(kHideShown, FALSE);
  EXPECT_FALSE(IsWindowEnabled(own.hwnd));
  box.SetHideBit(kHideDragging, FALSE);
  EXPECT_TRUE(IsWindowEnabled(own.hwnd));
  EXPECT_EQ((std::vector<BOOL>{FALSE, TRUE}), root.shown);
  box.window = nullptr;
}

TEST_F(SymbolBaseTest, ActivatingAHiddenSymbolTabsOn) {
  static const struct {
    BOOL hidden, backward, answer;
  } kCases[] = {{FALSE, FALSE, TRUE}, {TRUE, FALSE, FALSE}, {TRUE, TRUE, FALSE}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "hidden " << c.hidden << " backward " << c.backward);
    root.active = nullptr;
    root.tabbedFrom = nullptr;
    root.tabbedBackward = !c.backward;
    DataBox box(&root, "a", kBox);
    box.SetVisible(!c.hidden);
    EXPECT_EQ(c.answer, box.Activate(nullptr, c.backward));
    EXPECT_EQ(&box, root.active);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(c.hidden ? &box : nullptr, root.tabbedFrom);
    if (c.hidden) {
      EXPECT_EQ(c.backward, root.tabbedBackward);
    }
    // Already active: nothing more happens.
    root.tabbedFrom = nullptr;
    EXPECT_TRUE(box.Activate(nullptr, c.backward));
    EXPECT_EQ(nullptr, root.tabbedFrom);
    root.active = nullptr;
  }
}

TEST_F(SymbolBaseTest, AttachingToADescendantIsRefused) {
  TestList outer(&root);
  TestList inner(&outer);
  outer.SetParent(&inner);
  EXPECT_EQ(&root, outer.GetParent());
  outer.SetParent(&outer);
  EXPECT_EQ(&root, outer.GetParent());
  EXPECT_TRUE(outer.Contains(&inner));
  EXPECT_FALSE(inner.Contains(&outer));
  EXPECT_FALSE(outer.Contains(nullptr));
  EXPECT_TRUE(root.shown.empty());

  // Into a list that redraws: one hide and show cycle, and shown again.
  Text t(&root, "t", kBox);
  t.SetParent(&inner);
  EXPECT_EQ(&inner, t.GetParent());
  EXPECT_EQ(0, t.GetHideBits());
  EXPECT_EQ((std::vector<BOOL>{FALSE, TRUE}), root.shown);
  EXPECT_STREQ("Form -- t", t.GetFullName());
  // Into one that does not: no cycle.
  root.shown.clear();
  outer.SetRedraw(FALSE);
  t.SetParent(&outer);
  EXPECT_EQ(&outer, t.GetParent());
  EXPECT_TRUE(root.shown.empty());
}

TEST_F(SymbolBaseTest, OpeningSendsTheKindAndTheSymbol) {
  MessageLog log;
  root.form = log.hwnd;
  DataBox box(&root, "a", kBox);
  Text text(&root, "t", kBox);
  box.OnLButtonDblClk(log.hwnd, 3, 4);
  text.OnLButtonDblClk(log.hwnd, 3, 4);
  box.NotifyActivated();
  const MessageLog::Entry kExpected[] = {{WM_USER + 1010, 12, LPARAM(&box)},
                                         {WM_USER + 1010, 11, LPARAM(&text)},
                                         {WM_USER + 1010, 12, LPARAM(&box)}};
  ASSERT_EQ(3u, log.entries.size());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(kExpected[i] == log.entries[i]) << std::hex << log.entries[i].message << " " << log.entries[i].wParam;
  }
  // Without a form window nothing is sent.
  root.form = nullptr;
  box.NotifyActivated();
  EXPECT_EQ(3u, log.entries.size());
}

}  // namespace symbasetest
