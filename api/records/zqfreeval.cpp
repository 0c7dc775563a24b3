// Free functions of values, names, basic lists, entries, diaries, status
// histories and status lists.
#include <string.h>

#include "zqrelease.h"

namespace zqfreeval {

// One body for every list whose items own nothing.
struct PlainList {
  uint32_t numItems;
  void *items;
};

template <class List>
void FreePlain(List *list, ZQBoolean freeStruct) {
  static_assert(sizeof(List) == sizeof(PlainList) && offsetof(List, items) == offsetof(PlainList, items));
  zqrec::Release(list, freeStruct, [](List *l) { zqrec::ReleaseArray(l); });
}

template <class ListList>
void FreePlainListList(ListList *list, ZQBoolean freeStruct) {
  zqrec::Release(list, freeStruct,
                 [](ListList *l) { zqrec::ReleaseItems(l, [](auto *inner) { zqrec::ReleaseArray(inner); }); });
}

void FreeValueContents(ZQValueStruct *v) {
  switch (v->dataType) {
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      ZQFree(v->u.charVal);
      break;
    case ZQDATA_TYPE_BYTES:
      FreeZQByteList(v->u.byteListVal, 1);
      break;
    case ZQDATA_TYPE_ATTACH:
      FreeZQAttachStruct(v->u.attachVal, 1);
      break;
    case ZQDATA_TYPE_CURRENCY:
      zqrec::FreeCurrencyStruct(v->u.currencyVal, 1);
      break;
    case ZQDATA_TYPE_COORDS:
      FreeZQCoordList(v->u.coordListVal, 1);
      break;
    default:
      break;
  }
  memset(v, 0, sizeof *v);
}

void FreeFieldValueBody(ZQFieldValueList *list) {
  zqrec::ReleaseItems(list, [](ZQFieldValueStruct *item) { FreeValueContents(&item->value); });
}

}  // namespace zqfreeval

namespace zqrec {

void FreeCurrencyStruct(ZQCurrencyStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCurrencyStruct *c) {
    ReleaseText(&c->value);
    ReleaseItems(&c->funcList, [](ZQFuncCurrencyStruct *f) { ReleaseText(&f->value); });
  });
}

}  // namespace zqrec

extern "C" {

#define ZQ_PLAIN_LIST(Type, Name) \
  void Name(Type *value, ZQBoolean freeStruct) { zqfreeval::FreePlain(value, freeStruct); }
ZQ_PLAIN_LIST(ZQBooleanList, FreeZQBooleanList)
ZQ_PLAIN_LIST(ZQCoordList, FreeZQCoordList)
ZQ_PLAIN_LIST(ZQDisplayList, FreeZQDisplayList)
ZQ_PLAIN_LIST(ZQEntryIdList, FreeZQEntryIdList)
ZQ_PLAIN_LIST(ZQEntryListFieldList, FreeZQEntryListFieldList)
ZQ_PLAIN_LIST(ZQFullTextInfoRequestList, FreeZQFullTextInfoRequestList)
ZQ_PLAIN_LIST(ZQIndexList, FreeZQIndexList)
ZQ_PLAIN_LIST(ZQInternalIdList, FreeZQInternalIdList)
ZQ_PLAIN_LIST(ZQNameList, FreeZQNameList)
ZQ_PLAIN_LIST(ZQPermissionList, FreeZQPermissionList)
ZQ_PLAIN_LIST(ZQServerInfoRequestList, FreeZQServerInfoRequestList)
ZQ_PLAIN_LIST(ZQServerNameList, FreeZQServerNameList)
ZQ_PLAIN_LIST(ZQSortList, FreeZQSortList)
ZQ_PLAIN_LIST(ZQStatusHistoryList, FreeZQStatusHistoryList)
ZQ_PLAIN_LIST(ZQContainerTypeList, FreeZQContainerTypeList)
ZQ_PLAIN_LIST(ZQTimestampList, FreeZQTimestampList)
ZQ_PLAIN_LIST(ZQUnsignedIntList, FreeZQUnsignedIntList)
ZQ_PLAIN_LIST(ZQFieldMappingList, FreeZQFieldMappingList)
ZQ_PLAIN_LIST(ZQContainerOwnerObjList, FreeZQContainerOwnerObjList)
ZQ_PLAIN_LIST(ZQAccessNameList, FreeZQAccessNameList)
ZQ_PLAIN_LIST(ZQLocalizedRequestList, FreeZQLocalizedRequestList)
ZQ_PLAIN_LIST(ZQHostIDTypeList, FreeZQHostIDTypeList)
ZQ_PLAIN_LIST(ZQRoleInfoList, FreeZQRoleInfoList)
#undef ZQ_PLAIN_LIST

void FreeZQReferenceTypeList(ZQReferenceTypeList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQReferenceTypeList *l) { zqrec::ReleaseArray(l); });
}

