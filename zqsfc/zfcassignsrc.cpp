// Arithmetic, function and SQL sources of an assignment (see zfcassignsrc.h).
#include "zfcassignsrc.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "zfcdecode.h"
#include "zfclist.h"
#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfcassignsrc {

// The shortest assignment text, "100\": a function count beyond what the
// rest of the text could hold is not a count.
const size_t kShortestAssignment = 4;
// The function codes 0 to 46 are carried; the rest are the server's.
const uint32_t kFunctionCodes = 47;

void AddError(CZQStatusList* pStatus, int nMessageNum)
{
  if (pStatus)
    pStatus->AddMessage(nMessageNum, ZQRETURN_ERROR);
}

bool TextEnded(const char* p)
{
  return !p || *p == '\0';
}

// API operation codes 1 to 6 are kept less one; the rest as 0.
uint32_t OperationFromApi(uint32_t api)
{
  return api >= 1 && api <= 6 ? api - 1 : 0;
}

// A signed number (a sign is taken) as the API's unsigned word.
uint32_t ReadWord(const char* p)
{
  return uint32_t(strtol(p, nullptr, 10));
}

// Text and API numberings of the SQL match options.
uint32_t NoMatchFromText(uint32_t n)
{
  return n == 2 ? 1 : 0;
}

uint32_t NoMatchFromApi(uint32_t n)
{
  return n == 1 ? 0 : 1;
}

uint32_t NoMatchToApi(uint32_t n)
{
  return n == 0 ? 1 : 2;
}

uint32_t MultiMatchFromText(uint32_t n)
{
  switch (n) {
  case 1: return 0;
  case 2: return 1;
  case 3: return 2;
  case 7: return 7;
  default: return 3;
  }
}

uint32_t MultiMatchFromApi(uint32_t n)
{
  switch (n) {
  case 1: return 0;
  case 2: return 1;
  case 4: return 3;
  case 7: return 7;
  default: return 2;
  }
}

uint32_t MultiMatchToApi(uint32_t n)
{
  return n == 7 ? 7 : n + 1;
}

// A counted field: the count (not negative), "\", that many characters and
// the "\" behind them.
bool ReadCountedField(const char*& p, CGNString& text)
{
  if (!p || *p == '-' || !zfc::ReadCountedText(p, text) || *p != '\\')
    return false;
  ++p;
  return true;
}

}  // namespace zfcassignsrc

// ---- CZQArithOpAssignStruct ----

void CZQArithOpAssignStruct::Assign(const ZQArithOpAssignStruct& src)
{
  m_operation = zfcassignsrc::OperationFromApi(src.operation);
  m_left.Assign(src.operandLeft);
  m_right.Assign(src.operandRight);
}

bool CZQArithOpAssignStruct::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                             uint32_t exportVersion)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p)
    return false;
  m_operation = zfcassignsrc::OperationFromApi(zfcassignsrc::ReadWord(p));
  *ppszCursor = zfc::PastSeparator(p);
  m_left.Clear();
  if (m_operation != kUnary && !m_left.ReadDefinition(ppszCursor, pStatus, exportVersion))
    return false;
  return m_right.ReadDefinition(ppszCursor, pStatus, exportVersion);
}

bool CZQArithOpAssignStruct::Export(ZQArithOpAssignStruct* pDest)
{
  if (!pDest)
    return true;
  memset(pDest, 0, sizeof *pDest);
  pDest->operation = m_operation + 1;
  // An empty left operand of the one-operand operation exports as kind 0.
  bool bLeft = m_left.Export(&pDest->operandLeft) || m_left.GetKind() == ZQASSIGN_TYPE_NONE;
  return m_right.Export(&pDest->operandRight) && bLeft;
}

// ---- function codes ----

uint32_t MapFunctionCode(uint32_t apiCode)
{
  return apiCode < zfcassignsrc::kFunctionCodes ? apiCode : 0;
}

uint32_t MapFunctionCodeToApi(uint32_t code)
{
  return code < zfcassignsrc::kFunctionCodes ? code : 0;
}

// ---- CZQFunctionAssignStruct ----

CZQFunctionAssignStruct::CZQFunctionAssignStruct(const CZQFunctionAssignStruct& src)
{
  *this = src;
}

CZQFunctionAssignStruct::~CZQFunctionAssignStruct()
{
  FreeParameters();
}

