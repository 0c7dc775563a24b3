// Free functions of the definition records: display properties, field
// limits, character menus, fields and VUIs, permissions, form types,
// archive settings, workflow connections, containers, references, support
// files and XML object infos.
#include <string.h>

#include "zqrelease.h"

using namespace zqrec;

namespace {

void FreePropBody(ZQPropList *l) {
  ReleaseItems(l, [](ZQPropStruct *p) { FreeZQPropStruct(p, 0); });
}

void FreeDisplayInstanceBody(ZQDisplayInstanceList *l) {
  FreePropBody(&l->commonProps);
  ReleaseItems(&l->numItems, &l->items, [](ZQDisplayInstanceStruct *d) { FreePropBody(&d->props); });
}

void FreeEnumLimits(ZQEnumLimitsStruct *e) {
  switch (e->listStyle) {
    case ZQENUM_STYLE_REGULAR:
      ReleaseArray(&e->u.regularList);
      break;
    case ZQENUM_STYLE_CUSTOM:
      ReleaseArray(&e->u.customList);
      break;
    case ZQENUM_STYLE_QUERY:
      FreeZQQualifierStruct(e->u.queryList.qualifier, 1);
      e->u.queryList.qualifier = nullptr;
      break;
    default:
      break;
  }
}

void FreeCharMenuItemBody(ZQCharMenuItemStruct *item) {
  if (item->menuType == ZQMENU_TYPE_VALUE)
    ZQFree(item->u.menuValue);
  else if (item->menuType == ZQMENU_TYPE_MENU)
    FreeZQCharMenuStruct(item->u.childMenu, 1);
  memset(item, 0, sizeof *item);
}

void FreeCharMenuSSBody(ZQCharMenuSSStruct *ss) {
  FreeZQFieldValueList(&ss->keywordList, 0);
  FreeZQFieldValueList(&ss->parameterList, 0);
  FreeZQQualifierList(&ss->externList, 0);
  ReleaseText(&ss->server);
  ReleaseText(&ss->schema);
}

void FreeFieldInfoBody(ZQFieldInfoStruct *f) {
  ReleaseText(&f->helpText);
  ReleaseText(&f->changeDiary);
  FreeZQValueStruct(&f->defaultVal, 0);
  ReleaseArray(&f->permList);
  FreeZQFieldLimitStruct(&f->limit, 0);
  FreeDisplayInstanceBody(&f->dInstanceList);
}

void FreeReferenceBody(ZQReferenceList *l) {
  ReleaseItems(l, [](ZQReferenceStruct *r) {
    ReleaseText(&r->label);
    ReleaseText(&r->description);
    if (r->dataType == ZQREF_DATA_EXTERNAL) {
      ReleaseArray(&r->u.extRef.permittedGroups);
      FreeZQValueStruct(&r->u.extRef.value, 0);
    }
  });
}

void FreeObjectInfoBody(ZQObjectInfoStruct *o) {
  ReleaseItems(&o->subObjects, FreeObjectInfoBody);
}

}  // namespace

namespace zqrec {

void FreeVuiInfoBody(ZQVuiInfoStruct *v) {
  FreePropBody(&v->dProperties);
  ReleaseText(&v->helpText);
  ReleaseText(&v->changeDiary);
}

void FreeStructItemBody(ZQStructItemStruct *item) { ReleaseArray(&item->selectedElements); }

void FreeSupportFileBody(ZQSupportFileInfoStruct *file) {
  ZQFree(file->bytes);
  file->bytes = nullptr;
  file->numBytes = 0;
}

}  // namespace zqrec

extern "C" {

// Export items own their selected-element lists: the library's copies of
// them must go back whole.
void FreeZQStructItemList(ZQStructItemList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQStructItemList *l) { ReleaseItems(l, FreeStructItemBody); });
}


void FreeZQPropStruct(ZQPropStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQPropStruct *p) {
    FreeZQValueStruct(&p->value, 0);
    p->prop = 0;
  });
}

