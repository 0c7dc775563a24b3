// Qualification and expression texts read against an open form, with the
// API's grammar (its parser library, zqqualparse.h): fields by label, name
// or id, status-history ("'Label.Status.USER'") and currency-part
// ("'Label.VALUE'") references, zqsfc's keyword names, the currency part
// words of the services' string table, and at most 63 open parentheses.
// A keyword value stays a keyword value in the tree (the form resolves it
// when the search runs); keywords inside a quoted text are expanded here.
// The current-screen operands of workflow are not written in search texts
// and are not read from them.
#pragma once

#include "genstr.h"

class CCSFieldInstanceList;
class CCSSchema;
class CZQFieldValueOrArith;
class CZQQualifier;
class CZQStatusList;

// Open parentheses a search text may hold at once.
constexpr int kMaxSearchParentheses = 63;

// Parses text into qualifier: 0, or the parser's error number with the
// message and the text around nPosition (where reading stopped) added to
// the status list. An empty text gives an empty qualification.
int ParseFormQualification(CCSSchema& form, const char* pszText, CZQQualifier& qualifier, int& nPosition,
                           CZQStatusList& status);

// The type marks of ParseQualificationExpression, by index.
enum { kExprDateTime = 0, kExprTimeOfDay, kExprDate, kExprCurrency, kExprMarks };

// Mode 1 reads an arithmetic expression into operand and sets the marks of
// the field types it refers to; any other mode checks the text as a
// qualification (operand and marks untouched). 0 or the parser's error,
// nPosition where reading stopped.
int ParseQualificationExpression(CCSFieldInstanceList& fields, const char* pszText, int nMode,
                                 CZQFieldValueOrArith& operand, bool marks[kExprMarks], int& nPosition);

// Rewrites each field reference of a qualification or expression text, one
// blank before it, the rest copied: mode 1 to quoted names ("'Name'",
// "'Name.Status.USER'", "'Name.VALUE'"), any other mode to quoted ids
// ("'%lu'", "'%lu.%lu.%u'", "'%lu.%u'"). A field the form lacks stays as
// typed; a text that cannot be read becomes empty and its error comes back.
int RewriteQualificationFieldRefs(CGNString& text, CCSSchema& form, int nMode);
