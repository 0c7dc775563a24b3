// Typed values (see zfcvalue.h).
#include "zfcvalue.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>

#include "mbutil.h"
#include "osfile.h"
#include <sys/stat.h>
#include "zfcbytes.h"
#include "zfccoord.h"
#include "oskeepawake.h"
#include "zfcmsg.h"
#include "zfcutil.h"
#include "zqcopy.h"
#include "zfcvalueimpl.h"
#include "gncurncy.h"

namespace zfcvalue {

const char kSource[] = "zfcvalue";

const ZQKeywordRow kKeywords[] = {
    {0, "DEFAULT"},        {1, "USER"},           {2, "TIMESTAMP"},
    {3, "TIME"},           {4, "DATE"},           {5, "SCHEMA"},
    {6, "SERVER"},         {7, "WEEKDAY"},        {8, "GROUPS"},
    {9, "OPERATION"},      {10, "HARDWARE"},      {11, "OS"},
    {12, "DATABASE"},      {13, "LASTID"},        {14, "LASTCOUNT"},
    {15, "VERSION"},       {16, "VUI"},           {-1, "NULL"},
    {17, "GUIDETEXT"},     {18, "FIELDHELP"},     {19, "GUIDE"},
    {20, "APPLICATION"},   {21, "LOCALE"},        {24, "ROWSELECTED"},
    {22, "CLIENT-TYPE"},   {23, "SCHEMA-ALIAS"},  {25, "ROWCHANGED"},
    {26, "BROWSER"},       {27, "VUI-TYPE"},      {28, "TCPPORT"},
    {29, "HOMEURL"},       {30, "ROLES"},         {31, "EVENTTYPE"},
    {32, "EVENTSRCWINID"}, {33, "CURRENTWINID"},  {34, "LASTOPENEDWINID"},
    {35, "INBULKTRANSACTION"}, {36, "FIELDID"},   {37, "FIELDNAME"},
    {38, "FIELDLABEL"},    {39, "SERVERTIMESTAMP"}, {40, "GROUPIDS"},
    {41, "NO"},
};
static_assert(sizeof kKeywords / sizeof kKeywords[0] == 43);

// Ids of keyword texts are below this.
const int kKeywordLimit = 42;

const CGNString& EmptyString()
{
  static const CGNString s;
  return s;
}

// The real in the locale-neutral form: "." as decimal point, and as many
// digits as reading it back needs.
void FormatNeutralReal(CGNString& text, double x)
{
  char sz[64];
  snprintf(sz, sizeof sz, "%.15g", x);
  if (strtod(sz, nullptr) != x)
    snprintf(sz, sizeof sz, "%.17g", x);
  char* pPoint = strchr(sz, LocaleDecimalPoint());
  if (pPoint)
    *pPoint = '.';
  text = sz;
}

}  // namespace zfcvalue

namespace zfcvalue {

// Amount and code of a currency text, as the common library splits it.
void SplitCurrency(const char* pszText, CGNString& amount, CGNString& code)
{
  CGNCurrency currency{CGNString(pszText ? pszText : "")};
  amount = currency.GetDecimalPortion();
  code = currency.GetCodePortion();
}

// The text form of an amount and a code, as a reader shows them.
CGNString CurrencyText(const char* pszAmount, const char* pszCode)
{
  CGNString amount(pszAmount ? pszAmount : ""), code(pszCode ? pszCode : "");
  CGNCurrency currency;
  currency.UpdateDecimalPortion(amount);
  currency.UpdateCodePortion(code);
  CGNString text(currency.GetBuffer());
  OSClientFormatString(text);
  return text;
}

}  // namespace zfcvalue

// ---- keywords and real formatting ----

const ZQKeywordRow* GetKeywordTable(int* pnRows)
{
  if (pnRows)
    *pnRows = int(sizeof zfcvalue::kKeywords / sizeof zfcvalue::kKeywords[0]);
  return zfcvalue::kKeywords;
}

const char* GetKeywordName(int32_t id)
{
  for (const ZQKeywordRow& row : zfcvalue::kKeywords) {
    if (row.id == id)
      return row.name;
  }
  return nullptr;
}

bool ParseKeywordText(const char* pszText, int32_t& id)
{
  if (!pszText)
    return false;
  size_t n = strlen(pszText);
  if (n < 2 || pszText[0] != '$' || pszText[n - 1] != '$' || n - 2 > 254)
    return false;
  CGNString inner;
  inner.CopyNBytes(pszText + 1, unsigned(n - 2));
  const char* p = inner;
  if (strcmp(p, "--1") == 0 || strcmp(p, "--2") == 0) {
    id = -(p[2] - '0');
    return true;
  }
  if (p[0] != '-' || !p[1] || strspn(p + 1, "0123456789") != strlen(p + 1) || strlen(p + 1) > 9)
    return false;
  id = int32_t(atol(p + 1));
  return id < zfcvalue::kKeywordLimit;
}

void FormatRealText(CGNString& text, double x, int nPrecision, bool bScientific)
{
  char sz[400];
  double a = fabs(x);
  if (bScientific && ((a > 0 && a < 0.000001) || a > 999999999)) {
    if (nPrecision == -1)
      snprintf(sz, sizeof sz, "%lg", x);
    else
      snprintf(sz, sizeof sz, "%.*lg", nPrecision + 1, x);
  } else if (nPrecision != -1) {
    snprintf(sz, sizeof sz, "%.*lf", nPrecision, x);
  } else {
    snprintf(sz, sizeof sz, "%lf", x);
    if (strchr(sz, zfcvalue::LocaleDecimalPoint())) {
      size_t n = strlen(sz);
      while (n && sz[n - 1] == '0')
        sz[--n] = '\0';
    }
  }
  text = sz;
}

