// Deep copies of values, names, basic lists, entries, status lists,
// export items and support files.
#include "zqduplicate.h"
#include "zqrelease.h"

using namespace zqrec;

namespace {

// Names and export items are copied with room to grow, as the lists the
// library keeps of them are added to later.
uint32_t RoundedRoom(uint32_t count, uint32_t step) { return (count / step + 1) * step; }

int32_t CopyByteList(ZQByteList *dst, const ZQByteList *src) {
  *dst = *src;
  dst->bytes = nullptr;
  if (src->numItems == 0) return ZQCOPY_OK;
  uint32_t n = 0;
  return DupArray(&n, &dst->bytes, src->numItems, src->bytes, src->numItems);
}

// A location other than a file name or a set buffer is not copied.
int32_t CopyAttachBody(ZQAttachStruct *dst, const ZQAttachStruct *src) {
  *dst = *src;
  dst->name = nullptr;
  memset(&dst->loc, 0, sizeof dst->loc);
  ZQ_TRY(DupText(&dst->name, src->name));
  if (src->loc.locType == ZQLOC_FILENAME) {
    dst->loc.locType = ZQLOC_FILENAME;
    return DupText(&dst->loc.u.filename, src->loc.u.filename);
  }
  if (src->loc.locType == ZQLOC_BUFFER && src->loc.u.buf.bufSize != 0 && src->loc.u.buf.buffer) {
    dst->loc.locType = ZQLOC_BUFFER;
    return DupArray(&dst->loc.u.buf.bufSize, &dst->loc.u.buf.buffer, src->loc.u.buf.bufSize,
                    src->loc.u.buf.buffer, 0);
  }
  return ZQCOPY_OK;
}

int32_t CopyAttach(ZQAttachStruct *dst, const ZQAttachStruct *src) {
  return Copy(dst, src, CopyAttachBody, [](ZQAttachStruct *d) { FreeZQAttachStruct(d, 0); });
}

int32_t CopyCoords(ZQCoordList *dst, const ZQCoordList *src) { return DupArray(dst, src); }

int32_t CopyValueBody(ZQValueStruct *dst, const ZQValueStruct *src) {
  *dst = *src;
  switch (src->dataType) {
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      return DupText(&dst->u.charVal, src->u.charVal);
    case ZQDATA_TYPE_BYTES:
      return CopyNew(&dst->u.byteListVal, src->u.byteListVal, CopyByteList);
    case ZQDATA_TYPE_ATTACH:
      return CopyNew(&dst->u.attachVal, src->u.attachVal, CopyAttach);
    case ZQDATA_TYPE_CURRENCY:
      return CopyNew(&dst->u.currencyVal, src->u.currencyVal, CopyZQCurrencyStruct);
    case ZQDATA_TYPE_COORDS:
      return CopyNew(&dst->u.coordListVal, src->u.coordListVal, CopyCoords);
    default:
      return ZQCOPY_OK;
  }
}

void FreeValue(ZQValueStruct *v) { FreeZQValueStruct(v, 0); }

int32_t CopyStatusBody(ZQStatusStruct *dst, const ZQStatusStruct *src) {
  *dst = *src;
  dst->messageText = dst->appendedText = nullptr;
  // A server log note keeps room for its text in whole 8 KB blocks.
  if (src->messageType == ZQRETURN_OK && src->messageNum == 8914 && src->messageText) {
    size_t length = strlen(src->messageText);
    dst->messageText = static_cast<char *>(ZQMalloc((length / 8192 + 1) * 8192));
    if (!dst->messageText) return ZQCOPY_NO_MEMORY;
    memcpy(dst->messageText, src->messageText, length + 1);
  } else {
    ZQ_TRY(DupText(&dst->messageText, src->messageText));
  }
  return DupText(&dst->appendedText, src->appendedText);
}

void FreeStatus(ZQStatusStruct *s) {
  ReleaseText(&s->messageText);
  ReleaseText(&s->appendedText);
}

int32_t CopyStructItemBody(ZQStructItemStruct *dst, const ZQStructItemStruct *src) {
  *dst = *src;
  memset(&dst->selectedElements, 0, sizeof dst->selectedElements);
  if (src->selectedElements.numItems == 0) return ZQCOPY_OK;
  return CopyZQNameList(&dst->selectedElements, &src->selectedElements);
}

int32_t CopySupportFileBody(ZQSupportFileInfoStruct *dst, const ZQSupportFileInfoStruct *src) {
  *dst = *src;
  dst->bytes = nullptr;
  uint32_t n = 0;
  return DupArray(&n, &dst->bytes, src->numBytes, src->bytes, 0);
}

int32_t CopyEntryListFieldValueBody(ZQEntryListFieldValueStruct *dst, const ZQEntryListFieldValueStruct *src) {
  ZQ_TRY(DupArray(&dst->entryId, &src->entryId));
  return CopyNew(&dst->entryValues, src->entryValues, CopyZQFieldValueList);
}

}  // namespace

