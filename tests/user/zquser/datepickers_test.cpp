// The date and time pickers opened from a date field on a real form
// window, under a pinned locale at UTC: where they open (the field's text,
// "$TIMESTAMP$", today), the messages of unreadable texts, what they hand
// back (behind the field's operator, date alone in date-only mode), the
// year, month and day checks of the calendar-date picker, and the time
// popup's placement, keys, outside clicks and lifetime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "clclocale.h"
#include "datedlg.h"
#include "datetimedlg.h"
#include "gndate.h"
#include "gndttm.h"
#include "popuphost.h"
#include "threadwindows.h"
#include "timedlg.h"
#include "zwutlshot.h"

namespace datepickerstest {

using fieldhost::Pump;
using fieldhost::TextOf;
using popuphost::PopupField;

void Pin(const char* time = "h:mm:ss tt", const char* shortDate = "M/d/yyyy", const char* sep = "/",
         const char* timeSep = ":") {
  CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
  locale->InitDefault();
  locale->Customize(time, shortDate, "dddd, MMMM dd, yyyy", 0, "", 0, 0, ".", "-", ",", "");
  locale->SetDateSep(sep);
  locale->SetTimeSep(timeSep);
  locale->SetAMPMMarker(0, "AM");
  locale->SetAMPMMarker(1, "PM");
}

std::string Format(const tm& t, long fmt) {
  tm copy = t;
  copy.tm_isdst = -1;
  CGNDateTime value(&copy);
  value.FormatForDisplay(fmt);
  CGNString text;
  value.GetDisplayBuffer(text);
  return std::string(text);
}

HWND ChildOfClass(HWND parent, const char* cls) { return FindWindowExA(parent, nullptr, cls, nullptr); }

// Clicks day `day` of the month the calendar shows, found with its hit test.
bool ClickDay(HWND calendar, int day) {
  SYSTEMTIME shown{};
  SendMessageA(calendar, MCM_GETCURSEL, 0, LPARAM(&shown));
  RECT r;
  GetClientRect(calendar, &r);
  for (int y = 0; y < r.bottom; y += 3)
    for (int x = 0; x < r.right; x += 3) {
      MCHITTESTINFO hit{};
      hit.cbSize = MCHITTESTINFO_V1_SIZE;
      hit.pt = {x, y};
      SendMessageA(calendar, MCM_HITTEST, 0, LPARAM(&hit));
      if ((hit.uHit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE && hit.uHit != MCHT_CALENDARDATEPREV &&
          hit.uHit != MCHT_CALENDARDATENEXT && hit.st.wDay == day && hit.st.wMonth == shown.wMonth) {
        SendMessageA(calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(calendar, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        return true;
      }
    }
  return false;
}

class PickerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _putenv("TZ=UTC0");
    _tzset();
  }
  void SetUp() override { Pin(); }
  void TearDown() override { Pin(); }

  // Runs a modal picker of the field while `step` drives it (called with
  // the picker once it is up, and with the text of each message box; the
  // boxes are answered).
  void RunModal(std::function<void()> open, const char* caption, std::function<void(HWND)> step) {
    bool done = false;
    fieldhost::ModalStep modal([&] {
      HWND box = zqtest::ThreadWindow({.caption = "Error", .className = "#32770", .visible = true});
      if (box) {
        char text[1024] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        boxes.emplace_back(text);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return false;
      }
      // Kept polling after the step: a box the step raised may not be
      // visible yet when the timer first fires inside its loop.
      HWND w = zqtest::ThreadWindow({.caption = caption, .className = "#32770", .visible = true});
      if (!w || done) return false;
      done = true;
      step(w);
      return true;
    });
    open();
    EXPECT_TRUE(done);
  }
  PopupField* DateField(const char* text, int kind, int format = 1) {
    PopupField* f = host.Add("Due Date", text);
    f->SetExpandButton(TRUE, FALSE);
    f->SetPickerButton(kind, TRUE, format);
    return f;
  }
  popuphost::Host host;
  std::vector<std::string> boxes;
};

TEST_F(PickerTest, TimestampOpensAtNowAndComesBackBehindTheOperator) {
  PopupField* f = DateField(">= $TIMESTAMP$", 1);
  tm now{};
  CGNDateTime::LocalTimeTS(CGNDateTime::Now(), &now);
  SYSTEMTIME shownDate{}, shownTime{};
  RECT placed{}, anchor{};
  RunModal([&] { f->OpenDateTimePicker(*host.form.view, FALSE); }, "Field \"Due Date\"", [&](HWND w) {
    GetWindowRect(w, &placed);
    anchor = PickerAnchor(f);
    HWND calendar = ChildOfClass(w, MONTHCAL_CLASSA), time = ChildOfClass(w, DATETIMEPICK_CLASSA);
    SendMessageA(calendar, MCM_GETCURSEL, 0, LPARAM(&shownDate));
    SendMessageA(time, DTM_GETSYSTEMTIME, 0, LPARAM(&shownTime));
    int colours = 0;
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(zwutltest::SaveScreenArea(w, 0, "datetimepicker.bmp", &colours));
    EXPECT_GT(colours, 3);
    EXPECT_TRUE(ClickDay(calendar, 15));
    SYSTEMTIME chosen{2000, 1, 0, 1, 10, 20, 30, 0};
    SendMessageA(time, DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&chosen));
    PostMessageA(w, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(boxes.empty());
  // Below the field's editor, at its left edge.
  EXPECT_FALSE(IsRectEmpty(&anchor));
  EXPECT_EQ(placed.left, anchor.left);
  EXPECT_EQ(placed.top, anchor.bottom);
  EXPECT_EQ(shownDate.wYear, now.tm_year + 1900);
  EXPECT_EQ(shownDate.wMonth, now.tm_mon + 1);
  EXPECT_EQ(shownDate.wDay, now.tm_mday);
  EXPECT_LE(std::abs(shownTime.wHour * 3600 + shownTime.wMinute * 60 + shownTime.wSecond -
                     (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec)),
            120);
  tm expected = now;
  expected.tm_mday = 15;
  expected.tm_hour = 10;
  expected.tm_min = 20;
  expected.tm_sec = 30;
  EXPECT_EQ(std::string(f->GetValueBuffer()), ">= " + Format(expected, 1));
  host.form.Remove(f);
}

TEST_F(PickerTest, DateOnlyHandsBackTheDateAloneAndAnEmptyTextOpensAtToday) {
  PopupField* f = DateField("", 0);
  tm today = TodayAtMidnight();
  SYSTEMTIME shown{};
  bool timeShown = true;
  RunModal([&] { f->OpenDateTimePicker(*host.form.view, TRUE); }, "Field \"Due Date\"", [&](HWND w) {
    SendMessageA(ChildOfClass(w, MONTHCAL_CLASSA), MCM_GETCURSEL, 0, LPARAM(&shown));
    timeShown = IsWindowVisible(GetDlgItem(w, CDateTimeDlg::kTimeGroupId));
    PostMessageA(w, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(timeShown);
  EXPECT_EQ(shown.wDay, today.tm_mday);
  char expected[32];
  snprintf(expected, sizeof expected, "%d/%d/%d", today.tm_mon + 1, today.tm_mday, today.tm_year + 1900);
  EXPECT_STREQ(f->GetValueBuffer(), expected);
  host.form.Remove(f);
}

TEST_F(PickerTest, DateOnlyCutsAtTheEndOfTheDateWhenTheTimeLooksLikeIt) {
  Pin("HH.mm.ss", "dd.MM.yyyy", ".", ".");
  tm t{};
  t.tm_year = 110;
  t.tm_mon = 9;
  t.tm_mday = 10;
  t.tm_hour = 10;
  t.tm_min = 10;
  t.tm_sec = 20;
  EXPECT_EQ(std::string(FormatDateTimeResult(t, 1, FALSE)), "10.10.2010 10.10.20");
  EXPECT_EQ(std::string(FormatDateTimeResult(t, 1, TRUE)), "10.10.2010");
}

TEST_F(PickerTest, OperatorPrefixes) {
  static const struct {
    const char *text, *prefix, *rest;
  } kCases[] = {{">= $TIMESTAMP$", ">= ", "$TIMESTAMP$"}, {"!=1/1/2001", "!=", "1/1/2001"}, {"1/1/2001", "", "1/1/2001"},
                {" <> ", " <> ", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString prefix, rest;
    SplitOperatorPrefix(c.text, prefix, rest);
    EXPECT_STREQ(prefix, c.prefix);
    EXPECT_STREQ(rest, c.rest);
  }
}

TEST_F(PickerTest, UnreadableAndOutOfRangeTextsAreReportedOnce) {
  static const struct {
    int kind;
    const char* text;
    const char* caption;
    const char* message;
  } kCases[] = {
      {1, "abc", "Field \"Due Date\"",
       "The date and time format is not recognized. Therefore, the calendar popup will be initialized to the current "
       "date, and the time dropdown will be set to 12:00:00 AM."},
      {1, "1/1/1960 10:00:00 AM", "Field \"Due Date\"",
       "The date is out of the allowed range of 1/1/1970 through 1/19/2038. Therefore, the calendar popup will be "
       "initialized to the current date, and the time dropdown will be set to 12:00:00 AM."},
      // The time range keeps the time parts' leading blanks.
      {1, "1/1/2000 25:00:00", "Field \"Due Date\"",
       "The time is out of the allowed range of  12:00:00 AM through  11:59:59 PM. Therefore, the calendar popup will "
       "be initialized to the current date, and the time dropdown will be set to 12:00:00 AM."},
      {1, "1/19/2038 11:00:00 PM", "Field \"Due Date\"",
       "The date and time are out of the allowed range of 1/1/1970 12:00:00 AM through 1/19/2038 3:14:07 AM. "
       "Therefore, the calendar popup will be initialized to the current date, and the time dropdown will be set to "
       "12:00:00 AM."},
      {3, "abc", "Date",
       "The date format is not recognized. Therefore, the date popup will be initialized to the current date."},
      {3, "2/30/2001", "Date", "The date is out of range. Therefore, the date popup will be initialized to the current date."},
      {1, "", "Field \"Due Date\"", nullptr},
      {3, "", "Date", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    boxes.clear();
    PopupField* f = DateField(c.text, c.kind);
    RunModal(
        [&] {
          if (c.kind == 3)
            f->OpenDatePicker(*host.form.view);
          else
            f->OpenDateTimePicker(*host.form.view, FALSE);
        },
        c.caption, [&](HWND w) { PostMessageA(w, WM_COMMAND, IDCANCEL, 0); });
    if (c.message) {
      EXPECT_EQ(boxes, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_STREQ(f->GetValueBuffer(), c.text);  // Cancel changes nothing
    host.form.Remove(f);
  }
}

// The calendar-date picker driven through its controls.
class DateDlgTest : public PickerTest {
 protected:
  void Run(const char* text, std::function<void(HWND)> step, bool readOnly = false) {
    field = DateField(text, 3);
    if (readOnly) field->SetReadOnly(TRUE);
    RunModal([&] { field->OpenDatePicker(*host.form.view); }, "Date", step);
  }
  static void TypeYear(HWND w, const char* year) {
    SetDlgItemTextA(w, CDateDlg::kYearId, year);
    Pump();
  }
  static void LeaveYear(HWND w) {
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(CDateDlg::kYearId, EN_KILLFOCUS), LPARAM(GetDlgItem(w, CDateDlg::kYearId)));
    Pump();
  }
  static void Select(HWND w, int id, int index) {
    HWND list = GetDlgItem(w, id);
    SendMessageA(list, CB_SETCURSEL, WPARAM(index), 0);
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(list));
    Pump();
  }
  static void ClickBc(HWND w) {
    SendMessageA(GetDlgItem(w, CDateDlg::kBcId), BM_CLICK, 0, 0);
    Pump();
  }
  static int Days(HWND w) { return int(SendMessageA(GetDlgItem(w, CDateDlg::kDayId), CB_GETCOUNT, 0, 0)); }
  static int DaySelected(HWND w) { return int(SendMessageA(GetDlgItem(w, CDateDlg::kDayId), CB_GETCURSEL, 0, 0)) + 1; }
  PopupField* field = nullptr;
};

TEST_F(DateDlgTest, TheBcRangeEndsAt4713) {
  std::string year;
  bool okAfter4714 = true;
  Run("1/1/2001", [&](HWND w) {
    TypeYear(w, "4714");
    ClickBc(w);
    year = TextOf(GetDlgItem(w, CDateDlg::kYearId));
    okAfter4714 = IsWindowEnabled(GetDlgItem(w, IDOK));
    ClickBc(w);  // 4713 without BC first, then BC again: accepted
    ClickBc(w);
    PostMessageA(w, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(year, "4713");
  EXPECT_FALSE(okAfter4714);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], "Invalid Date!");
  CGNDate expected(4713, 1, 1, 1, 0);
  expected.VerifyDate();
  expected.FormatForDisplay(1);
  CGNString text;
  expected.GetDisplayBuffer(text);
  EXPECT_STREQ(field->GetValueBuffer(), text);
  host.form.Remove(field);
}

TEST_F(DateDlgTest, ItOpensBelowItsField) {
  RECT placed{}, anchor{};
  Run("1/1/2001", [&](HWND w) {
    GetWindowRect(w, &placed);
    anchor = PickerAnchor(field);
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
  });
  ASSERT_FALSE(IsRectEmpty(&anchor));
  EXPECT_EQ(placed.left, anchor.left);
  EXPECT_EQ(placed.top, anchor.bottom);
  host.form.Remove(field);
}

TEST_F(DateDlgTest, FiveDigitsAreRefusedWhenTheYearIsLeft) {
  bool ok = true;
  Run("1/1/2001", [&](HWND w) {
    TypeYear(w, "10000");
    LeaveYear(w);
    ok = IsWindowEnabled(GetDlgItem(w, IDOK));
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(boxes, std::vector<std::string>{"Please do not enter more than 4 digits."});
  EXPECT_FALSE(ok);
  host.form.Remove(field);
}

TEST_F(DateDlgTest, TheYearBoxTakesFourDigitsAsTyped) {
  std::string year;
  Run("1/1/2001", [&](HWND w) {
    HWND box = GetDlgItem(w, CDateDlg::kYearId);
    SetWindowTextA(box, "");
    for (char c : std::string("20261"))
      SendMessageA(box, WM_CHAR, WPARAM(c), 1);
    Pump();
    year = TextOf(box);
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(year, "2026");
  host.form.Remove(field);
}

TEST_F(DateDlgTest, TheDayListFollowsTheMonthAndYear) {
  int februaryDays = 0, day = 0, bcDays = 0;
  std::string preview;
  Run("1/31/2001", [&](HWND w) {
    EXPECT_EQ(DaySelected(w), 31);
    Select(w, CDateDlg::kMonthId, 1);  // February
    februaryDays = Days(w);
    day = DaySelected(w);
    preview = TextOf(GetDlgItem(w, CDateDlg::kPreviewId));
    TypeYear(w, "5");
    ClickBc(w);  // 5 BC: astronomical -4, a leap year
    bcDays = Days(w);
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(februaryDays, 28);
  EXPECT_EQ(day, 28);
  EXPECT_NE(preview.find("2/28/2001"), std::string::npos) << preview;
  EXPECT_EQ(bcDays, 29);
  EXPECT_TRUE(boxes.empty());
  host.form.Remove(field);
}

TEST_F(DateDlgTest, AReadOnlyFieldCanBeLookedAtButNotChanged) {
  bool ok = true, year = true;
  Run(
      "1/31/2001",
      [&](HWND w) {
        ok = IsWindowEnabled(GetDlgItem(w, IDOK));
        year = IsWindowEnabled(GetDlgItem(w, CDateDlg::kYearId));
        SendMessageA(w, WM_COMMAND, IDOK, 0);  // refused
        PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
      },
      true);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(year);
  EXPECT_STREQ(field->GetValueBuffer(), "1/31/2001");
  host.form.Remove(field);
}

TEST_F(PickerTest, AReadOnlyDateTimePickerWritesNothing) {
  PopupField* f = DateField("1/31/2001 10:00:00 AM", 1);
  f->SetReadOnly(TRUE);
  bool ok = true;
  RunModal([&] { f->OpenDateTimePicker(*host.form.view, FALSE); }, "Field \"Due Date\"", [&](HWND w) {
    ok = IsWindowEnabled(GetDlgItem(w, IDOK));
    ClickDay(ChildOfClass(w, MONTHCAL_CLASSA), 3);
    SendMessageA(w, WM_COMMAND, IDOK, 0);
    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(ok);
  EXPECT_STREQ(f->GetValueBuffer(), "1/31/2001 10:00:00 AM");
  host.form.Remove(f);
}

// The time popup over a focused time field.
class TimePopupTest : public PickerTest {
 protected:
  TimeDlg* Open(PopupField* f) {
    f->OpenTimePicker(*host.form.view);
    Pump();
    return f->GetTimePicker();
  }
};

TEST_F(TimePopupTest, EscapeKeepsTheTextAndEnterOrAnOutsideClickWritesTheTimeShown) {
  static const struct {
    const char* what;
    int how;  // 0 Escape, 1 Enter, 2 click outside
    const char* value;
  } kCases[] = {{"Escape", 0, "9:15:00 AM"}, {"Enter", 1, "10:20:30 AM"}, {"outside click", 2, "10:20:30 AM"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    PopupField* f = DateField("9:15:00 AM", 2);
    TimeDlg* popup = Open(f);
    ASSERT_NE(popup, nullptr);
    HWND control = popup->GetTimeCtrl();
    EXPECT_EQ(GetCapture(), control);
    SYSTEMTIME shown{};
    SendMessageA(control, DTM_GETSYSTEMTIME, 0, LPARAM(&shown));
    EXPECT_EQ(shown.wHour * 100 + shown.wMinute, 915);
    SYSTEMTIME chosen = shown;
    chosen.wHour = 10, chosen.wMinute = 20, chosen.wSecond = 30;
    SendMessageA(control, DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&chosen));
    if (c.how == 0) fieldhost::Key(control, VK_ESCAPE);
    if (c.how == 1) fieldhost::Key(control, VK_RETURN);
    if (c.how == 2) {
      SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-30, 200));
      Pump();
    }
    EXPECT_EQ(f->GetTimePicker(), nullptr);
    EXPECT_STREQ(f->GetValueBuffer(), c.value);
    host.form.Remove(f);
  }
  EXPECT_EQ(TimeDlg::GetLiveCount(), 0);
}

TEST_F(TimePopupTest, ItOpensAboveTheFieldWithoutRoomBelow) {
  PopupField* f = DateField("9:15:00 AM", 2);
  RECT field;
  {
    TimeDlg* popup = Open(f);
    RECT anchor = PickerAnchor(f);
    RECT r;
    GetWindowRect(*popup, &r);
    EXPECT_EQ(r.top, anchor.bottom);
    EXPECT_EQ(r.left, anchor.left);
    EXPECT_EQ(r.right - r.left, anchor.right - anchor.left + GetSystemMetrics(SM_CXVSCROLL));
    field = anchor;
    fieldhost::Key(popup->GetTimeCtrl(), VK_ESCAPE);
  }
  fieldhost::WorkArea small(RECT{0, 0, 800, field.bottom + 5});
  TimeDlg* popup = Open(f);
  RECT anchor = PickerAnchor(f), r;
  GetWindowRect(*popup, &r);
  EXPECT_EQ(r.top, anchor.top - (anchor.bottom - anchor.top) - 1);
  fieldhost::Key(popup->GetTimeCtrl(), VK_ESCAPE);
  host.form.Remove(f);
}

TEST_F(TimePopupTest, ReadOnlyWritesNothingAndUnreadableTextsAreReported) {
  static const char kTimeRange[] =
      "The time is out of the allowed range of  12:00:00 AM through  11:59:59 PM.  Therefore, the time dropdown will "
      "be initialized to 12:00:00 AM.";
  PopupField* f = DateField("9:15:00 AM", 2);
  f->SetReadOnly(TRUE);
  TimeDlg* popup = Open(f);
  fieldhost::Char(popup->GetTimeCtrl(), '1');
  fieldhost::Key(popup->GetTimeCtrl(), VK_RETURN);
  EXPECT_STREQ(f->GetValueBuffer(), "9:15:00 AM");
  host.form.Remove(f);

  static const struct {
    const char* text;
    const char* message;
  } kCases[] = {{"abc", "The time format is not recognized.  Therefore, the time dropdown will be initialized to 12:00:00 AM."},
                {"25:00:00", kTimeRange},
                {"23:61:00", kTimeRange},
                {"", nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    boxes.clear();
    PopupField* g = DateField(c.text, 2);
    TimeDlg* p = nullptr;
    {
      popuphost::BoxCatcher catcher;
      p = Open(g);
      boxes = catcher.texts;
    }
    ASSERT_NE(p, nullptr);
    if (c.message) {
      EXPECT_EQ(boxes, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    fieldhost::Key(p->GetTimeCtrl(), VK_ESCAPE);
    host.form.Remove(g);
  }
}

TEST_F(TimePopupTest, AHundredOpeningsLeaveNoPopupBehind) {
  PopupField* f = DateField("9:15:00 AM", 2);
  for (int i = 0; i < 100; ++i) {
    TimeDlg* popup = Open(f);
    ASSERT_NE(popup, nullptr);
    f->OpenTimePicker(*host.form.view);  // a second request while it is up
    EXPECT_EQ(f->GetTimePicker(), popup);
    fieldhost::Key(popup->GetTimeCtrl(), i % 2 ? VK_ESCAPE : VK_RETURN);
    ASSERT_EQ(f->GetTimePicker(), nullptr);
  }
  EXPECT_EQ(TimeDlg::GetLiveCount(), 0);
  Open(f);
  host.form.Remove(f);  // the field takes its popup with it
  EXPECT_EQ(TimeDlg::GetLiveCount(), 0);
}

}  // namespace datepickerstest
