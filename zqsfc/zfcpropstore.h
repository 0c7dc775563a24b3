// CZQPropStore: the display properties of every field of one form in four
// offset-addressed arenas (values, properties, display instances, fields),
// filled while the form's definition text is read and sorted once by
// FreezePropStore, after which every look-up is a binary search. A field's
// common properties are its display instance of VUI 0. A view's property
// comes from its own instance, then the common properties, then the id's
// default; a view without an instance gives -1. Keys compare unsigned and
// equal keys keep their reading order, so a look-up gives the same answer
// before and after the freeze.
#pragma once

#include <cstdint>

class CZQByteList;
class CZQCoordList;
class CZQPropList;
class CZQStatusList;
class CZQPropStore;
struct ZQByteList;
struct ZQCoordList;

// Entries of the arenas: 32-bit words, linked by offsets so that they stay
// valid when an arena moves. The key comes first in each.
struct ZQPropStoreField {
  uint32_t key;    // field id
  int32_t count;   // display-instance entries
  int32_t first;   // offset of the first, -1 while none
};
struct ZQPropStoreDispInst {
  uint32_t key;    // VUI id, 0 for the common properties
  int32_t count;   // property entries
  int32_t first;
};
struct ZQPropStoreProp {
  uint32_t key;    // display property id
  uint32_t value;  // the value, or the offset of its block in the value arena
};

class CZQPropStoreMemoryManager {
public:
  enum { kInitialSize = 2048 };
  // Capacity 0 when the first block cannot be had; Allocate then starts anew.
  explicit CZQPropStoreMemoryManager(uint32_t nInitial = kInitialSize);
  ~CZQPropStoreMemoryManager();
  CZQPropStoreMemoryManager(const CZQPropStoreMemoryManager&) = delete;
  CZQPropStoreMemoryManager& operator=(const CZQPropStoreMemoryManager&) = delete;

  // The offset of n new bytes (rounded up to 4, not cleared), -1 when the
  // arena cannot grow (it is then unchanged).
  int32_t Allocate(uint32_t n);
  void Shrink();
  virtual void Reset();
  // Null for a negative offset or one whose n bytes are not all in use.
  void* GetPointer(int32_t offset, uint32_t n = 1) const;
  uint32_t GetUsed() const { return m_used; }
  uint32_t GetCapacity() const { return m_capacity; }

protected:
  unsigned char* m_pBuffer = nullptr;
  uint32_t m_used = 0;
  uint32_t m_capacity = 0;
};

class CZQPropStoreSpecialValueManager : public CZQPropStoreMemoryManager {
public:
  explicit CZQPropStoreSpecialValueManager(CZQPropStore* pStore) : m_pStore(pStore) {}
  // Offsets of the stored blocks, -1 when the arena cannot grow.
  int32_t AddText(const char* pszText, uint32_t nLength);
  int32_t AddBytes(const ZQByteList& bytes);
  int32_t AddCoords(const ZQCoordList& coords);
  // The NUL-terminated text at offset, null when it is not a whole text.
  const char* GetText(int32_t offset) const;
  bool GetBytes(int32_t offset, CZQByteList& bytes) const;
  bool GetCoords(int32_t offset, CZQCoordList& coords) const;
  // Overwrites the points of a stored list with at most as many points.
  bool SetCoords(int32_t offset, const CZQCoordList& coords);

private:
  CZQPropStore* m_pStore;
};

class CZQPropStorePropertyManager : public CZQPropStoreMemoryManager {
public:
  explicit CZQPropStorePropertyManager(CZQPropStore* pStore) : m_pStore(pStore) {}
  bool AddProp(ZQPropStoreDispInst* pInst, uint32_t propId, uint32_t value);
  ZQPropStoreProp* FindProp(const ZQPropStoreDispInst* pInst, uint32_t propId) const;
  ZQPropStoreProp* GetRun(const ZQPropStoreDispInst* pInst) const;

private:
  CZQPropStore* m_pStore;
};

