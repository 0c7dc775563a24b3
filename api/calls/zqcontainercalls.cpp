// The calls on containers: get, set, create, delete, list and get several.
// They follow the workflow calls: changes in class 0 with the extra-long
// time-out, reads in class 1 with the normal one; outputs are emptied first
// so they are defined on every return. The remove flag of set and create
// travels whatever else is given and never counts as a change.
#include <string.h>

#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqmenu.h"
#include "zqquery.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubcontainer.h"
#include "zqworkflowcall.h"

namespace zqcontainercalls {

constexpr ServerCall kGetContainer{CallGetContainerV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetContainer{CallSetContainerV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                   kMainClass};
constexpr ServerCall kCreateContainer{CallCreateContainerV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                      kMainClass};
constexpr ServerCall kDeleteContainer{CallDeleteContainerV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                      kMainClass};
constexpr ServerCall kGetListContainer{CallGetListContainerV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                       kFastClass};
constexpr ServerCall kGetMultipleContainers{CallGetMultipleContainersV11, kFastClass, kNormalTimeout,
                                            ZQERR_TIMEOUT_READ, kFastClass};

enum : uint32_t {
  kWantPermissions = 1, kWantSubAdmins = 2, kWantOwnerObjs = 4, kWantLabel = 8, kWantDescription = 16,
  kWantType = 32, kWantReferences = 64, kWantHelp = 128, kWantDiary = 256, kWantProps = 512,
};
// Type and references come before label and description in the mask
// although they follow them on the wire.
enum : uint32_t {
  kChangeName = 1, kChangePermissions = 2, kChangeSubAdmins = 4, kChangeOwnerObjs = 8, kChangeType = 16,
  kChangeReferences = 32, kChangeLabel = 64, kChangeDescription = 128, kChangeHelp = 256, kChangeOwner = 512,
  kChangeDiary = 1024, kChangeProps = 2048,
};

// The parts set and create send, in the order the server expects.
struct ContainerParts {
  ZQPermissionList *permissions;
  ZQInternalIdList *subAdmins;
  ZQContainerOwnerObjList *ownerObjs;
  const char *label, *description;
  ZQReferenceList *references;
  uint32_t removeFlag;
  const char *helpText, *owner, *changeDiary;
  ZQPropList *props;
};

int CheckParts(const ContainerParts &p, ZQStatusList *status) {
  int r = 0;
  if (p.permissions && (r = CheckGroupPermissions(p.permissions, true, status)) >= ZQRETURN_ERROR) return r;
  if ((r = CheckContainerOwners(p.ownerObjs, status)) >= ZQRETURN_ERROR) return r;
  if ((r = CheckContainerReferences(p.references, status)) >= ZQRETURN_ERROR) return r;
  return CheckOwnerAndProps(p.owner, p.props, status);
}

// A part not given travels empty.
void FillParts(const ContainerParts &p, ZQSetContainerRequest *r) {
  if (p.permissions) r->permissions = *p.permissions;
  if (p.subAdmins) r->subAdmins = *p.subAdmins;
  if (p.ownerObjs) r->owners = *p.ownerObjs;
  r->label = const_cast<char *>(p.label);
  r->description = const_cast<char *>(p.description);
  if (p.references) r->references = *p.references;
  r->flag = static_cast<ZQBoolean>(p.removeFlag);
  r->helpText = const_cast<char *>(p.helpText);
  r->owner = const_cast<char *>(p.owner);
  r->changeDiary = const_cast<char *>(p.changeDiary);
  if (p.props) r->objProps = *p.props;
}

// Lists of container or reference types: counted items need their array.
int CheckTypes(const ZQContainerTypeList *containerTypes, const ZQReferenceTypeList *refTypes,
               ZQStatusList *status) {
  int r = 0;
  if (containerTypes && (r = CheckEmptyArray(containerTypes->numItems, containerTypes->items, status)) > 0) return r;
  if (refTypes && (r = CheckEmptyArray(refTypes->numItems, refTypes->items, status)) > 0) return r;
  return r;
}

}  // namespace zqcontainercalls

extern "C" int ZQGetContainer(ZQControlStruct *control, const char *name, ZQReferenceTypeList *refTypes,
                              ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                              ZQContainerOwnerObjList *ownerObjects, char **label, char **description,
                              uint32_t *type, ZQReferenceList *references, char **helpText, ZQAccessNameType owner,
                              ZQTimestamp *timestamp, ZQAccessNameType lastChanged, char **changeDiary,
                              ZQPropList *objProps, ZQStatusList *status) {
  EmptyOutputs(groupList, subAdminGroups, ownerObjects, references);
  if (label) *label = nullptr;
  if (description) *description = nullptr;
  if (type) *type = 0;
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, objProps};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = zqcontainercalls::CheckTypes(nullptr, refTypes, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetContainerCall(name, refTypes); }, [&] {
    PrintGetContainerOutputs(groupList, subAdminGroups, ownerObjects, label, description, type, references, helpText,
                             timestamp, owner, lastChanged, changeDiary, objProps);
  });
  ZQGetContainerRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.wanted = Bit(groupList, zqcontainercalls::kWantPermissions) |
                   Bit(subAdminGroups, zqcontainercalls::kWantSubAdmins) |
                   Bit(ownerObjects, zqcontainercalls::kWantOwnerObjs) | Bit(label, zqcontainercalls::kWantLabel) |
                   Bit(description, zqcontainercalls::kWantDescription) | Bit(type, zqcontainercalls::kWantType) |
                   Bit(references, zqcontainercalls::kWantReferences) | Bit(helpText, zqcontainercalls::kWantHelp) |
                   Bit(changeDiary, zqcontainercalls::kWantDiary) | Bit(objProps, zqcontainercalls::kWantProps);
  if (refTypes) request.referenceTypes = *refTypes;
  // Members without a place stay in the reply and go with its release,
  // owner objects a server sends unasked included.
  return call.Send(zqcontainercalls::kGetContainer, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetContainerResult *>(reply);
    TakeOutput(groupList, r->permissions);
    TakeOutput(subAdminGroups, r->subAdmins);
    TakeOutput(ownerObjects, r->owners);
    TakeOutput(label, r->label.text);
    TakeOutput(description, r->description.text);
    if (type) *type = r->type;
    TakeOutput(references, r->references);
    tail.Take(r);
    return true;
  });
}

