// The active-link reference form (see zfcalref.h).
#include "zfcalref.h"

#include <cstdlib>
#include <cstring>

#include "mbutil.h"
#include "zfcdecode.h"
#include "zfcutil.h"

namespace zfcalref {

// A number ended by "\" (a text that is no number reads 0).
bool ReadNumber(const char*& p, long& n)
{
  const char* pNext = zfc::PastSeparator(p);
  if (!pNext)
    return false;
  n = strtol(p, nullptr, 10);
  p = pNext;
  return true;
}

// A counted list text, decoded, and the "\" after it.
bool ReadList(const char*& p, ZQFieldValueList& list)
{
  long count = 0;
  if (!ReadNumber(p, count) || count < 0 || size_t(count) > strlen(p))
    return false;
  size_t n = zfc::ClientBytesForCount(p, size_t(count));
  if (p[n] != '\\')
    return false;
  CGNString text;
  text.CopyNBytes(p, unsigned(n));
  FreeZQFieldValueList(&list, false);
  if (DecodeZQFieldValueListText(text, &list) != 0)
    return false;
  p += n + 1;
  return true;
}

}  // namespace zfcalref

void CZQActiveLinkRef::Clear()
{
  m_name.Empty();
  memset(m_numbers, 0, sizeof m_numbers);
  FreeZQFieldValueList(&m_keywords, false);
  FreeZQFieldValueList(&m_fieldValues, false);
  m_keywords = {};
  m_fieldValues = {};
  m_bParsed = false;
}

bool CZQActiveLinkRef::Parse(const char* pszText, int nNumbers)
{
  m_bParsed = false;
  const char* p = pszText;
  long n = 0;
  if (!p || nNumbers < 0 || nNumbers > kMaxNumbers || !zfcalref::ReadNumber(p, n) || n < 0)
    return false;
  // The name's count is checked; the name itself runs to its "\".
  if (!zfcalref::ReadNumber(p, n) || n < 0 || size_t(n) > strlen(p))
    return false;
  const char* pEnd = mbstrchr(p, '\\');
  if (!pEnd)
    return false;
  m_name.CopyNBytes(p, unsigned(pEnd - p));
  p = pEnd + 1;
  for (int i = 0; i < nNumbers; ++i) {
    if (!zfcalref::ReadNumber(p, n))
      return false;
    m_numbers[i] = int32_t(n);
  }
  if (!zfcalref::ReadList(p, m_keywords) || !zfcalref::ReadList(p, m_fieldValues))
    return false;
  m_bParsed = true;
  return true;
}
