// CGNString storage, construction, assignment, lengths, comparison, the
// conversions between the byte form and the wide copy, and character access.
//
// Growth: the capacity a string reports follows its own rules (exact, or
// doubled with the doubling flag), but a buffer that grows from one of the
// string's own gets at least twice its old block, and the next growth that
// still fits that block moves nothing. So a string built by appends copies
// its bytes O(log n) times whether or not it asked for doubling. The block
// knows its own size (genstrheap.h), so that check asks nothing of the heap.
#include "genstr.h"

#include "genstrheap.h"
#include "gnassert.h"
#include "mbutil.h"

#include <windows.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <wctype.h>

namespace {

// The one process-wide empty text; only ever written with NUL.
char g_szEmpty[1];

// mbstowcs of the whole text into pwz (room for nBytes characters). The
// run-time library converts character by character; the same conversion
// through its code page in one call is several times faster.
size_t Widen(const char* psz, unsigned int nBytes, wchar_t* pwz)
{
  unsigned int nCodePage = ___lc_codepage_func();
  if (!nCodePage || !nBytes)
    return mbstowcs(pwz, psz, size_t(nBytes) + 1);
  int n = MultiByteToWideChar(nCodePage, MB_ERR_INVALID_CHARS, psz, int(nBytes), pwz, int(nBytes));
  return n > 0 ? size_t(n) : size_t(-1);
}

}  // namespace

bool CGNString::CheckAlloc(bool bAllocated, int nLine)
{
  // With the native-assert flag set cgnassert answers false for any
  // condition, so the allocation itself decides. A success has nothing to
  // report: strings allocate too often to call for it.
  if (!bAllocated)
    CGNAssert::Instance()->cgnassert(false, "genstr", nLine);
  return bAllocated;
}

CGNString::CGNString()
{
  InitValue();
}

CGNString::CGNString(const char* pszText, unsigned int nMinCapacity)
{
  InitValue();
  if (!pszText)
    return;
  size_t n = strlen(pszText);
  unsigned int nCap = n > nMinCapacity ? unsigned(n) : nMinCapacity;
  char* p = genstrheap::Allocate(size_t(nCap) + 1);
  if (!CheckAlloc(p != nullptr, __LINE__))
    return;
  memcpy(p, pszText, n + 1);
  m_pBuffer = p;
  m_nLength = unsigned(n);
  m_nCapacity = nCap;
}

CGNString::CGNString(const wchar_t* pwzText, int)
{
  InitValue();
  if (!pwzText)
    return;
  size_t n = wcslen(pwzText);
  if (ReallocateToNumChars(unsigned(n)) < n)
    return;
  wmemcpy(m_pwzBuffer, pwzText, n + 1);
  m_nWzLength = unsigned(n);
  DuplicateDataFromWzBuffer();
}

CGNString::CGNString(const CGNString& src)
{
  InitValue();
  if (src.IsEmpty())
    return;
  char* p = genstrheap::Allocate(size_t(src.m_nCapacity) + 1);
  if (!CheckAlloc(p != nullptr, __LINE__))
    return;
  memcpy(p, src.m_pBuffer, size_t(src.m_nLength) + 1);
  m_pBuffer = p;
  m_nLength = src.m_nLength;
  m_nCapacity = src.m_nCapacity;
  m_nFlags = src.m_nFlags;
  if (src.m_pwzBuffer) {
    auto* pwz = static_cast<wchar_t*>(malloc((size_t(src.m_nWzCapacity) + 1) * sizeof(wchar_t)));
    if (!CheckAlloc(pwz != nullptr, __LINE__))
      return;
    wmemcpy(pwz, src.m_pwzBuffer, size_t(src.m_nWzLength) + 1);
    m_pwzBuffer = pwz;
    m_nWzLength = src.m_nWzLength;
    m_nWzCapacity = src.m_nWzCapacity;
  }
}

CGNString::~CGNString()
{
  FreeBuffers();
}

void* CGNString::operator new(size_t nBytes)
{
  void* p = genstrheap::AllocateObject(nBytes);
  if (!p)
    throw std::bad_alloc();
  return p;
}

void* CGNString::operator new(size_t nBytes, const std::nothrow_t&) noexcept
{
  return genstrheap::AllocateObject(nBytes);
}

void CGNString::operator delete(void* p) noexcept
{
  genstrheap::ReleaseObject(p);
}

void CGNString::operator delete(void* p, const std::nothrow_t&) noexcept
{
  genstrheap::ReleaseObject(p);
}

CGNString& CGNString::operator=(const CGNString& src)
{
  if (this == &src)
    return *this;
  if (src.IsEmpty()) {
    Empty();
    return *this;
  }
  AssignBytes(src.m_pBuffer, unsigned(strlen(src.m_pBuffer)));
  return *this;
}

