// CZQServer: one connection to one server for one user. It owns the API
// control record every call takes first, what the server told about itself
// at login, and the status of the connection's own calls. CZQServerList
// holds the connections of an API session and owns them.
//
// Server calls of the connection follow one pattern (CZQServerCall below):
// a keep-awake guard over the whole operation, the call timed into the
// thread's "cumm_artime" counter when a host registered one, and success
// when the API's result is below 2.
//
// The login reads the server information in one request, shortening it for
// older servers that do not know the newer items, then verifies the user;
// a server that refuses the client's localization is asked again without
// it. The password is kept in the control record only, never written to a
// status or trace text, and wiped when the connection goes.
//
// Not yet here: the wrappers of the definition, container and summary
// calls, and the full-text check and the setting of item 173, whose API
// calls are not there yet.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "genlist.h"
#include "genstr.h"
#include "gnperf.h"
#include "oskeepawake.h"
#include "zfccurcache.h"
#include "zfcgroups.h"
#include "zfclimit.h"
#include "zfclist.h"
#include "zfcroles.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQValueStruct;
class CZQValueList;
class CZQQualifier;
class CZQSortList;
class CZQEntryListFieldList;
class CZQEntryListList;
class CZQEntryId;
class CZQFieldValueList;
class CZQValueListList;
class CZQInternalIdList;
struct CZQServerSummaries;
class CZQBaseFieldList;
class CZQContainerList;
class CZQContainerInfoList;
class CZQActiveLinkList;

// The timer of one API call: adds the call's milliseconds to the thread's
// "cumm_artime" counter, when a host registered one.
class CZQCallTimer {
public:
  CZQCallTimer();

private:
  CGNCummPerf m_perf;
};

class CZQServer {
public:
  // Logs in at once when both the server and the user name are given.
  CZQServer(const char* pszServer, const char* pszUser, const char* pszPassword, int32_t cacheId,
            void* sessionHandle, const char* pszAuthentication);
  // Copies the control record and what the login learnt; caches start empty.
  CZQServer(const CZQServer& src);
  CZQServer& operator=(const CZQServer& src);
  ~CZQServer();

  ZQControlStruct* GetControl() { return &m_control; }
  const char* GetServerName() const { return m_control.server; }
  const char* GetUserName() const { return m_control.user; }
  const char* GetPassword() const { return m_control.password; }
  // Each clears its field, then copies at most the field's size less one
  // byte without splitting a character; null leaves the field empty.
  void SetServerName(const char* pszServer);
  void SetUserName(const char* pszUser);
  void SetPassword(const char* pszPassword);
  void SetLocale(const char* pszLocale);
  void SetAuthentication(const char* pszAuthentication);
  void SetCacheId(int32_t cacheId) { m_control.cacheId = cacheId; }
  int32_t GetCacheId() const { return m_control.cacheId; }
  void SetSessionHandle(void* handle) { m_control.sessionId = handle; }
  void* GetSessionHandle() const { return m_control.sessionId; }

  CZQStatusList& GetStatusList() { return m_status; }
  // Empties the connection's status list, then continues as AddStatus.
  bool ResetStatus(ZQStatusList* pStatus);
  // Adds copies of the entries whose numbers the list lacks, then frees
  // the API list; false for null or an entry that cannot be copied.
  bool AddStatus(ZQStatusList* pStatus);

  // Reads the server information and verifies the user once; true when
  // logged in. The accessors below that need the login call it.
  bool VerifyUser();
  // The user check alone, on the caller's flags and status list.
  bool VerifyUserWithFlags(CZQStatusList& status, ZQBoolean& admin, ZQBoolean& subAdmin,
                           ZQBoolean& customize);
  // The number of items read (the request's length), 0 when none answered.
  int ReadServerInformation(ZQServerInfoList& info);
  bool ReadServerInfoName(uint32_t item, CZQNameType& name);
  bool RefreshHostNames();
  bool GetServerInfoItem173(int16_t& value);
  // Sets item 173 on the server; the kept value is not changed.
  bool SetServerInfoItem173(int16_t value);
  // True once the server answered a full-text request; asked again until
  // it does.
  bool CheckFullText();

