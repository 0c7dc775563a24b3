// ZQGetEntryBLOB: one attachment of an entry, read in chunks of at most the
// session's response size. The first chunk opens with a header: a
// compressed flag and the data's total length, both big-endian 32-bit
// words. Uncompressed data bound for a file is written as it arrives;
// everything else is collected in a buffer of the announced length, and
// compressed data is inflated after the last chunk. The server's lengths are
// never trusted: a chunk that would run past the announced total, or a
// transfer that ends short of it, fails the call. Texts travel unconverted
// for the whole transfer.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "utlcomp.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqentry.h"
#include "zqheap.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubentry.h"

namespace zqentryblob {

constexpr uint32_t kHeaderSize = 8;

uint32_t BigEndianWord(const unsigned char *p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

int RefuseData(ZQStatusList *status, const char *why) {
  return AddStatus(status, ZQRETURN_ERROR, ZQERR_RPC_FAILED, why);
}

// The transfer's state from the first chunk to the end.
class BlobCollector {
 public:
  BlobCollector(ZQLocStruct *location, ZQStatusList *status) : location_(location), status_(status) {}
  ~BlobCollector() {
    if (file_) fclose(file_);
    ZQFree(buffer_);
  }

  // Takes one chunk (not its ownership); returns the highest message type.
  int Add(const unsigned char *bytes, uint32_t length) {
    if (!started_) {
      if (length < kHeaderSize) return RefuseData(status_, "attachment header missing");
      compressed_ = BigEndianWord(bytes) != 0;
      total_ = BigEndianWord(bytes + 4);
      bytes += kHeaderSize;
      length -= kHeaderSize;
      started_ = true;
      if (int rc = Open(); rc >= ZQRETURN_ERROR) return rc;
    }
    if (length > total_ - received_) return RefuseData(status_, "more attachment data than announced");
    if (file_) {
      if (length && fwrite(bytes, 1, length, file_) != length)
        return AddStatus(status_, ZQRETURN_ERROR, ZQERR_WRITE_FILE, strerror(errno));
    } else if (length) {
      memcpy(buffer_ + received_, bytes, length);
    }
    received_ += length;
    return ZQRETURN_OK;
  }

  // After the last chunk: the data to its place. Returns the highest type.
  int Finish() {
    if (!started_ || received_ != total_) return RefuseData(status_, "attachment data incomplete");
    if (file_) {
      bool ok = fclose(file_) == 0;
      file_ = nullptr;
      return ok ? ZQRETURN_OK : AddStatus(status_, ZQRETURN_ERROR, ZQERR_WRITE_FILE, strerror(errno));
    }
    unsigned char *data = buffer_;
    uint32_t length = total_;
    char *plain = nullptr;
    if (compressed_) {
      unsigned int plainLength = 0;
      if (UtlUncompressBuffer(reinterpret_cast<const char *>(buffer_), static_cast<int>(total_), &plain,
                              &plainLength) != 0 || !plain) {
        free(plain);
        return AddStatus(status_, ZQRETURN_ERROR, ZQERR_UNCOMPRESS, nullptr);
      }
      data = reinterpret_cast<unsigned char *>(plain);
      length = plainLength;
    }
    if (location_->locType == ZQLOC_FILENAME) {
      int rc = WriteFile(data, length);
      free(plain);
      return rc;
    }
    if (plain) {
      ZQFree(buffer_);
      ZQHeapAdopt(plain);
    }
    buffer_ = nullptr;
    location_->u.buf = {length, data};
    return ZQRETURN_OK;
  }

 private:
  int Open() {
    if (compressed_ || location_->locType == ZQLOC_BUFFER) {
      buffer_ = static_cast<unsigned char *>(ZQMalloc(size_t(total_) + 1));
      if (!buffer_) return AddStatus(status_, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
      buffer_[total_] = 0;
      return ZQRETURN_OK;
    }
    file_ = fopen(location_->u.filename, "wb");
    return file_ ? ZQRETURN_OK : AddStatus(status_, ZQRETURN_ERROR, ZQERR_OPEN_FILE, location_->u.filename);
  }

  int WriteFile(const unsigned char *data, uint32_t length) {
    FILE *f = fopen(location_->u.filename, "wb");
    if (!f) return AddStatus(status_, ZQRETURN_ERROR, ZQERR_OPEN_FILE, location_->u.filename);
    bool written = !length || fwrite(data, 1, length, f) == length;
    int error = errno;
    if (fclose(f) != 0 && written) {
      written = false;
      error = errno;
    }
    return written ? ZQRETURN_OK : AddStatus(status_, ZQRETURN_ERROR, ZQERR_WRITE_FILE, strerror(error));
  }

  ZQLocStruct *location_;
  ZQStatusList *status_;
  bool started_ = false;
  bool compressed_ = false;
  uint32_t total_ = 0;
  uint32_t received_ = 0;
  FILE *file_ = nullptr;
  unsigned char *buffer_ = nullptr;
};

}  // namespace zqentryblob

extern "C" int ZQGetEntryBLOB(ZQControlStruct *control, const char *schema,
                              const ZQEntryIdList *entryId, ZQInternalId fieldId,
                              ZQLocStruct *location, ZQStatusList *status) {
  static constexpr ServerCall kGetEntryBLOB{CallGetEntryBLOBV11, kFastClass, kLongTimeout,
                                            ZQERR_TIMEOUT_READ, kFastClass};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckEntryIdList(entryId, false, status)) >= ZQRETURN_ERROR) return result;
  if (!location || (location->locType != ZQLOC_FILENAME && location->locType != ZQLOC_BUFFER) ||
      (location->locType == ZQLOC_FILENAME && !location->u.filename))
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_LOCATION, nullptr);
  call.Record([&] { RecordGetEntryBLOBCall(schema, entryId, fieldId, location); });
  if (location->locType == ZQLOC_BUFFER) location->u.buf = {0, nullptr};

  ZQGetEntryBLOBRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.entryId = *entryId;
  request.fieldId = fieldId;
  ApiSession &session = call.session();
  request.control.partSize = static_cast<uint32_t>(session.responseSize);

  zqentryblob::BlobCollector collector(location, status);
  session.wire.noTextConversion = true;
  bool last = false;
  while (!last) {
    char *chunk = nullptr;
    uint32_t chunkLength = 0;
    bool replied = false;
    result = call.Send(kGetEntryBLOB, &request, [&](void *reply, ReplyWords *words) {
      auto *r = static_cast<ZQGetEntryBLOBResult *>(reply);
      request.control.continuation = words->continuation;
      request.control.cacheId = words->cacheId;
      last = words->last;
      chunk = r->chunk;
      chunkLength = r->chunkLength;
      r->chunk = nullptr;
      r->chunkLength = 0;
      replied = true;
      return true;
    });
    if (!replied) break;
    if (!chunk || !chunkLength) {
      if (HighestMessageType(status) < ZQRETURN_ERROR) zqentryblob::RefuseData(status, "attachment chunk empty");
      result = ZQRETURN_ERROR;
    } else {
      result = collector.Add(reinterpret_cast<unsigned char *>(chunk), chunkLength);
    }
    ZQFree(chunk);
    if (result >= ZQRETURN_ERROR) break;
  }
  if (last && result < ZQRETURN_ERROR) collector.Finish();
  session.wire.noTextConversion = false;
  return HighestMessageType(status);
}
