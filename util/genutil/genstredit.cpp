// CGNString editing: appending, copying parts of texts, inserting, removing
// and replacing. Members that
// count characters walk the bytes with the run-time library's mblen, so a
// text foreign to the code page counts one character per byte.
#include "genstr.h"

#include "genlist.h"
#include "genstrheap.h"
#include "mbstate.h"
#include "mbutil.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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
  if (nNew > m_nCapacity && ReallocateToNumBytes(nNew) < nNew)
    return;
  if (bInside)
    pszText = m_pBuffer + nOffset;
  memmove(m_pBuffer + m_nLength, pszText, nBytes);
  m_pBuffer[nNew] = '\0';
  m_nLength = nNew;
  FreeWzBuffer();
}

CGNString* CGNString::NewInOneBlock(const char* pszText, unsigned int nBytes)
{
  void* pBlock = operator new(sizeof(CGNString) + genstrheap::kEmbedRecord + nBytes + 1, std::nothrow);
  if (!pBlock)
    return nullptr;
  auto* pString = ::new (pBlock) CGNString;
  char* p = genstrheap::Embed(pString + 1, size_t(nBytes) + 1);
  memcpy(p, pszText, nBytes);
  p[nBytes] = '\0';
  pString->m_pBuffer = p;
  pString->m_nLength = pString->m_nCapacity = nBytes;
  return pString;
}

void CGNString::ReplaceBytes(const char* pszText, unsigned int nBytes)
{
  char* p = genstrheap::Allocate(size_t(nBytes) + 1);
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
  if (!pwzText)
    Empty();
  else
    AssignWide(pwzText, wcsnlen(pwzText, nChars));
  return *this;
}

void CGNString::AssignWide(const wchar_t* pwz, size_t nChars)
{
  if (m_pwzBuffer && pwz >= m_pwzBuffer && pwz <= m_pwzBuffer + m_nWzLength) {
    wmemmove(m_pwzBuffer, pwz, nChars);
  } else {
    FreeWzBuffer();
    if (ReallocateToNumChars(unsigned(nChars)) < nChars)
      return;
    wmemcpy(m_pwzBuffer, pwz, nChars);
  }
  m_pwzBuffer[nChars] = L'\0';
  m_nWzLength = unsigned(nChars);
  DuplicateDataFromWzBuffer();
}

bool CGNString::InsertAt(int nIndex, const CGNString& str)
{
  EnsureWz();
  str.EnsureWz();
  if (!m_pwzBuffer || !str.m_pwzBuffer || nIndex < 0 || unsigned(nIndex) > m_nWzLength)
    return false;
  // Inserting the string into itself: take its characters before growing.
  CGNString copy;
  const CGNString* pSrc = &str;
  if (&str == this) {
    copy = str;
    copy.EnsureWz();
    pSrc = &copy;
  }
  unsigned int nAdd = pSrc->m_nWzLength;
  unsigned int nNew = m_nWzLength + nAdd;
  if (ReallocateToNumChars(nNew) < nNew)
    return false;
  wmemmove(m_pwzBuffer + nIndex + nAdd, m_pwzBuffer + nIndex, m_nWzLength - unsigned(nIndex) + 1);
  wmemcpy(m_pwzBuffer + nIndex, pSrc->m_pwzBuffer, nAdd);
  m_nWzLength = nNew;
  DuplicateDataFromWzBuffer();
  return true;
}

bool CGNString::RemoveAt(int nIndex, int nCount)
{
  EnsureWz();
  if (!m_pwzBuffer || nIndex < 0 || unsigned(nIndex) >= m_nWzLength)
    return false;
  unsigned int nRemain = m_nWzLength - unsigned(nIndex);
  unsigned int n = nCount < 0 || unsigned(nCount) > nRemain ? nRemain : unsigned(nCount);
  wmemmove(m_pwzBuffer + nIndex, m_pwzBuffer + nIndex + n, nRemain - n + 1);
  m_nWzLength -= n;
  DuplicateDataFromWzBuffer();
  return true;
}

