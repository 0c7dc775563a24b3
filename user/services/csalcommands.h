// The client commands of the Run Process action: a command text whose
// first word is one of the client's keywords acts on the window, the
// program or the workflow engine instead of starting a program. This file
// parses their arguments and carries them out; the attachment, preference
// and active-link commands do their work in cswfcommands.cpp.
#pragma once

#include <cstdint>

#include "genstr.h"

class CActiveLinkEngine;
class CCSFieldInstanceList;
class CSchemaAdapter;
class CZQStatusList;

// The text without blanks and tabs at either end.
CGNString TrimCommandText(const char* pszText);
// Up to the first blank, in upper case.
CGNString GetCommandWord(const char* pszText);
// The text after the first blank, trimmed; empty without a blank.
CGNString GetCommandArguments(const char* pszText);

// The target is the first word; the event the next word, or, when the
// rest holds a double quote, the text up to the next quote that is not
// doubled, doubled quotes turned into one.
void ParseSendEventArguments(const char* pszArguments, CGNString& target, CGNString& event);
// "r,g,b" as r + 256 g + 65536 b, each part a leading decimal number.
uint32_t ParseReadOnlyColor(const char* pszArguments);
// number[-key | -"key"] [value].
void ParseSetPreferenceArguments(const char* pszArguments, long& number, CGNString& key, CGNString& value);
// number[-key | -"key"].
void ParseGetPreferenceArguments(const char* pszArguments, long& number, CGNString& key);

// Carries out the command that the expanded, trimmed text names. False
// when its word is no command; bResult is then unchanged, else the
// command's result (false stops the action list).
bool PerformClientCommand(CActiveLinkEngine& engine, const CGNString& text, CSchemaAdapter& window,
                          CCSFieldInstanceList& fields, CZQStatusList& status, bool& bResult);
