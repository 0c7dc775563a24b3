// The driver's own build of the qualification text codec. It writes and
// reads the client API's text form with the driver's differences: character
// lengths count characters of the local code set, a character value that
// starts with a newline gets a blank in front, decimal values go out in the
// local number format, numbers read up to their backslash without skipping
// blanks, qualifier kinds 0 to 4 only. Both directions walk the tree with a
// stack of their own, so a chain of thousands of terms costs no recursion;
// the decoder refuses nesting deeper than kMaxQualDepth. Byte-list,
// attachment, currency and coordinate values are not read (402): a serial
// qualification of the driver has no use for them.
#pragma once

#include "zqqual.h"

constexpr int kQualFormat = 402;
constexpr int kQualNoMemory = 300;
constexpr int kQualBadKind = 142;
constexpr int kQualBadRelOp = 144;
constexpr int kQualBadArithOp = 146;
constexpr int kQualBadTag = 148;
constexpr int kQualBadDataType = 110;
constexpr int kQualBadStatHistory = 170;
constexpr int kMaxQualDepth = 1000;
// Size of the optional explanation of a format error.
constexpr int kQualDetailSize = 256;

// The text of qualifier in a new buffer on the API's heap (grown in steps of
// 1,024 bytes), which the caller frees with ZQFree; none and 0 for a missing
// qualifier or one of kind 0; 300 without memory. On any other failure the
// text written so far is handed back with the failure.
int EncodeZQQualifierStruct(const ZQQualifierStruct *qualifier, char **text);

// Reads one qualifier at *cursor into qualifier and advances the cursor; 0
// or 402, 142, 144, 146, 148, 110, 170, 300. On failure the partial tree is
// freed and the qualifier's kind is 0; detail (kQualDetailSize bytes, may
// be null) gets the explanation of a format error.
int DecodeZQQualifierStruct(const char **cursor, ZQQualifierStruct *qualifier, char *detail = nullptr);

// Releases a qualification tree of any depth without recursing through its
// AND, OR, NOT and arithmetic chains; the record itself when freeStruct.
void FreeQualifierTree(ZQQualifierStruct *qualifier, bool freeStruct);