  bool IsAdministrator() { return VerifyUser(), m_bAdmin; }
  bool IsSubAdministrator() { return VerifyUser(), m_bSubAdmin; }
  bool CanCustomize() { return VerifyUser(), m_bCustomize; }
  bool IsUserVerified() { return VerifyUser(), m_bUserVerified; }
  int GetMajorVersion() { return VerifyUser(), m_nMajor; }
  int GetMinorVersion() { return VerifyUser(), m_nMinor; }
  void GetVersion(int& nMajor, int& nMinor);
  int GetThirdVersionNumber() const { return m_nThird; }
  bool IsAtLeastVersion4() { return VerifyUser(), m_bAbove3; }
  bool IsAtLeastVersion45() { return VerifyUser(), m_b45; }
  bool IsAtLeastVersion51() { return VerifyUser(), m_b51; }
  bool IsAtLeastVersion5() { return VerifyUser(), m_bAbove4; }
  const CGNString& GetHostName() const { return m_hostName; }
  const CGNString& GetReportedServerName() const { return m_dnsHostName; }
  const CGNString& GetDatabaseType() { return VerifyUser(), m_dbType; }
  const CGNString& GetDatabaseVersion() const { return m_dbVersion; }
  int GetExportVersion() const { return m_nExportVersion; }
  int GetSaveLoginMode() { return VerifyUser(), m_nSaveLogin; }
  bool CanCancelQuery() { return VerifyUser(), m_nCancelQuery != 0; }
  bool HasMultipleAssigneeGroups() { return VerifyUser(), m_nMultipleAssignee != 0; }
  bool IsLocalizedServer() { return VerifyUser(), m_nLocalized != 0; }
  int GetOSKind() const { return m_nOSKind; }
  const CGNString& GetOSText() const { return m_osText; }
  const CGNString& GetServerLanguage() const { return m_language; }
  int GetClientLoggingGroupId() const { return m_nLoggingGroup; }
  int GetCurrencyRatioRefreshInterval() const { return m_nRatioRefresh; }
  int GetPort() const { return m_nFastPort; }
  int GetClockOffset() const { return m_nClockOffset; }
  int GetSourceControlEnabled() const { return m_nSccEnabled; }
  const CGNString& GetSourceControlProvider() const { return m_sccProvider; }
  const char* GetAlertEventsFormName() const { return m_alertForm.GetName(); }
  const CGNString& GetAlertActionSource() const { return m_alertAction; }
  const CGNString& GetAlertDashboardSource() const { return m_alertDashboard; }
  const CGNString& GetDefaultWebPath() const { return m_webPath; }
  const CGNString& GetInitialForm() const { return m_initialForm; }
  const CGNString& GetHomePageForm() const { return m_homePage; }
  // Each asks the server again for its item (43, 44, 127).
  const char* GetDistributedMappingFormName();
  const char* GetDistributedPendingFormName();
  const char* GetDistributedPoolFormName();
  // The member as the login left it, without asking the server.
  const char* GetKnownPoolFormName() const { return m_poolForm.GetName(); }
  void SetRpcProgram(int nProgram) { m_nRpcProgram = nProgram; }
  int GetRpcProgram() const { return m_nRpcProgram; }
  void SetTcpPort(int nPort) { m_nTcpPort = nPort; }
  int GetTcpPort() const { return m_nTcpPort; }
  void SetConnected(bool b) { m_bConnected = b; }
  bool IsConnected() const { return m_bConnected; }
  bool IsInformationLoaded() const { return m_bInfoLoaded; }

  // Localized texts; false at once, without a call, on a server that is
  // not localized. The caller's status list gets the call's status.
  bool GetLocalizedValue(const ZQLocalizedRequestStruct& request, CZQValueStruct& value,
                         ZQTimestamp& timestamp, CZQStatusList& status, bool bWantValue);
  bool GetMultipleLocalizedValues(const ZQLocalizedRequestList& requests, CZQValueList& values,
                                  ZQTimestampList& timestamps, CZQStatusList& status,
                                  bool bWantValues);
  // One chunk of a search with field values; the caller frees entries.
  bool GetListEntryChunk(const CZQNameType& form, CZQQualifier& qualifier, uint32_t& matches,
                         ZQEntryListFieldValueList& entries, CZQSortList& sort,
                         CZQStatusList& status, uint32_t first, CZQEntryListFieldList* pFields,
                         uint32_t maximum);
  // "+", the password scrambled with the command's byte sum (30 blanks
  // without a password), then the command.
  void SignCommand(CGNString& out, const CGNString& command) const;

