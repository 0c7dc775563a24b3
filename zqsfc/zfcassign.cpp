// Assignment sources and field assignments (see zfcassign.h).
#include "zfcassign.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "zfcassignsrc.h"
#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfcassign {

const char kSource[] = "zfcstrct";
const char kListSource[] = "zfclist";

// Kind numbers of the definition text are the kinds plus this.
const uint32_t kKindBase = 100;
// The status-history field the workflow reads for such a source.
const ZQInternalId kStatusHistoryField = 15;
const uint32_t kCurrencyCodePart = 4;
const size_t kMaxCurrencyCode = sizeof(ZQCurrencyCodeType) - 1;

// API and client codes of the match options, as pairs.
struct CodePair {
  uint32_t api;
  uint32_t client;
};
const CodePair kNoMatch[] = {{1, 0}, {2, 1}, {3, 5}, {4, 4}};
const CodePair kMultiMatch[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 6}, {6, 5}, {7, 7}};

template <size_t N>
uint32_t ToClient(const CodePair (&pairs)[N], uint32_t api, uint32_t otherwise)
{
  for (const CodePair& p : pairs)
    if (p.api == api)
      return p.client;
  return otherwise;
}

// Client codes without a pair leave the API field as it is.
template <size_t N>
void ToApi(const CodePair (&pairs)[N], uint32_t client, uint32_t& api)
{
  for (const CodePair& p : pairs)
    if (p.client == client) {
      api = p.api;
      return;
    }
}

void Fail(CZQStatusList* pStatus, int nMessageNum)
{
  if (pStatus)
    pStatus->AddMessage(nMessageNum, ZQRETURN_ERROR);
}

// A counted text and the "\" behind it; false, with 193, when the text ends
// after the count.
bool ReadTextField(const char*& p, CGNString& text, CZQStatusList* pStatus)
{
  if (!p || !zfc::ReadCountedText(p, text)) {
    Fail(pStatus, kMsgDefTextShort);
    return false;
  }
  if (*p == '\\')
    ++p;
  return true;
}

// A number and the separator behind it; false, with 193, without one.
bool ReadNumber(const char*& p, uint32_t& n, CZQStatusList* pStatus)
{
  if (!p) {
    Fail(pStatus, kMsgDefTextShort);
    return false;
  }
  n = uint32_t(strtoul(p, nullptr, 10));
  if (*p == '-')
    n = uint32_t(atol(p));
  p = zfc::PastSeparator(p);
  if (!p) {
    Fail(pStatus, kMsgDefTextShort);
    return false;
  }
  return true;
}

// Sources inside sources nest no deeper than this, so that a hostile text
// cannot run the reader's stack out.
const int kMaxSourceDepth = 200;
thread_local int tSourceDepth = 0;

// Reads a computed source of class T into a new object; null, with the
// reader's messages (or 193 past the depth), on failure.
template <class T>
T* ReadComputedSource(const char*& p, CZQStatusList* pStatus, uint32_t exportVersion)
{
  if (tSourceDepth >= kMaxSourceDepth) {
    Fail(pStatus, kMsgDefTextShort);
    return nullptr;
  }
  T* pSource = new (std::nothrow) T();
  ++tSourceDepth;
  bool bRead = pSource && pSource->ParseDefinition(&p, pStatus, exportVersion);
  --tSourceDepth;
  if (!bRead) {
    delete pSource;
    return nullptr;
  }
  return pSource;
}

// Exports a computed source into a record of the API's heap that the
// assignment keeps until its next export.
template <class TRecord, class T>
TRecord* ExportComputedSource(T* pSource, void*& pKeep, bool& bResult)
{
  ZQFree(pKeep);
  auto* pRecord = static_cast<TRecord*>(ZQCalloc(1, sizeof(TRecord)));
  pKeep = pRecord;
  bResult = pRecord && pSource && pSource->Export(pRecord);
  return pRecord;
}

