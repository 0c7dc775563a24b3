// References in texts of workflow, macros and table sources, expanded
// against an open form: "%NAME%" environment variables first, then the
// texts between two "$": a field id ("$8$") gives the field's value text, a
// currency field's id with a part ("$9.1$": 1 amount, 2 currency code,
// 3 conversion date) that part, a keyword by name ("$USER$") or number
// ("$-1$", "$--1$" for NULL) its current text, "$15.<status>.<1|2>$" the
// user who set that status or when. A reference with a blank next to
// either "$", and one that names none of these, stays as written.
#pragma once

#include "genstr.h"

class CCSSchema;

// out gets the expanded text. bQuote doubles single quotes in what is put
// in; bDisplay takes fields' display texts (selection names, formatted
// dates) in place of their text forms; bCurrencyParts reads "$id.part$".
// With bMaskPasswords fields of masked values (the password fields 102
// and 123) read "***": the form a trace line may show. With bNumericTimes
// date-time, date and time-of-day fields put in their numbers (seconds
// since 1970, the day number, seconds since midnight), as the server's
// business-time commands read them.
void ExpandFieldReferences(const char* pszText, CCSSchema& form, bool bQuote, bool bDisplay, CGNString& out,
                           bool bCurrencyParts, bool bMaskPasswords = false, bool bNumericTimes = false);

// A macro parameter's value: environment variables; a text that is one
// keyword reference becomes its value; "$id$" the field's display text
// (empty for a field the form lacks); "$-n$" inside a longer text stays as
// written.
void ExpandMacroParameterValue(const char* pszText, CCSSchema& form, CGNString& out);

// A table source's form or server name, in place (display texts, no
// quoting); the definition factory's expansion hook. Always true.
bool ExpandFormReferences(CCSSchema& form, CGNString& text);
