// Deep copies of the definition records: display properties, field
// limits, character menus (the whole tree), fields and VUIs, form types,
// archive settings, workflow connections and references.
#include "zqduplicate.h"
#include "zqrelease.h"

using namespace zqrec;

namespace {

int32_t CopyPropListBody(ZQPropList *dst, const ZQPropList *src) { return CopyItems(dst, src, CopyZQPropStruct); }

int32_t CopyEnumLimits(ZQEnumLimitsStruct *dst, const ZQEnumLimitsStruct *src) {
  *dst = *src;
  switch (src->listStyle) {
    case ZQENUM_STYLE_REGULAR:
      return CopyZQNameList(&dst->u.regularList, &src->u.regularList);
    case ZQENUM_STYLE_CUSTOM:
      return CopyZQEnumItemList(&dst->u.customList, &src->u.customList);
    case ZQENUM_STYLE_QUERY:
      dst->u.queryList.qualifier = nullptr;
      return CopyNew(&dst->u.queryList.qualifier, src->u.queryList.qualifier, CopyZQQualifierStruct);
    default:
      return ZQCOPY_OK;
  }
}

int32_t CopyFieldLimitBody(ZQFieldLimitStruct *dst, const ZQFieldLimitStruct *src) {
  *dst = *src;
  switch (src->dataType) {
    case ZQDATA_TYPE_CHAR:
      return DupText(&dst->u.charLimits.pattern, src->u.charLimits.pattern);
    case ZQDATA_TYPE_ENUM:
    case ZQDATA_TYPE_BITMASK:
      return CopyEnumLimits(&dst->u.enumLimits, &src->u.enumLimits);
    case ZQDATA_TYPE_DECIMAL: {
      ZQDecimalLimitsStruct *d = &dst->u.decimalLimits;
      d->rangeLow = d->rangeHigh = nullptr;
      ZQ_TRY(DupText(&d->rangeLow, src->u.decimalLimits.rangeLow));
      return DupText(&d->rangeHigh, src->u.decimalLimits.rangeHigh);
    }
    case ZQDATA_TYPE_CURRENCY: {
      ZQCurrencyLimitsStruct *d = &dst->u.currencyLimits;
      const ZQCurrencyLimitsStruct *s = &src->u.currencyLimits;
      d->rangeLow = d->rangeHigh = nullptr;
      memset(&d->functionalCurrencies, 0, sizeof d->functionalCurrencies);
      memset(&d->allowableCurrencies, 0, sizeof d->allowableCurrencies);
      ZQ_TRY(DupText(&d->rangeLow, s->rangeLow));
      ZQ_TRY(DupText(&d->rangeHigh, s->rangeHigh));
      ZQ_TRY(CopyZQCurrencyDetailList(&d->functionalCurrencies, &s->functionalCurrencies));
      return CopyZQCurrencyDetailList(&d->allowableCurrencies, &s->allowableCurrencies);
    }
    case ZQDATA_TYPE_TABLE:
      return CopyZQQualifierStruct(&dst->u.tableLimits.qualifier, &src->u.tableLimits.qualifier);
    default:
      return ZQCOPY_OK;
  }
}

int32_t CopyMenuItemBody(ZQCharMenuItemStruct *dst, const ZQCharMenuItemStruct *src) {
  *dst = *src;
  switch (src->menuType) {
    case 0:
      return ZQCOPY_OK;
    case ZQMENU_TYPE_VALUE:
      return DupText(&dst->u.menuValue, src->u.menuValue);
    case ZQMENU_TYPE_MENU:
      dst->u.childMenu = nullptr;
      return CopyNew(&dst->u.childMenu, src->u.childMenu, CopyZQCharMenuStruct);
    default:
      memset(&dst->u, 0, sizeof dst->u);
      return ZQCOPY_BAD_MENU_ITEM;
  }
}

int32_t CopyMenuBody(ZQCharMenuStruct *dst, const ZQCharMenuStruct *src) {
  if (src->menuType > ZQCHAR_MENU_DATA_DICTIONARY) {
    memset(dst, 0, sizeof *dst);
    return ZQCOPY_BAD_MENU;
  }
  *dst = *src;
  switch (src->menuType) {
    case ZQCHAR_MENU_LIST:
      return CopyItems(&dst->u.menuList, &src->u.menuList, CopyZQCharMenuItemStruct);
    case ZQCHAR_MENU_QUERY:
      return CopyZQQualifierStruct(&dst->u.menuQuery.qualifier, &src->u.menuQuery.qualifier);
    case ZQCHAR_MENU_FILE:
      return DupText(&dst->u.menuFile.filename, src->u.menuFile.filename);
    case ZQCHAR_MENU_SQL:
      return DupText(&dst->u.menuSQL.sqlCommand, src->u.menuSQL.sqlCommand);
    case ZQCHAR_MENU_SS: {
      ZQCharMenuSSStruct *d = &dst->u.menuSS;
      const ZQCharMenuSSStruct *s = &src->u.menuSS;
      memset(&d->keywordList, 0, sizeof d->keywordList);
      memset(&d->parameterList, 0, sizeof d->parameterList);
      memset(&d->externList, 0, sizeof d->externList);
      d->server = d->schema = nullptr;
      ZQ_TRY(DupText(&d->server, s->server));
      ZQ_TRY(DupText(&d->schema, s->schema));
      ZQ_TRY(CopyZQFieldValueList(&d->keywordList, &s->keywordList));
      ZQ_TRY(CopyZQFieldValueList(&d->parameterList, &s->parameterList));
      return CopyItems(&d->externList, &s->externList, CopyZQQualifierStruct);
    }
    default:
      return ZQCOPY_OK;
  }
}

int32_t CopyDisplayInstanceListBody(ZQDisplayInstanceList *dst, const ZQDisplayInstanceList *src) {
  memset(dst, 0, sizeof *dst);
  ZQ_TRY(CopyZQPropList(&dst->commonProps, &src->commonProps));
  return CopyItems(&dst->numItems, &dst->items, src->numItems, src->items, CopyZQDisplayInstanceStruct);
}

int32_t CopyFieldInfoBody(ZQFieldInfoStruct *dst, const ZQFieldInfoStruct *src) {
  *dst = *src;
  memset(&dst->defaultVal, 0, sizeof dst->defaultVal);
  memset(&dst->permList, 0, sizeof dst->permList);
  memset(&dst->limit, 0, sizeof dst->limit);
  memset(&dst->dInstanceList, 0, sizeof dst->dInstanceList);
  dst->helpText = dst->changeDiary = nullptr;
  ZQ_TRY(CopyZQValue(&dst->defaultVal, &src->defaultVal));
  ZQ_TRY(CopyZQPermissionList(&dst->permList, &src->permList));
  ZQ_TRY(CopyZQFieldLimitStruct(&dst->limit, &src->limit));
  ZQ_TRY(CopyZQDisplayInstanceList(&dst->dInstanceList, &src->dInstanceList));
  ZQ_TRY(DupText(&dst->helpText, src->helpText));
  return DupText(&dst->changeDiary, src->changeDiary);
}

int32_t CopyVuiInfoBody(ZQVuiInfoStruct *dst, const ZQVuiInfoStruct *src) {
  *dst = *src;
  memset(&dst->dProperties, 0, sizeof dst->dProperties);
  dst->helpText = dst->changeDiary = nullptr;
  ZQ_TRY(CopyZQPropList(&dst->dProperties, &src->dProperties));
  ZQ_TRY(DupText(&dst->helpText, src->helpText));
  return DupText(&dst->changeDiary, src->changeDiary);
}

int32_t CopyReferenceBody(ZQReferenceStruct *dst, const ZQReferenceStruct *src) {
  *dst = *src;
  dst->label = dst->description = nullptr;
  if (src->dataType == ZQREF_DATA_EXTERNAL) memset(&dst->u.extRef, 0, sizeof dst->u.extRef);
  ZQ_TRY(DupText(&dst->label, src->label));
  ZQ_TRY(DupText(&dst->description, src->description));
  if (src->dataType != ZQREF_DATA_EXTERNAL) return ZQCOPY_OK;
  ZQ_TRY(CopyZQInternalIdListRounded(&dst->u.extRef.permittedGroups, &src->u.extRef.permittedGroups));
  return CopyZQValue(&dst->u.extRef.value, &src->u.extRef.value);
}

}  // namespace

