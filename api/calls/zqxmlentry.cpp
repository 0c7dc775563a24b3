// The entry calls whose input and output are XML texts: create, set, get
// and delete, sent on the fast class with the caller's texts unchanged.
// The output document comes back with its declaration's encoding rewritten
// to the client's code set. While a bulk transaction is open, create, set
// and delete queue their requests; get always calls the server. The reply's
// cache id is kept for the main class.
#include <initializer_list>

#include "utltext.h"
#include "utlparray.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqentrycall.h"
#include "zqheap.h"
#include "zqrecorders.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubsql.h"
#include "zqxml.h"

namespace {

constexpr ServerCall kXMLCreate{CallXMLCreateEntryV11, kFastClass, kNormalTimeout,
                                ZQERR_TIMEOUT_READ, kMainClass};
constexpr ServerCall kXMLSet{CallXMLSetEntryV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                             kMainClass};
constexpr ServerCall kXMLGet{CallXMLGetEntryV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                             kMainClass};
constexpr ServerCall kXMLDelete{CallXMLDeleteEntryV11, kFastClass, kNormalTimeout,
                                ZQERR_TIMEOUT_READ, kMainClass};

// The server's document in the client's code set, on the library's heap.
// False when memory runs out.
bool TakeDocument(const ApiSession &session, char *received, char **document) {
  char *rewritten = nullptr;
  UtlReplaceXmlEncoding(received, session.clientCodeSet, &rewritten);
  *document = rewritten ? ZQStrDup(rewritten) : ZQStrDup(received ? received : "");
  UtlFree(rewritten);
  return *document != nullptr;
}

// One XML entry call: the request's texts in order; a null outputDoc for
// delete (whose reply has no document) and for callers who want none.
// callType is the bulk call type, 0 for a call that is never queued.
template <typename Request>
int XMLEntryCall(ZQControlStruct *control, const ServerCall &server, RecordedCall recorded, uint32_t callType,
                 std::initializer_list<const char *> texts, char **outputDoc,
                 ZQStatusList *status) {
  if (outputDoc) *outputDoc = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordXMLEntryCall(recorded); });
  Request request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  int i = 0;
  for (const char *text : texts) request.texts[i++] = const_cast<char *>(text);
  if (callType && QueuedInBulk(call, callType, server.stub, &request, &result)) return result;
  return call.Send(server, &request, [&](void *reply, ReplyWords *) {
    if (!outputDoc) return true;
    if (TakeDocument(call.session(), static_cast<ZQXMLEntryResult *>(reply)->output.text,
                     outputDoc))
      return true;
    AddStatus(call.status(), ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return false;
  });
}

}  // namespace

extern "C" int ZQXMLCreateEntry(ZQControlStruct *control, const char *text1, const char *text2,
                                const char *text3, const char *text4, char **outputDoc,
                                ZQStatusList *status) {
  return XMLEntryCall<ZQXMLCreateEntryRequest>(control, kXMLCreate, RecordedCall::kXMLCreateEntry, ZQBULK_XML_CREATE,
                                               {text1, text2, text3, text4}, outputDoc, status);
}

extern "C" int ZQXMLSetEntry(ZQControlStruct *control, const char *text1, const char *text2,
                             const char *text3, const char *text4, const char *text5,
                             const char *text6, char **outputDoc, ZQStatusList *status) {
  return XMLEntryCall<ZQXMLSetEntryRequest>(control, kXMLSet, RecordedCall::kXMLSetEntry, ZQBULK_XML_SET,
                                            {text1, text2, text3, text4, text5, text6}, outputDoc,
                                            status);
}

extern "C" int ZQXMLGetEntry(ZQControlStruct *control, const char *text1, const char *text2,
                             const char *text3, const char *text4, char **outputDoc,
                             ZQStatusList *status) {
  return XMLEntryCall<ZQXMLGetEntryRequest>(control, kXMLGet, RecordedCall::kXMLGetEntry, 0, {text1, text2, text3, text4},
                                            outputDoc, status);
}

extern "C" int ZQXMLDeleteEntry(ZQControlStruct *control, const char *text1, const char *text2,
                                const char *text3, const char *text4, const char *text5,
                                ZQStatusList *status) {
  return XMLEntryCall<ZQXMLDeleteEntryRequest>(control, kXMLDelete, RecordedCall::kXMLDeleteEntry, ZQBULK_XML_DELETE,
                                               {text1, text2, text3, text4, text5}, nullptr,
                                               status);
}
