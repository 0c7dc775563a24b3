// The login dialog: fills its edits and check boxes from the connection's
// parameters, keeps OK disabled until a server and a user name are typed,
// and on OK writes every field back (the check boxes as "1" or "0").
#include "odbclogin.h"

#include <string.h>

#include "odbcmsg.h"
#include "odbcstrings.h"
#include "odbcutil.h"

namespace {

struct EditField {
  int id;
  size_t member;  // offset of its pointer in LoginDialogFields
  int limit;      // 0: none
  int readSize;
  bool trim;
};

#define ZQ_FIELD(name) offsetof(LoginDialogFields, name)
const EditField kEdits[] = {
    {kIdServer, ZQ_FIELD(server), 64, 65, true},
    {kIdUser, ZQ_FIELD(user), 30, 31, true},
    {kIdPassword, ZQ_FIELD(password), 120, 121, false},
    {kIdAuthentication, ZQ_FIELD(authentication), 254, 255, true},
    {kIdPort, ZQ_FIELD(port), 15, 16, true},
    {kIdRpcSocket, ZQ_FIELD(rpcSocket), 15, 16, true},
    {kIdReportLocale, ZQ_FIELD(reportLocale), 15, 16, true},
    {kIdVuiType, ZQ_FIELD(vuiType), 0, 16, true},
};
const struct {
  int id;
  size_t member;
} kChecks[] = {
    {kIdDiaryDescend, ZQ_FIELD(diaryDescend)},
    {kIdNameReplace, ZQ_FIELD(nameReplace)},
    {kIdUseUnderscores, ZQ_FIELD(useUnderscores)},
};
#undef ZQ_FIELD

const int kRequired[] = {kIdServer, kIdUser, 0};

char *&Member(LoginDialogFields &fields, size_t offset) {
  return *reinterpret_cast<char **>(reinterpret_cast<char *>(&fields) + offset);
}

void InitDialog(HWND dialog, LoginDialogFields &fields) {
  for (const EditField &e : kEdits) {
    if (e.limit) SendDlgItemMessageA(dialog, e.id, EM_LIMITTEXT, WPARAM(e.limit), 0);
    SetDlgItemTextA(dialog, e.id, Member(fields, e.member));
  }
  for (const auto &c : kChecks)
    CheckDlgButton(dialog, c.id, ReadOptionFlag(Member(fields, c.member)) ? BST_CHECKED : BST_UNCHECKED);
  CheckForRequiredFields(dialog, kRequired);
  int focus = StringIsEmpty(fields.server) ? kIdServer : StringIsEmpty(fields.user) ? kIdUser : kIdPassword;
  SetFocus(GetDlgItem(dialog, focus));
}

void OnOk(HWND dialog, LoginDialogFields &fields) {
  char texts[sizeof kEdits / sizeof kEdits[0]][255] = {};
  for (size_t i = 0; i < sizeof kEdits / sizeof kEdits[0]; ++i) {
    GetDlgItemTextA(dialog, kEdits[i].id, texts[i], kEdits[i].readSize);
    if (kEdits[i].trim) StringTrim(texts[i]);
  }
  if (int control = CheckLoginDialog(dialog, texts[0], texts[1])) {
    SetFocus(GetDlgItem(dialog, control));
    SecureZeroMemory(texts, sizeof texts);
    return;
  }
  for (size_t i = 0; i < sizeof kEdits / sizeof kEdits[0]; ++i)
    StringCopyLimited(Member(fields, kEdits[i].member), texts[i], size_t(kEdits[i].readSize));
  for (const auto &c : kChecks) strcpy(Member(fields, c.member), IsDlgButtonChecked(dialog, c.id) ? "1" : "0");
  SecureZeroMemory(texts, sizeof texts);
  EndDialog(dialog, IDOK);
}

}  // namespace

LoginDialogFields LoginFieldsOf(ConnectParams &p) {
  return {p.server.text,         p.serverPort.text,   p.rpcSocket.text,  p.uid.text,
          p.pwd.text,            p.authentication.text, p.diaryDescend.text, p.nameReplace.text,
          p.useUnderscores.text, p.reportLocale.text, p.vuiType.text};
}

int CheckLoginDialog(HWND dialog, const char *server, const char *user) {
  if (StringIsEmpty(server)) {
    LocalMessageBox(dialog, kOdbcStrNoServer, MB_OK | MB_ICONEXCLAMATION);
    return kIdServer;
  }
  if (StringIsEmpty(user)) return kIdUser;
  return 0;
}

bool RunLoginDialog(HWND parent, LoginDialogFields &fields) {
  return DialogBoxParamA(GetDriverModule(), "DLGLOGIN", parent, dlgLogin, LPARAM(&fields)) == IDOK;
}

extern "C" INT_PTR CALLBACK dlgLogin(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DriverDialogProc<LoginDialogFields>(hwnd, message, wParam, lParam, kRequired, FALSE, InitDialog,
                                             OnOk);
}
