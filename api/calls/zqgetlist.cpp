// The entry queries: matches with short descriptions (ZQGetListEntry) and
// with field values (ZQGetListEntryWithFields), downloaded in parts. The
// number of matches comes from the first part; a query that fails after
// some parts arrived returns nothing of them.
//
// Field values come from a protocol-10 or -11 server as pieces of one
// compressed entry-list text, joined, inflated and parsed at the end; from
// older servers, once the version conversions hand them over, as structured
// parts whose first entry may continue the previous part's last one. The
// call recorders are not written yet.
#include <cstring>
#include <vector>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqentrytext.h"
#include "zqfree.h"
#include "zqheap.h"
#include "zqquery.h"
#include "zqquerycall.h"
#include "zqsessn.h"
#include "zqstitch.h"
#include "zqstubquery.h"
#include "utlcomp.h"
#include "../wire/zqxdrgetlist.h"
#include "../wire/zqxdrquery.h"

int CheckQueryArguments(const ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                        const ZQEntryListFieldList *getListFields, const ZQSortList *sortList,
                        bool outputGiven, ZQStatusList *status) {
  int rc = CheckControlAndName(control, schema, false, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  if ((rc = CheckQualifier(qualifier, true, status)) >= ZQRETURN_ERROR) return rc;
  if ((rc = CheckEntryListFields(getListFields, status)) >= ZQRETURN_ERROR) return rc;
  if ((rc = CheckSortList(sortList, status)) >= ZQRETURN_ERROR) return rc;
  if (!outputGiven) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  return HighestMessageType(status);
}

namespace {

// Entries of every part, moved out of the replies into one array.
template <typename Item>
class Collected {
 public:
  ~Collected() { ZQFree(items_); }
  // Moves the part's items to the end; false when the array cannot grow.
  bool Append(uint32_t *count, Item **items) {
    if (*count) {
      auto *grown = static_cast<Item *>(ZQRealloc(items_, (size_t(count_) + *count) * sizeof(Item)));
      if (!grown) return false;
      items_ = grown;
      memcpy(items_ + count_, *items, *count * sizeof(Item));
      count_ += *count;
    }
    ZQFree(*items);
    *count = 0;
    *items = nullptr;
    return true;
  }
  template <typename List>
  void Release(void (*freeList)(List *, ZQBoolean)) {
    List list{count_, items_};
    freeList(&list, FALSE);
    count_ = 0;
    items_ = nullptr;
  }
  template <typename List>
  void HandTo(List *out) {
    out->numItems = count_;
    out->items = items_;
    count_ = 0;
    items_ = nullptr;
  }
  uint32_t count() const { return count_; }

 private:
  uint32_t count_ = 0;
  Item *items_ = nullptr;
};

// The bytes of the text pieces, joined.
class Joined {
 public:
  ~Joined() { ZQFree(bytes_); }
  // Takes the piece over when it is the first, else copies it.
  bool Append(char **piece, uint32_t length) {
    if (!length) return true;
    if (!bytes_) {
      bytes_ = *piece;
      size_ = length;
      *piece = nullptr;
      return true;
    }
    const char *bytes = *piece;
    auto *grown = static_cast<char *>(ZQRealloc(bytes_, size_ + length));
    if (!grown) return false;
    bytes_ = grown;
    memcpy(bytes_ + size_, bytes, length);
    size_ += length;
    return true;
  }
  const char *data() const { return bytes_; }
  size_t size() const { return size_; }

 private:
  char *bytes_ = nullptr;
  size_t size_ = 0;
};

// Query replies name the login of the fast class.
constexpr ServerCall kGetList{CallGetListEntryV11, kListClass, kLongTimeout, ZQERR_TIMEOUT_QUERY,
                              kFastClass};
constexpr ServerCall kGetListWithFields{CallGetListEntryWithFieldsV11, kListClass, kLongTimeout,
                                        ZQERR_TIMEOUT_QUERY, kFastClass};

struct Query {
  const char *schema;
  ZQQualifierStruct *qualifier;
  ZQEntryListFieldList *getListFields;
  ZQSortList *sortList;
  uint32_t firstRetrieve, maxRetrieve, useLocale;
};

// The steps after the opening and before the first dispatch: checks,
// preparation in the list class, the request. Returns -1 to go on.
int Begin(ApiCall &call, const Query &q, bool outputGiven, bool wantMatches,
          ZQGetListEntryRequest *request, RecordedCall recorded, const std::function<void()> &outputs) {
  int rc = CheckQueryArguments(call.control(), q.schema, q.qualifier, q.getListFields, q.sortList,
                               outputGiven, call.status());
  if (rc >= ZQRETURN_ERROR) return rc;
  call.Record([&] {
    RecordGetListEntryCall(recorded, q.schema, q.qualifier, q.getListFields, q.sortList, q.firstRetrieve,
                           q.maxRetrieve, q.useLocale, wantMatches ? &q : nullptr);
  }, outputs);
  call.session().connectionsClosed = 0;
  rc = call.Prepare(kListClass, &request->control);
  if (rc > ZQRETURN_WARNING) return rc;
  FillQuery(request, q.schema, q.qualifier, q.getListFields, q.sortList);
  request->firstRetrieve = q.firstRetrieve;
  request->maxRetrieve = q.maxRetrieve;
  request->useLocale = static_cast<ZQBoolean>(q.useLocale);
  request->numMatchesWanted = wantMatches ? 1 : 0;
  return -1;
}

// Structured parts of get-list with field values (protocols 7 to 9): each
// part's entries join the collected ones, the first continuing the last
// collected entry when their ids match.
bool TakeStructuredPart(ZQGetListEntryWithFieldsResultV7 *reply, ZQEntryListFieldValueList *collected, bool first,
                        uint32_t *matches, ZQStatusList *status) {
  if (first) *matches = reply->numMatches;
  int rc = AppendEntryPart(collected, &reply->entries);
  if (rc) AddStatus(status, ZQRETURN_ERROR, rc, nullptr);
  return rc == 0;
}

// Inflates the joined text and parses it into the output.
int DecodeEntryListText(const ApiSession &session, const Joined &text, ZQEntryListFieldValueList *out, uint32_t *matches,
                        ZQStatusList *status) {
  char *plain = nullptr;
  unsigned int plainLength = 0;
  int rc = UtlUncompressBuffer(text.data(), static_cast<int>(text.size()), &plain, &plainLength);
  if (rc != 0) {
    free(plain);
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_UNCOMPRESS, nullptr);
  }
  // A text that came uncompressed is parsed as it is.
  const char *data = plain ? plain : text.data();
  size_t size = plain ? plainLength : text.size();
  rc = ParseEntryListText(data, size, session.wire.serverCodeSet, session.wire.clientCodeSet, out, matches);
  free(plain);
  if (rc) return AddStatus(status, ZQRETURN_ERROR, rc, nullptr);
  return HighestMessageType(status);
}

}  // namespace

