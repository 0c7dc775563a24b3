// Locale handles of the multibyte library: POSIX-style locale names with
// their code set, charset, the setlocale string that makes the run-time
// library follow them and a "TZ=" string for their time zone. One handle is
// current; making a handle current applies both strings to the process.
// Also the enumeration and display texts of locales and time zones, and
// UTF-8 from a locale's code page. Meant
// for the main thread; carried by zcmn63 only.
#pragma once

#include "zcmnapi.h"

typedef int MBLocaleSelect;  // 1 languages only, 2 language_country only, else both

struct MBLocaleHdl;
typedef void (*MBLocaleCallback)(MBLocaleHdl* handle, const char* tag, const char* detail);

struct MBLocaleHdl {
  MBLocaleHdl* left;
  MBLocaleHdl* right;
  char name[17];
  char charset[41];
  char zone[32];
  char tz[19];  // "TZ=" and at most 15 characters
  char setlocale[57];
  MBLocaleCallback callback;
  char* scratch;
  int scratchSize;
  int scratchExtra;
  int codeSet;
  unsigned char cjk;
  unsigned char isDefault;
  int select;
  int status;
};

extern "C" {
ZCMN_API MBLocaleHdl* mbOpenLocale(const char* name, int select, MBLocaleCallback callback);
ZCMN_API MBLocaleHdl* mbFindLocale(const char* normalisedName, int select);
ZCMN_API MBLocaleHdl* mbSetLocaleHdl(MBLocaleHdl* handle);
ZCMN_API MBLocaleHdl* mbCloseLocale(const char* name, int select);
ZCMN_API MBLocaleHdl* mbCloseLocaleHdl(MBLocaleHdl* handle);
ZCMN_API MBLocaleHdl* mbCloseLocaleAll(void);
ZCMN_API int mbGetLocaleName(char* buffer, int length, MBLocaleHdl* handle);
ZCMN_API unsigned long mbGetLCID(const char* name);
ZCMN_API const char* mbDefaultCodePageForLocale(const char* name);
// UTF-8 from the default ANSI code page of the named locale (the current
// handle's when null or empty) into a malloc'ed *result; 1, or 0 with
// nothing allocated.
ZCMN_API int mbConvertToUTF8(const char* text, char** result, const char* name);
ZCMN_API MBLocaleHdl* mbSetTZone(const char* name, int select, const char* zone);
ZCMN_API MBLocaleHdl* mbSetTZoneHdl(MBLocaleHdl* handle, const char* zone);
ZCMN_API MBLocaleHdl* mbSetTZoneAll(const char* zone);
ZCMN_API long mbGetTZoneOffset(const char* zone);
ZCMN_API int mbGetNextTZone(char* buffer, int length, int* count, int* offset, int* index, int* max);
ZCMN_API int mbGetNextLocaleEx(char* buffer, int length, int* index, int* count, MBLocaleSelect select);
ZCMN_API int mbGetNextLocale(char* buffer, int length, int* index, int* count);
ZCMN_API int cpDisplayLocale(char* buffer, int size, const char* name, int kind);
ZCMN_API int mbDisplayLocale(char* buffer, int size, const char* name, int kind);
ZCMN_API int cpDisplayTZone(char* buffer, int length, const char* zone);
ZCMN_API int mbDisplayTZone(char* buffer, int length, const char* zone);
}
