// The display property store's arenas, its freeze and its typed look-ups
// (the readers are in zfcpropstoreread.cpp).
#include "zfcpropstore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "mbutil.h"
#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfcprop.h"
#include "zfcutil.h"

namespace {

const char kStoreSource[] = "zfcpropstore";

// Headers of list blocks in the value arena: the API's list records with
// the pointer replaced by an offset.
struct BytesHeader {
  uint32_t type;
  uint32_t count;
  int32_t offset;
};
struct CoordsHeader {
  uint32_t count;
  int32_t offset;
};

// Offsets are signed 32-bit values: an arena never grows past them.
const uint64_t kMaxArena = 0x7ffffffc;

// A run of count entries from first, or null when it is not wholly in use.
template <class T>
T* RunAt(const CZQPropStoreMemoryManager& arena, int32_t first, int32_t count)
{
  if (count <= 0)
    return nullptr;
  return static_cast<T*>(arena.GetPointer(first, uint32_t(count) * sizeof(T)));
}

// The first entry with the key: linear while loading, binary once sorted.
// A stable sort and a lower bound keep the answer for equal keys the same.
template <class T>
T* FindKey(T* pRun, int32_t count, uint32_t key, bool bSorted)
{
  if (!pRun)
    return nullptr;
  T* pEnd = pRun + count;
  if (bSorted) {
    T* p = std::lower_bound(pRun, pEnd, key, [](const T& e, uint32_t k) { return e.key < k; });
    return p != pEnd && p->key == key ? p : nullptr;
  }
  for (T* p = pRun; p != pEnd; ++p)
    if (p->key == key)
      return p;
  return nullptr;
}

template <class T>
void SortRun(T* pRun, int32_t count)
{
  if (pRun)
    std::stable_sort(pRun, pRun + count, [](const T& a, const T& b) { return a.key < b.key; });
}

}  // namespace

// ---- arenas ----

CZQPropStoreMemoryManager::CZQPropStoreMemoryManager(uint32_t nInitial)
{
  m_pBuffer = static_cast<unsigned char*>(malloc(nInitial ? nInitial : 1));
  if (m_pBuffer)
    m_capacity = nInitial;
}

CZQPropStoreMemoryManager::~CZQPropStoreMemoryManager()
{
  free(m_pBuffer);
}

int32_t CZQPropStoreMemoryManager::Allocate(uint32_t n)
{
  uint64_t size = (uint64_t(n) + 3) & ~uint64_t(3);
  uint64_t need = uint64_t(m_used) + size;
  if (need > kMaxArena)
    return -1;
  if (need > m_capacity || !m_pBuffer) {
    uint64_t capacity = m_capacity ? m_capacity : uint64_t(kInitialSize);
    while (capacity < need)
      capacity *= 2;
    capacity = std::min(capacity, kMaxArena);
    void* p = realloc(m_pBuffer, size_t(capacity));
    if (!p)
      return -1;
    m_pBuffer = static_cast<unsigned char*>(p);
    m_capacity = uint32_t(capacity);
  }
  int32_t offset = int32_t(m_used);
  m_used = uint32_t(need);
  return offset;
}

void CZQPropStoreMemoryManager::Shrink()
{
  if (m_used >= m_capacity || m_used == 0)
    return;
  // A failed shrink keeps the larger block, which stays valid.
  if (void* p = realloc(m_pBuffer, m_used)) {
    m_pBuffer = static_cast<unsigned char*>(p);
    m_capacity = m_used;
  }
}

void CZQPropStoreMemoryManager::Reset()
{
  free(m_pBuffer);
  m_used = m_capacity = 0;
  m_pBuffer = static_cast<unsigned char*>(malloc(kInitialSize));
  if (m_pBuffer)
    m_capacity = kInitialSize;
}

void* CZQPropStoreMemoryManager::GetPointer(int32_t offset, uint32_t n) const
{
  if (offset < 0 || !m_pBuffer || uint64_t(offset) + n > m_used)
    return nullptr;
  return m_pBuffer + offset;
}

