// Decoders that build API structures straight from the "\"-separated text of
// a definition value (a typed value, a field value, a list of field values,
// a list of from-field references), and deep copies of API values,
// qualifications, operands and relational operations. Everything they
// build lives on the API's heap and is released with its FreeZQ function.
// They answer with an API message number: 0, kMsgBadDataType,
// kMsgBadTextOrCount, kMsgNoMemory or kMsgMalformedText (zfcmsg.h). Every
// count and length is checked against the text left before anything is
// allocated from it; a failed decode leaves its output empty.
#pragma once

#include "zqapi.h"

// A data type, "\", and its data; the cursor moves behind the value's last
// "\" (only on success).
int DecodeZQValueText(const char** ppszCursor, ZQValueStruct* pValue);
// A field id, "\", and a value.
int DecodeZQFieldValueText(const char** ppszCursor, ZQFieldValueStruct* pFieldValue);
// A count, "\", and that many field values; the caller's pointer stays.
int DecodeZQFieldValueListText(const char* pszText, ZQFieldValueList* pList);
// A count, "\", and per item four fields ended by "\": a number, the kind
// (5, a from-field node), a length and a field id of that many digits.
// An empty text is an empty list.
int DecodeZQFromFieldListText(const char* pszText, ZQQualifierList* pList);

// Deep copies: 0, or kMsgNoMemory with the destination left empty.
int CloneZQValueStruct(ZQValueStruct* pDest, const ZQValueStruct* pSource);
int CloneZQQualifierStruct(ZQQualifierStruct* pDest, const ZQQualifierStruct* pSource);
int CloneZQRelOpStruct(ZQRelOpStruct* pDest, const ZQRelOpStruct* pSource);
int CloneZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct* pDest,
                                   const ZQFieldValueOrArithStruct* pSource);