void FreeZQPropList(ZQPropList *value, ZQBoolean freeStruct) { Release(value, freeStruct, FreePropBody); }

void FreeZQPropListList(ZQPropListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQPropListList *l) { ReleaseItems(l, FreePropBody); });
}

void FreeZQDisplayInstanceStruct(ZQDisplayInstanceStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQDisplayInstanceStruct *d) { FreePropBody(&d->props); });
}

void FreeZQDisplayInstanceList(ZQDisplayInstanceList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeDisplayInstanceBody);
}

void FreeZQDisplayInstanceListList(ZQDisplayInstanceListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQDisplayInstanceListList *l) { ReleaseItems(l, FreeDisplayInstanceBody); });
}

void FreeZQFieldLimitStruct(ZQFieldLimitStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFieldLimitStruct *f) {
    switch (f->dataType) {
      case ZQDATA_TYPE_CHAR:
        ReleaseText(&f->u.charLimits.pattern);
        break;
      case ZQDATA_TYPE_ENUM:
      case ZQDATA_TYPE_BITMASK:
        FreeEnumLimits(&f->u.enumLimits);
        break;
      case ZQDATA_TYPE_DECIMAL:
        ReleaseText(&f->u.decimalLimits.rangeLow);
        ReleaseText(&f->u.decimalLimits.rangeHigh);
        break;
      case ZQDATA_TYPE_CURRENCY:
        ReleaseText(&f->u.currencyLimits.rangeLow);
        ReleaseText(&f->u.currencyLimits.rangeHigh);
        ReleaseArray(&f->u.currencyLimits.functionalCurrencies);
        ReleaseArray(&f->u.currencyLimits.allowableCurrencies);
        break;
      case ZQDATA_TYPE_TABLE:
        FreeZQQualifierStruct(&f->u.tableLimits.qualifier, 0);
        break;
      default:
        break;
    }
    memset(f, 0, sizeof *f);
  });
}

void FreeZQFieldLimitList(ZQFieldLimitList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFieldLimitList *l) {
    ReleaseItems(l, [](ZQFieldLimitStruct *f) { FreeZQFieldLimitStruct(f, 0); });
  });
}

void FreeZQCharMenuItemStruct(ZQCharMenuItemStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeCharMenuItemBody);
}

// Only a list menu owns anything here; any menu is left of type 0.
void FreeListZQCharMenuStruct(ZQCharMenuStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCharMenuStruct *m) {
    if (m->menuType == ZQCHAR_MENU_LIST) ReleaseItems(&m->u.menuList, FreeCharMenuItemBody);
    m->menuType = ZQCHAR_MENU_NONE;
  });
}

void FreeZQCharMenuSSStruct(ZQCharMenuSSStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeCharMenuSSBody);
}

void FreeZQCharMenuStruct(ZQCharMenuStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCharMenuStruct *m) {
    switch (m->menuType) {
      case ZQCHAR_MENU_LIST:
        ReleaseItems(&m->u.menuList, FreeCharMenuItemBody);
        break;
      case ZQCHAR_MENU_QUERY:
        FreeZQQualifierStruct(&m->u.menuQuery.qualifier, 0);
        break;
      case ZQCHAR_MENU_FILE:
        ReleaseText(&m->u.menuFile.filename);
        break;
      case ZQCHAR_MENU_SQL:
        ReleaseText(&m->u.menuSQL.sqlCommand);
        break;
      case ZQCHAR_MENU_SS:
        FreeCharMenuSSBody(&m->u.menuSS);
        break;
      default:
        break;
    }
    memset(m, 0, sizeof *m);
  });
}

void FreeZQCharMenuList(ZQCharMenuList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCharMenuList *l) { ReleaseItems(l, FreeCharMenuItemBody); });
}

void FreeZQCharMenuStructList(ZQCharMenuStructList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCharMenuStructList *l) {
    ReleaseItems(l, [](ZQCharMenuStruct *m) { FreeZQCharMenuStruct(m, 0); });
  });
}

void FreeZQFieldInfoStruct(ZQFieldInfoStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeFieldInfoBody);
}

