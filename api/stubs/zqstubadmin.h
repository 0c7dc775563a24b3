// zqstubadmin.h: the client stubs of the people of a server and of its
// administration: the user check, group, user and role lists, alerts, user
// and group administration, server information and statistics, full-text
// settings, definition export and import, currency ratio sets and
// application states, one per protocol version that has the procedure.
// Their records are in ../wire/zqxdradmin.h, zqxdruser.h, zqxdrserver.h
// and zqxdrexport.h; statistics share the records of server information
// (../session/zqloginstubs.h).
#pragma once

#include <rpc/rpc.h>

#include "zqloginstubs.h"
#include "zqstub.h"

#include "../wire/zqxdradmin.h"
#include "../wire/zqxdrexport.h"
#include "../wire/zqxdrserver.h"
#include "../wire/zqxdruser.h"

#define ZQ_ADMIN_STUBS(X) \
  X(CallVerifyUserV11, kProcVerifyUser, 11, VerifyUserRequest, VerifyUserResult) \
  X(CallVerifyUserV7, kProcVerifyUser, 7, VerifyUserRequestV7, VerifyUserResultV7) \
  X(CallVerifyUserV8, kProcVerifyUser, 8, VerifyUserRequestV7, VerifyUserResultV7) \
  X(CallVerifyUserV9, kProcVerifyUser, 9, VerifyUserRequestV7, VerifyUserResultV7) \
  X(CallVerifyUserV10, kProcVerifyUser, 10, VerifyUserRequestV7, VerifyUserResultV7) \
  X(CallGetListGroupV7, kProcGetListGroup, 7, GetListGroupRequestV7, GetListGroupResultV7) \
  X(CallGetListGroupV8, kProcGetListGroup, 8, GetListGroupRequestV8, GetListGroupResultV7) \
  X(CallGetListGroupV9, kProcGetListGroup, 9, GetListGroupRequestV8, GetListGroupResultV7) \
  X(CallGetListGroupV10, kProcGetListGroup, 10, GetListGroupRequestV10, GetListGroupResultV10) \
  X(CallGetListGroupV11, kProcGetListGroup, 11, GetListGroupRequest, GetListGroupResult) \
  X(CallGetListUserV7, kProcGetListUser, 7, GetListUserRequestV7, GetListUserResultV7) \
  X(CallGetListUserV8, kProcGetListUser, 8, GetListUserRequestV8, GetListUserResultV7) \
  X(CallGetListUserV9, kProcGetListUser, 9, GetListUserRequestV8, GetListUserResultV7) \
  X(CallGetListUserV10, kProcGetListUser, 10, GetListUserRequestV8, GetListUserResultV7) \
  X(CallGetListUserV11, kProcGetListUser, 11, GetListUserRequest, GetListUserResult) \
  X(CallGetListRoleV10, kProcGetListRole, 10, GetListRoleRequestV10, GetListRoleResultV10) \
  X(CallGetListRoleV11, kProcGetListRole, 11, GetListRoleRequest, GetListRoleResult) \
  X(CallRegisterForAlertsV8, kProcRegisterForAlerts, 8, AlertRegistrationRequestV8, StatusOnlyResultV7) \
  X(CallRegisterForAlertsV9, kProcRegisterForAlerts, 9, AlertRegistrationRequestV8, StatusOnlyResultV7) \
  X(CallRegisterForAlertsV10, kProcRegisterForAlerts, 10, AlertRegistrationRequestV8, StatusOnlyResultV7) \
  X(CallRegisterForAlertsV11, kProcRegisterForAlerts, 11, AlertRegistrationRequest, StatusOnlyResult) \
  X(CallDeregisterForAlertsV8, kProcDeregisterForAlerts, 8, AlertRegistrationRequestV8, StatusOnlyResultV7) \
  X(CallDeregisterForAlertsV9, kProcDeregisterForAlerts, 9, AlertRegistrationRequestV8, StatusOnlyResultV7) \
  X(CallDeregisterForAlertsV10, kProcDeregisterForAlerts, 10, AlertRegistrationRequestV8, StatusOnlyResultV7) \
  X(CallDeregisterForAlertsV11, kProcDeregisterForAlerts, 11, AlertRegistrationRequest, StatusOnlyResult) \
  X(CallGetListAlertUserV8, kProcGetListAlertUser, 8, GetListAlertUserRequestV8, GetListAlertUserResultV8) \
  X(CallGetListAlertUserV9, kProcGetListAlertUser, 9, GetListAlertUserRequestV8, GetListAlertUserResultV8) \
  X(CallGetListAlertUserV10, kProcGetListAlertUser, 10, GetListAlertUserRequestV8, GetListAlertUserResultV8) \
  X(CallGetListAlertUserV11, kProcGetListAlertUser, 11, GetListAlertUserRequest, GetListAlertUserResult) \
  X(CallGetAlertCountV8, kProcGetAlertCount, 8, GetAlertCountRequestV8, GetAlertCountResultV8) \
  X(CallGetAlertCountV9, kProcGetAlertCount, 9, GetAlertCountRequestV8, GetAlertCountResultV8) \
  X(CallGetAlertCountV10, kProcGetAlertCount, 10, GetAlertCountRequestV8, GetAlertCountResultV8) \
  X(CallGetAlertCountV11, kProcGetAlertCount, 11, GetAlertCountRequest, GetAlertCountResult) \
  X(CallCreateUserV7, kProcCreateUser, 7, CreateUserRequestV7, BareStatusResult) \
  X(CallCreateUserV8, kProcCreateUser, 8, CreateUserRequestV7, BareStatusResult) \
  X(CallCreateUserV9, kProcCreateUser, 9, CreateUserRequestV7, BareStatusResult) \
  X(CallCreateUserV10, kProcCreateUser, 10, CreateUserRequest, BareStatusResult) \
  X(CallCreateUserV11, kProcCreateUser, 11, CreateUserRequest, BareStatusResult) \
  X(CallDeleteUserV7, kProcDeleteUser, 7, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteUserV8, kProcDeleteUser, 8, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteUserV9, kProcDeleteUser, 9, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteUserV10, kProcDeleteUser, 10, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteUserV11, kProcDeleteUser, 11, DeleteNameRequest, BareStatusResult) \
  X(CallCreateGroupV7, kProcCreateGroup, 7, CreateGroupRequestV7, BareStatusResult) \
  X(CallCreateGroupV8, kProcCreateGroup, 8, CreateGroupRequestV7, BareStatusResult) \
  X(CallCreateGroupV9, kProcCreateGroup, 9, CreateGroupRequestV7, BareStatusResult) \
  X(CallCreateGroupV10, kProcCreateGroup, 10, CreateGroupRequest, BareStatusResult) \
  X(CallCreateGroupV11, kProcCreateGroup, 11, CreateGroupRequest, BareStatusResult) \
  X(CallDeleteGroupV7, kProcDeleteGroup, 7, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteGroupV8, kProcDeleteGroup, 8, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteGroupV9, kProcDeleteGroup, 9, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteGroupV10, kProcDeleteGroup, 10, DeleteNameRequest, BareStatusResult) \
  X(CallDeleteGroupV11, kProcDeleteGroup, 11, DeleteNameRequest, BareStatusResult) \
  X(CallSetServerInfoV7, kProcSetServerInfo, 7, SetServerInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetServerInfoV8, kProcSetServerInfo, 8, SetServerInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetServerInfoV9, kProcSetServerInfo, 9, SetServerInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetServerInfoV10, kProcSetServerInfo, 10, SetServerInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetServerInfoV11, kProcSetServerInfo, 11, SetServerInfoRequest, StatusOnlyResult) \
  X(CallGetServerStatisticsV7, kProcGetServerStatistics, 7, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallGetServerStatisticsV8, kProcGetServerStatistics, 8, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallGetServerStatisticsV9, kProcGetServerStatistics, 9, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallGetServerStatisticsV10, kProcGetServerStatistics, 10, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallGetServerStatisticsV11, kProcGetServerStatistics, 11, ServerInfoRequest, ServerInfoResult) \
  X(CallSetFullTextInfoV7, kProcSetFullTextInfo, 7, SetFullTextInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetFullTextInfoV8, kProcSetFullTextInfo, 8, SetFullTextInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetFullTextInfoV9, kProcSetFullTextInfo, 9, SetFullTextInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetFullTextInfoV10, kProcSetFullTextInfo, 10, SetFullTextInfoRequestV7, StatusOnlyResultV7) \
  X(CallSetFullTextInfoV11, kProcSetFullTextInfo, 11, SetFullTextInfoRequest, StatusOnlyResult) \
  X(CallGetFullTextInfoV7, kProcGetFullTextInfo, 7, GetFullTextInfoRequestV7, GetFullTextInfoResultV7) \
  X(CallGetFullTextInfoV8, kProcGetFullTextInfo, 8, GetFullTextInfoRequestV7, GetFullTextInfoResultV7) \
  X(CallGetFullTextInfoV9, kProcGetFullTextInfo, 9, GetFullTextInfoRequestV7, GetFullTextInfoResultV7) \
  X(CallGetFullTextInfoV10, kProcGetFullTextInfo, 10, GetFullTextInfoRequestV7, GetFullTextInfoResultV7) \
  X(CallGetFullTextInfoV11, kProcGetFullTextInfo, 11, GetFullTextInfoRequest, GetFullTextInfoResult) \
  X(CallExportV7, kProcExport, 7, ExportRequestV7, ExportResultV7) \
  X(CallExportV8, kProcExport, 8, ExportRequestV8, ExportResultV7) \
  X(CallExportV9, kProcExport, 9, ExportRequestV8, ExportResultV7) \
  X(CallExportV10, kProcExport, 10, ExportRequestV10, ExportResultV7) \
  X(CallExportV11, kProcExport, 11, ExportRequest, ExportResult) \
  X(CallImportV7, kProcImport, 7, ImportRequestV7, StatusOnlyResultV7) \
  X(CallImportV8, kProcImport, 8, ImportRequestV8, StatusOnlyResultV7) \
  X(CallImportV9, kProcImport, 9, ImportRequestV8, StatusOnlyResultV7) \
  X(CallImportV10, kProcImport, 10, ImportRequestV8, StatusOnlyResultV7) \
  X(CallImportV11, kProcImport, 11, ImportRequest, StatusOnlyResult) \
  X(CallUnImportV10, kProcUnImport, 10, ImportRequestV8, StatusOnlyResultV7) \
  X(CallUnImportV11, kProcUnImport, 11, ImportRequest, StatusOnlyResult) \
  X(CallGetMultipleCurrencyRatioSetsV9, kProcGetMultipleCurrencyRatioSets, 9, GetMultipleCurrencyRatioSetsRequestV9, GetMultipleCurrencyRatioSetsResultV9) \
  X(CallGetMultipleCurrencyRatioSetsV10, kProcGetMultipleCurrencyRatioSets, 10, GetMultipleCurrencyRatioSetsRequestV9, GetMultipleCurrencyRatioSetsResultV9) \
  X(CallGetMultipleCurrencyRatioSetsV11, kProcGetMultipleCurrencyRatioSets, 11, GetMultipleCurrencyRatioSetsRequest, GetMultipleCurrencyRatioSetsResult) \
  X(CallGetListApplicationStateV10, kProcGetListApplicationState, 10, GetListApplicationStateRequestV10, GetListApplicationStateResultV10) \
  X(CallGetListApplicationStateV11, kProcGetListApplicationState, 11, GetListApplicationStateRequest, GetListApplicationStateResult) \
  X(CallGetApplicationStateV10, kProcGetApplicationState, 10, GetApplicationStateRequestV10, GetApplicationStateResultV10) \
  X(CallGetApplicationStateV11, kProcGetApplicationState, 11, GetApplicationStateRequest, GetApplicationStateResult) \
  X(CallSetApplicationStateV10, kProcSetApplicationState, 10, SetApplicationStateRequestV10, StatusOnlyResultV7) \
  X(CallSetApplicationStateV11, kProcSetApplicationState, 11, SetApplicationStateRequest, StatusOnlyResult)

ZQ_ADMIN_STUBS(ZQ_DECLARE_STUB)
