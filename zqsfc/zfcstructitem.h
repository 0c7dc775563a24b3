// CZQStructItemStruct: one server object named to the definition export
// calls (type, name of at most 254 bytes, selected elements), with its
// line in the export listings.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfclist.h"

class CZQStructItemStruct : public CZQListItemStruct {
public:
  CZQStructItemStruct() : CZQListItemStruct(int(sizeof(ZQStructItemStruct))) {}
  CZQStructItemStruct(uint32_t type, const char* pszName) : CZQStructItemStruct()
  {
    m_type = type;
    SetName(pszName);
  }
  CZQStructItemStruct(const CZQStructItemStruct& src) = default;
  CZQStructItemStruct& operator=(const CZQStructItemStruct& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The selected elements point into this item's list.
  bool Export(void* pRecord) const override;

  // At most 254 bytes, never cutting a multibyte character.
  void SetName(const char* pszName) { m_name.SetName(pszName); }
  const char* GetName() const { return m_name.GetName(); }
  uint32_t GetType() const { return m_type; }
  void SetType(uint32_t type) { m_type = type; }
  CZQNameList& GetSelectedElements() { return m_selected; }
  // Byte-equal names and equal types.
  bool operator==(const CZQStructItemStruct& other) const
  {
    return m_type == other.m_type && m_name == other.m_name;
  }
  // "<name>  Type: <type word>\n".
  void GetText(CGNString& text) const;

private:
  uint32_t m_type = 0;
  CZQNameType m_name;
  mutable CZQNameList m_selected;
};
