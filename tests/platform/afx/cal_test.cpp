// The month calendar and the time entry control of the class layer on real
// windows: the validity hook and read-only state of the calendar, a time
// control taking an edit's place, its value and its read-only state.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "afxcal.h"

namespace caltest {

// A calendar on which the 13th of every month cannot be chosen.
class NoThirteenth : public SECCalendar {
 protected:
  BOOL IsValidDate(int, int, int day) override { return day != 13; }
};

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300},
                                nullptr, 0));
  }
  void TearDown() override { parent.DestroyWindow(); }
  static void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  // The user picks a day: the calendar moves its selection and tells its
  // parent, which reflects the notification.
  static void Pick(HWND calendar, WORD year, WORD month, WORD day) {
    SYSTEMTIME picked{year, month, 0, day, 0, 0, 0, 0};
    SendMessageA(calendar, MCM_SETCURSEL, 0, LPARAM(&picked));
    NMSELCHANGE change{};
    change.nmhdr = {calendar, UINT_PTR(GetDlgCtrlID(calendar)), UINT(MCN_SELCHANGE)};
    change.stSelStart = change.stSelEnd = SYSTEMTIME{year, month, 0, day, 0, 0, 0, 0};
    SendMessageA(GetParent(calendar), WM_NOTIFY, change.nmhdr.idFrom, LPARAM(&change));
    Pump();
  }
  static WORD Day(HWND calendar) {
    SYSTEMTIME st{};
    SendMessageA(calendar, MCM_GETCURSEL, 0, LPARAM(&st));
    return st.wDay;
  }
  CWnd parent;
};

TEST_F(CalendarTest, TheHookAndReadOnlyDecideWhichDaysAreTaken) {
  NoThirteenth calendar;
  calendar.SelectDate(SYSTEMTIME{2010, 10, 0, 10, 9, 8, 7, 0});
  ASSERT_TRUE(calendar.Create(WS_VISIBLE | WS_BORDER, RECT{5, 5, 300, 250}, &parent, 1006));
  EXPECT_EQ(Day(calendar), 10);
  static const struct {
    WORD day;
    bool readOnly;
    WORD kept;
  } kCases[] = {{12, false, 12}, {13, false, 12}, {20, true, 12}, {21, false, 21}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day);
    calendar.SetReadOnly(c.readOnly);
    Pick(calendar, 2010, 10, c.day);
    SYSTEMTIME chosen = calendar.GetSelectedDate();
    EXPECT_EQ(chosen.wDay, c.kept);
    EXPECT_EQ(chosen.wHour, 0);
    EXPECT_EQ(Day(calendar), c.kept);
  }
}

TEST_F(CalendarTest, ATimeControlTakesTheEditsPlaceAndCanBeReadOnly) {
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 20, 150, 22, parent, HMENU(1008),
                              nullptr, nullptr);
  SECDateTimeCtrl time;
  ASSERT_TRUE(time.AttachDateTimeCtrl(1008, &parent));
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_EQ(GetDlgItem(parent, 1008), time.m_hWnd);
  RECT r;
  GetWindowRect(time, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 150);
  EXPECT_TRUE(GetWindowLongA(time, GWL_STYLE) & WS_TABSTOP);

  time.SetTime(SYSTEMTIME{2010, 10, 0, 10, 9, 8, 7, 0});
  SYSTEMTIME shown = time.GetTime();
  EXPECT_EQ(shown.wHour * 10000 + shown.wMinute * 100 + shown.wSecond, 90807);

  // Read-only: keys change nothing, a change the control makes is undone.
  time.SetReadOnly(TRUE);
  SetFocus(time);
  SendMessageA(time, WM_KEYDOWN, VK_UP, 1);
  SendMessageA(time, WM_CHAR, '5', 1);
  NMDATETIMECHANGE change{};
  change.nmhdr = {time.m_hWnd, 1008, UINT(DTN_DATETIMECHANGE)};
  change.dwFlags = GDT_VALID;
  change.st = SYSTEMTIME{2010, 10, 0, 10, 11, 0, 0, 0};
  SendMessageA(parent, WM_NOTIFY, 1008, LPARAM(&change));
  Pump();
  shown = time.GetTime();
  EXPECT_EQ(shown.wHour * 10000 + shown.wMinute * 100 + shown.wSecond, 90807);

  time.SetReadOnly(FALSE);
  SendMessageA(time, DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&change.st));
  SendMessageA(parent, WM_NOTIFY, 1008, LPARAM(&change));
  Pump();
  EXPECT_EQ(time.GetTime().wHour, 11);
}

}  // namespace caltest
