// The form and field requests protocol 7 takes in their protocol-8 layout.
#include "zqcv7def.h"

#include "../wire/zqxdrfield.h"
#include "../wire/zqxdrschema.h"

namespace {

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

}  // namespace

bool FindSameLayoutDefinitionV7(uint32_t procedure, size_t *nameAt) {
  for (const auto &row : kDefinitions)
    if (row.procedure == procedure) {
      *nameAt = row.nameAt;
      return true;
    }
  return false;
}
