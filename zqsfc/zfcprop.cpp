// One display or object property (see zfcprop.h): the property type table,
// the defaults by id, the typed setters and getters and the property's
// definition text.
#include "zfcprop.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "mbutil.h"
#include "zfcutil.h"

namespace zfcprop {

const char kSource[] = "zfcstrct";

// ---- the property type table ----

struct TypeRow {
  uint32_t id;
  uint32_t kind;
};

const TypeRow kTypeTable[] = {
  // integer
  {162, 2}, {163, 2}, {164, 2}, {165, 2}, {201, 2}, {202, 2}, {246, 2}, {247, 2}, {248, 2},
  {5005, 2}, {60021, 2}, {90003, 2}, {90005, 2}, {90006, 2}, {90007, 2}, {90010, 2}, {90011, 2},
  // character
  {6, 4}, {8, 4}, {11, 4}, {12, 4}, {13, 4}, {20, 4}, {22, 4}, {24, 4}, {30, 4}, {31, 4},
  {42, 4}, {80, 4}, {81, 4}, {83, 4}, {84, 4}, {110, 4}, {120, 4}, {124, 4}, {130, 4},
  {133, 4}, {142, 4}, {166, 4}, {206, 4}, {207, 4}, {208, 4}, {209, 4}, {210, 4}, {211, 4},
  {212, 4}, {213, 4}, {216, 4}, {230, 4}, {232, 4}, {233, 4}, {234, 4}, {235, 4}, {236, 4},
  {237, 4}, {238, 4}, {241, 4}, {245, 4}, {253, 4}, {256, 4}, {258, 4}, {260, 4}, {265, 4},
  {266, 4}, {267, 4}, {900, 4}, {901, 4}, {902, 4}, {903, 4}, {904, 4}, {905, 4}, {906, 4},
  {5006, 4}, {5007, 4}, {5008, 4}, {5009, 4}, {5010, 4}, {5013, 4}, {5014, 4}, {5015, 4},
  {5016, 4}, {5017, 4}, {5018, 4}, {5019, 4}, {5020, 4}, {5022, 4}, {5026, 4}, {5027, 4},
  {60001, 4}, {60002, 4}, {60003, 4}, {60004, 4}, {60005, 4}, {60006, 4}, {60007, 4},
  {60009, 4}, {60010, 4}, {60011, 4}, {60012, 4}, {60014, 4}, {60015, 4}, {60016, 4},
  {60017, 4}, {60018, 4}, {60019, 4}, {60020, 4}, {60035, 4}, {90002, 4}, {90008, 4},
  {90009, 4},
  // selection
  {1, 6}, {4, 6}, {5, 6}, {9, 6}, {25, 6}, {26, 6}, {28, 6}, {29, 6}, {43, 6}, {44, 6},
  {45, 6}, {62, 6}, {63, 6}, {64, 6}, {67, 6}, {90, 6}, {91, 6}, {111, 6}, {112, 6},
  {113, 6}, {114, 6}, {122, 6}, {132, 6}, {140, 6}, {144, 6}, {145, 6}, {161, 6}, {190, 6},
  {191, 6}, {214, 6}, {223, 6}, {225, 6}, {226, 6}, {227, 6}, {231, 6}, {239, 6}, {243, 6},
  {250, 6}, {251, 6}, {252, 6}, {254, 6}, {255, 6}, {259, 6}, {261, 6}, {262, 6}, {263, 6},
  {264, 6}, {5001, 6}, {5003, 6}, {5004, 6}, {5011, 6}, {5012, 6}, {5021, 6}, {5023, 6},
  {5024, 6}, {5025, 6}, {5058, 6},
  // date-time
  {60013, 7},
  // bitmask
  {2, 8}, {27, 8},
  // byte list
  {100, 9}, {101, 9}, {167, 9}, {200, 9},
  // unsigned
  {7, 40}, {10, 40}, {14, 40}, {23, 40}, {41, 40}, {60, 40}, {61, 40}, {82, 40}, {121, 40},
  {123, 40}, {131, 40}, {143, 40}, {150, 40}, {168, 40}, {169, 40}, {170, 40}, {180, 40},
  {192, 40}, {203, 40}, {204, 40}, {205, 40}, {215, 40}, {220, 40}, {221, 40}, {222, 40},
  {224, 40}, {228, 40}, {229, 40}, {240, 40}, {249, 40}, {257, 40}, {268, 40}, {60008, 40},
  // coordinate list
  {3, 41}, {21, 41}, {40, 41}, {65, 41}, {66, 41}, {141, 41}, {151, 41}, {160, 41},
};
static_assert(sizeof kTypeTable / sizeof kTypeTable[0] == 215, "one row per known property");

// ---- defaults ----

enum DefaultForm { kText, kUnsigned, kTime, kNull, kBytes, kCoords };
// Coordinate defaults, by value.
enum { kPosition = 0, kZeroPair = 1, kNoPoints = 2 };

struct DefaultRow {
  uint32_t id;
  DefaultForm form;
  int32_t value;
};

// 90003 is an integer without a default: its readers test that it is
// present first.
const DefaultRow kDefaults[] = {
  {6, kText, 0}, {8, kText, 0}, {11, kText, 0}, {12, kText, 0}, {13, kText, 0},
  {20, kText, 0}, {22, kText, 0}, {24, kText, 0}, {30, kText, 0}, {31, kText, 0},
  {42, kText, 0}, {80, kText, 0}, {81, kText, 0}, {83, kText, 0}, {84, kText, 0},
  {110, kText, 0}, {120, kText, 0}, {124, kText, 0}, {130, kText, 0}, {133, kText, 0},
  {142, kText, 0}, {166, kText, 0}, {206, kText, 0}, {207, kText, 0}, {208, kText, 0},
  {209, kText, 0}, {210, kText, 0}, {211, kText, 0}, {212, kText, 0}, {213, kText, 0},
  {216, kText, 0}, {253, kText, 0}, {256, kText, 0}, {260, kText, 0}, {5006, kText, 0},
  {5007, kText, 0}, {5008, kText, 0}, {5009, kText, 0}, {5010, kText, 0}, {5013, kText, 0},
  {5014, kText, 0}, {5015, kText, 0}, {5016, kText, 0}, {5017, kText, 0}, {5018, kText, 0},
  {5019, kText, 0}, {5020, kText, 0}, {5022, kText, 0}, {60018, kText, 0},
  {60019, kText, 0}, {60020, kText, 0}, {60035, kText, 0},
  // selections
  {1, kUnsigned, 0}, {28, kUnsigned, 0}, {29, kUnsigned, 0}, {44, kUnsigned, 0},
  {45, kUnsigned, 0}, {62, kUnsigned, 0}, {63, kUnsigned, 0}, {64, kUnsigned, 0},
  {67, kUnsigned, 0}, {111, kUnsigned, 0}, {112, kUnsigned, 0}, {113, kUnsigned, 0},
  {114, kUnsigned, 0}, {122, kUnsigned, 0}, {132, kUnsigned, 0}, {140, kUnsigned, 0},
  {144, kUnsigned, 0}, {145, kUnsigned, 0}, {161, kUnsigned, 0}, {190, kUnsigned, 0},
  {191, kUnsigned, 0}, {214, kUnsigned, 0}, {223, kUnsigned, 0}, {225, kUnsigned, 0},
  {226, kUnsigned, 0}, {231, kUnsigned, 0}, {239, kUnsigned, 0}, {250, kUnsigned, 0},
  {251, kUnsigned, 0}, {252, kUnsigned, 0}, {254, kUnsigned, 0}, {255, kUnsigned, 0},
  {259, kUnsigned, 0}, {261, kUnsigned, 0}, {262, kUnsigned, 0}, {263, kUnsigned, 0},
  {264, kUnsigned, 0}, {5003, kUnsigned, 0}, {5004, kUnsigned, 0}, {5011, kUnsigned, 0},
  {5012, kUnsigned, 0}, {5021, kUnsigned, 0}, {5023, kUnsigned, 0}, {5058, kUnsigned, 0},
  {4, kUnsigned, 1}, {26, kUnsigned, 1}, {227, kUnsigned, 1}, {5024, kUnsigned, 1},
  {5, kUnsigned, 2}, {25, kUnsigned, 2}, {43, kUnsigned, 2}, {90, kUnsigned, 2},
  {91, kUnsigned, 2}, {5025, kUnsigned, 2}, {9, kUnsigned, 4},
  // bitmasks
  {2, kUnsigned, 0}, {27, kUnsigned, 16},
  // unsigned numbers
  {7, kUnsigned, 0}, {10, kUnsigned, 0}, {82, kUnsigned, 0}, {121, kUnsigned, 0},
  {123, kUnsigned, 0}, {131, kUnsigned, 0}, {143, kUnsigned, 0}, {150, kUnsigned, 0},
  {170, kUnsigned, 0}, {180, kUnsigned, 0}, {192, kUnsigned, 0}, {222, kUnsigned, 0},
  {224, kUnsigned, 0}, {229, kUnsigned, 0}, {249, kUnsigned, 0}, {257, kUnsigned, 0},
  {60, kUnsigned, 1}, {203, kUnsigned, 1}, {204, kUnsigned, 1}, {205, kUnsigned, 1},
  {215, kUnsigned, 1}, {221, kUnsigned, 1}, {41, kUnsigned, 2}, {168, kUnsigned, 5},
  {169, kUnsigned, 5}, {23, kUnsigned, 12}, {61, kUnsigned, 25}, {220, kUnsigned, 10000},
  // integers
  {164, kTime, 0}, {201, kTime, 0}, {202, kTime, 0}, {247, kTime, 0}, {248, kTime, 0},
  {5005, kTime, 0}, {163, kTime, 1}, {165, kTime, 1}, {246, kTime, 3}, {162, kTime, 7},
  {90005, kNull, 0}, {90006, kNull, 0},
  {100, kBytes, 0}, {101, kBytes, 0}, {167, kBytes, 0}, {200, kBytes, 0},
  {3, kCoords, kPosition}, {21, kCoords, kZeroPair}, {65, kCoords, kZeroPair},
  {66, kCoords, kZeroPair}, {151, kCoords, kZeroPair}, {160, kCoords, kZeroPair},
  {40, kCoords, kNoPoints}, {141, kCoords, kNoPoints},
};

const DefaultRow* FindDefault(uint32_t id)
{
  for (const DefaultRow& row : kDefaults)
    if (row.id == id)
      return &row;
  return nullptr;
}

bool IsTextKind(uint32_t kind)
{
  return kind == ZQDATA_TYPE_CHAR || kind == ZQDATA_TYPE_DIARY || kind == ZQDATA_TYPE_DECIMAL;
}

bool IsWordKind(uint32_t kind)
{
  switch (kind) {
  case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY: case ZQDATA_TYPE_ULONG:
    return true;
  default:
    return false;
  }
}

bool IsPropertyKind(uint32_t kind)
{
  return kind == ZQDATA_TYPE_NULL || kind == ZQDATA_TYPE_REAL || IsWordKind(kind) ||
         IsTextKind(kind) || kind == ZQDATA_TYPE_ATTACH || kind == ZQDATA_TYPE_BYTES ||
         kind == ZQDATA_TYPE_COORDS;
}

// The text of a text or attachment value, null for every other kind.
const char* ValueText(const ZQValueStruct& value)
{
  if (IsTextKind(value.dataType))
    return value.u.charVal;
  if (value.dataType == ZQDATA_TYPE_ATTACH && value.u.attachVal)
    return value.u.attachVal->name;
  return nullptr;
}

// A copy of the text on the API's heap; false when memory runs out.
bool ApiText(const char* pszText, char*& pszOut)
{
  pszOut = nullptr;
  if (!pszText)
    return true;
  size_t n = strlen(pszText) + 1;
  pszOut = static_cast<char*>(ZQMalloc(n));
  if (pszOut)
    memcpy(pszOut, pszText, n);
  return pszOut != nullptr;
}

// Integers, selections, bit masks and unsigned numbers are one 32-bit
// value: a server that stores a property of one of these kinds as another
// (a visibility sent as an integer) still means its number.
bool IsNumberKind(uint32_t kind) { return kind == 2 || kind == 6 || kind == 8 || kind == 40; }

bool NumberReadable(uint32_t id, uint32_t kind)
{
  return IsNumberKind(kind) && IsNumberKind(GetDisplayPropertyType(id));
}

}  // namespace zfcprop