extern "C" int ZQSetContainer(ZQControlStruct *control, const char *name, const char *newName,
                              ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                              ZQContainerOwnerObjList *ownerObjects, const char *label, const char *description,
                              const uint32_t *type, ZQReferenceList *references, uint32_t removeFlag,
                              const char *helpText, const char *owner, const char *changeDiary,
                              ZQPropList *objProps, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndRename(control, name, newName, status);
  if (result >= ZQRETURN_ERROR) return result;
  bool rename = newName && newName[0] && strcmp(newName, name) != 0;
  uint32_t mask = Bit(rename ? name : nullptr, zqcontainercalls::kChangeName) |
                  Bit(groupList, zqcontainercalls::kChangePermissions) |
                  Bit(subAdminGroups, zqcontainercalls::kChangeSubAdmins) |
                  Bit(ownerObjects, zqcontainercalls::kChangeOwnerObjs) | Bit(type, zqcontainercalls::kChangeType) |
                  Bit(references, zqcontainercalls::kChangeReferences) | Bit(label, zqcontainercalls::kChangeLabel) |
                  Bit(description, zqcontainercalls::kChangeDescription) |
                  Bit(helpText, zqcontainercalls::kChangeHelp) | Bit(owner, zqcontainercalls::kChangeOwner) |
                  Bit(changeDiary, zqcontainercalls::kChangeDiary) | Bit(objProps, zqcontainercalls::kChangeProps);
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  zqcontainercalls::ContainerParts parts{groupList,  subAdminGroups, ownerObjects, label,       description, references,
                                         removeFlag, helpText,       owner,        changeDiary, objProps};
  if ((result = zqcontainercalls::CheckParts(parts, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetContainerCall(name, newName, groupList, subAdminGroups, ownerObjects, label, description, type,
                           references, removeFlag, helpText, owner, changeDiary, objProps);
  });
  ZQSetContainerRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.changeMask = mask;
  request.newName = const_cast<char *>(rename ? newName : "");
  request.type = type ? *type : 0;
  zqcontainercalls::FillParts(parts, &request);
  return call.Send(zqcontainercalls::kSetContainer, &request);
}

extern "C" int ZQCreateContainer(ZQControlStruct *control, const char *name, ZQPermissionList *groupList,
                                 ZQInternalIdList *subAdminGroups, ZQContainerOwnerObjList *ownerObjects,
                                 const char *label, const char *description, uint32_t type,
                                 ZQReferenceList *references, uint32_t removeFlag, const char *helpText,
                                 const char *owner, const char *changeDiary, ZQPropList *objProps,
                                 ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  zqcontainercalls::ContainerParts parts{groupList,  subAdminGroups, ownerObjects, label,       description, references,
                                         removeFlag, helpText,       owner,        changeDiary, objProps};
  if ((result = zqcontainercalls::CheckParts(parts, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordCreateContainerCall(name, groupList, subAdminGroups, ownerObjects, label, description, type, references,
                              removeFlag, helpText, owner, changeDiary, objProps);
  });
  ZQCreateContainerRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  request.type = type;
  zqcontainercalls::FillParts(parts, &request);
  return call.Send(zqcontainercalls::kCreateContainer, &request);
}

extern "C" int ZQDeleteContainer(ZQControlStruct *control, const char *name, uint32_t deleteOption,
                                 ZQStatusList *status) {
  return DeleteDefinition<ZQNameRequest>(control, name, deleteOption, zqcontainercalls::kDeleteContainer,
                                         RecordDeleteContainerCall, status);
}

extern "C" int ZQGetListContainer(ZQControlStruct *control, ZQTimestamp changedSince,
                                  ZQContainerTypeList *containerTypes, uint32_t selector,
                                  ZQContainerOwnerObjList *ownerObjects, ZQPropList *objProps,
                                  ZQContainerInfoList *containers, ZQStatusList *status) {
  EmptyOutputs(containers);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = zqcontainercalls::CheckTypes(containerTypes, nullptr, status)) >= ZQRETURN_ERROR) return result;
  if ((result = CheckContainerOwners(ownerObjects, status)) >= ZQRETURN_ERROR) return result;
  if (!containers) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  call.Record([&] { RecordGetListContainerCall(changedSince, containerTypes, selector, ownerObjects); },
              [&] { PrintZQContainerInfoList(containers); });
  ZQGetListContainerRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.changedSince = changedSince;
  if (containerTypes) request.containerTypes = *containerTypes;
  request.selector = selector;
  if (ownerObjects) request.owners = *ownerObjects;
  if (objProps) request.objProps = *objProps;
  return call.Send(zqcontainercalls::kGetListContainer, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(containers, static_cast<ZQGetListContainerResult *>(reply)->containers);
    return true;
  });
}

