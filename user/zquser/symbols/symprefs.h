// User preferences of the symbols: through the application's preference
// set when it has one, else straight from the application's profile file.
#pragma once

#include "genstr.h"

class IZQPreferenceSet;

// The application's preference set, null when it offers none.
IZQPreferenceSet* AppPreferences();

// A decimal preference of the profile; `def` when it is missing, 0 when
// it is not a number.
long GetNumberPreference(const char* section, const char* key, long def);
void SetNumberPreference(const char* section, const char* key, long value);
