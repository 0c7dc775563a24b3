// UTF-8 from the text of a named locale: the text is read in that locale's
// default ANSI code page, whatever the current code set is. Needs the locale
// names of the locale handles, so only the common library carries it.
#include <windows.h>

#include <cstdlib>

#include "mbconv.h"
#include "mblocale.h"
#include "mbstate.h"

extern "C" {

int mbConvertToUTF8(const char* text, char** result, const char* name) {
  mb::Ready();
  if (!text || !result) return 0;
  const LCID lcid = mbGetLCID(name);
  if (lcid == 0) return 0;
  char page[8];
  if (GetLocaleInfoA(lcid, LOCALE_IDEFAULTANSICODEPAGE, page, sizeof page) <= 0) return 0;
  const unsigned codePage = unsigned(std::strtoul(page, nullptr, 10));
  // A locale without an ANSI code page (0) would otherwise read as CP_ACP.
  if (codePage == 0) return 0;
  char* converted = mb::CodePageToUtf8(text, codePage);
  if (!converted) return 0;
  *result = converted;
  return 1;
}

}  // extern "C"