class CZQPropStoreDispInstStructManager : public CZQPropStoreMemoryManager {
public:
  explicit CZQPropStoreDispInstStructManager(CZQPropStore* pStore) : m_pStore(pStore) {}
  void Reset() override;
  bool AddDispInst(ZQPropStoreField* pField, uint32_t vui);
  ZQPropStoreDispInst* FindDispInst(const ZQPropStoreField* pField, uint32_t vui) const;
  ZQPropStoreDispInst* GetRun(const ZQPropStoreField* pField) const;
  ZQPropStoreDispInst* GetCurrent() const;

private:
  int32_t m_current = -1;
  CZQPropStore* m_pStore;
};

class CZQPropStoreDispInstListManager : public CZQPropStoreMemoryManager {
public:
  explicit CZQPropStoreDispInstListManager(CZQPropStore* pStore) : m_pStore(pStore) {}
  void Reset() override;
  bool AddField(uint32_t fieldId);
  ZQPropStoreField* FindField(uint32_t fieldId) const;
  ZQPropStoreField* GetCurrent() const;
  ZQPropStoreField* GetEntries() const;
  int GetFieldCount() const { return int(m_used / sizeof(ZQPropStoreField)); }

private:
  int32_t m_current = -1;
  CZQPropStore* m_pStore;
};

class CZQPropStore {
public:
  CZQPropStore();
  CZQPropStore(const CZQPropStore&) = delete;
  CZQPropStore& operator=(const CZQPropStore&) = delete;

  void Reset();
  bool IsSorted() const { return m_bSorted; }

  // The cursor stands on the property count behind the "display-prop" key.
  bool ReadCommonProps(uint32_t fieldId, const char** ppszCursor);
  // Reads every " display-instance : " line (continued lines joined) at the
  // cursor; a malformed one adds message 108 and gives false.
  bool ReadDisplayInstances(uint32_t fieldId, const char** ppszCursor, CZQStatusList* pStatus);
  void FreezePropStore();

  // 0 stored, 1 the default (or another result of the default getter), -1
  // no entry for the field or VUI, or no default of that kind.
  int GetPropText(uint32_t fieldId, uint32_t vui, uint32_t propId, char* pszBuffer, int nSize);
  // *ppszText is a new[] copy the caller deletes.
  int GetPropTextCopy(uint32_t fieldId, uint32_t vui, uint32_t propId, char** ppszText);
  int GetPropLong(uint32_t fieldId, uint32_t vui, uint32_t propId, int32_t& n);
  int GetPropUnsigned(uint32_t fieldId, uint32_t vui, uint32_t propId, uint32_t& n);
  int GetPropCoords(uint32_t fieldId, uint32_t vui, uint32_t propId, CZQCoordList& coords);
  int GetPropBytes(uint32_t fieldId, uint32_t vui, uint32_t propId, CZQByteList& bytes);

  // In-place updates of a stored value; false, nothing changed, without an
  // entry or for a list longer than the stored one.
  bool SetPropLong(uint32_t fieldId, uint32_t vui, uint32_t propId, int32_t n);
  bool SetPropCoords(uint32_t fieldId, uint32_t vui, uint32_t propId, const CZQCoordList& coords);

  bool HasDisplayInstance(uint32_t fieldId, uint32_t vui) const;
  int GetPropCount(uint32_t fieldId, uint32_t vui) const;
  // Appends the index-th property of the display instance to list.
  bool GetPropStruct(uint32_t fieldId, uint32_t vui, int index, CZQPropList& list) const;

  int GetFieldCount() const { return m_fields.GetFieldCount(); }

private:
  ZQPropStoreDispInst* FindInstance(uint32_t fieldId, uint32_t vui) const;
  ZQPropStoreProp* FindStored(uint32_t fieldId, uint32_t vui, uint32_t propId) const;
  bool MakeCurrentField(uint32_t fieldId);
  bool ReadPropList(const char*& p);
  bool ReadProp(const char*& p);
  template <class TRead, class TDefault>
  int GetWith(uint32_t fieldId, uint32_t vui, uint32_t propId, TRead read, TDefault fallback);

  bool m_bSorted = false;
  CZQPropStoreSpecialValueManager m_values;
  CZQPropStorePropertyManager m_props;
  CZQPropStoreDispInstStructManager m_instances;
  CZQPropStoreDispInstListManager m_fields;
};
