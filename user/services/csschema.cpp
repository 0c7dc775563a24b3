// The open form's request and release of its definition, and its field
// instances (see csschema.h, csfldinst.h).
#include "csschema.h"

#include "cssession.h"
#include "zfcschma.h"

CCSSchema::~CCSSchema()
{
  if (!m_pSession)
    return;
  m_pSession->GetSchemaFactory()->ReleaseSchema(this);
  // The release may have cleaned the definition up.
  m_pSchema = nullptr;
  m_pSession->GetMenuFactory()->ReleaseMenus(this);
}

bool CCSSchema::Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
                     const char* pszLocale)
{
  CCSSchemaFactory* pFactory = m_pSession->GetSchemaFactory();
  pFactory->SetMenuFactory(m_pSession->GetMenuFactory());
  m_pSchema = pFactory->GetSchema(this, CZQNameType(pszForm), pszView, CZQServerNameType(pszServer), m_fields,
                                  status, true, false, false, 1, false, true, pszLocale);
  return m_pSchema != nullptr;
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