extern "C" {

int32_t CopyZQValue(ZQValueStruct *dst, const ZQValueStruct *src) {
  return Copy(dst, src, CopyValueBody, FreeValue);
}

int32_t CopyZQValueList(ZQValueList *dst, const ZQValueList *src) {
  return Copy(dst, src, [](ZQValueList *d, const ZQValueList *s) { return CopyItems(d, s, CopyZQValue); },
              [](ZQValueList *d) { FreeZQValueList(d, 0); });
}

int32_t CopyZQFieldValueStruct(ZQFieldValueStruct *dst, const ZQFieldValueStruct *src) {
  if (dst) memset(dst, 0, sizeof *dst);
  return Copy(
      dst, src,
      [](ZQFieldValueStruct *d, const ZQFieldValueStruct *s) {
        d->fieldId = s->fieldId;
        return CopyZQValue(&d->value, &s->value);
      },
      [](ZQFieldValueStruct *d) { FreeZQFieldValueStruct(d, 0); });
}

int32_t CopyZQFieldValueList(ZQFieldValueList *dst, const ZQFieldValueList *src) {
  return Copy(
      dst, src,
      [](ZQFieldValueList *d, const ZQFieldValueList *s) { return CopyItems(d, s, CopyZQFieldValueStruct); },
      [](ZQFieldValueList *d) { FreeZQFieldValueList(d, 0); });
}

int32_t CopyZQCurrencyStruct(ZQCurrencyStruct *dst, const ZQCurrencyStruct *src) {
  return Copy(
      dst, src,
      [](ZQCurrencyStruct *d, const ZQCurrencyStruct *s) {
        *d = *s;
        d->value = nullptr;
        memset(&d->funcList, 0, sizeof d->funcList);
        ZQ_TRY(DupText(&d->value, s->value));
        return CopyItems(&d->funcList, &s->funcList, [](ZQFuncCurrencyStruct *fd, const ZQFuncCurrencyStruct *fs) {
          memcpy(fd->currencyCode, fs->currencyCode, sizeof fd->currencyCode);
          return DupText(&fd->value, fs->value);
        });
      },
      [](ZQCurrencyStruct *d) { FreeCurrencyStruct(d, 0); });
}

#define ZQ_FLAT_COPY(Type, Name, Room)                                                                   \
  int32_t Name(Type *dst, const Type *src) {                                                            \
    return Copy(dst, src, [](Type *d, const Type *s) { return DupArray(d, s, Room); }, \
                [](Type *d) { ReleaseArray(d); });                                                       \
  }
ZQ_FLAT_COPY(ZQCurrencyDetailList, CopyZQCurrencyDetailList, 0)
ZQ_FLAT_COPY(ZQNameList, CopyZQNameList, RoundedRoom(s->numItems, 10))
ZQ_FLAT_COPY(ZQAccessNameList, CopyZQAccessNameList, 0)
ZQ_FLAT_COPY(ZQInternalIdList, CopyZQInternalIdList, 0)
ZQ_FLAT_COPY(ZQInternalIdList, CopyZQInternalIdListRounded, RoundedRoom(s->numItems, 100))
ZQ_FLAT_COPY(ZQEntryIdList, CopyZQEntryIdList, 0)
ZQ_FLAT_COPY(ZQEntryListFieldList, CopyZQEntryListFieldList, 0)
ZQ_FLAT_COPY(ZQPermissionList, CopyZQPermissionList, 0)
ZQ_FLAT_COPY(ZQSortList, CopyZQSortList, 0)
ZQ_FLAT_COPY(ZQEnumItemList, CopyZQEnumItemList, 0)
ZQ_FLAT_COPY(ZQEnumItemList, CopyZQEnumItemListFlat, 0)
ZQ_FLAT_COPY(ZQIndexList, CopyZQIndexList, 0)
#undef ZQ_FLAT_COPY

int32_t CopyZQPairList(void *dst, const void *src) {
  return CopyZQPermissionList(static_cast<ZQPermissionList *>(dst), static_cast<const ZQPermissionList *>(src));
}

int32_t CopyZQTextStringList(ZQTextStringList *dst, const ZQTextStringList *src) {
  return Copy(
      dst, src,
      [](ZQTextStringList *d, const ZQTextStringList *s) {
        return CopyItems(d, s, [](char **td, char *const *ts) { return DupText(td, *ts); });
      },
      [](ZQTextStringList *d) { FreeZQTextStringList(d, 0); });
}

int32_t CopyZQEntryListFieldValueList(ZQEntryListFieldValueList *dst, const ZQEntryListFieldValueList *src) {
  return Copy(
      dst, src,
      [](ZQEntryListFieldValueList *d, const ZQEntryListFieldValueList *s) {
        return CopyItems(d, s, CopyEntryListFieldValueBody);
      },
      [](ZQEntryListFieldValueList *d) { FreeZQEntryListFieldValueList(d, 0); });
}

int32_t CopyZQStatusStruct(ZQStatusStruct *dst, const ZQStatusStruct *src) {
  return Copy(dst, src, CopyStatusBody, FreeStatus);
}

int32_t CopyZQStatusList(ZQStatusList *dst, const ZQStatusList *src) {
  return Copy(
      dst, src, [](ZQStatusList *d, const ZQStatusList *s) { return CopyItems(d, s, CopyZQStatusStruct); },
      [](ZQStatusList *d) { FreeZQStatusList(d, 0); });
}

int32_t CopyZQStructItemStruct(ZQStructItemStruct *dst, const ZQStructItemStruct *src) {
  return Copy(dst, src, CopyStructItemBody, FreeStructItemBody);
}

int32_t CopyZQStructItemList(ZQStructItemList *dst, const ZQStructItemList *src) {
  return Copy(
      dst, src,
      [](ZQStructItemList *d, const ZQStructItemList *s) {
        uint32_t n = s->numItems;
        d->numItems = 0;
        d->items = nullptr;
        if (n == 0 || !s->items) return ZQCOPY_OK;
        d->items = static_cast<ZQStructItemStruct *>(ZQCalloc(RoundedRoom(n, 10), sizeof(ZQStructItemStruct)));
        if (!d->items) return ZQCOPY_NO_MEMORY;
        d->numItems = n;
        for (uint32_t i = 0; i < n; ++i) ZQ_TRY(CopyZQStructItemStruct(&d->items[i], &s->items[i]));
        return ZQCOPY_OK;
      },
      [](ZQStructItemList *d) { FreeZQStructItemList(d, 0); });
}

int32_t CopyZQSupportFileInfoStruct(ZQSupportFileInfoStruct *dst, const ZQSupportFileInfoStruct *src) {
  return Copy(dst, src, CopySupportFileBody, FreeSupportFileBody);
}

int32_t CopyZQSupportFileInfoList(ZQSupportFileInfoList *dst, const ZQSupportFileInfoList *src) {
  return Copy(
      dst, src,
      [](ZQSupportFileInfoList *d, const ZQSupportFileInfoList *s) {
        return CopyItems(d, s, CopyZQSupportFileInfoStruct);
      },
      [](ZQSupportFileInfoList *d) { FreeZQSupportFileInfoList(d, 0); });
}

}  // extern "C"