int32_t CZQPropStoreSpecialValueManager::AddText(const char* pszText, uint32_t nLength)
{
  int32_t offset = Allocate(nLength + 1);
  if (offset < 0)
    return -1;
  char* p = static_cast<char*>(GetPointer(offset, nLength + 1));
  memcpy(p, pszText, nLength);
  p[nLength] = '\0';
  return offset;
}

int32_t CZQPropStoreSpecialValueManager::AddBytes(const ZQByteList& bytes)
{
  int32_t header = Allocate(sizeof(BytesHeader));
  int32_t data = header < 0 ? -1 : Allocate(bytes.numItems);
  if (data < 0)
    return -1;
  BytesHeader h{bytes.type, bytes.numItems, data};
  memcpy(GetPointer(header, sizeof h), &h, sizeof h);
  if (bytes.numItems)
    memcpy(GetPointer(data, bytes.numItems), bytes.bytes, bytes.numItems);
  return header;
}

int32_t CZQPropStoreSpecialValueManager::AddCoords(const ZQCoordList& coords)
{
  uint64_t size = uint64_t(coords.numItems) * 2 * sizeof(int32_t);
  if (size > kMaxArena)
    return -1;
  int32_t header = Allocate(sizeof(CoordsHeader));
  int32_t data = header < 0 ? -1 : Allocate(uint32_t(size));
  if (data < 0)
    return -1;
  CoordsHeader h{coords.numItems, data};
  memcpy(GetPointer(header, sizeof h), &h, sizeof h);
  int32_t* pPoints = static_cast<int32_t*>(GetPointer(data, uint32_t(size)));
  for (uint32_t i = 0; i < coords.numItems; ++i) {
    pPoints[2 * i] = coords.items[i].x;
    pPoints[2 * i + 1] = coords.items[i].y;
  }
  return header;
}

const char* CZQPropStoreSpecialValueManager::GetText(int32_t offset) const
{
  const char* p = static_cast<const char*>(GetPointer(offset));
  return p && memchr(p, '\0', m_used - uint32_t(offset)) ? p : nullptr;
}

bool CZQPropStoreSpecialValueManager::GetBytes(int32_t offset, CZQByteList& bytes) const
{
  const BytesHeader* h = static_cast<const BytesHeader*>(GetPointer(offset, sizeof(BytesHeader)));
  if (!h)
    return false;
  if (h->count == 0)
    return bytes.Set(h->type, 0, nullptr);
  const void* p = GetPointer(h->offset, h->count);
  return p && bytes.Set(h->type, h->count, static_cast<const unsigned char*>(p));
}

bool CZQPropStoreSpecialValueManager::GetCoords(int32_t offset, CZQCoordList& coords) const
{
  const CoordsHeader* h = static_cast<const CoordsHeader*>(GetPointer(offset, sizeof(CoordsHeader)));
  if (!h)
    return false;
  coords.Clear();
  if (h->count == 0)
    return true;
  uint64_t size = uint64_t(h->count) * 2 * sizeof(int32_t);
  const int32_t* p = size > kMaxArena ? nullptr
                                      : static_cast<const int32_t*>(GetPointer(h->offset, uint32_t(size)));
  if (!p)
    return false;
  ZQCoordStruct* pPoints = static_cast<ZQCoordStruct*>(malloc(h->count * sizeof(ZQCoordStruct)));
  if (!pPoints)
    return false;
  for (uint32_t i = 0; i < h->count; ++i)
    pPoints[i] = ZQCoordStruct{p[2 * i], p[2 * i + 1]};
  ZQCoordList view{h->count, pPoints};
  bool bCopied = coords.Copy(view);
  free(pPoints);
  return bCopied;
}

