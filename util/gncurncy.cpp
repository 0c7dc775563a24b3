// CGNCurrency: splitting a currency text into amount and code, and the
// display and update operations built on that split.
#include "gncurncy.h"

#include <cctype>
#include <cstring>

CGNCurrency::CGNCurrency() { Init(); }

CGNCurrency::CGNCurrency(const CGNString& text) {
  Init();
  *this = text;
}

CGNCurrency::CGNCurrency(const CGNCurrency& other) : CGNDecimal() {
  Init();
  *this = other;
}

CGNCurrency::CGNCurrency(CLCLocale* locale) : CGNDecimal(locale) { Init(); }

void CGNCurrency::Init() {
  m_displayCurrency.Empty();
  m_currencyText.Empty();
  m_codePortion.Empty();
  m_split = 0;
  InitValue();
}

unsigned char CGNCurrency::IsEmpty() const { return CGNDecimal::IsEmpty() && m_currencyText.IsEmpty(); }

CGNCurrency& CGNCurrency::operator=(const CGNCurrency& other) {
  m_displayCurrency = other.m_displayCurrency;
  m_currencyText = other.m_currencyText;
  m_codePortion = other.m_codePortion;
  m_split = other.m_split;
  CGNDecimal::operator=(other);
  return *this;
}

CGNCurrency& CGNCurrency::operator=(const CGNString& text) {
  if (text.IsEmpty()) {
    Init();
  } else {
    m_currencyText = text;
    m_split = 0;
  }
  return *this;
}

unsigned char CGNCurrency::operator==(const CGNCurrency& other) const {
  return m_currencyText.GetLengthInBytes() == other.m_currencyText.GetLengthInBytes() &&
         memcmp(static_cast<const char*>(m_currencyText), static_cast<const char*>(other.m_currencyText),
                m_currencyText.GetLengthInBytes()) == 0;
}

void CGNCurrency::SetBuffer(CGNString& text) {
  m_currencyText = text;
  m_split = 0;
}

bool CGNCurrency::SplitText(const char* text, Parts& parts) {
  size_t length = strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  if (length == 0) return false;
  size_t letters = 0;
  while (letters < 3 && letters < length && isalpha(static_cast<unsigned char>(text[length - 1 - letters])))
    ++letters;
  const size_t codeLength = letters == 3 ? 3 : 0;
  parts.code = text + length - codeLength;
  parts.codeLength = static_cast<unsigned int>(codeLength);
  parts.amount = text;
  parts.amountLength = 0;
  // One or two letters only: neither amount nor code.
  if (letters == length && codeLength == 0) return true;
  size_t start = 0, end = length - codeLength;
  while (start < end && text[start] == ' ') ++start;
  while (end > start && text[end - 1] == ' ') --end;
  parts.amount = text + start;
  parts.amountLength = static_cast<unsigned int>(end - start);
  return true;
}

unsigned char CGNCurrency::ParseCurrency(const char* text, CGNString& amount, CGNString& code, bool& hasParts) {
  hasParts = false;
  if (text == nullptr) return 0;
  if (*text == '\0') return 1;
  Parts parts;
  if (!SplitText(text, parts)) return 0;
  code.CopyNBytes(parts.code, parts.codeLength);
  if (parts.amountLength == 0) amount.Empty();
  else amount.CopyNBytes(parts.amount, parts.amountLength);
  hasParts = true;
  return 1;
}

void CGNCurrency::SplitOnDemand(bool keepCode) {
  if (m_split) return;
  CGNString amount;
  CGNString code;
  bool hasParts = false;
  if (ParseCurrency(m_currencyText, amount, code, hasParts)) m_split = 1;
  if (hasParts) {
    GetRawBuffer() = amount;
    m_codePortion = code;
  } else {
    GetRawBuffer().Empty();
    if (!keepCode) m_codePortion.Empty();
  }
}

CGNString& CGNCurrency::GetCodePortion() {
  if (!IsEmpty()) SplitOnDemand(false);
  return m_codePortion;
}

CGNString& CGNCurrency::GetDecimalPortion() {
  if (!IsEmpty()) SplitOnDemand(false);
  return GetRawBuffer();
}

// An amount that is not a number fails and leaves the typed value on show,
// so that it is neither lost nor mistaken for a value of the code alone.
unsigned char CGNCurrency::FinishFormat(unsigned char converted) {
  if (!converted) {
    m_displayCurrency = m_currencyText;
    return 0;
  }
  CGNString amount;
  GetDisplayBuffer(amount);
  ShowWithCode(amount);
  return 1;
}

void CGNCurrency::ShowWithCode(const CGNString& amount) {
  m_codePortion.ToUpper();
  m_displayCurrency = amount;
  if (!m_codePortion.IsEmpty()) {
    m_displayCurrency += " ";
    m_displayCurrency += m_codePortion;
  }
}

unsigned char CGNCurrency::FormatCurrencyToCLocale() {
  SplitOnDemand(true);
  if (GetRawBuffer().IsEmpty()) {
    m_displayCurrency = m_codePortion;
    return 1;
  }
  return FinishFormat(ConvertToCLocale(1));
}

unsigned char CGNCurrency::FormatCurrencyToRegional(unsigned char groupingWanted) {
  SplitOnDemand(true);
  if (GetRawBuffer().IsEmpty()) {
    m_displayCurrency = m_codePortion;
    return 1;
  }
  return FinishFormat(ConvertToRegionalLocale(groupingWanted));
}

void CGNCurrency::RebuildText() {
  m_currencyText = GetRawBuffer();
  if (!m_codePortion.IsEmpty()) {
    m_currencyText += " ";
    m_currencyText += m_codePortion;
  }
  m_split = 0;
}

void CGNCurrency::UpdateDecimalPortion(CGNString& amount) {
  SplitOnDemand(true);
  m_displayCurrency.Empty();
  GetRawBuffer() = amount;
  RebuildText();
}

void CGNCurrency::UpdateCodePortion(CGNString& code) {
  SplitOnDemand(true);
  m_displayCurrency.Empty();
  m_codePortion = code;
  RebuildText();
}

void CGNCurrency::ResetDisplayBuffer() {
  if (GetRawBuffer().IsEmpty()) {
    m_displayCurrency = m_codePortion;
    return;
  }
  ShowWithCode(GetRawBuffer());
}