extern "C" int ZQGetMultipleContainers(
    ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *names, ZQContainerTypeList *containerTypes,
    uint32_t selector, ZQContainerOwnerObjList *ownerObjects, ZQReferenceTypeList *refTypes, ZQBooleanList *existList,
    ZQNameList *containerNames, ZQPermissionListList *groupLists, ZQInternalIdListList *subAdminGroupLists,
    ZQContainerOwnerObjListList *ownerObjLists, ZQTextStringList *labels, ZQTextStringList *descriptions,
    ZQUnsignedIntList *types, ZQReferenceListList *referenceLists, ZQTextStringList *helpTexts,
    ZQAccessNameList *owners, ZQTimestampList *timestamps, ZQAccessNameList *lastChanged,
    ZQTextStringList *changeDiaries, ZQPropListList *objPropLists, ZQStatusList *status) {
  EmptyOutputs(existList, containerNames, groupLists, subAdminGroupLists, ownerObjLists, labels, descriptions, types,
               referenceLists);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (names && names->numItems && (result = CheckNameList(names, true, status)) >= ZQRETURN_ERROR) return result;
  if ((result = zqcontainercalls::CheckTypes(containerTypes, refTypes, status)) >= ZQRETURN_ERROR) return result;
  if ((result = CheckContainerOwners(ownerObjects, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordGetMultipleContainersCall(changedSince, names, containerTypes, selector, ownerObjects, refTypes);
  }, [&] {
    PrintGetMultipleContainersOutputs(existList, containerNames, groupLists, subAdminGroupLists, ownerObjLists, labels,
                                      descriptions, types, referenceLists,
                                      {helpTexts, timestamps, owners, lastChanged, changeDiaries, objPropLists});
  });
  ZQGetMultipleContainersRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (names) request.names = *names;
  request.wanted = Bit(existList, 1) | Bit(containerNames, 2) | Bit(groupLists, 4) | Bit(subAdminGroupLists, 8) |
                   Bit(ownerObjLists, 16) | Bit(labels, 32) | Bit(descriptions, 64) | Bit(types, 128) |
                   Bit(referenceLists, 256) | tail.Wanted(512);
  request.changedSince = changedSince;
  if (containerTypes) request.containerTypes = *containerTypes;
  request.selector = selector;
  if (ownerObjects) request.owners = *ownerObjects;
  if (refTypes) request.referenceTypes = *refTypes;
  ZQCountedTextList wireLabels{}, wireDescriptions{};
  result = call.Send(zqcontainercalls::kGetMultipleContainers, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleContainersResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(containerNames, r->names);
    TakeOutput(groupLists, r->permissions);
    TakeOutput(subAdminGroupLists, r->subAdmins);
    TakeOutput(ownerObjLists, r->ownerObjs);
    TakeOutput(&wireLabels, r->labels);
    TakeOutput(&wireDescriptions, r->descriptions);
    TakeOutput(types, r->types);
    TakeOutput(referenceLists, r->references);
    tail.Take(r);
    return true;
  });
  TakeTextList(&wireLabels, labels, status);
  TakeTextList(&wireDescriptions, descriptions, status);
  return tail.Finish(result, status);
}