// A name of at most nMax bytes: its count must be below nMax + 1.
bool ReadName(const char*& p, uint32_t nMax, CGNString& name, CZQStatusList* pStatus)
{
  uint32_t nCount = uint32_t(strtoul(p, nullptr, 10));
  if (*p == '-' || nCount > nMax) {
    Fail(pStatus, kMsgDefTextShort);
    return false;
  }
  return ReadTextField(p, name, pStatus);
}

}  // namespace zfcassign

// ---- CZQDDEStruct ----

void CZQDDEStruct::Assign(const ZQDDEStruct& src)
{
  m_service = src.serviceName ? src.serviceName : "";
  m_topic = src.topic ? src.topic : "";
  m_item = src.item ? src.item : "";
  m_path = src.pathToProgram ? src.pathToProgram : "";
  m_command = src.command ? src.command : "";
  m_action = src.action;
}

bool CZQDDEStruct::Export(ZQDDEStruct* pDest) const
{
  if (!pDest)
    return false;
  auto view = [](const CGNString& s) {
    return s.IsEmpty() ? nullptr : const_cast<char*>(static_cast<const char*>(s));
  };
  pDest->serviceName = view(m_service);
  pDest->topic = view(m_topic);
  pDest->item = view(m_item);
  pDest->action = m_action;
  pDest->pathToProgram = view(m_path);
  pDest->command = view(m_command);
  return true;
}

bool CZQDDEStruct::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  bool bRead = zfcassign::ReadTextField(p, m_service, pStatus) && zfcassign::ReadTextField(p, m_topic, pStatus) &&
               zfcassign::ReadNumber(p, m_action, pStatus) && zfcassign::ReadTextField(p, m_path, pStatus) &&
               zfcassign::ReadTextField(p, m_command, pStatus) && zfcassign::ReadTextField(p, m_item, pStatus);
  if (ppszCursor)
    *ppszCursor = p;
  return bRead;
}

// ---- CZQAssignFieldStruct ----

CZQAssignFieldStruct::CZQAssignFieldStruct(const CZQAssignFieldStruct& src)
{
  *this = src;
}

CZQAssignFieldStruct::CZQAssignFieldStruct(const ZQAssignFieldStruct& src)
{
  Assign(src);
}

CZQAssignFieldStruct::~CZQAssignFieldStruct()
{
  FreeRecords();
  FreeExportCopies();
  delete m_pQualifier;
}

void CZQAssignFieldStruct::FreeRecords()
{
  delete m_pStatHistory;
  m_pStatHistory = nullptr;
  delete m_pCurrency;
  m_pCurrency = nullptr;
}

void CZQAssignFieldStruct::FreeExportCopies()
{
  ZQFree(m_pCurrencyExport);
  m_pCurrencyExport = nullptr;
}

CZQAssignFieldStruct& CZQAssignFieldStruct::operator=(const CZQAssignFieldStruct& src)
{
  if (this == &src)
    return *this;
  m_noMatch = src.m_noMatch;
  m_multiMatch = src.m_multiMatch;
  m_nKind = src.m_nKind;
  m_server = src.m_server;
  m_form = src.m_form;
  m_fieldId = src.m_fieldId;
  FreeRecords();
  if (src.m_pStatHistory)
    m_pStatHistory = new (std::nothrow) CZQStatHistoryRef(*src.m_pStatHistory);
  if (src.m_pCurrency)
    m_pCurrency = new (std::nothrow) CZQCurrencyPartRef(*src.m_pCurrency);
  delete m_pQualifier;
  m_pQualifier = src.m_pQualifier ? new (std::nothrow) CZQQualifier(*src.m_pQualifier) : nullptr;
  return *this;
}

