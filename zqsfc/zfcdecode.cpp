// Decoders of definition-value text into API structures (see zfcdecode.h).
// Counts are bounded by the text left: every item of a list takes at least
// a few characters, so a count that the rest of the text cannot hold is
// refused before its array is allocated.
#include "zfcdecode.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "mbutil.h"
#include "zfcmsg.h"
#include "zfcutil.h"
#include "zfcvalueimpl.h"

namespace {

constexpr unsigned long long kLastDataType = ZQDATA_TYPE_DISPLAY;
// An attachment's name buffer holds 255 bytes and the NUL.
constexpr size_t kAttachNameBuffer = 256;
// The fewest characters one item takes in its list: a field value "1\0\",
// a point "0\0\", a functional amount "0\\0\\", a from-field node
// "1\5\1\1\".
constexpr size_t kFieldValueChars = 4, kPointChars = 4, kFuncAmountChars = 6, kFromFieldChars = 8;

// A number field: the decimal at p (a sign allowed, no digits read as 0),
// ended by the next "\", which p passes.
bool ReadNumberField(const char*& p, long long& n)
{
  const char* pNext = zfc::PastSeparator(p);
  if (!pNext)
    return false;
  n = strtoll(p, nullptr, 10);
  p = pNext;
  return true;
}

// Whether the text at p holds count items of at least perItem characters
// each; looks no further than those characters, so that reading a list
// stays linear in its text.
bool TextHolds(const char* p, unsigned long long count, size_t perItem)
{
  if (count > SIZE_MAX / perItem)
    return false;
  size_t need = size_t(count) * perItem;
  return strnlen(p, need) == need;
}

// A count whose items, each at least perItem characters, fit in the text
// left.
bool ReadCountField(const char*& p, long long& n, size_t perItem)
{
  return ReadNumberField(p, n) && n >= 0 && TextHolds(p, static_cast<unsigned long long>(n), perItem);
}

bool ReadInt32Field(const char*& p, int32_t& n)
{
  long long v = 0;
  if (!ReadNumberField(p, v) || v < INT32_MIN || v > int64_t(UINT32_MAX))
    return false;
  n = int32_t(uint32_t(v));
  return true;
}

// A counted text ended by "\": an owned copy of exactly the counted
// characters.
int ReadCountedField(const char*& p, char** ppText)
{
  long long len = 0;
  if (!ReadCountField(p, len, 1))
    return kMsgMalformedText;
  size_t n = zfc::ClientBytesForCount(p, size_t(len));
  if (p[n] != '\\')
    return kMsgMalformedText;
  char* pText = static_cast<char*>(ZQMalloc(n + 1));
  if (!pText)
    return kMsgNoMemory;
  memcpy(pText, p, n);
  pText[n] = '\0';
  *ppText = pText;
  p += n + 1;
  return 0;
}

int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// n bytes as 2 x n hexadecimal digits of either case, then "\"; the caller
// has checked that the text holds them. Null bytes for n 0.
int ReadHexField(const char*& p, size_t n, unsigned char** ppBytes)
{
  for (size_t i = 0; i < 2 * n; ++i)
    if (HexDigit(p[i]) < 0)
      return kMsgMalformedText;
  if (p[2 * n] != '\\')
    return kMsgMalformedText;
  if (n > 0) {
    unsigned char* pBytes = static_cast<unsigned char*>(ZQMalloc(n));
    if (!pBytes)
      return kMsgNoMemory;
    for (size_t i = 0; i < n; ++i)
      pBytes[i] = static_cast<unsigned char>(HexDigit(p[2 * i]) * 16 + HexDigit(p[2 * i + 1]));
    *ppBytes = pBytes;
  }
  p += 2 * n + 1;
  return 0;
}

int ReadByteList(const char*& p, ZQValueStruct& value)
{
  long long type = 0, size = 0;
  if (!ReadNumberField(p, type) || !ReadCountField(p, size, 2))
    return kMsgMalformedText;
  auto* pList = static_cast<ZQByteList*>(ZQCalloc(1, sizeof(ZQByteList)));
  if (!pList)
    return kMsgNoMemory;
  value.u.byteListVal = pList;
  pList->type = uint32_t(type);
  int rc = ReadHexField(p, size_t(size), &pList->bytes);
  if (rc == 0)
    pList->numItems = uint32_t(size);
  return rc;
}

int ReadAttachment(const char*& p, ZQValueStruct& value)
{
  int32_t origSize = 0, compSize = 0, locType = 0;
  if (!ReadInt32Field(p, origSize) || !ReadInt32Field(p, compSize) || origSize < 0 || compSize < 0)
    return kMsgMalformedText;
  const char* pNameEnd = mbstrchr(p, '\\');
  if (!pNameEnd || size_t(pNameEnd - p) >= kAttachNameBuffer)
    return kMsgMalformedText;
  const char* pName = p;
  p = pNameEnd + 1;
  if (!ReadInt32Field(p, locType))
    return kMsgMalformedText;
  auto* pAttach = static_cast<ZQAttachStruct*>(ZQCalloc(1, sizeof(ZQAttachStruct)));
  if (!pAttach)
    return kMsgNoMemory;
  value.u.attachVal = pAttach;
  pAttach->name = static_cast<char*>(ZQCalloc(1, kAttachNameBuffer));
  if (!pAttach->name)
    return kMsgNoMemory;
  memcpy(pAttach->name, pName, size_t(pNameEnd - pName));
  pAttach->origSize = origSize;
  pAttach->compSize = compSize;
  pAttach->loc.locType = uint32_t(locType);
  if (locType != ZQLOC_BUFFER || compSize < 1)
    return 0;
  if (!TextHolds(p, static_cast<unsigned long long>(compSize), 2))
    return kMsgMalformedText;
  int rc = ReadHexField(p, size_t(compSize), &pAttach->loc.u.buf.buffer);
  if (rc == 0)
    pAttach->loc.u.buf.bufSize = uint32_t(compSize);
  return rc;
}

// A counted code, at most three characters of it kept.
int ReadCodeField(const char*& p, ZQCurrencyCodeType& code)
{
  char* pCode = nullptr;
  int rc = ReadCountedField(p, &pCode);
  if (rc == 0)
    zfcvalue::CopyCode(code, pCode);
  ZQFree(pCode);
  return rc;
}

// The value class's layout: an unused number, the counted amount and code,
// the conversion date, the count of functional amounts and each amount
// with its code.
int ReadCurrency(const char*& p, ZQValueStruct& value)
{
  long long unused = 0, count = 0;
  if (!ReadNumberField(p, unused))
    return kMsgMalformedText;
  auto* pCur = static_cast<ZQCurrencyStruct*>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
  if (!pCur)
    return kMsgNoMemory;
  value.u.currencyVal = pCur;
  int rc = ReadCountedField(p, &pCur->value);
  if (rc == 0)
    rc = ReadCodeField(p, pCur->currencyCode);
  if (rc != 0)
    return rc;
  if (!ReadInt32Field(p, pCur->conversionDate) || !ReadCountField(p, count, kFuncAmountChars))
    return kMsgMalformedText;
  if (count == 0)
    return 0;
  auto* pItems = static_cast<ZQFuncCurrencyStruct*>(ZQCalloc(size_t(count), sizeof(ZQFuncCurrencyStruct)));
  if (!pItems)
    return kMsgNoMemory;
  pCur->funcList.items = pItems;
  pCur->funcList.numItems = uint32_t(count);
  for (long long i = 0; i < count && rc == 0; ++i) {
    rc = ReadCountedField(p, &pItems[i].value);
    if (rc == 0)
      rc = ReadCodeField(p, pItems[i].currencyCode);
  }
  return rc;
}

int ReadCoordinates(const char*& p, ZQValueStruct& value)
{
  long long count = 0;
  if (!ReadCountField(p, count, kPointChars))
    return kMsgMalformedText;
  auto* pList = static_cast<ZQCoordList*>(ZQCalloc(1, sizeof(ZQCoordList)));
  if (!pList)
    return kMsgNoMemory;
  value.u.coordListVal = pList;
  if (count == 0) {
    // The coordinate list writes an empty list with a second "\".
    if (*p == '\\')
      ++p;
    return 0;
  }
  auto* pPoints = static_cast<ZQCoordStruct*>(ZQCalloc(size_t(count), sizeof(ZQCoordStruct)));
  if (!pPoints)
    return kMsgNoMemory;
  pList->items = pPoints;
  pList->numItems = uint32_t(count);
  for (long long i = 0; i < count; ++i)
    if (!ReadInt32Field(p, pPoints[i].x) || !ReadInt32Field(p, pPoints[i].y))
      return kMsgMalformedText;
  return 0;
}

int ReadData(const char*& p, ZQValueStruct& value)
{
  switch (value.dataType) {
  case ZQDATA_TYPE_NULL:
    return 0;
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
  case ZQDATA_TYPE_ULONG:
    return ReadInt32Field(p, value.u.intVal) ? 0 : kMsgMalformedText;
  case ZQDATA_TYPE_REAL: {
    const char* pNext = zfc::PastSeparator(p);
    if (!pNext)
      return kMsgMalformedText;
    zfcvalue::ReadReal(p, value.u.realVal);
    p = pNext;
    return 0;
  }
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    return ReadCountedField(p, &value.u.charVal);
  case ZQDATA_TYPE_BYTES:
    return ReadByteList(p, value);
  case ZQDATA_TYPE_ATTACH:
    return ReadAttachment(p, value);
  case ZQDATA_TYPE_CURRENCY:
    return ReadCurrency(p, value);
  case ZQDATA_TYPE_COORDS:
    return ReadCoordinates(p, value);
  default:
    return kMsgMalformedText;
  }
}

// A number of one to ten digits ended by "\".
bool ReadDigitsField(const char*& p, unsigned long long& n)
{
  size_t d = 0;
  while (d <= 10 && isdigit(static_cast<unsigned char>(p[d])))
    ++d;
  if (d == 0 || d > 10 || p[d] != '\\')
    return false;
  n = strtoull(p, nullptr, 10);
  p += d + 1;
  return true;
}

int ReadFromFieldNode(const char*& p, ZQQualifierStruct& node)
{
  unsigned long long unused = 0, kind = 0, length = 0;
  if (!ReadDigitsField(p, unused) || unused == 0 || !ReadDigitsField(p, kind) ||
      kind != ZQCOND_FROM_FIELD || !ReadDigitsField(p, length) || length == 0 || length > 10)
    return kMsgMalformedText;
  const char* pId = p;
  unsigned long long id = 0;
  if (!ReadDigitsField(p, id) || size_t(p - pId) != length + 1 || id > UINT32_MAX)
    return kMsgMalformedText;
  node.operation = ZQCOND_FROM_FIELD;
  node.u.fieldId = ZQInternalId(id);
  return 0;
}

// count items read by readItem into a new zeroed array; when an item fails,
// the items read before it are released with releaseItem and nothing is
// kept.
template <class Item, class Read, class Release>
int DecodeItems(const char*& p, size_t count, Item** ppItems, Read readItem, Release releaseItem)
{
  *ppItems = nullptr;
  if (count == 0)
    return 0;
  auto* pItems = static_cast<Item*>(ZQCalloc(count, sizeof(Item)));
  if (!pItems)
    return kMsgNoMemory;
  for (size_t i = 0; i < count; ++i) {
    int rc = readItem(p, pItems[i]);
    if (rc != 0) {
      for (size_t j = 0; j < i; ++j)
        releaseItem(pItems[j]);
      ZQFree(pItems);
      return rc;
    }
  }
  *ppItems = pItems;
  return 0;
}

}  // namespace

