// CGNString searching; results are character indexes.
#include "genstr.h"

#include <cstdlib>
#include <cwchar>
#include <string_view>

int CGNString::Find(const CGNString& str, int nStart) const
{
  // In a single-byte code page a character index is a byte index, so a text
  // not yet widened is searched in its bytes rather than widened whole first.
  if (MB_CUR_MAX == 1 && !m_pwzBuffer && !str.m_pwzBuffer) {
    if (nStart < 0 || unsigned(nStart) >= m_nLength)
      return -1;
    size_t nHit = std::string_view(m_pBuffer, m_nLength).find(std::string_view(str.m_pBuffer, str.m_nLength),
                                                              size_t(nStart));
    return nHit == std::string_view::npos ? -1 : int(nHit);
  }
  EnsureWz();
  str.EnsureWz();
  if (!m_pwzBuffer || !str.m_pwzBuffer || nStart < 0 || unsigned(nStart) >= m_nWzLength)
    return -1;
  // wcsstr, through the library's faster search.
  std::wstring_view text(m_pwzBuffer, m_nWzLength);
  size_t nHit = text.find(std::wstring_view(str.m_pwzBuffer, str.m_nWzLength), size_t(nStart));
  return nHit == std::wstring_view::npos ? -1 : int(nHit);
}

int CGNString::Find(const char* pszText, int nStart) const
{
  return Find(CGNString(pszText), nStart);
}

int CGNString::StrChr(int nStart, char c) const
{
  const char sz[2] = {c, '\0'};
  return Find(sz, nStart);
}

int CGNString::ReverseFind(const char* pszChar) const
{
  wchar_t wc;
  if (!pszChar || mbtowc(&wc, pszChar, MB_CUR_MAX) <= 0)
    return -1;
  EnsureWz();
  if (!m_pwzBuffer)
    return -1;
  const wchar_t* pHit = wcsrchr(m_pwzBuffer, wc);
  return pHit ? int(pHit - m_pwzBuffer) : -1;
}

int CGNString::FindFirstOf(const CGNString& set, int nStart) const
{
  EnsureWz();
  set.EnsureWz();
  if (!m_pwzBuffer || nStart < 0 || unsigned(nStart) >= m_nWzLength)
    return int(m_nWzLength);
  return int(wcscspn(m_pwzBuffer + nStart, set.m_pwzBuffer ? set.m_pwzBuffer : L""));
}

int CGNString::FindFirstNotOf(const CGNString& set, int nStart) const
{
  EnsureWz();
  set.EnsureWz();
  if (!m_pwzBuffer || nStart < 0 || unsigned(nStart) >= m_nWzLength)
    return int(m_nWzLength);
  return int(wcsspn(m_pwzBuffer + nStart, set.m_pwzBuffer ? set.m_pwzBuffer : L""));
}
