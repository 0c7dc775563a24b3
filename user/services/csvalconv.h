// A value made another API data type by its number or its text, as Set
// Fields arithmetic converts its operands; and the number texts that
// conversion reads. Neutral notation is the C locale's: "." decimal
// symbol, "," thousand separator; regional is the user's locale.
#pragma once

#include <cstdint>

#include "genstr.h"

class CZQStatusList;
class CZQValueStruct;

// The value converted to dataType; false with the reason in status (1524
// with the text for a selection text that names none, else the value's
// own conversion error). NULL values and values of the type stay; strict
// mode also leaves dates and times beside numbers alone: integer from
// date-time, date or time of day; date-time, date and time of day from
// each other, integers and currencies; real, decimal and currency from
// date-time, date or time of day.
bool ConvertValueToDataType(uint32_t dataType, bool bStrict, CZQValueStruct& value, CZQStatusList& status);

// Every regional (bRegional) or neutral thousand separator removed.
void RemoveThousandSeparators(CGNString& text, bool bRegional);
// Neutral text cut at a second decimal symbol, at a decimal symbol that
// no digit follows, and at a thousand separator not between two digits.
void TrimNumberText(CGNString& text);
// Amount and code of a currency text, the amount in neutral notation,
// directly followed by the code.
void NormaliseCurrencyText(CGNString& text);
// The regional decimal symbol and thousand separator made neutral.
void RegionalToNeutralNumber(CGNString& text);