int DecodeZQValueText(const char** ppszCursor, ZQValueStruct* pValue)
{
  if (!ppszCursor || !*ppszCursor || !pValue)
    return kMsgBadTextOrCount;
  memset(pValue, 0, sizeof *pValue);
  const char* p = *ppszCursor;
  while (*p == ' ' || *p == '\t')
    ++p;
  if (!isdigit(static_cast<unsigned char>(*p)) || !mbstrchr(p, '\\'))
    return kMsgMalformedText;
  unsigned long long dataType = strtoull(p, nullptr, 10);
  if (dataType > kLastDataType)
    return kMsgBadDataType;
  p = zfc::PastSeparator(p);
  ZQValueStruct value = {};
  value.dataType = uint32_t(dataType);
  int rc = ReadData(p, value);
  if (rc != 0) {
    FreeZQValueStruct(&value, false);
    return rc;
  }
  *pValue = value;
  *ppszCursor = p;
  return 0;
}

int DecodeZQFieldValueText(const char** ppszCursor, ZQFieldValueStruct* pFieldValue)
{
  if (!ppszCursor || !*ppszCursor || !pFieldValue)
    return kMsgBadTextOrCount;
  memset(pFieldValue, 0, sizeof *pFieldValue);
  const char* p = *ppszCursor;
  const char* pValue = zfc::PastSeparator(p);
  if (!pValue)
    return kMsgMalformedText;
  int rc = DecodeZQValueText(&pValue, &pFieldValue->value);
  if (rc != 0)
    return rc;
  pFieldValue->fieldId = ZQInternalId(strtoul(p, nullptr, 10));
  *ppszCursor = pValue;
  return 0;
}

