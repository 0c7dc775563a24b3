// The automation member of an action (see zfcautomation.h).
#include "zfcautomation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "genstr.h"
#include "osoleauto.h"
#include "zfcdecode.h"
#include "zfcdeftext.h"
#include "zfcutil.h"
#include "zfcvalue.h"

namespace zfcautomation {

const size_t kMaxIidChars = 128;
const size_t kMaxParmNameChars = 1024;
// The smallest method and parameter texts, so that no count asks for more
// records than the rest of the text could describe.
const size_t kShortestMethod = 12;
const size_t kShortestParm = 8;

// The key of an automation line: its first blank-delimited word.
bool IsAutoKey(const char* p, const char* pszWord)
{
  if (!p)
    return false;
  while (*p == ' ')
    ++p;
  size_t n = strlen(pszWord);
  return strncmp(p, pszWord, n) == 0 && (p[n] == ' ' || p[n] == ':');
}

// The value after the colon: nBlanks blanks skipped (-1: every blank).
const char* AutoValue(const char* p, int nBlanks)
{
  const char* pEnd = strchr(p, '\n');
  const char* pColon = static_cast<const char*>(memchr(p, ':', pEnd ? size_t(pEnd - p) : strlen(p)));
  if (!pColon)
    return pEnd ? pEnd : p + strlen(p);
  p = pColon + 1;
  for (int i = 0; *p == ' ' && (nBlanks < 0 || i < nBlanks); ++i)
    ++p;
  return p;
}

size_t LineLength(const char* p)
{
  const char* pEnd = strchr(p, '\n');
  size_t n = pEnd ? size_t(pEnd - p) : strlen(p);
  // A line of a file written on the client may end in CR LF.
  return n && p[n - 1] == '\r' ? n - 1 : n;
}

// The values (after the colon and one blank) of the consecutive lines of
// the key, joined; the cursor moves past them.
void JoinAutoLines(const char*& p, const char* pszWord, CGNString& joined)
{
  while (IsAutoKey(p, pszWord)) {
    const char* pValue = AutoValue(p, 1);
    CGNString part;
    part.CopyNBytes(pValue, unsigned(LineLength(pValue)));
    joined += part;
    NextDefinitionLine(&p);
  }
}

// A zero-filled buffer of nSize bytes with at most nSize - 1 bytes of the
// text; null when memory runs out.
char* NewBuffer(size_t nSize, const char* pText, size_t n)
{
  char* p = new (std::nothrow) char[nSize]();
  if (p && pText)
    memcpy(p, pText, n < nSize ? n : nSize - 1);
  return p;
}

// ---- the method list text ----

class MethodReader {
public:
  explicit MethodReader(const char* p) : m_p(p) {}

  // Reads into list; false at the first fault (what was read stays).
  bool Read(ZQCOMMethodList& list);

private:
  bool Separator()
  {
    m_p = m_p ? zfc::PastSeparator(m_p) : nullptr;
    return m_p != nullptr;
  }
  bool Number(int32_t& n)
  {
    if (!m_p)
      return false;
    n = int32_t(strtol(m_p, nullptr, 10));
    return Separator();
  }
  // A length of min to max characters, below the rest of the text, "\",
  // the characters and "\".
  bool CountedText(size_t nMax, char*& pszOut);
  bool Value(ZQCOMValueStruct& value);
  bool Parm(ZQCOMMethodParmStruct& parm);
  bool Method(ZQCOMMethodStruct& method, bool bLast);