extern "C" int ZQGetListEntry(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                              ZQEntryListFieldList *getListFields, ZQSortList *sortList, uint32_t firstRetrieve,
                              uint32_t maxRetrieve, uint32_t useLocale, ZQEntryListList *entryList,
                              uint32_t *numMatches, ZQStatusList *status) {
  if (entryList) *entryList = {};
  if (numMatches) *numMatches = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  ZQGetListEntryRequest request{};
  Query q{schema, qualifier, getListFields, sortList, firstRetrieve, maxRetrieve, useLocale};
  int rc = Begin(call, q, entryList != nullptr, numMatches != nullptr, &request, RecordedCall::kGetListEntry, [&] {
    if (entryList) PrintZQEntryListList(entryList);
    PrintMatchesOutput("Number of matches:", numMatches);
  });
  if (rc >= 0) return rc;

  Collected<ZQEntryListStruct> hits;
  uint32_t matches = 0;
  bool first = true;
  bool ok = call.Transfer(kGetList, &request.control, &request, kTextParts, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetListEntryResult *>(answer);
    if (first) matches = reply->numMatches;
    first = false;
    if (hits.Append(&reply->entries.numItems, &reply->entries.items)) return true;
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return false;
  });
  if (!ok) {
    hits.Release(FreeZQEntryListList);
    return FailedResult(status);
  }
  uint32_t returned = hits.count();
  hits.HandTo(entryList);
  if (numMatches) *numMatches = matches;
  rc = call.Result();
  KeepMatchCount(call.session(), numMatches, returned, rc);
  return rc;
}

extern "C" int ZQGetListEntryWithFields(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                                        ZQEntryListFieldList *getListFields, ZQSortList *sortList,
                                        uint32_t firstRetrieve, uint32_t maxRetrieve, uint32_t useLocale,
                                        ZQEntryListFieldValueList *entryList, uint32_t *numMatches,
                                        ZQStatusList *status) {
  if (entryList) *entryList = {};
  if (numMatches) *numMatches = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  ZQGetListEntryRequest request{};
  Query q{schema, qualifier, getListFields, sortList, firstRetrieve, maxRetrieve, useLocale};
  int rc = Begin(call, q, entryList != nullptr, numMatches != nullptr, &request,
                 RecordedCall::kGetListEntryWithFields, [&] {
                   if (entryList) PrintZQEntryListFieldValueList(entryList);
                   PrintMatchesOutput("Number of matches:", numMatches);
                 });
  if (rc >= 0) return rc;

  ApiSession &session = call.session();
  session.protocol10Reply = 0;
  Joined text;
  ZQEntryListFieldValueList structured{};
  uint32_t matches = 0;
  bool first = true;
  bool older = false;
  bool ok = call.Transfer(kGetListWithFields, &request.control, &request, kBinaryParts,
                          [&](void *answer, ReplyWords *words) {
    older = session.protocol10Reply != 0;
    bool isFirst = first;
    first = false;
    if (older) {
      auto *reply = static_cast<ZQGetListEntryWithFieldsResultV7 *>(answer);
      const ZQControlPartV7 &c = reply->control;
      *words = {c.cacheId, c.operationTime, c.continuation, c.lastPart != 0};
      return TakeStructuredPart(reply, &structured, isFirst, &matches, status);
    }
    auto *reply = static_cast<ZQGetListEntryWithFieldsResult *>(answer);
    if (text.Append(&reply->part, reply->partLength)) return true;
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return false;
  });
  session.wire.noTextConversion = false;
  session.protocol10Reply = 0;
  if (!ok) {
    FreeZQEntryListFieldValueList(&structured, FALSE);
    return FailedResult(status);
  }
  if (older) {
    *entryList = structured;
  } else if ((rc = DecodeEntryListText(session, text, entryList, &matches, status)) >= ZQRETURN_ERROR) {
    return rc;
  }
  if (numMatches) *numMatches = matches;
  rc = call.Result();
  KeepMatchCount(session, numMatches, entryList->numItems, rc);
  return rc;
}