CGNString& CGNString::operator=(const char* pszText)
{
  if (!pszText)
    Empty();
  else
    AssignBytes(pszText, unsigned(strlen(pszText)));
  return *this;
}

void CGNString::AssignBytes(const char* pszText, unsigned int nBytes)
{
  // The text may lie inside our own buffer (s = s + k); it then fits the
  // block, so growing moves nothing and memmove is enough.
  if (ReallocateToNumBytes(nBytes) < nBytes)
    return;
  memmove(m_pBuffer, pszText, nBytes);
  m_pBuffer[nBytes] = '\0';
  m_nLength = nBytes;
  FreeWzBuffer();
}

void CGNString::Empty()
{
  FreeBuffers();
  InitValue();
}

void CGNString::Clear()
{
  m_pBuffer[0] = '\0';
  m_nLength = 0;
  if (m_pwzBuffer) {
    m_pwzBuffer[0] = L'\0';
    m_nWzLength = 0;
    m_nWzCapacity = 0;
  }
}

unsigned int CGNString::AllocateBuffer(unsigned int nBytes)
{
  return ReallocateToNumBytes(nBytes);
}

unsigned int CGNString::AllocateBuffer(unsigned int nBytes, bool bGrow)
{
  if (bGrow)
    m_nFlags |= kDoubling;
  return ReallocateToNumBytes(nBytes);
}

void CGNString::InitValue()
{
  m_pwzBuffer = nullptr;
  m_nWzLength = 0;
  m_nWzCapacity = 0;
  g_szEmpty[0] = '\0';
  m_pBuffer = g_szEmpty;
  m_nLength = 0;
  m_nCapacity = 0;
  m_nFlags = 0;
}

void CGNString::FreeBuffers()
{
  if (m_pBuffer && m_pBuffer != g_szEmpty)
    genstrheap::Release(m_pBuffer);
  m_pBuffer = nullptr;
  m_nLength = 0;
  m_nCapacity = 0;
  FreeWzBuffer();
}

void CGNString::FreeWzBuffer() const
{
  // Most strings never build the wide copy: no call into the heap for them.
  if (m_pwzBuffer) {
    free(m_pwzBuffer);
    m_pwzBuffer = nullptr;
  }
  m_nWzLength = 0;
  m_nWzCapacity = 0;
}

unsigned int CGNString::ReallocateToNumBytes(unsigned int nBytes)
{
  // The block holds the capacity and the NUL.
  if (nBytes <= m_nCapacity)
    return m_nCapacity;
  unsigned int nCap = nBytes;
  if ((m_nFlags & kDoubling) && m_nCapacity) {
    nCap = m_nCapacity;
    while (nCap < nBytes)
      nCap = nCap > UINT_MAX / 2 ? nBytes : nCap * 2;
  }
  bool bOwn = m_pBuffer && m_pBuffer != g_szEmpty;
  size_t nBlock = bOwn ? genstrheap::Room(m_pBuffer) : 0;
  if (bOwn && size_t(nCap) + 1 <= nBlock) {
    m_nCapacity = nCap;
    return nCap;
  }
  size_t nNew = size_t(nCap) + 1;
  if (bOwn && nNew < 2 * nBlock)
    nNew = 2 * nBlock;
  char* p = bOwn ? genstrheap::Resize(m_pBuffer, nNew, size_t(m_nLength) + 1) : genstrheap::Allocate(nNew);
  if (!CheckAlloc(p != nullptr, __LINE__))
    return m_nCapacity;
  if (!bOwn)
    p[0] = '\0';
  m_pBuffer = p;
  m_nCapacity = nCap;
  return nCap;
}

unsigned int CGNString::ReallocateToNumChars(unsigned int nChars)
{
  if (nChars < m_nWzCapacity)
    return m_nWzCapacity;
  unsigned int nCap = nChars;
  if ((m_nFlags & kDoubling) && m_pwzBuffer && m_nWzCapacity) {
    nCap = m_nWzCapacity;
    while (nCap < nChars)
      nCap = nCap > UINT_MAX / 4 ? nChars : nCap * 2;
  }
  auto* p = static_cast<wchar_t*>(malloc((size_t(nCap) + 1) * sizeof(wchar_t)));
  if (!CheckAlloc(p != nullptr, __LINE__))
    return m_nWzCapacity;
  if (m_pwzBuffer) {
    wmemcpy(p, m_pwzBuffer, m_nWzLength);
    p[m_nWzLength] = L'\0';
    free(m_pwzBuffer);
  } else {
    p[0] = L'\0';
    m_nWzLength = 0;
  }
  m_pwzBuffer = p;
  m_nWzCapacity = nCap;
  return nCap;
}