  const char* m_p;
};

bool MethodReader::CountedText(size_t nMax, char*& pszOut)
{
  if (!m_p || *m_p == '-')
    return false;
  long long n = zfc::ReadCount(m_p);
  if (n < 1 || size_t(n) > nMax || size_t(n) >= strlen(m_p) || !Separator())
    return false;
  size_t nBytes = zfc::ClientBytesForCount(m_p, size_t(n));
  pszOut = NewBuffer(nBytes + 1, m_p, nBytes);
  if (!pszOut)
    return false;
  m_p += nBytes;
  if (*m_p != '\\')
    return false;
  ++m_p;
  return true;
}

bool MethodReader::Value(ZQCOMValueStruct& value)
{
  if (!m_p)
    return false;
  if (*m_p == '\\')
    ++m_p;
  else if (!CountedText(kMaxIidChars, value.valueIId))
    return false;
  int32_t number = 0, type = 0;
  if (!Number(number) || !Number(type))
    return false;
  value.transId = ZQInternalId(number);
  value.valueType = uint32_t(type);
  switch (type) {
  case 0:
    if (*m_p)
      ++m_p;
    return true;
  case ZQCOM_VALUE_TYPE_FIELDID:
    value.u.fieldId = ZQInternalId(strtoul(m_p, nullptr, 10));
    return Separator();
  case ZQCOM_VALUE_TYPE_VALUE:
    return DecodeZQValueText(&m_p, &value.u.value) == 0;
  default:
    value.valueType = 0;
    return false;
  }
}

bool MethodReader::Parm(ZQCOMMethodParmStruct& parm)
{
  int32_t type = 0;
  if (!CountedText(kMaxParmNameChars, parm.parmName) || !Number(type))
    return false;
  parm.parmType = uint32_t(type);
  return Value(parm.parmValue);
}

bool MethodReader::Method(ZQCOMMethodStruct& method, bool bLast)
{
  int32_t type = 0;
  if (!CountedText(kMaxIidChars, method.methodName) || !CountedText(kMaxIidChars, method.methodIId) ||
      !Number(type))
    return false;
  method.methodType = uint32_t(type);
  if (!Value(method.methodValue) || !m_p || *m_p == '-')
    return false;
  long long nParms = zfc::ReadCount(m_p);
  if (nParms < 0 || size_t(nParms) > strlen(m_p) / kShortestParm)
    return false;
  if (nParms == 0) {
    if (!bLast)
      return Separator();
    // The last count is followed by its "\" and the end.
    for (int i = 0; i < 2 && *m_p; ++i)
      ++m_p;
    return true;
  }
  auto* pParms = static_cast<ZQCOMMethodParmStruct*>(calloc(size_t(nParms), sizeof(ZQCOMMethodParmStruct)));
  if (!pParms)
    return false;
  method.parameterList.numItems = uint32_t(nParms);
  method.parameterList.items = pParms;
  if (!Separator())
    return false;
  for (long i = 0; i < nParms; ++i)
    if (!Parm(pParms[i]))
      return false;
  return true;
}

bool MethodReader::Read(ZQCOMMethodList& list)
{
  while (m_p && (*m_p == ' ' || *m_p == '\t'))
    ++m_p;
  if (!m_p || *m_p == '-')
    return false;
  long long nMethods = zfc::ReadCount(m_p);
  if (nMethods == 0)
    return true;
  if (nMethods < 0 || size_t(nMethods) > strlen(m_p) / kShortestMethod)
    return false;
  auto* pMethods = static_cast<ZQCOMMethodStruct*>(calloc(size_t(nMethods), sizeof(ZQCOMMethodStruct)));
  if (!pMethods)
    return false;
  list.numItems = uint32_t(nMethods);
  list.items = pMethods;
  if (!Separator())
    return false;
  for (long i = 0; i < nMethods; ++i)
    if (!Method(pMethods[i], i + 1 == nMethods))
      return false;
  return true;
}

// ---- copies and freeing ----

void FreeValue(ZQCOMValueStruct& value)
{
  delete[] value.valueIId;
  if (value.valueType == ZQCOM_VALUE_TYPE_VALUE)
    FreeZQValueStruct(&value.u.value, false);
  memset(&value, 0, sizeof value);
}

void FreeMethods(ZQCOMMethodList& list)
{
  for (uint32_t i = 0; list.items && i < list.numItems; ++i) {
    ZQCOMMethodStruct& m = list.items[i];
    delete[] m.methodName;
    delete[] m.methodIId;
    FreeValue(m.methodValue);
    for (uint32_t j = 0; m.parameterList.items && j < m.parameterList.numItems; ++j) {
      delete[] m.parameterList.items[j].parmName;
      FreeValue(m.parameterList.items[j].parmValue);
    }
    free(m.parameterList.items);
  }
  free(list.items);
  list.items = nullptr;
  list.numItems = 0;
}

bool CopyValue(ZQCOMValueStruct& dest, const ZQCOMValueStruct& src)
{
  dest.transId = src.transId;
  dest.valueType = src.valueType;
  if (src.valueIId && !(dest.valueIId = zfc::DupText(src.valueIId)))
    return false;
  if (src.valueType == ZQCOM_VALUE_TYPE_VALUE)
    return CloneZQValueStruct(&dest.u.value, &src.u.value) == 0;
  if (src.valueType == ZQCOM_VALUE_TYPE_FIELDID)
    dest.u.fieldId = src.u.fieldId;
  return true;
}

// A deep copy; on false the partial copy is the caller's to free.
bool CopyMethods(ZQCOMMethodList& dest, const ZQCOMMethodList& src)
{
  if (!src.items || src.numItems == 0)
    return true;
  dest.items = static_cast<ZQCOMMethodStruct*>(calloc(src.numItems, sizeof(ZQCOMMethodStruct)));
  if (!dest.items)
    return false;
  dest.numItems = src.numItems;
  for (uint32_t i = 0; i < src.numItems; ++i) {
    const ZQCOMMethodStruct& s = src.items[i];
    ZQCOMMethodStruct& d = dest.items[i];
    d.methodType = s.methodType;
    if ((s.methodName && !(d.methodName = zfc::DupText(s.methodName))) ||
        (s.methodIId && !(d.methodIId = zfc::DupText(s.methodIId))) || !CopyValue(d.methodValue, s.methodValue))
      return false;
    uint32_t nParms = s.parameterList.items ? s.parameterList.numItems : 0;
    if (nParms == 0)
      continue;
    d.parameterList.items = static_cast<ZQCOMMethodParmStruct*>(calloc(nParms, sizeof(ZQCOMMethodParmStruct)));
    if (!d.parameterList.items)
      return false;
    d.parameterList.numItems = nParms;
    for (uint32_t j = 0; j < nParms; ++j) {
      const ZQCOMMethodParmStruct& sp = s.parameterList.items[j];
      ZQCOMMethodParmStruct& dp = d.parameterList.items[j];
      dp.parmType = sp.parmType;
      if ((sp.parmName && !(dp.parmName = zfc::DupText(sp.parmName))) || !CopyValue(dp.parmValue, sp.parmValue))
        return false;
    }
  }
  return true;
}

char* CopyBuffer(size_t nSize, const char* pszText)
{
  return NewBuffer(nSize, pszText, pszText ? strlen(pszText) : 0);
}

// A literal for the invoker: the value as text on the C heap (it frees
// it); an empty text for types without a text form.
char* LiteralText(const ZQValueStruct& v)
{
  char number[64] = "";
  const char* pszText = number;
  switch (v.dataType) {
  case ZQDATA_TYPE_CHAR: pszText = v.u.charVal; break;
  case ZQDATA_TYPE_DIARY: pszText = v.u.diaryVal; break;
  case ZQDATA_TYPE_DECIMAL: pszText = v.u.decimalVal; break;
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_ULONG: snprintf(number, sizeof number, "%u", v.u.ulongVal); break;
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY: snprintf(number, sizeof number, "%d", v.u.intVal); break;
  case ZQDATA_TYPE_TIME: snprintf(number, sizeof number, "%lld", (long long)v.u.timeVal); break;
  case ZQDATA_TYPE_REAL: snprintf(number, sizeof number, "%.17g", v.u.realVal); break;
  default: break;
  }
  return strdup(pszText ? pszText : "");
}

}  // namespace zfcautomation

