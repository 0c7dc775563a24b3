// The picker's month calendar.
#include "calendarctrl.h"

#include "gndttm.h"

BOOL CalendarCtrl::IsValidDate(int year, int month, int day) {
  return CGNDateTime::IsValidDate(year - 1900, month - 1, day);
}
