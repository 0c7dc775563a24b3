// The windowless form adapter of macro searches and submits (see
// csmacadapter.h).
#include "csmacadapter.h"

#include "csfldinst.h"
#include "csschema.h"
#include "zfcopenwnd.h"

CCSMacroSchemaAdapter::CCSMacroSchemaAdapter(CAppAdapter* pSession, const char* pszForm, const char* pszServer)
    : CSchemaAdapter(pSession, 0), m_form(pszForm), m_server(pszServer)
{
}

CGNString CCSMacroSchemaAdapter::GetFormName()
{
  return CGNString(m_pForm ? m_pForm->GetSchemaName().GetName() : "");
}

CGNString CCSMacroSchemaAdapter::GetServerName()
{
  return CGNString(m_pForm ? m_pForm->GetServerName().GetName() : "");
}

CActiveLinkEngine* CCSMacroSchemaAdapter::GetActiveLinkEngine()
{
  return m_pForm ? m_pForm->GetActiveLinkEngine() : nullptr;
}

void CCSMacroSchemaAdapter::SetFieldValue(uint32_t fieldId, const CZQValueStruct& value)
{
  if (CCSFieldInstance* pField = m_pForm ? m_pForm->FindFieldInstance(fieldId) : nullptr)
    pField->SetValue(value);
}

void CCSMacroSchemaAdapter::SetFieldText(uint32_t fieldId, const CGNString& text)
{
  if (CCSFieldInstance* pField = m_pForm ? m_pForm->FindFieldInstance(fieldId) : nullptr)
    pField->SetValueFromText(text, 1);
}

int CCSMacroSchemaAdapter::ApplyFieldTexts(CFieldIdTextList& texts)
{
  int nSet = 0;
  for (int i = 0; i < texts.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text;
    texts.GetAt(i, id, text);
    if (CCSFieldInstance* pField = m_pForm ? m_pForm->FindFieldInstance(id.GetId()) : nullptr) {
      pField->SetValueFromText(text, 1);
      ++nSet;
    }
  }
  return nSet;
}
