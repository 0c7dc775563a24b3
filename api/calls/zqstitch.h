// zqstitch.h: joining the parts of a transfer whose values a part boundary
// may cut: structured query parts (an entry continued in the next part)
// and the value runs of get-multiple (a value continued in the next part,
// then the whole run split per entry). Items are moved out of the parts,
// which are left empty; nothing reads past what a part holds.
#pragma once

#include "zqtypes.h"

// Field id whose values a part boundary never cuts.
constexpr ZQInternalId kUncutField = 15;

// Appends the part's entries to collected. When the part's first entry
// has the id of the last collected one, it continues it: its values from
// the first with a field id other than 0 follow the collected entry's last
// filled value, the two joined when they are of the same field. Returns 0
// or 154.
int AppendEntryPart(ZQEntryListFieldValueList *collected, ZQEntryListFieldValueList *part);

// Appends the values of every list of the part to the flat collection; the
// first one is joined to the last collected value when both have the same
// field id (neither 0 nor 15). Returns 0 or 154.
int AppendValueRun(ZQFieldValueList *flat, ZQFieldValueListList *part);

// Splits the flat collection into one list per entry, as many values each
// as fieldIds has ids (with none: an equal share of what arrived, rounded
// up, the last entries taking what is left). Values
// with field id 0 take the requested id of their position. An entry the
// values do not reach gets an empty list; values beyond the last entry are
// dropped. flat is left empty. Returns 0 or 154.
int SplitValues(ZQFieldValueList *flat, uint32_t entries, const ZQInternalIdList *fieldIds, ZQFieldValueListList *out);
