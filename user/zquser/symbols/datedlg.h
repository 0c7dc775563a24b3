// CDateDlg: the modal calendar-date picker of a date field: year (with a
// "BC" box), month and day, from 1 January 4713 BC to 9999, checked day by
// day with the client's date class and previewed with the weekday. OK
// writes the date into the field in its date format.
#pragma once

#include "afxdlg.h"
#include "gndate.h"

class EditField;

class CDateDlg : public CDialog {
 public:
  enum : UINT {
    IDD = 111,
    kYearId = 1010,
    kMonthId = 1011,
    kDayId = 1012,
    kBcId = 1013,
    kPreviewId = 1014,
  };
  enum : UINT {
    kStrOutOfRange = 40091,
    kStrUnknown = 40092,
    kStrInvalidDate = 40093,
    kStrInvalidYear = 40094,
    kStrTooManyDigits = 40095,
  };

  CDateDlg(EditField* field, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void ShowToday();
  void OnYearChange();
  void OnYearKillFocus();
  void CheckYear();
  void OnMonthChange();
  void OnDayChange();

  // The number in the year edit (Y), the astronomical year y, the selected
  // month and day (0 when none).
  int Year() const;
  int AstroYear() const { return m_bc ? 1 - Year() : Year(); }
  BOOL YearInRange() const;
  BOOL YearEmpty() const;
  int Month() const;
  int Day() const;
  // Refills the day list for y and the month; the last day (0 when none)
  // and its weekday.
  int FillDays(int& weekday);
  void SelectDay(int day);
  void UpdatePreview();
  void SetPreview(const char* text) { SetDlgItemText(kPreviewId, text); }
  void InvalidDate(BOOL box);
  void Message(UINT id);
  void EnableOk(BOOL on) { ::EnableWindow(GetDlgItem(IDOK), on && !m_readOnly); }

  EditField* m_pField;
  CGNDate m_check;
  int m_bc = 0;
  int m_weekday = 0;
  BOOL m_readOnly = FALSE;
  BOOL m_busy = FALSE;  // a message box of a check is up, or the dialog ends
};