void CZQFunctionAssignStruct::FreeParameters()
{
  delete[] m_pParams;
  m_pParams = nullptr;
  m_count = 0;
  ZQFree(m_pExport);
  m_pExport = nullptr;
}

bool CZQFunctionAssignStruct::MakeParameters(uint32_t count)
{
  FreeParameters();
  if (count == 0)
    return true;
  m_pParams = new (std::nothrow) CZQAssignStruct[count];
  if (!m_pParams)
    return false;
  m_count = count;
  return true;
}

CZQFunctionAssignStruct& CZQFunctionAssignStruct::operator=(const CZQFunctionAssignStruct& src)
{
  if (this == &src)
    return *this;
  m_code = src.m_code;
  if (MakeParameters(src.m_count))
    for (uint32_t i = 0; i < m_count; ++i)
      m_pParams[i] = src.m_pParams[i];
  return *this;
}

bool CZQFunctionAssignStruct::Assign(const ZQFunctionAssignStruct& src)
{
  uint32_t count = src.parameterList ? src.numItems : 0;
  if (!MakeParameters(count))
    return false;
  for (uint32_t i = 0; i < count; ++i)
    m_pParams[i].Assign(src.parameterList[i]);
  m_code = MapFunctionCode(src.functionCode);
  return true;
}

bool CZQFunctionAssignStruct::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                              uint32_t exportVersion)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p)
    return false;
  m_code = MapFunctionCode(zfcassignsrc::ReadWord(p));
  p = zfc::PastSeparator(p);
  *ppszCursor = p;
  if (!p)
    return false;
  long long nCount = zfc::ReadCount(p);
  p = zfc::PastSeparator(p);
  *ppszCursor = p;
  if (!p)
    return false;
  if (*p == '-' || nCount < 0 || size_t(nCount) > strlen(p) / zfcassignsrc::kShortestAssignment + 1) {
    zfcassignsrc::AddError(pStatus, kMsgDefTextShort);
    return false;
  }
  if (!MakeParameters(uint32_t(nCount)))
    return false;
  for (uint32_t i = 0; i < m_count && !zfcassignsrc::TextEnded(*ppszCursor); ++i) {
    CZQAssignStruct param;
    if (!param.ReadDefinition(ppszCursor, pStatus, exportVersion))
      return false;
    m_pParams[i] = param;
  }
  return true;
}

bool CZQFunctionAssignStruct::Export(ZQFunctionAssignStruct* pDest)
{
  if (!pDest)
    return true;
  memset(pDest, 0, sizeof *pDest);
  pDest->functionCode = MapFunctionCodeToApi(m_code);
  ZQFree(m_pExport);
  m_pExport = nullptr;
  if (m_count == 0)
    return true;
  m_pExport = static_cast<ZQAssignStruct*>(ZQCalloc(m_count, sizeof(ZQAssignStruct)));
  if (!m_pExport)
    return false;
  pDest->numItems = m_count;
  pDest->parameterList = m_pExport;
  bool bAll = true;
  for (uint32_t i = 0; i < m_count; ++i)
    bAll = (m_pParams[i].Export(&m_pExport[i]) || m_pParams[i].GetKind() == ZQASSIGN_TYPE_NONE) && bAll;
  return bAll;
}

// ---- the command extension ----

bool ParseCommandExtension(const char* pszCommand, int nNumbers, CGNString& text, int32_t* pNumbers,
                           ZQFieldValueList* pFirst, ZQFieldValueList* pSecond)
{
  const char* p = pszCommand;
  if (!p || *p == '-')
    return false;
  p = zfc::PastSeparator(p);
  CGNString read;
  if (!zfcassignsrc::ReadCountedField(p, read))
    return false;
  text = read;
  for (int i = 0; i < nNumbers; ++i) {
    if (!p)
      return false;
    pNumbers[i] = int32_t(strtol(p, nullptr, 10));
    p = zfc::PastSeparator(p);
  }
  for (ZQFieldValueList* pList : {pFirst, pSecond}) {
    CGNString listText;
    if (!zfcassignsrc::ReadCountedField(p, listText))
      return false;
    FreeZQFieldValueList(pList, false);
    memset(pList, 0, sizeof *pList);
    if (DecodeZQFieldValueListText(listText, pList) != 0)
      return false;
  }
  return true;
}

// ---- CZQAssignSQLStruct ----

CZQAssignSQLStruct::CZQAssignSQLStruct() = default;