void CZQAssignFieldStruct::Assign(const ZQAssignFieldStruct& src)
{
  m_server.SetName(src.server);
  m_form.SetName(src.schema);
  switch (src.tag) {
  case ZQSTAT_HISTORY: m_nKind = kStatHistory; break;
  case ZQCURRENCY_FLD: m_nKind = kCurrency; break;
  case ZQCURRENCY_FLD_CURRENT: m_nKind = kCurrencyCurrent; break;
  case ZQFIELD_CURRENT: m_nKind = kCurrentScreen; break;
  default: m_nKind = kField; break;
  }
  m_noMatch = zfcassign::ToClient(zfcassign::kNoMatch, src.noMatchOption, 0);
  m_multiMatch = ToClient(zfcassign::kMultiMatch, src.multiMatchOption, 3);
  FreeRecords();
  if (src.tag == ZQSTAT_HISTORY) {
    // The API never hands a status-history source out.
    ZFC_REPORT(zfcassign::kSource);
    m_pStatHistory = new (std::nothrow) CZQStatHistoryRef();
  } else if (src.tag == ZQCURRENCY_FLD || src.tag == ZQCURRENCY_FLD_CURRENT) {
    m_pCurrency = new (std::nothrow) CZQCurrencyPartRef();
    const ZQCurrencyPartStruct* pPart = src.u.currencyField;
    if (m_pCurrency && pPart) {
      m_pCurrency->SetFieldId(pPart->fieldId);
      m_pCurrency->SetPartTag(pPart->partTag);
      // A code longer than its record is not taken.
      if (pPart->partTag == zfcassign::kCurrencyCodePart) {
        CGNString code;
        code.CopyNBytes(pPart->currencyCode,
                        unsigned(strnlen(pPart->currencyCode, sizeof pPart->currencyCode)));
        if (!m_pCurrency->SetCurrencyCode(code))
          ZFC_REPORT(zfcassign::kSource);
      }
    }
  }
  m_fieldId = (src.tag == ZQFIELD || src.tag == ZQFIELD_CURRENT) ? src.u.fieldId : 0;
  if (!m_pQualifier)
    m_pQualifier = new (std::nothrow) CZQQualifier();
  if (m_pQualifier)
    m_pQualifier->Assign(src.qualifier);
}

void CZQAssignFieldStruct::SetQualifier(const ZQQualifierStruct& qualifier)
{
  delete m_pQualifier;
  m_pQualifier = new (std::nothrow) CZQQualifier();
  if (m_pQualifier)
    m_pQualifier->Assign(qualifier);
}

ZQInternalId CZQAssignFieldStruct::GetFieldId() const
{
  if ((m_nKind == kCurrency || m_nKind == kCurrencyCurrent) && m_pCurrency)
    return m_pCurrency->GetFieldId();
  return m_fieldId.GetId();
}

bool CZQAssignFieldStruct::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefNoText);
    return false;
  }
  auto done = [&](bool bResult) {
    *ppszCursor = p;
    return bResult;
  };
  CGNString server, form;
  if (!zfcassign::ReadName(p, sizeof(ZQServerNameType) - 1, server, pStatus))
    return done(false);
  m_server.SetName(server);
  if (!zfcassign::ReadName(p, sizeof(ZQNameType) - 1, form, pStatus))
    return done(false);
  m_form.SetName(form);

  uint32_t tag = 0;
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefTextShort);
    return done(false);
  }
  tag = uint32_t(strtoul(p, nullptr, 10));
  switch (tag) {
  case ZQFIELD: m_nKind = kField; break;
  case ZQSTAT_HISTORY: m_nKind = kStatHistory; break;
  case ZQFIELD_CURRENT: m_nKind = kCurrentScreen; break;
  case ZQCURRENCY_FLD: m_nKind = kCurrency; break;
  case ZQCURRENCY_FLD_CURRENT: m_nKind = kCurrencyCurrent; break;
  default:
    zfcassign::Fail(pStatus, kMsgDefBadTag);
    return done(false);
  }
  p = zfc::PastSeparator(p);
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefTextShort);
    return done(false);
  }

  FreeRecords();
  uint32_t a = 0, b = 0;
  if (m_nKind == kStatHistory) {
    m_fieldId = zfcassign::kStatusHistoryField;
    if (!zfcassign::ReadNumber(p, a, pStatus) || !zfcassign::ReadNumber(p, b, pStatus))
      return done(false);
    m_pStatHistory = new (std::nothrow) CZQStatHistoryRef(a, b);
  } else if (m_nKind == kCurrency || m_nKind == kCurrencyCurrent) {
    if (!zfcassign::ReadNumber(p, a, pStatus) || !zfcassign::ReadNumber(p, b, pStatus))
      return done(false);
    m_fieldId = a;
    CGNString code;
    if (b == zfcassign::kCurrencyCodePart) {
      code.CopyUntil(p, '\\');
      p = zfc::PastSeparator(p);
      if (!p || code.GetLength() > zfcassign::kMaxCurrencyCode) {
        zfcassign::Fail(pStatus, kMsgDefTextShort);
        return done(false);
      }
    }
    m_pCurrency = new (std::nothrow) CZQCurrencyPartRef(a, b, code);
  } else {
    if (!zfcassign::ReadNumber(p, a, pStatus))
      return done(false);
    m_fieldId = a;
  }

  delete m_pQualifier;
  m_pQualifier = new (std::nothrow) CZQQualifier();
  if (!m_pQualifier || !m_pQualifier->ParseText(&p, pStatus))
    return done(false);
  if (!zfcassign::ReadNumber(p, a, pStatus))
    return done(false);
  m_noMatch = zfcassign::ToClient(zfcassign::kNoMatch, a, 0);
  if (!zfcassign::ReadNumber(p, b, pStatus))
    return done(false);
  m_multiMatch = ToClient(zfcassign::kMultiMatch, b, 3);
  return done(true);
}

