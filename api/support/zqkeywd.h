// The API's keyword table and keyword values, shared by keyword substitution
// and the qualification parser.
#pragma once

#include "zqapi.h"

constexpr int kLastKeyword = 41;
constexpr int kNullKeyword = -1;

// Names of the form, server and view a qualification is parsed against.
struct FormFieldNameTable;
struct QualParseHooks;
struct QualParseContext {
  char formName[255];
  char serverName[65];
  char viewName[255];
  FormFieldNameTable *fields;
  const QualParseHooks *hooks;  // the reader's words and keywords
};

// The API's words, keywords and limits for the qualification parser.
extern const QualParseHooks kApiQualParseHooks;

// Builds the process-wide table on first use: 0, or 2 with error 154 added
// to the status list (when one is given) when memory runs out; a later call
// tries again.
int LoadKeywordTable(ZQStatusList *status);

// Words of the table; only after LoadKeywordTable returned 0.
const char *KeywordName(int number);  // 0 to 41, or -1 for the NULL word
enum OperatorWord { kWordLike, kWordAnd, kWordOr, kWordNot, kWordUser, kWordTime };
const char *OperatorWordText(OperatorWord word);
enum CurrencyPartWord { kWordValue, kWordType, kWordDate };
const char *CurrencyPartWordText(CurrencyPartWord word);

// True when the text of that length (without dollar signs) is a keyword.
bool LookupKeywordName(const char *text, int length, int *number);

// Writes the keyword's value into buffer (at least 256 bytes) and returns it.
char *ExpandKeywordValue(ZQControlStruct *control, int number, const char *text,
                         const QualParseContext *context, const char *defaultText, int *error,
                         char *buffer);
