// Exact decimal values as digit texts: an optional "-", the integer digits
// without leading zeros (none for zero), then "." and the fraction digits.
// The digit routines take unsigned texts and write into buffers their
// callers size; nothing here allocates.
#pragma once

#include <stddef.h>

struct ParseNode;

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

// Puts a signed decimal text in the form above in place: no leading zeros
// of the integer part ("-00.50" becomes "-.50", "0" the empty text) and no
// sign on a zero. Trailing fraction digits stay.
void BCDCanonical(char *text);

// Digit routines on unsigned texts. Sums and differences keep the longer
// fraction, products the sum of the fraction lengths.
void BCDMultiplyByTen(char *text);
void BCDDivideByTen(char *text);
// 1, 0 or -1 as a is above, equal to or below b.
int BCDCompareValues(const char *a, const char *b);
void BCDAdd(char *result, const char *a, const char *b);
// a - b, written with a leading "-" when b is the larger.
void BCDSubtract(char *result, const char *a, const char *b);
// a and b are changed during the call and restored; work is scratch space
// as long as the product.
void BCDTimes(char *result, char *a, char *b, char *work);
// a / b with scale fraction digits, truncated toward zero; 9052 for a zero
// divisor (result untouched). The work buffers hold the dividend, the
// divisor and a difference.
unsigned short BCDDivide(char *result, int scale, const char *a, const char *b, char *work1, char *work2,
                         char *work3);

// Node-level routines on SQL_NUMERIC nodes whose value points at the text.
// BCDCompare writes 1.0 or 0.0 into an SQL_INTEGER result node; both give
// 9019 for wrong operand types or an operator they do not take.
unsigned short BCDCompare(ParseNode *result, const ParseNode *left, int op, const ParseNode *right);
// OP_NEGATE (right absent), OP_PLUS, OP_MINUS, OP_TIMES, OP_DIVIDEDBY into
// the text result's value points at; division at the result node's scale.
// Operands and results within 18 digits are computed on the fixed-point
// form, the rest by the digit routines (BCDDigitAlgebra), to the same text.
unsigned short BCDAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right, char *work1, char *work2,
                          char *work3);
unsigned short BCDDigitAlgebra(ParseNode *result, ParseNode *left, int op, ParseNode *right, char *work1,
                               char *work2, char *work3);
// The fixed-point form: writes the text of left op right (OP_PLUS,
// OP_MINUS, OP_TIMES, OP_DIVIDEDBY at divisionScale) and answers true when
// both operands are plain decimal texts without a leading zero and every
// value fits 18 digits; else false, and result is untouched.
bool BCDFixedAlgebra(char *result, const char *left, int op, const char *right, int divisionScale);
