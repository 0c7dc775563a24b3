// The request step from protocol 8 to 7. Protocol 7 bounds names at 30
// bytes, lacks the data types 12 to 14, 37, 42 and 43, some nodes and
// operand tags of qualifications, some actions and assignments, the
// first-entry word of the entry queries and the procedures protocol 8
// added. Most requests keep their memory layout (the protocol-7 codings
// bound the names and leave out what that protocol lacks), so the step
// checks them and changes the stub alone; the caller's request is never
// written. A name too long for protocol 7 refuses the call (103): cut, it
// could name another object. Rebuilt in a buffer of the session: the entry
// queries without the first-entry word, a "+" command with its password
// block for protocol 7, containers with one owner (zqcv7cont.h), workflow
// changes and creations with their attached forms and notify texts in the
// protocol-7 forms (zqcv7flow.h). The form list with aliases is answered
// locally (zqcv7emul.h). Procedures protocol 7 lacks go on as they are and
// the server refuses them.
#include "zqcv8to7.h"

#include <cstddef>

#include "zqconvert.h"
#include "zqcv7cmd.h"
#include "zqcv7cont.h"
#include "zqcv7def.h"
#include "zqcv7emul.h"
#include "zqcv7flow.h"
#include "zqcv7menu.h"
#include "zqcv7qual.h"
#include "zqcvvalue.h"
#include "zqheap.h"
#include "zqloginstubs.h"
#include "zqproctable.h"
#include "zqstubquery.h"
#include "zqstatus.h"
#include "../wire/zqxdradmin.h"
#include "../wire/zqxdrcontainer.h"
#include "../wire/zqxdrentry.h"
#include "../wire/zqxdrgetlist.h"
#include "../wire/zqxdrlocal.h"
#include "../wire/zqxdrmenu.h"
#include "../wire/zqxdrquery.h"
#include "../wire/zqxdrserver.h"
#include "../wire/zqxdrsession.h"
#include "../wire/zqxdrsql.h"
#include "../wire/zqxdrsupport.h"
#include "../wire/zqxdrunsent.h"
#include "../wire/zqxdruser.h"
#include "../wire/zqxdrvui.h"