// ---- construction and copying ----

CZQValueStruct::CZQValueStruct() : m_api{} {}

CZQValueStruct::CZQValueStruct(const CZQValueStruct& src) : m_api{}
{
  CopyFrom(src);
  m_nErrorCode = src.m_nErrorCode;
  m_bExplicitNull = src.m_bExplicitNull;
}

CZQValueStruct& CZQValueStruct::operator=(const CZQValueStruct& src)
{
  if (this == &src)
    return *this;
  Reset();
  // A text goes into the text this value already owns: a value given text
  // after text (a report's rows) keeps one buffer.
  CGNString* pText = src.m_pText ? m_pText : nullptr;
  if (pText)
    m_pText = nullptr;
  DeleteOwned();
  m_pText = pText;
  CopyFrom(src);
  return *this;
}

void CZQValueStruct::AssignCopy(const CZQValueStruct& src)
{
  *this = src;
  m_nErrorCode = src.m_nErrorCode;
  m_bExplicitNull = src.m_bExplicitNull;
}

CZQValueStruct::~CZQValueStruct()
{
  Reset();
  DeleteOwned();
}

void CZQValueStruct::CopyFrom(const CZQValueStruct& src)
{
  switch (src.m_api.dataType) {
  case ZQDATA_TYPE_BYTES:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_CURRENCY:
  case ZQDATA_TYPE_COORDS:
    if (CopyZQValue(&m_api, &src.m_api) != ZQCOPY_OK) {
      ZFC_REPORT(zfcvalue::kSource);
      m_api = ZQValueStruct{};
      m_api.dataType = src.m_api.dataType;
    }
    break;
  default:
    m_api = src.m_api;
    // A text type's pointer is re-pointed at this value's own text.
    if (src.IsTextType())
      m_api.u.charVal = nullptr;
    break;
  }
  if (src.m_pText) {
    CGNString& text = Text();
    text = *src.m_pText;
    // A text kept from before that could not take the copy is emptied, not
    // shown as this value's.
    if (text.GetLength() != src.m_pText->GetLength())
      text.Empty();
  }
  m_pNames = src.m_pNames;
  if (src.m_pDiaryHistory)
    SetDiaryHistory(*src.m_pDiaryHistory);
  if (src.m_pErrorArg)
    SetError(src.m_nErrorNum, *src.m_pErrorArg, 0);
  m_nErrorNum = src.m_nErrorNum;
  m_nPrecision = src.m_nPrecision;
  m_nDateFormat = src.m_nDateFormat;
  m_bWindowFlag = src.m_bWindowFlag;
}

void CZQValueStruct::DeleteOwned()
{
  m_pNames.reset();
  delete m_pText;
  delete m_pDiaryHistory;
  delete m_pErrorArg;
  m_pText = m_pDiaryHistory = m_pErrorArg = nullptr;
}

bool CZQValueStruct::IsTextType() const
{
  switch (m_api.dataType) {
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    return true;
  default:
    return false;
  }
}

CGNString& CZQValueStruct::Text()
{
  if (!m_pText)
    m_pText = new CGNString();
  return *m_pText;
}

void CZQValueStruct::Reset()
{
  OSKeepAwake awake(1);
  // The text types' pointer is the owned text's, not the API heap's.
  if (IsTextType())
    m_api.u.charVal = nullptr;
  FreeZQValueStruct(&m_api, 0);
  m_api = ZQValueStruct{};
  ClearError();
}

CZQValueStruct& CZQValueStruct::SetNull()
{
  Reset();
  // A null holds no text: readers of the text see it empty.
  delete m_pText;
  m_pText = nullptr;
  m_bExplicitNull = false;
  return *this;
}

// ---- accessors ----

const CGNString& CZQValueStruct::GetCharString() const
{
  return m_pText ? *m_pText : zfcvalue::EmptyString();
}

const CZQNameList& CZQValueStruct::GetEnumNames() const
{
  static const CZQNameList empty;
  return m_pNames ? *m_pNames : empty;
}

void CZQValueStruct::SetEnumNames(const CZQNameList& names)
{
  if (&names == m_pNames.get())
    return;
  auto pNames = std::make_shared<CZQNameList>();
  pNames->Assign(names);
  m_pNames = std::move(pNames);
}

const CGNString& CZQValueStruct::GetDiaryHistory() const
{
  return m_pDiaryHistory ? *m_pDiaryHistory : zfcvalue::EmptyString();
}

void CZQValueStruct::SetDiaryHistory(const char* pszHistory)
{
  if (!m_pDiaryHistory)
    m_pDiaryHistory = new CGNString();
  *m_pDiaryHistory = pszHistory;
}

CZQValueStruct& CZQValueStruct::SetPrecision(int nPrecision)
{
  m_nPrecision = nPrecision;
  return *this;
}

// ---- typed setters ----

void CZQValueStruct::SetKeyword(int32_t id)
{
  Retype(ZQDATA_TYPE_KEYWORD).u.keyNum = uint32_t(id);
}

void CZQValueStruct::SetInteger(int32_t n)
{
  Retype(ZQDATA_TYPE_INTEGER).u.intVal = n;
}

void CZQValueStruct::SetReal(double x)
{
  Retype(ZQDATA_TYPE_REAL).u.realVal = x;
}

ZQValueStruct& CZQValueStruct::Retype(uint32_t dataType)
{
  Reset();
  m_api.dataType = dataType;
  return m_api;
}

void CZQValueStruct::SetTextValue(uint32_t dataType, const char* pszText)
{
  Retype(dataType);
  Text() = pszText;
}

