// The number field on a real form window: the box's width, the spin
// control's steps and auto-repeat (on a test clock that holds the button
// for a given time), the live number editor it creates, and the value
// text's reads.
#include "numfield.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fieldhost.h"
#include "symfonts.h"

namespace numfieldtest {

// A clock that moves 50 ms at each idle look and holds the button until
// `releaseAt`; it notes the times at which the value changed.
struct TestClock {
  static inline DWORD time = 0;
  static inline DWORD releaseAt = 0;
  static inline std::vector<int> keysAsked;
  static inline NumField* field = nullptr;
  static inline std::string last;
  static inline std::vector<DWORD> steps;

  static DWORD Now() { return time; }
  static BOOL Held(int key) {
    keysAsked.push_back(key);
    Note();
    return time < releaseAt;
  }
  static void Idle() {
    Note();
    time += 50;
  }
  static void Note() {
    std::string now = field->GetValueBuffer();
    if (now != last) steps.push_back(time), last = now;
  }
  static void Start(NumField* f, DWORD holdMs) {
    time = 1000000, releaseAt = time + holdMs, field = f, last = f->GetValueBuffer();
    keysAsked.clear(), steps.clear();
  }
};
const NumField::SpinClock kTestClock{TestClock::Now, TestClock::Held, TestClock::Idle};

class NumFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field = new NumField(host.root, "Count", RECT{20, 20, 320, 44}, RECT{0, 0, 60, 20}, RECT{});
    field->SetIndex(1);
    host.root->AddChild(field);
    NumField::SetSpinClock(&kTestClock);
    host.view->UpdateWindow();
  }
  void TearDown() override { NumField::SetSpinClock(nullptr); }

  // Holds an arrow (+1 up, -1 down) for `ms` and releases it.
  void HoldArrow(int direction, DWORD ms) {
    RECT spin = field->GetSpinArea();
    int y = direction > 0 ? spin.top + 2 : spin.bottom - 2;
    TestClock::Start(field, ms);
    host.Click(spin.left + 8, y);
  }
  // What the field sent, less the framework's prompt-hint clearing on focus.
  std::vector<int> Sent() const {
    std::vector<int> out = host.view->Offsets();
    out.erase(std::remove(out.begin(), out.end(), 1023), out.end());
    return out;
  }
  HWND Editor() const { return NumField::GetLiveEditor() ? NumField::GetLiveEditor()->m_hWnd : nullptr; }

  fieldhost::FieldHost host;
  NumField* field = nullptr;
};

TEST_F(NumFieldTest, BoxIsOneDigitPerCharacterPlusOneAndTheSpinControl) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, host.session->GetFontTable()->GetFont(1));
  SIZE digit{};
  GetTextExtentPoint32A(dc, "0", 1, &digit);
  SelectObject(dc, old);
  DeleteDC(dc);

  ASSERT_GT(digit.cx, 0);  // the host's fixed data font
  field->SetVisibleChars(3);
  RECT bounds = field->AutoSize(FALSE);
  RECT data = field->GetDataArea();
  const int width = digit.cx * (3 + 1) + 17;
  EXPECT_EQ(data.right - data.left, width);
  EXPECT_EQ(bounds.right - bounds.left, field->GetPartSize(0) + 5 + width);
  EXPECT_EQ(field->GetMinDataWidth(), digit.cx + 17);
  EXPECT_EQ(field->CharsForWidth(digit.cx * 5 + 3), 5);
}

TEST_F(NumFieldTest, HoldingTheUpArrowStepsAtOnceAndEvery400Milliseconds) {
  HoldArrow(+1, 1000);
  ASSERT_EQ(TestClock::steps.size(), 3u);
  EXPECT_EQ(TestClock::steps[0] - 1000000, 0u);
  EXPECT_EQ(TestClock::steps[1] - 1000000, 400u);
  EXPECT_EQ(TestClock::steps[2] - 1000000, 800u);
  EXPECT_STREQ(field->GetValueBuffer(), "3");
  EXPECT_EQ(Sent(), (std::vector<int>{1004, 1009}));
  EXPECT_EQ(TestClock::keysAsked.front(), VK_LBUTTON);
  EXPECT_FALSE(field->IsUpPressed());
  EXPECT_EQ(host.root->GetCaptureSymbol(), nullptr);
}

TEST_F(NumFieldTest, SwappedButtonsHoldTheRightOne) {
  BOOL was = SwapMouseButton(TRUE);
  HoldArrow(+1, 100);
  SwapMouseButton(was);
  ASSERT_FALSE(TestClock::keysAsked.empty());
  EXPECT_EQ(TestClock::keysAsked.front(), VK_RBUTTON);
}

