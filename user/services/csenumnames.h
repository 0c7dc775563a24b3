// Selection names as a view shows them: display property 230 of the field
// in the view, "<count>\<position>\<name>\<position>\<name>...", names the
// selections in the view's language. A missing or empty entry keeps the
// definition's name, so a view that translates only some names writes
// empties for the rest.
#pragma once

#include <cstdint>

#include "genstr.h"

class CZQBaseField;
class CZQNameList;

// names comes in as the definition's selection names and leaves localized;
// false, names unchanged, when the view has no property 230.
bool ReadLocalizedEnumNames(CZQBaseField& field, uint32_t vui, CZQNameList& names);
// The property text for the localized names: an empty entry for each name
// equal to the definition's.
CGNString LocalizedEnumNamesText(CZQNameList& defined, CZQNameList& localized);