namespace {

// The requests that keep their layout, with where their name's pointer
// sits (the definition and workflow ones are in zqcv7def.cpp and
// zqcv7flow.cpp).
const SameLayoutRowV7 kSameLayout[] = {
    {kProcGetEntry, offsetof(ZQGetEntryRequestV7, schema)},
    {kProcSetEntry, offsetof(ZQSetEntryRequestV7, schema)},
    {kProcCreateEntry, offsetof(ZQCreateEntryRequestV7, schema)},
    {kProcDeleteEntry, offsetof(ZQDeleteEntryRequestV7, schema)},
    {kProcMergeEntry, offsetof(ZQMergeEntryRequestV7, schema)},
    {kProcGetEntryBLOB, offsetof(ZQGetEntryBLOBRequestV7, schema)},
    {kProcGetMultipleEntries, offsetof(ZQGetMultipleEntriesRequestV7, schema)},
    {kProcGetEntryStatistics, offsetof(ZQGetEntryStatisticsRequestV7, schema)},
    {kProcGetCharMenu, offsetof(ZQGetCharMenuRequestV7, name)},
    {kProcDeleteCharMenu, offsetof(ZQDeleteCharMenuRequestV7, name)},
    {kProcGetListCharMenu, kNoName},
    {kProcGetVUI, offsetof(ZQGetVUIRequestV7, schema)},
    {kProcDeleteVUI, offsetof(ZQDeleteVUIRequestV7, schema)},
    {kProcGetListVUI, offsetof(ZQGetListVUIRequestV7, schema)},
    {kProcGetSupportFile, offsetof(ZQGetSupportFileRequestV7, name)},
    {kProcSetSupportFile, offsetof(ZQSetSupportFileRequestV7, name)},
    {kProcCreateSupportFile, offsetof(ZQSetSupportFileRequestV7, name)},
    {kProcDeleteSupportFile, offsetof(ZQDeleteSupportFileRequestV7, name)},
    {kProcGetListSupportFile, offsetof(ZQGetListSupportFileRequestV7, name)},
    {kProcGetContainer, offsetof(ZQGetContainerRequestV7, name)},
    // The protocol-7 record ends before the protocol-8 one's third time.
    {kProcValidateFormCache, offsetof(ZQValidateFormCacheRequestV8, schema)},
    {kProcCancel, kNoName},
    {kProcSignal, kNoName},
    // The user check, the user list without its second word, the group
    // list without the password; the user and group administration, whose
    // records are the same in protocols 7 to 9.
    {kProcVerifyUser, kNoName},
    {kProcGetListUser, kNoName},
    {kProcGetListGroup, kNoName},
    {kProcCreateUser, kNoName},
    {kProcDeleteUser, kNoName},
    {kProcCreateGroup, kNoName},
    {kProcDeleteGroup, kNoName},
    // Server information: one list of item numbers in both protocols.
    {kProcGetServerInfo, kNoName},
    // Server settings, files, full-text settings and statistics, and the
    // procedures no call sends: the same records in protocols 7 and 8.
    {kProcSetServerInfo, kNoName},
    {kProcGetServerFile, kNoName},
    {kProcSetFullTextInfo, kNoName},
    {kProcGetFullTextInfo, kNoName},
    {kProcGetServerStatistics, kNoName},
    {kProcUnsent26, offsetof(ZQUnsent26RequestV7, name)},
    {kProcUnsent27, offsetof(ZQUnsent27RequestV7, name)},
    {kProcUnsent28, offsetof(ZQUnsent28RequestV7, name)},
    {kProcUnsent29, offsetof(ZQUnsentNameRequestV7, name)},
    {kProcUnsent30, kNoName},
    {kProcUnsent31, offsetof(ZQUnsentNameRequestV7, name)},
    {kProcUnsent58, kNoName},
};

bool FindSameLayout(uint32_t p, size_t *nameAt) {
  return FindSameLayoutRow(kSameLayout, p, nameAt) || FindSameLayoutDefinitionV7(p, nameAt) ||
         FindSameLayoutWorkflowV7(p, nameAt);
}

const char *NameAt(const void *request, size_t at) {
  return *reinterpret_cast<char *const *>(static_cast<const char *>(request) + at);
}

// 0, or the message that refuses what a request carries beyond its name.
int CheckContents(uint32_t p, const void *request) {
  switch (p) {
    case kProcSetEntry:
      return FieldValueListKnownToV7(&static_cast<const ZQSetEntryRequestV7 *>(request)->fieldValues)
                 ? 0
                 : ZQERR_UNKNOWN_DATA_TYPE;
    case kProcCreateEntry:
      return FieldValueListKnownToV7(&static_cast<const ZQCreateEntryRequestV7 *>(request)->fieldValues)
                 ? 0
                 : ZQERR_UNKNOWN_DATA_TYPE;
    case kProcMergeEntry:
      return FieldValueListKnownToV7(&static_cast<const ZQMergeEntryRequestV7 *>(request)->fieldValues)
                 ? 0
                 : ZQERR_UNKNOWN_DATA_TYPE;
    case kProcGetEntryStatistics: {
      auto *in = static_cast<const ZQGetEntryStatisticsRequestV7 *>(request);
      if (int rc = CheckQualifierV7(&in->qualifier)) return rc;
      return CheckOperandV7(&in->target);
    }
    default: return 0;
  }
}

// Both entry queries without the first-entry word, in one buffer of the
// session (its earlier contents are the shared request's).
void *DropFirstEntry(ApiSession &session, ZQClientStub *slot, ZQClientStub to, const ZQGetListEntryRequestV8 *in) {
  if (!NameFitsV7(in->schema)) return SubstituteLocalErrorStub(slot, ZQERR_NAME_TOO_LONG);
  if (int rc = CheckQualifierV7(&in->qualifier)) return SubstituteLocalErrorStub(slot, rc);
  auto *out = static_cast<ZQGetListEntryRequestV7 *>(GetConversionBuffer(session, CallGetListEntryV7, kRequestConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  out->control = in->control;
  out->schema = in->schema;
  out->qualifier = in->qualifier;
  out->getListFields = in->getListFields;
  out->sortList = in->sortList;
  out->maxRetrieve = in->maxRetrieve;
  out->numMatchesWanted = in->numMatchesWanted;
  *slot = to;
  return out;
}

// A "+" command with the block protocol 7 reads, in the buffer of the
// protocol-7 stub; any other command goes as it is.
template <typename Request>
void *RebuildCommand(ApiSession &session, ZQClientStub *slot, ZQClientStub to, Request *in, char *Request::*command) {
  char *rebuilt = nullptr;
  if (int rc = BuildCommandBlockV7(in->control, in->*command, &rebuilt)) return SubstituteLocalErrorStub(slot, rc);
  if (!rebuilt) {
    *slot = to;
    return in;
  }
  auto *out = static_cast<Request *>(GetConversionBuffer(session, to, kRequestConversion));
  if (!out) {
    ZQFree(rebuilt);
    return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  }
  ReleaseConvertedRequest(to, out);
  *out = *in;
  out->*command = rebuilt;
  *slot = to;
  return out;
}

}  // namespace

void ReleaseConvertedRequestV7(ZQClientStub output, void *buffer) {
  ReleaseWorkflowRequestV7(output, buffer);
  if (output->procedure == kProcGetListSQL) ZQFree(static_cast<ZQGetListSQLRequestV7 *>(buffer)->sqlCommand);
  else if (output->procedure == kProcExecuteProcess) ZQFree(static_cast<ZQExecuteProcessRequestV7 *>(buffer)->command);
}

void *ConvertRequestV8ToV7(ZQClientStub *slot, void *request) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 8) return request;
  uint32_t p = from->procedure;
  if (p == kProcGetListSchemaWithAlias) {
    *slot = EmulateGetListSchemaWithAlias;
    return request;
  }
  ZQClientStub to = FindStub(p, 7);
  if (!to) return request;
  int refusal = CheckDefinitionRequestV7(p, request);
  if (refusal < 0) refusal = CheckMenuRequestV7(p, request);
  if (refusal > 0) return SubstituteLocalErrorStub(slot, refusal);
  if (refusal == 0) {
    *slot = to;
    return request;
  }
  size_t nameAt = kNoName;
  if (FindSameLayout(p, &nameAt)) {
    if (int rc = CheckContents(p, request)) return SubstituteLocalErrorStub(slot, rc);
    if (nameAt != kNoName && !NameFitsV7(NameAt(request, nameAt)))
      return SubstituteLocalErrorStub(slot, ZQERR_NAME_TOO_LONG);
    *slot = to;
    return request;
  }
  switch (p) {
    case kProcGetListEntry:
    case kProcGetListEntryWithFields:
      return DropFirstEntry(*session, slot, to, static_cast<ZQGetListEntryRequestV8 *>(request));
    case kProcGetListSQL:
      return RebuildCommand(*session, slot, to, static_cast<ZQGetListSQLRequestV7 *>(request),
                            &ZQGetListSQLRequestV7::sqlCommand);
    case kProcExecuteProcess:
      return RebuildCommand(*session, slot, to, static_cast<ZQExecuteProcessRequestV7 *>(request),
                            &ZQExecuteProcessRequestV7::command);
    default: {
      void *rebuilt = ConvertContainerRequestV7(*session, slot, to, request);
      if (!rebuilt) rebuilt = ConvertWorkflowRequestV7(*session, slot, to, request);
      return rebuilt ? rebuilt : request;
    }
  }
}