void CZQValueStruct::SetChar(const char* pszText, bool bEmptyIsNull)
{
  if (!pszText || (bEmptyIsNull && !*pszText))
    SetNull();
  else
    SetTextValue(ZQDATA_TYPE_CHAR, pszText);
}

void CZQValueStruct::SetDiary(const char* pszText)
{
  if (!pszText || !*pszText)
    SetNull();
  else
    SetTextValue(ZQDATA_TYPE_DIARY, pszText);
}

void CZQValueStruct::SetTextKeepingType(const char* pszText)
{
  if (IsTextType())
    Text() = pszText;
}

void CZQValueStruct::SetView(const char* pszText)
{
  SetTextValue(ZQDATA_TYPE_VIEW, pszText ? pszText : "");
}

void CZQValueStruct::SetDisplay(const char* pszText)
{
  SetTextValue(ZQDATA_TYPE_DISPLAY, pszText ? pszText : "");
}

void CZQValueStruct::SetEnum(uint32_t index)
{
  Retype(ZQDATA_TYPE_ENUM).u.enumVal = index;
}

void CZQValueStruct::SetEnumFromText(const char* pszText)
{
  if (!pszText || !*pszText)
    SetNull();
  else
    SetEnum(uint32_t(strtoul(pszText, nullptr, 10)));
}

void CZQValueStruct::SetTime(int32_t seconds)
{
  if (seconds < 0) {
    SetError(kMsgDateRange, "", 0);
    return;
  }
  Retype(ZQDATA_TYPE_TIME).u.timeVal = seconds;
}

void CZQValueStruct::SetBitmask(uint32_t mask)
{
  Retype(ZQDATA_TYPE_BITMASK).u.maskVal = mask;
}

void CZQValueStruct::SetCopyOf(const ZQValueStruct& src)
{
  Reset();
  if (CopyZQValue(&m_api, &src) != ZQCOPY_OK)
    SetNull();
}

void CZQValueStruct::SetByteList(const CZQByteList& bytes)
{
  ZQByteList view{};
  bytes.Export(&view);
  ZQValueStruct src{};
  src.dataType = ZQDATA_TYPE_BYTES;
  src.u.byteListVal = &view;
  SetCopyOf(src);
}

void CZQValueStruct::SetDate(int32_t day)
{
  Retype(ZQDATA_TYPE_DATE).u.dateVal = day;
}

void CZQValueStruct::SetTimeOfDay(int32_t seconds)
{
  if (seconds < 0 || seconds > 86399) {
    SetError(kMsgTimeRange, "", 0);
    return;
  }
  Retype(ZQDATA_TYPE_TIME_OF_DAY).u.timeOfDayVal = seconds;
}

void CZQValueStruct::SetUnsigned(uint32_t n)
{
  Retype(ZQDATA_TYPE_ULONG).u.ulongVal = n;
}

void CZQValueStruct::SetCoordList(const CZQCoordList& points)
{
  ZQValueStruct src{};
  src.dataType = ZQDATA_TYPE_COORDS;
  src.u.coordListVal = const_cast<ZQCoordList*>(points.GetZQCoordList());
  SetCopyOf(src);
}

// ---- typed text ----

void CZQValueStruct::SetIntegerFromText(const char* pszText)
{
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  char* pEnd = nullptr;
  strtol(t, &pEnd, 10);
  if (*pEnd) {
    double x = strtod(t, &pEnd);
    if (*pEnd) {
      SetChar(t, true);
      SetError(kMsgNotNumber, t, 0);
      return;
    }
    double whole = 0;
    modf(x, &whole);
    if (whole > 2147483647.0 || whole < -2147483647.0) {
      SetChar(t, true);
      SetError(kMsgNumberRange, t, 0);
    } else {
      SetInteger(int32_t(whole));
    }
    return;
  }
  errno = 0;
  long n = strtol(t, &pEnd, 10);
  if (!*pEnd && errno != ERANGE && n > -2147483647L - 1 && n <= 2147483647L) {
    SetInteger(int32_t(n));
  } else {
    SetChar(t, true);
    SetError(kMsgNumberRange, t, 0);
  }
}

void CZQValueStruct::SetRealFromText(const char* pszText)
{
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  CGNString t;
  CGNString(pszText).LeftRightTrim(t);
  char* pEnd = nullptr;
  const double d = strtod(t, &pEnd);
  // A number no real can hold ("1e400", "inf", "nan") is no value: kept as
  // infinity it would reach the server as one.
  if (!std::isfinite(d)) {
    SetNull();
    SetError(1545, t, 0);
    return;
  }
  SetReal(d);
  if (*pEnd)
    SetError(kMsgRealFormat, t, 0);
}

void CZQValueStruct::SetUnsignedFromText(const char* pszText)
{
  if (!pszText || !*pszText) {
    SetNull();
    return;
  }
  char* pEnd = nullptr;
  unsigned long n = strtoul(pszText, &pEnd, 10);
  if (*pEnd)
    SetError(kMsgNotNumber, pszText, 0);
  else
    SetUnsigned(uint32_t(n));
}

// ---- attachments, byte lists, coordinates, currency parts ----