// ---- CZQAutomationStruct ----

CZQAutomationStruct::CZQAutomationStruct() = default;

CZQAutomationStruct::CZQAutomationStruct(const CZQAutomationStruct& src)
{
  *this = src;
}

CZQAutomationStruct::CZQAutomationStruct(const ZQAutomationStruct& src)
{
  AssignFromAPI(src);
}

CZQAutomationStruct::~CZQAutomationStruct()
{
  FreeMembers();
}

CZQAutomationStruct& CZQAutomationStruct::operator=(const CZQAutomationStruct& src)
{
  if (this != &src) {
    ZQAutomationStruct view;
    src.ExportTo(&view);
    AssignFromAPI(view);
    m_bRead = src.m_bRead;
  }
  return *this;
}

void CZQAutomationStruct::FreeMembers()
{
  delete[] m_pszServer;
  delete[] m_pszClassId;
  delete[] m_pszAction;
  m_pszServer = m_pszClassId = m_pszAction = nullptr;
  m_visible = 0;
  zfcautomation::FreeMethods(m_methods);
}

void CZQAutomationStruct::AssignFromAPI(const ZQAutomationStruct& src)
{
  FreeMembers();
  m_pszServer = zfcautomation::CopyBuffer(kServerBuffer, src.autoServerName);
  m_pszClassId = zfcautomation::CopyBuffer(kClassIdBuffer, src.clsId);
  m_pszAction = zfcautomation::CopyBuffer(kActionBuffer, src.action);
  m_visible = src.isVisible;
  if (!zfcautomation::CopyMethods(m_methods, src.methodList))
    zfcautomation::FreeMethods(m_methods);
}

