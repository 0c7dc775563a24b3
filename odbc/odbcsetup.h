// Data-source setup: ConfigDSN adds, changes and removes the driver's data
// sources in the ODBC settings, with the setup dialog when it has a parent
// window. It reaches the settings through an installer seam (the ODBC
// installer library by default), so that the writing and removing of
// sections, which some installer implementations skip, can be tested and
// made to fail.
#pragma once

#include <windows.h>
#include <odbcinst.h>
#include <stdint.h>

struct DsnSetupRecord {
  WORD request;
  char oldDsn[33];
  char dsn[33];
  char server[65];
  char port[16];
  char rpcSocket[16];
  char user[31];
  char password[121];
  char authentication[255];
  char reportLocale[16];
  char vuiType[16];
  int32_t diaryDescend, useUnderscores, nameReplace;
};

// The ODBC installer functions setup uses; each answers FALSE (or 0 read)
// on failure.
struct OdbcInstaller {
  BOOL(INSTAPI *writeDsnToIni)(LPCSTR dsn, LPCSTR driver);
  BOOL(INSTAPI *removeDsnFromIni)(LPCSTR dsn);
  int(INSTAPI *getPrivateProfileString)(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, int size,
                                       LPCSTR file);
  BOOL(INSTAPI *writePrivateProfileString)(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
  RETCODE(INSTAPI *postInstallerError)(DWORD code, LPCSTR message);
};

const OdbcInstaller &SystemInstaller();

// ConfigDSN over an installer. A replaced or renamed data source is written
// whole, each write checked, before the old one is removed; a failure
// posts an installer error and answers FALSE.
BOOL ConfigureDsn(const OdbcInstaller &installer, HWND parent, WORD request, LPCSTR driver, LPCSTR attributes);

// The check of a data-source name: 0, 5002 (empty) or 5003 (a character of
// "()[]=;", whose offset goes to *badAt).
unsigned short CheckDsnName(const char *name, size_t *badAt);
// OK of the setup dialog: shows the name's message and selects the bad
// character; true when the name is acceptable.
bool CheckSetupDialog(const char *dsn, const char *server, const char *user, const char *password,
                      const char *authentication, HWND dialog);
// Runs "DLGSETUP" over the record; false for Cancel.
bool RunSetupDialog(HWND parent, DsnSetupRecord &record);

extern "C" INT_PTR CALLBACK dlgSetup(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