void CZQValueStruct::SetAttachment(const char* pszPath, int32_t origSize, int32_t compSize,
                                   uint32_t locType)
{
  if (!pszPath || !*pszPath) {
    SetNull();
    return;
  }
  Reset();
  ZQAttachStruct* pAttach = static_cast<ZQAttachStruct*>(ZQCalloc(1, sizeof(ZQAttachStruct)));
  if (!pAttach)
    return;
  Text() = pszPath;
  pAttach->name = zfcvalue::ApiStrDup(OSGetFileFromPath(Text()));
  pAttach->origSize = origSize;
  pAttach->compSize = compSize;
  // Any location but a buffer is the path: typed as a file name, so that
  // the API's Free releases it.
  pAttach->loc.locType = locType == ZQLOC_BUFFER ? ZQLOC_BUFFER : ZQLOC_FILENAME;
  if (locType != ZQLOC_BUFFER)
    pAttach->loc.u.filename = zfcvalue::ApiStrDup(pszPath);
  m_api.dataType = ZQDATA_TYPE_ATTACH;
  m_api.u.attachVal = pAttach;
}

void CZQValueStruct::SetAttachmentFromFile(const char* pszPath)
{
  struct _stat st = {};
  int32_t nSize = pszPath && OSFileStat(CGNString(pszPath), st) == 0 ? int32_t(st.st_size) : 0;
  SetAttachment(pszPath, nSize, nSize, ZQLOC_FILENAME);
}

void CZQValueStruct::SetAttachmentFromValue(const char* pszPath, const CZQValueStruct& other)
{
  const ZQValueStruct& o = other.m_api;
  if (o.dataType == ZQDATA_TYPE_ATTACH && o.u.attachVal) {
    const ZQAttachStruct& a = *o.u.attachVal;
    // Copied first: the other value may be this one.
    int32_t orig = a.origSize, comp = a.compSize;
    uint32_t loc = a.loc.locType;
    SetAttachment(pszPath, orig, comp, loc);
  } else if (!o.u.attachVal || o.dataType == ZQDATA_TYPE_CHAR) {
    SetAttachment(pszPath, 0, 0, ZQLOC_FILENAME);
  }
}

void CZQValueStruct::GetAttachmentInfo(CGNString& name, int32_t& origSize, int32_t& compSize,
                                       uint32_t& locType, CGNString& path) const
{
  if (!m_pText || m_pText->IsEmpty()) {
    name.Empty();
    path.Empty();
    origSize = compSize = 0;
    locType = 0;
    return;
  }
  const ZQAttachStruct* p =
      m_api.dataType == ZQDATA_TYPE_ATTACH ? m_api.u.attachVal : nullptr;
  if (p) {
    name = OSGetFileFromPath(*m_pText);
    if (p->origSize)
      origSize = p->origSize;
    if (p->compSize)
      compSize = p->compSize;
    if (p->loc.locType)
      locType = p->loc.locType;
  }
  path = *m_pText;
}

void CZQValueStruct::GetByteList(CZQByteList& bytes) const
{
  if (m_api.dataType == ZQDATA_TYPE_BYTES && m_api.u.byteListVal)
    bytes = *m_api.u.byteListVal;
}

void CZQValueStruct::GetCoordList(CZQCoordList& points) const
{
  if (m_api.dataType == ZQDATA_TYPE_COORDS && m_api.u.coordListVal)
    points.Copy(*m_api.u.coordListVal);
}

ZQCurrencyStruct* CZQValueStruct::CurrencyStruct()
{
  if (m_api.dataType == ZQDATA_TYPE_CURRENCY && m_api.u.currencyVal)
    return m_api.u.currencyVal;
  // The structure only ever hangs off a value typed currency, so that the
  // release of the value finds it.
  Reset();
  m_api.dataType = ZQDATA_TYPE_CURRENCY;
  m_api.u.currencyVal =
      static_cast<ZQCurrencyStruct*>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
  return m_api.u.currencyVal;
}

void CZQValueStruct::SetCurrencyConversionDate(int32_t date)
{
  if (date < 0) {
    SetError(kMsgDateRange, "", 0);
    return;
  }
  if (ZQCurrencyStruct* p = CurrencyStruct())
    p->conversionDate = date;
}

void CZQValueStruct::GetCurrencyParts(CGNString& amount, CGNString& code, int32_t& date) const
{
  const ZQCurrencyStruct* p =
      m_api.dataType == ZQDATA_TYPE_CURRENCY ? m_api.u.currencyVal : nullptr;
  if (!m_pText || m_pText->IsEmpty() || !p) {
    amount.Empty();
    code.Empty();
    date = 0;
    return;
  }
  amount = p->value ? p->value : "";
  code = p->currencyCode;
  date = p->conversionDate;
}

const ZQCurrencyStruct* CZQValueStruct::GetCurrency() const
{
  return m_api.dataType == ZQDATA_TYPE_CURRENCY ? m_api.u.currencyVal : nullptr;
}

void CZQValueStruct::GetFirstFunctionalCurrencyCode(CGNString& code) const
{
  const ZQCurrencyStruct* p = GetCurrency();
  if (p && p->funcList.numItems && p->funcList.items)
    code = p->funcList.items[0].currencyCode;
  else
    code.Empty();
}

void CZQValueStruct::GetFunctionalCurrencyValue(const char* pszCode, CGNString& amount) const
{
  amount.Empty();
  const ZQCurrencyStruct* p = GetCurrency();
  for (uint32_t i = 0; p && p->funcList.items && pszCode && i < p->funcList.numItems; ++i) {
    const ZQFuncCurrencyStruct& f = p->funcList.items[i];
    if (strcmp(f.currencyCode, pszCode) == 0) {
      amount = f.value ? f.value : "";
      return;
    }
  }
}

// ---- exchange with API values ----