bool CZQAutomationStruct::ExportTo(ZQAutomationStruct* pDest) const
{
  if (!pDest)
    return false;
  pDest->autoServerName = m_pszServer;
  pDest->clsId = m_pszClassId;
  pDest->action = m_pszAction;
  pDest->isVisible = ZQBoolean(m_visible);
  pDest->methodList = m_methods;
  return true;
}

void CZQAutomationStruct::ParseDefinition(const char** ppszCursor)
{
  if (!ppszCursor || !*ppszCursor || !zfcautomation::IsAutoKey(*ppszCursor, "auto-server"))
    return;
  FreeMembers();
  const char* p = *ppszCursor;
  const char* pValue = zfcautomation::AutoValue(p, -1);
  m_pszServer = zfcautomation::NewBuffer(kServerBuffer, pValue, zfcautomation::LineLength(pValue));
  NextDefinitionLine(&p);
  if (zfcautomation::IsAutoKey(p, "auto-visible")) {
    m_visible = int32_t(strtol(zfcautomation::AutoValue(p, 0), nullptr, 10));
    NextDefinitionLine(&p);
  }
  if (zfcautomation::IsAutoKey(p, "auto-clsId")) {
    pValue = zfcautomation::AutoValue(p, -1);
    m_pszClassId = zfcautomation::NewBuffer(kClassIdBuffer, pValue, zfcautomation::LineLength(pValue));
    NextDefinitionLine(&p);
  }
  if (zfcautomation::IsAutoKey(p, "auto-action")) {
    CGNString action;
    zfcautomation::JoinAutoLines(p, "auto-action", action);
    m_pszAction = zfcautomation::NewBuffer(kActionBuffer, action, action.GetLength());
  }
  if (zfcautomation::IsAutoKey(p, "auto-COM")) {
    CGNString methods;
    zfcautomation::JoinAutoLines(p, "auto-COM", methods);
    zfcautomation::MethodReader(methods).Read(m_methods);
  }
  m_bRead = true;
  *ppszCursor = p;
}

bool CZQAutomationStruct::ExportForInvocation(OSZQAutomationStruct* pDest) const
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  pDest->serverName = m_pszServer;
  pDest->clsid = m_pszClassId;
  pDest->actionText = m_pszAction;
  pDest->visible = m_visible != 0;
  uint32_t nMethods = GetMethodCount();
  if (nMethods == 0)
    return true;
  auto* pMethods = static_cast<OSZQCOMMethodStruct*>(calloc(nMethods, sizeof(OSZQCOMMethodStruct)));
  if (!pMethods)
    return false;
  bool bComplete = true;
  for (uint32_t i = 0; i < nMethods && bComplete; ++i) {
    const ZQCOMMethodStruct& m = m_methods.items[i];
    OSZQCOMMethodStruct& o = pMethods[i];
    o.name = m.methodName;
    o.iid = m.methodIId;
    o.returnType = m.methodType;
    // The invoker finds a method's result again by its value number.
    o.value[0] = m.methodValue.valueType;
    o.value[1] = m.methodValue.transId;
    if (m.methodValue.valueType == ZQCOM_VALUE_TYPE_FIELDID)
      o.value[2] = m.methodValue.u.fieldId;
    uint32_t nParms = GetParmCount(i);
    if (nParms == 0)
      continue;
    o.params = static_cast<OSZQCOMParamStruct*>(calloc(nParms, sizeof(OSZQCOMParamStruct)));
    if (!o.params) {
      bComplete = false;
      break;
    }
    o.paramCount = nParms;
    for (uint32_t j = 0; j < nParms; ++j) {
      const ZQCOMMethodParmStruct& s = m.parameterList.items[j];
      OSZQCOMParamStruct& d = o.params[j];
      d.name = s.parmName;
      d.type = s.parmType;
      d.iid = s.parmValue.valueIId;
      d.linkId = s.parmValue.transId;
      switch (s.parmValue.valueType) {
      case ZQCOM_VALUE_TYPE_FIELDID:
        d.kind = OS_AUTO_PARAM_FIELD;
        d.fieldId = s.parmValue.u.fieldId;
        break;
      case ZQCOM_VALUE_TYPE_VALUE:
        d.kind = OS_AUTO_PARAM_LITERAL;
        d.literalText = zfcautomation::LiteralText(s.parmValue.u.value);
        bComplete = bComplete && d.literalText;
        break;
      default:
        d.kind = OS_AUTO_PARAM_RESULT;
        break;
      }
    }
  }
  if (!bComplete) {
    for (uint32_t i = 0; i < nMethods; ++i) {
      for (uint32_t j = 0; pMethods[i].params && j < pMethods[i].paramCount; ++j)
        free(pMethods[i].params[j].literalText);
      free(pMethods[i].params);
    }
    free(pMethods);
    pDest->methodCount = 0;
    return false;
  }
  pDest->methodCount = nMethods;
  pDest->methods = pMethods;
  return true;
}