bool CZQPropStoreSpecialValueManager::SetCoords(int32_t offset, const CZQCoordList& coords)
{
  CoordsHeader* h = static_cast<CoordsHeader*>(GetPointer(offset, sizeof(CoordsHeader)));
  if (!h)
    return false;
  if (coords.GetCount() > h->count) {
    ZFC_REPORT(kStoreSource);
    return false;
  }
  int32_t* p = static_cast<int32_t*>(GetPointer(h->offset, h->count * 2 * sizeof(int32_t)));
  if (h->count && !p)
    return false;
  for (uint32_t i = 0; i < coords.GetCount(); ++i) {
    p[2 * i] = coords.GetPoint(i)->x;
    p[2 * i + 1] = coords.GetPoint(i)->y;
  }
  h->count = coords.GetCount();
  return true;
}

bool CZQPropStorePropertyManager::AddProp(ZQPropStoreDispInst* pInst, uint32_t propId,
                                          uint32_t value)
{
  if (!pInst)
    return false;
  int32_t offset = Allocate(sizeof(ZQPropStoreProp));
  if (offset < 0)
    return false;
  *static_cast<ZQPropStoreProp*>(GetPointer(offset, sizeof(ZQPropStoreProp))) = {propId, value};
  if (pInst->count == 0)
    pInst->first = offset;
  ++pInst->count;
  return true;
}

ZQPropStoreProp* CZQPropStorePropertyManager::GetRun(const ZQPropStoreDispInst* pInst) const
{
  return pInst ? RunAt<ZQPropStoreProp>(*this, pInst->first, pInst->count) : nullptr;
}

ZQPropStoreProp* CZQPropStorePropertyManager::FindProp(const ZQPropStoreDispInst* pInst,
                                                        uint32_t propId) const
{
  return pInst ? FindKey(GetRun(pInst), pInst->count, propId, m_pStore->IsSorted()) : nullptr;
}

void CZQPropStoreDispInstStructManager::Reset()
{
  CZQPropStoreMemoryManager::Reset();
  m_current = -1;
}

bool CZQPropStoreDispInstStructManager::AddDispInst(ZQPropStoreField* pField, uint32_t vui)
{
  if (!pField)
    return false;
  int32_t offset = Allocate(sizeof(ZQPropStoreDispInst));
  if (offset < 0)
    return false;
  *static_cast<ZQPropStoreDispInst*>(GetPointer(offset, sizeof(ZQPropStoreDispInst))) = {vui, 0, -1};
  if (pField->count == 0)
    pField->first = offset;
  ++pField->count;
  m_current = offset;
  return true;
}

ZQPropStoreDispInst* CZQPropStoreDispInstStructManager::GetRun(const ZQPropStoreField* pField) const
{
  return pField ? RunAt<ZQPropStoreDispInst>(*this, pField->first, pField->count) : nullptr;
}

ZQPropStoreDispInst* CZQPropStoreDispInstStructManager::FindDispInst(const ZQPropStoreField* pField,
                                                                      uint32_t vui) const
{
  return pField ? FindKey(GetRun(pField), pField->count, vui, m_pStore->IsSorted()) : nullptr;
}

ZQPropStoreDispInst* CZQPropStoreDispInstStructManager::GetCurrent() const
{
  return static_cast<ZQPropStoreDispInst*>(GetPointer(m_current, sizeof(ZQPropStoreDispInst)));
}

void CZQPropStoreDispInstListManager::Reset()
{
  CZQPropStoreMemoryManager::Reset();
  m_current = -1;
}

bool CZQPropStoreDispInstListManager::AddField(uint32_t fieldId)
{
  int32_t offset = Allocate(sizeof(ZQPropStoreField));
  if (offset < 0)
    return false;
  *static_cast<ZQPropStoreField*>(GetPointer(offset, sizeof(ZQPropStoreField))) = {fieldId, 0, -1};
  m_current = offset;
  return true;
}

ZQPropStoreField* CZQPropStoreDispInstListManager::GetEntries() const
{
  return RunAt<ZQPropStoreField>(*this, 0, GetFieldCount());
}

ZQPropStoreField* CZQPropStoreDispInstListManager::FindField(uint32_t fieldId) const
{
  return FindKey(GetEntries(), GetFieldCount(), fieldId, m_pStore->IsSorted());
}

