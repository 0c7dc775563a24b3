// Command lines of administration structures: container owners and
// references, the items of export and import calls, localized-value
// requests, full-text settings and escalation times.
#include "zqcmdlog.h"

namespace {

// Export items whose type has this bit come from a newer item list form.
constexpr uint32_t kNewerStructItem = 0x40000000;

bool LocalizedRequestHasNumber(uint32_t type) {
  return type == 1 || type == 2 || type == 5 || type == 8 || type == 14;
}

}  // namespace

void RecordZQContainerOwnerObjList(const ZQContainerOwnerObjList *list) {
  RecordList(list, [](const ZQContainerOwnerObj &owner) {
    RecordNumber(owner.type);
    if (owner.type != 0 && owner.type != 1) RecordText(owner.ownerName);
  });
}

void RecordZQReferenceList(const ZQReferenceList *list) {
  RecordList(list, [](const ZQReferenceStruct &reference) {
    RecordLongText(reference.label);
    RecordLongText(reference.description);
    RecordNumber(reference.type);
    RecordNumber(reference.dataType);
    if (reference.dataType == ZQREF_DATA_SERVER_OBJECT) {
      RecordLongText(reference.u.name);
    } else if (reference.dataType == ZQREF_DATA_EXTERNAL) {
      RecordZQInternalIdList(&reference.u.extRef.permittedGroups);
      RecordValueBody(&reference.u.extRef.value);
    }
  });
}

void RecordZQStructItemList(const ZQStructItemList *list) {
  if (list && list->items && list->numItems)
    RecordNumber(list->items[0].type & kNewerStructItem ? 2 : 1);
  RecordList(list, [](const ZQStructItemStruct &item) {
    RecordNumber(item.type);
    RecordText(item.name);
    if (item.selectedElements.numItems && item.selectedElements.items) RecordZQNameList(&item.selectedElements);
  });
}

void RecordZQLocalizedRequest(const ZQLocalizedRequestStruct *request) {
  if (!request) return PrintToCommandLog("0\n\n");
  PrintToCommandLog("%u\n%s\n", request->messageType, request->name);
  if (LocalizedRequestHasNumber(request->messageType)) RecordNumber(static_cast<uint32_t>(request->number1));
}

void RecordZQLocalizedRequestList(const ZQLocalizedRequestList *list) {
  RecordList(list, [](const ZQLocalizedRequestStruct &request) { RecordZQLocalizedRequest(&request); });
}

void RecordZQFullTextInfoList(const ZQFullTextInfoList *list) {
  RecordList(list, [](const ZQFullTextInfoStruct &item) {
    RecordNumber(item.infoType);
    switch (item.infoType) {
      case ZQFULLTEXT_INFO_STOPWORD: RecordZQValueList(&item.u.valueList); break;
      case ZQFULLTEXT_INFO_COLLECTION_DIR:
      case ZQFULLTEXT_INFO_REINDEX:
      case ZQFULLTEXT_INFO_CASE_SENSITIVE_SRCH:
      case ZQFULLTEXT_INFO_STATE:
      case ZQFULLTEXT_INFO_FTS_MATCH_OP: RecordZQValueStruct(&item.u.value); break;
      default: break;
    }
  });
}

void RecordEscalationTime(const ZQEscalationTimeStruct *time) {
  if (!time) return;
  RecordNumber(time->escalationTmType);
  if (time->escalationTmType == ZQESCALATION_TYPE_INTERVAL) return RecordNumber(static_cast<uint32_t>(time->u.interval));
  RecordBitMask(static_cast<uint32_t>(time->u.date.monthday), 31);
  RecordBitMask(static_cast<uint32_t>(time->u.date.weekday), 7);
  RecordBitMask(static_cast<uint32_t>(time->u.date.hourmask), 24);
  RecordNumber(time->u.date.minute);
}
