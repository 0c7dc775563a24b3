// Property lists (see zfcprop.h): typed access with the fall-back to the
// id's default, exports and the list's definition text.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "zfcprop.h"
#include "zfcutil.h"

namespace zfcproplist {

const char kSource[] = "zfclist";

}  // namespace zfcproplist

CZQPropList::CZQPropList(const CZQPropList& src) : CZQCoreList(src)
{
  DropIdZero();
}

CZQPropList::CZQPropList(const ZQPropList& src)
{
  for (uint32_t i = 0; i < src.numItems; ++i) {
    if (src.items[i].prop == 0)
      continue;
    CZQPropStruct prop(src.items[i]);
    if (!Add(&prop))
      ZFC_REPORT(zfcproplist::kSource);
  }
}

CZQPropList& CZQPropList::operator=(const CZQPropList& src)
{
  if (this != &src) {
    CZQCoreList::operator=(src);
    DropIdZero();
  }
  return *this;
}

CZQPropList* CZQPropList::Assign(const ZQPropList& src)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < src.numItems; ++i) {
    if (src.items[i].prop == 0)
      continue;
    CZQPropStruct prop(src.items[i]);
    if (!Add(&prop)) {
      ZFC_REPORT(zfcproplist::kSource);
      return nullptr;
    }
  }
  return this;
}

void CZQPropList::DropIdZero()
{
  for (int i = GetCount() - 1; i >= 0; --i) {
    CZQPropStruct* p = GetItem(i);
    if (p && p->GetPropId() == 0)
      RemoveAt(i);
  }
}

CZQPropStruct* CZQPropList::FindProp(uint32_t id, int* pIndex)
{
  for (int i = 0;; ++i) {
    CZQPropStruct* p = GetItem(i);
    if (!p)
      return nullptr;
    if (p->GetPropId() == id) {
      if (pIndex)
        *pIndex = i;
      return p;
    }
  }
}

// ---- setters ----

template <class TSet>
int CZQPropList::SetWith(uint32_t id, TSet set)
{
  if (CZQPropStruct* p = FindProp(id))
    return set(*p);
  CZQPropStruct prop;
  if (set(prop) != CZQPropStruct::kSet)
    return CZQPropStruct::kRefused;
  return Add(&prop) ? 4 : CZQPropStruct::kRefused;
}

int CZQPropList::SetPropText(uint32_t id, const char* pszText)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetText(id, pszText); });
}

int CZQPropList::SetPropLong(uint32_t id, int32_t n)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetLong(id, n); });
}

int CZQPropList::SetPropUnsigned(uint32_t id, uint32_t n)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetUnsigned(id, n); });
}

int CZQPropList::SetPropTime(uint32_t id, int32_t n)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetTime(id, n); });
}

int CZQPropList::SetPropReal(uint32_t id, double d)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetReal(id, d); });
}

int CZQPropList::SetPropCoords(uint32_t id, const CZQCoordList& coords)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetCoords(id, coords); });
}

int CZQPropList::SetPropBytes(uint32_t id, const CZQByteList& bytes)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetBytes(id, bytes); });
}

int CZQPropList::SetPropDefault(uint32_t id)
{
  return SetWith(id, [&](CZQPropStruct& p) { return p.SetDefault(id); });
}

int CZQPropList::SetProp(const CZQPropStruct& prop)
{
  if (CZQPropStruct* p = FindProp(prop.GetPropId())) {
    *p = prop;
    return CZQPropStruct::kSet;
  }
  return Add(&prop) ? 4 : CZQPropStruct::kRefused;
}

// ---- getters ----

template <class TGet, class TDefault>
int CZQPropList::GetWith(uint32_t id, TGet get, TDefault getDefault)
{
  if (CZQPropStruct* p = FindProp(id))
    return get(*p);
  int nResult = getDefault();
  return nResult == CZQPropStruct::kOwn ? CZQPropStruct::kDefault : nResult;
}