uint32_t GetDisplayPropertyType(uint32_t propId)
{
  for (const zfcprop::TypeRow& row : zfcprop::kTypeTable)
    if (row.id == propId)
      return row.kind;
  return 0;
}

// ---- construction and copies ----

CZQPropStruct::CZQPropStruct() : CZQListItemStruct(int(sizeof(ZQPropStruct)))
{
  memset(&m_prop, 0, sizeof m_prop);
}

CZQPropStruct::CZQPropStruct(const CZQPropStruct& src) : CZQPropStruct()
{
  if (src.m_prop.prop != 0)
    Assign(src);
  if (src.m_pText)
    m_pText = new (std::nothrow) CGNString(*src.m_pText);
}

CZQPropStruct::CZQPropStruct(const ZQPropStruct& src) : CZQPropStruct()
{
  if (src.prop != 0)
    Assign(src);
}

CZQPropStruct::~CZQPropStruct()
{
  ClearValue();
  delete m_pBytes;
  delete m_pCoords;
  delete m_pText;
}

CZQPropStruct& CZQPropStruct::operator=(const CZQPropStruct& src)
{
  if (this == &src)
    return *this;
  ClearValue();
  memset(&m_prop, 0, sizeof m_prop);
  if (src.m_prop.prop != 0)
    Assign(src);
  return *this;
}