int DecodeZQFieldValueListText(const char* pszText, ZQFieldValueList* pList)
{
  if (!pList)
    return kMsgBadTextOrCount;
  pList->numItems = 0;
  pList->items = nullptr;
  if (!pszText)
    return kMsgBadTextOrCount;
  const char* p = pszText;
  long long count = 0;
  if (!ReadCountField(p, count, kFieldValueChars))
    return kMsgMalformedText;
  int rc = DecodeItems(
      p, size_t(count), &pList->items,
      [](const char*& q, ZQFieldValueStruct& item) { return DecodeZQFieldValueText(&q, &item); },
      [](ZQFieldValueStruct& item) { FreeZQValueStruct(&item.value, false); });
  if (rc == 0)
    pList->numItems = uint32_t(count);
  return rc;
}

int DecodeZQFromFieldListText(const char* pszText, ZQQualifierList* pList)
{
  if (!pList)
    return kMsgBadTextOrCount;
  pList->numItems = 0;
  pList->items = nullptr;
  if (!pszText)
    return kMsgBadTextOrCount;
  if (!*pszText)
    return 0;
  const char* p = pszText;
  unsigned long long count = 0;
  if (!ReadDigitsField(p, count))
    return kMsgBadTextOrCount;
  if (count == 0 || !TextHolds(p, count, kFromFieldChars))
    return kMsgMalformedText;
  // From-field nodes own nothing.
  int rc = DecodeItems(p, size_t(count), &pList->items, ReadFromFieldNode, [](ZQQualifierStruct&) {});
  if (rc == 0)
    pList->numItems = uint32_t(count);
  return rc;
}
