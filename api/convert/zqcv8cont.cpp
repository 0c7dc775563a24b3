// The container records of protocol-7 replies (see zqcv8cont.h).
#include "zqcv8cont.h"

#include <cstring>

#include "zqconvert.h"
#include "zqcopytext.h"
#include "zqheap.h"
#include "zqstatus.h"

int MakeOwnerListV8(int32_t type, const char *name, ZQContainerOwnerObjList *owners) {
  *owners = {};
  auto *owner = static_cast<ZQContainerOwnerObj *>(ZQCalloc(1, sizeof(ZQContainerOwnerObj)));
  if (!owner) return ZQERR_NO_MEMORY;
  owner->type = static_cast<uint32_t>(type);
  // A protocol-7 name has at most 30 bytes, all the array holds: a longer
  // one is cut there.
  CopyTextCut(owner->ownerName, sizeof owner->ownerName, name);
  *owners = {1, owner};
  return 0;
}

int ConvertContainerInfoListV7ToV8(const ZQContainerInfoListV7 *in, ZQContainerInfoList *out) {
  if (!in || !out) return ZQERR_MISSING_RECORD;
  *out = {};
  uint32_t count = in->items ? in->numItems : 0;
  if (!count) return 0;
  auto *items = static_cast<ZQContainerInfo *>(ZQCalloc(count, sizeof(ZQContainerInfo)));
  if (!items) return ZQERR_NO_MEMORY;
  for (uint32_t i = 0; i < count; i++) {
    const ZQContainerInfoV7 &from = in->items[i];
    if (int rc = MakeOwnerListV8(from.ownerType, from.ownerName, &items[i].ownerList)) {
      for (uint32_t j = 0; j < i; j++) ZQFree(items[j].ownerList.items);
      ZQFree(items);
      return rc;
    }
    CopyTextCut(items[i].name, sizeof items[i].name, from.name);
    items[i].type = from.type;
  }
  *out = {count, items};
  return 0;
}