bool CZQPropStruct::Assign(const ZQPropStruct& src)
{
  uint32_t kind = src.value.dataType;
  if (src.prop == 27 && kind == ZQDATA_TYPE_ENUM)
    kind = ZQDATA_TYPE_BITMASK;
  SetValue(kind, src.value);
  m_prop.prop = src.prop;
  return true;
}

bool CZQPropStruct::Assign(const CZQPropStruct& src)
{
  if (this != &src)
    Assign(src.m_prop);
  return true;
}

CZQListItemStruct* CZQPropStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQPropStruct>(pSource);
}

bool CZQPropStruct::operator==(const CZQPropStruct& other) const
{
  const ZQValueStruct& a = m_prop.value;
  const ZQValueStruct& b = other.m_prop.value;
  if (m_prop.prop != other.m_prop.prop || a.dataType != b.dataType)
    return false;
  if (a.dataType == ZQDATA_TYPE_NULL)
    return true;
  if (zfcprop::IsWordKind(a.dataType))
    return a.u.ulongVal == b.u.ulongVal;
  if (a.dataType == ZQDATA_TYPE_REAL)
    return a.u.realVal == b.u.realVal;
  if (zfcprop::IsTextKind(a.dataType) || a.dataType == ZQDATA_TYPE_ATTACH) {
    const char* pa = zfcprop::ValueText(a);
    const char* pb = zfcprop::ValueText(b);
    return strcmp(pa ? pa : "", pb ? pb : "") == 0;
  }
  if (a.dataType == ZQDATA_TYPE_BYTES)
    return m_pBytes && other.m_pBytes && m_pBytes->IsEqual(*other.m_pBytes) &&
           m_pBytes->GetType() == other.m_pBytes->GetType();
  if (a.dataType == ZQDATA_TYPE_COORDS)
    return m_pCoords && other.m_pCoords && m_pCoords->IsEqual(*other.m_pCoords);
  return false;
}

