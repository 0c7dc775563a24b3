// CDateTimeDlg: the modal date-and-time picker of a date field (or, in
// date-only mode, its date picker): a month calendar and a time entry
// control opened at the field's value, placed below the field, handing the
// chosen value back in the field's date format behind any relational
// operator the text began with. Also the helpers all pickers share.
#pragma once

#include <ctime>

#include "afxdlg.h"
#include "calendarctrl.h"
#include "genstr.h"
#include "timectrl.h"

class EditField;

// The leading run of " =!><" of a field text, and what follows it.
void SplitOperatorPrefix(const char* text, CGNString& prefix, CGNString& rest);
// Where a picker opens: the text (without its operator) read as date and
// time, "$TIMESTAMP$" as now; today at 00:00:00 for an empty or unreadable
// text. Answers the number of the message for an unreadable text (0 for
// none) with its text in `message`.
UINT ReadDateTimeStart(const char* text, long format, tm& value, CGNString& message);
// The value handed back: the date in the format, a blank and the time; the
// date alone in date-only mode.
CGNString FormatDateTimeResult(const tm& value, long format, BOOL dateOnly);
// Today at 00:00:00, local time.
tm TodayAtMidnight();
// A broken-down time as the date controls take it.
SYSTEMTIME ToSystemTime(const tm& value);
// The text without leading and trailing blanks.
CGNString TrimBlanks(const char* text);
// A picker's message: string `id` with up to three texts for its "%s".
CGNString PickerMessage(UINT id, const char* a = "", const char* b = "", const char* c = "");
// Gives the field the focus (its live editor exists afterwards).
void FocusPickerField(EditField* field);
// The screen rectangle of the field's live editor, enlarged by the edges;
// empty without one.
RECT PickerAnchor(EditField* field);
// Puts a picker window below the field's anchor at its left edge, above it
// when the screen ends below, left of the screen's right edge; unmoved
// without an anchor.
void PlacePickerBelowField(HWND picker, EditField* field);

class CDateTimeDlg : public CDialog {
 public:
  enum : UINT { IDD = 106, kDateGroupId = 1006, kCalendarId = 1006, kTimeGroupId = 1007, kTimeId = 1008 };
  enum : UINT { kStrCaption = 40073 };

  CDateTimeDlg(EditField* field, CWnd* parent, BOOL dateOnly);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void ApplyDateOnly();

  EditField* m_pField;
  CalendarCtrl m_calendar;
  TimeCtrl m_time;
  BOOL m_dateOnly;
  CGNString m_prefix;
};