extern "C" {

int32_t CopyZQPropStruct(ZQPropStruct *dst, const ZQPropStruct *src) {
  return Copy(
      dst, src,
      [](ZQPropStruct *d, const ZQPropStruct *s) {
        d->prop = s->prop;
        return CopyZQValue(&d->value, &s->value);
      },
      [](ZQPropStruct *d) { FreeZQPropStruct(d, 0); });
}

int32_t CopyZQPropList(ZQPropList *dst, const ZQPropList *src) {
  return Copy(dst, src, CopyPropListBody, [](ZQPropList *d) { FreeZQPropList(d, 0); });
}

int32_t CopyZQDisplayInstanceStruct(ZQDisplayInstanceStruct *dst, const ZQDisplayInstanceStruct *src) {
  return Copy(
      dst, src,
      [](ZQDisplayInstanceStruct *d, const ZQDisplayInstanceStruct *s) {
        d->vui = s->vui;
        return CopyZQPropList(&d->props, &s->props);
      },
      [](ZQDisplayInstanceStruct *d) { FreeZQDisplayInstanceStruct(d, 0); });
}

int32_t CopyZQDisplayInstanceList(ZQDisplayInstanceList *dst, const ZQDisplayInstanceList *src) {
  return Copy(dst, src, CopyDisplayInstanceListBody,
              [](ZQDisplayInstanceList *d) { FreeZQDisplayInstanceList(d, 0); });
}

int32_t CopyZQFieldLimitStruct(ZQFieldLimitStruct *dst, const ZQFieldLimitStruct *src) {
  return Copy(dst, src, CopyFieldLimitBody, [](ZQFieldLimitStruct *d) { FreeZQFieldLimitStruct(d, 0); });
}

int32_t CopyZQCharMenuItemStruct(ZQCharMenuItemStruct *dst, const ZQCharMenuItemStruct *src) {
  return Copy(dst, src, CopyMenuItemBody, [](ZQCharMenuItemStruct *d) { FreeZQCharMenuItemStruct(d, 0); });
}

int32_t CopyZQCharMenuStruct(ZQCharMenuStruct *dst, const ZQCharMenuStruct *src) {
  return Copy(dst, src, CopyMenuBody, [](ZQCharMenuStruct *d) { FreeZQCharMenuStruct(d, 0); });
}

int32_t CopyZQFieldInfoStruct(ZQFieldInfoStruct *dst, const ZQFieldInfoStruct *src) {
  return Copy(dst, src, CopyFieldInfoBody, [](ZQFieldInfoStruct *d) { FreeZQFieldInfoStruct(d, 0); });
}

int32_t CopyZQFieldInfoList(ZQFieldInfoList *dst, const ZQFieldInfoList *src) {
  return Copy(
      dst, src,
      [](ZQFieldInfoList *d, const ZQFieldInfoList *s) { return CopyItems(d, s, CopyZQFieldInfoStruct); },
      [](ZQFieldInfoList *d) { FreeZQFieldInfoList(d, 0); });
}

int32_t CopyZQVuiInfoStruct(ZQVuiInfoStruct *dst, const ZQVuiInfoStruct *src) {
  return Copy(dst, src, CopyVuiInfoBody, FreeVuiInfoBody);
}

int32_t CopyZQVuiInfoList(ZQVuiInfoList *dst, const ZQVuiInfoList *src) {
  return Copy(
      dst, src, [](ZQVuiInfoList *d, const ZQVuiInfoList *s) { return CopyItems(d, s, CopyZQVuiInfoStruct); },
      [](ZQVuiInfoList *d) { FreeZQVuiInfoList(d, 0); });
}

int32_t CopyZQCompoundSchema(ZQCompoundSchema *dst, const ZQCompoundSchema *src) {
  return Copy(
      dst, src,
      [](ZQCompoundSchema *d, const ZQCompoundSchema *s) {
        *d = *s;
        if (s->schemaType != ZQSCHEMA_JOIN) return ZQCOPY_OK;
        return CopyZQQualifierStruct(&d->u.join.joinQual, &s->u.join.joinQual);
      },
      [](ZQCompoundSchema *d) { FreeZQCompoundSchema(d, 0); });
}

// The directory path wins over the form name, as it does when released.
int32_t CopyZQArchiveInfoStruct(ZQArchiveInfoStruct *dst, const ZQArchiveInfoStruct *src) {
  return Copy(
      dst, src,
      [](ZQArchiveInfoStruct *d, const ZQArchiveInfoStruct *s) {
        *d = *s;
        memset(&d->query, 0, sizeof d->query);
        if (s->archiveType & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX))
          ZQ_TRY(DupText(&d->u.dirPath, s->u.dirPath));
        else if (!(s->archiveType & ZQARCHIVE_FORM))
          memset(&d->u, 0, sizeof d->u);
        return CopyZQQualifierStruct(&d->query, &s->query);
      },
      [](ZQArchiveInfoStruct *d) { FreeZQArchiveInfoStruct(d, 0); });
}

int32_t CopyZQWorkflowConnectStruct(ZQWorkflowConnectStruct *dst, const ZQWorkflowConnectStruct *src) {
  return Copy(
      dst, src,
      [](ZQWorkflowConnectStruct *d, const ZQWorkflowConnectStruct *s) {
        *d = *s;
        if (s->type != ZQWORKFLOW_CONN_SCHEMA_LIST) return ZQCOPY_OK;
        d->u.schemaList = nullptr;
        return CopyNew(&d->u.schemaList, s->u.schemaList, CopyZQNameList);
      },
      [](ZQWorkflowConnectStruct *d) { FreeZQWorkflowConnectStruct(d, 0); });
}

int32_t CopyZQReferenceList(ZQReferenceList *dst, const ZQReferenceList *src) {
  return Copy(
      dst, src, [](ZQReferenceList *d, const ZQReferenceList *s) { return CopyItems(d, s, CopyReferenceBody); },
      [](ZQReferenceList *d) { FreeZQReferenceList(d, 0); });
}

}  // extern "C"
