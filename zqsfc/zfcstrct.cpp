// Element classes of the foundation classes' lists (see zfcstrct.h).
#include "zfcstrct.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfcstrct {

const char kSource[] = "zfcstrct";

bool TextsEqual(const char* a, const char* b)
{
  return strcmp(a ? a : "", b ? b : "") == 0;
}

// Message numbers whose entries show the number in brackets before the
// text; every other number shows in parentheses after it.
bool IsBracketNumber(int n)
{
  return (n >= 1 && n <= 999) || (n >= 3000 && n <= 3199) || (n >= 4500 && n <= 4899) ||
         (n >= 8000 && n <= 9199);
}

const char* TypeWord(int nType)
{
  switch (nType) {
  case ZQRETURN_OK: return "ZQNOTE";
  case ZQRETURN_WARNING: return "ZQWARN";
  case ZQRETURN_ERROR: return "ZQERR";
  case ZQRETURN_FATAL: return "ZQFATAL";
  default: return "";
  }
}

}  // namespace zfcstrct

// ---- CZQStatusStruct ----

CZQStatusStruct::CZQStatusStruct() : CZQListItemStruct(int(sizeof(ZQStatusStruct))) {}

CZQStatusStruct::CZQStatusStruct(const CZQStatusStruct& src)
    : CZQListItemStruct(src), m_nType(src.m_nType), m_nNum(src.m_nNum),
      m_pszText(zfc::DupText(src.m_pszText)), m_pszAppended(zfc::DupText(src.m_pszAppended)),
      m_details(src.m_details)
{
}

CZQStatusStruct::~CZQStatusStruct()
{
  delete[] m_pszText;
  delete[] m_pszAppended;
}

CZQStatusStruct& CZQStatusStruct::operator=(const CZQStatusStruct& src)
{
  if (this != &src) {
    m_nType = src.m_nType;
    m_nNum = src.m_nNum;
    SetMessageText(src.m_pszText);
    SetAppendedText(src.m_pszAppended);
    m_details = src.m_details;
  }
  return *this;
}

CZQListItemStruct* CZQStatusStruct::Clone(const CZQListItemStruct* pSource) const
{
  if (!pSource)
    return new (std::nothrow) CZQStatusStruct();
  return new (std::nothrow) CZQStatusStruct(*static_cast<const CZQStatusStruct*>(pSource));
}

bool CZQStatusStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  ZQStatusStruct* p = static_cast<ZQStatusStruct*>(pRecord);
  memset(p, 0, sizeof(*p));
  p->messageType = uint32_t(m_nType);
  p->messageNum = m_nNum;
  p->messageText = m_pszText;
  p->appendedText = m_pszAppended;
  return true;
}

bool CZQStatusStruct::IsEqualTo(const CZQListItemStruct& other) const
{
  const CZQStatusStruct* p = dynamic_cast<const CZQStatusStruct*>(&other);
  return p && m_nType == p->m_nType && m_nNum == p->m_nNum &&
         zfcstrct::TextsEqual(m_pszText, p->m_pszText) && zfcstrct::TextsEqual(m_pszAppended, p->m_pszAppended) &&
         m_details == p->m_details;
}

void CZQStatusStruct::SetMessageText(const char* pszText)
{
  delete[] m_pszText;
  m_pszText = zfc::DupText(pszText);
}

void CZQStatusStruct::SetAppendedText(const char* pszText)
{
  delete[] m_pszAppended;
  m_pszAppended = zfc::DupText(pszText);
}

void CZQStatusStruct::Set(int nType, int nNum)
{
  m_nType = nType;
  m_nNum = nNum;
  if (nNum != 0) {
    CGNString text;
    GetClientMessageText(text, nNum);
    SetMessageText(text);
  }
}

bool CZQStatusStruct::Assign(const ZQStatusStruct* pStatus)
{
  if (!pStatus)
    return false;
  m_nNum = pStatus->messageNum;
  m_nType = int(pStatus->messageType);
  delete[] m_pszText;
  delete[] m_pszAppended;
  m_pszText = zfc::DupText(pStatus->messageText);
  m_pszAppended = zfc::DupText(pStatus->appendedText);
  bool bOk = (m_pszText || !pStatus->messageText) && (m_pszAppended || !pStatus->appendedText);
  if (!bOk)
    ZFC_REPORT(zfcstrct::kSource);
  return bOk;
}