ZQValueStruct* CZQValueStruct::GetZQValueStruct()
{
  if (IsTextType()) {
    m_api.u.charVal = const_cast<char*>(GetCharValue());
  } else if (m_api.dataType == ZQDATA_TYPE_ATTACH) {
    if (!m_api.u.attachVal)
      m_api.u.attachVal = static_cast<ZQAttachStruct*>(ZQCalloc(1, sizeof(ZQAttachStruct)));
    if (ZQAttachStruct* p = m_api.u.attachVal) {
      ZQFree(p->name);
      p->name = zfcvalue::ApiStrDup(OSGetFileFromPath(GetCharString()));
      if (p->loc.locType != ZQLOC_BUFFER) {
        ZQFree(p->loc.u.filename);
        p->loc.locType = ZQLOC_FILENAME;
        p->loc.u.filename = zfcvalue::ApiStrDup(GetCharValue());
      }
    }
  } else if (m_api.dataType == ZQDATA_TYPE_CURRENCY) {
    if (!m_api.u.currencyVal)
      m_api.u.currencyVal = static_cast<ZQCurrencyStruct*>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
    // The structure follows the text only when the text was changed: a
    // stored amount the text form cannot show (not a number) is kept.
    ZQCurrencyStruct* p = m_api.u.currencyVal;
    if (p && strcmp(GetCharValue(), zfcvalue::CurrencyText(p->value, p->currencyCode)) != 0) {
      CGNString amount, code;
      zfcvalue::SplitCurrency(GetCharValue(), amount, code);
      ZQFree(p->value);
      p->value = zfcvalue::ApiStrDup(amount);
      zfcvalue::CopyCode(p->currencyCode, code);
    }
  }
  return &m_api;
}

bool CZQValueStruct::Assign(const ZQValueStruct* pValue)
{
  // This value's own view: it already holds the value.
  if (pValue == &m_api)
    return true;
  Reset();
  DeleteOwned();
  if (!pValue)
    return true;
  ZQValueStruct src = *pValue;
  switch (src.dataType) {
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    m_api.dataType = src.dataType;
    Text() = src.u.charVal ? src.u.charVal : "";
    return true;
  case ZQDATA_TYPE_ATTACH:
    if (src.u.attachVal && src.u.attachVal->name) {
      const ZQAttachStruct& a = *src.u.attachVal;
      SetAttachment(a.name, a.origSize, a.compSize, ZQLOC_FILENAME);
    } else {
      m_api.dataType = ZQDATA_TYPE_ATTACH;
      m_api.u.attachVal = static_cast<ZQAttachStruct*>(ZQCalloc(1, sizeof(ZQAttachStruct)));
    }
    return true;
  case ZQDATA_TYPE_CURRENCY:
    if (src.u.currencyVal) {
      const ZQCurrencyStruct& c = *src.u.currencyVal;
      CGNString text(c.value ? c.value : "");
      if (c.currencyCode[0]) {
        text += " ";
        text += c.currencyCode;
      }
      Text() = text;
    }
    [[fallthrough]];
  case ZQDATA_TYPE_BYTES:
  case ZQDATA_TYPE_COORDS:
    if (CopyZQValue(&m_api, &src) != ZQCOPY_OK) {
      ZFC_REPORT(zfcvalue::kSource);
      m_api = ZQValueStruct{};
      return false;
    }
    return true;
  default:
    m_api = src;
    return true;
  }
}

bool CZQValueStruct::ExportTo(ZQValueStruct* pDest)
{
  if (!pDest)
    return false;
  switch (m_api.dataType) {
  case ZQDATA_TYPE_NULL:
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_REAL:
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_BYTES:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_CURRENCY:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
  case ZQDATA_TYPE_ULONG:
  case ZQDATA_TYPE_COORDS:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    *pDest = *GetZQValueStruct();
    return true;
  default:
    ZFC_REPORT(zfcvalue::kSource);
    return false;
  }
}

bool CZQValueStruct::ExportCopy(ZQValueStruct* pDest)
{
  if (!pDest)
    return false;
  return CopyZQValue(pDest, GetZQValueStruct()) == ZQCOPY_OK;
}

// ---- pending error ----

void CZQValueStruct::SetError(int nMessageNum, const char* pszArgument, int nCode)
{
  m_nErrorNum = nMessageNum;
  m_nErrorCode = nCode;
  if (!m_pErrorArg)
    m_pErrorArg = new CGNString();
  *m_pErrorArg = pszArgument;
}

void CZQValueStruct::ClearError()
{
  m_nErrorNum = 0;
  m_nErrorCode = 0;
  delete m_pErrorArg;
  m_pErrorArg = nullptr;
}

const CGNString& CZQValueStruct::GetErrorArgument() const
{
  return m_pErrorArg ? *m_pErrorArg : zfcvalue::EmptyString();
}

// ---- texts ----

void CZQValueStruct::FormatForDisplay(CGNString& text)
{
  // Emptied, not freed: a caller that shows value after value keeps one
  // buffer.
  text.Clear();
  char sz[32];
  switch (m_api.dataType) {
  case ZQDATA_TYPE_NULL:
    break;
  case ZQDATA_TYPE_KEYWORD:
    if (const char* pszName = GetKeywordName(GetKeyword())) {
      text = "$";
      text += pszName;
      text += "$";
    }
    break;
  case ZQDATA_TYPE_INTEGER:
    snprintf(sz, sizeof sz, "%ld", long(m_api.u.intVal));
    text = sz;
    break;
  case ZQDATA_TYPE_REAL:
    FormatRealText(text, m_api.u.realVal, m_nPrecision == -1 ? 6 : m_nPrecision, true);
    break;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    text = GetCharValue();
    break;
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_ULONG:
    snprintf(sz, sizeof sz, "%lu", static_cast<unsigned long>(m_api.u.ulongVal));
    text = sz;
    break;
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    DateOrTimeText(text, m_nDateFormat, m_nDateFormat);
    break;
  case ZQDATA_TYPE_DECIMAL:
    if (m_pText && !m_pText->IsEmpty())
      FormatDecimalForDisplay(*m_pText, m_nPrecision, text, true);
    break;
  case ZQDATA_TYPE_CURRENCY:
    if (m_pText && !m_pText->IsEmpty())
      FormatCurrencyForDisplay(*m_pText, m_nPrecision, text, true);
    break;
  default:
    ZFC_REPORT(zfcvalue::kSource);
    break;
  }
}

