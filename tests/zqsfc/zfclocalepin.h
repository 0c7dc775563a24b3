// Pins the client locale of value tests: English names, "M/d/yyyy" and
// "dddd, MMMM dd, yyyy" dates, a 12-hour "h:mm:ss tt" clock, groups of three
// digits, the given decimal symbol and group separator, and UTC, so that
// texts do not depend on the machine running the tests.
#pragma once

#include <cstdlib>
#include <ctime>

#include "clclocale.h"

inline void PinClientLocale(const char* pszDecimal = ".", const char* pszGroup = ",")
{
  _putenv("TZ=UTC0");
  _tzset();
  CLCGlobalLocale* locale = CLCGlobalLocale::Instance();
  locale->InitDefault();
  locale->Customize("h:mm:ss tt", "M/d/yyyy", "dddd, MMMM dd, yyyy", 0, "3;0", 1, 1, pszDecimal,
                    "-", pszGroup, "");
  locale->SetDateSep("/");
  locale->SetAMPMMarker(0, "AM");
  locale->SetAMPMMarker(1, "PM");
}
