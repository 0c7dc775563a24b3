// Field id and text pairs and their text form (see zfcopenwnd.h).
#include "zfcopenwnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kPairEnd = '\x01';
const char kListEnd = '\x02';

}  // namespace

CFieldIdTextList& CFieldIdTextList::operator=(const CFieldIdTextList& src)
{
  if (this != &src) {
    m_ids = src.m_ids;
    m_texts = src.m_texts;
  }
  return *this;
}

bool CFieldIdTextList::AddItem(CZQInternalId id, const CGNString& text)
{
  if (!m_ids.Add(&id))
    return false;
  if (m_texts.AddItem(text))
    return true;
  // Keep the pairs one to one.
  m_ids.RemoveAt(m_ids.GetCount() - 1);
  return false;
}

bool CFieldIdTextList::GetAt(int i, CZQInternalId& id, CGNString& text)
{
  CZQInternalId* pId = m_ids.GetItem(i);
  const CGNString* pText = m_texts.GetItem(i);
  if (!pId || !pText)
    return false;
  id = *pId;
  text = *pText;
  return true;
}

const CGNString& CFieldIdTextList::Format()
{
  m_text = "";
  m_text += kPairEnd;
  for (int i = 0; i < GetCount(); ++i) {
    CZQInternalId* pId = m_ids.GetItem(i);
    const CGNString* pText = m_texts.GetItem(i);
    if (!pId || !pText)
      continue;
    char sz[16];
    snprintf(sz, sizeof sz, "%u=", unsigned(pId->GetId()));
    m_text += sz;
    m_text += *pText;
    m_text += kPairEnd;
  }
  return m_text;
}

bool CFieldIdTextList::Parse(const char* pszText, bool bSkipBlank)
{
  m_ids.RemoveAll(true);
  m_texts.Free();
  const char* p = pszText ? pszText : "";
  if (*p == kPairEnd)
    ++p;
  while (*p && *p != kListEnd) {
    const char* pEquals = strchr(p, '=');
    const char* pEnd = pEquals ? strchr(pEquals + 1, kPairEnd) : nullptr;
    if (!pEquals || !pEnd)
      break;
    CGNString text;
    text.CopyNBytes(pEquals + 1, unsigned(pEnd - pEquals - 1));
    CGNString trimmed;
    text.LeftRightTrim(trimmed);
    // An id past 32 bits names no field: the pair is dropped.
    const unsigned long long id = strtoull(p, nullptr, 10);
    if (id <= 0xffffffffull && (!bSkipBlank || !trimmed.IsEmpty()))
      AddItem(CZQInternalId(ZQInternalId(id)), text);
    p = pEnd + 1;
  }
  return true;
}

void CFieldIdTextList::FormatPairs(CGNString& text)
{
  FormatJoined(text, [](ZQInternalId id, CGNString& name) { name.sprintf("%u", unsigned(id)); });
}

void CFieldIdTextList::FormatForDescription(CGNString& text)
{
  CGNString pairs;
  FormatPairs(pairs);
  text = "QBE: ";
  text += pairs;
}
