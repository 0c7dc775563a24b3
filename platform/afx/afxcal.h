// The toolkit's date controls over the common controls: SECCalendar, a
// month calendar that selects one date (a validity hook decides which days
// may be chosen), and SECDateTimeCtrl, a time entry control that takes the
// place of an edit control of a dialog. Both can be made read-only: the
// value can be looked at but not changed. Dates are SYSTEMTIME values of
// the Gregorian calendar the common controls know (1601 onwards).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxwnd.h"

class AFX_API SECCalendar : public CWnd {
 public:
  // A bordered child month calendar in `rect` of `parent`.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Selects the date and shows its month, before or after Create.
  void SelectDate(const SYSTEMTIME& date);
  SYSTEMTIME GetSelectedDate() const { return m_selected; }
  void SetReadOnly(BOOL on) { m_readOnly = on; }
  BOOL IsReadOnly() const { return m_readOnly; }

 protected:
  // The days the calendar lets the user choose (month 1-12).
  virtual BOOL IsValidDate(int year, int month, int day);
  void OnSelChange(NMHDR* hdr, LRESULT* result);

  SYSTEMTIME m_selected{};
  BOOL m_readOnly = FALSE;
  DECLARE_MESSAGE_MAP()
};

class AFX_API SECDateTimeCtrl : public CWnd {
 public:
  // Replaces edit `id` of `dialog` by a time entry control of the same
  // place, font and tab position.
  BOOL AttachDateTimeCtrl(UINT id, CWnd* dialog);
  void SetTime(const SYSTEMTIME& time);
  // The time shown (the date part is the one last set).
  SYSTEMTIME GetTime() const;
  void SetReadOnly(BOOL on);
  BOOL IsReadOnly() const { return m_readOnly; }

 protected:
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  void OnDateTimeChange(NMHDR* hdr, LRESULT* result);

  SYSTEMTIME m_value{};
  BOOL m_readOnly = FALSE;
  DECLARE_MESSAGE_MAP()
};
