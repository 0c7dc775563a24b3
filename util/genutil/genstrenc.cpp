// CGNString rewritten for another syntax: doubled quotes, backslash escapes,
// the HTML, XML and JavaScript encoders, the charset conversions of the
// multibyte library and the charset declaration of an HTML page.
#include "genstr.h"

#include "mblocale.h"
#include "mbutil.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

size_t CountOccurrences(const char* pszText, const char* pszPattern, size_t nPattern)
{
  size_t n = 0;
  for (const char* p = pszText; p && *p; p += nPattern) {
    p = nPattern == 1 ? mbstrchr(p, static_cast<unsigned char>(pszPattern[0])) : mbstrstr(p, pszPattern);
    if (!p)
      break;
    ++n;
  }
  return n;
}

size_t CountOccurrences(const wchar_t* pwzText, const wchar_t* pwzPattern, size_t nPattern)
{
  size_t n = 0;
  for (const wchar_t* p = pwzText; p && *p; p += nPattern) {
    p = nPattern == 1 ? wcschr(p, pwzPattern[0]) : wcsstr(p, pwzPattern);
    if (!p)
      break;
    ++n;
  }
  return n;
}

std::wstring Widen(const char* pszText)
{
  size_t n = mbstowcs(nullptr, pszText, 0);
  if (n == size_t(-1))
    return std::wstring();
  std::wstring w(n, L'\0');
  mbstowcs(w.data(), pszText, n);
  return w;
}

wchar_t WidenByte(char c)
{
  wchar_t wc;
  return mbtowc(&wc, &c, 1) == 1 ? wc : wchar_t(static_cast<unsigned char>(c));
}

}  // namespace

// ---- Replacement engine ------------------------------------------------------

bool CGNString::ReplaceInternal(const char* pszPattern, const char* pszReplacement)
{
  if (IsEmpty())
    return false;
  size_t nPattern = strlen(pszPattern), nReplacement = strlen(pszReplacement);
  size_t nHits = nPattern ? CountOccurrences(m_pBuffer, pszPattern, nPattern) : 0;
  if (!nHits)
    return true;
  std::string out;
  out.reserve(m_nLength + nHits * nReplacement);
  const char* p = m_pBuffer;
  for (size_t i = 0; i < nHits; ++i) {
    const char* pHit = nPattern == 1 ? mbstrchr(p, static_cast<unsigned char>(pszPattern[0])) : mbstrstr(p, pszPattern);
    out.append(p, size_t(pHit - p));
    out.append(pszReplacement, nReplacement);
    p = pHit + nPattern;
  }
  out.append(p);
  ExpandBufferToDataBuffer(out.c_str());
  return true;
}

bool CGNString::ReplaceInternal(const wchar_t* pwzPattern, const wchar_t* pwzReplacement)
{
  if (!m_pwzBuffer || !m_nWzLength)
    return false;
  size_t nPattern = wcslen(pwzPattern), nReplacement = wcslen(pwzReplacement);
  size_t nHits = nPattern ? CountOccurrences(m_pwzBuffer, pwzPattern, nPattern) : 0;
  if (!nHits)
    return true;
  std::wstring out;
  out.reserve(m_nWzLength + nHits * nReplacement);
  const wchar_t* p = m_pwzBuffer;
  for (size_t i = 0; i < nHits; ++i) {
    const wchar_t* pHit = nPattern == 1 ? wcschr(p, pwzPattern[0]) : wcsstr(p, pwzPattern);
    out.append(p, size_t(pHit - p));
    out.append(pwzReplacement, nReplacement);
    p = pHit + nPattern;
  }
  out.append(p);
  ExpandBufferToWzBuffer(out.c_str());
  return true;
}

bool CGNString::ReplaceOne(const char* pszPattern, const char* pszReplacement)
{
  return ReplaceInternal(pszPattern, pszReplacement);
}

bool CGNString::ReplaceOneWC(const char* pszPattern, const char* pszReplacement)
{
  return ReplaceInternal(Widen(pszPattern).c_str(), Widen(pszReplacement).c_str());
}

void CGNString::ExpandBufferToDataBuffer(const char* pszText)
{
  unsigned int n = unsigned(strlen(pszText));
  if (ReallocateToNumBytes(n) < n)
    return;
  memcpy(m_pBuffer, pszText, size_t(n) + 1);
  m_nLength = n;
}

void CGNString::ExpandBufferToWzBuffer(const wchar_t* pwzText)
{
  unsigned int n = unsigned(wcslen(pwzText));
  if (ReallocateToNumChars(n) < n)
    return;
  wmemcpy(m_pwzBuffer, pwzText, size_t(n) + 1);
  m_nWzLength = n;
}

