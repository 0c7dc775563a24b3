// CZQByteList: an owned byte-list value (type, count, bytes) laid out as the
// API's ZQByteList, so that it passes to API calls without a copy, with its
// definition-text form: the type, "\", the count, "\", then two lowercase
// hexadecimal digits per byte ("1\3\00ab10"). The bytes live on the API's
// heap, so FreeZQByteList may release them too.
#pragma once

#include <cstdint>

#include "zqapi.h"

class CGNString;

class CZQByteList {
public:
  CZQByteList();
  CZQByteList(const CZQByteList& src);
  explicit CZQByteList(const ZQByteList& src);
  ~CZQByteList();

  // Null (after an assertion report) when the bytes cannot be copied.
  CZQByteList* operator=(const CZQByteList& src);
  CZQByteList* operator=(const ZQByteList& src);

  uint32_t GetType() const { return m_list.type; }
  void SetType(uint32_t type) { m_list.type = type; }
  uint32_t GetCount() const { return m_list.numItems; }
  const unsigned char* GetBytes() const { return m_list.bytes; }
  const char* GetBytesAsText() const { return reinterpret_cast<const char*>(m_list.bytes); }

  // Deep copies; false when memory runs out (the list is then empty).
  bool Assign(const CZQByteList& src);
  bool Assign(const ZQByteList& src);
  bool Set(uint32_t type, uint32_t count, const unsigned char* pBytes);
  // Releases the bytes; type and count become 0.
  void Clear();
  // Same bytes; the types are not compared.
  bool IsEqual(const CZQByteList& other) const;
  // The record shares this object's bytes; the caller must not free it.
  bool Export(ZQByteList* pList) const;
  // This object viewed as the API record.
  ZQByteList* GetZQByteList() { return &m_list; }

  // The text form; valid until the next ToText or the object's end.
  const char* ToText();
  // Reads one text form at *ppszCursor and moves the cursor past it (and
  // past one following "\"). False for malformed text, with the cursor
  // where reading stopped (null when a separator was missing).
  bool Parse(const char** ppszCursor);

private:
  ZQByteList m_list;
  CGNString* m_pText = nullptr;
};