  // ---- entries (statuses replace the caller's, SetEntry's are appended) ----
  // The out list gets the entries whatever the result.
  bool GetListEntry(const CZQNameType& form, CZQQualifier& qualifier, CZQEntryListList& entries,
                    CZQStatusList& status, ZQSortList* pSort, uint32_t maximum,
                    CZQEntryListFieldList* pFields, uint32_t* pMatches, uint32_t first,
                    uint8_t useLocale);
  // From the first entry; the caller frees entries.
  bool GetListEntryWithFields(const CZQNameType& form, CZQQualifier& qualifier, uint32_t& matches,
                              ZQEntryListFieldValueList& entries, CZQSortList& sort,
                              CZQStatusList& status, CZQEntryListFieldList* pFields,
                              uint32_t maximum, uint8_t useLocale);
  // The listing, then the values of its entries in a second call; false when
  // any entry is gone by then. The caller frees entries.
  bool GetEntriesWithFields(const CZQNameType& form, CZQQualifier& qualifier, uint32_t& matches,
                            ZQEntryListFieldValueList& entries, CZQSortList& sort,
                            CZQStatusList& status, CZQEntryListFieldList* pFields,
                            uint32_t maximum);
  // All fields for an empty id list; values in the client's line-end form.
  bool GetEntry(const CZQNameType& form, const CZQEntryId& id, CZQInternalIdList& fieldIds,
                CZQFieldValueList& values, CZQStatusList& status);
  bool GetEntryBlob(const CZQNameType& form, const CZQEntryId& id, ZQLocStruct& location,
                    CZQStatusList& status, const CZQInternalId& fieldId);
  // The values are left in the server's line-end form.
  bool CreateEntry(const CZQNameType& form, CZQFieldValueList& values, CZQEntryId& id,
                   CZQStatusList& status);
  bool SetEntry(const CZQNameType& form, const CZQEntryId& id, CZQFieldValueList& values,
                ZQTimestamp lastRead, CZQStatusList& status);
  bool DeleteEntry(const CZQNameType& form, const CZQEntryId& id, CZQStatusList& status);

  // ---- distributed-server forms (the connection's status list) ----
  // Names sorted in the locale's order, cached; false, names unchanged,
  // without a user name or when the listing fails.
  bool GetDistributedMappingNames(CZQNameList& names, bool bRefresh);
  bool GetDistributedPoolNames(CZQNameList& names, bool bRefresh);
  // The first answer the server gave is kept for the connection's life.
  bool IsDistributedPoolAvailable();

  // ---- currencies ----
  // Loads the list on first use (again after a failed call).
  CZQCurrencyDetailList& GetCurrencyList();
  // The first form holding every field id; true when the server answered.
  bool FindFormByFieldIds(const ZQInternalIdList& ids, CGNString& form);
  bool LoadCurrencyList(CZQCurrencyDetailList& list);
  // True when the server had at least one name for the locale.
  bool LocalizeCurrencyNames(const CGNString& locale);
  // The display name of the code; name unchanged for an unknown or empty code.
  void GetCurrencyName(const CGNString& code, CGNString& name);
  void MarkCurrencyNamesPending() { m_bCurrencyNamesPending = true; }
  // -1 for a code the loaded list lacks; does not load it.
  int GetCurrencyPrecision(const CGNString& code) const;
  // Hands the timestamps over (freed here); one ratio-set text per time.
  bool GetMultipleCurrencyRatioSets(ZQTimestampList& timestamps, CGNStringList& sets,
                                    CZQStatusList& status);
  // The ratio is taken whatever the result.
  bool GetCurrencyRatio(const CGNString& ratioSet, const CGNString& fromCode,
                        const CGNString& toCode, CZQValueStruct& ratio, CZQStatusList& status);
  // Through the connection's ratio-set cache.
  bool GetCachedCurrencyRatio(const CGNString& fromCode, const CGNString& toCode,
                              CZQValueStruct& ratio);
  CZQCurrencyCache& GetCurrencyCache() { return *m_pCurrencyCache; }

