// zqxdrtext.h: the coding of texts on the wire, converted between the
// client's and the server's code sets: fixed-width names (name(N)), text
// pointers (string(N)) and counted texts (text(N)), and the two charset
// conversions they use. Each routine works in the stream's direction and
// returns 1 on success, 0 on failure; without a current wire state
// (zqwirestate.h) the three text routines fail.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

// The bound that means "no maximum" for string(N) and text(N).
#define ZQ_XDR_UNBOUNDED 0xFFFFFFFFu

// name(N): an N-byte array holding a text of at most N-1 bytes.
bool_t xdr_BoundedString(XDR *xdrs, char *array, u_int n);
// string(N): a pointer to a text or null; null is sent as the empty string.
bool_t xdr_StringPointer(XDR *xdrs, char **text, u_int n);
// text(N): a count and a pointer to that many bytes. Sent converted, the
// count is the converted text's length plus its terminator; received and
// converted, the length is counted the same way.
bool_t xdr_CountedText(XDR *xdrs, char **text, uint32_t *length, u_int n);

// Validates source in the from-set and converts it into target (room for
// twice its length plus one); 0 when source is not valid.
int ConvertCharsetChecked(const char *source, char *target, int from, int to);
// Converts without validation; always 1.
int ConvertCharset(const char *source, char *target, int from, int to);
