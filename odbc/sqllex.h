// The SQL lexer: one element at a time from a cursor the caller owns (the
// parser backtracks by saving and restoring it), and the readers that demand
// an element of one class and produce the parser's messages. Elements are
// copied into a caller's buffer of kElementBuffer bytes.
#pragma once

#include "odbcsql.h"
#include "sqlstatement.h"
#include "sqltree.h"

enum ElementClass : SWORD {
  ELEMENT_END, ELEMENT_SYMBOL, ELEMENT_NUMBER, ELEMENT_STRING, ELEMENT_IDENTIFIER, ELEMENT_KEYWORD, ELEMENT_ESCAPE
};

constexpr SDWORD kSimpleElementMax = 1025;
constexpr SDWORD kElementMax = 32501;
constexpr SDWORD kElementBuffer = 32504;

// A position in the text with the lexer's previous word there (the last
// plain word scanned, which decides USER and GROUP), so that restoring a
// cursor also restores the word.
struct SqlCursor {
  const char *text;
  SDWORD remaining;
  const char *previousWord = nullptr;
  SDWORD previousLength = 0;
};

unsigned short GetToken(StatementRecord &statement, SqlCursor &cursor, char *buffer, SWORD *elementClass);
unsigned short GetSymbol(StatementRecord &statement, SqlCursor &cursor, const char *expected, char *buffer);
unsigned short GetKeyword(StatementRecord &statement, SqlCursor &cursor, const char *expected, char *buffer);
unsigned short GetIdentifier(StatementRecord &statement, SqlCursor &cursor, ParseNode **tree, SDWORD *offset,
                             char *buffer);
unsigned short GetString(StatementRecord &statement, SqlCursor &cursor, ParseNode **tree, SDWORD *offset,
                         char *buffer);
unsigned short GetInteger(StatementRecord &statement, SqlCursor &cursor, UDWORD *value, char *buffer);
unsigned short GetNumber(StatementRecord &statement, SqlCursor &cursor, double *value, char *buffer, SWORD *scale);
// ELEMENT_KEYWORD or ELEMENT_IDENTIFIER for a word followed by next, after
// the cursor's previous word.
SWORD ClassifyWord(const SqlCursor &cursor, const char *word, char next);
