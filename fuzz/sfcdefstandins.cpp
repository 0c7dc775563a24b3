// Stand-ins for the layers the value, column, qualification and search
// readers share their files with and that need Windows: the locks and the
// time zone of the date classes (one thread, universal time), the Windows
// file layer, the locale's code pages and the system locale (the defaults
// stay), the API's message catalog (no texts) and the program's texts.
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#include "clclocale.h"
#include "genstr.h"
#include "mblocale.h"
#include "osfile.h"
#include "osres.h"
#include "osthread.h"
#include "ostime.h"
#include "zqstatus.h"

// One thread: no lock is needed.
_osmutex *OSMutexCreate() { return nullptr; }
void OSMutexWait(_osmutex *) {}
void OSMutexRelease(_osmutex *) {}

// Every conversion in universal time, whatever zone the machine has.
OSTimeZone *OSTimeZone::m_instance = nullptr;
OSTimeZone::OSTimeZone() {
  setenv("TZ", "UTC0", 1);
  tzset();
}
OSTimeZone *OSTimeZone::GetInstance() {
  if (!m_instance) m_instance = new OSTimeZone;
  return m_instance;
}
CGNString OSTimeZone::GetSystemTZ() const { return "UTC0"; }
void OSTimeZone::SetTZ(const char *) {}
void OSTimeZone::SetThreadTZ() {}

unsigned char CLCLocale::Init() { return 1; }
void CLCLocale::InitControlPanelDateSettings() {}
void CLCLocale::InitControlPanelTimeSettings() {}

int OSClientFormatString(CGNString &text) { return int(text.GetLengthInBytes()); }
int OSServerFormatString(CGNString &text) { return int(text.GetLengthInBytes()); }
CGNString OSGetFileFromPath(const CGNString &path) { return path; }
// A file's status from the C run time, as the Windows file layer asks it.
int OSFileStat(const CGNString &path, struct _stat &st) { return _stat(path, &st) == 0 ? 0 : -1; }

const char *mbDefaultCodePageForLocale(const char *) { return nullptr; }
int mbConvertToUTF8(const char *, char **, const char *) { return 0; }

char *ZQGetTextForErrorMessage(int32_t) { return nullptr; }
const char *GetCatalogString(int, int) { return nullptr; }
// The program's texts: the B.C. marks of dates, in their usual form; no
// other.
int OSLoadString(CGNString &text, long id) {
  static const char *const kBCMarks[] = {"B.C.", "b.c.", "BC", "bc", "B.C", "b.c"};
  text.Empty();
  if (id < 25048 || id > 25053) return 0;
  text = kBCMarks[id - 25048];
  return int(text.GetLengthInBytes());
}
