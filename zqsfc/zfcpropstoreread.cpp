// The display property store's readers: a field's common properties and its
// display-instance lines, appended to the arenas while the store loads.
// Every count and length is checked against the text before it is used.
#include "zfcpropstore.h"

#include <cstdlib>
#include <cstring>

#include "genstr.h"
#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfclist.h"
#include "zfcmsg.h"
#include "zfcprop.h"
#include "zfcutil.h"

namespace {

const char kStoreReadSource[] = "zfcpropstore";
const char kStoreInstanceKey[] = " display-instance : ";
const size_t kStoreInstanceKeyLength = 20;

// Kinds whose value word is an offset into the value arena.
bool IsBlockKind(uint32_t kind)
{
  return kind == ZQDATA_TYPE_CHAR || kind == ZQDATA_TYPE_BYTES || kind == ZQDATA_TYPE_COORDS;
}

// A number word of the text. The run time's readers (strtoul, atol, atoi)
// look the thread's locale up at every call, a third of a form's reading;
// they are asked only for what is not a plain run of at most nine digits,
// the form the server writes, for which all three give the run's value.
template <class TCrtRead>
uint32_t ReadWord(const char* p, TCrtRead crtRead)
{
  uint32_t n = 0;
  const char* q = p;
  for (; q - p < 9 && *q >= '0' && *q <= '9'; ++q)
    n = n * 10 + uint32_t(*q - '0');
  if (q == p || (*q >= '0' && *q <= '9'))
    return uint32_t(crtRead(p));
  return n;
}

uint32_t ReadUnsigned(const char* p)
{
  return ReadWord(p, [](const char* s) { return strtoul(s, nullptr, 10); });
}

}  // namespace

bool CZQPropStore::MakeCurrentField(uint32_t fieldId)
{
  const ZQPropStoreField* pField = m_fields.GetCurrent();
  return (pField && pField->key == fieldId) || m_fields.AddField(fieldId);
}

bool CZQPropStore::ReadCommonProps(uint32_t fieldId, const char** ppszCursor)
{
  if (m_bSorted || !ppszCursor || !*ppszCursor || !MakeCurrentField(fieldId) ||
      !m_instances.AddDispInst(m_fields.GetCurrent(), 0))
    return false;
  return ReadPropList(*ppszCursor);
}

bool CZQPropStore::ReadDisplayInstances(uint32_t fieldId, const char** ppszCursor,
                                        CZQStatusList* pStatus)
{
  if (m_bSorted || !ppszCursor || !*ppszCursor)
    return false;
  const char* p = *ppszCursor;
  bool bRead = MakeCurrentField(fieldId);
  while (bRead && strncmp(p, kStoreInstanceKey, kStoreInstanceKeyLength) == 0) {
    CGNString joined;
    const char* pRead = zfc::JoinContinuedLines(p, kStoreInstanceKey, kStoreInstanceKeyLength, joined);
    const char* pCursor = pRead + kStoreInstanceKeyLength;
    uint32_t vui = uint32_t(strtoul(pCursor, nullptr, 10));
    pCursor = zfc::PastSeparator(pCursor);
    bRead = pCursor && m_instances.AddDispInst(m_fields.GetCurrent(), vui) &&
            ReadPropList(pCursor);
    if (bRead && pRead == p)
      p = pCursor;
  }
  *ppszCursor = p;
  if (!bRead && pStatus)
    pStatus->AddMessage(kMsgBadDisplayInstance, ZQRETURN_ERROR);
  return bRead;
}

bool CZQPropStore::ReadPropList(const char*& p)
{
  long nCount = atol(p);
  const char* pNext = zfc::PastSeparator(p);
  if (!pNext || nCount < 0)
    return false;
  p = pNext;
  // Each property takes at least its own separators, so a count beyond the
  // text ends at the first property that is missing.
  for (long i = 0; i < nCount; ++i)
    if (!ReadProp(p))
      return false;
  if (*p == '\n')
    ++p;
  return true;
}

bool CZQPropStore::ReadProp(const char*& p)
{
  uint32_t id = ReadUnsigned(p);
  const char* q = zfc::PastSeparator(p);
  if (!q)
    return false;
  uint32_t kind = ReadWord(q, atoi);
  if (id == 27 && kind == ZQDATA_TYPE_ENUM)
    kind = ZQDATA_TYPE_BITMASK;
  uint32_t expected = GetDisplayPropertyType(id);
  if (kind != expected) {
    ZFC_REPORT(kStoreReadSource);
    // A word read where a known id keeps an offset (or the reverse) would
    // send its getter outside the value arena.
    if (expected != 0 && (IsBlockKind(kind) || IsBlockKind(expected)))
      return false;
  }
  q = zfc::PastSeparator(q);
  if (!q)
    return false;
  uint32_t value = 0;
  int32_t block = 0;
  switch (kind) {
  case ZQDATA_TYPE_NULL:
    break;
  case ZQDATA_TYPE_INTEGER:
    value = ReadWord(q, [](const char* s) { return int32_t(atol(s)); });
    q = zfc::PastSeparator(q);
    break;
  case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
    value = ReadUnsigned(q);
    q = zfc::PastSeparator(q);
    break;
  case ZQDATA_TYPE_CHAR: {
    // The count is the server's; the text is cut to the bytes it covers here.
    CGNString text;
    if (!zfc::ReadCountedText(q, text) || *q != '\\')
      return false;
    ++q;
    for (unsigned i = 0; i < text.GetLength(); ++i)
      if (text.GetAt(int(i)) == '\x01')
        text.SetAt2(i, '\n');
    const char* pszText = text;
    block = m_values.AddText(pszText ? pszText : "", text.GetLength());
    value = uint32_t(block);
    break;
  }
  case ZQDATA_TYPE_BYTES: {
    CZQByteList bytes;
    if (!bytes.Parse(&q))
      return false;
    block = m_values.AddBytes(*bytes.GetZQByteList());
    value = uint32_t(block);
    break;
  }
  case ZQDATA_TYPE_COORDS: {
    CZQCoordList coords;
    if (!coords.ParseText(&q))
      return false;
    block = m_values.AddCoords(*coords.GetZQCoordList());
    value = uint32_t(block);
    break;
  }
  default:
    return false;
  }
  if (!q || block < 0)
    return false;
  p = q;
  return m_props.AddProp(m_instances.GetCurrent(), id, value);
}