#define ZQ_PLAIN_LIST_LIST(Type, Name) \
  void Name(Type *value, ZQBoolean freeStruct) { zqfreeval::FreePlainListList(value, freeStruct); }
ZQ_PLAIN_LIST_LIST(ZQBooleanListList, FreeZQBooleanListList)
ZQ_PLAIN_LIST_LIST(ZQEntryIdListList, FreeZQEntryIdListList)
ZQ_PLAIN_LIST_LIST(ZQInternalIdListList, FreeZQInternalIdListList)
ZQ_PLAIN_LIST_LIST(ZQEntryListFieldListList, FreeZQEntryListFieldListList)
ZQ_PLAIN_LIST_LIST(ZQIndexListList, FreeZQIndexListList)
ZQ_PLAIN_LIST_LIST(ZQSortListList, FreeZQSortListList)
#undef ZQ_PLAIN_LIST_LIST

void FreeZQValueStruct(ZQValueStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, zqfreeval::FreeValueContents);
}

void FreeZQValueList(ZQValueList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQValueList *l) { zqrec::ReleaseItems(l, zqfreeval::FreeValueContents); });
}

void FreeZQValueListList(ZQValueListList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct,
                 [](ZQValueListList *l) { zqrec::ReleaseItems(l, [](ZQValueList *row) { FreeZQValueList(row, 0); }); });
}

void FreeZQFieldValueStruct(ZQFieldValueStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQFieldValueStruct *f) { zqfreeval::FreeValueContents(&f->value); });
}

void FreeZQFieldValueList(ZQFieldValueList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, zqfreeval::FreeFieldValueBody);
}

// A server information list has the layout of a field value list.
void FreeZQServerInfoList(ZQServerInfoList *value, ZQBoolean freeStruct) {
  static_assert(sizeof(ZQServerInfoStruct) == sizeof(ZQFieldValueStruct) &&
                offsetof(ZQServerInfoStruct, value) == offsetof(ZQFieldValueStruct, value));
  FreeZQFieldValueList(reinterpret_cast<ZQFieldValueList *>(value), freeStruct);
}

void FreeZQFieldValueListList(ZQFieldValueListList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct,
                 [](ZQFieldValueListList *l) { zqrec::ReleaseItems(l, zqfreeval::FreeFieldValueBody); });
}

// A byte count of 0 leaves the pointer as it is: it was never the list's.
void FreeZQByteList(ZQByteList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQByteList *b) {
    if (b->numItems != 0) {
      ZQFree(b->bytes);
      b->bytes = nullptr;
      b->numItems = 0;
    }
  });
}

void FreeZQBufStruct(ZQBufStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQBufStruct *b) {
    ZQFree(b->buffer);
    b->buffer = nullptr;
    b->bufSize = 0;
  });
}

void FreeZQLocStruct(ZQLocStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQLocStruct *loc) {
    if (loc->locType == ZQLOC_FILENAME)
      zqrec::ReleaseText(&loc->u.filename);
    else if (loc->locType == ZQLOC_BUFFER)
      FreeZQBufStruct(&loc->u.buf, 0);
    memset(loc, 0, sizeof *loc);
  });
}

