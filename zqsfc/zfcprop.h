// Display and object properties: CZQPropStruct, one property id with an
// owned value of the kind the property type table gives the id, and
// CZQPropList, an ordered list of them whose typed getters fall back to the
// id's default value. Both have a definition-text form: "%u\%u\" of id and
// kind, then the value ("4\6\1\", "20\4\6\Status\"), a list being its count
// and "\" followed by its properties.
// Result codes: setters give 3 set, -1 refused (kind of the id not accepted,
// value unchanged); list setters 3 replaced, 4 added, -1; getters 0 own
// value, 1 default value (lists only), 2 text cut, -1 refused.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfcbytes.h"
#include "zfcclist.h"
#include "zfccoord.h"
#include "zqapi.h"

// The Windows headers name their window-property calls SetProp and
// RemoveProp by macros; seen before this header, they would rename the
// list's members.
#undef SetProp
#undef RemoveProp

// The value kind of a property id; 0 for an id the table does not know.
uint32_t GetDisplayPropertyType(uint32_t propId);

class CZQPropStruct : public CZQListItemStruct {
public:
  enum { kSet = 3, kRefused = -1, kOwn = 0, kDefault = 1, kCut = 2 };

  CZQPropStruct();
  CZQPropStruct(const CZQPropStruct& src);
  // Id 27 arriving with the selection kind is taken as the bitmask it is.
  explicit CZQPropStruct(const ZQPropStruct& src);
  ~CZQPropStruct() override;
  CZQPropStruct& operator=(const CZQPropStruct& src);
  bool operator==(const CZQPropStruct& other) const;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // Texts and lists of the record point into this property.
  bool Export(void* pRecord) const override;
  bool IsEqualTo(const CZQListItemStruct& other) const override;

  uint32_t GetPropId() const { return m_prop.prop; }
  uint32_t GetKind() const { return m_prop.value.dataType; }
  bool Assign(const ZQPropStruct& src);
  bool Assign(const CZQPropStruct& src);

  int SetText(uint32_t id, const char* pszText);
  int SetLong(uint32_t id, int32_t n);
  int SetUnsigned(uint32_t id, uint32_t n);
  int SetTime(uint32_t id, int32_t n);
  int SetReal(uint32_t id, double d);
  int SetCoords(uint32_t id, const CZQCoordList& coords);
  int SetBytes(uint32_t id, const CZQByteList& bytes);
  // Any id, kind 0; always 3.
  int SetNull(uint32_t id);
  int SetDefault(uint32_t id);

  int GetText(uint32_t id, char* pszBuffer, int nSize) const;
  // *ppszText is a new[] copy the caller deletes; null without a text.
  int GetTextPtr(uint32_t id, char** ppszText) const;
  int GetLong(uint32_t id, int32_t& n) const;
  int GetUnsigned(uint32_t id, uint32_t& n) const;
  int GetTime(uint32_t id, int32_t& n) const;
  int GetReal(uint32_t id, double& d) const;
  int GetCoords(uint32_t id, CZQCoordList& coords) const;
  int GetBytes(uint32_t id, CZQByteList& bytes) const;

  // The id's default read through a temporary property; -1 without one.
  static int GetDefaultText(uint32_t id, char* pszBuffer, int nSize);
  static int GetDefaultTextPtr(uint32_t id, char** ppszText);
  static int GetDefaultLong(uint32_t id, int32_t& n);
  static int GetDefaultUnsigned(uint32_t id, uint32_t& n);
  static int GetDefaultTime(uint32_t id, int32_t& n);
  static int GetDefaultReal(uint32_t id, double& d);
  static int GetDefaultCoords(uint32_t id, CZQCoordList& coords);
  static int GetDefaultBytes(uint32_t id, CZQByteList& bytes);

  // A deep copy on the API's heap that the caller releases with
  // FreeZQPropStruct (contents only).
  bool CopyTo(ZQPropStruct* pDest) const;

  // Line breaks of a text are written as the character 1 (CR LF as one);
  // the stored text keeps them. Valid until the next call.
  const char* ToDefinitionText();
  bool ParseDefinitionText(const char** ppszCursor);

private:
  bool AcceptsKind(uint32_t id, const uint32_t* pKinds, int nKinds) const;
  bool Readable(uint32_t id) const;
  void SetValue(uint32_t kind, const ZQValueStruct& value);
  void ClearValue();

  ZQPropStruct m_prop;
  CZQCoordList* m_pCoords = nullptr;
  CZQByteList* m_pBytes = nullptr;
  CGNString* m_pText = nullptr;
};

class CZQPropList : public CZQCoreList {
public:
  CZQPropList() = default;
  // Properties of id 0 are dropped by every copy and import.
  CZQPropList(const CZQPropList& src);
  explicit CZQPropList(const ZQPropList& src);
  ~CZQPropList() override = default;
  CZQPropList& operator=(const CZQPropList& src);
  // Null when a property cannot be added.
  CZQPropList* Assign(const ZQPropList& src);

  CZQPropStruct* GetItem(int i) { return static_cast<CZQPropStruct*>(GetItemAt(i)); }
  CZQPropStruct* FindProp(uint32_t id, int* pIndex = nullptr);
  bool HasProp(uint32_t id) { return FindProp(id) != nullptr; }

  int SetPropText(uint32_t id, const char* pszText);
  int SetPropLong(uint32_t id, int32_t n);
  int SetPropUnsigned(uint32_t id, uint32_t n);
  int SetPropTime(uint32_t id, int32_t n);
  int SetPropReal(uint32_t id, double d);
  int SetPropCoords(uint32_t id, const CZQCoordList& coords);
  int SetPropBytes(uint32_t id, const CZQByteList& bytes);
  int SetPropDefault(uint32_t id);
  int SetProp(const CZQPropStruct& prop);

  int GetPropText(uint32_t id, char* pszBuffer, int nSize);
  int GetPropTextPtr(uint32_t id, char** ppszText);
  int GetPropLong(uint32_t id, int32_t& n);
  int GetPropUnsigned(uint32_t id, uint32_t& n);
  int GetPropTime(uint32_t id, int32_t& n);
  int GetPropReal(uint32_t id, double& d);
  int GetPropCoords(uint32_t id, CZQCoordList& coords);
  int GetPropBytes(uint32_t id, CZQByteList& bytes);

  // 0 removed, 1 not held, -1 removal failed.
  int RemoveProp(uint32_t id);

  // A view into the list, valid until it changes.
  bool Export(ZQPropList* pList) { return ExportList(pList); }
  // A deep copy the caller releases with FreeZQPropList (contents only).
  bool CopyTo(ZQPropList* pList);

  const char* ToDefinitionText();
  // Appends the properties of one list text; those read before a bad one
  // stay.
  bool ParseDefinitionText(const char** ppszCursor);

private:
  template <class TSet>
  int SetWith(uint32_t id, TSet set);
  template <class TGet, class TDefault>
  int GetWith(uint32_t id, TGet get, TDefault getDefault);
  void DropIdZero();

  CGNString m_text;
};
