// The open form's request and release of its definition, its view as
// definition text, and its field instances (see csschema.h, csfldinst.h).
#include "csschema.h"

#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"

CCSSchema::~CCSSchema()
{
  if (!m_pSession)
    return;
  m_pSession->GetSchemaFactory(nullptr, nullptr)->ReleaseSchema(this);
  // The release may have cleaned the definition up.
  m_pSchema = nullptr;
  m_pSession->GetMenuFactory(nullptr, nullptr)->ReleaseMenus(this);
}

bool CCSSchema::Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
                     const char* pszLocale)
{
  CZQServer* pConn = m_pSession->GetWorkspace()->GetServer(pszServer);
  m_server.SetName(pConn ? pConn->GetServerName() : pszServer);
  CCSSchemaFactory* pFactory = m_pSession->GetSchemaFactory(nullptr, nullptr);
  pFactory->SetMenuFactory(m_pSession->GetMenuFactory(nullptr, nullptr));
  m_pSchema = pFactory->GetSchema(this, CZQNameType(pszForm), pszView, CZQServerNameType(pszServer), m_fields,
                                  status, true, false, false, 1, false, true, pszLocale);
  return m_pSchema != nullptr;
}

bool CCSSchema::GetDefinitionText(CGNString& text)
{
  text.Empty();
  if (!m_pSchema)
    return false;
  text = "begin schema\n   name           : ";
  text += m_pSchema->m_name.GetName();
  text += "\n";
  text += m_pSchema->RefreshVuiText();
  for (int i = 0; i < m_fields.GetCount(); ++i)
    if (CZQBaseField* pField = m_fields.GetItem(i)->GetField())
      text += pField->WriteDefinition();
  text += "end";
  return true;
}

bool CCSFieldInstance::Init(CZQBaseField* pField, CCSSchema* pForm, CZQStatusList&)
{
  m_pField = pField;
  m_pForm = pForm;
  return pField != nullptr;
}

ZQInternalId CCSFieldInstance::GetFieldId() const { return m_pField ? m_pField->GetFieldId() : 0; }

CCSFieldInstance* CCSFieldInstanceList::FindById(ZQInternalId id) const
{
  for (const auto& p : m_items)
    if (p->GetFieldId() == id)
      return p.get();
  return nullptr;
}
