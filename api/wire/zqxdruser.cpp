// The records of users, groups, roles and alerts on the wire (see
// zqxdruser.h). A user's second member carries nothing in any protocol, so
// one routine codes the user list of every form.
#include "zqxdruser.h"

#include <cstring>

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

bool_t String(XDR *xdrs, char **text, u_int n) { return xdr_StringPointer(xdrs, text, n); }

// The older form has no category: a decoded group gets 0.
template <bool kCategory>
bool_t Group(XDR *xdrs, ZQGroupInfoStruct *g) {
  if (!kCategory && xdrs->x_op == XDR_DECODE) g->groupCategory = 0;
  return xdr_ZQInternalId(xdrs, &g->groupId) && CodeUnsigned(xdrs, &g->groupType) &&
         xdr_ZQAccessNameList(xdrs, &g->groupName) && (!kCategory || CodeUnsigned(xdrs, &g->groupCategory));
}

bool_t User(XDR *xdrs, ZQUserInfoStruct *u) {
  return xdr_ZQAccessNameType(xdrs, u->userName) && xdr_ZQTimestamp(xdrs, &u->connectTime) &&
         xdr_ZQTimestamp(xdrs, &u->lastAccess) && CodeUnsigned(xdrs, &u->defaultNotifyMech) &&
         String(xdrs, &u->emailAddr, ZQ_XDR_UNBOUNDED);
}

bool_t Role(XDR *xdrs, ZQRoleInfoStruct *r) {
  return xdr_ZQInternalId(xdrs, &r->roleId) && xdr_ZQNameType(xdrs, r->roleName) &&
         CodeUnsigned(xdrs, &r->roleType);
}

// passwordBytes 0: protocol 7, which sends no password.
template <typename R>
bool_t GroupRequest(XDR *xdrs, R *r, u_int passwordBytes) {
  return Control(xdrs, &r->control) && xdr_ZQAccessNameType(xdrs, r->user) &&
         (!passwordBytes || String(xdrs, &r->password, passwordBytes));
}

template <typename R>
bool_t GroupResult(XDR *xdrs, R *r, bool category) {
  return Control(xdrs, &r->control) &&
         (category ? xdr_ZQGroupInfoList(xdrs, &r->groups) : xdr_ZQGroupInfoListV7(xdrs, &r->groups)) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t UserRequest(XDR *xdrs, R *r, bool secondWord) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->listType) &&
         (!secondWord || CodeInt(xdrs, &r->changedSince));
}

template <typename R>
bool_t UserResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQUserInfoList(xdrs, &r->users) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t RoleRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->name) && xdr_ZQAccessNameType(xdrs, r->user) &&
         String(xdrs, &r->password, kListPasswordBytes);
}

template <typename R>
bool_t RoleResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQRoleInfoList(xdrs, &r->roles) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t Registration(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && String(xdrs, &r->clientAddress, 65) && CodeUnsigned(xdrs, &r->port) &&
         CodeUnsigned(xdrs, &r->flags) && String(xdrs, &r->serverAddress, 16);
}

template <typename R>
bool_t AlertUserResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQAccessNameList(xdrs, &r->users) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t AlertCountRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQQualifierStructV7(xdrs, &r->qualifier);
}

template <typename R>
bool_t AlertCountResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->count) && xdr_ZQStatusList(xdrs, &r->status);
}

bool_t AdminOpening(XDR *xdrs, char **host, char **firstText, char **name) {
  return String(xdrs, host, kAdminHostBytes) && String(xdrs, firstText, kAdminFirstTextBytes) &&
         String(xdrs, name, kAdminNameBytes);
}

bool_t Words(XDR *xdrs, ZQUserWordsStruct *w) {
  for (uint32_t &word : w->words)
    if (!CodeUnsigned(xdrs, &word)) return FALSE;
  return TRUE;
}

bool_t CreateUser(XDR *xdrs, ZQCreateUserRequest *r, bool v10) {
  return AdminOpening(xdrs, &r->host, &r->firstText, &r->user) && String(xdrs, &r->secondName, kAdminNameBytes) &&
         String(xdrs, &r->text, ZQ_XDR_UNBOUNDED) && CodeUnsigned(xdrs, &r->word) && Words(xdrs, &r->words) &&
         xdr_ZQInternalIdList(xdrs, &r->groups) &&
         (!v10 || (String(xdrs, &r->lastText1, ZQ_XDR_UNBOUNDED) && String(xdrs, &r->lastName, kAdminNameBytes) &&
                   String(xdrs, &r->lastText2, ZQ_XDR_UNBOUNDED)));
}

bool_t CreateGroup(XDR *xdrs, ZQCreateGroupRequest *r, bool v10) {
  return AdminOpening(xdrs, &r->host, &r->firstText, &r->group) && CodeUnsigned(xdrs, &r->groupId) &&
         CodeUnsigned(xdrs, &r->groupType) &&
         (!v10 || (CodeUnsigned(xdrs, &r->groupCategory) && String(xdrs, &r->text, ZQ_XDR_UNBOUNDED)));
}

}  // namespace

