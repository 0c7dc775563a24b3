// Definition export and import. ZQExport and ZQExportToFile fetch a
// definition text from the server in chunks (list class), ZQImport and
// ZQImportFromFile send one and ZQUnImport sends one for the server to take
// the listed objects away (main class). Texts move as raw bytes, the
// conversion-off switch set for each chunk's own dispatch only
// (zqchunks.h), and are converted as a whole between the client's and the
// server's code sets. An import is compressed when it can be, and sent in
// chunks of the response size less some room for the rest of the request.
//
// Export data arrive in one of two layouts, told apart by the data
// themselves: headed (a compression word and the byte count of the data
// that follow, both big-endian, then the data) or plain text. A text never
// begins with a NUL, so data that do carry a header; its count is checked
// against a cap before anything is allocated and must match the bytes that
// arrive.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "mbutil.h"
#include "utlcomp.h"
#include "utlparray.h"
#include "utltext.h"
#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqchunks.h"
#include "zqcopy.h"
#include "zqentry.h"
#include "zqexport.h"
#include "zqfree.h"
#include "zqheap.h"
#include "zqmenu.h"
#include "zqrecorders.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"
#include "../convert/zqcvnames.h"
#include "../wire/zqxdrtext.h"

namespace zqexportcalls {

constexpr ServerCall kImport{CallImportV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kUnImport{CallUnImportV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};

// From this many items an export waits the extra-long time-out.
constexpr uint32_t kManyExportItems = 10;
// An import chunk leaves this much of the response size to the rest of
// the request.
constexpr int32_t kImportRoom = 500;
constexpr uint32_t kExportHeader = 8;
// The most export data a header may announce.
constexpr uint32_t kMaxExportBytes = 256u << 20;

ServerCall ExportCall(const ZQStructItemList &items) {
  return {CallExportV11, kListClass, items.numItems >= kManyExportItems ? kExtraLongTimeout : kLongTimeout,
          ZQERR_TIMEOUT_READ, kFastClass};
}

uint32_t BigEndianWord(const unsigned char *p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The caller's items as they travel: a copy whose selected elements are
// counted texts, released with its wire coding. No items travel as the
// empty list.
class ItemsOnWire {
 public:
  ItemsOnWire() = default;
  ~ItemsOnWire() { xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQStructItemList), reinterpret_cast<char *>(&wire_)); }
  ItemsOnWire(const ItemsOnWire &) = delete;
  ItemsOnWire &operator=(const ItemsOnWire &) = delete;

  // Adds a failure of the copy or its conversion as an error; false then.
  bool Take(const ZQStructItemList *given, ZQStatusList *status) {
    if (!given) return true;
    int failed = CopyZQStructItemList(&wire_, given);
    if (!failed) failed = ConvertStructItemListToWire(&wire_);
    if (!failed) return true;
    AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
    return false;
  }
  const ZQStructItemList &get() const { return wire_; }

 private:
  ZQStructItemList wire_{};
};

// The export data as the chunks bring them (see the top of the file).
class ExportData {
 public:
  ExportData() = default;
  ~ExportData() { ZQFree(bytes_); }
  ExportData(const ExportData &) = delete;
  ExportData &operator=(const ExportData &) = delete;

  // One chunk's bytes; 0 or the message that refuses them. The layout is
  // known once the first 8 bytes are in, whatever chunks brought them.
  int Add(const char *p, size_t n) {
    if (!n) return 0;
    if (headed_ && n > announced_ - size_) return ZQERR_UNCOMPRESS;
    if (!Reserve(headed_ ? size_ + n : std::max(size_ + n, 2 * size_))) return ZQERR_NO_MEMORY;
    memcpy(bytes_ + size_, p, n);
    size_ += n;
    bytes_[size_] = 0;
    if (decided_ || size_ < kExportHeader) return 0;
    decided_ = true;
    const auto *u = reinterpret_cast<const unsigned char *>(bytes_);
    if (u[0] != 0) return 0;
    headed_ = true;
    compressed_ = BigEndianWord(u) != 0;
    announced_ = BigEndianWord(u + 4);
    size_ -= kExportHeader;
    memmove(bytes_, bytes_ + kExportHeader, size_);
    bytes_[size_] = 0;
    if (announced_ > kMaxExportBytes || size_ > announced_) return ZQERR_UNCOMPRESS;
    return Reserve(announced_) ? 0 : ZQERR_NO_MEMORY;
  }

