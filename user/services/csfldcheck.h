// The client's checks of a window's field values before a submit or a
// modify: texts that could not be converted to their field's type, and
// (CheckFieldValues) required fields and the limits of integer, real,
// decimal and currency fields. Each failing field gives one error entry
// whose appended text names the allowed range where there is one and the
// field's label, and a copy of its instance in the bad-field list.
#pragma once

#include "genstr.h"

class CCSFieldInstance;
class CCSFieldInstanceList;
class CUserPreferences;
class CZQStatusStruct;
class CZQStatusList;

// Both empty the status list and the bad-field list first and give true
// when no field failed. The preferences give the date display mode of the
// range messages (3 without them).
bool CheckConversionErrors(CCSFieldInstanceList& fields, CZQStatusList& status, CCSFieldInstanceList& badFields,
                           CUserPreferences* pPreferences);
// The same check for one field, as the window makes it when the user
// leaves the field: false with the field's entry in status.
bool CheckFieldConversion(CCSFieldInstanceList& fields, CCSFieldInstance& field, CZQStatusList& status,
                          CUserPreferences* pPreferences);
bool CheckFieldValues(CCSFieldInstanceList& fields, CZQStatusList& status, CCSFieldInstanceList& badFields,
                      bool bCheckRequired, CUserPreferences* pPreferences);
// The entry's message text from the catalog (the date and time range
// messages filled with the range), and its appended text: the text that
// failed in double quotes, the range text, ": " and the field's label (its
// name, else its id).
void FormatFieldError(CCSFieldInstanceList& fields, CZQStatusStruct& entry, const char* pszRange,
                      CCSFieldInstance& field, CUserPreferences* pPreferences);