bool CZQAssignFieldStruct::Export(ZQAssignFieldStruct* pDest)
{
  if (!pDest)
    return true;
  m_server.Export(pDest->server);
  m_form.Export(pDest->schema);
  zfcassign::ToApi(zfcassign::kNoMatch, m_noMatch, pDest->noMatchOption);
  ToApi(zfcassign::kMultiMatch, m_multiMatch, pDest->multiMatchOption);
  static const uint32_t kTags[] = {ZQFIELD, ZQSTAT_HISTORY, ZQFIELD_CURRENT, ZQCURRENCY_FLD,
                                   ZQCURRENCY_FLD_CURRENT};
  pDest->tag = kTags[m_nKind];
  FreeExportCopies();
  if (m_nKind == kStatHistory) {
    if (m_pStatHistory)
      m_pStatHistory->ExportTo(&pDest->u.statHistory);
  } else if (m_nKind == kCurrency || m_nKind == kCurrencyCurrent) {
    m_pCurrencyExport = static_cast<ZQCurrencyPartStruct*>(ZQCalloc(1, sizeof(ZQCurrencyPartStruct)));
    if (m_pCurrencyExport && m_pCurrency)
      m_pCurrency->ExportTo(m_pCurrencyExport);
    pDest->u.currencyField = m_pCurrencyExport;
  } else {
    pDest->u.fieldId = m_fieldId.GetId();
  }
  if (!m_pQualifier || !m_pQualifier->ExportTo(&pDest->qualifier))
    pDest->qualifier.operation = 0;
  return true;
}

// ---- CZQAssignStruct ----

CZQAssignStruct::CZQAssignStruct(const CZQAssignStruct& src)
{
  *this = src;
}

CZQAssignStruct::CZQAssignStruct(const ZQAssignStruct& src)
{
  Assign(src);
}

CZQAssignStruct::~CZQAssignStruct()
{
  Clear();
}

void CZQAssignStruct::Clear()
{
  switch (m_kind) {
  case ZQASSIGN_TYPE_VALUE: delete m_u.pValue; break;
  case ZQASSIGN_TYPE_FIELD: delete m_u.pField; break;
  case ZQASSIGN_TYPE_PROCESS: delete[] m_u.pszProcess; break;
  case ZQASSIGN_TYPE_DDE: delete m_u.pDDE; break;
  case ZQASSIGN_TYPE_ARITH: delete m_u.pArith; break;
  case ZQASSIGN_TYPE_FUNCTION: delete m_u.pFunction; break;
  case ZQASSIGN_TYPE_SQL: delete m_u.pSQL; break;
  default: break;
  }
  m_u.pNone = nullptr;
  ZQFree(m_pSourceExport);
  m_pSourceExport = nullptr;
  m_kind = ZQASSIGN_TYPE_NONE;
  ZQFree(m_pFieldExport);
  m_pFieldExport = nullptr;
  ZQFree(m_pDDEExport);
  m_pDDEExport = nullptr;
  ZQFree(m_pszProcessExport);
  m_pszProcessExport = nullptr;
  m_reference.Clear();
}