  // ---- SQL and processes (statuses replace the caller's) ----
  // The command goes signed; rows are taken only on success.
  bool GetListSQL(const CGNString& command, CZQValueListList& rows, uint32_t* pMatches,
                  CZQStatusList& status, uint32_t maximum);
  // An active link's SQL: its name goes whole (the API refuses one over
  // 254 bytes), unsigned.
  bool GetListSQLForActiveLink(const char* pszActiveLink, uint32_t selector1, int32_t selector2,
                               ZQTimestamp time, ZQFieldValueList* pKeywords,
                               ZQFieldValueList* pParameters, CZQValueListList& rows,
                               uint32_t* pMatches, CGNString& text, CZQStatusList& status,
                               uint32_t maximum);
  // Without waiting the server reports neither status nor output.
  bool ExecuteProcess(const CGNString& command, int& returnStatus, CGNString& output,
                      CZQStatusList& status, bool bWait);
  bool ExecuteProcessAndWait(const CGNString& command, int& returnStatus, CGNString& output,
                             CZQStatusList& status);
  bool ExecuteProcessNoWait(const CGNString& command, CZQStatusList& status);
  bool ExecuteProcessForActiveLink(const char* pszActiveLink, uint32_t selector1,
                                   int32_t selector2, int32_t selector3, ZQTimestamp time,
                                   ZQFieldValueList* pKeywords, ZQFieldValueList* pParameters,
                                   int& returnStatus, CGNString& output, CGNString& command,
                                   CZQStatusList& status, bool bWait);
  bool ExecuteProcessForActiveLinkAndWait(const char* pszActiveLink, uint32_t selector1,
                                          int32_t selector2, int32_t selector3, ZQTimestamp time,
                                          ZQFieldValueList* pKeywords,
                                          ZQFieldValueList* pParameters, int& returnStatus,
                                          CGNString& output, CGNString& command,
                                          CZQStatusList& status);
  bool ExecuteProcessForActiveLinkNoWait(const char* pszActiveLink, uint32_t selector1,
                                         int32_t selector2, int32_t selector3, ZQTimestamp time,
                                         ZQFieldValueList* pKeywords,
                                         ZQFieldValueList* pParameters, CGNString& command,
                                         CZQStatusList& status);

  // ---- definition exports into a file (statuses replace the caller's) ----
  // Without append the file is truncated and begins with the line
  // "#&<full DNS host name> <user>"; a file that cannot be opened gives
  // an error naming its path.
  bool ExportDefinitionsToFile(const CZQNameType& form, const CGNString& path,
                               CZQStatusList& status, bool bAppend);
  bool ExportViewToFile(const CZQNameType& form, const CZQNameType& view, const CGNString& path,
                        CZQStatusList& status, bool bAppend);
  bool ExportViewDefinitionsToFile(const CZQNameType& form, const CGNString& path,
                                   CZQStatusList& status, bool bAppend);

  // ---- groups (the connection's status list; fetched once, kept) ----
  // pGroups is set to the kept list whenever the connection has a login.
  bool LoadGroups(ZQGroupInfoList*& pGroups, bool bRefresh);
  bool GetGroupNames(CGNStringList*& pNames, bool bIncludeImplicit, bool bIncludeAdministrator,
                     bool bRefresh, bool bIncludePublic, bool bSkipCategory2,
                     bool bKeepCategory2);
  bool GetGroupMap(zfcgroups::GroupMap*& pMap, bool bIncludeImplicit, bool bIncludeAdministrator,
                   bool bRefresh, bool bIncludePublic, bool bSkipCategory2, bool bKeepCategory2);
  // The user's groups: the first name of each, or the ids.
  bool GetUserGroupNames(CGNStringList& names);
  bool GetListGroup(CZQInternalIdList& ids);
  // The API's result; nothing kept, the caller's status.
  int GetListGroupForUser(ZQGroupInfoList& groups, ZQStatusList& status);