bool CZQPropStruct::IsEqualTo(const CZQListItemStruct& other) const
{
  return *this == static_cast<const CZQPropStruct&>(other);
}

// ---- value storage ----

void CZQPropStruct::ClearValue()
{
  ZQValueStruct& v = m_prop.value;
  if (zfcprop::IsTextKind(v.dataType)) {
    delete[] v.u.charVal;
  } else if (v.dataType == ZQDATA_TYPE_ATTACH) {
    if (v.u.attachVal)
      delete[] v.u.attachVal->name;
    delete v.u.attachVal;
  } else if (!zfcprop::IsPropertyKind(v.dataType)) {
    ZFC_REPORT(zfcprop::kSource);
  }
  memset(&v.u, 0, sizeof v.u);
}

void CZQPropStruct::SetValue(uint32_t kind, const ZQValueStruct& value)
{
  ZQValueStruct copy = value;  // value may be this property's own
  const char* pszText = zfcprop::ValueText(copy);
  char* pszOwned = (zfcprop::IsTextKind(kind) || kind == ZQDATA_TYPE_ATTACH) ? zfc::DupText(pszText) : nullptr;
  if (pszText && !pszOwned && (zfcprop::IsTextKind(kind) || kind == ZQDATA_TYPE_ATTACH))
    ZFC_REPORT(zfcprop::kSource);
  CZQByteList* pBytes = nullptr;
  CZQCoordList* pCoords = nullptr;
  if (kind == ZQDATA_TYPE_BYTES) {
    pBytes = new (std::nothrow) CZQByteList();
    if (pBytes && copy.u.byteListVal && !pBytes->Assign(*copy.u.byteListVal))
      ZFC_REPORT(zfcprop::kSource);
  } else if (kind == ZQDATA_TYPE_COORDS) {
    pCoords = new (std::nothrow) CZQCoordList();
    if (pCoords && copy.u.coordListVal && !pCoords->Copy(*copy.u.coordListVal))
      ZFC_REPORT(zfcprop::kSource);
  }

  ClearValue();
  ZQValueStruct& v = m_prop.value;
  v.dataType = kind;
  if (zfcprop::IsWordKind(kind) || kind == ZQDATA_TYPE_REAL) {
    v.u = copy.u;
  } else if (zfcprop::IsTextKind(kind)) {
    v.u.charVal = pszOwned;
  } else if (kind == ZQDATA_TYPE_ATTACH) {
    ZQAttachStruct* pAttach = new (std::nothrow) ZQAttachStruct();
    if (pAttach)
      pAttach->name = pszOwned;
    else
      delete[] pszOwned;
    v.u.attachVal = pAttach;
  } else if (kind == ZQDATA_TYPE_BYTES) {
    delete m_pBytes;
    m_pBytes = pBytes;
    v.u.byteListVal = m_pBytes ? m_pBytes->GetZQByteList() : nullptr;
  } else if (kind == ZQDATA_TYPE_COORDS) {
    delete m_pCoords;
    m_pCoords = pCoords;
    v.u.coordListVal = m_pCoords ? m_pCoords->GetZQCoordList() : nullptr;
  } else if (kind != ZQDATA_TYPE_NULL) {
    ZFC_REPORT(zfcprop::kSource);
  }
}