CZQAssignStruct& CZQAssignStruct::operator=(const CZQAssignStruct& src)
{
  if (this == &src)
    return *this;
  Clear();
  m_kind = src.m_kind;
  switch (m_kind) {
  case ZQASSIGN_TYPE_VALUE:
    m_u.pValue = src.m_u.pValue ? new (std::nothrow) CZQValueStruct(*src.m_u.pValue) : nullptr;
    break;
  case ZQASSIGN_TYPE_FIELD:
    m_u.pField = src.m_u.pField ? new (std::nothrow) CZQAssignFieldStruct(*src.m_u.pField) : nullptr;
    break;
  case ZQASSIGN_TYPE_PROCESS:
    m_u.pszProcess = zfc::DupText(src.m_u.pszProcess);
    break;
  case ZQASSIGN_TYPE_DDE:
    m_u.pDDE = src.m_u.pDDE ? new (std::nothrow) CZQDDEStruct(*src.m_u.pDDE) : nullptr;
    break;
  case ZQASSIGN_TYPE_ARITH:
    m_u.pArith = src.m_u.pArith ? new (std::nothrow) CZQArithOpAssignStruct(*src.m_u.pArith) : nullptr;
    break;
  case ZQASSIGN_TYPE_FUNCTION:
    m_u.pFunction =
        src.m_u.pFunction ? new (std::nothrow) CZQFunctionAssignStruct(*src.m_u.pFunction) : nullptr;
    break;
  case ZQASSIGN_TYPE_SQL:
    m_u.pSQL = src.m_u.pSQL ? new (std::nothrow) CZQAssignSQLStruct(*src.m_u.pSQL) : nullptr;
    break;
  default:
    break;
  }
  return *this;
}

void CZQAssignStruct::Assign(const ZQAssignStruct& src)
{
  Clear();
  switch (src.assignType) {
  case ZQASSIGN_TYPE_NONE:
    return;
  case ZQASSIGN_TYPE_VALUE:
    m_u.pValue = new (std::nothrow) CZQValueStruct();
    if (m_u.pValue)
      m_u.pValue->Assign(&src.u.value);
    break;
  case ZQASSIGN_TYPE_FIELD:
    if (src.u.field)
      m_u.pField = new (std::nothrow) CZQAssignFieldStruct(*src.u.field);
    break;
  case ZQASSIGN_TYPE_PROCESS:
    m_u.pszProcess = zfc::DupText(src.u.process);
    break;
  case ZQASSIGN_TYPE_DDE:
    if (src.u.dde) {
      m_u.pDDE = new (std::nothrow) CZQDDEStruct();
      if (m_u.pDDE)
        m_u.pDDE->Assign(*src.u.dde);
    }
    break;
  case ZQASSIGN_TYPE_ARITH:
    if (src.u.arithOp)
      m_u.pArith = new (std::nothrow) CZQArithOpAssignStruct(*src.u.arithOp);
    break;
  case ZQASSIGN_TYPE_FUNCTION:
    if (src.u.function)
      m_u.pFunction = new (std::nothrow) CZQFunctionAssignStruct(*src.u.function);
    break;
  case ZQASSIGN_TYPE_SQL:
    if (src.u.sql)
      m_u.pSQL = new (std::nothrow) CZQAssignSQLStruct(*src.u.sql);
    break;
  default:
    // The API's filter-API tag has no client kind.
    ZFC_REPORT(zfcassign::kSource);
    return;
  }
  m_kind = src.assignType;
}

bool CZQAssignStruct::ParseProcessReference()
{
  return m_kind == ZQASSIGN_TYPE_PROCESS && m_reference.Parse(m_u.pszProcess, 5);
}

