// The pieces of the qualification text parser: tokens, the parse state,
// operand resolution and value conversion (zqqualtok.cpp, zqqualparse.cpp,
// zqqualopnd.cpp).
#pragma once

#include <ctype.h>
#include <stddef.h>

#include "zqqualparse.h"

// The first n bytes of a and b are the same letters in any case (ASCII).
inline bool SameIgnoringCase(const char *a, const char *b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
    if (!a[i]) return true;
  }
  return true;
}

enum QualTokenKind {
  kTokEnd, kTokOpen, kTokClose,
  kTokEqual, kTokNotEqual, kTokLess, kTokLessEqual, kTokGreater, kTokGreaterEqual, kTokLike,
  kTokAnd, kTokOr, kTokNot,
  kTokPlus, kTokMinus, kTokTimes, kTokDivide, kTokModulo,
  kTokNull, kTokNumber, kTokQuoted, kTokFieldRef, kTokWord,
  kTokKeywordValue,  // a bare word that is one keyword: a value
  kTokError,         // a quoted text without its closing quote
};

// One token; value or text is owned by it until taken.
struct QualToken {
  QualTokenKind kind = kTokEnd;
  ZQValueStruct value{};  // null, number, quoted and keyword values
  char *text = nullptr;   // words and quoted field references
  void Release();
};

struct QualParser {
  ZQControlStruct *control;
  QualParseContext *context;
  const char *text;
  const char *cursor;
  const char *tokenStart;  // where the last token read begins
  int *keywordError;
  unsigned char parens[kMaxParentheses];
  int depth = 0;
  int nesting = 0;  // levels of the parse's own recursion
  unsigned marks = 0;  // QualTypeMark bits of every field met
  // What the relation being read has met: a selection field and the marks
  // that convert its values.
  const FormFieldName *selectionField = nullptr;
  bool dateTimeMark = false, dateMark = false, timeMark = false;

  const QualParseHooks &hooks() const { return *context->hooks; }
  // Open parentheses allowed at once.
  int MaxParentheses() const {
    int n = context->hooks->maxParentheses;
    return n > 0 && n < kMaxParentheses ? n : kMaxParentheses;
  }
  // Reads the next token; 154 when memory runs out, else 0 (kTokError for
  // a quote that does not close).
  int Read(QualToken *token);
  // Enters one more nested level: false past kMaxNesting.
  bool Enter() { return ++nesting <= kMaxNesting; }
  void Leave() { --nesting; }
};

// Fills operand from an operand token (null, number, quoted value, word,
// quoted field reference or keyword value), taking its value or text.
int ResolveQualOperand(QualParser &parser, QualToken *token, ZQFieldValueOrArithStruct *operand);
// Converts the relation's values to the selection field's names and the
// marked date and time types.
int ConvertRelationValues(QualParser &parser, ZQRelOpStruct *relation);
