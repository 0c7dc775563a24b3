// The setup dialog ("DLGSETUP"): the data source's name, server, login and
// options, the password shown in clear for editing. OK is enabled only
// while the name is not blank, and a name with a character the ODBC
// settings cannot hold is refused with the bad character selected.
#include <string.h>

#include "odbclogin.h"
#include "odbcmsg.h"
#include "odbcsetup.h"
#include "odbcstrings.h"
#include "odbcutil.h"

namespace {

struct SetupEdit {
  int id;
  size_t offset, size;  // the record's field
  int limit;            // 0: none
  int readSize;
  bool trim;
};

#define ZQ_EDIT(id, field, limit, readSize, trim) \
  {id, offsetof(DsnSetupRecord, field), sizeof(DsnSetupRecord::field), limit, readSize, trim}
const SetupEdit kEdits[] = {
    ZQ_EDIT(kIdDsnName, dsn, 32, 34, true),
    ZQ_EDIT(kIdServer, server, 64, 66, true),
    ZQ_EDIT(kIdUser, user, 30, 32, true),
    ZQ_EDIT(kIdPassword, password, 120, 122, false),
    ZQ_EDIT(kIdAuthentication, authentication, 254, 256, false),
    ZQ_EDIT(kIdPort, port, 15, 17, true),
    ZQ_EDIT(kIdRpcSocket, rpcSocket, 15, 17, true),
    ZQ_EDIT(kIdReportLocale, reportLocale, 15, 17, false),
    ZQ_EDIT(kIdVuiType, vuiType, 0, 17, false),
};
#undef ZQ_EDIT
const size_t kEditCount = sizeof kEdits / sizeof kEdits[0];

const struct {
  int id;
  size_t offset;
} kChecks[] = {
    {kIdDiaryDescend, offsetof(DsnSetupRecord, diaryDescend)},
    {kIdNameReplace, offsetof(DsnSetupRecord, nameReplace)},
    {kIdUseUnderscores, offsetof(DsnSetupRecord, useUnderscores)},
};

const int kRequired[] = {kIdDsnName, 0};
const char kIllegal[] = "()[]=;";

char *Text(DsnSetupRecord &r, size_t offset) { return reinterpret_cast<char *>(&r) + offset; }
int32_t &Flag(DsnSetupRecord &r, size_t offset) { return *reinterpret_cast<int32_t *>(Text(r, offset)); }

void InitDialog(HWND dialog, DsnSetupRecord &r) {
  for (const SetupEdit &e : kEdits) {
    if (e.limit) SendDlgItemMessageA(dialog, e.id, EM_LIMITTEXT, WPARAM(e.limit), 0);
    SetDlgItemTextA(dialog, e.id, Text(r, e.offset));
  }
  for (const auto &c : kChecks) CheckDlgButton(dialog, c.id, Flag(r, c.offset) ? BST_CHECKED : BST_UNCHECKED);
  if (r.request == ODBC_ADD_DSN && r.dsn[0]) EnableWindow(GetDlgItem(dialog, kIdDsnName), FALSE);
  CheckForRequiredFields(dialog, kRequired);
}

void OnOk(HWND dialog, DsnSetupRecord &r) {
  char texts[kEditCount][256] = {};
  for (size_t i = 0; i < kEditCount; ++i) {
    GetDlgItemTextA(dialog, kEdits[i].id, texts[i], kEdits[i].readSize);
    if (kEdits[i].trim) StringTrim(texts[i]);
  }
  // kEdits: name, server, user, password, authentication first.
  if (CheckSetupDialog(texts[0], texts[1], texts[2], texts[3], texts[4], dialog)) {
    for (size_t i = 0; i < kEditCount; ++i) StringCopyLimited(Text(r, kEdits[i].offset), texts[i], kEdits[i].size);
    for (const auto &c : kChecks) Flag(r, c.offset) = IsDlgButtonChecked(dialog, c.id) == BST_CHECKED;
    EndDialog(dialog, IDOK);
  }
  SecureZeroMemory(texts, sizeof texts);
}

}  // namespace

unsigned short CheckDsnName(const char *name, size_t *badAt) {
  if (!name || name[strspn(name, " ")] == '\0') return kOdbcStrNoDsnName;
  size_t at = strcspn(name, kIllegal);
  if (name[at] == '\0') return 0;
  if (badAt) *badAt = at;
  return kOdbcStrBadDsnName;
}

bool CheckSetupDialog(const char *dsn, const char *, const char *, const char *, const char *, HWND dialog) {
  size_t at = 0;
  unsigned short problem = CheckDsnName(dsn, &at);
  if (!problem) return true;
  HWND name = GetDlgItem(dialog, kIdDsnName);
  if (problem == kOdbcStrBadDsnName) SendMessageA(name, EM_SETSEL, WPARAM(at), LPARAM(at + 1));
  LocalMessageBox(dialog, problem, MB_OK | MB_ICONEXCLAMATION);
  SetFocus(name);
  return false;
}

bool RunSetupDialog(HWND parent, DsnSetupRecord &record) {
  return DialogBoxParamA(GetDriverModule(), "DLGSETUP", parent, dlgSetup, LPARAM(&record)) == IDOK;
}

extern "C" INT_PTR CALLBACK dlgSetup(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DriverDialogProc<DsnSetupRecord>(hwnd, message, wParam, lParam, kRequired, TRUE, InitDialog,
                                          OnOk);
}