void CZQStatusStruct::FormatText(CGNString& text) const
{
  const char* pszWord = zfcstrct::TypeWord(m_nType);
  // One trailing line feed is dropped; a carriage return before it stays.
  const char* pszText = m_pszText ? m_pszText : "";
  size_t nBody = strlen(pszText);
  if (nBody && pszText[nBody - 1] == '\n')
    --nBody;
  CGNString body;
  body.CopyNBytes(pszText, unsigned(nBody));
  bool bAppended = m_pszAppended && *m_pszAppended;
  bool bDetails = !m_details.IsEmpty();
  char szNum[24];
  if (zfcstrct::IsBracketNumber(m_nNum)) {
    snprintf(szNum, sizeof szNum, "%u", unsigned(m_nNum));
    text += pszWord;
    text += " [";
    text += szNum;
    text += "] ";
    text += body;
    if (bAppended) {
      text += " : ";
      text += m_pszAppended;
      text += "\r\n";
    }
    if (bDetails) {
      text += m_details;
      text += "\r\n";
    }
  } else {
    snprintf(szNum, sizeof szNum, " %u", unsigned(m_nNum));
    text += body;
    if (bAppended) {
      if (!body.IsEmpty())
        text += " : ";
      text += m_pszAppended;
    }
    if (bDetails) {
      text += "\r\n";
      text += m_details;
    }
    text += " (";
    text += pszWord;
    text += szNum;
    text += ")";
  }
}

// ---- CZQNameType, CZQServerNameType ----

CZQListItemStruct* CZQNameType::Clone(const CZQListItemStruct* pSource) const
{
  if (!pSource)
    return new (std::nothrow) CZQNameType();
  return new (std::nothrow) CZQNameType(*static_cast<const CZQNameType*>(pSource));
}

CZQListItemStruct* CZQServerNameType::Clone(const CZQListItemStruct* pSource) const
{
  if (!pSource)
    return new (std::nothrow) CZQServerNameType();
  return new (std::nothrow) CZQServerNameType(*static_cast<const CZQServerNameType*>(pSource));
}

// ---- CZQInternalId ----

CZQInternalId::CZQInternalId() : CZQListItemStruct(int(sizeof(ZQInternalId))) {}

CZQInternalId::CZQInternalId(ZQInternalId id) : CZQInternalId()
{
  m_id = id;
}

CZQInternalId::CZQInternalId(const CZQInternalId& src) : CZQListItemStruct(src), m_id(src.m_id) {}

CZQInternalId& CZQInternalId::operator=(const CZQInternalId& src)
{
  m_id = src.m_id;
  return *this;
}

CZQInternalId& CZQInternalId::operator=(ZQInternalId id)
{
  m_id = id;
  return *this;
}

CZQListItemStruct* CZQInternalId::Clone(const CZQListItemStruct* pSource) const
{
  if (!pSource)
    return new (std::nothrow) CZQInternalId();
  return new (std::nothrow) CZQInternalId(*static_cast<const CZQInternalId*>(pSource));
}

bool CZQInternalId::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  memcpy(pRecord, &m_id, sizeof m_id);
  return true;
}

// ---- CZQPermissionStruct ----

CZQPermissionStruct::CZQPermissionStruct() : CZQListItemStruct(int(sizeof(ZQPermissionStruct))) {}

CZQPermissionStruct::CZQPermissionStruct(ZQInternalId groupId, uint32_t permission)
    : CZQPermissionStruct()
{
  m_groupId = groupId;
  m_permission = permission;
}

CZQPermissionStruct::CZQPermissionStruct(const CZQPermissionStruct& src)
    : CZQListItemStruct(src), m_groupId(src.m_groupId), m_permission(src.m_permission)
{
}

CZQPermissionStruct& CZQPermissionStruct::operator=(const CZQPermissionStruct& src)
{
  m_groupId = src.m_groupId;
  m_permission = src.m_permission;
  return *this;
}

CZQListItemStruct* CZQPermissionStruct::Clone(const CZQListItemStruct* pSource) const
{
  if (!pSource)
    return new (std::nothrow) CZQPermissionStruct();
  return new (std::nothrow) CZQPermissionStruct(*static_cast<const CZQPermissionStruct*>(pSource));
}

bool CZQPermissionStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  ZQPermissionStruct* p = static_cast<ZQPermissionStruct*>(pRecord);
  memset(p, 0, sizeof(*p));
  p->groupId = m_groupId;
  p->permissions = m_permission;
  return true;
}
