// The change record's texts, which are owned buffers that grow only when a
// longer text comes, and the key number of enciphered definition values.
#include "zfcobject.h"

#include <cstring>
#include <memory>
#include <new>

#include "mbutil.h"

CZQChangeRecord::CZQChangeRecord(const CZQChangeRecord& src)
    : m_owner(src.m_owner), m_lastChangedBy(src.m_lastChangedBy), m_lastUpdateTime(src.m_lastUpdateTime)
{
  CopyText(m_pszDiary, m_nDiaryCapacity, src.m_pszDiary);
  CopyText(m_pszEntry, m_nEntryCapacity, src.m_pszEntry);
}

CZQChangeRecord& CZQChangeRecord::operator=(const CZQChangeRecord& src)
{
  if (this == &src)
    return *this;
  m_owner = src.m_owner;
  m_lastChangedBy = src.m_lastChangedBy;
  m_lastUpdateTime = src.m_lastUpdateTime;
  CopyText(m_pszDiary, m_nDiaryCapacity, src.m_pszDiary);
  CopyText(m_pszEntry, m_nEntryCapacity, src.m_pszEntry);
  return *this;
}

CZQChangeRecord::~CZQChangeRecord()
{
  delete[] m_pszDiary;
  delete[] m_pszEntry;
}

// A copy gets a buffer of exactly its text, so each copy grows on its own.
void CZQChangeRecord::CopyText(char*& pszBuffer, uint32_t& nCapacity, const char* pszText)
{
  delete[] pszBuffer;
  pszBuffer = nullptr;
  nCapacity = 0;
  if (!pszText)
    return;
  size_t n = strlen(pszText) + 1;
  pszBuffer = new (std::nothrow) char[n];
  if (!pszBuffer)
    return;
  memcpy(pszBuffer, pszText, n);
  nCapacity = uint32_t(n);
}

bool CZQChangeRecord::SetText(char*& pszBuffer, uint32_t& nCapacity, const char* pszText)
{
  if (!pszText) {
    delete[] pszBuffer;
    pszBuffer = nullptr;
    nCapacity = 0;
    return true;
  }
  size_t n = strlen(pszText);
  if (nCapacity < n + 1) {
    delete[] pszBuffer;
    nCapacity = 0;
    pszBuffer = new (std::nothrow) char[n + 2];
    if (!pszBuffer)
      return false;
    nCapacity = uint32_t(n + 1);
  }
  memset(pszBuffer, 0, nCapacity);
  memcpy(pszBuffer, pszText, n);
  return true;
}

uint32_t ZQDefinitionKeyNumber(const char* pszName, uint32_t timestamp)
{
  if (!pszName)
    return timestamp;
  // The server's coding of a Japanese name can take up to three times its
  // bytes, whatever the current code set measures.
  std::unique_ptr<char[]> coded(new (std::nothrow) char[3 * strlen(pszName) + 5]());
  if (!coded)
    return timestamp;
  WindowsCodingToUnixCodingExt(pszName, coded.get());
  uint32_t key = timestamp;
  for (const char* p = coded.get(); *p; ++p)
    key += uint32_t(int32_t(static_cast<signed char>(*p)));
  return key;
}
