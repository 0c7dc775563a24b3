// The form and field definition records on the wire (see zqxdrdef.h). The
// records whose form changes with the protocol have one template each,
// instantiated for the first protocol of every form (7, 8 and 10); a
// member or arm that a form lacks fails the coding right after its
// discriminant.
#include "zqxdrdef.h"

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

// Bytes of a form, menu or view name in a protocol form's replies.
constexpr u_int NameBytes(int p) { return p == 7 ? sizeof(ZQAccessNameType) : sizeof(ZQNameType); }

template <int P>
bool_t FormName(XDR *xdrs, char *name) {
  return xdr_BoundedString(xdrs, name, NameBytes(P));
}

template <int P>
bool_t Qualifier(XDR *xdrs, ZQQualifierStruct *q) {
  return P == 7 ? xdr_ZQQualifierStructV7(xdrs, q) : xdr_ZQQualifierStruct(xdrs, q);
}

// ---- permissions, properties, display instances ----

bool_t Permission(XDR *xdrs, ZQPermissionStruct *p) {
  return xdr_ZQInternalId(xdrs, &p->groupId) && CodeUnsigned(xdrs, &p->permissions);
}
bool_t PermissionList(XDR *xdrs, ZQPermissionList *l) { return CodeList(xdrs, l, xdr_ZQPermissionStruct); }
bool_t PermissionListList(XDR *xdrs, ZQPermissionListList *l) { return CodeList(xdrs, l, xdr_ZQPermissionList); }

// Coded as a field value: the tag where the field id goes.
bool_t Prop(XDR *xdrs, ZQPropStruct *p) { return CodeUnsigned(xdrs, &p->prop) && xdr_ZQValueStruct(xdrs, &p->value); }
bool_t PropList(XDR *xdrs, ZQPropList *l) { return CodeList(xdrs, l, xdr_ZQPropStruct); }
bool_t PropListList(XDR *xdrs, ZQPropListList *l) { return CodeList(xdrs, l, xdr_ZQPropList); }

bool_t Display(XDR *xdrs, ZQDisplayInstanceStruct *d) {
  return xdr_ZQInternalId(xdrs, &d->vui) && xdr_ZQPropList(xdrs, &d->props);
}
bool_t DisplayList(XDR *xdrs, ZQDisplayInstanceList *l) {
  return xdr_ZQPropList(xdrs, &l->commonProps) && CodeList(xdrs, l, xdr_ZQDisplayInstanceStruct);
}
bool_t DisplayListList(XDR *xdrs, ZQDisplayInstanceListList *l) {
  return CodeList(xdrs, l, xdr_ZQDisplayInstanceList);
}

// ---- indexes ----

// All sixteen id words travel whatever the count; a count above sixteen
// has no coding (and would overrun the array on the way in).
template <int P>
bool_t Index(XDR *xdrs, ZQIndexStruct *i) {
  if (!CodeUnsigned(xdrs, &i->numFields)) return FALSE;
  if (xdrs->x_op != XDR_FREE && i->numFields > ZQMAX_INDEX_FIELDS) return FALSE;
  for (ZQInternalId &id : i->fieldIds)
    if (!xdr_ZQInternalId(xdrs, &id)) return FALSE;
  if (!xdr_u_char(xdrs, &i->unique)) return FALSE;
  return P < 10 || (xdr_ZQNameType(xdrs, i->indexName) && CodeUnsigned(xdrs, &i->further));
}
bool_t IndexList(XDR *xdrs, ZQIndexList *l) { return CodeList(xdrs, l, xdr_ZQIndexStruct); }
bool_t IndexListV7(XDR *xdrs, ZQIndexList *l) { return CodeList(xdrs, l, xdr_ZQIndexStructV7); }
bool_t IndexListList(XDR *xdrs, ZQIndexListList *l) { return CodeList(xdrs, l, xdr_ZQIndexList); }
bool_t IndexListListV7(XDR *xdrs, ZQIndexListList *l) { return CodeList(xdrs, l, xdr_ZQIndexListV7); }

