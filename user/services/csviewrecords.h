// The records of a view file's text below its first line, as a save
// rewrites them: the form's own lines ("begin schema", its name, the
// closing "end"), each view's and each field's section (keyed by id), and
// the end record are keyed; sections of other kinds ("begin ... end") and
// every line the program does not write are not.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cskeptrecords.h"

// Keys of the records a view text holds. A field section is keyed only
// when fieldKeys holds its key (a field the open form has): the sections
// of other fields are the reader's to pass over, and stay. Every view
// section is keyed: the form's views are the whole of the file's.
std::vector<CTextRecord> ViewTextRecords(const std::string& text, const std::set<std::string>* pFieldKeys);
