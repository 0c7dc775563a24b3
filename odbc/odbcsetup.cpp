// ConfigDSN: the attribute list read into a setup record, the dialog when
// there is a parent window, and the data source's keys written with its
// password encrypted. "ZQAllowGuestUsers" is never written (its default
// applies) and "DRIVER" is the installer's to record.
#include "odbcsetup.h"

#include <string.h>

#include <string>

#include "odbcconnect.h"
#include "odbcdsn.h"
#include "odbcmsg.h"
#include "odbcstrings.h"
#include "odbcutil.h"

namespace {

const char kOdbcIni[] = "ODBC.INI";

struct OptionsGiven {
  bool diaryDescend = false, useUnderscores = false, nameReplace = false;
};

struct RecordText {
  const char *key;
  size_t offset, size;
};

#define ZQ_TEXT(key, field) {key, offsetof(DsnSetupRecord, field), sizeof(DsnSetupRecord::field)}
// The texts in the order they are written after "UID" and "PWD".
const RecordText kTexts[] = {
    ZQ_TEXT("ZQAuthentication", authentication), ZQ_TEXT("ZQServer", server),
    ZQ_TEXT("ZQServerPort", port),               ZQ_TEXT("ZQPrivateRpcSocket", rpcSocket),
    ZQ_TEXT("ZQReportLocale", reportLocale),     ZQ_TEXT("ZQVuiType", vuiType),
};
#undef ZQ_TEXT

char *Field(DsnSetupRecord &r, const RecordText &t) { return reinterpret_cast<char *>(&r) + t.offset; }

struct Wiped : DsnSetupRecord {
  Wiped() : DsnSetupRecord{} {}
  ~Wiped() { SecureZeroMemory(password, sizeof password); }
};

bool SameName(const char *a, const char *b) {
  return CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
}

// False for a text that starts with "=".
bool ReadAttributes(LPCSTR attributes, DsnSetupRecord &r, OptionsGiven &given) {
  for (const char *text = attributes; text && *text; text += strlen(text) + 1) {
    const char *equals = strchr(text, '=');
    if (!equals) continue;
    if (equals == text) return false;
    std::string key(text, size_t(equals - text));
    const char *value = equals + 1;
    auto is = [&](const char *name) { return _stricmp(key.c_str(), name) == 0; };
    if (is("DSN")) {
      StringCopyLimited(r.oldDsn, value, sizeof r.oldDsn);
      StringCopyLimited(r.dsn, value, sizeof r.dsn);
    } else if (is("UID")) {
      StringCopyLimited(r.user, value, sizeof r.user);
    } else if (is("PWD")) {
      StringCopyLimited(r.password, value, sizeof r.password);
    } else if (is("ZQDiaryDescend")) {
      r.diaryDescend = ReadOptionFlag(value), given.diaryDescend = true;
    } else if (is("ZQUseUnderscores")) {
      r.useUnderscores = ReadOptionFlag(value), given.useUnderscores = true;
    } else if (is("ZQNameReplace")) {
      r.nameReplace = ReadOptionFlag(value), given.nameReplace = true;
    } else {
      for (const RecordText &t : kTexts)
        if (is(t.key)) StringCopyLimited(Field(r, t), value, t.size);
    }
  }
  return true;
}

bool Exists(const OdbcInstaller &in, const char *dsn) {
  char driver[256] = {};
  return in.getPrivateProfileString(dsn, "DRIVER", "", driver, sizeof driver, kOdbcIni) > 0 && driver[0];
}

// The fields the attributes left empty, from the old data source.
void ReadOldDataSource(const OdbcInstaller &in, DsnSetupRecord &r, const OptionsGiven &given) {
  auto read = [&](const char *key, char *field, int size) {
    if (!field[0]) in.getPrivateProfileString(r.oldDsn, key, "", field, size, kOdbcIni);
  };
  read("UID", r.user, 31);
  bool hadPassword = r.password[0] != '\0';
  read("PWD", r.password, 121);
  if (!hadPassword && !StringIsEmpty(r.password)) DecodeDsnPassword(r.oldDsn, r.password, sizeof r.password);
  for (const RecordText &t : kTexts) read(t.key, Field(r, t), int(t.size));
  auto option = [&](const char *key, bool isGiven, int32_t *flag) {
    if (isGiven) return;
    char text[1025] = {};
    in.getPrivateProfileString(r.oldDsn, key, "0", text, sizeof text, kOdbcIni);
    *flag = ReadOptionFlag(text);
  };
  option("ZQDiaryDescend", given.diaryDescend, &r.diaryDescend);
  option("ZQUseUnderscores", given.useUnderscores, &r.useUnderscores);
  option("ZQNameReplace", given.nameReplace, &r.nameReplace);
}

// Every key of the data source, each write checked.
bool WriteDataSource(const OdbcInstaller &in, const DsnSetupRecord &r, LPCSTR driver) {
  char password[sizeof r.password];
  memcpy(password, r.password, sizeof password);
  bool ok = EncodeDsnPassword(password, sizeof password) && in.writeDsnToIni(r.dsn, driver ? driver : "") &&
            in.writePrivateProfileString(r.dsn, "UID", r.user, kOdbcIni) &&
            in.writePrivateProfileString(r.dsn, "PWD", password, kOdbcIni);
  SecureZeroMemory(password, sizeof password);
  DsnSetupRecord &w = const_cast<DsnSetupRecord &>(r);
  for (const RecordText &t : kTexts) ok = ok && in.writePrivateProfileString(r.dsn, t.key, Field(w, t), kOdbcIni);
  ok = ok && in.writePrivateProfileString(r.dsn, "ZQDiaryDescend", r.diaryDescend ? "1" : "0", kOdbcIni) &&
       in.writePrivateProfileString(r.dsn, "ZQUseUnderscores", r.useUnderscores ? "1" : "0", kOdbcIni) &&
       in.writePrivateProfileString(r.dsn, "ZQNameReplace", r.nameReplace ? "1" : "0", kOdbcIni);
  // A replaced data source keeps nothing of the old one.
  if (ok) in.writePrivateProfileString(r.dsn, "ZQAllowGuestUsers", nullptr, kOdbcIni);
  return ok;
}

BOOL Fail(const OdbcInstaller &in, const char *what) {
  in.postInstallerError(ODBC_ERROR_REQUEST_FAILED, what);
  return FALSE;
}

bool ConfirmOverwrite(HWND parent) {
  return !parent || LocalMessageBox(parent, kOdbcStrOverwrite, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

BOOL SaveDataSource(const OdbcInstaller &in, HWND parent, DsnSetupRecord &r, LPCSTR driver, bool renamed) {
  if (StringIsEmpty(r.dsn)) return Fail(in, "No data source name");
  if (strlen(r.password) > 30) return Fail(in, "Password too long to store");
  if ((renamed || r.request == ODBC_ADD_DSN) && Exists(in, r.dsn) && !ConfirmOverwrite(parent)) return FALSE;
  if (!WriteDataSource(in, r, driver)) return Fail(in, "Could not write the data source");
  if (renamed && !in.removeDsnFromIni(r.oldDsn)) return Fail(in, "Could not remove the old data source");
  return TRUE;
}

RETCODE INSTAPI PostError(DWORD code, LPCSTR message) { return SQLPostInstallerError(code, message); }

}  // namespace

const OdbcInstaller &SystemInstaller() {
  static const OdbcInstaller installer{SQLWriteDSNToIni, SQLRemoveDSNFromIni, SQLGetPrivateProfileString,
                                       SQLWritePrivateProfileString, PostError};
  return installer;
}

BOOL ConfigureDsn(const OdbcInstaller &in, HWND parent, WORD request, LPCSTR driver, LPCSTR attributes) {
  Wiped r;
  OptionsGiven given;
  r.request = request;
  if (!ReadAttributes(attributes, r, given)) return FALSE;
  switch (request) {
    case ODBC_ADD_DSN:
      if (parent && !RunSetupDialog(parent, r)) return FALSE;
      return SaveDataSource(in, parent, r, driver, false);
    case ODBC_CONFIG_DSN:
      if (r.oldDsn[0]) ReadOldDataSource(in, r, given);
      if (parent && !RunSetupDialog(parent, r)) return FALSE;
      return SaveDataSource(in, parent, r, driver, r.oldDsn[0] && !SameName(r.dsn, r.oldDsn));
    case ODBC_REMOVE_DSN:
      if (!r.dsn[0]) return FALSE;
      return in.removeDsnFromIni(r.dsn) ? TRUE : Fail(in, "Could not remove the data source");
    default: return TRUE;
  }
}

BOOL INSTAPI ConfigDSN(HWND hwndParent, WORD fRequest, LPCSTR lpszDriver, LPCSTR lpszAttributes) {
  return ConfigureDsn(SystemInstaller(), hwndParent, fRequest, lpszDriver, lpszAttributes);
}
