/*
 * zqmenu.h: the calls on character menus (get, set, create, delete, list,
 * get several, and expansion into their items), on the views of a form
 * (VUIs), on the support files kept on the server for its objects, and on
 * containers (groupings of server objects with owners and references).
 * Conventions are those of zqtypes.h; returned structures belong to the
 * caller (zqfree.h).
 */
#ifndef ZQMENU_H
#define ZQMENU_H

#include <stdio.h>

#include "zqdefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Messages of these calls. */
#define ZQERR_TEXT_TOO_LONG 103
#define ZQERR_MISSING_MENU 112
#define ZQERR_BAD_REFRESH_CODE 207
#define ZQERR_BAD_FILE_TYPE 296
#define ZQERR_READ_FILE 316

/* Character menus. A refresh code is 1 to 3. */
int ZQGetCharMenu(ZQControlStruct *control, const char *name, uint32_t *refreshCode, ZQCharMenuStruct *menu,
                  char **helpText, ZQTimestamp *timestamp, ZQAccessNameType owner, ZQAccessNameType lastChanged,
                  char **changeDiary, ZQPropList *objProps, ZQStatusList *status);
/* A null refresh code leaves it unchanged. */
int ZQSetCharMenu(ZQControlStruct *control, const char *name, const char *newName, const uint32_t *refreshCode,
                  ZQCharMenuStruct *menu, const char *helpText, const char *owner, const char *changeDiary,
                  ZQPropList *objProps, ZQStatusList *status);
int ZQCreateCharMenu(ZQControlStruct *control, const char *name, uint32_t refreshCode, ZQCharMenuStruct *menu,
                     const char *helpText, const char *owner, const char *changeDiary, ZQPropList *objProps,
                     ZQStatusList *status);
int ZQDeleteCharMenu(ZQControlStruct *control, const char *name, uint32_t deleteOption, ZQStatusList *status);
int ZQGetListCharMenu(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *firstFilter,
                      ZQNameList *secondFilter, ZQPropList *objProps, ZQNameList *names, ZQStatusList *status);
int ZQGetMultipleCharMenus(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *names,
                           ZQBooleanList *existList, ZQNameList *menuNames, ZQUnsignedIntList *refreshCodes,
                           ZQCharMenuStructList *menus, ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                           ZQAccessNameList *owners, ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries,
                           ZQPropListList *objProps, ZQStatusList *status);
/* Fills expanded with a copy of menu whose query menus (also inside
   submenus) are replaced by the items the server finds. */
int ZQExpandCharMenu(ZQControlStruct *control, ZQCharMenuStruct *menu, ZQCharMenuStruct *expanded,
                     ZQStatusList *status);

/* Support files: file type 0 or 1, the owning object's name and second id,
   the file's id. The contents travel as raw bytes. */
int ZQGetSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                     ZQInternalId fileId, FILE *file, ZQTimestamp *timestamp, ZQStatusList *status);
int ZQSetSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                     ZQInternalId fileId, FILE *file, ZQStatusList *status);
int ZQCreateSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                        ZQInternalId fileId, FILE *file, ZQStatusList *status);
int ZQDeleteSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                        ZQInternalId fileId, ZQStatusList *status);
int ZQGetListSupportFile(ZQControlStruct *control, uint32_t fileType, const char *name, ZQInternalId id2,
                         ZQTimestamp changedSince, ZQInternalIdList *fileIds, ZQStatusList *status);

/* Views of a form. A locale place holds ZQ_MAX_LOCALE_SIZE + 1 bytes; the
   server keeps at most 15 bytes of it. */
int ZQGetVUI(ZQControlStruct *control, const char *schema, ZQInternalId vuiId, ZQNameType vuiName, char *locale,
             uint32_t *vuiType, ZQPropList *dispProps, char **helpText, ZQTimestamp *timestamp,
             ZQAccessNameType owner, ZQAccessNameType lastChanged, char **changeDiary, ZQStatusList *status);
int ZQSetVUI(ZQControlStruct *control, const char *schema, ZQInternalId vuiId, const char *vuiName,
             const char *locale, const uint32_t *vuiType, ZQPropList *dispProps, const char *helpText,
             const char *owner, const char *changeDiary, ZQStatusList *status);