void CZQValueStruct::GetDisplayText(CGNString& text)
{
  text.Clear();
  if (m_api.dataType != ZQDATA_TYPE_ENUM) {
    FormatForDisplay(text);
    return;
  }
  if (m_pNames && m_api.u.enumVal < uint32_t(m_pNames->GetCount())) {
    if (auto* p = static_cast<const CZQNameType*>(m_pNames->PeekItemAt(int(m_api.u.enumVal))))
      text = p->GetName();
  }
}

void CZQValueStruct::FormatReal(CGNString& text) const
{
  FormatRealText(text, m_api.u.realVal, m_nPrecision == -1 ? 6 : m_nPrecision, false);
}

void CZQValueStruct::ToQualifierText(CGNString& text) const
{
  char sz[400];
  switch (m_api.dataType) {
  case ZQDATA_TYPE_NULL:
    text = "$NULL$";
    break;
  case ZQDATA_TYPE_KEYWORD:
    snprintf(sz, sizeof sz, "$-%d$", int(m_api.u.keyNum));
    text = sz;
    break;
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_TIME_OF_DAY:
    snprintf(sz, sizeof sz, "%ld", long(m_api.u.intVal));
    text = sz;
    break;
  case ZQDATA_TYPE_REAL:
    snprintf(sz, sizeof sz, "%f", m_api.u.realVal);
    text = sz;
    break;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_CURRENCY:
    text = "\"";
    text += GetCharValue();
    text += "\"";
    break;
  case ZQDATA_TYPE_DATE:
    snprintf(sz, sizeof sz, "%d", int(m_api.u.dateVal));
    text = sz;
    break;
  default:
    ZFC_REPORT(zfcvalue::kSource);
    text = "TODO";
    break;
  }
}

// ---- report texts ----

void CZQValueStruct::CurrencyReportText(CGNString& text, ReportForm form) const
{
  CGNString amount, code;
  int32_t date = 0;
  GetCurrencyParts(amount, code, date);
  const char cSep = form == kCsvForm ? ' ' : '\x04';
  const ZQCurrencyStruct* p = GetCurrency();
  uint32_t nFunc = p && p->funcList.items ? p->funcList.numItems : 0;
  char sz[32];
  text = amount;
  text += cSep;
  text += code;
  text += cSep;
  snprintf(sz, sizeof sz, "%d%c%u", int(date), cSep, unsigned(nFunc));
  text += sz;
  if (form == kExportForm)
    text += '\x04';
  else if (form == kXmlForm)
    text += ' ';
  for (uint32_t i = 0; i < nFunc; ++i) {
    const ZQFuncCurrencyStruct& f = p->funcList.items[i];
    const char* pszAmount = f.value ? f.value : "";
    if (form == kExportForm) {
      text += pszAmount;
      text += '\x04';
      text += f.currencyCode;
      text += '\x04';
    } else {
      text += ' ';
      text += *pszAmount ? pszAmount : " ";
      text += ' ';
      text += f.currencyCode;
    }
  }
  if (form == kXmlForm)
    text += '\x04';
}

void CZQValueStruct::ToExportText(CGNString& text) const
{
  text.Empty();
  char sz[32];
  switch (m_api.dataType) {
  case ZQDATA_TYPE_NULL:
    break;
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_TIME_OF_DAY:
  case ZQDATA_TYPE_DATE:
    snprintf(sz, sizeof sz, "%ld", long(m_api.u.intVal));
    text = sz;
    break;
  case ZQDATA_TYPE_REAL:
    FormatRealText(text, m_api.u.realVal, 15, true);
    text.Replace(',', '.');
    break;
  case ZQDATA_TYPE_ENUM:
    snprintf(sz, sizeof sz, "%lu", static_cast<unsigned long>(m_api.u.enumVal));
    text = sz;
    break;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_CURRENCY: {
    CGNString body(GetCharValue());
    if (m_api.dataType == ZQDATA_TYPE_CURRENCY)
      CurrencyReportText(body, kExportForm);
    body.ExpandSpecials();
    text = "\"";
    text += body;
    text += "\"";
    break;
  }
  default:
    text = "TODO:";
    break;
  }
}

void CZQValueStruct::ToCsvText(CGNString& text, const CZQNameList& enumNames) const
{
  text.Empty();
  char sz[32];
  CGNString body;
  switch (m_api.dataType) {
  case ZQDATA_TYPE_NULL:
    return;
  case ZQDATA_TYPE_INTEGER:
    snprintf(sz, sizeof sz, "%ld", long(m_api.u.intVal));
    text = sz;
    return;
  case ZQDATA_TYPE_REAL:
    FormatRealText(text, m_api.u.realVal, -1, true);
    text.Replace(',', '.');
    return;
  case ZQDATA_TYPE_DECIMAL:
    text = GetCharValue();
    return;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
  case ZQDATA_TYPE_ATTACH:
    body = GetCharValue();
    body.ExpandQuotes('"');
    body.Replace('\n', ' ');
    if (m_api.dataType != ZQDATA_TYPE_ATTACH)
      body.Replace('\r', ' ');
    break;
  case ZQDATA_TYPE_ENUM: {
    // The names' lookup moves their cursor, so it reads a copy.
    CZQNameList names(enumNames);
    if (m_api.u.enumVal < uint32_t(names.GetCount())) {
      body = names.GetItem(int(m_api.u.enumVal))->GetName();
    } else {
      snprintf(sz, sizeof sz, "%lu", static_cast<unsigned long>(m_api.u.enumVal));
      body = sz;
    }
    break;
  }
  case ZQDATA_TYPE_CURRENCY:
    CurrencyReportText(body, kCsvForm);
    break;
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    // The date-time with the short date, the date in the locale's choice.
    DateOrTimeText(body, 1, 3);
    break;
  default:
    text = "TODO:";
    return;
  }
  text = "\"";
  text += body;
  text += "\"";
}