void FreeZQFieldInfoList(ZQFieldInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFieldInfoList *l) { ReleaseItems(l, FreeFieldInfoBody); });
}

void FreeZQVuiInfoList(ZQVuiInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQVuiInfoList *l) { ReleaseItems(l, FreeVuiInfoBody); });
}

// The directory path exists only for the file archive types.
void FreeZQArchiveInfoStruct(ZQArchiveInfoStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQArchiveInfoStruct *a) {
    FreeZQQualifierStruct(&a->query, 0);
    if (a->archiveType & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) ZQFree(a->u.dirPath);
    memset(a, 0, sizeof *a);
  });
}

void FreeZQArchiveInfoList(ZQArchiveInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQArchiveInfoList *l) {
    ReleaseItems(l, [](ZQArchiveInfoStruct *a) { FreeZQArchiveInfoStruct(a, 0); });
  });
}

void FreeZQCompoundSchema(ZQCompoundSchema *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCompoundSchema *s) {
    if (s->schemaType == ZQSCHEMA_JOIN) FreeZQQualifierStruct(&s->u.join.joinQual, 0);
    s->schemaType = ZQSCHEMA_NONE;
  });
}

void FreeZQCompoundSchemaList(ZQCompoundSchemaList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQCompoundSchemaList *l) {
    ReleaseItems(l, [](ZQCompoundSchema *s) { FreeZQCompoundSchema(s, 0); });
  });
}

void FreeZQWorkflowConnectStruct(ZQWorkflowConnectStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQWorkflowConnectStruct *w) {
    if (w->type == ZQWORKFLOW_CONN_SCHEMA_LIST) FreeZQNameList(w->u.schemaList, 1);
    w->u.schemaList = nullptr;
    w->type = 0;
  });
}

void FreeZQWorkflowConnectList(ZQWorkflowConnectList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQWorkflowConnectList *l) {
    ReleaseItems(l, [](ZQWorkflowConnectStruct *w) { FreeZQWorkflowConnectStruct(w, 0); });
  });
}

void FreeZQPermissionListList(ZQPermissionListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct,
          [](ZQPermissionListList *l) { ReleaseItems(l, [](ZQPermissionList *p) { ReleaseArray(p); }); });
}

void FreeZQContainerInfoList(ZQContainerInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct,
          [](ZQContainerInfoList *l) { ReleaseItems(l, [](ZQContainerInfo *c) { ReleaseArray(&c->ownerList); }); });
}

void FreeZQContainerOwnerObjListList(ZQContainerOwnerObjListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQContainerOwnerObjListList *l) {
    ReleaseItems(l, [](ZQContainerOwnerObjList *o) { ReleaseArray(o); });
  });
}

void FreeZQReferenceList(ZQReferenceList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeReferenceBody);
}

void FreeZQReferenceListList(ZQReferenceListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQReferenceListList *l) { ReleaseItems(l, FreeReferenceBody); });
}

void FreeZQSupportFileInfoList(ZQSupportFileInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQSupportFileInfoList *l) {
    ReleaseItems(l, FreeSupportFileBody);
  });
}

void FreeZQObjectInfoStruct(ZQObjectInfoStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeObjectInfoBody);
}

void FreeZQObjectInfoList(ZQObjectInfoList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQObjectInfoList *l) { ReleaseItems(l, FreeObjectInfoBody); });
}

}  // extern "C"

void FreeZQSchemaLinkList(ZQSchemaLinkList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQSchemaLinkList *l) {
    ReleaseItems(l, [](ZQSchemaLinkStruct *s) {
      ReleaseItems(&s->objects, [](ZQRelatedObjectStruct *o) { ReleaseArray(&o->ids); });
    });
  });
}

void FreeZQSchemaLinkListList(ZQSchemaLinkListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQSchemaLinkListList *l) {
    ReleaseItems(l, [](ZQSchemaLinkList *s) { FreeZQSchemaLinkList(s, 0); });
  });
}
