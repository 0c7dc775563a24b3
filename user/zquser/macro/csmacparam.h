// Macro parameters: $name$ pairs in a macro text that are filled before the
// steps are read. Keyword references ($USER$, $-5$) are no parameters, nor
// are numbers and keywords on report lines, nor the dollars of the scrambled
// passwords on Set-user lines.
#pragma once

#include "genlist.h"
#include "genstr.h"

// The parameter names of the text, each once, in order of first appearance.
void CollectMacroParameters(const CGNString& text, CGNStringList& names);
// True when the pair of dollars at nOpen and nClose (byte positions) is a
// keyword or number reference on a report line.
bool IsSkippedReportReference(const CGNString& text, int nOpen, int nClose);
// For each name, the value paired with the first equal name of the caller's
// list, or an empty text.
void MatchMacroParameters(const CGNStringList& names, const CGNStringList& callerNames,
                          const CGNStringList& callerValues, CGNStringList& values);
// Replaces each $name i$ pair by value i in one pass over the text; a value
// that holds a pair of its own is not filled again.
void SubstituteMacroParameters(CGNString& text, const CGNStringList& names, const CGNStringList& values);
// The index of the first value holding a control character, -1 for none:
// values go into step lines whose fields end at control characters, so
// one inside a value would move the fields or add steps.
int FindControlCharacterValue(const CGNStringList& values);
// "Parameters:" and one "name=value" line per name into the macro log.
void TraceMacroParameters(const CGNStringList& names, const CGNStringList& values);
