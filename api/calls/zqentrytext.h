// zqentrytext.h: the entry-list text in which a server of protocol 10 or 11
// answers a query with field values (once inflated): counts, the field ids,
// then per entry its id line and its values, each value as data type,
// length and that many bytes. The parser trusts no count or length of the
// text: each is checked against what is left before it is used.
#pragma once

#include <stddef.h>

#include "zqtypes.h"

// Field id whose value is the entry id line itself.
constexpr ZQInternalId kEntryIdField = 1;

// Parses length bytes of text into list (emptied first; allocated on the
// library's heap for the caller to free). Texts are converted from
// serverCodeSet to clientCodeSet when the two differ. Returns 0, 154 when
// memory runs out, 9009 for a text that breaks the format or 402 for a
// currency value that breaks its own; on failure
// the list is left empty. *numMatches (when given) gets the text's count of
// matches.
int ParseEntryListText(const char *text, size_t length, int serverCodeSet, int clientCodeSet,
                       ZQEntryListFieldValueList *list, uint32_t *numMatches);