  // ---- roles of an application (kept per application) ----
  bool GetRoleInfoList(ZQRoleInfoList*& pRoles, const char* pszApplication, bool bRefresh);
  bool GetRoleNames(CGNStringList& names, const char* pszApplication, bool bRefresh);
  // The user's roles; a failed fetch is asked again next time.
  bool GetUserRoleNames(CGNStringList& names, const char* pszApplication);
  bool GetUserRoleIdTexts(CGNStringList& texts, const char* pszApplication);
  bool GetUserRoleIds(CZQInternalIdList& ids, const char* pszApplication);
  // The API's result; nothing kept, the caller's status.
  int GetListRole(ZQRoleInfoList& roles, const char* pszApplication, ZQStatusList& status);
  bool IsApplicationRole(const char* pszRole, const char* pszApplication, bool bById);
  bool RoleNameToId(const char* pszName, CGNString& idText, const char* pszApplication,
                    bool bRefresh);
  // The id text, the name itself when it reads as an id, else empty.
  CGNString GetRoleIdText(const char* pszName, const char* pszApplication);
  // The role's name, or the id text when none has that id.
  void RoleIdToName(const char* pszIdText, CGNString& name, const char* pszApplication);

  // ---- definition listings (the connection's status list) ----
  // Names in the locale's order. Without a form name and without refresh a
  // loaded cache answers, with no call; a form name never uses the cache.
  bool GetListActiveLink(CZQNameList& names, const char* pszForm, ZQTimestamp changedSince,
                         bool bRefresh);
  bool GetListFilter(CZQNameList& names, const char* pszForm, ZQTimestamp changedSince,
                     bool bRefresh);
  bool GetListEscalation(CZQNameList& names, const char* pszForm, ZQTimestamp changedSince,
                         bool bRefresh);
  // Each name once; a form whose call fails adds none.
  bool GetListActiveLinkForForms(CZQNameList& names, CZQNameList& forms,
                                 ZQTimestamp changedSince, bool bRefresh);
  // The names of active links that run macros, in the query's order; the
  // caller frees the list (FreeZQNameList). False, no call, on a flat-file
  // database, and on a warning.
  bool GetListMacroActiveLinks(ZQNameList& names);
  // One text per name: the localized help text, else the server's (asked
  // only when some name is not localized), else empty. The caller's status.
  bool GetActiveLinkHelpTexts(CGNStringList& names, CGNStringList& texts, CZQStatusList& status);
  // One object per definition the server has, in its order; unknown names
  // make none. Any result but OK fails; bAllocFailed tells a failed
  // allocation (the list is then empty).
  bool GetMultipleActiveLinks(CZQNameList& names, CZQActiveLinkList& links, bool& bAllocFailed,
                              ZQTimestamp changedSince);
  // The (kind, cache) pairs of a form selection 0 to 6 on this server's
  // version; the caller deletes both arrays.
  int GetFormKinds(int nSelection, uint32_t*& pKinds, CZQNameList**& ppCaches);
  bool GetListSchema(CZQNameList& names, int nSelection, CZQError& error, bool bIncludeHidden,
                     bool bRemoveUnreadable1, bool bRemoveUnreadable2, ZQTimestamp changedSince,
                     bool bRefresh, const char* pszProperty = nullptr, int32_t nProperty = 0);
  bool GetListSchemaWithAlias(CZQNameList& names, int nSelection, const char* pszViewLabel,
                              CZQNameList& aliases, CZQError& error, bool bIncludeHidden,
                              bool bRemoveUnreadable1, bool bRemoveUnreadable2,
                              ZQTimestamp changedSince, bool bRefresh);
  bool LoadFormCaches(CZQError& error, bool bIncludeHidden, bool bRemoveUnreadable1,
                      bool bRemoveUnreadable2, ZQTimestamp changedSince, bool bWithAlias,
                      const char* pszViewLabel);
  bool GetListSchemaOfKind(uint32_t kind, CZQNameList& names, CZQError& error,
                           bool bIncludeHidden, bool bRemoveUnreadable1, bool bRemoveUnreadable2,
                           ZQTimestamp changedSince, bool bWithAlias, const char* pszViewLabel,
                           CZQNameList* pAliases);
  // Removes the forms the user cannot read (a warning counts); always true.
  bool RemoveUnreadableForms(CZQNameList& names, bool bAliasesToo, CZQNameList* pAliases);
  bool GetListSchemaWithFields(ZQInternalIdList& fieldIds, CZQNameList& names, CZQError& error,
                               ZQTimestamp changedSince);
  bool GetListAllSchemas(CZQNameList& names, CZQError& error, bool bIncludeHidden);
  // False without a call for an empty form name.
  bool GetListField(const CZQNameType& form, CZQInternalIdList& ids, uint32_t fieldTypeMask,
                    ZQTimestamp changedSince);

