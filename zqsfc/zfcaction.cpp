// Items of active-link actions (see zfcaction.h).
#include "zfcaction.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "mbutil.h"
#include "osfile.h"
#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfcaction {

const char kSource[] = "zfcstrct";
const char kListSource[] = "zfclist";

// The key of a Direct SQL definition line; continuation lines repeat it.
const char kSqlContinuation[] = "\n      direct-sql  : ";
const size_t kDisplayText = sizeof(((ZQDisplayStruct*)nullptr)->firstText);

void Fail(CZQStatusList* pStatus, int nMessageNum)
{
  if (pStatus)
    pStatus->AddMessage(nMessageNum, ZQRETURN_ERROR);
}

}  // namespace zfcaction

// ---- CZQMessageStruct ----

CZQMessageStruct::CZQMessageStruct() : CZQListItemStruct(int(sizeof(ZQMessageStruct)))
{
  memset(&m_msg, 0, sizeof m_msg);
}

CZQMessageStruct::CZQMessageStruct(const CZQMessageStruct& src) : CZQMessageStruct()
{
  *this = src;
}

CZQMessageStruct::~CZQMessageStruct()
{
  delete[] m_msg.messageText;
}

CZQMessageStruct& CZQMessageStruct::operator=(const CZQMessageStruct& src)
{
  if (this != &src) {
    m_msg.messageType = src.m_msg.messageType;
    m_msg.messageNum = src.m_msg.messageNum;
    m_msg.usePromptingPane = src.m_msg.usePromptingPane;
    SetMessageText(src.m_msg.messageText);
  }
  return *this;
}

CZQListItemStruct* CZQMessageStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQMessageStruct>(pSource);
}

bool CZQMessageStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  memset(pRecord, 0, sizeof(ZQMessageStruct));
  memcpy(pRecord, &m_msg, sizeof m_msg);
  return true;
}

bool CZQMessageStruct::Assign(const ZQMessageStruct* pSource)
{
  if (!pSource)
    return false;
  m_msg.messageType = pSource->messageType;
  m_msg.messageNum = pSource->messageNum;
  m_msg.usePromptingPane = pSource->usePromptingPane;
  SetMessageText(pSource->messageText);
  return !pSource->messageText || m_msg.messageText;
}

void CZQMessageStruct::SetMessageText(const char* pszText)
{
  char* pCopy = zfc::DupText(pszText);
  delete[] m_msg.messageText;
  m_msg.messageText = pCopy;
}

void CZQMessageStruct::SetMessage(uint32_t type, int32_t number)
{
  m_msg.messageType = type;
  m_msg.messageNum = number;
  if (number != 0) {
    CGNString text;
    GetClientMessageText(text, number);
    SetMessageText(text);
  }
}

// ---- CZQMacroParmStruct ----

CZQMacroParmStruct::CZQMacroParmStruct() : CZQListItemStruct(int(sizeof(ZQMacroParmStruct))) {}

void CZQMacroParmStruct::ToText(CGNString& text) const
{
  text.sprintf("%s/%s", m_name.GetName(), static_cast<const char*>(m_value));
}

CZQListItemStruct* CZQMacroParmStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQMacroParmStruct>(pSource);
}

bool CZQMacroParmStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQMacroParmStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  m_name.Export(p->name);
  p->value = const_cast<char*>(static_cast<const char*>(m_value));
  return true;
}

// ---- CZQSQLStruct ----

CZQSQLStruct::CZQSQLStruct() : CZQListItemStruct(int(sizeof(ZQSQLStruct))) {}

CZQSQLStruct::CZQSQLStruct(const CZQSQLStruct& src)
    : CZQListItemStruct(src), m_server(src.m_server), m_command(src.m_command)
{
}

CZQSQLStruct::CZQSQLStruct(const ZQSQLStruct& src) : CZQSQLStruct()
{
  m_server.SetName(src.server);
  m_command = src.command ? src.command : "";
}

CZQSQLStruct& CZQSQLStruct::operator=(const CZQSQLStruct& src)
{
  if (this == &src)
    return *this;
  m_server = src.m_server;
  m_command = src.m_command;
  m_reference.Clear();
  return *this;
}

void CZQSQLStruct::ToText(CGNString& text) const
{
  text.sprintf("%s-##-%s", m_server.GetName(), static_cast<const char*>(m_command));
}