int ZQCreateVUI(ZQControlStruct *control, const char *schema, ZQInternalId *vuiId, const char *vuiName,
                const char *locale, uint32_t vuiType, ZQPropList *dispProps, const char *helpText, const char *owner,
                const char *changeDiary, ZQStatusList *status);
int ZQDeleteVUI(ZQControlStruct *control, const char *schema, ZQInternalId vuiId, ZQStatusList *status);
int ZQGetListVUI(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince, ZQInternalIdList *vuiIds,
                 ZQStatusList *status);
/* Locales come as texts of ZQ_MAX_LOCALE_SIZE + 1 bytes, in the layout of
   a server name list. */
int ZQGetMultipleVUIs(ZQControlStruct *control, const char *schema, ZQInternalIdList *wantedIds,
                      ZQTimestamp changedSince, ZQBooleanList *existList, ZQInternalIdList *vuiIds,
                      ZQNameList *vuiNames, ZQServerNameList *locales, ZQUnsignedIntList *vuiTypes,
                      ZQPropListList *dispProps, ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                      ZQAccessNameList *owners, ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries,
                      ZQStatusList *status);

/* Containers. Owner objects of types 0 and 1 carry no name; a reference
   names a server object (data type 0) or holds an external value (1). */
int ZQGetContainer(ZQControlStruct *control, const char *name, ZQReferenceTypeList *refTypes,
                   ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                   ZQContainerOwnerObjList *ownerObjects, char **label, char **description, uint32_t *type,
                   ZQReferenceList *references, char **helpText, ZQAccessNameType owner, ZQTimestamp *timestamp,
                   ZQAccessNameType lastChanged, char **changeDiary, ZQPropList *objProps, ZQStatusList *status);
/* A null part leaves it unchanged; the remove flag always travels. */
int ZQSetContainer(ZQControlStruct *control, const char *name, const char *newName, ZQPermissionList *groupList,
                   ZQInternalIdList *subAdminGroups, ZQContainerOwnerObjList *ownerObjects, const char *label,
                   const char *description, const uint32_t *type, ZQReferenceList *references, uint32_t removeFlag,
                   const char *helpText, const char *owner, const char *changeDiary, ZQPropList *objProps,
                   ZQStatusList *status);
int ZQCreateContainer(ZQControlStruct *control, const char *name, ZQPermissionList *groupList,
                      ZQInternalIdList *subAdminGroups, ZQContainerOwnerObjList *ownerObjects, const char *label,
                      const char *description, uint32_t type, ZQReferenceList *references, uint32_t removeFlag,
                      const char *helpText, const char *owner, const char *changeDiary, ZQPropList *objProps,
                      ZQStatusList *status);
int ZQDeleteContainer(ZQControlStruct *control, const char *name, uint32_t deleteOption, ZQStatusList *status);
/* The selector travels as given. */
int ZQGetListContainer(ZQControlStruct *control, ZQTimestamp changedSince, ZQContainerTypeList *containerTypes,
                       uint32_t selector, ZQContainerOwnerObjList *ownerObjects, ZQPropList *objProps,
                       ZQContainerInfoList *containers, ZQStatusList *status);
int ZQGetMultipleContainers(ZQControlStruct *control, ZQTimestamp changedSince, ZQNameList *names,
                            ZQContainerTypeList *containerTypes, uint32_t selector,
                            ZQContainerOwnerObjList *ownerObjects, ZQReferenceTypeList *refTypes,
                            ZQBooleanList *existList, ZQNameList *containerNames, ZQPermissionListList *groupLists,
                            ZQInternalIdListList *subAdminGroupLists, ZQContainerOwnerObjListList *ownerObjLists,
                            ZQTextStringList *labels, ZQTextStringList *descriptions, ZQUnsignedIntList *types,
                            ZQReferenceListList *referenceLists, ZQTextStringList *helpTexts,
                            ZQAccessNameList *owners, ZQTimestampList *timestamps, ZQAccessNameList *lastChanged,
                            ZQTextStringList *changeDiaries, ZQPropListList *objPropLists, ZQStatusList *status);

#ifdef __cplusplus
}
#endif

#endif /* ZQMENU_H */