int CZQPropList::GetPropText(uint32_t id, char* pszBuffer, int nSize)
{
  if (!pszBuffer)
    return CZQPropStruct::kRefused;
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetText(id, pszBuffer, nSize); },
      [&] { return CZQPropStruct::GetDefaultText(id, pszBuffer, nSize); });
}

int CZQPropList::GetPropTextPtr(uint32_t id, char** ppszText)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetTextPtr(id, ppszText); },
      [&] { return CZQPropStruct::GetDefaultTextPtr(id, ppszText); });
}

int CZQPropList::GetPropLong(uint32_t id, int32_t& n)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetLong(id, n); },
      [&] { return CZQPropStruct::GetDefaultLong(id, n); });
}

int CZQPropList::GetPropUnsigned(uint32_t id, uint32_t& n)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetUnsigned(id, n); },
      [&] { return CZQPropStruct::GetDefaultUnsigned(id, n); });
}

int CZQPropList::GetPropTime(uint32_t id, int32_t& n)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetTime(id, n); },
      [&] { return CZQPropStruct::GetDefaultTime(id, n); });
}

int CZQPropList::GetPropReal(uint32_t id, double& d)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetReal(id, d); },
      [&] { return CZQPropStruct::GetDefaultReal(id, d); });
}

int CZQPropList::GetPropCoords(uint32_t id, CZQCoordList& coords)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetCoords(id, coords); },
      [&] { return CZQPropStruct::GetDefaultCoords(id, coords); });
}

int CZQPropList::GetPropBytes(uint32_t id, CZQByteList& bytes)
{
  return GetWith(
      id, [&](CZQPropStruct& p) { return p.GetBytes(id, bytes); },
      [&] { return CZQPropStruct::GetDefaultBytes(id, bytes); });
}

int CZQPropList::RemoveProp(uint32_t id)
{
  int i = 0;
  if (!FindProp(id, &i))
    return 1;
  return RemoveAt(i) ? 0 : -1;
}

// ---- exports and text ----

bool CZQPropList::CopyTo(ZQPropList* pList)
{
  if (!pList)
    return false;
  memset(pList, 0, sizeof *pList);
  if (GetCount() == 0)
    return true;
  pList->items = static_cast<ZQPropStruct*>(ZQCalloc(size_t(GetCount()), sizeof(ZQPropStruct)));
  if (!pList->items)
    return false;
  for (int i = 0; i < GetCount(); ++i) {
    CZQPropStruct* p = GetItem(i);
    if (!p || !p->CopyTo(&pList->items[pList->numItems])) {
      FreeZQPropList(pList, 0);
      memset(pList, 0, sizeof *pList);
      return false;
    }
    ++pList->numItems;
  }
  return true;
}

const char* CZQPropList::ToDefinitionText()
{
  char sz[16];
  snprintf(sz, sizeof sz, "%d\\", GetCount());
  m_text = sz;
  for (int i = 0; i < GetCount(); ++i)
    if (CZQPropStruct* p = GetItem(i))
      m_text += p->ToDefinitionText();
  return m_text;
}

bool CZQPropList::ParseDefinitionText(const char** ppszCursor)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p)
    return false;
  // A bare line end is the empty list of an instance written without one.
  int nCount = *p == '\n' ? 0 : atoi(p);
  if (nCount < 0)
    return false;
  if (nCount == 0) {
    // A missing count (a bare line end) reads as an empty list too.
    while (*p == ' ' || *p == '-' || *p == '+' || (*p >= '0' && *p <= '9'))
      ++p;
    if (*p == '\\')
      ++p;
    if (*p == '\n')
      ++p;
    *ppszCursor = p;
    return true;
  }
  p = zfc::PastSeparator(p);
  for (int i = 0; i < nCount; ++i) {
    CZQPropStruct* pProp = new (std::nothrow) CZQPropStruct();
    if (!pProp || !pProp->ParseDefinitionText(&p) || !AddNoCopy(pProp)) {
      delete pProp;
      *ppszCursor = p;
      return false;
    }
  }
  if (p && *p == '\n')
    ++p;
  *ppszCursor = p;
  return true;
}