void CGNString::EnsureWz() const
{
  if (!m_pwzBuffer)
    DuplicateWzBufferFromData();
}

void CGNString::DuplicateWzBufferFromData() const
{
  FreeWzBuffer();
  // A text never has more characters than bytes, so one conversion into an
  // array of byte-length characters counts and converts at once.
  auto* p = static_cast<wchar_t*>(malloc((size_t(m_nLength) + 1) * sizeof(wchar_t)));
  if (!CheckAlloc(p != nullptr, __LINE__))
    return;
  size_t nCount = Widen(m_pBuffer, m_nLength, p);
  if (nCount == size_t(-1)) {
    // Text foreign to the code page keeps one character per byte, so indexes
    // and lengths still agree with the bytes.
    nCount = m_nLength;
    for (size_t i = 0; i < nCount; ++i)
      p[i] = wchar_t(static_cast<unsigned char>(m_pBuffer[i]));
  }
  p[nCount] = L'\0';
  m_pwzBuffer = p;
  m_nWzLength = m_nWzCapacity = unsigned(nCount);
}

void CGNString::DuplicateDataFromWzBuffer()
{
  if (!m_pwzBuffer)
    return;
  size_t n = wcstombs(nullptr, m_pwzBuffer, 0);
  char* p = nullptr;
  if (n != size_t(-1)) {
    p = genstrheap::Allocate(n + 1);
    if (!CheckAlloc(p != nullptr, __LINE__))
      return;
    // The counting pass can accept what the conversion then refuses.
    if (wcstombs(p, m_pwzBuffer, n) != n) {
      genstrheap::Release(p);
      p = nullptr;
    }
  }
  if (!p) {
    // A character the code page cannot hold becomes '?', as Windows writes
    // it; the buffer has room for the longest character of the code set.
    size_t nLen = wcslen(m_pwzBuffer);
    p = genstrheap::Allocate(nLen * MB_CUR_MAX + 1);
    if (!CheckAlloc(p != nullptr, __LINE__))
      return;
    n = 0;
    for (size_t i = 0; i < nLen; ++i) {
      int k = wctomb(p + n, m_pwzBuffer[i]);
      if (k < 0) {
        p[n] = '?';
        k = 1;
      }
      n += size_t(k);
    }
  }
  p[n] = '\0';
  if (m_pBuffer && m_pBuffer != g_szEmpty)
    genstrheap::Release(m_pBuffer);
  m_pBuffer = p;
  m_nLength = m_nCapacity = unsigned(n);
  // A NUL stored among the characters ends the bytes there; the wide copy
  // must then be rebuilt to match them.
  if (wcslen(m_pwzBuffer) != m_nWzLength)
    FreeWzBuffer();
}

unsigned int CGNString::GetNumChars() const
{
  if (m_pwzBuffer)
    return m_nWzLength;
  size_t n = mbstowcs(nullptr, m_pBuffer, 0);
  return n == size_t(-1) ? m_nLength : unsigned(n);
}

long CGNString::Number() const
{
  return IsEmpty() ? 0 : atol(m_pBuffer);
}

int CGNString::GetString(char* pszOut, unsigned int nSize) const
{
  if (nSize && m_nLength) {
    // Never end the copy inside a multibyte character.
    unsigned int n = m_nLength;
    if (nSize - 1 < m_nLength)
      n = unsigned(mbidx(m_pBuffer, int(nSize - 1)));
    memcpy(pszOut, m_pBuffer, n);
    pszOut[n] = '\0';
    return int(n);
  }
  if (nSize)
    pszOut[0] = '\0';
  return 0;
}

bool CGNString::operator==(const CGNString& other) const
{
  return m_nLength == other.m_nLength && memcmp(m_pBuffer, other.m_pBuffer, m_nLength) == 0;
}

bool CGNString::operator==(const char* pszText) const
{
  if (!pszText)
    return IsEmpty();
  return strcmp(m_pBuffer, pszText) == 0;
}

bool CGNString::IsEqualNoCase(const CGNString& other) const
{
  if (GetNumChars() != other.GetNumChars())
    return false;
  EnsureWz();
  other.EnsureWz();
  if (!m_pwzBuffer || !other.m_pwzBuffer)
    return false;
  for (unsigned int i = 0; i < m_nWzLength; ++i) {
    if (towupper(m_pwzBuffer[i]) != towupper(other.m_pwzBuffer[i]))
      return false;
  }
  return true;
}

int CGNString::Collate(const CGNString& other) const
{
  EnsureWz();
  other.EnsureWz();
  return wcscoll(m_pwzBuffer ? m_pwzBuffer : L"", other.m_pwzBuffer ? other.m_pwzBuffer : L"");
}

