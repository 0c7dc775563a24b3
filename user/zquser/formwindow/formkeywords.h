// Keyword references in typed texts: the name form "$NAME$" and the number
// form "$-n$" of the values' keyword table (zqsfc's, the one table).
#pragma once

#include "genstr.h"

class CCSSchema;

// Turns every name-form reference of a keyword into its number form; other
// dollar texts stay as they are.
void ConvertKeywordReferences(CGNString& text);
// Replaces every reference (either form) by the keyword's value for the
// form; NULL stands for nothing.
void ExpandKeywordReferences(CGNString& text, CCSSchema& form);
// The number form of pattern keyword 101 ("DIGIT").
bool IsDigitPattern(const char* pszPattern);