  // ---- fields, groups, character menus and support files ----
  // nWhat: 1 names, 2 default values, 4 limits. Servers before 4.5 are asked
  // field by field and need the ids. A result of 2 or more fails with the
  // server's status.
  bool GetMultipleFields(const CZQNameType& form, CZQInternalIdList* pIds, int nWhat,
                         CZQBaseFieldList& fields, CZQStatusList& status);
  // A field with a warning is left out; an error fails; every call's status
  // is added.
  bool GetFieldsOneByOne(const CZQNameType& form, const ZQInternalIdList& ids, int nWhat,
                         CZQBaseFieldList& fields, CZQStatusList& status);
  // In the cached group information, loaded on first use; false (0) when it
  // cannot be had.
  bool IsGroupId(ZQInternalId id);
  bool IsGroupName(const char* pszText);
  bool FindGroupId(const char* pszText, ZQInternalId& id, bool bRefresh);
  ZQInternalId GetGroupId(const char* pszText);
  void GetGroupName(ZQInternalId id, CGNString& text);
  // Cached once loaded; the connection's status list.
  bool GetListCharMenu(CZQNameList& names, CZQNameList* pForms, CZQNameList* pSecond,
                       ZQTimestamp changedSince, bool bRefresh);
  bool SetSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                      ZQInternalId fileId, FILE* pFile, CZQStatusList& status);
  bool GetSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                      ZQInternalId fileId, FILE* pFile, ZQTimestamp& timestamp,
                      CZQStatusList& status);
  bool DeleteSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                         ZQInternalId fileId, CZQStatusList& status);
  // The ids are taken whatever the result.
  bool GetListSupportFile(uint32_t fileType, const CZQNameType& name, ZQInternalId id2,
                          const ZQTimestamp* pChangedSince, CZQInternalIdList& ids,
                          CZQStatusList& status);

  // ---- container summaries ----
  // Answered from the connection's cache when it was filled for the same
  // request; only a request whose owner list begins with an owner of type 1
  // fills it.
  bool GetListContainerCached(CZQContainerInfoList& list, uint32_t type, uint32_t attributes,
                              const ZQContainerOwnerObjList* pOwners, ZQTimestamp changedSince,
                              bool bRefresh);
  // The definitions of the named containers (an empty list asks for every
  // one of the types) in server order, built even from a failed call's
  // lists; the timestamps go to the caller's list. The caller's status
  // list receives the call's. True when the result is below 2.
  bool GetMultipleContainers(CZQNameList& names, ZQContainerTypeList* pTypes, uint32_t attributes,
                             ZQReferenceTypeList* pReferenceTypes, CZQContainerList& containers,
                             ZQTimestampList& timestamps, CZQStatusList& status);
  // The labels, descriptions and timestamps of the summaries' containers;
  // the caller frees the three lists.
  bool GetContainerLabels(CZQContainerInfoList& summaries, ZQTextStringList& labels,
                          ZQTextStringList& descriptions, ZQTimestampList& timestamps,
                          CZQStatusList& status);

  // ---- entry points and application states (the caller's status list) ----
  // Name and label lists are replaced; entryPoints receives one container
  // per entry point.
  bool GetMultipleEntryPoints(CZQNameList& applications, ZQReferenceTypeList* pReferenceTypes,
                              const CZQNameType& displayTag, bool bFlag, CZQNameList& names,
                              CGNStringList& labels, ZQUnsignedIntList& types,
                              CZQNameListList& owners, CZQNameList& ownerApplications,
                              CGNStringList& ownerLabels, CZQContainerList& entryPoints,
                              CZQStatusList& status);
  // The status list is touched only on failure.
  bool GetListApplicationState(CZQNameList& states, CZQStatusList& status);
  bool GetApplicationState(const CZQNameType& application, CZQNameType& state,
                           CZQStatusList& status);
  bool SetApplicationState(const CZQNameType& application, const CZQNameType& state,
                           CZQStatusList& status);

  // ---- summary lists, two of each kind ----
  CZQServerSummaries& GetSummaryLists() { return *m_pSummaries; }

