// zqxdruser.h: the request and reply records of the people of a server:
// the group list (33), the user list (46), the role list (126), alert
// registration (102, 103), the alert users (104), the alert count (115) and
// user and group administration (90 to 93).
//
// Suffixes name the oldest protocol of a form: V7 records carry the control
// part of protocols 7 to 10, records without a suffix the protocol-11 one.
// Administration requests (90 to 93) carry no control part: they open with
// the calling machine's name, and their reply is the status list alone.
#pragma once

#include <rpc/rpc.h>

#include "zqadmin.h"
#include "zqqual.h"
#include "zqtypes.h"
#include "zqxdrctrl.h"

constexpr uint32_t kProcGetListGroup = 33;
constexpr uint32_t kProcGetListUser = 46;
constexpr uint32_t kProcCreateUser = 90;
constexpr uint32_t kProcDeleteUser = 91;
constexpr uint32_t kProcCreateGroup = 92;
constexpr uint32_t kProcDeleteGroup = 93;
constexpr uint32_t kProcRegisterForAlerts = 102;
constexpr uint32_t kProcDeregisterForAlerts = 103;
constexpr uint32_t kProcGetListAlertUser = 104;
constexpr uint32_t kProcGetAlertCount = 115;
constexpr uint32_t kProcGetListRole = 126;

// The password bound of the group and role lists: 31 bytes in protocols 8
// and 9, 121 later.
constexpr u_int kListPasswordBytesV8 = 31;
constexpr u_int kListPasswordBytes = 121;
// The encrypted form of a password: 120 characters of Base64.
constexpr size_t kEncryptedPasswordChars = 120;

// ---- group list (33) ----

template <typename Control>
struct GetListGroupRequestT {
  Control control;
  ZQAccessNameType user;
  char *password;  // from protocol 8
};
typedef GetListGroupRequestT<ZQControlPart> ZQGetListGroupRequest;
typedef GetListGroupRequestT<ZQControlPartV7> ZQGetListGroupRequestV7;
typedef ZQGetListGroupRequestV7 ZQGetListGroupRequestV8;
typedef ZQGetListGroupRequestV7 ZQGetListGroupRequestV10;

// The protocols 7 to 9 form leaves out the group category.
template <typename Control>
struct GetListGroupResultT {
  Control control;
  ZQGroupInfoList groups;
  ZQStatusList status;
};
typedef GetListGroupResultT<ZQControlPart> ZQGetListGroupResult;
typedef GetListGroupResultT<ZQControlPartV7> ZQGetListGroupResultV7;
typedef ZQGetListGroupResultV7 ZQGetListGroupResultV10;

// ---- user list (46) ----

template <typename Control>
struct GetListUserRequestT {
  Control control;
  uint32_t listType;
  int32_t changedSince;  // from protocol 8
};
typedef GetListUserRequestT<ZQControlPart> ZQGetListUserRequest;
typedef GetListUserRequestT<ZQControlPartV7> ZQGetListUserRequestV7;
typedef ZQGetListUserRequestV7 ZQGetListUserRequestV8;

template <typename Control>
struct GetListUserResultT {
  Control control;
  ZQUserInfoList users;
  ZQStatusList status;
};
typedef GetListUserResultT<ZQControlPart> ZQGetListUserResult;
typedef GetListUserResultT<ZQControlPartV7> ZQGetListUserResultV7;

// ---- role list (126, protocols 10 and 11) ----

template <typename Control>
struct GetListRoleRequestT {
  Control control;
  ZQNameType name;
  ZQAccessNameType user;
  char *password;  // string(121)
};
typedef GetListRoleRequestT<ZQControlPart> ZQGetListRoleRequest;
typedef GetListRoleRequestT<ZQControlPartV7> ZQGetListRoleRequestV10;

template <typename Control>
struct GetListRoleResultT {
  Control control;
  ZQRoleInfoList roles;
  ZQStatusList status;
};
typedef GetListRoleResultT<ZQControlPart> ZQGetListRoleResult;
typedef GetListRoleResultT<ZQControlPartV7> ZQGetListRoleResultV10;

// ---- alerts (102 to 104, 115; protocols 8 to 11) ----

// Registration and deregistration share the record; deregistration sends
// flags 0 and no server address.
template <typename Control>
struct AlertRegistrationRequestT {
  Control control;
  char *clientAddress;  // string(65)
  uint32_t port;
  uint32_t flags;
  char *serverAddress;  // string(16)
};
typedef AlertRegistrationRequestT<ZQControlPart> ZQAlertRegistrationRequest;
typedef AlertRegistrationRequestT<ZQControlPartV7> ZQAlertRegistrationRequestV8;

template <typename Control>
struct GetListAlertUserRequestT {
  Control control;
};
typedef GetListAlertUserRequestT<ZQControlPart> ZQGetListAlertUserRequest;
typedef GetListAlertUserRequestT<ZQControlPartV7> ZQGetListAlertUserRequestV8;

template <typename Control>
struct GetListAlertUserResultT {
  Control control;
  ZQAccessNameList users;
  ZQStatusList status;
};
typedef GetListAlertUserResultT<ZQControlPart> ZQGetListAlertUserResult;
typedef GetListAlertUserResultT<ZQControlPartV7> ZQGetListAlertUserResultV8;

// The qualification travels in its protocol-7 form in every protocol.
template <typename Control>
struct GetAlertCountRequestT {
  Control control;
  ZQQualifierStruct qualifier;
};
typedef GetAlertCountRequestT<ZQControlPart> ZQGetAlertCountRequest;
typedef GetAlertCountRequestT<ZQControlPartV7> ZQGetAlertCountRequestV8;