// ---- archive settings ----

bool_t Day(XDR *xdrs, ZQDayStruct *d) {
  return CodeInt(xdrs, &d->monthday) && CodeInt(xdrs, &d->weekday) && CodeInt(xdrs, &d->hourmask) &&
         CodeUnsigned(xdrs, &d->minute);
}

bool_t ArchiveDestination(XDR *xdrs, ZQArchiveInfoWire *a) {
  switch (a->archiveType) {
    case 0:
    case ZQARCHIVE_OTHER: return TRUE;
    case ZQARCHIVE_FORM:
    case ZQARCHIVE_FORM | ZQARCHIVE_OTHER: return xdr_ZQNameType(xdrs, a->u.formName);
    case ZQARCHIVE_FILE_XML:
    case ZQARCHIVE_FILE_ZQX: return xdr_StringPointer(xdrs, &a->u.dirPath, 256);
    default: return FALSE;
  }
}

bool_t Archive(XDR *xdrs, ZQArchiveInfoWire *a) {
  return CodeUnsigned(xdrs, &a->enable) && CodeUnsigned(xdrs, &a->options) &&
         CodeUnsigned(xdrs, &a->archiveType) && ArchiveDestination(xdrs, a) &&
         xdr_ZQDayStruct(xdrs, &a->archiveTime) && xdr_ZQQualifierStruct(xdrs, &a->query) &&
         xdr_ZQNameType(xdrs, a->archiveFrom);
}
bool_t ArchiveList(XDR *xdrs, ZQArchiveInfoWireList *l) { return CodeList(xdrs, l, xdr_ZQArchiveInfoStruct); }

// ---- kinds of forms ----

// The table names of view and vendor forms: 256 characters, one 4-byte
// unit each, without conversion; the last stays a terminator in memory.
bool_t TableName(XDR *xdrs, char *name) {
  if (!xdr_vector(xdrs, name, ZQ_MAX_TABLENAME_SIZE + 1, 1, reinterpret_cast<xdrproc_t>(xdr_char))) return FALSE;
  if (xdrs->x_op == XDR_DECODE) name[ZQ_MAX_TABLENAME_SIZE] = 0;
  return TRUE;
}

// The protocol-7 view form's trailing text has no place in the API record:
// an empty one goes out, a received one is dropped.
bool_t ViewTextV7(XDR *xdrs) {
  if (xdrs->x_op == XDR_FREE) return TRUE;
  char *text = nullptr;
  bool_t ok = xdr_StringPointer(xdrs, &text, ZQ_XDR_UNBOUNDED);
  XDR release = *xdrs;
  release.x_op = XDR_FREE;
  xdr_StringPointer(&release, &text, ZQ_XDR_UNBOUNDED);
  return ok;
}

template <int P>
bool_t Compound(XDR *xdrs, ZQCompoundSchema *c) {
  if (!CodeUnsigned(xdrs, &c->schemaType)) return FALSE;
  switch (c->schemaType) {
    case ZQSCHEMA_NONE:
    case ZQSCHEMA_REGULAR:
    case ZQSCHEMA_DIALOG: return TRUE;
    case ZQSCHEMA_JOIN:
      return FormName<P>(xdrs, c->u.join.memberA) && FormName<P>(xdrs, c->u.join.memberB) &&
             Qualifier<P>(xdrs, &c->u.join.joinQual) && CodeUnsigned(xdrs, &c->u.join.option);
    case ZQSCHEMA_VIEW:
      return TableName(xdrs, c->u.view.tableName) && FormName<P>(xdrs, c->u.view.keyField) &&
             (P != 7 || ViewTextV7(xdrs));
    case ZQSCHEMA_VENDOR:
      return FormName<P>(xdrs, c->u.vendor.vendorName) && TableName(xdrs, c->u.vendor.tableName);
    default: return FALSE;
  }
}
bool_t CompoundList(XDR *xdrs, ZQCompoundSchemaList *l) { return CodeList(xdrs, l, xdr_ZQCompoundSchema); }