void CGNString::EncodeChain(const char* const (*pPairs)[2], int nPairs)
{
  if (IsEmpty())
    return;
  bool bWide = mbIsMultiByte();
  if (bWide) {
    EnsureWz();
    if (!m_pwzBuffer)
      return;
  } else {
    FreeWzBuffer();
  }
  for (int i = 0; i < nPairs; ++i) {
    bool bOk = bWide ? ReplaceOneWC(pPairs[i][0], pPairs[i][1]) : ReplaceOne(pPairs[i][0], pPairs[i][1]);
    if (!bOk)
      break;
  }
  if (bWide)
    DuplicateDataFromWzBuffer();
}

// ---- Encoders ----------------------------------------------------------------

void CGNString::EncodeHtmlStringInternal(bool bLineBreaks)
{
  static const char* const kPairs[][2] = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\r\n", "<br>"}, {"\n", "<br>"},
  };
  EncodeChain(kPairs, bLineBreaks ? 5 : 3);
}

void CGNString::EncodeHtmlQuotedString()
{
  static const char* const kPairs[][2] = {{"&", "&amp;"}, {"\r", "&#13;"}, {"\n", "&#10;"}, {"\"", "&quot;"}};
  EncodeChain(kPairs, 4);
}

void CGNString::EncodeXMLString()
{
  static const char* const kPairs[][2] = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"'", "&apos;"}, {"\"", "&quot;"},
  };
  EncodeChain(kPairs, 5);
}

void CGNString::EncodeJavaScriptQuotedString(bool bBlankLineBreaks)
{
  const char* const kPairs[][2] = {
      {"\\", "\\\\"},
      {"\r", bBlankLineBreaks ? " " : "\\r"},
      {"\n", bBlankLineBreaks ? " " : "\\n"},
      {"\"", "\\\""},
      {"'", "\\'"},
  };
  EncodeChain(kPairs, 5);
}

void CGNString::EncodeReplace(const char* pszPattern, const char* pszReplacement)
{
  if (!pszPattern || !*pszPattern)
    return;
  const char* const kPairs[][2] = {{pszPattern, pszReplacement ? pszReplacement : ""}};
  EncodeChain(kPairs, 1);
}

// ---- Quotes and escapes ------------------------------------------------------

void CGNString::ExpandQuotes(char cQuote)
{
  wchar_t wcQuote = WidenByte(cQuote);
  EnsureWz();
  if (!m_pwzBuffer || !wcschr(m_pwzBuffer, wcQuote))
    return;
  std::wstring out;
  for (unsigned int i = 0; i < m_nWzLength; ++i) {
    out += m_pwzBuffer[i];
    if (m_pwzBuffer[i] == wcQuote)
      out += wcQuote;
  }
  AssignWide(out.c_str(), out.size());
}

void CGNString::UnexpandQuotes(char cQuote)
{
  wchar_t wcQuote = WidenByte(cQuote);
  EnsureWz();
  if (!m_pwzBuffer || !wcschr(m_pwzBuffer, wcQuote))
    return;
  std::wstring out;
  for (unsigned int i = 0; i < m_nWzLength; ++i) {
    out += m_pwzBuffer[i];
    if (m_pwzBuffer[i] == wcQuote && i + 1 < m_nWzLength && m_pwzBuffer[i + 1] == wcQuote)
      ++i;
  }
  AssignWide(out.c_str(), out.size());
}

void CGNString::ExpandSpecials()
{
  EnsureWz();
  if (!m_pwzBuffer || !m_nWzLength)
    return;
  std::wstring out;
  for (unsigned int i = 0; i < m_nWzLength; ++i) {
    switch (wchar_t c = m_pwzBuffer[i]) {
    case L'\b': out += L"\\b"; break;
    case L'\n': out += L"\\n"; break;
    case L'\f': out += L"\\f"; break;
    case L'\r': out += L"\\r"; break;
    case L'"': out += L"\\\""; break;
    case L'\\': out += L"\\\\"; break;
    default: out += c; break;
    }
  }
  AssignWide(out.c_str(), out.size());
}

void CGNString::UnexpandSpecials()
{
  EnsureWz();
  if (!m_pwzBuffer || !wcschr(m_pwzBuffer, L'\\'))
    return;
  const wchar_t* pwz = m_pwzBuffer;
  unsigned int nLen = m_nWzLength;
  std::wstring out;
  unsigned int i = 0;
  while (i < nLen) {
    wchar_t c = pwz[i];
    if (c != L'\\' || i + 1 == nLen) {
      out += c;
      ++i;
      continue;
    }
    wchar_t next = pwz[i + 1];
    const wchar_t* pSimple = wcschr(L"\\bnrt", next);
    if (next && pSimple) {
      static const wchar_t kValues[] = L"\\\b\n\r\t";
      out += kValues[pSimple - L"\\bnrt"];
      i += 2;
    } else if (next >= L'0' && next <= L'9') {
      // Up to three characters after the backslash; the digits among them
      // make the number, and a number above 255 keeps only two digits and
      // leaves the third character unread.
      unsigned int nExamined = nLen - i - 1 < 3 ? nLen - i - 1 : 3;
      unsigned int nValue = 0, nDigits = 0, nTwoDigitValue = 0;
      for (unsigned int k = 1; k <= nExamined; ++k) {
        wchar_t d = pwz[i + k];
        if (d >= L'0' && d <= L'9') {
          nValue = nValue * 10 + unsigned(d - L'0');
          if (++nDigits == 2)
            nTwoDigitValue = nValue;
        }
      }
      unsigned int nConsumed = nExamined;
      if (nValue > 255) {
        nValue = nTwoDigitValue;
        nConsumed = 2;
      }
      if (nValue)
        out += WidenByte(char(nValue));
      i += 1 + nConsumed;
    } else {
      out += c;
      ++i;
    }
  }
  AssignWide(out.c_str(), out.size());
}