void CZQValueStruct::ToXmlText(CGNString& text) const
{
  text.Empty();
  switch (m_api.dataType) {
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
    text = GetCharValue();
    text.ExpandSpecials();
    // Quotes stay as they are in XML text.
    text.Replace("\\\"", "\"");
    break;
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH:
    text = GetCharValue();
    text.ExpandSpecials();
    break;
  case ZQDATA_TYPE_CURRENCY: {
    CurrencyReportText(text, kXmlForm);
    text.ExpandSpecials();
    break;
  }
  default:
    ToExportText(text);
    break;
  }
}

// ---- definition text ----

bool CZQValueStruct::ParseDefinitionText(const char** ppszCursor, CZQStatusList*)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  const char* p = *ppszCursor;
  uint32_t dataType = uint32_t(atoi(p));
  Reset();
  m_api.dataType = dataType;
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p)
    return dataType == ZQDATA_TYPE_NULL;

  switch (dataType) {
  case ZQDATA_TYPE_NULL:
    return true;
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_DATE:
    m_api.u.intVal = atoi(p);
    break;
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_TIME_OF_DAY:
    m_api.u.intVal = int32_t(atol(p));
    break;
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_ULONG:
    m_api.u.ulongVal = uint32_t(strtoul(p, nullptr, 10));
    break;
  case ZQDATA_TYPE_REAL: {
    p += zfcvalue::ReadReal(p, m_api.u.realVal);
    if (*p == '\\')
      ++p;
    *ppszCursor = p;
    return true;
  }
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH: {
    CGNString text;
    if (!zfc::ReadCountedText(p, text)) {
      *ppszCursor = p;
      return false;
    }
    // A character with code 1 stands for a line break.
    if (dataType != ZQDATA_TYPE_DECIMAL)
      text.Replace('\x01', '\n');
    OSClientFormatString(text);
    Text() = text;
    if (*p == '\\')
      ++p;
    *ppszCursor = p;
    return true;
  }
  case ZQDATA_TYPE_CURRENCY: {
    ZQCurrencyStruct* pCur = CurrencyStruct();
    if (!pCur)
      return false;
    CGNString amount, code;
    p = zfc::PastSeparator(p);  // the number before the amount is not used
    if (!p || !zfc::ReadCountedText(p, amount))
      return *ppszCursor = p, false;
    if (*p)
      ++p;
    if (!zfc::ReadCountedText(p, code))
      return *ppszCursor = p, false;
    if (*p)
      ++p;
    pCur->value = zfcvalue::ApiStrDup(amount);
    zfcvalue::CopyCode(pCur->currencyCode, code);
    if (!amount.IsEmpty() || !code.IsEmpty())
      Text() = zfcvalue::CurrencyText(amount, code);
    else if (m_pText)
      m_pText->Empty();
    pCur->conversionDate = atoi(p);
    p = zfc::PastSeparator(p);
    if (!p)
      return *ppszCursor = p, false;
    long nFunc = atol(p);
    p = zfc::PastSeparator(p);
    // Every functional currency needs at least its two counts and their
    // separators.
    if (nFunc < 0 || (nFunc > 0 && (!p || strnlen(p, size_t(nFunc) * 4) < size_t(nFunc) * 4)))
      return *ppszCursor = p, false;
    if (nFunc > 0) {
      pCur->funcList.items = static_cast<ZQFuncCurrencyStruct*>(
          ZQCalloc(size_t(nFunc), sizeof(ZQFuncCurrencyStruct)));
      if (!pCur->funcList.items)
        return false;
      pCur->funcList.numItems = uint32_t(nFunc);
    }
    for (long i = 0; i < nFunc; ++i) {
      CGNString fAmount, fCode;
      if (!zfc::ReadCountedText(p, fAmount))
        return *ppszCursor = p, false;
      if (*p)
        ++p;
      if (!zfc::ReadCountedText(p, fCode))
        return *ppszCursor = p, false;
      if (*p)
        ++p;
      pCur->funcList.items[i].value = zfcvalue::ApiStrDup(fAmount);
      zfcvalue::CopyCode(pCur->funcList.items[i].currencyCode, fCode);
    }
    *ppszCursor = p;
    return true;
  }
  case ZQDATA_TYPE_BYTES: {
    CZQByteList bytes;
    bool bOk = bytes.Parse(ppszCursor);
    if (bOk)
      SetByteList(bytes);
    return bOk && GetDataType() == ZQDATA_TYPE_BYTES;
  }
  case ZQDATA_TYPE_COORDS: {
    CZQCoordList points;
    bool bOk = points.ParseText(ppszCursor);
    if (bOk)
      SetCoordList(points);
    return bOk && GetDataType() == ZQDATA_TYPE_COORDS;
  }
  default:
    ZFC_REPORT(zfcvalue::kSource);
    return false;
  }
  *ppszCursor = zfc::PastSeparator(p);
  return true;
}