// ---- related forms ----

bool_t RelatedObject(XDR *xdrs, ZQRelatedObjectStruct *o) {
  return CodeUnsigned(xdrs, &o->kind) && xdr_ZQNameType(xdrs, o->firstName) &&
         xdr_ZQNameType(xdrs, o->secondName) && xdr_ZQInternalIdList(xdrs, &o->ids) &&
         CodeUnsigned(xdrs, &o->further[0]) && CodeUnsigned(xdrs, &o->further[1]) &&
         CodeUnsigned(xdrs, &o->further[2]);
}
bool_t RelatedObjectList(XDR *xdrs, ZQRelatedObjectList *l) { return CodeList(xdrs, l, xdr_ZQRelatedObjectStruct); }
bool_t Related(XDR *xdrs, ZQRelatedSchemaStruct *r) {
  return xdr_ZQNameType(xdrs, r->schema) && xdr_u_char(xdrs, &r->flag) && CodeUnsigned(xdrs, &r->number) &&
         xdr_ZQRelatedObjectList(xdrs, &r->objects);
}
bool_t RelatedList(XDR *xdrs, ZQRelatedSchemaList *l) { return CodeList(xdrs, l, xdr_ZQRelatedSchemaStruct); }
bool_t RelatedListList(XDR *xdrs, ZQRelatedSchemaListList *l) { return CodeList(xdrs, l, xdr_ZQRelatedSchemaList); }

// ---- field mappings ----

template <int P>
bool_t Mapping(XDR *xdrs, ZQFieldMappingStruct *m) {
  if (!CodeUnsigned(xdrs, &m->fieldType)) return FALSE;
  switch (m->fieldType) {
    case ZQFIELD_MAPPING_NONE:
    case ZQFIELD_MAPPING_REGULAR: return TRUE;
    case ZQFIELD_MAPPING_JOIN:
      return CodeUnsigned(xdrs, &m->u.join.schemaIndex) && xdr_ZQInternalId(xdrs, &m->u.join.realId);
    case ZQFIELD_MAPPING_VIEW: return FormName<P>(xdrs, m->u.view.fieldName);
    case ZQFIELD_MAPPING_VENDOR: return P >= 8 && xdr_ZQNameType(xdrs, m->u.vendor.fieldName);
    case ZQFIELD_MAPPING_NAMED:
      return P >= 10 && xdr_ZQNameType(xdrs, m->u.named.name) && CodeUnsigned(xdrs, &m->u.named.number1) &&
             CodeUnsigned(xdrs, &m->u.named.number2);
    default: return FALSE;
  }
}
template <int P>
bool_t MappingList(XDR *xdrs, ZQFieldMappingList *l);
template <>
bool_t MappingList<7>(XDR *xdrs, ZQFieldMappingList *l) { return CodeList(xdrs, l, xdr_ZQFieldMappingStructV7); }
template <>
bool_t MappingList<8>(XDR *xdrs, ZQFieldMappingList *l) { return CodeList(xdrs, l, xdr_ZQFieldMappingStructV8); }
template <>
bool_t MappingList<10>(XDR *xdrs, ZQFieldMappingList *l) { return CodeList(xdrs, l, xdr_ZQFieldMappingStruct); }

// ---- field limits ----

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

template <int P>
bool_t CharLimits(XDR *xdrs, ZQCharLimitsStruct *c) {
  return CodeUnsigned(xdrs, &c->maxLength) && CodeUnsigned(xdrs, &c->menuStyle) &&
         CodeUnsigned(xdrs, &c->qbeMatchOperation) && FormName<P>(xdrs, c->charMenu) &&
         xdr_StringPointer(xdrs, &c->pattern, 256) && CodeUnsigned(xdrs, &c->fullTextOptions);
}

