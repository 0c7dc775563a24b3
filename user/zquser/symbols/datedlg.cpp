// The calendar-date picker.
#include "datedlg.h"

#include <stdio.h>
#include <stdlib.h>

#include "afxmod.h"
#include "datetimedlg.h"
#include "editfield.h"

namespace {

const char kTimestamp[] = "$TIMESTAMP$";

void SetNumber(HWND w, int n) {
  char text[16];
  snprintf(text, sizeof text, "%d", n);
  SetWindowTextA(w, text);
}

}  // namespace

CDateDlg::CDateDlg(EditField* field, CWnd* parent) : CDialog(IDD, parent), m_pField(field) {
  FocusPickerField(field);
}

BOOL CDateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  HICON icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(5000));
  SendMessage(WM_SETICON, ICON_BIG, LPARAM(icon));
  SendMessage(WM_SETICON, ICON_SMALL, LPARAM(icon));
  // Years run to 9999: a fifth digit typed would only be refused later.
  ::SendMessageA(GetDlgItem(kYearId), EM_LIMITTEXT, 4, 0);
  HWND months = GetDlgItem(kMonthId);
  for (int m = 1; m <= 12; ++m) {
    char text[4];
    snprintf(text, sizeof text, "%d", m);
    ::SendMessageA(months, CB_ADDSTRING, 0, LPARAM(text));
  }
  m_readOnly = m_pField->IsReadOnly();
  const char* text = m_pField->GetValueBuffer();
  CGNDate parsed;
  CGNString rest;
  if (!*text || _stricmp(text, kTimestamp) == 0) {
    ShowToday();
  } else if (parsed.parseDate(CGNString(text), rest)) {
    m_bc = parsed.GetYearBC() ? 1 : 0;
    CheckDlgButton(m_hWnd, kBcId, m_bc ? BST_CHECKED : BST_UNCHECKED);
    SetNumber(GetDlgItem(kYearId), int(parsed.GetYear()));
    ::SendMessageA(months, CB_SETCURSEL, WPARAM(parsed.GetMonth() - 1), 0);
    int weekday = 0;
    FillDays(weekday);
    SelectDay(int(parsed.GetDay()));
    m_weekday = int(parsed.GetWeekday());
    UpdatePreview();
    EnableOk(TRUE);
  } else {
    Message(parsed.GetDateStatus() == 1 ? kStrOutOfRange : kStrUnknown);
    ShowToday();
  }
  if (m_readOnly) {
    for (int id : {int(IDOK), int(kYearId), int(kMonthId), int(kDayId), int(kBcId)}) ::EnableWindow(GetDlgItem(id), FALSE);
  }
  // By its field, as the other pickers open, not where the system puts a
  // new window.
  PlacePickerBelowField(m_hWnd, m_pField);
  return TRUE;
}

void CDateDlg::ShowToday() {
  tm today = TodayAtMidnight();
  m_bc = 0;
  CheckDlgButton(m_hWnd, kBcId, BST_UNCHECKED);
  SetNumber(GetDlgItem(kYearId), today.tm_year + 1900);
  ::SendMessageA(GetDlgItem(kMonthId), CB_SETCURSEL, WPARAM(today.tm_mon), 0);
  int weekday = 0;
  FillDays(weekday);
  SelectDay(today.tm_mday);
  m_weekday = 0;
  BOOL valid = m_check.VerifyDate(AstroYear(), Month(), Day(), m_weekday);
  UpdatePreview();
  EnableOk(valid);
}

int CDateDlg::Year() const { return atoi(GetDlgItemText(kYearId)); }

BOOL CDateDlg::YearEmpty() const { return GetDlgItemText(kYearId).IsEmpty(); }

BOOL CDateDlg::YearInRange() const {
  int y = Year();
  return y >= 1 && y <= (m_bc ? 4713 : 9999);
}

int CDateDlg::Month() const { return int(::SendMessageA(GetDlgItem(kMonthId), CB_GETCURSEL, 0, 0)) + 1; }

int CDateDlg::Day() const { return int(::SendMessageA(GetDlgItem(kDayId), CB_GETCURSEL, 0, 0)) + 1; }

int CDateDlg::FillDays(int& weekday) {
  HWND days = GetDlgItem(kDayId);
  ::SendMessageA(days, CB_RESETCONTENT, 0, 0);
  weekday = 0;
  int last = m_check.GetLastDayOfYearAndMonth(AstroYear(), Month(), weekday);
  if (last < 1) {
    InvalidDate(TRUE);
    return 0;
  }
  for (int d = 1; d <= last; ++d) {
    char text[4];
    snprintf(text, sizeof text, "%d", d);
    ::SendMessageA(days, CB_ADDSTRING, 0, LPARAM(text));
  }
  return last;
}

void CDateDlg::SelectDay(int day) { ::SendMessageA(GetDlgItem(kDayId), CB_SETCURSEL, WPARAM(day - 1), 0); }

