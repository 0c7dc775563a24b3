// CGNDecimal: a decimal number held as text and converted between the
// locale-neutral form in which values are stored and exchanged (optional
// leading "-", ASCII digits, "." as decimal point, no grouping) and the
// regional form users type and read (the process-wide locale's decimal
// symbol, digit group separator and grouping). The number never becomes a
// binary value, so no digit is rounded away. Raw texts hold at most 63 bytes
// and each part of a number at most 255 digits; longer texts are refused.
#pragma once

#include "genstr.h"
#include "zcmnapi.h"

class CLCLocale;

// A parsed number: NUL-terminated ASCII digits without group separators.
struct DecimalNumberT {
  char integerDigits[256];
  char fractionDigits[256];
  int negative;  // -1 for a negative number, else 0
};

class ZCMN_API CGNDecimal {
 public:
  enum { kMaxRawBytes = 63, kMaxDigits = 255 };

  CGNDecimal();
  explicit CGNDecimal(const CGNString& raw);
  // Initialises the given locale; no reference to it is kept.
  explicit CGNDecimal(CLCLocale* locale);
  CGNDecimal(const CGNDecimal& other) = default;
  CGNDecimal& operator=(const CGNDecimal& other) = default;
  ~CGNDecimal() = default;

  void InitValue();
  void SetRawBuffer(char* text);
  CGNString& GetRawBuffer() { return m_raw; }
  unsigned char IsEmpty() const { return m_raw.IsEmpty(); }
  void GetDisplayBuffer(CGNString& out) const { out = m_display; }

  // Both give 1 with the converted text as display text, or 0 with an empty
  // display text when the raw text is not a number or is over 63 bytes.
  // Unless forced, a text that reads as locale-neutral is taken as such.
  unsigned char ConvertToCLocale(unsigned char force);
  unsigned char ConvertToRegionalLocale(unsigned char groupingWanted);
  // The regional form of a raw text as ConvertToRegionalLocale makes it,
  // into out; 0 leaves out as it was.
  static unsigned char RegionalText(const char* raw, unsigned char groupingWanted, CGNString& out);
  // Shifts the decimal symbol of the (regional) display text; a display
  // text that is not a number, or a shift beyond 255 digits, leaves it as it is.
  void ApplyExponent(int exponent);

  char GetRegionalThousandSep();
  char GetRegionalDecimalSymbol();
  char GetCLocaleThousandSep() const { return ','; }
  char GetCLocaleDecimalSymbol() const { return '.'; }

  static unsigned char IsThousandsSeparator(char c);
  // 0 when the text is a number in the regional form, -1 when not.
  static int IsValid(const char* text);
  // Length of the leading part of the text that holds the number.
  static int DetermineNumDecimalChars(const char* text);

 private:
  static int ParseNumber(const char* text, DecimalNumberT* number, char separator, char decimalSymbol,
                         int* position);
  static int FormatNumber(char* out, const DecimalNumberT* number, char separator, char decimalSymbol,
                          const char* grouping, unsigned char groupingWanted);
  static int IsCLocale(const char* text);
  // The conversions write into out, which holds 2 * strlen(text) + 6 bytes;
  // false when the text is no number.
  static bool CvtToC(const char* text, char separator, char decimalSymbol, unsigned char force, char* out);
  static bool CvtToRegional(const char* text, char separator, char decimalSymbol, const char* grouping,
                            unsigned char groupingWanted, char* out);
  static char GetDecimalSymbol();
  static char GetDigitGroupSeparator();

  CGNString m_display;
  CGNString m_raw;
};