bool_t EnumItem(XDR *xdrs, ZQEnumItemStruct *e) {
  return xdr_ZQNameType(xdrs, e->itemName) && CodeUnsigned(xdrs, &e->itemNumber);
}

bool_t EnumQuery(XDR *xdrs, ZQEnumQueryStruct *q) {
  return xdr_ZQNameType(xdrs, q->schema) && xdr_ZQServerNameType(xdrs, q->server) &&
         CodeOptional(xdrs, &q->qualifier, xdr_ZQQualifierStruct) && xdr_ZQInternalId(xdrs, &q->nameField) &&
         xdr_ZQInternalId(xdrs, &q->numberField);
}

bool_t EnumLimits(XDR *xdrs, ZQEnumLimitsStruct *e) {
  if (!CodeUnsigned(xdrs, &e->listStyle)) return FALSE;
  switch (e->listStyle) {
    case ZQENUM_STYLE_REGULAR: return xdr_ZQNameList(xdrs, &e->u.regularList);
    case ZQENUM_STYLE_CUSTOM: return CodeList(xdrs, &e->u.customList, EnumItem);
    case ZQENUM_STYLE_QUERY: return EnumQuery(xdrs, &e->u.queryList);
    default: return FALSE;
  }
}

bool_t ShortName(XDR *xdrs, char *name) { return xdr_BoundedString(xdrs, name, sizeof(ZQAccessNameType)); }
bool_t ShortNameList(XDR *xdrs, ZQNameList *l) { return CodeList(xdrs, l, ShortName); }

// Protocol 7 knows only the regular style, as a list of short names.
bool_t EnumLimitsV7(XDR *xdrs, ZQEnumLimitsStruct *e) {
  if (xdrs->x_op == XDR_DECODE) e->listStyle = ZQENUM_STYLE_REGULAR;
  if (e->listStyle != ZQENUM_STYLE_REGULAR) return FALSE;
  return xdr_ZQNameListV7(xdrs, &e->u.regularList);
}

template <int P>
bool_t Enum(XDR *xdrs, ZQEnumLimitsStruct *e) {
  return P == 7 ? EnumLimitsV7(xdrs, e) : EnumLimits(xdrs, e);
}

bool_t CurrencyDetail(XDR *xdrs, ZQCurrencyDetailStruct *c) {
  return xdr_ZQCurrencyCodeType(xdrs, c->currencyCode) && CodeInt(xdrs, &c->precision);
}
bool_t CurrencyDetailList(XDR *xdrs, ZQCurrencyDetailList *l) { return CodeList(xdrs, l, CurrencyDetail); }

template <int P>
bool_t TableLimits(XDR *xdrs, ZQTableLimitsStruct *t) {
  return CodeUnsigned(xdrs, &t->numColumns) && Qualifier<P>(xdrs, &t->qualifier) &&
         CodeUnsigned(xdrs, &t->maxRetrieve) && FormName<P>(xdrs, t->schema) &&
         xdr_ZQServerNameType(xdrs, t->server) &&
         (P < 10 || (xdr_ZQNameType(xdrs, t->sampleSchema) && xdr_ZQServerNameType(xdrs, t->sampleServer)));
}

template <int P>
bool_t ColumnLimits(XDR *xdrs, ZQColumnLimitsStruct *c) {
  if (!xdr_ZQInternalId(xdrs, &c->parent) || !xdr_ZQInternalId(xdrs, &c->dataField)) return FALSE;
  if (P == 7) return CodeUnsigned(xdrs, &c->colLength);
  return CodeUnsigned(xdrs, &c->dataSource) && CodeUnsigned(xdrs, &c->colLength);
}