void CDateDlg::UpdatePreview() {
  CGNDate date(Year(), (unsigned char)m_bc, Month(), Day(), m_weekday);
  date.FormatForCalendarDisplay(m_pField->GetPickerValue());
  CGNString text;
  date.GetDisplayBuffer(text);
  SetPreview(text);
}

void CDateDlg::Message(UINT id) {
  BOOL was = m_busy;
  m_busy = TRUE;
  CString text;
  text.LoadString(id);
  ::MessageBoxA(m_hWnd, text, nullptr, MB_OK);
  m_busy = was;
}

void CDateDlg::InvalidDate(BOOL box) {
  CString text;
  text.LoadString(kStrInvalidDate);
  SetPreview(text);
  if (box) Message(kStrInvalidDate);
}

void CDateDlg::OnYearChange() { EnableOk(!YearEmpty() && Year() != 0); }

void CDateDlg::OnYearKillFocus() {
  if (GetDlgItemText(kYearId).GetLength() >= 5) {
    EnableOk(FALSE);
    Message(kStrTooManyDigits);
    return;
  }
  CheckYear();
}

void CDateDlg::CheckYear() {
  HWND year = GetDlgItem(kYearId);
  if (Year() == 0) {
    EnableOk(FALSE);
    ::SetWindowTextA(year, "");
    ::SetFocus(year);
    Message(kStrInvalidYear);
    return;
  }
  if (!YearInRange()) {
    if (m_bc) ::SetWindowTextA(year, "4713");
    ::SetFocus(year);
    EnableOk(FALSE);
    Message(kStrInvalidDate);
    return;
  }
  if (Month() == 0) {
    SetPreview("");
    return;
  }
  int day = Day(), weekday = 0, lastWeekday = 0;
  BOOL valid = day > 0 && m_check.VerifyDate(AstroYear(), Month(), day, weekday);
  int last = FillDays(lastWeekday);
  if (valid) {
    SelectDay(day);
    m_weekday = weekday;
  } else if (day > 0 && last > 0) {
    SelectDay(last);
    m_weekday = lastWeekday;
  } else {
    m_weekday = 0;
  }
  UpdatePreview();
  EnableOk(TRUE);
}

void CDateDlg::OnMonthChange() {
  if (Month() == 0) return InvalidDate(TRUE);
  if (YearEmpty()) return InvalidDate(FALSE);
  int day = Day(), weekday = 0, lastWeekday = 0;
  BOOL valid = day >= 1 && day <= 31 && m_check.VerifyDate(AstroYear(), Month(), day, weekday);
  int last = FillDays(lastWeekday);
  if (valid) {
    m_weekday = weekday;
  } else if (day > 0) {
    day = last;
    m_weekday = lastWeekday;
  } else {
    m_weekday = 0;
  }
  SelectDay(day);
  UpdatePreview();
  EnableOk(TRUE);
}

void CDateDlg::OnDayChange() {
  if (Day() == 0) return InvalidDate(TRUE);
  if (YearEmpty() || Month() == 0) return InvalidDate(FALSE);
  int weekday = 0;
  if (m_check.VerifyDate(AstroYear(), Month(), Day(), weekday)) {
    m_weekday = weekday;
  } else {
    int last = FillDays(weekday);
    SelectDay(last);
    m_weekday = weekday;
  }
  UpdatePreview();
  EnableOk(TRUE);
}

BOOL CDateDlg::OnCommand(WPARAM wp, LPARAM lp) {
  UINT id = LOWORD(wp), code = HIWORD(wp);
  if (m_busy || !lp) return CDialog::OnCommand(wp, lp);
  if (id == kYearId && code == EN_CHANGE) {
    OnYearChange();
  } else if (id == kYearId && code == EN_KILLFOCUS) {
    OnYearKillFocus();
  } else if (id == kBcId && code == BN_CLICKED) {
    m_bc = IsDlgButtonChecked(m_hWnd, kBcId) == BST_CHECKED;
    CheckYear();
  } else if (id == kMonthId && (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)) {
    OnMonthChange();
  } else if (id == kDayId && (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)) {
    OnDayChange();
  } else {
    return CDialog::OnCommand(wp, lp);
  }
  return TRUE;
}

void CDateDlg::OnCancel() {
  // The focus leaving the year as the dialog goes checks nothing.
  m_busy = TRUE;
  CDialog::OnCancel();
}

void CDateDlg::OnOK() {
  if (m_readOnly) return;
  CGNDate date(Year(), (unsigned char)m_bc, Month(), Day(), m_weekday);
  if (!date.VerifyDate()) {
    EnableOk(FALSE);
    Message(kStrInvalidDate);
    return;
  }
  date.FormatForDisplay(m_pField->GetPickerValue());
  CGNString text;
  date.GetDisplayBuffer(text);
  m_pField->SetText(text);
  m_busy = TRUE;
  EndDialog(IDOK);
}