// ---- setters ----

bool CZQPropStruct::AcceptsKind(uint32_t id, const uint32_t* pKinds, int nKinds) const
{
  uint32_t kind = GetDisplayPropertyType(id);
  for (int i = 0; i < nKinds; ++i)
    if (pKinds[i] == kind)
      return true;
  ZFC_REPORT(zfcprop::kSource);
  return false;
}

#define ZFC_ACCEPTS(id, ...)                                                            \
  [&] {                                                                                 \
    static const uint32_t kKinds[] = {__VA_ARGS__};                                     \
    return AcceptsKind(id, kKinds, int(sizeof kKinds / sizeof kKinds[0]));              \
  }()

int CZQPropStruct::SetText(uint32_t id, const char* pszText)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_CHAR, ZQDATA_TYPE_DIARY, ZQDATA_TYPE_ATTACH))
    return kRefused;
  uint32_t kind = GetDisplayPropertyType(id);
  ZQValueStruct v{};
  ZQAttachStruct attach{};
  v.dataType = kind;
  if (kind == ZQDATA_TYPE_ATTACH) {
    attach.name = const_cast<char*>(pszText);
    v.u.attachVal = &attach;
  } else {
    v.u.charVal = const_cast<char*>(pszText && *pszText ? pszText : nullptr);
  }
  SetValue(kind, v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetLong(uint32_t id, int32_t n)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_KEYWORD, ZQDATA_TYPE_INTEGER))
    return kRefused;
  ZQValueStruct v{};
  v.u.intVal = n;
  SetValue(GetDisplayPropertyType(id), v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetUnsigned(uint32_t id, uint32_t n)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_ENUM, ZQDATA_TYPE_BITMASK, ZQDATA_TYPE_ULONG))
    return kRefused;
  ZQValueStruct v{};
  v.u.ulongVal = n;
  SetValue(GetDisplayPropertyType(id), v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetTime(uint32_t id, int32_t n)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_TIME, ZQDATA_TYPE_DATE,
                   ZQDATA_TYPE_TIME_OF_DAY))
    return kRefused;
  ZQValueStruct v{};
  v.u.intVal = n;
  SetValue(GetDisplayPropertyType(id), v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetReal(uint32_t id, double d)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_REAL))
    return kRefused;
  ZQValueStruct v{};
  v.u.realVal = d;
  SetValue(ZQDATA_TYPE_REAL, v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetCoords(uint32_t id, const CZQCoordList& coords)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_COORDS))
    return kRefused;
  ZQValueStruct v{};
  v.u.coordListVal = const_cast<ZQCoordList*>(coords.GetZQCoordList());
  SetValue(ZQDATA_TYPE_COORDS, v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetBytes(uint32_t id, const CZQByteList& bytes)
{
  if (!ZFC_ACCEPTS(id, ZQDATA_TYPE_BYTES))
    return kRefused;
  ZQByteList list{bytes.GetType(), bytes.GetCount(), const_cast<unsigned char*>(bytes.GetBytes())};
  ZQValueStruct v{};
  v.u.byteListVal = &list;
  SetValue(ZQDATA_TYPE_BYTES, v);
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetNull(uint32_t id)
{
  SetValue(ZQDATA_TYPE_NULL, ZQValueStruct{});
  m_prop.prop = id;
  return kSet;
}

int CZQPropStruct::SetDefault(uint32_t id)
{
  const zfcprop::DefaultRow* pRow = zfcprop::FindDefault(id);
  if (!pRow)
    return kRefused;
  switch (pRow->form) {
  case zfcprop::kText:
    return SetText(id, "");
  case zfcprop::kUnsigned:
    return SetUnsigned(id, uint32_t(pRow->value));
  case zfcprop::kTime:
    return SetTime(id, pRow->value);
  case zfcprop::kNull:
    return SetNull(id);
  case zfcprop::kBytes:
    return SetBytes(id, CZQByteList());
  case zfcprop::kCoords: {
    CZQCoordList coords;
    bool bMade = true;
    if (pRow->value == zfcprop::kPosition)
      bMade = coords.SetPositionAndSize(10, 10, 20, 100);
    else if (pRow->value == zfcprop::kZeroPair)
      bMade = coords.SetPositionAndSize(0, 0, 0, 0);
    return bMade ? SetCoords(id, coords) : kRefused;
  }
  }
  return kRefused;
}

// ---- getters ----

bool CZQPropStruct::Readable(uint32_t id) const
{
  uint32_t kind = GetDisplayPropertyType(id);
  if (kind != 0 && kind == GetKind())
    return true;
  ZFC_REPORT(zfcprop::kSource);
  return false;
}

int CZQPropStruct::GetText(uint32_t id, char* pszBuffer, int nSize) const
{
  if (!pszBuffer || nSize < 1 || !Readable(id))
    return kRefused;
  const char* pszText = zfcprop::ValueText(m_prop.value);
  if (!pszText) {
    pszBuffer[0] = '\0';
    return kOwn;
  }
  mbstrncpy(pszBuffer, pszText, size_t(nSize));
  pszBuffer[nSize - 1] = '\0';
  return strlen(pszText) > size_t(nSize - 1) ? kCut : kOwn;
}

int CZQPropStruct::GetTextPtr(uint32_t id, char** ppszText) const
{
  if (!ppszText || !Readable(id))
    return kRefused;
  const char* pszText = zfcprop::ValueText(m_prop.value);
  *ppszText = zfc::DupText(pszText);
  if (pszText && !*ppszText) {
    ZFC_REPORT(zfcprop::kSource);
    return kRefused;
  }
  return kOwn;
}

int CZQPropStruct::GetLong(uint32_t id, int32_t& n) const
{
  if (id != 90005 && id != 90006 && !zfcprop::NumberReadable(id, GetKind()) && !Readable(id))
    return kRefused;
  n = m_prop.value.u.intVal;
  return kOwn;
}

int CZQPropStruct::GetUnsigned(uint32_t id, uint32_t& n) const
{
  if (!zfcprop::NumberReadable(id, GetKind()) && !Readable(id))
    return kRefused;
  n = m_prop.value.u.ulongVal;
  if (id == 60 || id == 61)
    n &= 0xFFFF;
  return kOwn;
}

int CZQPropStruct::GetTime(uint32_t id, int32_t& n) const
{
  if (!Readable(id))
    return kRefused;
  n = m_prop.value.u.intVal;
  return kOwn;
}

int CZQPropStruct::GetReal(uint32_t id, double& d) const
{
  if (!Readable(id))
    return kRefused;
  d = m_prop.value.u.realVal;
  return kOwn;
}

int CZQPropStruct::GetCoords(uint32_t id, CZQCoordList& coords) const
{
  if (!Readable(id))
    return kRefused;
  if (m_pCoords && GetKind() == ZQDATA_TYPE_COORDS && !coords.Assign(*m_pCoords))
    return kRefused;
  return kOwn;
}

int CZQPropStruct::GetBytes(uint32_t id, CZQByteList& bytes) const
{
  if (!Readable(id))
    return kRefused;
  if (m_pBytes && GetKind() == ZQDATA_TYPE_BYTES && !bytes.Assign(*m_pBytes))
    return kRefused;
  return kOwn;
}

// ---- default getters ----

namespace zfcprop {

template <class TGet>
int ReadDefault(uint32_t id, TGet get)
{
  CZQPropStruct prop;
  if (prop.SetDefault(id) != CZQPropStruct::kSet)
    return CZQPropStruct::kRefused;
  return get(prop);
}

}  // namespace zfcprop

int CZQPropStruct::GetDefaultText(uint32_t id, char* pszBuffer, int nSize)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetText(id, pszBuffer, nSize); });
}

