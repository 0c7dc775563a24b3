// Display instances: CZQDispInstStruct, the display properties of a field
// in one view (VUI), and CZQDispInstList, a field's instances with the
// properties common to all views. A view's property comes from its own
// instance, then the common properties, then the id's default; a view
// without an instance gives -1 (no retry of another view). VUI id 0 names
// no instance. The list remembers a current view, answered without a
// search, and the first point of the last position (property 3) it took.
// The definition text is one " display-instance : " line per instance, cut
// into continuation lines ending in "&" beyond 325 characters.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcprop.h"

class CZQStatusList;

class CZQDispInstStruct : public CZQListItemStruct {
public:
  explicit CZQDispInstStruct(uint32_t vui = 0);
  CZQDispInstStruct(const CZQDispInstStruct& src);
  explicit CZQDispInstStruct(const ZQDisplayInstanceStruct& src);
  ~CZQDispInstStruct() override;
  // Keeps its own property list when src has none.
  CZQDispInstStruct& operator=(const CZQDispInstStruct& src);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // An instance without a property list exports an empty one.
  bool Export(void* pRecord) const override;

  uint32_t GetVuiId() const { return m_vui; }
  void SetVuiId(uint32_t vui) { m_vui = vui; }
  CZQPropList* GetPropList() const { return m_pProps; }

  // Setters make the property list when there is none.
  int SetPropText(uint32_t id, const char* pszText);
  int SetPropLong(uint32_t id, int32_t n);
  int SetPropUnsigned(uint32_t id, uint32_t n);
  int SetPropTime(uint32_t id, int32_t n);
  int SetPropReal(uint32_t id, double d);
  int SetPropCoords(uint32_t id, const CZQCoordList& coords);
  int SetPropBytes(uint32_t id, const CZQByteList& bytes);
  // -1 without a property list (none is made).
  int SetPropDefault(uint32_t id);
  int RemoveProp(uint32_t id);

  // -1 without a property list.
  int GetPropText(uint32_t id, char* pszBuffer, int nSize) const;
  int GetPropTextPtr(uint32_t id, char** ppszText) const;
  int GetPropLong(uint32_t id, int32_t& n) const;
  int GetPropUnsigned(uint32_t id, uint32_t& n) const;
  int GetPropTime(uint32_t id, int32_t& n) const;
  int GetPropReal(uint32_t id, double& d) const;
  int GetPropCoords(uint32_t id, CZQCoordList& coords) const;
  int GetPropBytes(uint32_t id, CZQByteList& bytes) const;

  // Outputs -1 first; the result is that of reading property 3.
  int GetPositionAndSize(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;

  const char* ToDefinitionText();
  // One joined instance text: the key, the VUI id and the property list.
  bool ParseDefinitionText(const char** ppszCursor);

private:
  CZQPropList* EnsureProps();

  uint32_t m_vui;
  CZQPropList* m_pProps = nullptr;
  CGNString m_text;
};

class CZQDispInstList : public CZQCoreList {
public:
  CZQDispInstList() = default;
  CZQDispInstList(const CZQDispInstList& src);
  explicit CZQDispInstList(const ZQDisplayInstanceList& src);
  ~CZQDispInstList() override = default;
  CZQDispInstList& operator=(const CZQDispInstList& src);

  // Removes the instances; the common properties stay.
  virtual void Clear();

  CZQDispInstStruct* GetItem(int i) { return static_cast<CZQDispInstStruct*>(GetItemAt(i)); }
  CZQDispInstStruct* FindDispInst(uint32_t vui);
  CZQDispInstStruct* FindDispInstIndex(uint32_t vui, int* pIndex = nullptr);
  bool HasDispInst(uint32_t vui) { return FindDispInstIndex(vui) != nullptr; }
  bool SetCurrentVui(uint32_t vui);
  uint32_t GetCurrentVui() const { return m_currentVui; }
  CZQDispInstStruct* GetCurrentInst() const { return m_pCurrent; }
  void GetCachedPosition(int32_t& x, int32_t& y) const { x = m_x; y = m_y; }
  CZQPropList& GetCommonProps() { return m_common; }

  bool AddUnique(const CZQDispInstStruct& inst);
  bool CopyDispInst(uint32_t sourceVui, uint32_t targetVui);
  bool RemoveDispInst(uint32_t vui);

  int GetPropText(uint32_t vui, uint32_t id, char* pszBuffer, int nSize);
  int GetPropTextPtr(uint32_t vui, uint32_t id, char** ppszText);
  int GetPropLong(uint32_t vui, uint32_t id, int32_t& n);
  int GetPropUnsigned(uint32_t vui, uint32_t id, uint32_t& n);
  int GetPropTime(uint32_t vui, uint32_t id, int32_t& n);
  int GetPropReal(uint32_t vui, uint32_t id, double& d);
  int GetPropCoords(uint32_t vui, uint32_t id, CZQCoordList& coords);
  int GetPropBytes(uint32_t vui, uint32_t id, CZQByteList& bytes);

  int SetPropText(uint32_t vui, uint32_t id, const char* pszText);
  int SetPropLong(uint32_t vui, uint32_t id, int32_t n);
  int SetPropUnsigned(uint32_t vui, uint32_t id, uint32_t n);
  int SetPropTime(uint32_t vui, uint32_t id, int32_t n);
  int SetPropReal(uint32_t vui, uint32_t id, double d);
  int SetPropCoords(uint32_t vui, uint32_t id, const CZQCoordList& coords);
  int SetPropBytes(uint32_t vui, uint32_t id, const CZQByteList& bytes);
  int SetPropDefault(uint32_t vui, uint32_t id);

  // Set in the common properties, then removed from every instance.
  int SetCommonPropText(uint32_t id, const char* pszText);
  int SetCommonPropLong(uint32_t id, int32_t n);
  int SetCommonPropUnsigned(uint32_t id, uint32_t n);
  int SetCommonPropTime(uint32_t id, int32_t n);
  int SetCommonPropReal(uint32_t id, double d);
  int SetCommonPropCoords(uint32_t id, const CZQCoordList& coords);
  int SetCommonPropBytes(uint32_t id, const CZQByteList& bytes);

  bool RemoveProp(uint32_t vui, uint32_t id);
  int RemovePropFromInstances(uint32_t id);
  int SetPosition(uint32_t vui, int32_t x, int32_t y);
  bool PropagateDispInst(uint32_t vui);
  int GetLabelFromAnyVui(uint32_t vui, char* pszBuffer, int nSize);
  bool RefreshPosition(CZQPropList* pProps);
  bool RefreshPosition(CZQDispInstStruct* pInst)
  {
    return pInst && RefreshPosition(pInst->GetPropList());
  }

  // A view into the list and its property lists, valid until they change.
  bool Export(ZQDisplayInstanceList* pList);

  const char* ToDefinitionText();
  // Reads display-instance lines at the cursor; a bad line adds message 108
  // and ends the read with false, the instances before it kept.
  bool ParseDefinitionText(const char** ppszCursor, CZQStatusList* pStatus, bool bKeep);

private:
  template <class TGet>
  int GetWith(uint32_t vui, TGet get);
  template <class TSet>
  int SetWith(uint32_t vui, uint32_t id, TSet set);
  template <class TSet>
  int SetCommonWith(uint32_t id, TSet set);
  void ClearCurrent();
  void RelinkCurrent();

  int32_t m_x = 0;
  int32_t m_y = 0;
  uint32_t m_currentVui = 0;
  CZQDispInstStruct* m_pCurrent = nullptr;
  CZQPropList m_common;
  CGNString m_text;
};
