// Byte lists (see zfcbytes.h). The count in a text form is checked against
// the digits that follow before anything is allocated.
#include "zfcbytes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "genstr.h"
#include "oskeepawake.h"
#include "zfcutil.h"

namespace zfcbytes {

const char kSource[] = "zfcbytes";

}  // namespace zfcbytes

CZQByteList::CZQByteList() : m_list{0, 0, nullptr} {}

CZQByteList::CZQByteList(const CZQByteList& src) : CZQByteList()
{
  Assign(src);
}

CZQByteList::CZQByteList(const ZQByteList& src) : CZQByteList()
{
  Assign(src);
}

CZQByteList::~CZQByteList()
{
  delete m_pText;
  Clear();
}

CZQByteList* CZQByteList::operator=(const CZQByteList& src)
{
  if (!Assign(src)) {
    ZFC_REPORT(zfcbytes::kSource);
    return nullptr;
  }
  return this;
}

CZQByteList* CZQByteList::operator=(const ZQByteList& src)
{
  if (!Assign(src)) {
    ZFC_REPORT(zfcbytes::kSource);
    return nullptr;
  }
  return this;
}

bool CZQByteList::Assign(const CZQByteList& src)
{
  if (this == &src)
    return true;
  return Assign(src.m_list);
}

bool CZQByteList::Assign(const ZQByteList& src)
{
  if (&src == &m_list)
    return true;
  Clear();
  if (src.numItems == 0 || !src.bytes) {
    m_list.type = src.type;
    return true;
  }
  unsigned char* p = static_cast<unsigned char*>(ZQMalloc(src.numItems));
  if (!p) {
    // An empty list rather than a count without bytes.
    ZFC_REPORT(zfcbytes::kSource);
    return false;
  }
  memcpy(p, src.bytes, src.numItems);
  m_list.type = src.type;
  m_list.numItems = src.numItems;
  m_list.bytes = p;
  return true;
}

bool CZQByteList::Set(uint32_t type, uint32_t count, const unsigned char* pBytes)
{
  ZQByteList src{type, count, const_cast<unsigned char*>(pBytes)};
  return Assign(src);
}

void CZQByteList::Clear()
{
  ZQFree(m_list.bytes);
  m_list = ZQByteList{0, 0, nullptr};
}

bool CZQByteList::IsEqual(const CZQByteList& other) const
{
  if (m_list.numItems != other.m_list.numItems)
    return false;
  return m_list.numItems == 0 || memcmp(m_list.bytes, other.m_list.bytes, m_list.numItems) == 0;
}

bool CZQByteList::Export(ZQByteList* pList) const
{
  if (!pList)
    return false;
  *pList = m_list;
  return true;
}

const char* CZQByteList::ToText()
{
  if (!m_pText) {
    m_pText = new (std::nothrow) CGNString();
    if (!m_pText)
      return "";
  }
  static const char kHex[] = "0123456789abcdef";
  char szPrefix[32];
  snprintf(szPrefix, sizeof szPrefix, "%ld\\%lu\\", long(int32_t(m_list.type)),
           static_cast<unsigned long>(m_list.numItems));
  m_pText->AllocateBuffer(2 * m_list.numItems + 31);
  *m_pText = szPrefix;
  char* pDigits = new (std::nothrow) char[2 * size_t(m_list.numItems) + 1];
  if (pDigits) {
    for (uint32_t i = 0; i < m_list.numItems; ++i) {
      pDigits[2 * i] = kHex[m_list.bytes[i] >> 4];
      pDigits[2 * i + 1] = kHex[m_list.bytes[i] & 0x0f];
    }
    pDigits[2 * size_t(m_list.numItems)] = '\0';
    *m_pText += pDigits;
    delete[] pDigits;
  }
  return *m_pText;
}

bool CZQByteList::Parse(const char** ppszCursor)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  OSKeepAwake awake(1);
  FreeZQByteList(&m_list, 0);
  const char* p = *ppszCursor;
  m_list.type = uint32_t(atoi(p));
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p)
    return false;
  long nCount = atol(p);
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p)
    return false;
  // The count must be matched by its digits before it sizes anything.
  if (nCount < 0 || strnlen(p, 2 * size_t(nCount)) < 2 * size_t(nCount))
    return false;
  if (nCount > 0) {
    m_list.bytes = static_cast<unsigned char*>(ZQCalloc(size_t(nCount), 1));
    if (!m_list.bytes)
      return false;
    m_list.numItems = uint32_t(nCount);
  }
  for (long i = 0; i < nCount; ++i) {
    int hi = zfc::HexDigit(p[0]);
    int lo = hi < 0 ? -1 : zfc::HexDigit(p[1]);
    if (lo < 0) {
      *ppszCursor = p;
      return false;
    }
    m_list.bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
    p += 2;
  }
  if (*p == '\\')
    ++p;
  *ppszCursor = p;
  return true;
}
