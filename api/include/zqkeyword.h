/* Keyword substitution of the client API (ordinal 849): rewrites the
 * keywords ($USER$, $DATE$ ...) in a text in number, name or value form. */
#pragma once

#include "zqtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Forms of SubstituteKeywords. */
#define ZQ_KEYWORDS_AS_NUMBERS 1 /* $-1$ */
#define ZQ_KEYWORDS_AS_NAMES   2 /* $USER$ */
#define ZQ_KEYWORDS_AS_VALUES  3 /* the user's name */
#define ZQ_KEYWORDS_NAMED_COPY 4 /* names; a lone keyword as a new text too */

struct QualParseContext;

/* Returns the text to use: the text itself when nothing was replaced; the
 * scratch buffer (at least 257 bytes) for a text that is one keyword, with
 * the value's data type set to keyword and the number in the buffer (null
 * type and empty buffer for $NULL$), except in form 4; otherwise a new text
 * on the library's heap, also stored in *newText, that the caller releases
 * with ZQFree. Out of memory: *error is 154 and the text is returned. */
char *SubstituteKeywords(ZQControlStruct *control, char *scratch, char *text,
                         ZQValueStruct *value, struct QualParseContext *context,
                         const char *defaultText, int mode, char **newText,
                         int *error); /* @849 */

#ifdef __cplusplus
}
#endif