void CZQAssignStruct::SetCharacterValue(const char* pszText)
{
  m_kind = ZQASSIGN_TYPE_VALUE;
  m_u.pValue = new (std::nothrow) CZQValueStruct();
  if (m_u.pValue)
    m_u.pValue->SetFromDefinitionText(ZQDATA_TYPE_CHAR, pszText);
}

bool CZQAssignStruct::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                     uint32_t exportVersion)
{
  Clear();
  m_exportVersion = exportVersion;
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefTextShort);
    return false;
  }
  uint32_t number = uint32_t(strtoul(p, nullptr, 10));
  if (*p == '-' || number < zfcassign::kKindBase + ZQASSIGN_TYPE_NONE || number > zfcassign::kKindBase + ZQASSIGN_TYPE_SQL) {
    // Below the base, or a kind the client does not know (the filter API's
    // among them), whose data could not be skipped.
    zfcassign::Fail(pStatus, kMsgDefKindTooLow);
    return false;
  }
  uint32_t kind = number - zfcassign::kKindBase;
  p = zfc::PastSeparator(p);
  *ppszCursor = p;
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefNoText);
    return false;
  }
  bool bRead = true;
  switch (kind) {
  case ZQASSIGN_TYPE_NONE:
    return true;
  case ZQASSIGN_TYPE_VALUE:
    m_u.pValue = new (std::nothrow) CZQValueStruct();
    bRead = m_u.pValue && m_u.pValue->ParseDefinitionText(&p, pStatus);
    break;
  case ZQASSIGN_TYPE_FIELD:
    m_u.pField = new (std::nothrow) CZQAssignFieldStruct();
    bRead = m_u.pField && m_u.pField->ReadDefinition(&p, pStatus);
    break;
  case ZQASSIGN_TYPE_PROCESS: {
    CGNString text;
    bRead = zfcassign::ReadTextField(p, text, pStatus);
    if (bRead)
      m_u.pszProcess = zfc::DupText(text);
    // Whether the reference form reads is the workflow's concern, not the
    // reader's.
    if (bRead && exportVersion >= 6 && static_cast<const char*>(text)[0] == '@' &&
        strchr(text, ':'))
      m_reference.Parse(text, 5);
    break;
  }
  case ZQASSIGN_TYPE_DDE:
    m_u.pDDE = new (std::nothrow) CZQDDEStruct();
    bRead = m_u.pDDE && m_u.pDDE->ReadDefinition(&p, pStatus);
    break;
  case ZQASSIGN_TYPE_ARITH:
    m_u.pArith = zfcassign::ReadComputedSource<CZQArithOpAssignStruct>(p, pStatus, exportVersion);
    bRead = m_u.pArith != nullptr;
    break;
  case ZQASSIGN_TYPE_FUNCTION:
    m_u.pFunction = zfcassign::ReadComputedSource<CZQFunctionAssignStruct>(p, pStatus, exportVersion);
    bRead = m_u.pFunction != nullptr;
    break;
  case ZQASSIGN_TYPE_SQL:
    m_u.pSQL = zfcassign::ReadComputedSource<CZQAssignSQLStruct>(p, pStatus, exportVersion);
    bRead = m_u.pSQL != nullptr;
    break;
  }
  m_kind = kind;
  *ppszCursor = p;
  return bRead;
}

