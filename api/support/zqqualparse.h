// The qualification text parser behind ZQLoadZQQualifierStruct: the form's
// field-name table, the reader and parser of the text, and the error
// position text. The tree is made of library blocks that the caller frees
// with FreeZQQualifierStruct, also after a failed parse.
//
// The reader, the parser and the operands (zqqualtok.cpp, zqqualparse.cpp,
// zqqualopnd.cpp) form a library of their own that the user client links
// too: what differs between the two readers (keyword table, words, nesting
// limit, what a field reference names) comes through QualParseHooks and
// the field-name table the caller fills.
#pragma once

#include "zqapi.h"
#include "zqkeywd.h"

// Parse errors beyond 154 (memory).
enum QualParseError {
  kQualNoStatusField = 1579,
  kQualOpenQuote = 1580,
  kQualTextRemains = 1581,
  kQualUnexpectedToken = 1582,
  kQualNoRelation = 1583,
  kQualNoOperand = 1584,
  kQualTooDeep = 1585,
  kQualUnclosed = 1586,
  kQualUnknownField = 1587,
  kQualUnknownName = 1588,
  kQualBadStatusHistory = 1589,
  kQualBadDateTime = 1590,
};

// Another message of the call: a missing qualifier structure.
constexpr int kMissingQualifier = 213;

// Limits of a parse: at most this many open
// parentheses, and at most this many nested levels of any kind (the wire
// codes no deeper tree).
constexpr int kMaxParentheses = 64;
constexpr int kMaxNesting = 1000;

struct EnumNameNode {
  EnumNameNode *next;
  char *name;
  uint32_t number;
};

struct FormFieldName {
  ZQDisplayInstanceList display;
  ZQInternalId fieldId;
  uint32_t dataType;
  EnumNameNode *enumNames;  // selection fields only
  char label[255];
  char name[255];  // also found by this name when set (the user client)
};

struct FormFieldNameTable {
  uint32_t count;
  FormFieldName *items;
};

// What the reader of a program brings: its keyword table and words, the
// keyword substitution of values (SubstituteKeywords' contract), how deep
// parentheses may nest, and a note of every field reference read.
struct QualParseHooks {
  bool (*lookupKeyword)(const char *text, int length, int *number);
  const char *(*operatorWord)(OperatorWord word);
  const char *(*currencyPartWord)(CurrencyPartWord word);
  char *(*substituteKeywords)(ZQControlStruct *control, char *scratch, char *text, ZQValueStruct *value,
                              QualParseContext *context, const char *defaultText, int mode, char **newText,
                              int *error);
  int maxParentheses;  // 1 to kMaxParentheses
  // Called, when set, for each field, status-history or currency-part
  // reference with its byte offsets [start, end) in the text.
  void (*fieldReference)(QualParseContext *context, int start, int end, const ZQFieldValueOrArithStruct &operand);
};

// Field types an arithmetic text refers to (ParseArithmeticText).
enum QualTypeMark { kMarkDateTime = 1, kMarkTimeOfDay = 2, kMarkDate = 4, kMarkCurrency = 8 };

// Fills the table with the form's data fields and viewName (255 bytes) with
// the label of the view whose labels were taken; returns the highest
// message type of the status list (the table is empty from 2 on).
int LoadFormFieldNames(ZQControlStruct *control, const char *form, const char *viewLabel, char *viewName,
                       FormFieldNameTable *table, ZQStatusList *status);
// Frees every entry and the array (and the record when asked); the table
// is left empty.
void FreeFormFieldNames(FormFieldNameTable *table, bool freeRecord);

// Parses text against the context's table into qualifier: 0 or an error
// number, with *position the byte offset where reading stopped. A keyword
// expansion failure sets *keywordError and does not stop the parse.
int ParseQualificationText(ZQControlStruct *control, QualParseContext *context, const char *text,
                           ZQQualifierStruct *qualifier, int *position, int *keywordError);

// Parses text as one arithmetic operand (no relation) into operand, with
// *marks the QualTypeMark bits of the fields it refers to.
int ParseArithmeticText(ZQControlStruct *control, QualParseContext *context, const char *text,
                        ZQFieldValueOrArithStruct *operand, int *position, int *keywordError, unsigned *marks);

// The appended text of a parse error: "position %d   (" and the text
// around the position with a caret; empty for a position outside the text.
// buffer holds at least 64 bytes.
char *FormatParsePosition(char *buffer, int position, const char *text);