ZQPropStoreField* CZQPropStoreDispInstListManager::GetCurrent() const
{
  return static_cast<ZQPropStoreField*>(GetPointer(m_current, sizeof(ZQPropStoreField)));
}

// ---- the store ----

CZQPropStore::CZQPropStore() : m_values(this), m_props(this), m_instances(this), m_fields(this) {}

void CZQPropStore::Reset()
{
  m_values.Reset();
  m_props.Reset();
  m_instances.Reset();
  m_fields.Reset();
  m_bSorted = false;
}

void CZQPropStore::FreezePropStore()
{
  m_values.Shrink();
  m_props.Shrink();
  m_instances.Shrink();
  m_fields.Shrink();
  // Entries move only within their own runs, so the parents' offsets hold.
  ZQPropStoreField* pFields = m_fields.GetEntries();
  int nFields = m_fields.GetFieldCount();
  SortRun(pFields, nFields);
  for (int i = 0; i < nFields; ++i) {
    ZQPropStoreDispInst* pRun = m_instances.GetRun(&pFields[i]);
    SortRun(pRun, pFields[i].count);
    for (int j = 0; pRun && j < pFields[i].count; ++j)
      SortRun(m_props.GetRun(&pRun[j]), pRun[j].count);
  }
  m_bSorted = true;
}

ZQPropStoreDispInst* CZQPropStore::FindInstance(uint32_t fieldId, uint32_t vui) const
{
  return m_instances.FindDispInst(m_fields.FindField(fieldId), vui);
}

ZQPropStoreProp* CZQPropStore::FindStored(uint32_t fieldId, uint32_t vui, uint32_t propId) const
{
  return m_props.FindProp(FindInstance(fieldId, vui), propId);
}

template <class TRead, class TDefault>
int CZQPropStore::GetWith(uint32_t fieldId, uint32_t vui, uint32_t propId, TRead read,
                          TDefault fallback)
{
  ZQPropStoreField* pField = m_fields.FindField(fieldId);
  ZQPropStoreDispInst* pInst = m_instances.FindDispInst(pField, vui);
  if (!pInst)
    return -1;
  auto readIn = [&](const ZQPropStoreDispInst* pFrom) {
    if (const ZQPropStoreProp* pProp = m_props.FindProp(pFrom, propId))
      return read(pProp->value) ? 0 : -1;
    int result = fallback();
    return result == 0 ? 1 : result;
  };
  int result = readIn(pInst);
  if (result == 1 && vui != 0)
    if (const ZQPropStoreDispInst* pCommon = m_instances.FindDispInst(pField, 0))
      result = readIn(pCommon);
  return result;
}

int CZQPropStore::GetPropText(uint32_t fieldId, uint32_t vui, uint32_t propId, char* pszBuffer,
                              int nSize)
{
  if (!pszBuffer || nSize < 1)
    return -1;
  return GetWith(
      fieldId, vui, propId,
      [&](uint32_t value) {
        const char* pszText = m_values.GetText(int32_t(value));
        if (!pszText)
          return false;
        mbstrncpy(pszBuffer, pszText, size_t(nSize));
        pszBuffer[nSize - 1] = '\0';
        return true;
      },
      [&] { return CZQPropStruct::GetDefaultText(propId, pszBuffer, nSize); });
}

int CZQPropStore::GetPropTextCopy(uint32_t fieldId, uint32_t vui, uint32_t propId,
                                  char** ppszText)
{
  if (!ppszText)
    return -1;
  *ppszText = nullptr;
  return GetWith(
      fieldId, vui, propId,
      [&](uint32_t value) {
        const char* pszText = m_values.GetText(int32_t(value));
        delete[] *ppszText;
        *ppszText = pszText ? zfc::DupText(pszText) : nullptr;
        return *ppszText != nullptr;
      },
      [&] {
        delete[] *ppszText;
        *ppszText = nullptr;
        return CZQPropStruct::GetDefaultTextPtr(propId, ppszText);
      });
}

