// Free functions of the administration records: groups, users and
// full-text settings (server information lists share the field value
// list's body).
#include <string.h>

#include "zqrelease.h"

using namespace zqrec;

extern "C" {

void FreeZQGroupInfoList(ZQGroupInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct,
          [](ZQGroupInfoList *l) { ReleaseItems(l, [](ZQGroupInfoStruct *g) { ReleaseArray(&g->groupName); }); });
}

void FreeZQUserInfoList(ZQUserInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct,
          [](ZQUserInfoList *l) { ReleaseItems(l, [](ZQUserInfoStruct *u) { ReleaseText(&u->emailAddr); }); });
}

// Tags outside 1 to 6 own nothing.
void FreeZQFullTextInfoList(ZQFullTextInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFullTextInfoList *l) {
    ReleaseItems(l, [](ZQFullTextInfoStruct *f) {
      if (f->infoType == ZQFULLTEXT_INFO_STOPWORD)
        FreeZQValueList(&f->u.valueList, 0);
      else if (f->infoType >= ZQFULLTEXT_INFO_COLLECTION_DIR && f->infoType <= ZQFULLTEXT_INFO_FTS_MATCH_OP)
        FreeZQValueStruct(&f->u.value, 0);
    });
  });
}

}  // extern "C"
