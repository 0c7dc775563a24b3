// The two rewritings of form and field names into table and column names.
// Each connection carries its own name flags; callers pass them in.
#pragma once

// "." and " " become "-" when nameReplace is on; true when a byte changed.
bool UtilReplaceNameSeparators(char *name, bool nameReplace);
// Punctuation becomes "_", then a leading "_" or digit becomes "A"; true
// when the walk replaced a character.
bool UtilMakeUnderscoreName(char *name);
