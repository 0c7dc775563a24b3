// zqcv7def.h: the form and field requests for the request step from
// protocol 8 to 7. All keep their memory layout at protocol 7; the
// protocol-7 codings bound their names and leave out what protocol 7
// lacks, so a request that passes its checks goes as it stands.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "zqdefs.h"

// A request that keeps its layout and the offset of its name's pointer;
// kNoName for a request without a name.
constexpr size_t kNoName = 0;
struct SameLayoutRowV7 {
  uint32_t procedure;
  size_t nameAt;
};

// True, with *nameAt, when the table has a row of the procedure.
template <size_t N>
bool FindSameLayoutRow(const SameLayoutRowV7 (&rows)[N], uint32_t procedure, size_t *nameAt) {
  for (const auto &row : rows)
    if (row.procedure == procedure) {
      *nameAt = row.nameAt;
      return true;
    }
  return false;
}

// True, with *nameAt, for such a form or field procedure.
bool FindSameLayoutDefinitionV7(uint32_t procedure, size_t *nameAt);

// The checks of the definitions, 0 when the record can go as it stands:
// 103 for a name over 30 bytes; 310 for a form kind, mapping kind or limit
// data type without a protocol-7 form (vendor forms and mappings among
// them: made regular, they would describe another form); 8949 for a
// selection or bitmask limit that is not a plain list of names of at most
// 30 bytes (a name left out would shift the values after it).
int CheckCompoundSchemaV7(const ZQCompoundSchema *compound);
int CheckFieldMappingV7(const ZQFieldMappingStruct *mapping);
int CheckFieldLimitV7(const ZQFieldLimitStruct *limit);

// The refusal of a form or field change or creation (8, 9, 13, 14), of a
// view's (63, 64), or of an export or import (34, 35) whose item names protocol 7 cannot hold: 0 to
// send it as it stands, a message number to refuse it (283 for a new field
// of a data type protocol 7 lacks, before anything else); -1 for another
// procedure.
int CheckDefinitionRequestV7(uint32_t procedure, const void *request);
