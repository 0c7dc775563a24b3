// Text forms of the value map, the localized selection names and the keyed
// text list (see zfcvuitext.h).
#include "zfcvuitext.h"

#include <cstdio>
#include <cstdlib>

#include "zfcmsg.h"

namespace {

const char* SplitElement(const CGNStringList& list, int i)
{
  const CGNString* p = list.GetItem(i);
  return p ? static_cast<const char*>(*p) : nullptr;
}

}  // namespace

// ---- CZQValueMapSpec ----

bool CZQValueMapSpec::Parse(const char* pszText)
{
  m_id = 0;
  m_values.Free();
  m_numbers.Free();
  m_bHasNull = false;
  m_nNull = 0;
  CGNStringList parts;
  CGNString(pszText ? pszText : "").Split(parts, '\\');
  if (parts.GetCount() < 1)
    return true;
  m_id = ZQInternalId(strtoul(SplitElement(parts, 0), nullptr, 10));
  long nPairs = parts.GetCount() > 1 ? atol(SplitElement(parts, 1)) : 0;
  for (long i = 0; i < nPairs && 3 + 2 * i < parts.GetCount(); ++i) {
    int32_t value = int32_t(atol(SplitElement(parts, int(2 + 2 * i))));
    int32_t number = int32_t(atol(SplitElement(parts, int(3 + 2 * i))));
    if (value == -1) {
      m_bHasNull = true;
      m_nNull = number;
    }
    m_values.AddItem(value);
    m_numbers.AddItem(number);
  }
  return true;
}

bool CZQValueMapSpec::Lookup(int32_t value, int32_t& number) const
{
  for (int i = 0; i < m_values.GetCount(); ++i)
    if (int32_t(m_values.GetItem(i)) == value) {
      number = int32_t(m_numbers.GetItem(i));
      return true;
    }
  return false;
}

bool CZQValueMapSpec::GetNullValue(int32_t& number) const
{
  if (m_bHasNull)
    number = m_nNull;
  return m_bHasNull;
}

// ---- CZQEnumNameList ----

int CZQEnumNameList::Parse(const char* pszText)
{
  FreeListItems();
  CGNStringList parts;
  CGNString(pszText ? pszText : "").Split(parts, '\\');
  if (parts.GetCount() < 1)
    return kMsgNameMissing;
  long nCount = atol(SplitElement(parts, 0));
  for (int i = 2; i < parts.GetCount(); i += 2) {
    if (!*SplitElement(parts, i))
      return kMsgNameMissing;
    AddItem(SplitElement(parts, i));
  }
  return GetCount() == nCount ? 0 : kMsgNameCountDiffers;
}

bool CZQEnumNameList::GetItem(int nIndex, CGNString& name) const
{
  const CGNString* p = GetItem(nIndex);
  if (p)
    name = *p;
  return p != nullptr;
}

const char* CZQEnumNameList::ToText()
{
  char sz[32];
  snprintf(sz, sizeof sz, "%d", GetCount());
  m_text = sz;
  for (int i = 0; i < GetCount(); ++i) {
    snprintf(sz, sizeof sz, "\\%d\\", i);
    m_text += sz;
    m_text += *GetItem(i);
  }
  return m_text;
}

// ---- CZQKeyedTextList ----

bool CZQKeyedTextList::Parse(const char* pszText)
{
  m_items.clear();
  CGNStringList parts;
  CGNString text(pszText ? pszText : "");
  text.Split(parts, '\\');
  // The split drops an empty last element: a last item with an empty
  // second text, as ToText writes it, must read back.
  if (!text.IsEmpty() && pszText[text.GetLength() - 1] == '\\')
    parts.AddItem("");
  if (parts.GetCount() < 1)
    return true;
  // The stated count only bounds the items: what is kept is what was read.
  long nCount = atol(SplitElement(parts, 0));
  for (long i = 0; i < nCount && 3 + 3 * i < parts.GetCount(); ++i) {
    Item item;
    item.key = int32_t(atol(SplitElement(parts, int(1 + 3 * i))));
    item.first = SplitElement(parts, int(2 + 3 * i));
    item.second = SplitElement(parts, int(3 + 3 * i));
    m_items.push_back(item);
  }
  return true;
}

int CZQKeyedTextList::GetLiveCount() const
{
  int n = 0;
  for (const Item& item : m_items)
    n += item.bDeleted ? 0 : 1;
  return n;
}

const char* CZQKeyedTextList::ToText()
{
  char sz[32];
  snprintf(sz, sizeof sz, "%d", GetLiveCount());
  m_text = sz;
  for (const Item& item : m_items) {
    if (item.bDeleted)
      continue;
    snprintf(sz, sizeof sz, "\\%ld\\", long(item.key));
    m_text += sz;
    m_text += item.first;
    m_text += "\\";
    m_text += item.second;
  }
  return m_text;
}

CZQKeyedTextList::Item* CZQKeyedTextList::Find(int32_t key)
{
  for (Item& item : m_items)
    if (!item.bDeleted && item.key == key)
      return &item;
  return nullptr;
}

const CZQKeyedTextList::Item* CZQKeyedTextList::Find(int32_t key) const
{
  return const_cast<CZQKeyedTextList*>(this)->Find(key);
}

bool CZQKeyedTextList::SetKey(int32_t key, int32_t newKey)
{
  Item* p = Find(key);
  if (p)
    p->key = newKey;
  return p != nullptr;
}

bool CZQKeyedTextList::SetFirstText(int32_t key, const char* pszText)
{
  Item* p = Find(key);
  if (p)
    p->first = pszText ? pszText : "";
  return p != nullptr;
}

bool CZQKeyedTextList::SetSecondText(int32_t key, const char* pszText)
{
  Item* p = Find(key);
  if (p)
    p->second = pszText ? pszText : "";
  return p != nullptr;
}

const char* CZQKeyedTextList::GetFirstText(int32_t key) const
{
  const Item* p = Find(key);
  if (!p)
    return nullptr;
  const char* psz = p->first;
  return psz ? psz : "";
}

const char* CZQKeyedTextList::GetSecondText(int32_t key) const
{
  const Item* p = Find(key);
  if (!p)
    return nullptr;
  const char* psz = p->second;
  return psz ? psz : "";
}

bool CZQKeyedTextList::Append(int32_t key, const char* pszFirst, const char* pszSecond)
{
  Item item;
  item.key = key;
  item.first = pszFirst ? pszFirst : "";
  item.second = pszSecond ? pszSecond : "";
  m_items.push_back(item);
  return true;
}

bool CZQKeyedTextList::Remove(int32_t key, bool bRenumber)
{
  Item* p = Find(key);
  if (!p)
    return false;
  p->bDeleted = true;
  if (bRenumber)
    for (Item& item : m_items)
      if (!item.bDeleted && item.key > key)
        --item.key;
  return true;
}