int CZQPropStruct::GetDefaultTextPtr(uint32_t id, char** ppszText)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetTextPtr(id, ppszText); });
}

int CZQPropStruct::GetDefaultLong(uint32_t id, int32_t& n)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetLong(id, n); });
}

int CZQPropStruct::GetDefaultUnsigned(uint32_t id, uint32_t& n)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetUnsigned(id, n); });
}

int CZQPropStruct::GetDefaultTime(uint32_t id, int32_t& n)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetTime(id, n); });
}

int CZQPropStruct::GetDefaultReal(uint32_t id, double& d)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetReal(id, d); });
}

int CZQPropStruct::GetDefaultCoords(uint32_t id, CZQCoordList& coords)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetCoords(id, coords); });
}

int CZQPropStruct::GetDefaultBytes(uint32_t id, CZQByteList& bytes)
{
  return zfcprop::ReadDefault(id, [&](CZQPropStruct& p) { return p.GetBytes(id, bytes); });
}

// ---- exports ----

bool CZQPropStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  memset(pRecord, 0, sizeof(ZQPropStruct));
  if (!zfcprop::IsPropertyKind(GetKind())) {
    ZFC_REPORT(zfcprop::kSource);
    return false;
  }
  memcpy(pRecord, &m_prop, sizeof m_prop);
  return true;
}

