// The time popup of a time field.
#include "timedlg.h"

#include "datetimedlg.h"
#include "editfield.h"
#include "gndttm.h"

int TimeDlg::s_live = 0;

BEGIN_MESSAGE_MAP(TimeDlg, CDialog)
  ON_MESSAGE(WM_TIME_ACCEPT, &TimeDlg::OnAccept)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_TIME_CANCEL, &TimeDlg::OnCancelPopup)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

TimeDlg::TimeDlg(EditField* field, CWnd* parent) : CDialog(IDD, parent), m_pField(field) {
  ++s_live;
  FocusPickerField(field);
  m_time.SetOwner(this);
}

TimeDlg::~TimeDlg() { --s_live; }

BOOL TimeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_text = m_pField->GetValueBuffer();
  CGNDateTime reader;
  tm read = TodayAtMidnight();
  bool ok = !m_text.IsEmpty() && reader.parseTime(m_text, &read) && reader.VerifyDateTime(&read);
  tm value = TodayAtMidnight();
  if (ok) {
    value.tm_hour = read.tm_hour;
    value.tm_min = read.tm_min;
    value.tm_sec = read.tm_sec;
  } else if (!m_text.IsEmpty()) {
    CGNString min, max;
    CGNDateTime::GetMinMaxTimeRange(min, max);
    CGNString start = TrimBlanks(min);
    long status = reader.GetDateTimeRangeStatus();
    CGNString message = status >= 2 && status <= 4 ? PickerMessage(kStrTimeOutOfRange, min, max, start)
                                                    : PickerMessage(kStrTimeUnknown, start);
    ::MessageBoxA(m_hWnd, message, nullptr, MB_OK);
  }
  m_time.AttachDateTimeCtrl(kTimeId, this);
  RECT anchor = PickerAnchor(m_pField);
  if (!IsRectEmpty(&anchor)) {
    int w = anchor.right - anchor.left + GetSystemMetrics(SM_CXVSCROLL), h = anchor.bottom - anchor.top;
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int y = anchor.bottom + h + 1 > work.bottom - work.top ? anchor.top - h - 1 : anchor.bottom;
    SetWindowPos(HWND_TOPMOST, anchor.left, y, w, h, SWP_NOACTIVATE);
    ::MoveWindow(m_time, 0, 0, w, h, TRUE);
  }
  m_time.SetTime(ToSystemTime(value));
  ShowWindow(SW_SHOW);
  m_time.SetFocus();
  SetCapture(m_time);
  if (m_pField->IsReadOnly()) m_time.SetReadOnly(TRUE);
  return FALSE;
}

LRESULT TimeDlg::OnAccept(WPARAM, LPARAM) {
  if (!m_hWnd) return 0;
  if (!m_pField->IsReadOnly()) {
    SYSTEMTIME shown = m_time.GetTime();
    tm today = TodayAtMidnight();
    today.tm_hour = shown.wHour;
    today.tm_min = shown.wMinute;
    today.tm_sec = shown.wSecond;
    today.tm_isdst = -1;
    CGNDateTime chosen(&today);
    chosen.FormatForDisplay(3);
    CGNString text, rest;
    chosen.GetDisplayBuffer(text);
    CGNDateTime reader;
    if (reader.GetDateFromString(text, rest)) text = rest;
    m_pField->SetText(TrimBlanks(text));
  }
  DestroyWindow();
  return 0;
}

LRESULT TimeDlg::OnCancelPopup(WPARAM, LPARAM) {
  if (m_hWnd) DestroyWindow();
  return 0;
}

void TimeDlg::PostNcDestroy() {
  if (m_pField->GetTimePicker() == this) m_pField->ForgetTimePicker();
  delete this;
}
