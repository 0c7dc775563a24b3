// Files kept on the server, moved in chunks: the support files of the
// server's objects (read, write, delete, list) and the read of a server
// file behind file menus. Every chunk is one step to the server; the next
// request carries the continuation and cache id of the reply before.
// Support-file contents pass as raw bytes: the conversion-off switch is
// set for each chunk's own dispatch only, under the call lock, so a call
// another thread makes between two chunks converts as usual (zqchunks.h).
// Not done yet: recording to the command and result logs.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqchunks.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqentry.h"
#include "zqfree.h"
#include "zqmenu.h"
#include "zqmenucall.h"
#include "zqquery.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubmenu.h"

namespace {

constexpr ServerCall kGetServerFile{CallGetServerFileV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};
constexpr ServerCall kGetSupportFile{CallGetSupportFileV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                     kFastClass};
constexpr ServerCall kSetSupportFile{CallSetSupportFileV11, kMainClass, kLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                     kMainClass};
constexpr ServerCall kDeleteSupportFile{CallDeleteSupportFileV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                        kMainClass};
constexpr ServerCall kGetListSupportFile{CallGetListSupportFileV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                         kFastClass};

constexpr uint32_t kLastFileType = 1;

// The checks every support-file call opens with.
int CheckFileCall(const ZQControlStruct *control, uint32_t fileType, const char *name, ZQStatusList *status) {
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (fileType > kLastFileType) return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_FILE_TYPE, nullptr);
  return CheckName(name, false, status);
}

int AddSystemError(ZQStatusList *status, int32_t number) {
  AddStatus(status, ZQRETURN_ERROR, number, strerror(errno));
  return ZQRETURN_ERROR;
}

}  // namespace

int GetServerFile(ApiSession &session, ZQControlStruct *control, const char *fileName, char **text,
                  ZQStatusList *status) {
  *text = nullptr;
  ZQGetServerFileRequest request{};
  int result = PrepareCall(session, control, kFastClass, &request.control, status);
  if (result > ZQRETURN_WARNING) return result;
  request.fileName = const_cast<char *>(fileName);
  char *collected = nullptr;
  size_t size = 0;
  bool ok = DownloadInChunks(session, control, kGetServerFile, &request.control, &request, false,
                             [&](void *reply) -> long {
    const ZQCountedText &chunk = static_cast<ZQGetServerFileResult *>(reply)->chunk;
    size_t n = chunk.text ? strnlen(chunk.text, chunk.length) : 0;
    if (!n) return 0;
    char *grown = static_cast<char *>(ZQRealloc(collected, size + n + 1));
    if (!grown) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr), -1;
    memcpy(grown + size, chunk.text, n);
    grown[size += n] = 0;
    collected = grown;
    return static_cast<long>(n);
  }, status);
  if (!ok) {
    ZQFree(collected);
    return FailedResult(status);
  }
  *text = collected;
  return HighestMessageType(status);
}

extern "C" int ZQGetSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                                ZQInternalId fileId, FILE *file, ZQTimestamp *timestamp, ZQStatusList *status) {
  if (timestamp) *timestamp = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckFileCall(control, fileType, name, status);
  if (result >= ZQRETURN_ERROR) return result;
  ZQGetSupportFileRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.fileType = fileType;
  request.name = const_cast<char *>(name);
  request.objectId = id2;
  request.fileId = fileId;
  request.contentsWanted = file ? 1 : 0;
  // What was written stays in the file when the download fails.
  bool ok = DownloadInChunks(call.session(), control, kGetSupportFile, &request.control, &request, true,
                             [&](void *reply) -> long {
    auto *r = static_cast<ZQGetSupportFileResult *>(reply);
    if (timestamp && !*timestamp) *timestamp = r->timestamp;
    uint32_t n = r->chunk.text ? r->chunk.length : 0;
    if (file && n && fwrite(r->chunk.text, 1, n, file) != n) return AddSystemError(status, ZQERR_WRITE_FILE), -1;
    return static_cast<long>(n);
  }, status);
  if (!ok) return FailedResult(status);
  return call.Result();
}

extern "C" int ZQSetSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                                ZQInternalId fileId, FILE *file, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckFileCall(control, fileType, name, status);
  if (result >= ZQRETURN_ERROR) return result;
  long remaining = -1;
  if (file && fseek(file, 0, SEEK_END) == 0) {
    remaining = ftell(file);
    rewind(file);
  }
  if (remaining <= 0) return AddStatus(status, ZQRETURN_ERROR, ZQERR_READ_ATTACHMENT, nullptr);
  ZQSetSupportFileRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ApiSession &session = call.session();
  size_t chunkSize = static_cast<size_t>(session.responseSize);
  char *buffer = static_cast<char *>(ZQMalloc(chunkSize + 1));
  if (!buffer) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  request.fileType = fileType;
  request.name = const_cast<char *>(name);
  request.objectId = id2;
  request.fileId = fileId;
  request.control.partSize = static_cast<uint32_t>(chunkSize);
  for (bool last = false; !last;) {
    last = static_cast<unsigned long>(remaining) <= chunkSize;
    size_t wanted = last ? static_cast<size_t>(remaining) : chunkSize;
    request.control.lastPart = last ? 1 : 0;
    size_t got = fread(buffer, 1, wanted, file);
    if (got == 0) {
      ZQFree(buffer);
      return AddSystemError(status, ZQERR_READ_FILE);
    }
    buffer[got] = 0;
    request.chunk = {static_cast<uint32_t>(got), buffer};
    // The server's word on this chunk counts only after the test below, so
    // an error it reports ends the upload after the next chunk.
    ZQStatusList held{};
    bool arrived = false;
    ReplyWords words{};
    SendChunk(session, control, kSetSupportFile, &request, true, [&](void *reply, ReplyWords *w) {
      auto *r = static_cast<ZQStatusOnlyResult *>(reply);
      arrived = true;
      words = *w;
      held = r->status;
      r->status = {};
      return true;
    }, status);
    int highest = HighestMessageType(status);
    if (!arrived || highest >= ZQRETURN_ERROR) {
      FreeZQStatusList(&held, FALSE);
      ZQFree(buffer);
      return arrived ? highest : FailedResult(status);
    }
    ContinueTransfer(&request.control, words);
    remaining -= static_cast<long>(got);
    MergeStatusLists(&held, status, status);
  }
  ZQFree(buffer);
  return call.Result();
}

extern "C" int ZQCreateSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                                   ZQInternalId fileId, FILE *file, ZQStatusList *status) {
  return ZQSetSupportFile(control, fileType, name, id2, fileId, file, status);
}

extern "C" int ZQDeleteSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                                   ZQInternalId fileId, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckFileCall(control, fileType, name, status);
  if (result >= ZQRETURN_ERROR) return result;
  ZQDeleteSupportFileRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.fileType = fileType;
  request.name = const_cast<char *>(name);
  request.objectId = id2;
  request.fileId = fileId;
  return call.Send(kDeleteSupportFile, &request);
}

extern "C" int ZQGetListSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name,
                                    ZQInternalId id2, ZQTimestamp changedSince, ZQInternalIdList *fileIds,
                                    ZQStatusList *status) {
  if (fileIds) *fileIds = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckFileCall(control, fileType, name, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!fileIds) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  ZQGetListSupportFileRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.fileType = fileType;
  request.name = const_cast<char *>(name);
  request.objectId = id2;
  request.changedSince = changedSince;
  return call.Send(kGetListSupportFile, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(fileIds, static_cast<ZQGetListFieldResult *>(reply)->ids);
    return true;
  });
}
