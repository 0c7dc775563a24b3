// One chunk of character-menu text: the level, the menu type and the
// type's fields, each ended by "\". A length counts bytes in the server's
// coding and is checked against the text before anything is allocated
// from it. What a failed chunk built stays in the tree, where the API's
// release function finds it: every pointer is set only once its block is
// complete.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "zfcdecode.h"
#include "zfcmenu.h"
#include "zfcmsg.h"
#include "zfcqual.h"
#include "zfcutil.h"

namespace zfcmenudecode {

constexpr long long kMaxName = 254;
constexpr long long kMaxValue = 255;
constexpr long long kNoLimit = INT64_MAX;
constexpr uint32_t kLastSqlPlainVersion = 4;

// A number field: the decimal at p, then the "\" that ends it.
bool Number(const char*& p, long long& n)
{
  const char* pNext = zfc::PastSeparator(p);
  if (!pNext)
    return false;
  n = zfc::ReadCount(p);
  p = pNext;
  return true;
}

// A length from nMin to nMax, "\", the text, "\"; text holds the text.
int Counted(const char*& p, long long nMin, long long nMax, std::string& text)
{
  long long len = 0;
  if (!Number(p, len) || len < nMin || len > nMax)
    return kMsgMalformedText;
  size_t n = zfc::ClientBytesForCount(p, size_t(len));
  if (p[n] != '\\')
    return kMsgMalformedText;
  text.assign(p, n);
  p += n + 1;
  return 0;
}

// A counted text into a fixed API field, cut there without splitting a
// character.
template <class Name, size_t N>
int CountedName(const char*& p, long long nMin, long long nMax, char (&field)[N])
{
  std::string text;
  if (int rc = Counted(p, nMin, nMax, text))
    return rc;
  Name name(text.c_str());
  snprintf(field, N, "%s", name.GetName());
  return 0;
}

// A counted text into an owned API block (null for an empty text when
// bEmptyIsNull).
int CountedText(const char*& p, long long nMin, long long nMax, char*& pszOut, bool bEmptyIsNull = false)
{
  std::string text;
  if (int rc = Counted(p, nMin, nMax, text))
    return rc;
  if (bEmptyIsNull && text.empty())
    return 0;
  char* psz = static_cast<char*>(ZQMalloc(text.size() + 1));
  if (!psz)
    return kMsgNoMemory;
  memcpy(psz, text.c_str(), text.size() + 1);
  pszOut = psz;
  return 0;
}

// Up to five decimal numbers in one field, separated by anything else.
template <class T>
bool Numbers(const char*& p, T (&out)[5])
{
  const char* pNext = zfc::PastSeparator(p);
  if (!pNext)
    return false;
  const char* pEnd = pNext - 1;
  for (int i = 0; i < 5; ++i) {
    while (p < pEnd && (*p < '0' || *p > '9'))
      ++p;
    if (p == pEnd)
      break;
    unsigned long long n = 0;
    for (; p < pEnd && *p >= '0' && *p <= '9'; ++p)
      n = n < UINT32_MAX ? n * 10 + unsigned(*p - '0') : n;
    out[i] = T(n > UINT32_MAX ? UINT32_MAX : n);
  }
  p = pNext;
  return true;
}

template <class T>
bool Word(const char*& p, T& out)
{
  long long n = 0;
  if (!Number(p, n))
    return false;
  out = T(n);
  return true;
}

int AppendItem(ZQCharMenuList& list, const ZQCharMenuItemStruct& item)
{
  void* pGrown = ZQRealloc(list.items, (list.numItems + 1) * sizeof(ZQCharMenuItemStruct));
  if (!pGrown)
    return kMsgNoMemory;
  list.items = static_cast<ZQCharMenuItemStruct*>(pGrown);
  list.items[list.numItems++] = item;
  return 0;
}

// One item: a value, or (when the chunk ends after the label) an empty
// submenu that the next deeper chunks fill.
int ReadListItem(const char*& p, ZQCharMenuList& list)
{
  ZQCharMenuItemStruct item{};
  if (int rc = CountedName<CZQNameType>(p, 1, kMaxName, item.menuLabel))
    return rc;
  if (*p == '\0') {
    item.menuType = ZQMENU_TYPE_MENU;
    item.u.childMenu = static_cast<ZQCharMenuStruct*>(ZQCalloc(1, sizeof(ZQCharMenuStruct)));
    if (!item.u.childMenu)
      return kMsgNoMemory;
  } else {
    item.menuType = ZQMENU_TYPE_VALUE;
    if (int rc = CountedText(p, 1, kMaxValue, item.u.menuValue))
      return rc;
  }
  int rc = AppendItem(list, item);
  if (rc)
    FreeZQCharMenuItemStruct(&item, false);
  return rc;
}

int ReadQuery(const char*& p, ZQCharMenuQueryStruct& q)
{
  int sort = 0;
  int rc = CountedName<CZQNameType>(p, 1, kMaxName, q.schema);
  if (!rc)
    rc = CountedName<CZQServerNameType>(p, 0, kMaxName, q.server);
  if (rc)
    return rc;
  if (!Numbers(p, q.labelField) || !Word(p, q.valueField) || !Word(p, sort))
    return kMsgMalformedText;
  q.sortOnLabel = sort == 1;
  CZQQualifier qualifier;
  if (!qualifier.ParseText(&p, nullptr))
    return kMsgMenuBadQualifier;
  if (CloneZQQualifierStruct(&q.qualifier, qualifier.GetZQQualifierStruct()))
    return kMsgNoMemory;
  q.sampleSchema[0] = '\0';
  q.sampleServer[0] = '\0';
  return 0;
}

int ReadFile(const char*& p, ZQCharMenuFileStruct& f)
{
  if (!Word(p, f.fileLocation))
    return kMsgMalformedText;
  return CountedText(p, 1, kMaxName, f.filename);
}

int ReadSql(const char*& p, ZQCharMenuSQLStruct& s)
{
  if (int rc = CountedName<CZQServerNameType>(p, 1, kMaxName, s.server))
    return rc;
  if (!Numbers(p, s.labelIndex) || !Word(p, s.valueIndex))
    return kMsgMalformedText;
  if (int rc = CountedText(p, 1, kNoLimit, s.sqlCommand))
    return rc;
  for (char* c = s.sqlCommand; *c; ++c)
    if (*c == '\x01')
      *c = '\n';
  return 0;
}

// The three lists are taken as far as they decode: a malformed list is
// left empty, not an error of the menu.
int ReadServerSide(const char*& p, ZQCharMenuSSStruct& s)
{
  std::string keywords, parameters, fromFields;
  int rc = CountedName<CZQNameType>(p, 1, kMaxName, s.menuName);
  if (!rc)
    rc = Counted(p, 0, kMaxName, keywords);
  if (!rc)
    rc = Counted(p, 0, kMaxName, parameters);
  if (!rc)
    rc = Counted(p, 0, kNoLimit, fromFields);
  if (rc)
    return rc;
  DecodeZQFieldValueListText(keywords.c_str(), &s.keywordList);
  DecodeZQFieldValueListText(parameters.c_str(), &s.parameterList);
  DecodeZQFromFieldListText(fromFields.c_str(), &s.externList);
  rc = CountedText(p, 0, kNoLimit, s.server, true);
  return rc ? rc : CountedText(p, 0, kMaxName, s.schema, true);
}

int ReadDataDictionary(const char*& p, ZQCharMenuDDStruct& d)
{
  if (int rc = CountedName<CZQServerNameType>(p, 1, kMaxName, d.server))
    return rc;
  if (!Word(p, d.nameType) || !Word(p, d.valueFormat) || !Word(p, d.structType))
    return kMsgMalformedText;
  if (d.structType == ZQCHAR_MENU_DD_FORM) {
    int hidden = 0;
    if (!Word(p, d.u.formDefn.schemaType) || !Word(p, hidden))
      return kMsgMalformedText;
    d.u.formDefn.includeHidden = hidden == 1;
  } else if (d.structType == ZQCHAR_MENU_DD_FIELD) {
    if (!Word(p, d.u.fieldDefn.fieldType))
      return kMsgMalformedText;
    return CountedName<CZQNameType>(p, 1, kMaxName, d.u.fieldDefn.schema);
  }
  return 0;
}

}  // namespace zfcmenudecode

