// The qualification text parser behind ZQLoadZQQualifierStruct: the form's
// field-name table, the reader and parser of the text, and the error
// position text. The tree is made of library blocks that the caller frees
// with FreeZQQualifierStruct, also after a failed parse.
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
};

struct FormFieldNameTable {
  uint32_t count;
  FormFieldName *items;
};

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

// The appended text of a parse error: "position %d   (" and the text
// around the position with a caret; empty for a position outside the text.
// buffer holds at least 64 bytes.
char *FormatParsePosition(char *buffer, int position, const char *text);