bool CZQPropStruct::CopyTo(ZQPropStruct* pDest) const
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  uint32_t kind = GetKind();
  if (!zfcprop::IsPropertyKind(kind)) {
    ZFC_REPORT(zfcprop::kSource);
    return false;
  }
  pDest->prop = m_prop.prop;
  ZQValueStruct& v = pDest->value;
  v.dataType = kind;
  bool bCopied = true;
  if (zfcprop::IsWordKind(kind) || kind == ZQDATA_TYPE_REAL) {
    v.u = m_prop.value.u;
  } else if (zfcprop::IsTextKind(kind)) {
    bCopied = zfcprop::ApiText(m_prop.value.u.charVal, v.u.charVal);
  } else if (kind == ZQDATA_TYPE_ATTACH) {
    v.u.attachVal = static_cast<ZQAttachStruct*>(ZQCalloc(1, sizeof(ZQAttachStruct)));
    bCopied = v.u.attachVal && zfcprop::ApiText(zfcprop::ValueText(m_prop.value), v.u.attachVal->name);
  } else if (kind == ZQDATA_TYPE_BYTES && m_pBytes) {
    ZQByteList* p = static_cast<ZQByteList*>(ZQCalloc(1, sizeof(ZQByteList)));
    v.u.byteListVal = p;
    bCopied = p != nullptr;
    if (p && m_pBytes->GetCount()) {
      p->bytes = static_cast<unsigned char*>(ZQMalloc(m_pBytes->GetCount()));
      bCopied = p->bytes != nullptr;
      if (bCopied)
        memcpy(p->bytes, m_pBytes->GetBytes(), m_pBytes->GetCount());
    }
    if (bCopied) {
      p->type = m_pBytes->GetType();
      p->numItems = m_pBytes->GetCount();
    }
  } else if (kind == ZQDATA_TYPE_COORDS && m_pCoords) {
    ZQCoordList* p = static_cast<ZQCoordList*>(ZQCalloc(1, sizeof(ZQCoordList)));
    v.u.coordListVal = p;
    bCopied = p != nullptr;
    uint32_t n = m_pCoords->GetCount();
    if (p && n) {
      p->items = static_cast<ZQCoordStruct*>(ZQCalloc(n, sizeof(ZQCoordStruct)));
      bCopied = p->items != nullptr;
      if (bCopied)
        memcpy(p->items, m_pCoords->GetZQCoordList()->items, n * sizeof(ZQCoordStruct));
    }
    if (bCopied && p)
      p->numItems = n;
  }
  if (!bCopied) {
    FreeZQValueStruct(&pDest->value, 0);
    memset(pDest, 0, sizeof *pDest);
  }
  return bCopied;
}

// ---- definition text ----