bool CZQValueStruct::ToDefinitionText(CGNString& text)
{
  char sz[64];
  snprintf(sz, sizeof sz, "%u", unsigned(m_api.dataType));
  text = sz;
  switch (m_api.dataType) {
  case ZQDATA_TYPE_NULL:
    return true;
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_TIME_OF_DAY:
    snprintf(sz, sizeof sz, "\\%ld", long(m_api.u.intVal));
    text += sz;
    return true;
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_ULONG:
    snprintf(sz, sizeof sz, "\\%lu", static_cast<unsigned long>(m_api.u.ulongVal));
    text += sz;
    return true;
  case ZQDATA_TYPE_REAL: {
    CGNString real;
    zfcvalue::FormatNeutralReal(real, m_api.u.realVal);
    text += "\\";
    text += real;
    return true;
  }
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
  case ZQDATA_TYPE_DECIMAL:
  case ZQDATA_TYPE_ATTACH:
    snprintf(sz, sizeof sz, "\\%d\\", MaxStringLengthOnWinAndUnix(GetCharValue()));
    text += sz;
    text += GetCharValue();
    return true;
  case ZQDATA_TYPE_CURRENCY: {
    // The form the reader takes: an unused number, amount, code, date,
    // count and the functional currencies, each text counted.
    const ZQCurrencyStruct* p = GetZQValueStruct()->u.currencyVal;
    const char* pszAmount = p && p->value ? p->value : "";
    const char* pszCode = p ? p->currencyCode : "";
    snprintf(sz, sizeof sz, "\\0\\%d\\", MaxStringLengthOnWinAndUnix(pszAmount));
    text += sz;
    text += pszAmount;
    snprintf(sz, sizeof sz, "\\%d\\", MaxStringLengthOnWinAndUnix(pszCode));
    text += sz;
    text += pszCode;
    snprintf(sz, sizeof sz, "\\%d\\%u", int(p ? p->conversionDate : 0),
             unsigned(p ? p->funcList.numItems : 0));
    text += sz;
    for (uint32_t i = 0; p && i < p->funcList.numItems; ++i) {
      const ZQFuncCurrencyStruct& f = p->funcList.items[i];
      const char* pszValue = f.value ? f.value : "";
      snprintf(sz, sizeof sz, "\\%d\\", MaxStringLengthOnWinAndUnix(pszValue));
      text += sz;
      text += pszValue;
      snprintf(sz, sizeof sz, "\\%d\\", MaxStringLengthOnWinAndUnix(f.currencyCode));
      text += sz;
      text += f.currencyCode;
    }
    return true;
  }
  case ZQDATA_TYPE_BYTES: {
    CZQByteList bytes;
    GetByteList(bytes);
    text += "\\";
    text += bytes.ToText();
    return true;
  }
  case ZQDATA_TYPE_COORDS: {
    // Without its closing separator, which the enclosing record supplies.
    CZQCoordList points;
    GetCoordList(points);
    CGNString coords(points.ToText());
    text += "\\";
    CGNString cut;
    cut.CopyNBytes(coords, coords.GetLength() - 1);
    text += cut;
    return true;
  }
  default:
    ZFC_REPORT(zfcvalue::kSource);
    return false;
  }
}

void CZQValueStruct::SetFromDefinitionText(uint32_t dataType, const char* pszText)
{
  const char* t = pszText ? pszText : "";
  Reset();
  switch (dataType) {
  case ZQDATA_TYPE_NULL:
    return;
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_ENUM:
    m_api.u.intVal = atoi(t);
    break;
  case ZQDATA_TYPE_INTEGER:
    m_api.u.intVal = int32_t(atol(t));
    break;
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_ULONG:
    m_api.u.ulongVal = uint32_t(strtoul(t, nullptr, 10));
    break;
  case ZQDATA_TYPE_REAL:
    m_api.u.realVal = strtod(t, nullptr);
    break;
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
  case ZQDATA_TYPE_VIEW:
  case ZQDATA_TYPE_DISPLAY:
  case ZQDATA_TYPE_ATTACH:
  case ZQDATA_TYPE_DECIMAL: {
    CGNString text(t);
    if (dataType != ZQDATA_TYPE_DECIMAL)
      text.Replace('\x01', '\n');
    OSClientFormatString(text);
    Text() = text;
    break;
  }
  case ZQDATA_TYPE_CURRENCY: {
    CGNString text(t);
    OSClientFormatString(text);
    Text() = text;
    SetCurrencyFromText(text);
    return;
  }
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY: {
    int32_t id = 0;
    if (ParseKeywordText(t, id)) {
      if (id >= 0)
        SetKeyword(id);
      return;
    }
    SetDateOrTimeFromDefinitionText(dataType, t);
    break;
  }
  default:
    ZFC_REPORT(zfcvalue::kSource);
    return;
  }
  m_api.dataType = dataType;
}

// ---- value lists ----

CZQValueList& CZQValueList::operator=(const CZQValueList& src)
{
  if (!CopyItemsOf(src))
    ZFC_REPORT(zfcvalue::kSource);
  return *this;
}

void CZQValueList::Assign(const ZQValueList& list)
{
  Free();
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQValueStruct value;
    value.Assign(&list.items[i]);
    if (!AddCopy(value))
      ZFC_REPORT(zfcvalue::kSource);
  }
}

CZQValueListList& CZQValueListList::operator=(const CZQValueListList& src)
{
  if (!CopyItemsOf(src))
    ZFC_REPORT(zfcvalue::kSource);
  return *this;
}

void CZQValueListList::Assign(const ZQValueListList& list)
{
  Free();
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQValueList values;
    values.Assign(list.items[i]);
    if (!AddCopy(values))
      ZFC_REPORT(zfcvalue::kSource);
  }
}