void FreeZQAttachStruct(ZQAttachStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQAttachStruct *a) {
    zqrec::ReleaseText(&a->name);
    FreeZQLocStruct(&a->loc, 0);
    a->origSize = 0;
    a->compSize = 0;
  });
}

void FreeZQEntryListList(ZQEntryListList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQEntryListList *l) {
    zqrec::ReleaseItems(l, [](ZQEntryListStruct *e) {
      zqrec::ReleaseText(&e->shortDesc);
      zqrec::ReleaseArray(&e->entryId);
    });
  });
}

void FreeZQEntryListFieldValueStruct(ZQEntryListFieldValueStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQEntryListFieldValueStruct *e) {
    zqrec::ReleaseArray(&e->entryId);
    FreeZQFieldValueList(e->entryValues, 1);
    e->entryValues = nullptr;
  });
}

void FreeZQEntryListFieldValueList(ZQEntryListFieldValueList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQEntryListFieldValueList *l) {
    zqrec::ReleaseItems(l, [](ZQEntryListFieldValueStruct *e) { FreeZQEntryListFieldValueStruct(e, 0); });
  });
}

void FreeZQStatisticsResultList(ZQStatisticsResultList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQStatisticsResultList *l) {
    zqrec::ReleaseItems(l, [](ZQStatisticsResultStruct *r) {
      FreeZQValueList(&r->groupByValues, 0);
      zqfreeval::FreeValueContents(&r->result);
    });
  });
}

void FreeZQEntryBlockStruct(ZQEntryBlockStruct *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQEntryBlockStruct *b) {
    ZQFree(b->block);
    b->block = nullptr;
    b->blockSize = 0;
  });
}

void FreeZQEntryBlockList(ZQEntryBlockList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQEntryBlockList *l) {
    zqrec::ReleaseItems(l, [](ZQEntryBlockStruct *b) { FreeZQEntryBlockStruct(b, 0); });
  });
}

void FreeZQBulkEntryReturn(ZQBulkEntryReturn *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQBulkEntryReturn *r) {
    switch (r->callType) {
      case ZQBULK_CREATE:
      case ZQBULK_MERGE:
        FreeZQStatusList(&r->u.createReturn.status, 0);
        break;
      case ZQBULK_SET:
      case ZQBULK_DELETE:
      case ZQBULK_XML_DELETE:
        FreeZQStatusList(&r->u.status, 0);
        break;
      case ZQBULK_XML_CREATE:
      case ZQBULK_XML_SET:
        zqrec::ReleaseText(&r->u.xmlReturn.document);
        FreeZQStatusList(&r->u.xmlReturn.status, 0);
        break;
      default:
        break;
    }
    memset(r, 0, sizeof *r);
  });
}

void FreeZQBulkEntryReturnList(ZQBulkEntryReturnList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQBulkEntryReturnList *l) {
    zqrec::ReleaseItems(l, [](ZQBulkEntryReturn *r) { FreeZQBulkEntryReturn(r, 0); });
  });
}

void FreeZQSignalList(ZQSignalList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQSignalList *l) {
    zqrec::ReleaseItems(l, [](ZQSignalStruct *s) { zqrec::ReleaseText(&s->sigArgument); });
  });
}

void FreeZQStatusList(ZQStatusList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQStatusList *l) {
    zqrec::ReleaseItems(l, [](ZQStatusStruct *s) {
      zqrec::ReleaseText(&s->messageText);
      zqrec::ReleaseText(&s->appendedText);
    });
  });
}

void FreeZQTextStringList(ZQTextStringList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQTextStringList *l) { zqrec::ReleaseItems(l, zqrec::ReleaseText); });
}

void FreeZQDiaryList(ZQDiaryList *value, ZQBoolean freeStruct) {
  zqrec::Release(value, freeStruct, [](ZQDiaryList *l) {
    zqrec::ReleaseItems(l, [](ZQDiaryStruct *d) { zqrec::ReleaseText(&d->value); });
  });
}

}  // extern "C"