template <typename Control>
struct GetAlertCountResultT {
  Control control;
  uint32_t count;
  ZQStatusList status;
};
typedef GetAlertCountResultT<ZQControlPart> ZQGetAlertCountResult;
typedef GetAlertCountResultT<ZQControlPartV7> ZQGetAlertCountResultV8;

// ---- user and group administration (90 to 93) ----

// Bounds of the texts that open every administration request.
constexpr u_int kAdminHostBytes = 65;
constexpr u_int kAdminFirstTextBytes = 16;
constexpr u_int kAdminNameBytes = 31;

typedef struct ZQCreateUserRequest {
  char *host;
  char *firstText;
  char *user;
  char *secondName;
  char *text;
  uint32_t word;
  ZQUserWordsStruct words;
  ZQInternalIdList groups;
  char *lastText1;  // these three from protocol 10
  char *lastName;
  char *lastText2;
} ZQCreateUserRequest;
typedef ZQCreateUserRequest ZQCreateUserRequestV7;

// The delete requests of users and groups.
typedef struct ZQDeleteNameRequest {
  char *host;
  char *firstText;
  char *name;
} ZQDeleteNameRequest;

typedef struct ZQCreateGroupRequest {
  char *host;
  char *firstText;
  char *group;
  uint32_t groupId;
  uint32_t groupType;
  uint32_t groupCategory;  // these two from protocol 10
  char *text;
} ZQCreateGroupRequest;
typedef ZQCreateGroupRequest ZQCreateGroupRequestV7;

typedef struct ZQBareStatusResult {
  ZQStatusList status;
} ZQBareStatusResult;

bool_t xdr_ZQGroupInfoList(XDR *xdrs, ZQGroupInfoList *l);
bool_t xdr_ZQGroupInfoListV7(XDR *xdrs, ZQGroupInfoList *l);
bool_t xdr_ZQUserInfoList(XDR *xdrs, ZQUserInfoList *l);
bool_t xdr_ZQRoleInfoList(XDR *xdrs, ZQRoleInfoList *l);

bool_t xdr_GetListGroupRequest(XDR *xdrs, ZQGetListGroupRequest *r);
bool_t xdr_GetListGroupRequestV10(XDR *xdrs, ZQGetListGroupRequestV10 *r);
bool_t xdr_GetListGroupRequestV8(XDR *xdrs, ZQGetListGroupRequestV8 *r);
bool_t xdr_GetListGroupRequestV7(XDR *xdrs, ZQGetListGroupRequestV7 *r);
bool_t xdr_GetListGroupResult(XDR *xdrs, ZQGetListGroupResult *r);
bool_t xdr_GetListGroupResultV10(XDR *xdrs, ZQGetListGroupResultV10 *r);
bool_t xdr_GetListGroupResultV7(XDR *xdrs, ZQGetListGroupResultV7 *r);

bool_t xdr_GetListUserRequest(XDR *xdrs, ZQGetListUserRequest *r);
bool_t xdr_GetListUserRequestV8(XDR *xdrs, ZQGetListUserRequestV8 *r);
bool_t xdr_GetListUserRequestV7(XDR *xdrs, ZQGetListUserRequestV7 *r);
bool_t xdr_GetListUserResult(XDR *xdrs, ZQGetListUserResult *r);
bool_t xdr_GetListUserResultV7(XDR *xdrs, ZQGetListUserResultV7 *r);

bool_t xdr_GetListRoleRequest(XDR *xdrs, ZQGetListRoleRequest *r);
bool_t xdr_GetListRoleRequestV10(XDR *xdrs, ZQGetListRoleRequestV10 *r);
bool_t xdr_GetListRoleResult(XDR *xdrs, ZQGetListRoleResult *r);
bool_t xdr_GetListRoleResultV10(XDR *xdrs, ZQGetListRoleResultV10 *r);

bool_t xdr_AlertRegistrationRequest(XDR *xdrs, ZQAlertRegistrationRequest *r);
bool_t xdr_AlertRegistrationRequestV8(XDR *xdrs, ZQAlertRegistrationRequestV8 *r);
bool_t xdr_GetListAlertUserRequest(XDR *xdrs, ZQGetListAlertUserRequest *r);
bool_t xdr_GetListAlertUserRequestV8(XDR *xdrs, ZQGetListAlertUserRequestV8 *r);
bool_t xdr_GetListAlertUserResult(XDR *xdrs, ZQGetListAlertUserResult *r);
bool_t xdr_GetListAlertUserResultV8(XDR *xdrs, ZQGetListAlertUserResultV8 *r);
bool_t xdr_GetAlertCountRequest(XDR *xdrs, ZQGetAlertCountRequest *r);
bool_t xdr_GetAlertCountRequestV8(XDR *xdrs, ZQGetAlertCountRequestV8 *r);
bool_t xdr_GetAlertCountResult(XDR *xdrs, ZQGetAlertCountResult *r);
bool_t xdr_GetAlertCountResultV8(XDR *xdrs, ZQGetAlertCountResultV8 *r);

bool_t xdr_CreateUserRequest(XDR *xdrs, ZQCreateUserRequest *r);
bool_t xdr_CreateUserRequestV7(XDR *xdrs, ZQCreateUserRequestV7 *r);
bool_t xdr_DeleteNameRequest(XDR *xdrs, ZQDeleteNameRequest *r);
bool_t xdr_CreateGroupRequest(XDR *xdrs, ZQCreateGroupRequest *r);
bool_t xdr_CreateGroupRequestV7(XDR *xdrs, ZQCreateGroupRequestV7 *r);
bool_t xdr_BareStatusResult(XDR *xdrs, ZQBareStatusResult *r);
