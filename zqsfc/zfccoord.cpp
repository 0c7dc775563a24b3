// Coordinate lists (see zfccoord.h). A count read from text is checked
// against the text that follows before the point array is allocated.
#include "zfccoord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "genstr.h"
#include "oskeepawake.h"
#include "zfcutil.h"

namespace zfccoord {

const char kSource[] = "zfccoord";

// Every point of a text form takes at least four characters ("0\0\").
const size_t kMinPointText = 4;


int32_t Distance(int32_t a, int32_t b)
{
  return a > b ? a - b : b - a;
}

}  // namespace zfccoord

CZQCoordList::CZQCoordList() : m_list{0, nullptr} {}

CZQCoordList::CZQCoordList(const CZQCoordList& src) : CZQCoordList()
{
  Copy(src.m_list);
}

CZQCoordList::~CZQCoordList()
{
  Clear();
  delete m_pText;
}

CZQCoordList* CZQCoordList::operator=(const CZQCoordList& src)
{
  if (!Assign(src)) {
    ZFC_REPORT(zfccoord::kSource);
    return nullptr;
  }
  return this;
}

bool CZQCoordList::Copy(const ZQCoordList& src)
{
  if (&src == &m_list)
    return true;
  if (!src.items || src.numItems == 0) {
    Clear();
    return true;
  }
  return SetPoints(src.items, src.numItems);
}

bool CZQCoordList::SetPoints(const ZQCoordStruct* pPoints, uint32_t nCount)
{
  ZQCoordStruct* p = static_cast<ZQCoordStruct*>(ZQCalloc(nCount, sizeof(ZQCoordStruct)));
  if (!p) {
    ZFC_REPORT(zfccoord::kSource);
    Clear();
    return false;
  }
  memcpy(p, pPoints, nCount * sizeof(ZQCoordStruct));
  Clear();
  m_list.numItems = nCount;
  m_list.items = p;
  return true;
}

void CZQCoordList::Clear()
{
  OSKeepAwake awake(1);
  FreeZQCoordList(&m_list, 0);
  m_list = ZQCoordList{0, nullptr};
}

bool CZQCoordList::IsEqual(const CZQCoordList& other) const
{
  if (m_list.numItems != other.m_list.numItems)
    return false;
  for (uint32_t i = 0; i < m_list.numItems; ++i) {
    if (m_list.items[i].x != other.m_list.items[i].x ||
        m_list.items[i].y != other.m_list.items[i].y)
      return false;
  }
  return true;
}

const char* CZQCoordList::ToText()
{
  if (!m_pText) {
    m_pText = new (std::nothrow) CGNString();
    if (!m_pText)
      return "";
  }
  char szPart[48];
  snprintf(szPart, sizeof szPart, "%u\\%s", unsigned(m_list.numItems),
           m_list.numItems ? "" : "\\");
  *m_pText = szPart;
  for (uint32_t i = 0; i < m_list.numItems; ++i) {
    snprintf(szPart, sizeof szPart, "%ld\\%ld\\", long(m_list.items[i].x),
             long(m_list.items[i].y));
    *m_pText += szPart;
  }
  return *m_pText;
}

bool CZQCoordList::ParseText(const char** ppszCursor)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  Clear();
  const char* p = *ppszCursor;
  long nCount = atol(p);
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p)
    return false;
  if (nCount == 0) {
    *ppszCursor = zfc::PastSeparator(p);
    return *ppszCursor != nullptr;
  }
  if (nCount < 0 || strnlen(p, size_t(nCount) * zfccoord::kMinPointText) < size_t(nCount) * zfccoord::kMinPointText)
    return false;
  m_list.items = static_cast<ZQCoordStruct*>(ZQCalloc(size_t(nCount), sizeof(ZQCoordStruct)));
  if (!m_list.items)
    return false;
  m_list.numItems = uint32_t(nCount);
  for (long i = 0; i < nCount; ++i) {
    m_list.items[i].x = int32_t(strtol(p, nullptr, 10));
    p = *ppszCursor = zfc::PastSeparator(p);
    if (!p)
      return false;
    m_list.items[i].y = int32_t(strtol(p, nullptr, 10));
    p = *ppszCursor = zfc::PastSeparator(p);
    if (!p)
      return false;
  }
  return true;
}