template <int P>
bool_t Limit(XDR *xdrs, ZQFieldLimitStruct *f) {
  if (!CodeUnsigned(xdrs, &f->dataType)) return FALSE;
  auto &u = f->u;
  switch (f->dataType) {
    case ZQDATA_TYPE_NULL:
    case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_BYTES: return TRUE;
    case ZQDATA_TYPE_INTEGER: return CodeInt(xdrs, &u.intLimits.rangeLow) && CodeInt(xdrs, &u.intLimits.rangeHigh);
    case ZQDATA_TYPE_REAL:
      return xdr_double(xdrs, &u.realLimits.rangeLow) && xdr_double(xdrs, &u.realLimits.rangeHigh) &&
             CodeInt(xdrs, &u.realLimits.precision);
    case ZQDATA_TYPE_CHAR: return CharLimits<P>(xdrs, &u.charLimits);
    case ZQDATA_TYPE_DIARY: return CodeUnsigned(xdrs, &u.diaryLimits.fullTextOptions);
    case ZQDATA_TYPE_ENUM: return Enum<P>(xdrs, &u.enumLimits);
    case ZQDATA_TYPE_BITMASK: return Enum<P>(xdrs, &u.maskLimits);
    case ZQDATA_TYPE_DECIMAL:
      return Text(xdrs, &u.decimalLimits.rangeLow) && Text(xdrs, &u.decimalLimits.rangeHigh) &&
             CodeInt(xdrs, &u.decimalLimits.precision);
    case ZQDATA_TYPE_ATTACH:
      return CodeUnsigned(xdrs, &u.attachLimits.maxSize) && CodeUnsigned(xdrs, &u.attachLimits.attachType);
    case ZQDATA_TYPE_CURRENCY:
      return P >= 8 && Text(xdrs, &u.currencyLimits.rangeLow) && Text(xdrs, &u.currencyLimits.rangeHigh) &&
             CodeInt(xdrs, &u.currencyLimits.precision) &&
             CurrencyDetailList(xdrs, &u.currencyLimits.functionalCurrencies) &&
             CurrencyDetailList(xdrs, &u.currencyLimits.allowableCurrencies);
    case ZQDATA_TYPE_DATE:
      return P >= 8 && CodeInt(xdrs, &u.dateLimits.minDate) && CodeInt(xdrs, &u.dateLimits.maxDate);
    case ZQDATA_TYPE_TABLE: return TableLimits<P>(xdrs, &u.tableLimits);
    case ZQDATA_TYPE_COLUMN: return ColumnLimits<P>(xdrs, &u.columnLimits);
    case ZQDATA_TYPE_VIEW: return P >= 8 && CodeUnsigned(xdrs, &u.viewLimits.maxLength);
    case ZQDATA_TYPE_DISPLAY: return P >= 8 && CodeUnsigned(xdrs, &u.displayLimits.maxLength);
    default: return FALSE;
  }
}
template <int P>
bool_t LimitList(XDR *xdrs, ZQFieldLimitList *l);
template <>
bool_t LimitList<7>(XDR *xdrs, ZQFieldLimitList *l) { return CodeList(xdrs, l, xdr_ZQFieldLimitStructV7); }
template <>
bool_t LimitList<8>(XDR *xdrs, ZQFieldLimitList *l) { return CodeList(xdrs, l, xdr_ZQFieldLimitStructV8); }
template <>
bool_t LimitList<10>(XDR *xdrs, ZQFieldLimitList *l) { return CodeList(xdrs, l, xdr_ZQFieldLimitStruct); }

}  // namespace

#define ZQ_DEF_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_DEF_CODER(xdr_ZQPermissionStruct, ZQPermissionStruct, Permission)
ZQ_DEF_CODER(xdr_ZQPermissionList, ZQPermissionList, PermissionList)
ZQ_DEF_CODER(xdr_ZQPermissionListList, ZQPermissionListList, PermissionListList)
ZQ_DEF_CODER(xdr_ZQPropStruct, ZQPropStruct, Prop)
ZQ_DEF_CODER(xdr_ZQPropList, ZQPropList, PropList)
ZQ_DEF_CODER(xdr_ZQPropListList, ZQPropListList, PropListList)
ZQ_DEF_CODER(xdr_ZQDisplayInstanceStruct, ZQDisplayInstanceStruct, Display)
ZQ_DEF_CODER(xdr_ZQDisplayInstanceList, ZQDisplayInstanceList, DisplayList)
ZQ_DEF_CODER(xdr_ZQDisplayInstanceListList, ZQDisplayInstanceListList, DisplayListList)