char* CGNString::GetCodePageCharAt(int nIndex, char* pszOut) const
{
  pszOut[0] = '\0';
  EnsureWz();
  if (nIndex < 0 || unsigned(nIndex) >= m_nWzLength)
    return pszOut;
  int k = wctomb(pszOut, m_pwzBuffer[nIndex]);
  pszOut[k < 0 ? 0 : k] = '\0';
  return pszOut;
}

char CGNString::GetAt(int nIndex) const
{
  char sz[MB_LEN_MAX + 1];
  return GetCodePageCharAt(nIndex, sz)[0];
}

bool CGNString::SetCodePageCharAt(int nIndex, const char* pszChar)
{
  EnsureWz();
  if (!pszChar || nIndex < 0 || unsigned(nIndex) >= m_nWzLength)
    return false;
  wchar_t wc;
  if (mbtowc(&wc, pszChar, MB_CUR_MAX) < 0)
    return false;
  m_pwzBuffer[nIndex] = wc;
  DuplicateDataFromWzBuffer();
  return true;
}

bool CGNString::SetAt(int nIndex, char c)
{
  char sz[2] = {c, '\0'};
  return SetCodePageCharAt(nIndex, sz);
}

bool CGNString::CompareSingleByteAt(int nIndex, char c) const
{
  char sz[MB_LEN_MAX + 1];
  GetCodePageCharAt(nIndex, sz);
  return sz[0] == c && sz[0] != '\0' && sz[1] == '\0';
}

bool CGNString::CompareMultiByteAt(int nIndex, const char* pszChar) const
{
  char sz[MB_LEN_MAX + 1];
  GetCodePageCharAt(nIndex, sz);
  return pszChar && sz[0] != '\0' && strcmp(sz, pszChar) == 0;
}

bool CGNString::IsNumAt(int nIndex) const
{
  if (nIndex < 0 || unsigned(nIndex) >= m_nLength)
    return false;
  char c = GetAt(nIndex);
  return c >= '0' && c <= '9';
}

bool CGNString::TestAt(int nIndex, CharTest pfnTest, bool bEmptyAll) const
{
  EnsureWz();
  if (!m_pwzBuffer)
    return false;
  if (nIndex == -1) {
    if (m_nWzLength == 0)
      return bEmptyAll;
    for (unsigned int i = 0; i < m_nWzLength; ++i) {
      if (!pfnTest(m_pwzBuffer[i]))
        return false;
    }
    return true;
  }
  if (nIndex < 0 || unsigned(nIndex) >= m_nWzLength)
    return false;
  return pfnTest(m_pwzBuffer[nIndex]) != 0;
}

bool CGNString::IsAlphaAt(int nIndex) const { return TestAt(nIndex, iswalpha, true); }
bool CGNString::IsAlphaNumAt(int nIndex) const { return TestAt(nIndex, iswalnum, true); }
bool CGNString::IsDigitAt(int nIndex) const { return TestAt(nIndex, iswdigit, false); }
bool CGNString::IsLowerAt(int nIndex) const { return TestAt(nIndex, iswlower, true); }
bool CGNString::IsUpperAt(int nIndex) const { return TestAt(nIndex, iswupper, true); }
bool CGNString::IsPrintAt(int nIndex) const { return TestAt(nIndex, iswprint, true); }
bool CGNString::IsPunctAt(int nIndex) const { return TestAt(nIndex, iswpunct, false); }
bool CGNString::IsSpaceAt(int nIndex) const { return TestAt(nIndex, iswspace, true); }
bool CGNString::IsXDigitAt(int nIndex) const { return TestAt(nIndex, iswxdigit, true); }

bool CGNString::IsAlpha() const
{
  return !IsEmpty() && TestAt(-1, iswalnum, true);
}

void CGNString::MapCase(int nIndex, bool bUpper)
{
  if (IsEmpty())
    return;
  EnsureWz();
  if (!m_pwzBuffer)
    return;
  if (nIndex == -1) {
    for (unsigned int i = 0; i < m_nWzLength; ++i)
      m_pwzBuffer[i] = wchar_t(bUpper ? towupper(m_pwzBuffer[i]) : towlower(m_pwzBuffer[i]));
  } else if (nIndex >= 0 && unsigned(nIndex) < m_nWzLength) {
    m_pwzBuffer[nIndex] = wchar_t(bUpper ? towupper(m_pwzBuffer[nIndex]) : towlower(m_pwzBuffer[nIndex]));
  } else {
    return;
  }
  DuplicateDataFromWzBuffer();
}

void CGNString::ToUpper(int nIndex) { MapCase(nIndex, true); }
void CGNString::ToLower(int nIndex) { MapCase(nIndex, false); }
