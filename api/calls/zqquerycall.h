// zqquerycall.h: the steps the query calls share: the checks of the query
// arguments, the protocol-11 query request built from them, and the
// session's last match count.
#pragma once

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqsessn.h"
#include "zqstatus.h"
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

// The number of matches the session keeps after a query without errors:
// the server's count when the caller asked for it, else the entries returned.
inline void KeepMatchCount(ApiSession &session, const uint32_t *numMatches, uint32_t returned, int result) {
  if (result < ZQRETURN_ERROR) session.lastMatchCount = static_cast<int32_t>(numMatches ? *numMatches : returned);
}