void CGNString::Replace(const char* pszPattern, const char* pszReplacement)
{
  if (!pszPattern || !*pszPattern)
    return;
  CGNString pattern(pszPattern), replacement(pszReplacement);
  EnsureWz();
  pattern.EnsureWz();
  replacement.EnsureWz();
  if (!m_pwzBuffer || !pattern.m_pwzBuffer || !replacement.m_pwzBuffer || !pattern.m_nWzLength)
    return;
  const wchar_t* pwz = m_pwzBuffer;
  const wchar_t* pHit = wcsstr(pwz, pattern.m_pwzBuffer);
  if (!pHit)
    return;
  std::wstring result;
  result.reserve(m_nWzLength);
  for (; pHit; pHit = wcsstr(pwz, pattern.m_pwzBuffer)) {
    result.append(pwz, size_t(pHit - pwz));
    result.append(replacement.m_pwzBuffer, replacement.m_nWzLength);
    pwz = pHit + pattern.m_nWzLength;
  }
  result.append(pwz);
  AssignWide(result.c_str(), result.size());
}

void CGNString::Replace(char cFrom, char cTo)
{
  wchar_t wcFrom, wcTo;
  if (mbtowc(&wcFrom, &cFrom, 1) != 1 || mbtowc(&wcTo, &cTo, 1) != 1)
    return;
  EnsureWz();
  if (!m_pwzBuffer)
    return;
  bool bChanged = false;
  for (unsigned int i = 0; i < m_nWzLength; ++i) {
    if (m_pwzBuffer[i] == wcFrom) {
      m_pwzBuffer[i] = wcTo;
      bChanged = true;
    }
  }
  if (bChanged)
    DuplicateDataFromWzBuffer();
}

CGNString& CGNString::CopyUntil(const char* pszText, const char* pszDelimiter)
{
  if (!pszText) {
    Empty();
    return *this;
  }
  const char* pHit = pszDelimiter ? mbstrstr(pszText, pszDelimiter) : nullptr;
  ReplaceBytes(pszText, unsigned(pHit ? size_t(pHit - pszText) : strlen(pszText)));
  return *this;
}

CGNString& CGNString::CopyUntil(const char* pszText, char cDelimiter)
{
  const char sz[2] = {cDelimiter, '\0'};
  return CopyUntil(pszText, sz);
}

CGNString& CGNString::AppendUntil(const char* pszText, const char* pszDelimiter)
{
  CGNString part;
  part.CopyUntil(pszText, pszDelimiter);
  return *this += part;
}

CGNString& CGNString::AppendUntil(const char* pszText, char cDelimiter)
{
  const char sz[2] = {cDelimiter, '\0'};
  return AppendUntil(pszText, sz);
}

void CGNString::Split(CGNStringList& list, const char* pszSeparator) const
{
  // list may hold this string, which freeing it deletes: cut a copy taken
  // before.
  CGNString text(*this);
  list.Free();
  if (text.IsEmpty() || !pszSeparator || !*pszSeparator)
    return;
  const std::string_view separator(pszSeparator);
  const std::string_view bytes(text.m_pBuffer, text.m_nLength);
  // Outside multibyte mode the library's search is a plain byte search, and
  // one over the known length spares the run time's strstr measuring both
  // texts again for every piece.
  const bool bByBytes = !mb::MultiByteMode();
  size_t nStart = 0;
  for (;;) {
    size_t nHit;
    if (bByBytes) {
      nHit = bytes.find(separator, nStart);
    } else {
      const char* pHit = mbstrstr(text.m_pBuffer + nStart, pszSeparator);
      nHit = pHit ? size_t(pHit - text.m_pBuffer) : std::string_view::npos;
    }
    if (nHit == std::string_view::npos)
      break;
    // Built in place: the list owns what it is handed.
    CGNString* pPiece = NewInOneBlock(text.m_pBuffer + nStart, unsigned(nHit - nStart));
    if (!CheckAlloc(pPiece != nullptr, __LINE__))
      return;
    if (!list.CGNList::AddItem(reinterpret_cast<intptr_t>(pPiece)))
      delete pPiece;
    nStart = nHit + separator.size();
  }
  if (nStart < text.m_nLength)
    list.AddItem(text.m_pBuffer + nStart);
}

void CGNString::Split(CGNStringList& list, char cSeparator) const
{
  const char sz[2] = {cSeparator, '\0'};
  Split(list, sz);
}