// ---- Charset conversions -------------------------------------------------------

void CGNString::TakeLibraryText(bool bOk, char* pszText)
{
  if (bOk && pszText)
    *this = pszText;
  else
    Empty();
  free(pszText);
}

void CGNString::ConvertToUTF8(const char* pszLocale)
{
  char* pszResult = nullptr;
  bool bOk = mbConvertToUTF8(m_pBuffer, &pszResult, pszLocale) == 1;
  TakeLibraryText(bOk, pszResult);
}

void CGNString::ConvertFromUTF8()
{
  char* pszResult = nullptr;
  bool bOk = mbConvertFromUTF8(m_pBuffer, &pszResult) == 1;
  TakeLibraryText(bOk, pszResult);
}

void CGNString::UrlDecode()
{
  char* pszResult = nullptr;
  bool bOk = mbUrlDecode(m_pBuffer, &pszResult) > 0;
  TakeLibraryText(bOk, pszResult);
}

void CGNString::ConvertSingleToDouble()
{
  char* pszResult = nullptr;
  bool bOk = mbHanToZenStr(m_pBuffer, &pszResult) != nullptr;
  TakeLibraryText(bOk, pszResult);
}

void CGNString::ConvertRomanjiToASCII()
{
  // The full-width forms come from Shift-JIS: only where the code page reads
  // them as such (932) does anything match.
  wchar_t wcZero;
  if (mbtowc(&wcZero, "\x82\x4f", 2) != 2 || wcZero != 0xFF10)
    return;
  EnsureWz();
  if (!m_pwzBuffer)
    return;
  bool bChanged = false;
  for (unsigned int i = 0; i < m_nWzLength; ++i) {
    wchar_t c = m_pwzBuffer[i];
    wchar_t a = 0;
    if (c >= 0xFF10 && c <= 0xFF19)
      a = wchar_t(L'0' + (c - 0xFF10));
    else if (c >= 0xFF41 && c <= 0xFF5A)
      a = wchar_t(L'a' + (c - 0xFF41));
    else if (c >= 0xFF21 && c <= 0xFF3A)
      a = wchar_t(L'A' + (c - 0xFF21));
    if (a) {
      m_pwzBuffer[i] = a;
      bChanged = true;
    }
  }
  if (bChanged)
    DuplicateDataFromWzBuffer();
}

void CGNString::ConvertSpecialAlphaNumForXMLTag()
{
  if (!mbIsJapanese())
    return;
  ConvertSingleToDouble();
  ConvertRomanjiToASCII();
}

// ---- HTML charset declaration ----------------------------------------------------

namespace {

// The declaration up to its charset name; the name ends at the next "\">".
const char kHtmlCharsetDecl[] = "content=\"text/html; charset=";
const char kHtmlCharsetEnd[] = "\">";

}  // namespace

CGNString CGNString::GetEncodingStringForHTML(const char* pszLocale) const
{
  const char* pszCharset = pszLocale && *pszLocale ? mbDefaultCodePageForLocale(pszLocale) : nullptr;
  char szCharset[64];
  if (!pszCharset) {
    SetCharset(szCharset, mbGetLocaleCodeSet());
    pszCharset = szCharset;
  }
  CGNString result(kHtmlCharsetDecl);
  result += pszCharset;
  result += kHtmlCharsetEnd;
  return result;
}

void CGNString::ReplaceEncodingStringInHTML(const char* pszLocale)
{
  if (IsEmpty())
    return;
  const char* pszStart = mbstrstr(m_pBuffer, kHtmlCharsetDecl);
  if (!pszStart)
    return;
  const char* pszEnd = mbstrstr(pszStart + sizeof kHtmlCharsetDecl - 1, kHtmlCharsetEnd);
  if (!pszEnd)
    return;
  CGNString result;
  result.CopyNBytes(m_pBuffer, static_cast<unsigned int>(pszStart - m_pBuffer));
  result += GetEncodingStringForHTML(pszLocale);
  result += pszEnd + sizeof kHtmlCharsetEnd - 1;
  *this = result;
}
