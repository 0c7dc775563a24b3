// Attachment values going out and coming in (see zqattach.h). A stated
// original size below the file's length sends only that many leading bytes.
// Compressed and raw buffers are told apart by the container's own header,
// so a buffer that could not be compressed travels as it is.
#include "zqattach.h"

#include <stdio.h>
#include <stdlib.h>

#include "utlcomp.h"
#include "zqentry.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace {

// Compresses data into the attachment's buffer; on failure the raw bytes
// are kept. Takes ownership of data.
void SetBuffer(ZQAttachStruct *a, int32_t originalSize, unsigned char *data, uint32_t length) {
  char *packed = nullptr;
  unsigned int packedLength = 0;
  if (length && UtlCompressBuffer(0, reinterpret_cast<const char *>(data), static_cast<int>(length),
                                  &packed, &packedLength) == 0 && packed) {
    ZQFree(data);
    data = static_cast<unsigned char *>(ZQHeapAdopt(packed));
    length = packedLength;
  } else {
    free(packed);
  }
  a->loc.locType = ZQLOC_BUFFER;
  a->loc.u.buf = {length, data};
  a->origSize = originalSize;
  a->compSize = static_cast<int32_t>(length);
}

// No bytes travel as location type 0 with an empty buffer and sizes 0,
// whatever sizes the caller stated.
void SetEmpty(ZQAttachStruct *a) {
  a->loc.locType = 0;
  a->loc.u.buf = {0, nullptr};
  a->origSize = 0;
  a->compSize = 0;
}

int LoadFile(ZQAttachStruct *a, ZQStatusList *status) {
  char *name = a->loc.u.filename;
  FILE *f = name ? fopen(name, "rb") : nullptr;
  if (!f) return AddStatus(status, ZQRETURN_ERROR, ZQERR_OPEN_FILE, name);
  long length = -1;
  if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
  if (length < 0 || fseek(f, 0, SEEK_SET) != 0 || length > INT32_MAX) {
    fclose(f);
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_READ_ATTACHMENT, name);
  }
  if (length == 0) {
    fclose(f);
    ZQFree(name);
    SetEmpty(a);
    return ZQRETURN_OK;
  }
  size_t wanted = a->origSize > 0 && a->origSize < length ? static_cast<size_t>(a->origSize)
                                                            : static_cast<size_t>(length);
  unsigned char *data = static_cast<unsigned char *>(ZQMalloc(wanted));
  if (!data) {
    fclose(f);
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  }
  size_t got = fread(data, 1, wanted, f);
  fclose(f);
  if (got == 0) {
    ZQFree(data);
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_READ_ATTACHMENT, name);
  }
  ZQFree(name);
  SetBuffer(a, static_cast<int32_t>(got), data, static_cast<uint32_t>(got));
  return ZQRETURN_OK;
}

int LoadBuffer(ZQAttachStruct *a) {
  ZQBufStruct buf = a->loc.u.buf;
  if (!buf.buffer || !buf.bufSize) {
    ZQFree(buf.buffer);
    SetEmpty(a);
    return ZQRETURN_OK;
  }
  SetBuffer(a, static_cast<int32_t>(buf.bufSize), buf.buffer, buf.bufSize);
  return ZQRETURN_OK;
}

}  // namespace

int LoadAttachmentsOfFieldValues(ZQFieldValueList *list, ZQStatusList *status) {
  for (uint32_t i = 0; list && i < list->numItems; ++i) {
    ZQValueStruct *v = &list->items[i].value;
    if (v->dataType != ZQDATA_TYPE_ATTACH || !v->u.attachVal) continue;
    ZQAttachStruct *a = v->u.attachVal;
    if (a->origSize < 0) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NEGATIVE_SIZE, nullptr);
    int rc = ZQRETURN_OK;
    switch (a->loc.locType) {
      case 0:
        SetEmpty(a);
        break;
      case ZQLOC_FILENAME:
        rc = LoadFile(a, status);
        break;
      case ZQLOC_BUFFER:
        rc = LoadBuffer(a);
        break;
      default:
        rc = AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_LOCATION, nullptr);
    }
    if (rc >= ZQRETURN_ERROR) return rc;
  }
  return ZQRETURN_OK;
}

int UncompressAttachmentsOfFieldValues(ZQFieldValueList *list, ZQStatusList *status) {
  for (uint32_t i = 0; list && i < list->numItems; ++i) {
    ZQValueStruct *v = &list->items[i].value;
    if (v->dataType != ZQDATA_TYPE_ATTACH || !v->u.attachVal) continue;
    ZQAttachStruct *a = v->u.attachVal;
    if (a->loc.locType != ZQLOC_BUFFER || a->compSize <= 0 || !a->loc.u.buf.buffer) continue;
    char *plain = nullptr;
    unsigned int plainLength = 0;
    if (UtlUncompressBuffer(reinterpret_cast<const char *>(a->loc.u.buf.buffer),
                            static_cast<int>(a->loc.u.buf.bufSize), &plain, &plainLength) != 0) {
      free(plain);
      return AddStatus(status, ZQRETURN_ERROR, ZQERR_UNCOMPRESS, nullptr);
    }
    if (!plain) continue;  // not a container: the bytes arrived as they are
    ZQFree(a->loc.u.buf.buffer);
    a->loc.u.buf = {plainLength, static_cast<unsigned char *>(ZQHeapAdopt(plain))};
  }
  return ZQRETURN_OK;
}
