// CGNCurrency: a currency value held and exchanged as one text, the amount,
// a blank and a three-letter code ("12.50 USD"). It splits the text on
// demand, converts the amount between the locale-neutral and the regional
// form through its CGNDecimal base (whose raw text is the amount) and builds
// the display text with the code upper-cased.
#pragma once

#include "gndecml.h"

class ZCMN_API CGNCurrency : public CGNDecimal {
 public:
  CGNCurrency();
  explicit CGNCurrency(const CGNString& text);
  CGNCurrency(const CGNCurrency& other);
  explicit CGNCurrency(CLCLocale* locale);
  ~CGNCurrency() = default;

  void Init();
  void Empty() { Init(); }
  unsigned char IsEmpty() const;
  CGNCurrency& operator=(const CGNCurrency& other);
  CGNCurrency& operator=(const CGNString& text);
  unsigned char operator==(const CGNCurrency& other) const;

  CGNString GetBuffer() const { return m_currencyText; }
  void SetBuffer(CGNString& text);
  CGNString& GetDisplayCurrency() { return m_displayCurrency; }
  CGNString& GetCodePortion();
  CGNString& GetDecimalPortion();

  // 1 with the display currency built; 0 when the amount is not a number,
  // and the display currency then shows the value as typed.
  unsigned char FormatCurrencyToCLocale();
  unsigned char FormatCurrencyToRegional(unsigned char groupingWanted);
  void UpdateDecimalPortion(CGNString& amount);
  void UpdateCodePortion(CGNString& code);
  void ResetDisplayBuffer();

  // Where the parts of a currency text lie, as GetDecimalPortion and
  // GetCodePortion take them: the code is the last three letters (none
  // unless there are three), the amount what stands before it without its
  // blanks. False for a text of blanks only.
  struct Parts {
    const char* amount;
    unsigned int amountLength;
    const char* code;
    unsigned int codeLength;
  };
  static bool SplitText(const char* text, Parts& parts);

 private:
  // 1 split (hasParts tells whether amount and code were set), 0 not.
  static unsigned char ParseCurrency(const char* text, CGNString& amount, CGNString& code, bool& hasParts);
  // keepCode: a text without parts leaves the code portion as it is.
  void SplitOnDemand(bool keepCode);
  void RebuildText();
  unsigned char FinishFormat(unsigned char converted);
  // Display currency = amount, then a blank and the upper-cased code.
  void ShowWithCode(const CGNString& amount);

  CGNString m_displayCurrency;
  CGNString m_codePortion;
  CGNString m_currencyText;
  unsigned char m_split = 0;
};