CZQListItemStruct* CZQSQLStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQSQLStruct>(pSource);
}

bool CZQSQLStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQSQLStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  m_server.Export(p->server);
  p->command = const_cast<char*>(static_cast<const char*>(m_command));
  return true;
}

bool CZQSQLStruct::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                  uint32_t exportVersion)
{
  m_reference.Clear();
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p) {
    zfcaction::Fail(pStatus, kMsgDefNoText);
    return false;
  }
  auto done = [&](bool bResult) {
    *ppszCursor = p;
    return bResult;
  };
  long nServer = atol(p);
  if (nServer < 0 || nServer > long(sizeof(ZQServerNameType) - 1)) {
    zfcaction::Fail(pStatus, kMsgDefTextShort);
    return done(false);
  }
  CGNString server;
  if (!zfc::ReadCountedText(p, server)) {
    zfcaction::Fail(pStatus, kMsgDefTextShort);
    return done(false);
  }
  m_server.SetName(server);
  if (*p == '\\')
    ++p;

  long nCommand = atol(p);
  const char* pText = zfc::PastSeparator(p);
  if (!pText || nCommand < 0) {
    zfcaction::Fail(pStatus, kMsgDefTextShort);
    return done(false);
  }
  if (exportVersion >= 6) {
    if (!zfc::ReadCountedText(p, m_command)) {
      zfcaction::Fail(pStatus, kMsgDefTextShort);
      return done(false);
    }
    return done(true);
  }
  // Older servers write the command up to its "\", cut into definition
  // lines that repeat the key.
  const char* pEnd = mbstrchr(pText, '\\');
  if (!pEnd)
    return done(false);
  std::string command(pText, size_t(pEnd - pText));
  const size_t nKey = sizeof zfcaction::kSqlContinuation - 1;
  for (size_t at = 0; (at = command.find(zfcaction::kSqlContinuation, at)) != std::string::npos;)
    command.erase(at, nKey);
  int nLength = OSFindPlatformStringLength(command.c_str(), int(nCommand));
  if (size_t(nLength) != command.size() || nCommand < long(command.size())) {
    zfcaction::Fail(pStatus, kMsgDefTextShort);
    p = pText;
    return done(false);
  }
  m_command = command.c_str();
  p = pEnd + 1;
  return done(true);
}

// ---- CZQCommitChangesStruct ----

CZQCommitChangesStruct::CZQCommitChangesStruct(const char* pszForm)
    : CZQListItemStruct(int(sizeof(ZQCommitChangesStruct))), m_form(pszForm)
{
}

void CZQCommitChangesStruct::ToText(CGNString& text) const
{
  text.sprintf("%s", m_form.GetName());
}

CZQListItemStruct* CZQCommitChangesStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQCommitChangesStruct>(pSource);
}

bool CZQCommitChangesStruct::Export(void* pRecord) const
{
  return m_form.Export(pRecord);
}

// ---- CZQDisplayStruct ----

CZQDisplayStruct::CZQDisplayStruct() : CZQListItemStruct(int(sizeof(ZQDisplayStruct)))
{
  memset(&m_block, 0, sizeof m_block);
}

CZQListItemStruct* CZQDisplayStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQDisplayStruct>(pSource);
}

bool CZQDisplayStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  memcpy(pRecord, &m_block, sizeof m_block);
  return true;
}

namespace zfcaction {

bool SetBlockText(char* pDest, const char* pszText)
{
  size_t n = pszText ? strlen(pszText) : 0;
  if (n >= kDisplayText) {
    ZFC_REPORT(kSource);
    return false;
  }
  memset(pDest, 0, kDisplayText);
  if (n)
    memcpy(pDest, pszText, n);
  return true;
}

}  // namespace zfcaction

bool CZQDisplayStruct::SetFirstText(const char* pszText)
{
  return zfcaction::SetBlockText(m_block.firstText, pszText);
}

bool CZQDisplayStruct::SetSecondText(const char* pszText)
{
  return zfcaction::SetBlockText(m_block.secondText, pszText);
}

bool CZQDisplayStruct::SetFirstCode(uint32_t code)
{
  if (code != 1 && code != 2) {
    ZFC_REPORT(zfcaction::kSource);
    return false;
  }
  m_block.words[0] = code;
  return true;
}

bool CZQDisplayStruct::SetSecondCode(uint32_t code)
{
  if (code > 6) {
    ZFC_REPORT(zfcaction::kSource);
    return false;
  }
  m_block.words[1] = code;
  return true;
}