  // After the last chunk: the text on the library's heap (null when no
  // byte arrived) and its length. 0 or the message of the failure.
  int Finish(char **text, size_t *length) {
    *text = nullptr;
    *length = 0;
    // Data that begin with a NUL but end before a whole header are none.
    if ((!decided_ && size_ && bytes_[0] == 0) || (headed_ && size_ != announced_)) return ZQERR_UNCOMPRESS;
    if (!compressed_) {
      *text = bytes_;
      *length = size_;
      bytes_ = nullptr;
      return 0;
    }
    char *plain = nullptr;
    unsigned int plainLength = 0;
    if (UtlUncompressBuffer(bytes_, static_cast<int>(size_), &plain, &plainLength) != 0 || !plain) {
      free(plain);
      return ZQERR_UNCOMPRESS;
    }
    *text = static_cast<char *>(ZQMalloc(size_t(plainLength) + 1));
    if (!*text) {
      free(plain);
      return ZQERR_NO_MEMORY;
    }
    memcpy(*text, plain, plainLength);
    (*text)[plainLength] = 0;
    *length = plainLength;
    free(plain);
    return 0;
  }

 private:
  // Room for size bytes and a terminator.
  bool Reserve(size_t size) {
    if (size < capacity_) return true;
    char *grown = static_cast<char *>(ZQRealloc(bytes_, size + 1));
    if (!grown) return false;
    bytes_ = grown;
    capacity_ = size + 1;
    return true;
  }

  bool decided_ = false, headed_ = false, compressed_ = false;
  char *bytes_ = nullptr;
  size_t size_ = 0, capacity_ = 0;
  uint32_t announced_ = 0;
};

// A text from one code set into another, into a new buffer on the
// library's heap (*out null when nothing changed it); while the code set
// is Japanese the encoding of its XML declaration becomes the target's.
// 0, 154, or 156 when checked and the text is not valid in its own set.
int ConvertWhole(const char *text, int from, int to, bool checked, char **out) {
  *out = nullptr;
  if (from != to) {
    *out = static_cast<char *>(ZQMalloc(2 * strlen(text) + 1));
    if (!*out) return ZQERR_NO_MEMORY;
    if (checked && !ConvertCharsetChecked(text, *out, from, to)) {
      ZQFree(*out);
      *out = nullptr;
      return ZQERR_BAD_IMPORT_TEXT;
    }
    if (!checked) ConvertCharset(text, *out, from, to);
  }
  if (!mbIsJapanese()) return 0;
  char *rewritten = nullptr;
  UtlReplaceXmlEncoding(*out ? *out : text, to, &rewritten);
  if (!rewritten) return 0;
  char *copy = ZQStrDup(rewritten);
  UtlFree(rewritten);
  if (!copy) return ZQERR_NO_MEMORY;
  ZQFree(*out);
  *out = copy;
  return 0;
}

// A lock key fills its field with at most 30 characters and its end.
int CheckLock(const ZQWorkflowLockStruct *lock, ZQStatusList *status) {
  if (!lock || strnlen(lock->lockKey, sizeof lock->lockKey) < sizeof lock->lockKey) return 0;
  return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, "lockKey");
}

// Both exports: the text into *text, or written to file when toFile.
int Export(ZQControlStruct *control, const ZQStructItemList *items, const char *displayTag, uint32_t vuiType,
           const ZQWorkflowLockStruct *lock, char **text, FILE *file, bool toFile, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckExportItems(items, false, status)) >= ZQRETURN_ERROR) return result;
  if (toFile ? !file : !text)
    return AddStatus(status, ZQRETURN_ERROR, toFile ? ZQERR_READ_ATTACHMENT : ZQERR_NO_RESULT_OUTPUT, nullptr);
  if ((result = CheckLock(lock, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordExportCall(items, displayTag, vuiType, lock); });
  ZQExportRequest request{};
  if ((result = call.Prepare(kListClass, &request.control)) > ZQRETURN_WARNING) return result;
  ItemsOnWire wire;
  if (!wire.Take(items, status)) return ZQRETURN_ERROR;
  request.items = wire.get();
  request.displayTag = const_cast<char *>(displayTag ? displayTag : "");
  request.vuiType = vuiType;
  if (lock) request.lock = *lock;

  ApiSession &session = call.session();
  ExportData data;
  bool ok = DownloadInChunks(session, control, ExportCall(*items), &request.control, &request, true,
                             [&](void *reply) -> long {
    auto *r = static_cast<ZQExportResult *>(reply);
    size_t n = r->part.text ? r->part.length : 0;
    // A chunk that comes with an error carries nothing to keep.
    if (HighestMessageType(&r->status) >= ZQRETURN_ERROR) return static_cast<long>(n);
    if (int refused = data.Add(r->part.text, n)) return AddStatus(status, ZQRETURN_ERROR, refused, nullptr), -1;
    return static_cast<long>(n);
  }, status);
  if (!ok) return FailedResult(status);

  char *joined = nullptr;
  size_t length = 0;
  if (int failed = data.Finish(&joined, &length)) return AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  if (!joined) return call.Result();
  char *converted = nullptr;
  if (int failed = ConvertWhole(joined, session.wire.serverCodeSet, session.wire.clientCodeSet, false, &converted)) {
    ZQFree(joined);
    return AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  }
  if (converted) {
    ZQFree(joined);
    joined = converted;
    length = strlen(joined);
  }
  if (!toFile) {
    *text = joined;
    return call.Result();
  }
  bool written = fwrite(joined, 1, length, file) == length && fflush(file) == 0;
  ZQFree(joined);
  if (!written) return AddStatus(status, ZQRETURN_ERROR, ZQERR_WRITE_FILE, strerror(errno));
  return call.Result();
}

