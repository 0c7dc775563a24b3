// CCSFieldInstance as the definition caches make them: one per field of an
// open form, pointing at the cached field definition and the view it is
// shown in. Values, search operators and change state come with the field
// instances themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zqapi.h"

class CZQBaseField;
class CZQStatusList;
class CCSSchema;

class CCSFieldInstance {
public:
  CCSFieldInstance() = default;
  CCSFieldInstance(const CCSFieldInstance&) = delete;
  CCSFieldInstance& operator=(const CCSFieldInstance&) = delete;

  void SetVui(uint32_t vui) { m_vui = vui; }
  uint32_t GetVui() const { return m_vui; }
  // The field is the cached definition's, not owned.
  bool Init(CZQBaseField* pField, CCSSchema* pForm, CZQStatusList& status);
  CZQBaseField* GetField() const { return m_pField; }
  CCSSchema* GetOwnerForm() const { return m_pForm; }
  ZQInternalId GetFieldId() const;

private:
  CZQBaseField* m_pField = nullptr;
  CCSSchema* m_pForm = nullptr;
  uint32_t m_vui = 0;
};

class CCSFieldInstanceList {
public:
  void Free() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  CCSFieldInstance* GetItem(int i) const { return i >= 0 && i < GetCount() ? m_items[i].get() : nullptr; }
  void Append(std::unique_ptr<CCSFieldInstance> p) { m_items.push_back(std::move(p)); }
  CCSFieldInstance* FindById(ZQInternalId id) const;

private:
  std::vector<std::unique_ptr<CCSFieldInstance>> m_items;
};