TEST_F(NumFieldTest, TheSecondClickOfADoubleClickStepsWithoutTellingTheForm) {
  field->SetText("10");
  RECT spin = field->GetSpinArea();
  TestClock::Start(field, 500);
  host.view->got.clear();
  EXPECT_TRUE(field->OnLButtonDblClk(*host.view, spin.left + 8, spin.bottom - 2));
  EXPECT_STREQ(field->GetValueBuffer(), "8");
  EXPECT_TRUE(field->IsDownPressed());
  field->OnLButtonUp(*host.view, 0, spin.left + 8, spin.bottom - 2);
  EXPECT_FALSE(field->IsDownPressed());
  EXPECT_TRUE(Sent().empty());

  // Off the spin control, and on a read-only field, nothing steps.
  RECT data = field->GetDataArea();
  EXPECT_FALSE(field->OnLButtonDblClk(*host.view, data.left + 4, data.top + 4));
  field->SetReadOnly(TRUE);
  TestClock::Start(field, 500);
  EXPECT_TRUE(field->OnLButtonDblClk(*host.view, spin.left + 8, spin.top + 2));
  EXPECT_STREQ(field->GetValueBuffer(), "8");
}

TEST_F(NumFieldTest, OneStepFromTheTextAsANumberClampedTo32Bits) {
  static const struct {
    const char* before;
    int direction;
    const char* after;
  } kCases[] = {
      {"abc", +1, "1"},         {"0", -1, "-1"},          {"-1", +1, "0"},
      {"", +1, "1"},            {" 41x", +1, "42"},       {"2147483647", +1, "2147483647"},
      {"-2147483648", -1, "-2147483648"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.before);
    field->SetText(c.before);
    host.view->got.clear();
    HoldArrow(c.direction, 10);
    EXPECT_STREQ(field->GetValueBuffer(), c.after);
    EXPECT_EQ(Sent(), (std::vector<int>{1004, 1009}));
  }
}

TEST_F(NumFieldTest, TheLiveEditorLiesOverTheTextPartWithItsStyle) {
  fieldhost::CreationStyles styles;
  field->SetText("17");
  RECT data = field->GetDataArea();
  host.Click(data.left + 10, data.top + 5);
  HWND editor = Editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(NumField::GetEditorOwner(), field);
  EXPECT_EQ(GetDlgCtrlID(editor), 0x4000);
  EXPECT_EQ(styles.styles[editor], 0x50000080u);
  EXPECT_EQ(fieldhost::TextOf(editor), "17");
  EXPECT_EQ(GetFocus(), editor);
  RECT r;
  GetWindowRect(editor, &r);
  MapWindowPoints(nullptr, *host.view, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.right, data.right - 17 - GetSystemMetrics(SM_CXEDGE));

  // The arrow keys step through the field and tell the form.
  host.view->got.clear();
  fieldhost::Key(editor, VK_UP);
  EXPECT_EQ(fieldhost::TextOf(editor), "18");
  fieldhost::Key(editor, VK_DOWN);
  fieldhost::Key(editor, VK_DOWN);
  EXPECT_EQ(fieldhost::TextOf(editor), "16");
  std::vector<int> offsets = host.view->Offsets();
  offsets.erase(std::remove(offsets.begin(), offsets.end(), 1004), offsets.end());
  EXPECT_EQ(offsets, (std::vector<int>{1009, 1009, 1009}));

  // Typing reaches the value; the focus going takes the text and the editor.
  SetWindowTextA(editor, "-5");
  int n = 0;
  EXPECT_EQ(field->GetSelection(n), 2);
  EXPECT_EQ(n, -5);
  host.root->ActivateSymbol(*host.view, nullptr);
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_STREQ(field->GetValueBuffer(), "-5");
}

TEST_F(NumFieldTest, AReadOnlyFieldShowsItsArrowsButNeverSteps) {
  fieldhost::CreationStyles styles;
  field->SetReadOnly(TRUE);
  field->SetText("5");
  host.view->got.clear();
  HoldArrow(+1, 1000);
  EXPECT_STREQ(field->GetValueBuffer(), "5");
  EXPECT_TRUE(host.view->got.empty());
  EXPECT_TRUE(TestClock::steps.empty());

  RECT data = field->GetDataArea();
  host.Click(data.left + 10, data.top + 5);
  ASSERT_TRUE(Editor());
  EXPECT_EQ(styles.styles[Editor()], DWORD(0x50000080 | ES_READONLY));
  fieldhost::Key(Editor(), VK_UP);
  EXPECT_EQ(fieldhost::TextOf(Editor()), "5");
  host.root->ActivateSymbol(*host.view, nullptr);
}

TEST_F(NumFieldTest, TextReadsCopyWholeAndAnswerTheFullLength) {
  int n = 7;
  EXPECT_EQ(field->GetSelection(n), 0);
  EXPECT_EQ(n, 0);
  field->SetText("123456789012345");
  EXPECT_STREQ(field->GetValueBuffer(), "12345678901");
  static const struct {
    int size;
    const char* copied;
  } kCases[] = {{0, "#####"}, {1, ""}, {4, "123"}, {12, "12345678901"}, {40, "12345678901"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    char buffer[48];
    memset(buffer, 0, sizeof buffer);
    memset(buffer, '#', 5);
    EXPECT_EQ(field->GetText(buffer, c.size), 11);
    EXPECT_STREQ(buffer, c.copied);
  }
  host.view->got.clear();
  EXPECT_EQ(field->SetSelection(-42), 1);
  EXPECT_STREQ(field->GetValueBuffer(), "-42");
  EXPECT_EQ(host.view->Offsets(), (std::vector<int>{1004}));
  field->ClearValue();
  EXPECT_EQ(field->GetTextLength(), 0);
}

}  // namespace numfieldtest
