// Stand-ins for what the definition caches' file readers reach besides
// real code: the client API's calls (no server answers: each fails and
// fills nothing, so what a file lacks stays missing), the Windows thread,
// lock, file, memory and timing layers (one thread, files under
// the C run time), and the named locks between processes (one process).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "csdefn.h"
#include "csqualparse.h"
#include "osconfig.h"
#include "osfile.h"
#include "osinfo.h"
#include "osthread.h"
#include "ostime.h"
#include "zqapi.h"
#include "zqexport.h"

// No server answers a call.
int ZQCreateActiveLink(ZQControlStruct *, const char *, uint32_t, ZQWorkflowConnectStruct *, ZQInternalIdList *,
                       uint32_t, ZQInternalId *, ZQInternalId *, uint32_t, ZQQualifierStruct *,
                       ZQActiveLinkActionList *, ZQActiveLinkActionList *, const char *, const char *, const char *,
                       ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQCreateContainer(ZQControlStruct *, const char *, ZQPermissionList *, ZQInternalIdList *,
                      ZQContainerOwnerObjList *, const char *, const char *, uint32_t, ZQReferenceList *, uint32_t,
                      const char *, const char *, const char *, ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQCreateEntry(ZQControlStruct *, const char *, ZQFieldValueList *, ZQEntryIdType, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQCreateField(ZQControlStruct *, const char *, ZQInternalId *, uint32_t, const char *, ZQFieldMappingStruct *,
                  uint32_t, uint32_t, uint32_t, ZQValueStruct *, ZQPermissionList *, ZQFieldLimitStruct *,
                  ZQDisplayInstanceList *, const char *, const char *, const char *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQCreateVUI(ZQControlStruct *, const char *, ZQInternalId *, const char *, const char *, uint32_t, ZQPropList *,
                const char *, const char *, const char *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQDecodeStatusHistory(ZQControlStruct *, const char *, ZQStatusHistoryList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQDecodeZQQualifierStruct(ZQControlStruct *, const char *, ZQQualifierStruct *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQDeleteActiveLink(ZQControlStruct *, const char *, uint32_t, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQDeleteContainer(ZQControlStruct *, const char *, uint32_t, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQDeleteEntry(ZQControlStruct *, const char *, const ZQEntryIdList *, uint32_t, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQDeleteField(ZQControlStruct *, const char *, ZQInternalId, uint32_t, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQDeleteVUI(ZQControlStruct *, const char *, ZQInternalId, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQExportToFile(ZQControlStruct *, const ZQStructItemList *, const char *, uint32_t, const ZQWorkflowLockStruct *,
                   FILE *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetActiveLink(ZQControlStruct *, const char *, uint32_t *, ZQWorkflowConnectStruct *, ZQInternalIdList *,
                    uint32_t *, ZQInternalId *, ZQInternalId *, uint32_t *, ZQQualifierStruct *,
                    ZQActiveLinkActionList *, ZQActiveLinkActionList *, char **, ZQTimestamp *, ZQAccessNameType,
                    ZQAccessNameType, char **, ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetCharMenu(ZQControlStruct *, const char *, uint32_t *, ZQCharMenuStruct *, char **, ZQTimestamp *,
                  ZQAccessNameType, ZQAccessNameType, char **, ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetContainer(ZQControlStruct *, const char *, ZQReferenceTypeList *, ZQPermissionList *, ZQInternalIdList *,
                   ZQContainerOwnerObjList *, char **, char **, uint32_t *, ZQReferenceList *, char **,
                   ZQAccessNameType, ZQTimestamp *, ZQAccessNameType, char **, ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetEntry(ZQControlStruct *, const char *, const ZQEntryIdList *, const ZQInternalIdList *, ZQFieldValueList *,
               ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetEntryBLOB(ZQControlStruct *, const char *, const ZQEntryIdList *, ZQInternalId, ZQLocStruct *,
                   ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetField(ZQControlStruct *, const char *, ZQInternalId, ZQNameType, ZQFieldMappingStruct *, uint32_t *,
               uint32_t *, uint32_t *, ZQValueStruct *, ZQPermissionList *, ZQFieldLimitStruct *,
               ZQDisplayInstanceList *, char **, ZQTimestamp *, ZQAccessNameType, ZQAccessNameType, char **,
               ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetFullTextInfo(ZQControlStruct *, const ZQFullTextInfoRequestList *, ZQFullTextInfoList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListActiveLink(ZQControlStruct *, const char *, ZQTimestamp, ZQPropList *, ZQNameList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListCharMenu(ZQControlStruct *, ZQTimestamp, ZQNameList *, ZQNameList *, ZQPropList *, ZQNameList *,
                      ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListEntry(ZQControlStruct *, const char *, ZQQualifierStruct *, ZQEntryListFieldList *, ZQSortList *, uint32_t,
                   uint32_t, uint32_t, ZQEntryListList *, uint32_t *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListEntryWithFields(ZQControlStruct *, const char *, ZQQualifierStruct *, ZQEntryListFieldList *, ZQSortList *,
                             uint32_t, uint32_t, uint32_t, ZQEntryListFieldValueList *, uint32_t *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListEscalation(ZQControlStruct *, const char *, ZQTimestamp, ZQPropList *, ZQNameList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListField(ZQControlStruct *, const char *, uint32_t, ZQTimestamp, ZQInternalIdList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListFilter(ZQControlStruct *, const char *, ZQTimestamp, ZQPropList *, ZQNameList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListGroup(ZQControlStruct *, const char *, const char *, ZQGroupInfoList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListRole(ZQControlStruct *, const char *, const char *, const char *, ZQRoleInfoList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListSQL(ZQControlStruct *, const char *, uint32_t, ZQValueListList *, uint32_t *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListSchema(ZQControlStruct *, ZQTimestamp, uint32_t, const char *, ZQInternalIdList *, ZQPropList *,
                    ZQNameList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListSchemaWithAlias(ZQControlStruct *, ZQTimestamp, uint32_t, const char *, ZQInternalIdList *, const char *,
                             ZQPropList *, ZQNameList *, ZQNameList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetListVUI(ZQControlStruct *, const char *, ZQTimestamp, ZQInternalIdList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetLocalizedValue(ZQControlStruct *, const ZQLocalizedRequestStruct *, ZQValueStruct *, ZQTimestamp *,
                        ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetMultipleActiveLinks(ZQControlStruct *, ZQTimestamp, ZQNameList *, ZQBooleanList *, ZQNameList *,
                             ZQUnsignedIntList *, ZQWorkflowConnectList *, ZQInternalIdListList *, ZQUnsignedIntList *,
                             ZQInternalIdList *, ZQInternalIdList *, ZQUnsignedIntList *, ZQQualifierList *,
                             ZQActiveLinkActionListList *, ZQActiveLinkActionListList *, ZQTextStringList *,
                             ZQTimestampList *, ZQAccessNameList *, ZQAccessNameList *, ZQTextStringList *,
                             ZQPropListList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetMultipleEntries(ZQControlStruct *, const char *, ZQEntryIdListList *, ZQInternalIdList *, ZQBooleanList *,
                         ZQFieldValueListList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetMultipleFields(ZQControlStruct *, const char *, ZQInternalIdList *, ZQBooleanList *, ZQInternalIdList *,
                        ZQNameList *, ZQFieldMappingList *, ZQUnsignedIntList *, ZQUnsignedIntList *,
                        ZQUnsignedIntList *, ZQValueList *, ZQPermissionListList *, ZQFieldLimitList *,
                        ZQDisplayInstanceListList *, ZQTextStringList *, ZQTimestampList *, ZQAccessNameList *,
                        ZQAccessNameList *, ZQTextStringList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetMultipleLocalizedValues(ZQControlStruct *, const ZQLocalizedRequestList *, ZQValueList *, ZQTimestampList *,
                                 ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetSchema(ZQControlStruct *, const char *, ZQCompoundSchema *, ZQSchemaLinkList *, ZQPermissionList *,
                ZQInternalIdList *, ZQEntryListFieldList *, ZQSortList *, ZQIndexList *, ZQArchiveInfoStruct *,
                ZQNameType, char **, ZQTimestamp *, ZQAccessNameType, ZQAccessNameType, char **, ZQPropList *,
                ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetServerInfo(ZQControlStruct *, const ZQServerInfoRequestList *, ZQServerInfoList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQGetSessionConfiguration(ZQControlStruct *, int, ZQValueStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQGetSessionVariable(ZQControlStruct *, int, ZQValueStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQGetVUI(ZQControlStruct *, const char *, ZQInternalId, ZQNameType, char *, uint32_t *, ZQPropList *, char **,
             ZQTimestamp *, ZQAccessNameType, ZQAccessNameType, char **, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQInitialization(ZQControlStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQSetActiveLink(ZQControlStruct *, const char *, const char *, uint32_t *, ZQWorkflowConnectStruct *,
                    ZQInternalIdList *, uint32_t *, ZQInternalId *, ZQInternalId *, uint32_t *, ZQQualifierStruct *,
                    ZQActiveLinkActionList *, ZQActiveLinkActionList *, const char *, const char *, const char *,
                    ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQSetContainer(ZQControlStruct *, const char *, const char *, ZQPermissionList *, ZQInternalIdList *,
                   ZQContainerOwnerObjList *, const char *, const char *, const uint32_t *, ZQReferenceList *, uint32_t,
                   const char *, const char *, const char *, ZQPropList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQSetEntry(ZQControlStruct *, const char *, const ZQEntryIdList *, ZQFieldValueList *, ZQTimestamp, uint32_t,
               ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQSetField(ZQControlStruct *, const char *, ZQInternalId, const char *, ZQFieldMappingStruct *, uint32_t *,
               uint32_t *, ZQValueStruct *, ZQPermissionList *, ZQFieldLimitStruct *, ZQDisplayInstanceList *,
               const char *, const char *, const char *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQSetSchema(ZQControlStruct *, const char *, const char *, ZQCompoundSchema *, ZQSchemaLinkList *,
                ZQPermissionList *, ZQInternalIdList *, ZQEntryListFieldList *, ZQSortList *, ZQIndexList *,
                ZQArchiveInfoStruct *, const char *, const char *, const char *, const char *, ZQPropList *, void *,
                ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQSetServerInfo(ZQControlStruct *, const ZQServerInfoList *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQSetServerPort(ZQControlStruct *, const char *, int, int, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQSetSessionConfiguration(ZQControlStruct *, int, const ZQValueStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQSetSessionVariable(ZQControlStruct *, int, const ZQValueStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQSetVUI(ZQControlStruct *, const char *, ZQInternalId, const char *, const char *, const uint32_t *, ZQPropList *,
             const char *, const char *, const char *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQStartRecording(ZQControlStruct *, const char *, const char *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQStopRecording(ZQControlStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQTermination(ZQControlStruct *, ZQStatusList *) { return ZQRETURN_ERROR; }
int ZQValidateFormCache(ZQControlStruct *, const char *, int32_t, int32_t, int32_t, ZQTimestamp *, int32_t *, int32_t *,
                        ZQNameList *, ZQTimestamp *, ZQTimestamp *, ZQNameList *, ZQStatusList *) {
  return ZQRETURN_ERROR;
}
int ZQVerifyUser(ZQControlStruct *, ZQBoolean *, ZQBoolean *, ZQBoolean *, ZQStatusList *) { return ZQRETURN_ERROR; }

// One thread: locks are free and thread data is the process's.
unsigned char OSIsThreaded() { return 0; }
unsigned long OSGetCurrentThreadID() { return 1; }
void OSMutexDestroy(_osmutex *) {}
_osrdwr *OSRWLockCreate() { return nullptr; }
void OSRWLockReadWait(_osrdwr *) {}
void OSRWLockReadRelease(_osrdwr *) {}
void OSRWLockWriteWait(_osrdwr *) {}
void OSRWLockWriteRelease(_osrdwr *) {}
void OSRWLockDestroy(_osrdwr *) {}
namespace {
void *g_threadData = nullptr;
void (*g_threadDataRelease)(void *) = nullptr;
// The thread data goes with the process, as with the thread.
struct ThreadDataRelease {
  ~ThreadDataRelease() {
    if (g_threadData && g_threadDataRelease) g_threadDataRelease(g_threadData);
  }
} g_threadDataOwner;
}  // namespace
bool OSSetThreadLocalData(void *data, void (*release)(void *)) {
  g_threadData = data;
  g_threadDataRelease = release;
  return true;
}
void *OSGetThreadLocalData() { return g_threadData; }

// One process: no other loads to wait for.
bool CCSFactory::SetNamedLocking(bool) { return true; }
void CCSFactory::NamedLock(const CZQNameType &, bool) {}

// The Windows file layer over the C run time: a whole file read with its
// line ends as the client takes them; the cache's clean-up is not reached.
int OSGetFileContents(char *&buffer, const CGNString &path) {
  FILE *f = fopen(path, "rb");
  if (!f) return 0;
  struct stat st;
  if (fstat(fileno(f), &st) != 0) {
    fclose(f);
    return 0;
  }
  buffer = new char[size_t(st.st_size) + 1]();
  const size_t n = fread(buffer, 1, size_t(st.st_size), f);
  fclose(f);
  buffer[n] = '\0';
  char *out = buffer;
  for (const char *in = buffer; *in; ++in)
    if (!(in[0] == '\r' && in[1] == '\n')) *out++ = *in;
  *out = '\0';
  return 1;
}
int OSRemoveFile(const CGNString &path) { return remove(path) == 0 ? OS_FILE_OK : OS_FILE_FAILED; }
int OSCreateDirectory(const CGNString &) { return OS_FILE_FAILED; }
int OSRemoveDirectoryAndContents(const CGNString &) { return OS_FILE_FAILED; }
int OSRemovePatternFromDirectory(const CGNString &, unsigned char (*)(CGNString)) { return OS_FILE_FAILED; }
int OSClientGetNumLines(const CGNString &text) {
  int lines = 0;
  for (size_t i = 1; i < text.GetLengthInBytes(); ++i)
    if (static_cast<const char *>(text)[i] == '\n') ++lines;
  return lines;
}
// A Western user language: a text keeps its length on the server.
int OSFindPlatformStringLength(const char *, int length) { return length; }

// Memory load unknown; timing off.
void OSGetMemoryStatus(OSMemoryStatus &status) { status.memoryLoad = 0; }
long OSUtilPercentMemoryUsed() { return -1; }
void OSPerfTime(long &, long &) {}
long OSGetMsTimeDiff(long, long, long, long) { return 0; }
long OSGetMsTimeDiff(long, long) { return 0; }
void OSGetTime(long &seconds, long &microseconds) { seconds = microseconds = 0; }

// The preference-set interface the workspace holds: the fuzzed sessions
// have no set, so only the interface itself is needed.
IZQPreferenceSet::~IZQPreferenceSet() = default;
long IZQPreferenceSet::LoadPreferenceValues(void *, ZQStatusList &) { return 1; }
long IZQPreferenceSet::SavePreferenceValues(void *, ZQStatusList &) { return 1; }
long IZQPreferenceSet::Reload(void *, unsigned char, ZQStatusList &) { return 1; }
IZQPreferenceSet::PreferenceType IZQPreferenceSet::GetPreferenceType() const { return m_preferenceType; }

// The qualification reader is not built natively: no harness hands a form
// to the report statistics, the one caller here that would reach it.
int RewriteQualificationFieldRefs(CGNString &, CCSSchema &, int) { return 1; }
