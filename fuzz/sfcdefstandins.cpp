// Stand-ins for the layers the value, column, qualification and search
// readers share their files with and that need Windows or the API's
// calendar: dates and date-times (a date is its day number, a date-time
// its seconds, both shown and read as plain numbers), the Windows file
// layer, the locale's code pages and the system locale (the defaults
// stay), and the API's message catalog and the resource texts (no texts).
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "clclocale.h"
#include "genstr.h"
#include "gndate.h"
#include "gndttm.h"
#include "mblocale.h"
#include "osfile.h"
#include "osres.h"
#include "zqstatus.h"

namespace {

// A whole decimal number, or false.
bool ReadNumber(const char *text, long &value) {
  char *end = nullptr;
  errno = 0;
  value = strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0;
}

CGNString NumberText(long value) {
  CGNString text;
  text.sprintf("%ld", value);
  return text;
}

}  // namespace

CGNDate::CGNDate() = default;
CGNDate::CGNDate(int dayNumber) : m_day(dayNumber) {}
CGNDate::~CGNDate() = default;
int CGNDate::GetDateValue() const { return int(m_day); }

bool CGNDate::FormatForDisplay(long) {
  m_display = NumberText(m_day);
  return true;
}

bool CGNDate::parseDate(CGNString text, CGNString &rest) {
  long day = 0;
  if (!ReadNumber(text, day) || day < INT_MIN || day > INT_MAX) {
    rest = text;
    return false;
  }
  m_day = day;
  rest.Empty();
  return true;
}

CGNDateTime::CGNDateTime() = default;
CGNDateTime::CGNDateTime(long seconds) : m_seconds(seconds) {}
CGNDateTime::~CGNDateTime() = default;

bool CGNDateTime::FormatForDisplay(long) {
  m_display = NumberText(m_seconds);
  return true;
}

bool CGNDateTime::parseDateTime(const CGNString &text, unsigned char *flag, long) {
  if (flag) *flag = 0;
  long seconds = 0;
  if (!ReadNumber(text, seconds) || seconds < INT_MIN || seconds > INT_MAX) return false;
  m_seconds = seconds;
  return true;
}

void CGNDateTime::GetMinMaxDateTimeRange(CGNString &min, CGNString &max, long) {
  min = NumberText(INT_MIN);
  max = NumberText(INT_MAX);
}

void CGNDateTime::GetMinMaxDateRange(CGNString &min, CGNString &max, long fmt) {
  GetMinMaxDateTimeRange(min, max, fmt);
}

void CGNDateTime::GetMinMaxTimeRange(CGNString &min, CGNString &max) { GetMinMaxDateTimeRange(min, max, 0); }

unsigned char CLCLocale::Init() { return 1; }
void CLCLocale::InitControlPanelTimeSettings() {}

int OSClientFormatString(CGNString &text) { return int(text.GetLengthInBytes()); }
int OSServerFormatString(CGNString &text) { return int(text.GetLengthInBytes()); }
CGNString OSGetFileFromPath(const CGNString &path) { return path; }
int OSFileStat(const CGNString &, struct _stat &) { return -1; }

const char *mbDefaultCodePageForLocale(const char *) { return nullptr; }
int mbConvertToUTF8(const char *, char **, const char *) { return 0; }

char *ZQGetTextForErrorMessage(int32_t) { return nullptr; }
int OSLoadString(CGNString &text, long) {
  text.Empty();
  return 0;
}
