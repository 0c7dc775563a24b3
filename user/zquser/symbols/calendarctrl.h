// CalendarCtrl: the month calendar of the date-and-time picker. It offers
// only the days the client's date-time class can hold.
#pragma once

#include "afxcal.h"

class CalendarCtrl : public SECCalendar {
 protected:
  BOOL IsValidDate(int year, int month, int day) override;
};