private:
  bool ListWithFields(const CZQNameType& form, CZQQualifier& qualifier, uint32_t& matches,
                      ZQEntryListFieldValueList& entries, CZQSortList& sort, CZQStatusList& status,
                      uint32_t first, CZQEntryListFieldList* pFields, uint32_t maximum,
                      uint8_t useLocale);
  void Init();
  // Every entry of the form; the short descriptions, trimmed and sorted,
  // into pNames when given.
  bool ListDistributedForm(const char* pszForm, CZQEntryListFieldList* pFields,
                           CZQNameList* pNames);
  // The call never reached the server (client, RPC or time-out errors).
  static bool IsTransportFailure(CZQStatusList& status);
  void CopyLogin(const CZQServer& src);
  // The localization retry around ZQVerifyUser; the API's result.
  int CallVerifyUser(ZQBoolean* pAdmin, ZQBoolean* pSubAdmin, ZQBoolean* pCustomize,
                     ZQStatusList& status);
  void TakeServerInformation(const ZQServerInfoList& info, int nItems);
  void SetVersion(const char* pszVersion);

  // First, so that the connection is also its control record.
  ZQControlStruct m_control;
  int m_nSccEnabled = 0, m_nSccCheckoutComment = 0, m_nSccCheckinComment = 0, m_nSccMode = 0;
  CGNString m_sccProvider, m_sccTargetDir;
  CZQStatusList m_status;
  int m_nOSKind = 1;
  CGNString m_osText;
  bool m_bAdmin = false, m_bSubAdmin = false, m_bCustomize = false, m_bUserVerified = false;
  bool m_bAbove3 = false, m_b45 = false, m_b51 = false, m_bAbove4 = false;
  int m_nMajor = 0, m_nMinor = 0, m_nThird = 0;
  CGNString m_dbType, m_dbVersion;
  CZQNameType m_mappingForm, m_pendingForm;
  CGNString m_hostName, m_dnsHostName, m_language;
  int m_nExportVersion = 3;
  CZQNameType m_poolForm;
  CZQNameType m_alertForm;
  CGNString m_alertAction, m_alertDashboard, m_webPath;
  int m_nFastPort = 0, m_nRpcProgram = 0;
  CGNString m_initialForm;
  int m_nRatioRefresh = 0;
  CGNString m_homePage;
  int m_nClockOffset = 0, m_nTcpPort = 0;
  int m_nSaveLogin = 0, m_nCancelQuery = 0, m_nLoggingGroup = 0, m_nMultipleAssignee = 0;
  int m_nLocalized = 0;
  bool m_bConnected = false, m_bInfoLoaded = false;
  int m_nItem173 = -1;
  bool m_bFullTextAvailable = false, m_bFullTextConfirmed = false;
  CZQNameList m_mappingNames, m_poolNames;
  bool m_bMappingNamesLoaded = false, m_bPoolNamesLoaded = false;
  int m_nPoolAvailable = -1;  // -1 not known yet
  // A text the server may have left out (null value) is kept apart from an
  // empty one.
  struct OptionalText {
    CGNString text;
    bool bSet = false;
    bool IsSet() const { return bSet; }
    OptionalText& operator=(const char* psz)
    {
      bSet = psz != nullptr;
      text = psz ? psz : "";
      return *this;
    }
  };
  struct CurrencyName {
    OptionalText code, name;
  };
  CZQCurrencyDetailList m_currencies;
  std::vector<CurrencyName> m_currencyNames;
  bool m_bCurrencyListLoaded = false;
  bool m_bCurrencyNamesPending = true;  // localized on first use
  CGNString m_currencyNameForm;
  // Every connection, copies too, has a cache of its own.
  std::unique_ptr<CZQCurrencyCache> m_pCurrencyCache{new CZQCurrencyCache(this)};

  // A group list the connection owns and frees.
  struct OwnedGroups {
    OwnedGroups() = default;
    OwnedGroups(const OwnedGroups&) = delete;
    OwnedGroups& operator=(const OwnedGroups&) = delete;
    ~OwnedGroups() { Free(); }
    void Free();
    ZQGroupInfoList list{0, nullptr};
    bool bLoaded = false;
  };
  OwnedGroups m_allGroups, m_userGroups;
  CGNStringList m_groupNames{10, 10};
  zfcgroups::GroupMap m_groupMap;
  bool m_bGroupNamesBuilt = false, m_bGroupMapBuilt = false;
  CZQRoleList m_roles, m_userRoles;
  // The listing caches.
  struct NameCache {
    CZQNameList names;
    bool bLoaded = false;
  };
  NameCache m_activeLinkNames, m_filterNames, m_escalationNames, m_charMenuNames;
  std::unique_ptr<CZQContainerInfoList, void (*)(CZQContainerInfoList*)> m_pContainerCache{
      nullptr, nullptr};
  bool m_bContainerCacheLoaded = false;
  // Kinds 1, 2, 6, 8 and 3, each with its names and aliases.
  static constexpr int kFormKinds = 5;
  CZQNameList m_formNames[kFormKinds], m_formAliases[kFormKinds];
  bool m_bFormsLoaded = false, m_bAliasesLoaded = false, m_bFormsHidden = false;
  using WorkflowListCall = int (*)(ZQControlStruct*, const char*, ZQTimestamp, ZQPropList*,
                                   ZQNameList*, ZQStatusList*);
  bool ListWorkflowNames(WorkflowListCall call, NameCache& cache, CZQNameList& names,
                         const char* pszForm, ZQTimestamp changedSince, bool bRefresh);
  int FormKindIndex(uint32_t kind) const;
  struct SummariesDeleter {
    void operator()(CZQServerSummaries* p) const;
  };
  std::unique_ptr<CZQServerSummaries, SummariesDeleter> m_pSummaries{NewSummaries()};
  static CZQServerSummaries* NewSummaries();

  // Server and user name both set.
  bool HasLogin() const { return m_control.server[0] && m_control.user[0]; }
  // The user's groups, fetched until a fetch succeeded; true when kept.
  bool LoadUserGroups();
  template <class Build>
  bool BuildFromGroups(bool& bBuilt, bool bRefresh, Build build);
  // The names or id texts of the user's roles.
  bool UserRoleTexts(CGNStringList& texts, const char* pszApplication, bool bIds);
  // The user's roles of the application, fetched when not kept yet.
  bool UserRoles(const char* pszApplication, CZQRoleListItem*& pItem);
};

// qsort's comparator of 255-byte names in the locale's collation.
int CompareNameCollation(const void* pFirst, const void* pSecond);
// Replaces the list by the API's names in the locale's order and frees them.
void TakeSortedNames(CZQNameList& names, ZQNameList& api);

class CZQServerList : public CGNList {
public:
  CZQServerList() : CGNList(10, 10) {}
  CZQServerList(const CZQServerList&) = delete;
  CZQServerList& operator=(const CZQServerList&) = delete;
  ~CZQServerList() override;

  // Deletes every connection and empties the list.
  void Free() override;
  bool AddItem(CZQServer* pServer) { return CGNList::AddItem(reinterpret_cast<intptr_t>(pServer)); }
  bool InsertItem(int i, CZQServer* pServer)
  {
    return CGNList::InsertItem(i, reinterpret_cast<intptr_t>(pServer));
  }
  CZQServer* GetItem(int i) const { return reinterpret_cast<CZQServer*>(CGNList::GetItem(i)); }
  // Deletes connection i and removes its slot; a bad index is ignored.
  void RemoveAt(int i);
  // Names equal ignoring case, or the host name and the full DNS host name
  // of one connection.
  bool IsSameServer(const char* pszFirst, const char* pszSecond) const;
};