uint32_t CZQAutomationStruct::GetLastMethodType() const
{
  uint32_t n = GetMethodCount();
  return n ? m_methods.items[n - 1].methodType : 0;
}

ZQInternalId CZQAutomationStruct::GetResultFieldId() const
{
  uint32_t n = GetMethodCount();
  if (n == 0)
    return 0;
  const ZQCOMValueStruct& v = m_methods.items[n - 1].methodValue;
  return v.valueType == ZQCOM_VALUE_TYPE_FIELDID ? v.u.fieldId : 0;
}

uint32_t CZQAutomationStruct::GetParmCount(uint32_t method) const
{
  if (method >= GetMethodCount())
    return 0;
  const ZQCOMMethodParmList& parms = m_methods.items[method].parameterList;
  return parms.items ? parms.numItems : 0;
}

const ZQCOMMethodParmStruct* CZQAutomationStruct::Parm(uint32_t method, uint32_t parm) const
{
  return parm < GetParmCount(method) ? &m_methods.items[method].parameterList.items[parm] : nullptr;
}

bool CZQAutomationStruct::GetParmKind(uint32_t method, uint32_t parm, int& kind) const
{
  const ZQCOMMethodParmStruct* p = Parm(method, parm);
  if (!p)
    return false;
  if (p->parmValue.valueType == ZQCOM_VALUE_TYPE_FIELDID) {
    kind = 0;
    return true;
  }
  if (p->parmValue.valueType == ZQCOM_VALUE_TYPE_VALUE && p->parmValue.u.value.dataType == ZQDATA_TYPE_KEYWORD) {
    kind = 1;
    return true;
  }
  return false;
}

uint32_t CZQAutomationStruct::GetParmWord(uint32_t method, uint32_t parm) const
{
  const ZQCOMMethodParmStruct* p = Parm(method, parm);
  if (!p)
    return 0;
  return p->parmValue.valueType == ZQCOM_VALUE_TYPE_FIELDID ? p->parmValue.u.fieldId
                                                             : p->parmValue.u.value.dataType;
}

uint32_t CZQAutomationStruct::GetParmKeyword(uint32_t method, uint32_t parm) const
{
  const ZQCOMMethodParmStruct* p = Parm(method, parm);
  return p && p->parmValue.valueType == ZQCOM_VALUE_TYPE_VALUE ? p->parmValue.u.value.u.keyNum : 0;
}

// ---- the invoker's result ----

bool ConvertAutomationResult(const char* pszResult, int nVariantType, CZQValueStruct& target)
{
  int type = nVariantType & ~0x0F00;
  if (type <= 0 || type > 31)
    return false;
  const char* pszText = pszResult ? pszResult : "";
  switch (type) {
  case 2:   // I2
  case 3:   // I4
  case 11:  // BOOL
  case 22:  // INT
    target.SetIntegerFromText(pszText);
    return true;
  case 4:  // R4
  case 5:  // R8
    target.SetRealFromText(pszText);
    return true;
  case 8: {  // BSTR
    CGNString text(pszText);
    const char* pCR = strchr(pszText, '\r');
    const char* pLF = strchr(pszText, '\n');
    if (!(pCR && pLF && pLF == pCR + 1))
      text.Replace("\r", "\r\n");
    target.SetChar(text);
    return true;
  }
  default:
    return false;
  }
}
