// zqquerycall.h: the steps the query calls share: the checks of the query
// arguments, the protocol-11 query request built from them, the server's
// status list merged into the caller's, and the session's last match count.
#pragma once

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqsessn.h"
#include "zqsession.h"
#include "zqstatus.h"
#include "zqstubbase.h"
#include "../wire/zqxdrctrl.h"

// Form name, qualification (empty allowed), result-list columns, sort
// keys, then the required output (105 when it is missing). Returns the
// highest type the checks added.
int CheckQueryArguments(const ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                        const ZQEntryListFieldList *getListFields, const ZQSortList *sortList,
                        bool outputGiven, ZQStatusList *status);

// Copies the caller's query into a request's members (shallow: the request
// points into the caller's lists; an absent qualification is the empty one).
template <typename Request>
void FillQuery(Request *r, const char *schema, const ZQQualifierStruct *qualifier,
               const ZQEntryListFieldList *getListFields, const ZQSortList *sortList) {
  r->schema = const_cast<char *>(schema);
  if (qualifier) r->qualifier = *qualifier;
  if (getListFields) r->getListFields = *getListFields;
  if (sortList) r->sortList = *sortList;
}

// Merges the reply's status list into the caller's (which comes first on
// equal types) and empties the reply's; returns the caller's highest type.
inline int MergeReplyStatus(ZQStatusList *reply, ZQStatusList *status) {
  MergeStatusLists(reply, status, status);
  return HighestMessageType(status);
}

// The result of a call that failed: 2, or the fatal type already listed.
inline int FailedResult(const ZQStatusList *status) {
  int highest = HighestMessageType(status);
  return highest > ZQRETURN_ERROR ? highest : ZQRETURN_ERROR;
}

// True when the reply's own status list holds an error or worse.
inline bool ReplyFailed(const ZQStatusList *reply) { return HighestMessageType(reply) >= ZQRETURN_ERROR; }

// The number of matches the session keeps after a query without errors:
// the server's count when the caller asked for it, else the entries returned.
inline void KeepMatchCount(ApiSession *session, const uint32_t *numMatches, uint32_t returned, int result) {
  if (result < ZQRETURN_ERROR) session->lastMatchCount = static_cast<int32_t>(numMatches ? *numMatches : returned);
}

// Releases what is left in a reply record once its outputs were moved out
// (moved members are left empty), the texts of its control part included.
template <typename Reply>
class ReplyGuard {
 public:
  ReplyGuard(bool_t (*coder)(XDR *, Reply *), Reply *reply) : coder_(coder), reply_(reply) {}
  ~ReplyGuard() { ReleaseReply(reinterpret_cast<xdrproc_t>(coder_), reply_); }
  ReplyGuard(const ReplyGuard &) = delete;
  ReplyGuard &operator=(const ReplyGuard &) = delete;

 private:
  bool_t (*coder_)(XDR *, Reply *);
  Reply *reply_;
};
