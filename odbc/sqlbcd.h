// Exact decimal values as digit texts: an optional "-", the integer digits
// without leading zeros (none for zero), then "." and the fraction digits.
// Only the normalisation to a declared precision and scale lives here yet;
// the digit arithmetic comes with the evaluator.
#pragma once

#include <stddef.h>

// Removes the sign of a negative zero ("-.00" becomes ".00") in place,
// looking at no more than size - 1 characters.
void BCDFixNegZero(char *text, size_t size);

// Writes source (sourceLength bytes, blanks around it allowed) into
// destination (size bytes) with at most precision - scale integer digits
// and exactly scale fraction digits. 0; 9002 when fraction digits were cut
// (the shortened text is written); 9011 when the integer digits do not fit
// the precision or the destination. The source's characters are not
// checked to be digits.
unsigned short BCDNormalize(const char *source, size_t sourceLength, char *destination, size_t size, int precision,
                            int scale);