bool CZQCoordList::GetFirstPoint(int32_t& x, int32_t& y) const
{
  if (m_list.numItems == 0)
    return false;
  x = m_list.items[0].x;
  y = m_list.items[0].y;
  return true;
}

bool CZQCoordList::GetPositionAndSize(int32_t& x, int32_t& y, int32_t& width,
                                      int32_t& height) const
{
  const ZQCoordStruct* a = m_list.items;
  if (m_list.numItems == 1) {
    x = a[0].x;
    y = a[0].y;
    width = height = -1;
    return true;
  }
  if (m_list.numItems == 2) {
    x = a[0].x;
    y = a[0].y;
    width = zfccoord::Distance(a[0].x, a[1].x);
    height = zfccoord::Distance(a[0].y, a[1].y);
    return true;
  }
  return false;
}

bool CZQCoordList::GetLine(int32_t& x, int32_t& y, int32_t& length, int& orientation) const
{
  if (m_list.numItems != 2)
    return false;
  const ZQCoordStruct& a = m_list.items[0];
  const ZQCoordStruct& b = m_list.items[1];
  if (a.x != b.x && a.y != b.y)
    return false;
  int32_t dx = zfccoord::Distance(a.x, b.x);
  int32_t dy = zfccoord::Distance(a.y, b.y);
  if (dy <= dx) {
    const ZQCoordStruct& s = b.x < a.x ? b : a;
    x = s.x;
    y = s.y;
    length = dx;
    orientation = 0;
  } else {
    const ZQCoordStruct& s = b.y < a.y ? b : a;
    x = s.x;
    y = s.y;
    length = dy;
    orientation = 1;
  }
  return true;
}

bool CZQCoordList::GetBox(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const
{
  if (m_list.numItems != 4)
    return false;
  const ZQCoordStruct* p = m_list.items;
  for (int i = 0; i < 4; ++i) {
    const ZQCoordStruct& a = p[i];
    const ZQCoordStruct& b = p[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y)
      return false;
  }
  int32_t minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = p[i].x < minX ? p[i].x : minX;
    maxX = p[i].x > maxX ? p[i].x : maxX;
    minY = p[i].y < minY ? p[i].y : minY;
    maxY = p[i].y > maxY ? p[i].y : maxY;
  }
  x = minX;
  y = minY;
  width = maxX - minX;
  height = maxY - minY;
  return width != 0 && height != 0;
}

bool CZQCoordList::SetFirstPoint(int32_t x, int32_t y)
{
  if (m_list.numItems == 0)
    return false;
  m_list.items[0] = ZQCoordStruct{x, y};
  return true;
}

bool CZQCoordList::SetPositionAndSize(int32_t x, int32_t y, int32_t width, int32_t height)
{
  if (width < 0 || height < 0) {
    ZQCoordStruct pt{x, y};
    return SetPoints(&pt, 1);
  }
  ZQCoordStruct pts[2] = {{x, y}, {x + width, y + height}};
  return SetPoints(pts, 2);
}

bool CZQCoordList::SetLine(int32_t x, int32_t y, int32_t length, bool bVertical)
{
  ZQCoordStruct pts[2] = {{x, y}, {bVertical ? x : x + length, bVertical ? y + length : y}};
  return SetPoints(pts, 2);
}

bool CZQCoordList::SetBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
  ZQCoordStruct pts[4] = {
      {x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  return SetPoints(pts, 4);
}

bool CZQCoordList::MoveTo(int32_t x, int32_t y)
{
  if (m_list.numItems == 1) {
    m_list.items[0] = ZQCoordStruct{x, y};
    return true;
  }
  if (m_list.numItems == 2) {
    int32_t dx = zfccoord::Distance(m_list.items[0].x, m_list.items[1].x);
    int32_t dy = zfccoord::Distance(m_list.items[0].y, m_list.items[1].y);
    m_list.items[0] = ZQCoordStruct{x, y};
    m_list.items[1] = ZQCoordStruct{x + dx, y + dy};
    return true;
  }
  return false;
}

bool CZQCoordList::Offset(int32_t dx, int32_t dy)
{
  for (uint32_t i = 0; i < m_list.numItems; ++i) {
    m_list.items[i].x += dx;
    m_list.items[i].y += dy;
  }
  return true;
}
