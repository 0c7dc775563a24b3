// The date-and-time picker and what the pickers share.
#include "datetimedlg.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "editfield.h"
#include "gndate.h"
#include "gndttm.h"
#include "symlist.h"

namespace {

enum : UINT {
  kStrDateOutOfRange = 40063,
  kStrTimeOutOfRange = 40064,
  kStrDateTimeOutOfRange = 40065,
  kStrDateTimeUnknown = 40066,
};

const char kOperatorChars[] = " =!><";

}  // namespace

CGNString TrimBlanks(const char* text) {
  while (*text == ' ') ++text;
  size_t n = strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  return CGNString(std::string(text, n).c_str());
}

SYSTEMTIME ToSystemTime(const tm& t) {
  SYSTEMTIME st{};
  st.wYear = WORD(t.tm_year + 1900);
  st.wMonth = WORD(t.tm_mon + 1);
  st.wDay = WORD(t.tm_mday);
  st.wHour = WORD(t.tm_hour);
  st.wMinute = WORD(t.tm_min);
  st.wSecond = WORD(t.tm_sec);
  return st;
}

void SplitOperatorPrefix(const char* text, CGNString& prefix, CGNString& rest) {
  size_t n = strspn(text, kOperatorChars);
  prefix = std::string(text, n).c_str();
  rest = text + n;
}

tm TodayAtMidnight() {
  tm t{};
  CGNDateTime::LocalTimeTS(CGNDateTime::Now(), &t);
  t.tm_hour = t.tm_min = t.tm_sec = 0;
  return t;
}

CGNString PickerMessage(UINT id, const char* a, const char* b, const char* c) {
  CString pattern;
  pattern.LoadString(id);
  int n = snprintf(nullptr, 0, pattern, a, b, c);
  std::string text(size_t(std::max(n, 0)) + 1, '\0');
  snprintf(text.data(), text.size(), pattern, a, b, c);
  return CGNString(text.c_str());
}

UINT ReadDateTimeStart(const char* text, long format, tm& value, CGNString& message) {
  message.Empty();
  if (_stricmp(text, "$TIMESTAMP$") == 0) {
    CGNDateTime::LocalTimeTS(CGNDateTime::Now(), &value);
    return 0;
  }
  CGNDateTime parsed;
  unsigned char noTime = 0;
  if (*text && parsed.parseDateTime(CGNString(text), &noTime, format)) {
    parsed.ToTM(&value);
    return 0;
  }
  value = TodayAtMidnight();
  if (!*text) return 0;
  CGNString min, max, minTime, maxTime;
  CGNDateTime::GetMinMaxTimeRange(minTime, maxTime);
  CGNString startTime = TrimBlanks(minTime);
  UINT id = kStrDateTimeUnknown;
  switch (parsed.GetDateTimeRangeStatus()) {
    case 2:
      id = kStrDateOutOfRange;
      CGNDateTime::GetMinMaxDateRange(min, max, 3);
      break;
    case 3:
      id = kStrTimeOutOfRange;
      min = minTime;
      max = maxTime;
      break;
    case 4:
      id = kStrDateTimeOutOfRange;
      CGNDateTime::GetMinMaxDateTimeRange(min, max, 3);
      break;
    default:
      break;
  }
  message = id == kStrDateTimeUnknown ? PickerMessage(id, startTime) : PickerMessage(id, min, max, startTime);
  return id;
}

CGNString FormatDateTimeResult(const tm& value, long format, BOOL dateOnly) {
  tm t = value;
  t.tm_isdst = -1;
  CGNDateTime chosen(&t);
  chosen.FormatForDisplay(format);
  CGNString text;
  chosen.GetDisplayBuffer(text);
  if (!dateOnly) return text;
  // The date ends where the time begins: the time's text may also occur
  // inside the date (10.10.2010 10.10.20), so it is cut, not searched.
  CGNDateTime reader;
  CGNString rest;
  if (!reader.GetDateFromString(text, rest)) return text;
  std::string date(text, text.GetLength() - rest.GetLength());
  while (!date.empty() && date.back() == ' ') date.pop_back();
  return CGNString(date.c_str());
}

