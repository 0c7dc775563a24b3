// Column values of a table's current row in the buffer type the SQL engine
// asks for: texts from an offset, numbers, dates and times, the status
// history whole or by status value, currency parts, diaries, selection
// names, byte lists as bytes or as hexadecimal text, and passwords masked.
#pragma once

#include <string>

#include "isamtable.h"

// 0, 10002 when the text was cut (the buffer holds what fits) or 10004.
// length receives the length from the offset, or SQL_NULL_DATA.
unsigned short ISAMGetData(IsamTable *table, int column, SDWORD offset, SWORD bufferType, void *buffer,
                           SDWORD capacity, SDWORD *length, SWORD *selectionFlag, SDWORD *selectionValue);

// The diary of a stored text, entries first to last (or last to first),
// each "date user\ntext\n"; false when the text is absent or does not decode.
bool FormatDiary(ZQControlStruct *control, const char *stored, bool descending, std::string *out);
// The whole status history as lines of status name, user and time.
std::string FormatStatusHistory(const char *history, const std::vector<std::string> &statusNames);