int CZQPropStore::GetPropLong(uint32_t fieldId, uint32_t vui, uint32_t propId, int32_t& n)
{
  return GetWith(
      fieldId, vui, propId, [&](uint32_t value) { n = int32_t(value); return true; },
      [&] { return CZQPropStruct::GetDefaultLong(propId, n); });
}

int CZQPropStore::GetPropUnsigned(uint32_t fieldId, uint32_t vui, uint32_t propId, uint32_t& n)
{
  return GetWith(
      fieldId, vui, propId, [&](uint32_t value) { n = value; return true; },
      [&] { return CZQPropStruct::GetDefaultUnsigned(propId, n); });
}

int CZQPropStore::GetPropCoords(uint32_t fieldId, uint32_t vui, uint32_t propId,
                                CZQCoordList& coords)
{
  return GetWith(
      fieldId, vui, propId, [&](uint32_t value) { return m_values.GetCoords(int32_t(value), coords); },
      [&] { return CZQPropStruct::GetDefaultCoords(propId, coords); });
}

int CZQPropStore::GetPropBytes(uint32_t fieldId, uint32_t vui, uint32_t propId,
                               CZQByteList& bytes)
{
  return GetWith(
      fieldId, vui, propId, [&](uint32_t value) { return m_values.GetBytes(int32_t(value), bytes); },
      [&] { return CZQPropStruct::GetDefaultBytes(propId, bytes); });
}

bool CZQPropStore::SetPropLong(uint32_t fieldId, uint32_t vui, uint32_t propId, int32_t n)
{
  ZQPropStoreProp* pProp = FindStored(fieldId, vui, propId);
  if (pProp)
    pProp->value = uint32_t(n);
  return pProp != nullptr;
}

bool CZQPropStore::SetPropCoords(uint32_t fieldId, uint32_t vui, uint32_t propId,
                                 const CZQCoordList& coords)
{
  ZQPropStoreProp* pProp = FindStored(fieldId, vui, propId);
  return pProp && m_values.SetCoords(int32_t(pProp->value), coords);
}

bool CZQPropStore::HasDisplayInstance(uint32_t fieldId, uint32_t vui) const
{
  return FindInstance(fieldId, vui) != nullptr;
}

int CZQPropStore::GetPropCount(uint32_t fieldId, uint32_t vui) const
{
  const ZQPropStoreDispInst* pInst = FindInstance(fieldId, vui);
  return pInst ? pInst->count : -1;
}

bool CZQPropStore::GetPropStruct(uint32_t fieldId, uint32_t vui, int index,
                                 CZQPropList& list) const
{
  const ZQPropStoreDispInst* pInst = FindInstance(fieldId, vui);
  const ZQPropStoreProp* pRun = m_props.GetRun(pInst);
  if (!pRun || index < 0 || index >= pInst->count)
    return false;
  const ZQPropStoreProp& entry = pRun[index];
  ZQPropStruct prop{};
  prop.prop = entry.key;
  prop.value.dataType = GetDisplayPropertyType(entry.key);
  CZQByteList bytes;
  CZQCoordList coords;
  switch (prop.value.dataType) {
  case ZQDATA_TYPE_CHAR:
    prop.value.u.charVal = const_cast<char*>(m_values.GetText(int32_t(entry.value)));
    if (!prop.value.u.charVal)
      return false;
    break;
  case ZQDATA_TYPE_BYTES:
    if (!m_values.GetBytes(int32_t(entry.value), bytes))
      return false;
    prop.value.u.byteListVal = bytes.GetZQByteList();
    break;
  case ZQDATA_TYPE_COORDS:
    if (!m_values.GetCoords(int32_t(entry.value), coords))
      return false;
    prop.value.u.coordListVal = coords.GetZQCoordList();
    break;
  case ZQDATA_TYPE_NULL:
    break;
  default:
    prop.value.u.ulongVal = entry.value;
    break;
  }
  CZQPropStruct* pNew = new (std::nothrow) CZQPropStruct(prop);
  if (pNew && list.AddNoCopy(pNew))
    return true;
  delete pNew;
  return false;
}