void FocusPickerField(EditField* field) {
  HWND host = field->GetHostWindow();
  SymbolList* root = field->GetRootOwner();
  if (root && root->GetActiveSymbol() != field)
    root->ActivateSymbol(host, field);
  else
    field->SetFocus(host);
}

RECT PickerAnchor(EditField* field) {
  RECT r{};
  CWnd* editor = EditField::GetEditorOwner() == field ? EditField::GetLiveEditor() : nullptr;
  if (!editor || !editor->m_hWnd) return r;
  editor->GetWindowRect(&r);
  InflateRect(&r, GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
  return r;
}

CDateTimeDlg::CDateTimeDlg(EditField* field, CWnd* parent, BOOL dateOnly)
    : CDialog(IDD, parent), m_pField(field), m_dateOnly(dateOnly) {
  FocusPickerField(field);
}

BOOL CDateTimeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RECT area;
  ::GetWindowRect(GetDlgItem(kDateGroupId), &area);
  MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
  InflateRect(&area, -10, -10);
  OffsetRect(&area, 0, 5);

  CGNString rest;
  SplitOperatorPrefix(m_pField->GetValueBuffer(), m_prefix, rest);
  tm start{};
  CGNString message;
  if (ReadDateTimeStart(rest, m_pField->GetPickerValue(), start, message)) ::MessageBoxA(m_hWnd, message, nullptr, MB_OK);

  SYSTEMTIME value = ToSystemTime(start);
  m_calendar.SelectDate(value);
  m_calendar.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, area, this, kCalendarId);
  m_time.AttachDateTimeCtrl(kTimeId, this);
  m_time.SetTime(value);
  if (m_pField->IsReadOnly()) {
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    m_calendar.SetReadOnly(TRUE);
    m_time.SetReadOnly(TRUE);
  }
  if (m_dateOnly) ApplyDateOnly();
  PlacePickerBelowField(m_hWnd, m_pField);
  CGNString caption = PickerMessage(kStrCaption);
  std::string title(caption);
  if (size_t at = title.find("$1"); at != std::string::npos) title.replace(at, 2, m_pField->GetNameBuffer());
  SetWindowText(title.c_str());
  return TRUE;
}

void CDateTimeDlg::ApplyDateOnly() {
  HWND group = GetDlgItem(kTimeGroupId);
  RECT box;
  ::GetWindowRect(group, &box);
  for (HWND w : {group, m_time.m_hWnd}) {
    ::ShowWindow(w, SW_HIDE);
    ::EnableWindow(w, FALSE);
  }
  RECT window;
  GetWindowRect(&window);
  int lower = box.bottom - box.top + 10;
  SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top - lower,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(&client);
  for (int id : {IDOK, IDCANCEL}) {
    HWND button = GetDlgItem(id);
    RECT r;
    ::GetWindowRect(button, &r);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(button, nullptr, r.left, client.bottom - 10 - (r.bottom - r.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void PlacePickerBelowField(HWND picker, EditField* field) {
  RECT anchor = PickerAnchor(field);
  if (IsRectEmpty(&anchor)) return;
  RECT window;
  ::GetWindowRect(picker, &window);
  int w = window.right - window.left, h = window.bottom - window.top;
  int x = anchor.left, y = anchor.bottom;
  if (y + h > GetSystemMetrics(SM_CYSCREEN)) y = anchor.top - h - 1;
  if (x + w > GetSystemMetrics(SM_CXSCREEN)) x = GetSystemMetrics(SM_CXSCREEN) - w;
  ::SetWindowPos(picker, nullptr, std::max(0, x), std::max(0, y), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDateTimeDlg::OnOK() {
  if (m_pField->IsReadOnly()) return;
  SYSTEMTIME date = m_calendar.GetSelectedDate(), time = m_time.GetTime();
  // The calendar's day, through the client's date class.
  tm chosen{};
  CGNDate(date.wYear, 0, date.wMonth, date.wDay, 0).ToTM(&chosen);
  chosen.tm_hour = time.wHour;
  chosen.tm_min = time.wMinute;
  chosen.tm_sec = time.wSecond;
  CGNString text = m_prefix;
  text += FormatDateTimeResult(chosen, m_pField->GetPickerValue(), m_dateOnly);
  m_pField->SetText(text);
  EndDialog(IDOK);
}