// Import and un-import: the text converted, compressed when it can be, and
// sent in chunks; the server's word on every chunk is kept and the sending
// goes on after an error. An un-import may send a text the conversion
// emptied.
int Import(ZQControlStruct *control, const ZQStructItemList *items, const char *text, uint32_t option,
           const ServerCall &server, RecordedCall recorded, bool refuseEmpty, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckExportItems(items, true, status)) >= ZQRETURN_ERROR) return result;
  if (!text || !*text) return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_IMPORT_TEXT, nullptr);
  call.Record([&] { RecordImportCall(recorded, items, option); });
  ZQImportRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  ApiSession &session = call.session();
  char *converted = nullptr;
  if (int failed = ConvertWhole(text, session.wire.clientCodeSet, session.wire.serverCodeSet, true, &converted))
    return AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  const char *plain = converted ? converted : text;
  if (refuseEmpty && !*plain) {
    ZQFree(converted);
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_IMPORT_TEXT, nullptr);
  }
  size_t plainLength = strlen(plain);
  char *packed = nullptr;
  unsigned int packedLength = 0;
  const char *bytes = plain;
  size_t size = plainLength + 1;
  if (UtlCompressBuffer(0, plain, static_cast<int>(plainLength), &packed, &packedLength) == 0 && packed) {
    bytes = packed;
    size = packedLength;
  }
  ItemsOnWire wire;
  if (!wire.Take(items, status)) {
    free(packed);
    ZQFree(converted);
    return ZQRETURN_ERROR;
  }
  request.items = wire.get();
  request.option = option;
  request.control.partSize = static_cast<uint32_t>(session.responseSize);
  size_t chunk = static_cast<size_t>(std::max<int32_t>(session.responseSize - kImportRoom, 1));
  bool arrived = true;
  for (size_t sent = 0; arrived && sent < size;) {
    size_t n = std::min(size - sent, chunk);
    request.control.lastPart = sent + n == size ? 1 : 0;
    request.part = {static_cast<uint32_t>(n), const_cast<char *>(bytes + sent)};
    arrived = false;
    ReplyWords words{};
    SendChunk(session, control, server, &request, true, [&](void *, ReplyWords *w) {
      arrived = true;
      words = *w;
      return true;
    }, status);
    ContinueTransfer(&request.control, words);
    sent += n;
  }
  free(packed);
  ZQFree(converted);
  return arrived ? call.Result() : FailedResult(status);
}

}  // namespace zqexportcalls

extern "C" int ZQExport(ZQControlStruct *control, const ZQStructItemList *items, const char *displayTag,
                        uint32_t vuiType, const ZQWorkflowLockStruct *lock, char **text, ZQStatusList *status) {
  if (text) *text = nullptr;
  return zqexportcalls::Export(control, items, displayTag, vuiType, lock, text, nullptr, false, status);
}

// Without a lock none is sent. Nothing is written when no byte arrived.
extern "C" int ZQExportToFile(ZQControlStruct *control, const ZQStructItemList *items, const char *displayTag,
                              uint32_t vuiType, const ZQWorkflowLockStruct *lock, FILE *file, ZQStatusList *status) {
  return zqexportcalls::Export(control, items, displayTag, vuiType, lock, nullptr, file, true, status);
}

extern "C" int ZQImport(ZQControlStruct *control, const ZQStructItemList *items, const char *text, uint32_t option,
                        ZQStatusList *status) {
  return zqexportcalls::Import(control, items, text, option, zqexportcalls::kImport, RecordedCall::kImport, true,
                               status);
}

extern "C" int ZQUnImport(ZQControlStruct *control, const ZQStructItemList *items, const char *text,
                          uint32_t option, ZQStatusList *status) {
  return zqexportcalls::Import(control, items, text, option, zqexportcalls::kUnImport, RecordedCall::kUnImport, false,
                               status);
}

// The whole file, read from its start, goes to ZQImport; no file or an
// empty one is refused before any call.
extern "C" int ZQImportFromFile(ZQControlStruct *control, const ZQStructItemList *items, FILE *file,
                                uint32_t option, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  long size = -1;
  if (file && fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  if (size <= 0) return AddStatus(status, ZQRETURN_ERROR, ZQERR_READ_ATTACHMENT, nullptr);
  rewind(file);
  char *text = static_cast<char *>(ZQMalloc(static_cast<size_t>(size) + 1));
  if (!text) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  size_t got = fread(text, 1, static_cast<size_t>(size), file);
  text[got] = 0;
  int result = ZQImport(control, items, text, option, status);
  ZQFree(text);
  return result;
}