ZQ_DEF_CODER(xdr_ZQIndexStruct, ZQIndexStruct, Index<10>)
ZQ_DEF_CODER(xdr_ZQIndexStructV7, ZQIndexStruct, Index<7>)
ZQ_DEF_CODER(xdr_ZQIndexList, ZQIndexList, IndexList)
ZQ_DEF_CODER(xdr_ZQIndexListV7, ZQIndexList, IndexListV7)
ZQ_DEF_CODER(xdr_ZQIndexListList, ZQIndexListList, IndexListList)
ZQ_DEF_CODER(xdr_ZQIndexListListV7, ZQIndexListList, IndexListListV7)

ZQ_DEF_CODER(xdr_ZQDayStruct, ZQDayStruct, Day)
ZQ_DEF_CODER(xdr_ZQArchiveInfoStruct, ZQArchiveInfoWire, Archive)
ZQ_DEF_CODER(xdr_ZQArchiveInfoList, ZQArchiveInfoWireList, ArchiveList)

ZQ_DEF_CODER(xdr_ZQCompoundSchema, ZQCompoundSchema, Compound<8>)
ZQ_DEF_CODER(xdr_ZQCompoundSchemaV7, ZQCompoundSchema, Compound<7>)
ZQ_DEF_CODER(xdr_ZQCompoundSchemaList, ZQCompoundSchemaList, CompoundList)

ZQ_DEF_CODER(xdr_ZQRelatedObjectStruct, ZQRelatedObjectStruct, RelatedObject)
ZQ_DEF_CODER(xdr_ZQRelatedObjectList, ZQRelatedObjectList, RelatedObjectList)
ZQ_DEF_CODER(xdr_ZQRelatedSchemaStruct, ZQRelatedSchemaStruct, Related)
ZQ_DEF_CODER(xdr_ZQRelatedSchemaList, ZQRelatedSchemaList, RelatedList)
ZQ_DEF_CODER(xdr_ZQRelatedSchemaListList, ZQRelatedSchemaListList, RelatedListList)

ZQ_DEF_CODER(xdr_ZQFieldMappingStruct, ZQFieldMappingStruct, Mapping<10>)
ZQ_DEF_CODER(xdr_ZQFieldMappingStructV8, ZQFieldMappingStruct, Mapping<8>)
ZQ_DEF_CODER(xdr_ZQFieldMappingStructV7, ZQFieldMappingStruct, Mapping<7>)
ZQ_DEF_CODER(xdr_ZQFieldMappingList, ZQFieldMappingList, MappingList<10>)
ZQ_DEF_CODER(xdr_ZQFieldMappingListV8, ZQFieldMappingList, MappingList<8>)
ZQ_DEF_CODER(xdr_ZQFieldMappingListV7, ZQFieldMappingList, MappingList<7>)

ZQ_DEF_CODER(xdr_ZQNameListV7, ZQNameList, ShortNameList)

ZQ_DEF_CODER(xdr_ZQFieldLimitStruct, ZQFieldLimitStruct, Limit<10>)
ZQ_DEF_CODER(xdr_ZQFieldLimitStructV8, ZQFieldLimitStruct, Limit<8>)
ZQ_DEF_CODER(xdr_ZQFieldLimitStructV7, ZQFieldLimitStruct, Limit<7>)
ZQ_DEF_CODER(xdr_ZQFieldLimitList, ZQFieldLimitList, LimitList<10>)
ZQ_DEF_CODER(xdr_ZQFieldLimitListV8, ZQFieldLimitList, LimitList<8>)
ZQ_DEF_CODER(xdr_ZQFieldLimitListV7, ZQFieldLimitList, LimitList<7>)
