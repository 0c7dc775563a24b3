// Containers for protocol 7 (zqcv7cont.h). A change or creation keeps its
// first owner only when that owner is a named one (type 2); a list keeps
// its first owner's type, and the name of a named one. Owners after the
// first have no place in protocol 7.
#include "zqcv7cont.h"

#include <cstring>

#include "zqconvert.h"
#include "zqcv7qual.h"
#include "zqstatus.h"
#include "../wire/zqxdrcontainer.h"

namespace {

constexpr uint32_t kNamedOwner = 2;

// 0, or 103 when the owner kept is named beyond 30 bytes.
int FirstOwner(const ZQContainerOwnerObjList &owners, bool keepAnyType, ZQContainerOwnerObj *out) {
  *out = {};
  if (!owners.items || owners.numItems == 0) return 0;
  const ZQContainerOwnerObj &first = owners.items[0];
  if (first.type != kNamedOwner) {
    if (keepAnyType) out->type = first.type;
    return 0;
  }
  if (!NameFitsV7(first.ownerName)) return ZQERR_NAME_TOO_LONG;
  out->type = kNamedOwner;
  strcpy(out->ownerName, first.ownerName);
  return 0;
}

int CheckReferences(const ZQReferenceList &list) {
  for (uint32_t i = 0; list.items && i < list.numItems; i++) {
    const ZQReferenceStruct &r = list.items[i];
    if (r.dataType == ZQREF_DATA_SERVER_OBJECT) {
      if (!NameFitsV7(r.u.name)) return ZQERR_NAME_TOO_LONG;
    } else if (r.dataType != ZQREF_DATA_EXTERNAL) {
      return ZQERR_NO_FORM_FOR_KIND;
    }
  }
  return 0;
}

int ChangeOrCreate(const ZQSetContainerRequestV8 &in, bool change, ZQSetContainerRequestV7 *out) {
  if (!NameFitsV7(in.name) || (change && !NameFitsV7(in.newName)) || !NameFitsV7(in.owner))
    return ZQERR_NAME_TOO_LONG;
  if (int rc = CheckReferences(in.references)) return rc;
  if (int rc = FirstOwner(in.owners, false, &out->owners)) return rc;
  out->control = in.control;
  out->name = in.name;
  out->changeMask = in.changeMask;
  out->newName = in.newName;
  out->further = in.further;
  out->permissions = in.permissions;
  out->subAdmins = in.subAdmins;
  out->label = in.label;
  out->description = in.description;
  out->type = in.type;
  out->references = in.references;
  out->flag = in.flag;
  out->helpText = in.helpText;
  out->owner = in.owner;
  out->changeDiary = in.changeDiary;
  out->objProps = in.objProps;
  return 0;
}

int List(const ZQGetListContainerRequestV8 &in, ZQGetListContainerRequestV7 *out) {
  if (int rc = FirstOwner(in.owners, true, &out->owners)) return rc;
  out->control = in.control;
  out->changedSince = in.changedSince;
  out->containerTypes = in.containerTypes;
  out->selector = in.selector;
  out->objProps = in.objProps;
  return 0;
}

}  // namespace

void *ConvertContainerRequestV7(ApiSession &session, ZQClientStub *slot, ZQClientStub to, void *request) {
  uint32_t p = to->procedure;
  if (p != kProcSetContainer && p != kProcCreateContainer && p != kProcGetListContainer) return nullptr;
  void *out = GetConversionBuffer(session, to, kRequestConversion);
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  // Everything the buffer points to is the caller's.
  memset(out, 0, to->requestSize);
  int rc = p == kProcGetListContainer
               ? List(*static_cast<const ZQGetListContainerRequestV8 *>(request),
                      static_cast<ZQGetListContainerRequestV7 *>(out))
               : ChangeOrCreate(*static_cast<const ZQSetContainerRequestV8 *>(request), p == kProcSetContainer,
                                static_cast<ZQSetContainerRequestV7 *>(out));
  if (rc) return SubstituteLocalErrorStub(slot, rc);
  *slot = to;
  return out;
}
