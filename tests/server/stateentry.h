// Pieces of entry replies that several procedures of the stateful mode
// share (stateentry.cpp).
#pragma once

#include <string>
#include <vector>

#include "state.h"

namespace testserver {

// A field value of the entry that borrows the entry's pointers; field 1 is
// the entry id as a character value.
ZQFieldValueStruct Borrow(const Entry &e, uint32_t field);
// The fields a request names, or every field of the form for an empty list.
bool FieldIds(const Form &form, const ZQInternalIdList &asked, std::vector<uint32_t> *ids, Messages *err);
// The coded ZQFieldValueList of the entry's values of ids.
Bytes FieldValueListBytes(const Entry &e, const std::vector<uint32_t> &ids);
// The reply of create and merge: the id as name(16), then the status list.
Bytes EntryIdReply(const std::string &id, const Messages &m);

}  // namespace testserver
