// Decimal texts written with "," thousands and "." decimal point (a sign,
// parentheses or other text around them allowed), rewritten in the number
// format of the run-time library's current locale, as the qualification
// encoder hands decimal and functional-currency values to the server.
#pragma once

struct ParsedDecimal {
  char integerDigits[256];
  char fractionDigits[256];
  int negative;  // -1 negative, 0 otherwise
};

// 0, or -1 when the text is no number of the accepted form.
int ParseDecimalText(const char *text, ParsedDecimal *number, char thousands, char decimal);
// Writes number in the current locale's format; output holds twice the
// digits plus 6 bytes at least.
int FormatDecimalTextForLocale(char *output, const ParsedDecimal *number);
// A new text (free with delete[]), or null when text is no number of the
// accepted form or memory runs out.
char *LocalizeDecimalText(const char *text);
