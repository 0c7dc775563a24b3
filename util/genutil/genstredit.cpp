// CGNString editing: appending and copying parts of texts. Members that
// count characters walk the bytes with the run-time library's mblen, so a
// text foreign to the code page counts one character per byte.
#include "genstr.h"

#include <cstdlib>
#include <cstring>

namespace {

// Bytes of the first nChars characters of pszText, stopping at its end.
size_t BytesOfChars(const char* pszText, unsigned int nChars)
{
  size_t nBytes = 0;
  int nMax = MB_CUR_MAX;
  for (unsigned int i = 0; i < nChars && pszText[nBytes]; ++i) {
    int k = mblen(pszText + nBytes, size_t(nMax));
    nBytes += k > 1 ? size_t(k) : 1;
  }
  return nBytes;
}

}  // namespace

void CGNString::AppendBytes(const char* pszText, unsigned int nBytes)
{
  if (!nBytes)
    return;
  // Growing can move the buffer the text lies in.
  bool bInside = pszText >= m_pBuffer && pszText < m_pBuffer + m_nLength;
  size_t nOffset = bInside ? size_t(pszText - m_pBuffer) : 0;
  unsigned int nNew = m_nLength + nBytes;
  if (ReallocateToNumBytes(nNew) < nNew)
    return;
  if (bInside)
    pszText = m_pBuffer + nOffset;
  memmove(m_pBuffer + m_nLength, pszText, nBytes);
  m_pBuffer[nNew] = '\0';
  m_nLength = nNew;
  FreeWzBuffer();
}

void CGNString::ReplaceBytes(const char* pszText, unsigned int nBytes)
{
  char* p = static_cast<char*>(malloc(size_t(nBytes) + 1));
  if (!CheckAlloc(p != nullptr, __LINE__))
    return;
  memcpy(p, pszText, nBytes);
  p[nBytes] = '\0';
  FreeBuffers();
  m_pBuffer = p;
  m_nLength = m_nCapacity = nBytes;
}

CGNString& CGNString::operator+=(const CGNString& src)
{
  AppendBytes(src.m_pBuffer, src.m_nLength);
  return *this;
}

CGNString& CGNString::operator+=(const char* pszText)
{
  if (pszText)
    AppendBytes(pszText, unsigned(strlen(pszText)));
  return *this;
}

CGNString& CGNString::operator+=(const wchar_t* pwzText)
{
  if (pwzText)
    *this += CGNString(pwzText, 0);
  return *this;
}

CGNString& CGNString::operator+=(char c)
{
  if (c)
    AppendBytes(&c, 1);
  return *this;
}

CGNString& CGNString::AppendNChars(const char* pszText, unsigned int nChars)
{
  if (pszText)
    AppendBytes(pszText, unsigned(BytesOfChars(pszText, nChars)));
  return *this;
}

CGNString& CGNString::CopyNBytes(const char* pszText, unsigned int nBytes)
{
  if (!pszText) {
    Empty();
    return *this;
  }
  ReplaceBytes(pszText, unsigned(strnlen(pszText, nBytes)));
  return *this;
}

CGNString& CGNString::CopyNChars(const char* pszText, unsigned int nChars)
{
  if (!pszText) {
    Empty();
    return *this;
  }
  ReplaceBytes(pszText, unsigned(BytesOfChars(pszText, nChars)));
  return *this;
}

CGNString& CGNString::CopyNChars(const wchar_t* pwzText, unsigned int nChars)
{
  if (!pwzText) {
    Empty();
    return *this;
  }
  CGNString part;
  size_t n = wcsnlen(pwzText, nChars);
  if (part.ReallocateToNumChars(unsigned(n)) < n)
    return *this;
  wmemcpy(part.m_pwzBuffer, pwzText, n);
  part.m_pwzBuffer[n] = L'\0';
  part.m_nWzLength = unsigned(n);
  part.DuplicateDataFromWzBuffer();
  ReplaceBytes(part.m_pBuffer, part.m_nLength);
  return *this;
}