// A record whose decoding fails releases what it took.
#define ZQ_WHOLE(name, Type, body)                                   \
  static bool_t name##Body(XDR *xdrs, Type *r) { return body; } \
  bool_t name(XDR *xdrs, Type *r) { return CodeWhole(xdrs, r, name##Body); }

bool_t xdr_ZQGroupInfoList(XDR *xdrs, ZQGroupInfoList *l) { return CodeList(xdrs, l, Group<true>); }
bool_t xdr_ZQGroupInfoListV7(XDR *xdrs, ZQGroupInfoList *l) { return CodeList(xdrs, l, Group<false>); }
bool_t xdr_ZQUserInfoList(XDR *xdrs, ZQUserInfoList *l) { return CodeList(xdrs, l, User); }
bool_t xdr_ZQRoleInfoList(XDR *xdrs, ZQRoleInfoList *l) { return CodeList(xdrs, l, Role); }

ZQ_WHOLE(xdr_GetListGroupRequest, ZQGetListGroupRequest, GroupRequest(xdrs, r, kListPasswordBytes))
ZQ_WHOLE(xdr_GetListGroupRequestV10, ZQGetListGroupRequestV10, GroupRequest(xdrs, r, kListPasswordBytes))
// The servers of protocols 8 and 9 that take the password encrypted read
// its encrypted form whole, not cut to the plain password's bound.
bool_t xdr_GetListGroupRequestV8(XDR *xdrs, ZQGetListGroupRequestV8 *r) {
  bool encryptedForm = xdrs->x_op == XDR_ENCODE && r->password && strlen(r->password) == kEncryptedPasswordChars;
  return GroupRequest(xdrs, r, encryptedForm ? kListPasswordBytes : kListPasswordBytesV8);
}
ZQ_WHOLE(xdr_GetListGroupRequestV7, ZQGetListGroupRequestV7, GroupRequest(xdrs, r, 0))
ZQ_WHOLE(xdr_GetListGroupResult, ZQGetListGroupResult, GroupResult(xdrs, r, true))
ZQ_WHOLE(xdr_GetListGroupResultV10, ZQGetListGroupResultV10, GroupResult(xdrs, r, true))
ZQ_WHOLE(xdr_GetListGroupResultV7, ZQGetListGroupResultV7, GroupResult(xdrs, r, false))

ZQ_WHOLE(xdr_GetListUserRequest, ZQGetListUserRequest, UserRequest(xdrs, r, true))
ZQ_WHOLE(xdr_GetListUserRequestV8, ZQGetListUserRequestV8, UserRequest(xdrs, r, true))
ZQ_WHOLE(xdr_GetListUserRequestV7, ZQGetListUserRequestV7, UserRequest(xdrs, r, false))
ZQ_WHOLE(xdr_GetListUserResult, ZQGetListUserResult, UserResult(xdrs, r))
ZQ_WHOLE(xdr_GetListUserResultV7, ZQGetListUserResultV7, UserResult(xdrs, r))

ZQ_WHOLE(xdr_GetListRoleRequest, ZQGetListRoleRequest, RoleRequest(xdrs, r))
ZQ_WHOLE(xdr_GetListRoleRequestV10, ZQGetListRoleRequestV10, RoleRequest(xdrs, r))
ZQ_WHOLE(xdr_GetListRoleResult, ZQGetListRoleResult, RoleResult(xdrs, r))
ZQ_WHOLE(xdr_GetListRoleResultV10, ZQGetListRoleResultV10, RoleResult(xdrs, r))

ZQ_WHOLE(xdr_AlertRegistrationRequest, ZQAlertRegistrationRequest, Registration(xdrs, r))
ZQ_WHOLE(xdr_AlertRegistrationRequestV8, ZQAlertRegistrationRequestV8, Registration(xdrs, r))
ZQ_WHOLE(xdr_GetListAlertUserRequest, ZQGetListAlertUserRequest, Control(xdrs, &r->control))
ZQ_WHOLE(xdr_GetListAlertUserRequestV8, ZQGetListAlertUserRequestV8, Control(xdrs, &r->control))
ZQ_WHOLE(xdr_GetListAlertUserResult, ZQGetListAlertUserResult, AlertUserResult(xdrs, r))
ZQ_WHOLE(xdr_GetListAlertUserResultV8, ZQGetListAlertUserResultV8, AlertUserResult(xdrs, r))
ZQ_WHOLE(xdr_GetAlertCountRequest, ZQGetAlertCountRequest, AlertCountRequest(xdrs, r))
ZQ_WHOLE(xdr_GetAlertCountRequestV8, ZQGetAlertCountRequestV8, AlertCountRequest(xdrs, r))
ZQ_WHOLE(xdr_GetAlertCountResult, ZQGetAlertCountResult, AlertCountResult(xdrs, r))
ZQ_WHOLE(xdr_GetAlertCountResultV8, ZQGetAlertCountResultV8, AlertCountResult(xdrs, r))

ZQ_WHOLE(xdr_CreateUserRequest, ZQCreateUserRequest, CreateUser(xdrs, r, true))
ZQ_WHOLE(xdr_CreateUserRequestV7, ZQCreateUserRequestV7, CreateUser(xdrs, r, false))
ZQ_WHOLE(xdr_DeleteNameRequest, ZQDeleteNameRequest, AdminOpening(xdrs, &r->host, &r->firstText, &r->name))
ZQ_WHOLE(xdr_CreateGroupRequest, ZQCreateGroupRequest, CreateGroup(xdrs, r, true))
ZQ_WHOLE(xdr_CreateGroupRequestV7, ZQCreateGroupRequestV7, CreateGroup(xdrs, r, false))
ZQ_WHOLE(xdr_BareStatusResult, ZQBareStatusResult, xdr_ZQStatusList(xdrs, &r->status))