CZQMenuChunkDecoder::CZQMenuChunkDecoder(ZQCharMenuStruct* pRoot, uint32_t exportVersion, bool bLimitSql)
    : m_exportVersion(exportVersion), m_bLimitSql(bLimitSql)
{
  m_levels[0] = pRoot;
}

int CZQMenuChunkDecoder::Decode(const char* pszChunk)
{
  const char* p = pszChunk;
  long long level = 0, type = 0;
  if (!p || !zfcmenudecode::Number(p, level) || level < 0 || level > m_nLevel + 1)
    return kMsgMalformedText;
  if (level == m_nLevel + 1) {
    // Deeper: into the submenu of the current list's last item, while the
    // level table has room.
    const ZQCharMenuStruct* pCurrent = m_levels[m_nLevel];
    if (level >= kMaxLevels || pCurrent->menuType != ZQCHAR_MENU_LIST || pCurrent->u.menuList.numItems == 0)
      return kMsgMalformedText;
    const ZQCharMenuItemStruct& last = pCurrent->u.menuList.items[pCurrent->u.menuList.numItems - 1];
    if (last.menuType != ZQMENU_TYPE_MENU || !last.u.childMenu)
      return kMsgMalformedText;
    m_levels[level] = last.u.childMenu;
  }
  m_nLevel = int(level);
  ZQCharMenuStruct& menu = *m_levels[m_nLevel];
  if (!zfcmenudecode::Number(p, type))
    return kMsgMalformedText;
  if (type < ZQCHAR_MENU_NONE || type > ZQCHAR_MENU_DATA_DICTIONARY)
    return kMsgMenuBadType;
  if (menu.menuType == ZQCHAR_MENU_NONE)
    menu.menuType = uint32_t(type);
  else if (menu.menuType != ZQCHAR_MENU_LIST || type != ZQCHAR_MENU_LIST)
    return kMsgMalformedText;
  switch (type) {
    case ZQCHAR_MENU_LIST:
      return zfcmenudecode::ReadListItem(p, menu.u.menuList);
    case ZQCHAR_MENU_QUERY:
      return zfcmenudecode::ReadQuery(p, menu.u.menuQuery);
    case ZQCHAR_MENU_FILE:
      return zfcmenudecode::ReadFile(p, menu.u.menuFile);
    case ZQCHAR_MENU_SQL:
      if (m_bLimitSql && m_exportVersion > zfcmenudecode::kLastSqlPlainVersion)
        return kMsgMalformedText;
      return zfcmenudecode::ReadSql(p, menu.u.menuSQL);
    case ZQCHAR_MENU_SS:
      return zfcmenudecode::ReadServerSide(p, menu.u.menuSS);
    case ZQCHAR_MENU_DATA_DICTIONARY:
      return zfcmenudecode::ReadDataDictionary(p, menu.u.menuDD);
    default:
      return 0;
  }
}
