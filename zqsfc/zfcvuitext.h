// The text forms of three display properties that live with a form's views:
// CZQValueMapSpec (the value map of a field, property 216: field id, pair
// count, then value and number pairs, value -1 giving the NULL number),
// CZQEnumNameList (localized selection names, property 230: count, then
// index and name per entry) and CZQKeyedTextList (count of live items,
// then key, first and second text per item). Every reader bounds what it
// reads by the elements the text holds, not by the count it states.
#pragma once

#include <cstdint>
#include <vector>

#include "genlist.h"
#include "genstr.h"
#include "zqapi.h"

class CZQValueMapSpec {
public:
  CZQValueMapSpec() = default;
  ZQInternalId GetFieldId() const { return m_id; }
  // Replaces the map; a pair cut short ends the reading. Always true.
  bool Parse(const char* pszText);
  // The number of the first equal value.
  bool Lookup(int32_t value, int32_t& number) const;
  bool GetNullValue(int32_t& number) const;
  int GetCount() const { return m_values.GetCount(); }

private:
  ZQInternalId m_id = 0;
  CGNList m_values;
  CGNList m_numbers;
  bool m_bHasNull = false;
  int32_t m_nNull = 0;
};

class CZQEnumNameList : public CGNStringList {
public:
  using CGNStringList::GetItem;
  // 0, 326 without names or for an empty one, 211 when the names are not
  // as many as the count says.
  int Parse(const char* pszText);
  bool GetItem(int nIndex, CGNString& name) const;
  const char* ToText();

private:
  CGNString m_text;
};

class CZQKeyedTextList {
public:
  // Replaces the items with the whole triples of the text.
  bool Parse(const char* pszText);
  const char* ToText();

  // By key: the first live item with it.
  bool HasKey(int32_t key) const { return Find(key) != nullptr; }
  bool SetKey(int32_t key, int32_t newKey);
  bool SetFirstText(int32_t key, const char* pszText);
  bool SetSecondText(int32_t key, const char* pszText);
  // Null without a live item of the key.
  const char* GetFirstText(int32_t key) const;
  const char* GetSecondText(int32_t key) const;
  bool Append(int32_t key, const char* pszFirst, const char* pszSecond);
  // Marks the item deleted; with bRenumber every live key above it moves
  // down by one.
  bool Remove(int32_t key, bool bRenumber);
  int GetLiveCount() const;

private:
  struct Item {
    CGNString first;
    CGNString second;
    int32_t key = 0;
    bool bDeleted = false;
  };
  Item* Find(int32_t key);
  const Item* Find(int32_t key) const;

  std::vector<Item> m_items;
  CGNString m_text;
};
