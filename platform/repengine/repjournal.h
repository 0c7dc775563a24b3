// The engine's journal: when the environment variable ZQ_REPENGINE_JOURNAL
// names a file, every call appends one line to it: the entry point, its
// arguments and its result, texts with their line ends and tabs written
// as \n, \r and \t.
#pragma once

#include <string>

void Journal(const std::string& line);
// A text as the journal writes it, between double quotes; "null" for none.
std::string JournalText(const char* text);
