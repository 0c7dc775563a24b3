// The form and field requests protocol 7 takes in their protocol-8 layout.
#include "zqcv7def.h"

#include "zqconvert.h"
#include "zqcv7qual.h"
#include "zqcvvalue.h"

#include "../wire/zqxdrexport.h"
#include "../wire/zqxdrfield.h"
#include "../wire/zqxdrschema.h"
#include "../wire/zqxdrvui.h"

namespace zqcv7def {

const SameLayoutRowV7 kDefinitions[] = {
    {kProcGetSchema, offsetof(ZQGetSchemaRequestV7, schema)},
    {kProcDeleteSchema, offsetof(ZQDeleteSchemaRequestV7, schema)},
    // The protocol-7 coding leaves out the field ids and the properties.
    {kProcGetListSchema, offsetof(ZQGetListSchemaRequestV7, schema)},
    {kProcGetField, offsetof(ZQGetFieldRequestV7, schema)},
    {kProcGetListField, offsetof(ZQGetListFieldRequestV7, schema)},
    {kProcDeleteField, offsetof(ZQDeleteFieldRequestV7, schema)},
    {kProcDeleteMultipleFields, offsetof(ZQDeleteFieldRequestV7, schema)},
    {kProcGetMultipleFields, offsetof(ZQGetMultipleFieldsRequestV7, schema)},
    {kProcGetNameListForName, offsetof(ZQGetNameListForNameRequestV7, name)},
};

constexpr int32_t kSelectionLimit = 8949;

int NameCheck(const char *name) { return NameFitsV7(name) ? 0 : ZQERR_NAME_TOO_LONG; }

int CheckEnumLimits(const ZQEnumLimitsStruct &e) {
  if (e.listStyle != ZQENUM_STYLE_REGULAR) return kSelectionLimit;
  for (uint32_t i = 0; e.u.regularList.items && i < e.u.regularList.numItems; i++)
    if (!NameFitsV7(e.u.regularList.items[i])) return kSelectionLimit;
  return 0;
}

// The form change and creation share their record, as do the field ones.
int CheckSchemaRequest(const ZQSetSchemaRequestV7 &r, bool change) {
  if (int rc = NameCheck(r.schema)) return rc;
  if (change)
    if (int rc = NameCheck(r.newName)) return rc;
  if (int rc = NameCheck(r.owner)) return rc;
  return CheckCompoundSchemaV7(&r.compound);
}

int CheckFieldRequest(const ZQSetFieldRequestV7 &r, bool create) {
  if (create && !IsDataTypeKnownToV7(r.dataType)) return ZQERR_UNKNOWN_DATA_TYPE;
  if (int rc = NameCheck(r.schema)) return rc;
  if (int rc = NameCheck(r.fieldName)) return rc;
  if (int rc = NameCheck(r.owner)) return rc;
  // A change sends no mapping at protocol 7.
  if (create)
    if (int rc = CheckFieldMappingV7(&r.fieldMap)) return rc;
  return CheckFieldLimitV7(&r.limit);
}

// A view's change or creation drops its locale and type at protocol 7
// (both records share their names' places).
template <typename Request>
int CheckVuiRequest(const Request &r) {
  if (int rc = NameCheck(r.schema)) return rc;
  if (int rc = NameCheck(r.vuiName)) return rc;
  return NameCheck(r.owner);
}

// Export and import items keep their type and name; protocol 7 sends no
// selected elements.
int CheckItems(const ZQStructItemList &items) {
  for (uint32_t i = 0; items.items && i < items.numItems; i++)
    if (int rc = NameCheck(items.items[i].name)) return rc;
  return 0;
}

}  // namespace zqcv7def

int CheckCompoundSchemaV7(const ZQCompoundSchema *c) {
  if (!c) return 0;
  switch (c->schemaType) {
    case ZQSCHEMA_NONE:
    case ZQSCHEMA_REGULAR:
    case ZQSCHEMA_DIALOG: return 0;
    case ZQSCHEMA_JOIN:
      if (!NameFitsV7(c->u.join.memberA) || !NameFitsV7(c->u.join.memberB)) return ZQERR_NAME_TOO_LONG;
      return CheckQualifierV7(&c->u.join.joinQual);
    case ZQSCHEMA_VIEW:
      return zqcv7def::NameCheck(c->u.view.keyField);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckFieldMappingV7(const ZQFieldMappingStruct *m) {
  if (!m) return 0;
  switch (m->fieldType) {
    case ZQFIELD_MAPPING_NONE:
    case ZQFIELD_MAPPING_REGULAR:
    case ZQFIELD_MAPPING_JOIN: return 0;
    case ZQFIELD_MAPPING_VIEW:
      return zqcv7def::NameCheck(m->u.view.fieldName);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckFieldLimitV7(const ZQFieldLimitStruct *f) {
  if (!f) return 0;
  switch (f->dataType) {
    case ZQDATA_TYPE_NULL:
    case ZQDATA_TYPE_INTEGER:
    case ZQDATA_TYPE_REAL:
    case ZQDATA_TYPE_DIARY:
    case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_BYTES:
    case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_ATTACH:
    case ZQDATA_TYPE_COLUMN:
      return 0;
    case ZQDATA_TYPE_CHAR:
      return zqcv7def::NameCheck(f->u.charLimits.charMenu);
    case ZQDATA_TYPE_ENUM:
      return zqcv7def::CheckEnumLimits(f->u.enumLimits);
    case ZQDATA_TYPE_BITMASK:
      return zqcv7def::CheckEnumLimits(f->u.maskLimits);
    case ZQDATA_TYPE_TABLE:
      if (int rc = zqcv7def::NameCheck(f->u.tableLimits.schema)) return rc;
      return CheckQualifierV7(&f->u.tableLimits.qualifier);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckDefinitionRequestV7(uint32_t procedure, const void *request) {
  switch (procedure) {
    case kProcSetSchema:
      return zqcv7def::CheckSchemaRequest(*static_cast<const ZQSetSchemaRequestV7 *>(request), true);
    case kProcCreateSchema:
      return zqcv7def::CheckSchemaRequest(*static_cast<const ZQSetSchemaRequestV7 *>(request), false);
    case kProcSetField:
      return zqcv7def::CheckFieldRequest(*static_cast<const ZQSetFieldRequestV7 *>(request), false);
    case kProcCreateField:
      return zqcv7def::CheckFieldRequest(*static_cast<const ZQSetFieldRequestV7 *>(request), true);
    case kProcSetVUI:
      return zqcv7def::CheckVuiRequest(*static_cast<const ZQSetVUIRequestV7 *>(request));
    case kProcCreateVUI:
      return zqcv7def::CheckVuiRequest(*static_cast<const ZQCreateVUIRequestV7 *>(request));
    case kProcExport:
      return zqcv7def::CheckItems(static_cast<const ZQExportRequestV8 *>(request)->items);
    case kProcImport:
      return zqcv7def::CheckItems(static_cast<const ZQImportRequestV8 *>(request)->items);
    default: return -1;
  }
}

bool FindSameLayoutDefinitionV7(uint32_t procedure, size_t *nameAt) {
  return FindSameLayoutRow(zqcv7def::kDefinitions, procedure, nameAt);
}
