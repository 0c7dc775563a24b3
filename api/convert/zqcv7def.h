// zqcv7def.h: the form and field reads and deletes whose requests keep
// their layout at protocol 7, with where their name sits, for the request
// step from protocol 8 to 7.
#pragma once

#include <stddef.h>
#include <stdint.h>

// A request that keeps its layout and the offset of its name's pointer;
// kNoName for a request without a name.
constexpr size_t kNoName = 0;
struct SameLayoutRowV7 {
  uint32_t procedure;
  size_t nameAt;
};

// True, with *nameAt, for such a form or field procedure.
bool FindSameLayoutDefinitionV7(uint32_t procedure, size_t *nameAt);
