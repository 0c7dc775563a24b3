// What a stateful server answers when a form designer asks which external
// tables (106) and columns (107) can back a view or vendor form, from the
// fixture's "schemacandidate" and "fieldcandidate" statements
// (statefixture.cpp).
//
// Each request leaves one line on the server's standard output:
//   106 <form type>
//   107 <form type> <table name>
#include <cstdio>
#include <cstring>

#include "state.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"

namespace testserver {

bool State::IsCandidateStatement(const std::string &word) {
  return word == "schemacandidate" || word == "fieldcandidate";
}

bool State::LoadCandidateStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "schemacandidate") {
    SchemaCandidate c;
    if (!(in >> c.type >> c.table >> c.second) || (c.type != ZQSCHEMA_VIEW && c.type != ZQSCHEMA_VENDOR))
      return *why = "no view or vendor type, table or key field or vendor", false;
    schemaCandidates_.push_back(c);
  } else {
    FieldCandidate c;
    if (!(in >> c.table >> c.column >> c.dataType)) return *why = "no table, column or data type", false;
    fieldCandidates_.push_back(c);
  }
  return true;
}

bool State::GetListExtSchemaCandidates(Request &r, const ZQControlPart &, Answer *a) {
  uint32_t type = 0;
  if (!r.Unsigned(&type)) return false;
  printf("106 %u\n", type);
  fflush(stdout);
  std::vector<ZQCompoundSchema> items;
  for (const SchemaCandidate &c : schemaCandidates_) {
    if (c.type != type) continue;
    ZQCompoundSchema s{};
    s.schemaType = c.type;
    if (c.type == ZQSCHEMA_VIEW) {
      snprintf(s.u.view.tableName, sizeof s.u.view.tableName, "%s", c.table.c_str());
      snprintf(s.u.view.keyField, sizeof s.u.view.keyField, "%s", c.second.c_str());
    } else {
      snprintf(s.u.vendor.vendorName, sizeof s.u.vendor.vendorName, "%s", c.second.c_str());
      snprintf(s.u.vendor.tableName, sizeof s.u.vendor.tableName, "%s", c.table.c_str());
    }
    items.push_back(s);
  }
  ZQCompoundSchemaList list{uint32_t(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQCompoundSchemaList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

// The columns of the form's table, each mapped by its name (a view or
// vendor mapping by the form's type), without limits.
bool State::GetMultipleExtFieldCandidates(Request &r, const ZQControlPart &, Answer *a) {
  ZQCompoundSchema *form = r.Take(xdr_ZQCompoundSchema);
  if (!form) return false;
  bool vendor = form->schemaType == ZQSCHEMA_VENDOR;
  const char *table = vendor ? form->u.vendor.tableName
                             : form->schemaType == ZQSCHEMA_VIEW ? form->u.view.tableName : "";
  printf("107 %u %s\n", form->schemaType, *table ? table : "-");
  fflush(stdout);
  std::vector<ZQFieldMappingStruct> mappings;
  std::vector<ZQFieldLimitStruct> limits;
  std::vector<uint32_t> types;
  for (const FieldCandidate &c : fieldCandidates_) {
    if (c.table != table) continue;
    ZQFieldMappingStruct m{};
    m.fieldType = vendor ? ZQFIELD_MAPPING_VENDOR : ZQFIELD_MAPPING_VIEW;
    snprintf(m.u.view.fieldName, sizeof m.u.view.fieldName, "%s", c.column.c_str());
    mappings.push_back(m);
    limits.push_back({});
    types.push_back(c.dataType);
  }
  uint32_t n = uint32_t(types.size());
  ZQFieldMappingList mappingList{n, n ? mappings.data() : nullptr};
  ZQFieldLimitList limitList{n, n ? limits.data() : nullptr};
  ZQUnsignedIntList typeList{n, n ? types.data() : nullptr};
  Bytes part = Code(xdr_ZQFieldMappingList, mappingList);
  Append(&part, Code(xdr_ZQFieldLimitList, limitList));
  Append(&part, Code(xdr_ZQUnsignedIntList, typeList));
  Append(&part, StatusBytes({}));
  a->lists = 3;
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
