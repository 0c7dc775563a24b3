// Attachment fields, attachment pools and the attachment value wrapper
// (see zfcatt.h and zfcattpool.h).
#include "zfcatt.h"

#include <cstring>

#include "zfcattpool.h"
#include "zfcdeftext.h"
#include "zfcutil.h"

namespace zfcatt {

const char kKeyMaxSize[] = "   maxsize        : ";
const char kKeyAttachType[] = "   attachtype     : ";
const char kKeyOption[] = "   option         : ";

}  // namespace zfcatt

CZQAttachField::CZQAttachField(int fieldType) : CZQBaseField(fieldType) { m_limits.SetAttachLimits(0, 1); }

CZQBaseField* CZQAttachField::Clone() const
{
  CZQAttachField* pAttach = CloneBaseAs(&CZQBaseField::AsAttachField, "zfcatt");
  if (!pAttach)
    return nullptr;
  pAttach->SetOption(m_option);
  pAttach->m_limits = m_limits;
  return pAttach;
}

bool CZQAttachField::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* line = *ppszCursor;
  if (MatchDefinitionKey(line, zfcatt::kKeyMaxSize))
    m_limits.SetAttachMaxSize(ReadDefinitionId(line));
  else if (MatchDefinitionKey(line, zfcatt::kKeyAttachType))
    m_limits.SetAttachType(uint32_t(ReadDefinitionNumber(line)));
  else if (MatchDefinitionKey(line, zfcatt::kKeyOption))
    m_option = ReadDefinitionNumber(line) == 4 ? 3 : 1;
  else
    return CZQBaseField::ParseDefinition(ppszCursor, pStatus);
  NextDefinitionLine(ppszCursor);
  return true;
}

CZQBaseField* CZQAttachPoolField::Clone() const
{
  CZQAttachPoolField* pPool = CloneBaseAs(&CZQBaseField::AsAttachPoolField, "zfcattpool");
  if (!pPool)
    return nullptr;
  pPool->m_server = m_server;
  pPool->m_form = m_form;
  return pPool;
}

CZQAttachStruct::CZQAttachStruct() { memset(&m_attach, 0, sizeof m_attach); }

CZQAttachStruct::CZQAttachStruct(const ZQAttachStruct& src) : m_attach(src) {}

CZQAttachStruct::~CZQAttachStruct() { delete[] m_pszFileName; }

bool CZQAttachStruct::SetFileName(const char* pszFileName)
{
  char* pCopy = zfc::DupText(pszFileName);
  delete[] m_pszFileName;
  m_pszFileName = pCopy;
  m_attach.loc.u.filename = pCopy;
  return pCopy != nullptr || pszFileName == nullptr;
}