const char* CZQPropStruct::ToDefinitionText()
{
  delete m_pText;
  m_pText = new (std::nothrow) CGNString();
  if (!m_pText)
    return "";
  CGNString& out = *m_pText;
  const ZQValueStruct& v = m_prop.value;
  // Room for any real in "%f" form: up to 309 digits before the point.
  char sz[DBL_MAX_10_EXP + 32];
  snprintf(sz, sizeof sz, "%u\\%u\\", unsigned(m_prop.prop), unsigned(v.dataType));
  out = sz;
  switch (v.dataType) {
  case ZQDATA_TYPE_KEYWORD:
    snprintf(sz, sizeof sz, "%u\\", unsigned(v.u.keyNum));
    break;
  case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_TIME_OF_DAY:
  case ZQDATA_TYPE_DATE:
    snprintf(sz, sizeof sz, "%ld\\", long(v.u.intVal));
    break;
  case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
    snprintf(sz, sizeof sz, "%lu\\", static_cast<unsigned long>(v.u.ulongVal));
    break;
  case ZQDATA_TYPE_REAL:
    snprintf(sz, sizeof sz, "%f\\", v.u.realVal);
    break;
  default:
    sz[0] = '\0';
  }
  out += sz;
  if (zfcprop::IsTextKind(v.dataType) || v.dataType == ZQDATA_TYPE_ATTACH) {
    CGNString text(zfcprop::ValueText(v) ? zfcprop::ValueText(v) : "");
    if (v.dataType == ZQDATA_TYPE_CHAR || v.dataType == ZQDATA_TYPE_DIARY) {
      // A line break is one character 1 whatever its form.
      CGNString flat;
      for (const char* p = text; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
          flat += '\x01';
          if (p[0] == '\r' && p[1] == '\n')
            ++p;
        } else {
          flat += *p;
        }
      }
      text = flat;
    }
    snprintf(sz, sizeof sz, "%lu\\", static_cast<unsigned long>(MaxStringLengthOnWinAndUnix(text)));
    out += sz;
    out += text;
    out += '\\';
  } else if (v.dataType == ZQDATA_TYPE_BYTES && m_pBytes) {
    out += m_pBytes->ToText();
  } else if (v.dataType == ZQDATA_TYPE_COORDS && m_pCoords) {
    out += m_pCoords->ToText();
  }
  return out;
}

bool CZQPropStruct::ParseDefinitionText(const char** ppszCursor)
{
  ClearValue();
  m_prop.value.dataType = ZQDATA_TYPE_NULL;
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p)
    return false;
  uint32_t id = uint32_t(atoi(p));
  p = zfc::PastSeparator(p);
  if (!p)
    return false;
  uint32_t kind = uint32_t(atoi(p));
  if (id == 27 && kind == ZQDATA_TYPE_ENUM)
    kind = ZQDATA_TYPE_BITMASK;
  p = zfc::PastSeparator(p);
  *ppszCursor = p;
  if (!p)
    return false;

  ZQValueStruct v{};
  v.dataType = kind;
  CGNString text;
  ZQAttachStruct attach{};
  bool bRead = true;
  switch (kind) {
  case ZQDATA_TYPE_NULL:
    break;
  case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_DATE:
    v.u.intVal = atoi(p);
    break;
  case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_TIME_OF_DAY:
    v.u.intVal = int32_t(atol(p));
    break;
  case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
    v.u.ulongVal = uint32_t(strtoul(p, nullptr, 10));
    break;
  case ZQDATA_TYPE_REAL:
    v.u.realVal = atof(p);
    break;
  case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH:
    bRead = zfc::ReadCountedText(p, text);
    if (bRead && *p == '\\')
      ++p;
    if (bRead && kind == ZQDATA_TYPE_CHAR)
      for (unsigned i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(int(i)) == '\x01')
          text.SetAt2(i, '\n');
    if (kind == ZQDATA_TYPE_ATTACH) {
      attach.name = text.IsEmpty() ? nullptr : const_cast<char*>(static_cast<const char*>(text));
      v.u.attachVal = &attach;
    } else {
      v.u.charVal = text.IsEmpty() ? nullptr : const_cast<char*>(static_cast<const char*>(text));
    }
    break;
  case ZQDATA_TYPE_BYTES: {
    CZQByteList bytes;
    bRead = bytes.Parse(&p);
    ZQByteList list = *bytes.GetZQByteList();
    v.u.byteListVal = &list;
    if (bRead)
      SetValue(kind, v);
    m_prop.prop = id;
    *ppszCursor = p;
    return bRead;
  }
  case ZQDATA_TYPE_COORDS: {
    CZQCoordList coords;
    bRead = coords.ParseText(&p);
    v.u.coordListVal = coords.GetZQCoordList();
    if (bRead)
      SetValue(kind, v);
    m_prop.prop = id;
    *ppszCursor = p;
    return bRead;
  }
  default:
    return false;
  }
  if (!bRead) {
    *ppszCursor = p;
    return false;
  }
  if (zfcprop::IsWordKind(kind) || kind == ZQDATA_TYPE_REAL) {
    p = zfc::PastSeparator(p);
    if (!p) {
      *ppszCursor = p;
      return false;
    }
  }
  SetValue(kind, v);
  m_prop.prop = id;
  *ppszCursor = p;
  return true;
}