CZQAssignSQLStruct::CZQAssignSQLStruct(const CZQAssignSQLStruct& src)
{
  *this = src;
}

CZQAssignSQLStruct::CZQAssignSQLStruct(const ZQAssignSQLStruct& src)
{
  Assign(src);
}

CZQAssignSQLStruct::~CZQAssignSQLStruct()
{
  FreeExtension();
}

void CZQAssignSQLStruct::FreeExtension()
{
  FreeZQFieldValueList(&m_extList1, false);
  FreeZQFieldValueList(&m_extList2, false);
  m_extList1 = {0, nullptr};
  m_extList2 = {0, nullptr};
  m_extText.Empty();
  memset(m_extNumbers, 0, sizeof m_extNumbers);
  m_bExtensionRead = false;
}

CZQAssignSQLStruct& CZQAssignSQLStruct::operator=(const CZQAssignSQLStruct& src)
{
  if (this == &src)
    return *this;
  m_server = src.m_server;
  m_command = src.m_command;
  m_valueIndex = src.m_valueIndex;
  m_noMatch = src.m_noMatch;
  m_multiMatch = src.m_multiMatch;
  m_apiNoMatch = src.m_apiNoMatch;
  m_apiMultiMatch = src.m_apiMultiMatch;
  m_exportVersion = src.m_exportVersion;
  FreeExtension();
  // The copy reads its own lists from the same command.
  if (src.m_bExtensionRead)
    ParseExtension();
  return *this;
}

void CZQAssignSQLStruct::Assign(const ZQAssignSQLStruct& src)
{
  FreeExtension();
  m_server.SetName(src.server);
  m_command = src.sqlCommand ? src.sqlCommand : "";
  m_valueIndex = src.valueIndex;
  m_apiNoMatch = src.noMatchOption;
  m_apiMultiMatch = src.multiMatchOption;
  m_noMatch = zfcassignsrc::NoMatchFromApi(src.noMatchOption);
  m_multiMatch = zfcassignsrc::MultiMatchFromApi(src.multiMatchOption);
}

bool CZQAssignSQLStruct::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                         uint32_t exportVersion)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p) {
    zfcassignsrc::AddError(pStatus, kMsgDefNoText);
    return false;
  }
  FreeExtension();
  auto fail = [&]() {
    *ppszCursor = p;
    zfcassignsrc::AddError(pStatus, kMsgDefTextShort);
    return false;
  };
  long long nServer = zfc::ReadCount(p);
  if (*p == '-' || nServer < 0 || nServer > long(sizeof(ZQServerNameType) - 1))
    return fail();
  CGNString server;
  if (!zfc::ReadCountedText(p, server))
    return fail();
  m_server.SetName(server);
  if (*p == '\\')
    ++p;
  m_exportVersion = exportVersion;
  if (*p == '-' || !zfc::ReadCountedText(p, m_command))
    return fail();
  if (*p == '\\')
    ++p;
  uint32_t numbers[3];
  for (uint32_t& n : numbers) {
    n = zfcassignsrc::ReadWord(p);
    p = zfc::PastSeparator(p);
    if (!p)
      return fail();
  }
  m_valueIndex = numbers[0];
  m_noMatch = zfcassignsrc::NoMatchFromText(numbers[1]);
  m_multiMatch = zfcassignsrc::MultiMatchFromText(numbers[2]);
  m_apiNoMatch = zfcassignsrc::NoMatchToApi(m_noMatch);
  m_apiMultiMatch = zfcassignsrc::MultiMatchToApi(m_multiMatch);
  *ppszCursor = p;
  return true;
}

bool CZQAssignSQLStruct::Export(ZQAssignSQLStruct* pDest)
{
  if (!pDest)
    return true;
  memset(pDest, 0, sizeof *pDest);
  m_server.Export(pDest->server);
  pDest->sqlCommand = m_command.IsEmpty() ? nullptr : const_cast<char*>(static_cast<const char*>(m_command));
  pDest->valueIndex = m_valueIndex;
  pDest->noMatchOption = m_apiNoMatch;
  pDest->multiMatchOption = m_apiMultiMatch;
  return true;
}

bool CZQAssignSQLStruct::ParseExtension()
{
  if (m_bExtensionRead)
    return true;
  FreeExtension();
  m_bExtensionRead =
      ParseCommandExtension(m_command, 3, m_extText, m_extNumbers, &m_extList1, &m_extList2);
  return m_bExtensionRead;
}
