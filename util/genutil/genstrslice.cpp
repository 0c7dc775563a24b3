// CGNString slicing by characters and by bytes, and trimming blanks.
#include "genstr.h"

#include "mbutil.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

void CGNString::SubStr(CGNString& out, int nStart, unsigned int nCount) const
{
  // The output may be this string: take the characters first.
  EnsureWz();
  if (!m_pwzBuffer || nStart < 0 || unsigned(nStart) >= m_nWzLength) {
    out.Empty();
    return;
  }
  unsigned int nRemain = m_nWzLength - unsigned(nStart);
  unsigned int n = nCount < nRemain ? nCount : nRemain;
  if (&out != this)
    out.Empty();
  out.AssignWide(m_pwzBuffer + nStart, n);
}

void CGNString::SubStr(int nStart, unsigned int nCount)
{
  SubStr(*this, nStart, nCount);
}

void CGNString::LeftString(CGNString& out, unsigned int nChars) const
{
  out = *this;
  out.Truncate(nChars);
}

void CGNString::RightString(CGNString& out, unsigned int nChars) const
{
  unsigned int nTotal = GetNumChars();
  SubStr(out, nChars < nTotal ? int(nTotal - nChars) : 0, unsigned(-1));
}

void CGNString::Truncate(unsigned int nChars)
{
  EnsureWz();
  if (m_pwzBuffer && nChars < m_nWzLength)
    AssignWide(m_pwzBuffer, nChars);
}

void CGNString::TruncateAt(const char* pszChar)
{
  wchar_t wc;
  if (IsEmpty() || !pszChar || mbtowc(&wc, pszChar, MB_CUR_MAX) <= 0)
    return;
  EnsureWz();
  if (!m_pwzBuffer)
    return;
  if (const wchar_t* pHit = wcschr(m_pwzBuffer, wc))
    AssignWide(m_pwzBuffer, size_t(pHit - m_pwzBuffer));
}

void CGNString::TruncateAt(char c)
{
  const char sz[2] = {c, '\0'};
  TruncateAt(sz);
}

void CGNString::LeftStringInBytes(CGNString& out, unsigned int nBytes) const
{
  unsigned int n = m_nLength;
  if (nBytes < m_nLength)
    n = unsigned(mbidx(m_pBuffer, int(nBytes)));
  out.CopyNBytes(m_pBuffer, n);
}

void CGNString::RightStringInBytes(CGNString& out, unsigned int nBytes) const
{
  unsigned int nCut = 0;
  if (nBytes < m_nLength) {
    nCut = m_nLength - nBytes;
    // A cut inside a character moves to the start of the next one.
    if (unsigned(mbidx(m_pBuffer, int(nCut))) < nCut) {
      int nNext = mbnextidx(m_pBuffer, int(nCut));
      nCut = nNext ? unsigned(nNext) : m_nLength;
    }
  }
  out.CopyNBytes(m_pBuffer + nCut, m_nLength - nCut);
}

void CGNString::SubStrInBytes(unsigned int nStart, int nBytes)
{
  if (nStart >= m_nLength) {
    m_pBuffer[0] = '\0';
    m_nLength = 0;
    FreeWzBuffer();
    return;
  }
  unsigned int nRemain = m_nLength - nStart;
  unsigned int n = nBytes < 0 || unsigned(nBytes) > nRemain ? nRemain : unsigned(nBytes);
  memmove(m_pBuffer, m_pBuffer + nStart, n);
  m_pBuffer[n] = '\0';
  m_nLength = n;
  FreeWzBuffer();
}

// No code set has 0x20 as a trail byte, so blanks are found on the bytes.
void CGNString::LeftTrim(CGNString& out) const
{
  const char* p = m_pBuffer;
  while (*p == ' ')
    ++p;
  out.CopyNBytes(p, m_nLength - unsigned(p - m_pBuffer));
}

void CGNString::RightTrim(CGNString& out) const
{
  unsigned int n = m_nLength;
  while (n && m_pBuffer[n - 1] == ' ')
    --n;
  out.CopyNBytes(m_pBuffer, n);
}

void CGNString::LeftRightTrim(CGNString& out) const
{
  const char* p = m_pBuffer;
  while (*p == ' ')
    ++p;
  unsigned int n = m_nLength - unsigned(p - m_pBuffer);
  while (n && p[n - 1] == ' ')
    --n;
  out.CopyNBytes(p, n);
}