bool CZQAssignStruct::Export(ZQAssignStruct* pDest)
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  pDest->assignType = m_kind;
  switch (m_kind) {
  case ZQASSIGN_TYPE_VALUE:
    return m_u.pValue && m_u.pValue->ExportTo(&pDest->u.value);
  case ZQASSIGN_TYPE_FIELD:
    ZQFree(m_pFieldExport);
    m_pFieldExport = static_cast<ZQAssignFieldStruct*>(ZQCalloc(1, sizeof(ZQAssignFieldStruct)));
    pDest->u.field = m_pFieldExport;
    return m_pFieldExport && m_u.pField && m_u.pField->Export(m_pFieldExport);
  case ZQASSIGN_TYPE_PROCESS: {
    ZQFree(m_pszProcessExport);
    const char* pszText = m_u.pszProcess ? m_u.pszProcess : "";
    size_t n = strlen(pszText) + 1;
    m_pszProcessExport = static_cast<char*>(ZQMalloc(n));
    if (m_pszProcessExport)
      memcpy(m_pszProcessExport, pszText, n);
    pDest->u.process = m_pszProcessExport;
    return m_pszProcessExport != nullptr;
  }
  case ZQASSIGN_TYPE_DDE:
    ZQFree(m_pDDEExport);
    m_pDDEExport = static_cast<ZQDDEStruct*>(ZQCalloc(1, sizeof(ZQDDEStruct)));
    pDest->u.dde = m_pDDEExport;
    return m_pDDEExport && m_u.pDDE && m_u.pDDE->Export(m_pDDEExport);
  case ZQASSIGN_TYPE_ARITH: {
    bool bResult = false;
    pDest->u.arithOp =
        zfcassign::ExportComputedSource<ZQArithOpAssignStruct>(m_u.pArith, m_pSourceExport, bResult);
    return bResult;
  }
  case ZQASSIGN_TYPE_FUNCTION: {
    bool bResult = false;
    pDest->u.function =
        zfcassign::ExportComputedSource<ZQFunctionAssignStruct>(m_u.pFunction, m_pSourceExport, bResult);
    return bResult;
  }
  case ZQASSIGN_TYPE_SQL: {
    bool bResult = false;
    pDest->u.sql = zfcassign::ExportComputedSource<ZQAssignSQLStruct>(m_u.pSQL, m_pSourceExport, bResult);
    return bResult;
  }
  default:
    ZFC_REPORT(zfcassign::kSource);
    memset(pDest, 0, sizeof *pDest);
    return false;
  }
}

// ---- CZQFieldAssignStruct ----

CZQFieldAssignStruct::CZQFieldAssignStruct() : CZQListItemStruct(int(sizeof(ZQFieldAssignStruct))) {}

CZQFieldAssignStruct::CZQFieldAssignStruct(const CZQFieldAssignStruct& src)
    : CZQListItemStruct(src), m_fieldId(src.m_fieldId), m_assign(src.m_assign)
{
}

CZQFieldAssignStruct::CZQFieldAssignStruct(const ZQFieldAssignStruct& src) : CZQFieldAssignStruct()
{
  Assign(src);
}

CZQFieldAssignStruct& CZQFieldAssignStruct::operator=(const CZQFieldAssignStruct& src)
{
  m_fieldId = src.m_fieldId;
  m_assign = src.m_assign;
  return *this;
}

void CZQFieldAssignStruct::Assign(const ZQFieldAssignStruct& src)
{
  m_fieldId = src.fieldId;
  m_assign.Assign(src.assignment);
}

CZQListItemStruct* CZQFieldAssignStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQFieldAssignStruct>(pSource);
}

bool CZQFieldAssignStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQFieldAssignStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  p->fieldId = m_fieldId.GetId();
  return m_assign.Export(&p->assignment);
}

bool CZQFieldAssignStruct::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                          uint32_t exportVersion)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefNoText);
    return false;
  }
  m_fieldId = ZQInternalId(strtoul(p, nullptr, 10));
  p = zfc::PastSeparator(p);
  *ppszCursor = p;
  if (!p) {
    zfcassign::Fail(pStatus, kMsgDefTextShort);
    return false;
  }
  return m_assign.ReadDefinition(ppszCursor, pStatus, exportVersion);
}

// ---- CZQFieldAssignList ----

CZQFieldAssignList::CZQFieldAssignList(const CZQFieldAssignList& src) : CZQCoreList()
{
  *this = src;
}

CZQFieldAssignList::CZQFieldAssignList(const ZQFieldAssignList& src)
{
  Assign(src);
}

CZQFieldAssignList& CZQFieldAssignList::operator=(const CZQFieldAssignList& src)
{
  if (!ReplaceElementsBy(src))
    ZFC_REPORT(zfcassign::kListSource);
  return *this;
}

void CZQFieldAssignList::Assign(const ZQFieldAssignList& src)
{
  if (!AssignEntries<CZQFieldAssignStruct>(src))
    ZFC_REPORT(zfcassign::kListSource);
}
