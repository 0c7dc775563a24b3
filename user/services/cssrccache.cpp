// The Set Fields source cache (see cssrccache.h).
#include "cssrccache.h"

#include <cstring>

#include "cssetsource.h"
#include "cssrcpart.h"
#include "cswinadapter.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"

namespace {

bool SameQualifier(const CZQQualifier& kept, const CZQQualifier* pOther)
{
  static const CZQQualifier empty;
  return kept.IsEqual(pOther ? *pOther : empty);
}

// The fetched item of the id; none leaves the value null.
void TakeValue(CZQFieldValueList& values, ZQInternalId id, CZQValueStruct& value)
{
  for (int i = 0; i < values.GetCount(); ++i) {
    CZQFieldValueStruct* pItem = values.GetItem(i);
    if (pItem && pItem->GetFieldId() == id) {
      value = pItem->GetValue();
      return;
    }
  }
}

}  // namespace

CGNString CSetFieldsContext::SourceServer(const char* pszServer, CSchemaAdapter& window)
{
  if (pszServer && strcmp(pszServer, "@") == 0)
    return window.GetServerName();
  return CGNString(pszServer ? pszServer : "");
}

CSetFieldsFormSource* CSetFieldsContext::FindFormSource(const CZQAssignFieldStruct& field, CSchemaAdapter& window,
                                                        bool bExact)
{
  const CGNString server = SourceServer(field.GetServerName(), window);
  for (auto& p : m_forms) {
    if (strcmp(p->server.GetName(), server) != 0 || strcmp(p->form.GetName(), field.GetFormName()) != 0 ||
        p->noMatch != field.GetNoMatchOption() || p->multiMatch != field.GetMultiMatchOption() ||
        !SameQualifier(p->qualifier, field.GetQualifier()))
      continue;
    if (!bExact || p->fieldIds.Find(field.GetFieldId()) >= 0)
      return p.get();
  }
  return nullptr;
}

CSetFieldsSQLSource* CSetFieldsContext::FindSQLSource(const CZQAssignSQLStruct& sql, bool bExact)
{
  for (auto& p : m_sqls) {
    if (strcmp(p->command, sql.GetCommand()) != 0 || strcmp(p->server.GetName(), sql.GetServerName()) != 0 ||
        p->noMatch != sql.GetNoMatchOption() || p->multiMatch != sql.GetMultiMatchOption())
      continue;
    if (!bExact || p->columns.Find(sql.GetValueIndex()) >= 0)
      return p.get();
  }
  return nullptr;
}

bool CSetFieldsContext::AddFieldSource(const CZQAssignFieldStruct& field, CSchemaAdapter& window)
{
  if (FindFormSource(field, window, true))
    return true;
  const CZQInternalId id(field.GetFieldId());
  if (CSetFieldsFormSource* p = FindFormSource(field, window, false))
    return p->fieldIds.AddUnique(id);
  auto p = std::make_unique<CSetFieldsFormSource>();
  if (field.GetQualifier())
    p->qualifier = *field.GetQualifier();
  p->server = CZQServerNameType(SourceServer(field.GetServerName(), window));
  p->form = CZQNameType(field.GetFormName());
  p->noMatch = field.GetNoMatchOption();
  p->multiMatch = field.GetMultiMatchOption();
  if (!p->fieldIds.AddUnique(id))
    return false;
  m_forms.push_back(std::move(p));
  return true;
}

bool CSetFieldsContext::AddSQLSource(CZQAssignSQLStruct& sql, CSchemaAdapter& window, CZQStatusList& status)
{
  if (FindSQLSource(sql, true))
    return true;
  const CZQInternalId column(sql.GetValueIndex());
  if (CSetFieldsSQLSource* p = FindSQLSource(sql, false))
    return p->columns.AddUnique(column);
  auto p = std::make_unique<CSetFieldsSQLSource>();
  p->command = sql.GetCommand();
  p->server = CZQServerNameType(sql.GetServerName());
  p->noMatch = sql.GetNoMatchOption();
  p->multiMatch = sql.GetMultiMatchOption();
  p->level = sql.GetExportVersion();
  if (p->level >= 6)
    p->pAssignment = &sql;
  else if (!ExpandSQLCommand(sql.GetCommand(), window, p->expanded, status))
    return false;
  if (!p->columns.AddUnique(column))
    return false;
  m_sqls.push_back(std::move(p));
  return true;
}

bool CSetFieldsContext::AddAssignment(CZQAssignStruct& assignment, CSchemaAdapter& window, CZQStatusList& status)
{
  if (CZQAssignFieldStruct* pField = assignment.GetField())
    return AddFieldSource(*pField, window);
  if (CZQArithOpAssignStruct* pArith = assignment.GetArithOp())
    return AddAssignment(pArith->GetLeft(), window, status) && AddAssignment(pArith->GetRight(), window, status);
  if (CZQFunctionAssignStruct* pFunction = assignment.GetFunction()) {
    for (uint32_t i = 0; i < pFunction->GetParameterCount(); ++i)
      if (CZQAssignStruct* pParameter = pFunction->GetParameter(i))
        if (!AddAssignment(*pParameter, window, status))
          return false;
    return true;
  }
  if (CZQAssignSQLStruct* pSQL = assignment.GetSQL())
    return AddSQLSource(*pSQL, window, status);
  return true;
}

bool CSetFieldsContext::HasFormSource(const CZQAssignFieldStruct& field, CSchemaAdapter& window)
{
  return FindFormSource(field, window, true) != nullptr;
}

bool CSetFieldsContext::HasSQLSource(const CZQAssignSQLStruct& sql) { return FindSQLSource(sql, true) != nullptr; }

bool CSetFieldsContext::GetSourceEntryId(const CZQAssignFieldStruct& field, CSchemaAdapter& window, CZQEntryId& id)
{
  CSetFieldsFormSource* p = FindFormSource(field, window, true);
  if (!p || !p->fetched)
    return false;
  id = p->entryId;
  CGNString text;
  id.ToText(text);
  return !text.IsEmpty();
}

bool CSetFieldsContext::GetFormValue(CZQValueStruct& value, const CZQAssignFieldStruct& field, CSchemaAdapter& window,
                                     CCSFieldInstanceList& fields, CZQStatusList& status)
{
  value = CZQValueStruct();
  CSetFieldsFormSource* p = FindFormSource(field, window, true);
  if (!p)
    return false;
  if (!p->fetched) {
    if (!GetValuesFromSource(window, p->fieldIds, p->values, &p->qualifier, p->server.GetName(), p->form.GetName(),
                             p->noMatch, p->multiMatch, fields, p->entryId, status))
      return false;
    p->fetched = true;
  }
  CZQValueStruct fetched;
  TakeValue(p->values, field.GetFieldId(), fetched);
  TakeSourcePart(field, fetched, window, value);
  return true;
}

bool CSetFieldsContext::GetSQLValue(CZQValueStruct& value, const CZQAssignSQLStruct& sql, CSchemaAdapter& window,
                                    CZQStatusList& status)
{
  value = CZQValueStruct();
  CSetFieldsSQLSource* p = FindSQLSource(sql, true);
  if (!p)
    return false;
  if (!p->fetched) {
    if (!FetchRowFromSQL(window, p->values, *p, status))
      return false;
    p->fetched = true;
  }
  TakeValue(p->values, sql.GetValueIndex(), value);
  return true;
}