// ---- CZQPushFieldsStruct, CZQPushFieldsList ----

CZQPushFieldsStruct::CZQPushFieldsStruct() : CZQListItemStruct(int(sizeof(ZQPushFieldsStruct))) {}

CZQPushFieldsStruct::CZQPushFieldsStruct(const CZQPushFieldsStruct& src)
    : CZQListItemStruct(src), m_target(src.m_target), m_source(src.m_source)
{
}

CZQPushFieldsStruct::CZQPushFieldsStruct(const ZQPushFieldsStruct& src) : CZQPushFieldsStruct()
{
  Assign(src);
}

CZQPushFieldsStruct& CZQPushFieldsStruct::operator=(const CZQPushFieldsStruct& src)
{
  m_target = src.m_target;
  m_source = src.m_source;
  return *this;
}

void CZQPushFieldsStruct::Assign(const ZQPushFieldsStruct& src)
{
  m_target.Assign(src.field);
  m_source.Assign(src.assign);
}

CZQListItemStruct* CZQPushFieldsStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQPushFieldsStruct>(pSource);
}

bool CZQPushFieldsStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQPushFieldsStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  m_target.Export(&p->field);
  m_source.Export(&p->assign);
  return true;
}

bool CZQPushFieldsStruct::ReadDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                         uint32_t exportVersion)
{
  if (!ppszCursor || !*ppszCursor) {
    zfcaction::Fail(pStatus, kMsgDefNoText);
    return false;
  }
  return m_target.ReadDefinition(ppszCursor, pStatus) &&
         m_source.ReadDefinition(ppszCursor, pStatus, exportVersion);
}

CZQPushFieldsList::CZQPushFieldsList(const CZQPushFieldsList& src) : CZQCoreList()
{
  *this = src;
}

CZQPushFieldsList::CZQPushFieldsList(const ZQPushFieldsList& src)
{
  Assign(src);
}

CZQPushFieldsList& CZQPushFieldsList::operator=(const CZQPushFieldsList& src)
{
  if (!ReplaceElementsBy(src))
    ZFC_REPORT(zfcaction::kListSource);
  return *this;
}

void CZQPushFieldsList::Assign(const ZQPushFieldsList& src)
{
  if (!AssignEntries<CZQPushFieldsStruct>(src))
    ZFC_REPORT(zfcaction::kListSource);
}

// ---- CZQCallGuideStruct ----

CZQCallGuideStruct::CZQCallGuideStruct() : CZQListItemStruct(int(sizeof(ZQCallGuideStruct))) {}

CZQCallGuideStruct::CZQCallGuideStruct(const CZQCallGuideStruct& src) : CZQCallGuideStruct()
{
  *this = src;
}

CZQCallGuideStruct::CZQCallGuideStruct(const ZQCallGuideStruct& src) : CZQCallGuideStruct()
{
  m_server.SetName(src.serverName);
  m_guide.SetName(src.guideName);
  m_mode = src.guideMode;
  m_tableId = src.guideTableId;
  m_input.Assign(src.inputValueFieldPairs);
  m_output.Assign(src.outputValueFieldPairs);
}

CZQCallGuideStruct& CZQCallGuideStruct::operator=(const CZQCallGuideStruct& src)
{
  if (this != &src) {
    m_server = src.m_server;
    m_guide = src.m_guide;
    m_mode = src.m_mode;
    m_tableId = src.m_tableId;
    m_third = src.m_third;
    m_input = src.m_input;
    m_output = src.m_output;
  }
  return *this;
}

CZQListItemStruct* CZQCallGuideStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQCallGuideStruct>(pSource);
}

bool CZQCallGuideStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQCallGuideStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  m_server.Export(p->serverName);
  m_guide.Export(p->guideName);
  p->guideMode = m_mode;
  p->guideTableId = m_tableId;
  return true;
}

// ---- the run order of active links ----

bool ActiveLinkRunsBefore(bool bHasA, uint32_t orderA, const char* pszNameA, bool bHasB,
                          uint32_t orderB, const char* pszNameB)
{
  if (!bHasA || !bHasB)
    return bHasA && !bHasB;
  if (orderA != orderB)
    return orderA < orderB;
  return strcmp(pszNameA ? pszNameA : "", pszNameB ? pszNameB : "") < 0;
}
