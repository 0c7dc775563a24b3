// CZQCoordList: an owned list of (x, y) points laid out as the API's
// ZQCoordList, so that it passes to API calls as that record, with its
// definition-text form ("%u\" and the count, "\" once more for an empty
// list, then "%ld\%ld\" per point) and the geometry of form views:
// position and size, lines, boxes and moving. The points live on the API's
// heap, so FreeZQCoordList may release them too.
#pragma once

#include <cstdint>

#include "zqapi.h"

class CGNString;

class CZQCoordList {
public:
  CZQCoordList();
  CZQCoordList(const CZQCoordList& src);
  ~CZQCoordList();

  // Null (after an assertion report) when the points cannot be copied.
  CZQCoordList* operator=(const CZQCoordList& src);
  // Deep copies; false (list empty) when memory runs out.
  bool Assign(const CZQCoordList& src) { return Copy(src.m_list); }
  bool Copy(const ZQCoordList& src);
  void Clear();

  uint32_t GetCount() const { return m_list.numItems; }
  ZQCoordStruct* GetPoints() { return m_list.items; }
  ZQCoordStruct* GetPoint(uint32_t i) { return i < m_list.numItems ? &m_list.items[i] : nullptr; }
  const ZQCoordStruct* GetPoint(uint32_t i) const
  {
    return i < m_list.numItems ? &m_list.items[i] : nullptr;
  }
  ZQCoordList* GetZQCoordList() { return &m_list; }
  const ZQCoordList* GetZQCoordList() const { return &m_list; }
  bool IsEqual(const CZQCoordList& other) const;

  // The text form; valid until the next ToText or the object's end.
  const char* ToText();
  // Reads one text form at *ppszCursor and moves the cursor past it.
  bool ParseText(const char** ppszCursor);

  // Geometry: outputs are written only on success unless said otherwise.
  bool GetFirstPoint(int32_t& x, int32_t& y) const;
  // One point: width and height -1; two points: the absolute differences.
  bool GetPositionAndSize(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;
  // Two points on one row (orientation 0) or column (1).
  bool GetLine(int32_t& x, int32_t& y, int32_t& length, int& orientation) const;
  // Four points joined by rows and columns; the outputs are written for any
  // such box, the result is true only for a non-zero width and height.
  bool GetBox(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;

  bool SetFirstPoint(int32_t x, int32_t y);
  bool SetPositionAndSize(int32_t x, int32_t y, int32_t width, int32_t height);
  bool SetLine(int32_t x, int32_t y, int32_t length, bool bVertical);
  bool SetBox(int32_t x, int32_t y, int32_t width, int32_t height);
  bool MoveTo(int32_t x, int32_t y);
  bool Offset(int32_t dx, int32_t dy);

private:
  bool SetPoints(const ZQCoordStruct* pPoints, uint32_t nCount);

  ZQCoordList m_list;
  CGNString* m_pText = nullptr;
};
