// zqcodec.h: the encoded texts in which the server keeps qualifications,
// values, currencies and assignments. Every element ends with a backslash;
// a text element is its byte count, a backslash, the bytes and a backslash,
// so texts may hold backslashes. Encoders write into a buffer that grows and
// starts over when an element does not fit; decoders read a NUL-terminated
// text through a cursor, never write into it, bound every count and length
// by what is left of the text before allocating, and refuse nesting deeper
// than kMaxCodecDepth instead of exhausting the stack.
#pragma once

#include <stddef.h>

#include "zqencode.h"
#include "zqqual.h"

// Decoding code sets: lengths in local bytes, or counted as UTF-8.
constexpr int kNoDecodeCodeSet = -1;
constexpr int kUtf8CodeSet = 65;

// EncodeValueText's answer when the element does not fit the buffer.
constexpr int kCodecBufferFull = -3;
// First size of an encoder's buffer, and its growth on each new start; past
// kCodecLinearBuffer it doubles, so that a long text is not written over
// and over a kilobyte at a time.
constexpr int kCodecFirstBuffer = 1025;
constexpr int kCodecBufferStep = 1024;
constexpr int kCodecLinearBuffer = 64 * 1024;
// Deepest nesting of qualifiers, operands and assignments a decoder takes.
constexpr int kMaxCodecDepth = 1000;
// Size of a session's detail buffer; the texts shown from the failing point.
constexpr size_t kCodecDetailSize = 256;
constexpr int kCodecShownRest = 225;

// Error numbers of the codecs.
constexpr int kCodecBadDataType = 110;
constexpr int kCodecBadProcess = 117;
constexpr int kCodecBadOperation = 142;
constexpr int kCodecBadRelOp = 144;
constexpr int kCodecBadArithOp = 146;
constexpr int kCodecBadTag = 148;
constexpr int kCodecBadStatHistory = 170;
constexpr int kCodecBadFieldTag = 194;
constexpr int kCodecBadFunction = 230;
constexpr int kCodecMissing = 233;
constexpr int kCodecBadDdeAction = 239;
constexpr int kCodecBadNoMatch = 259;
constexpr int kCodecBadMultiMatch = 260;
constexpr int kCodecNoMemory = 300;
constexpr int kCodecFormat = 402;

// What one decode runs with: the code set its length prefixes count in, the
// session's own code set, and the buffer for the explanation of a format
// error (kCodecDetailSize bytes, or null to drop it).
struct CodecContext {
  int decodeCodeSet = kNoDecodeCodeSet;
  int localCodeSet = 0;
  char *detail = nullptr;
  int depth = 0;
};

// Encoders: the text in a new buffer on the library's heap, or none for a
// missing qualifier or assignment or one of operation/type 0; 0, 300 or
// an error number.
int EncodeZQQualifierStruct(const ZQQualifierStruct *qualifier, char **text);
int EncodeZQAssignStruct(const ZQAssignStruct *assign, char **text);

// EncodeValueText (zqencode.h) writes one value into a caller's buffer and
// answers kCodecBufferFull when it does not fit.

// Decoders: read one structure at the cursor and advance it; 0 or an error
// number. What was allocated hangs from the structure for its Free function
// (the qualifier decoder frees its partial node itself).
int DecodeZQQualifierStruct(CodecContext &context, const char **cursor, ZQQualifierStruct *qualifier);
int DecodeZQAssignStruct(CodecContext &context, const char **cursor, ZQAssignStruct *assign);
int DecodeValueText(CodecContext &context, const char **cursor, ZQValueStruct *value);

// The currency form in text; 0, 233 (no text or structure), 300 or 402. On
// failure the currency is left empty.
int DecodeZQCurrencyStruct(const char *text, ZQCurrencyStruct *currency);
