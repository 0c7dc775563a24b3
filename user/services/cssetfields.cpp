// The Set Fields action (see cssetfields.h and csalengine.h).
#include "cssetfields.h"

#include <cstring>
#include <memory>
#include <vector>

#include "csadapter.h"
#include "csalengine.h"
#include "csassignlocal.h"
#include "csexpand.h"
#include "csfldinst.h"
#include "csfunction.h"
#include "csmsg.h"
#include "csschema.h"
#include "cssetarith.h"
#include "cssetdde.h"
#include "cssetprocess.h"
#include "cssetview.h"
#include "cssetsource.h"
#include "cssrccache.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfctable.h"

namespace {

// The target id of the matching assignment.
constexpr ZQInternalId kMatchingTarget = 98;
// Field-type mask of data and attachment fields.
constexpr uint32_t kMatchingFieldMask = 129;
// Core fields a matching copy overwrites only in search and dialog windows.
bool IsProtectedCoreField(ZQInternalId id) { return id == 1 || id == 3 || id == 5 || id == 6 || id == 15; }
bool IsGlobalFieldId(ZQInternalId id)
{
  return (id >= 1000000 && id <= 1999999) || (id >= 3000000 && id <= 3999999);
}
bool IsMaskedFieldId(ZQInternalId id) { return id == 102 || id == 123; }

// An attachment field given an attachment of the entry a field source read
// gets that entry's file, copied into the temporary folder.
bool CopyFetchedAttachment(CSetFieldsContext& context, CSchemaAdapter& window, const CZQAssignStruct& assignment,
                           CZQValueStruct& raw, CZQStatusList& status)
{
  const CZQAssignFieldStruct* pSource = assignment.GetField();
  CZQEntryId entry;
  if (!pSource || !context.GetSourceEntryId(*pSource, window, entry))
    return true;
  return CopySourceAttachment(window, *pSource, entry, nullptr, raw, status);
}

void TraceAssignment(CActiveLinkEngine& engine, ZQInternalId id, CCSFieldInstance* pField, const CGNString& value)
{
  if (!engine.IsTraceOn())
    return;
  const char* pszValue = IsMaskedFieldId(id) ? "***" : (value.IsEmpty() ? "\"\"" : static_cast<const char*>(value));
  CGNString line;
  if (pField) {
    CGNString label;
    if (!pField->ReadViewLabel(label) || label.IsEmpty())
      label = pField->GetField() ? pField->GetField()->GetName() : "";
    line.sprintf("%s (%lu) = %s\n", static_cast<const char*>(label), static_cast<unsigned long>(id), pszValue);
  } else {
    line.sprintf("Id: %ld <== %s\n", static_cast<long>(id), pszValue);
  }
  engine.Trace(line, 12, true);
}

// The field type code a value is converted for: a column's data field's,
// 1 without a field. False for a column whose table has no rows to put it
// in (no row list, or one not marked loaded): the assignment is skipped.
bool TargetKindOf(CCSFieldInstanceList& fields, CCSFieldInstance* pField, int& nKind)
{
  nKind = 1;
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (!pDef)
    return true;
  if (CZQColumnField* pColumn = pDef->AsColumnField()) {
    CCSFieldInstance* pTable = fields.FindField(pColumn->GetParentFieldId());
    CZQEntryListFieldValueList* pRows = pTable ? pTable->GetTableRows() : nullptr;
    auto* pData = dynamic_cast<CZQTableData*>(pRows);
    if (!pRows || (pData && !pData->IsLoaded()))
      return false;
    nKind = pField->GetDataKind();
    return true;
  }
  nKind = pDef->GetFieldType();
  return true;
}

struct Target {
  ZQInternalId id;
  CZQAssignStruct* pAssignment;
  bool bMatching;
};

}  // namespace

bool ReportValueError(const CZQValueStruct& value, CZQStatusList& status)
{
  if (value.GetErrorNumber() == 0)
    return true;
  status.AddFormattedMessage(value.GetErrorNumber(), value.GetErrorArgument(), ZQRETURN_ERROR);
  return false;
}

void AddWorkflowMessage(CZQStatusList& status, int nMessage, int nType, const char* pszAppended)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nMessage);
  status.AddEntryWithText(nMessage, nType, text);
  if (pszAppended && *pszAppended)
    status.GetItem(status.GetCount() - 1)->SetAppendedText(pszAppended);
}

bool EvaluateAssignmentValue(CSetFieldsContext& context, ZQInternalId targetId, CSchemaAdapter& window, int nKind,
                             CZQValueStruct& value, CZQAssignStruct& assignment, CCSFieldInstanceList& fields,
                             CZQStatusList& status, bool& bAvailable)
{
  value = CZQValueStruct();
  bAvailable = true;
  switch (assignment.GetKind()) {
  case ZQASSIGN_TYPE_VALUE:
    if (!assignment.GetValue())
      return false;
    value = *assignment.GetValue();
    return true;
  case ZQASSIGN_TYPE_FIELD: {
    CZQAssignFieldStruct& field = *assignment.GetField();
    if (context.IsCaching() && context.HasFormSource(field, window))
      return context.GetFormValue(value, field, window, fields, status);
    return EvaluateFieldSource(window, value, field, fields, status);
  }
  case ZQASSIGN_TYPE_SQL: {
    CZQAssignSQLStruct& sql = *assignment.GetSQL();
    return context.AddAssignment(assignment, window, status) && context.GetSQLValue(value, sql, window, status);
  }
  case ZQASSIGN_TYPE_ARITH: {
    CZQArithOpAssignStruct* pArith = assignment.GetArithOp();
    if (!pArith)
      return false;
    if (context.IsCaching())
      return EvaluateArithmetic(context, targetId, fields, nKind, value, *pArith, window, status, bAvailable);
    return EvaluateArithmeticLocal(value, fields, *pArith, window, nullptr, status);
  }
  case ZQASSIGN_TYPE_FUNCTION: {
    CFunctionResult result;
    if (!EvaluateFunction(context, targetId, result, *assignment.GetFunction(), fields, window, status))
      return false;
    if (!result.IsNoValue()) {
      CAppAdapter* pApp = window.GetAppAdapter();
      SetValueFromFunctionResult(result, value, pApp ? pApp->GetWorkspace() : nullptr);
    }
    return true;
  }
  case ZQASSIGN_TYPE_DDE:
    return EvaluateDDESource(window, targetId, value, *assignment.GetDDE(), status);
  case ZQASSIGN_TYPE_PROCESS:
    return EvaluateProcessSource(context, window, value, assignment, fields, status);
  default:
    return true;
  }
}

bool EvaluateAssignment(CSetFieldsContext& context, ZQInternalId targetId, CSchemaAdapter& window, int nKind,
                        CZQValueStruct& value, CZQAssignStruct& assignment, CCSFieldInstanceList& fields,
                        CZQStatusList& status, bool& bAvailable)
{
  CZQValueStruct raw;
  if (!EvaluateAssignmentValue(context, targetId, window, nKind, raw, assignment, fields, status, bAvailable))
    return false;
  if (!bAvailable)
    return true;
  // A keyword assigned is the keyword's value now (for a guide's table
  // loop, the current row's); text targets take its text.
  ResolveKeywordValue(raw, window.GetSchema(), nKind != kFieldTypeChar && nKind != kFieldTypeDiary, nullptr);
  if (raw.GetDataType() == ZQDATA_TYPE_ATTACH) {
    if (nKind == kFieldTypeView && !PrepareViewTarget(context, window, assignment, raw, status))
      return false;
    if (nKind == kFieldTypeAttach && !CopyFetchedAttachment(context, window, assignment, raw, status))
      return false;
  }
  CCSSchema* pForm = window.GetSchema();
  CCSFieldInstance* pField = fields.FindField(targetId);
  // The field's own value class (its names, precision, special ids) when
  // the value is wanted as the field's kind; function arguments ask for
  // kinds of their own.
  std::unique_ptr<CCSValue> pTarget(pField && pField->GetDataKind() == nKind ? CreateValueForField(pField, pForm)
                                                                           : CreateValueByKind(nKind));
  if (!pTarget) {
    value = raw;
    return true;
  }
  if (nKind == 3 && !pField && raw.GetDataType() == ZQDATA_TYPE_ENUM)
    pTarget->SetEnumNames(raw.GetEnumNames());
  pTarget->Assign(raw, pForm, pField);
  if (pTarget->GetErrorNumber() != 0) {
    const bool bWarning = pTarget->GetErrorCode() == 1;
    status.AddMessageWithDetails(pTarget->GetErrorNumber(), pTarget->GetErrorArgument(),
                                 bWarning ? ZQRETURN_WARNING : ZQRETURN_ERROR);
    if (!bWarning)
      return false;
  }
  value = *pTarget;
  value.ClearError();
  return true;
}

bool CActiveLinkEngine::GetMatchingIds(CSchemaAdapter& window, const char* pszServer, const char* pszForm,
                                       std::vector<ZQInternalId>& ids)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CCSSchema* pForm = window.GetSchema();
  if (!pWorkspace || !pForm)
    return false;
  const CGNString windowServer = window.GetServerName();
  CGNString server, form;
  ExpandFieldReferences(pszServer, *pForm, false, true, server, false);
  if (strcmp(server, "@") == 0)
    server = windowServer;
  ExpandFieldReferences(pszForm, *pForm, false, true, form, false);
  const std::string key = std::string(windowServer) + '\n' + static_cast<const char*>(server) + '\n' +
                          static_cast<const char*>(form);
  auto found = m_matchingIds.find(key);
  if (found != m_matchingIds.end()) {
    ids = found->second;
    return true;
  }
  CZQServer* pOwn = pWorkspace->GetServer(windowServer);
  CZQInternalIdList own, source;
  if (!pOwn || !pOwn->GetListField(CZQNameType(window.GetFormName()), own, kMatchingFieldMask, 0))
    return false;
  CZQServer* pSource = pWorkspace->GetServer(server);
  if (!pSource || !pSource->GetListField(CZQNameType(form), source, kMatchingFieldMask, 0))
    return false;
  ids.clear();
  for (int i = 0; i < own.GetCount(); ++i)
    if (source.Find(own.GetItem(i)->GetId()) >= 0)
      ids.push_back(own.GetItem(i)->GetId());
  m_matchingIds[key] = ids;
  return true;
}

bool CActiveLinkEngine::PerformSetFieldsAction(CZQActiveLink& link, int, CZQActionStruct& action,
                                               CSchemaAdapter& window, CCSFieldInstanceList& fields,
                                               CZQStatusList& status, CZQCallGuideStruct*)
{
  CZQFieldAssignList* pList = action.GetFieldAssignments();
  if (!pList)
    return true;
  CSetFieldsContext context(true);
  // The matching assignment expands into one copy per shared field for
  // this run only; the action keeps its definition.
  std::vector<std::unique_ptr<CZQAssignStruct>> copies;
  std::vector<Target> targets;
  for (int i = 0; i < pList->GetCount(); ++i) {
    CZQFieldAssignStruct* pItem = pList->GetFieldAssignAt(i);
    if (!pItem)
      continue;
    if (pItem->GetFieldId() != kMatchingTarget) {
      targets.push_back({pItem->GetFieldId(), &pItem->GetAssign(), false});
      continue;
    }
    CZQAssignFieldStruct* pSource = pItem->GetAssign().GetField();
    std::vector<ZQInternalId> ids;
    if (!pSource || !GetMatchingIds(window, pSource->GetServerName(), pSource->GetFormName(), ids))
      return false;
    for (ZQInternalId id : ids) {
      auto pCopy = std::make_unique<CZQAssignStruct>(pItem->GetAssign());
      if (!pCopy->GetField())
        return false;
      pCopy->GetField()->SetFieldId(id);
      targets.push_back({id, pCopy.get(), true});
      copies.push_back(std::move(pCopy));
    }
  }
  for (Target& target : targets) {
    if (!context.AddAssignment(*target.pAssignment, window, status)) {
      TraceMessage(IDS_INTERNAL_ACTION_ERROR, 17, false);
      return false;
    }
  }

  const int nMode = window.GetWindowMode();
  for (Target& target : targets) {
    CCSFieldInstance* pField = fields.FindField(target.id);
    if (target.bMatching &&
        (IsGlobalFieldId(target.id) || (IsProtectedCoreField(target.id) && nMode != 0 && nMode != 5)))
      continue;
    int nKind = 1;
    if (!TargetKindOf(fields, pField, nKind))
      continue;
    CZQValueStruct value;
    bool bAvailable = true;
    if (!EvaluateAssignment(context, target.id, window, nKind, value, *target.pAssignment, fields, status,
                            bAvailable))
      return false;
    if (!bAvailable) {
      CGNString format, text;
      GetMessageTextByNumber(GetMessageCatalog(), format, IDS_SOURCE_NOT_AVAILABLE);
      text.sprintf(format, static_cast<unsigned long>(target.id), link.GetName());
      status.AddEntryWithText(IDS_SOURCE_NOT_AVAILABLE, ZQRETURN_WARNING, text);
      continue;
    }
    if (target.bMatching)
      status.RemoveMessage(61);
    window.SetFieldValue(target.id, value);
    window.PropagateGlobalField(target.id);
    if (IsTraceOn()) {
      CGNString shown;
      if (nKind != 18 || !window.GetDisplayFieldText(target.id, shown)) {
        std::unique_ptr<CCSValue> pShown(pField ? CreateValueForField(pField, window.GetSchema()) : nullptr);
        if (pShown && pShown->Assign(value, window.GetSchema(), pField))
          pShown->FormatForDisplay(shown);
        else
          value.FormatForDisplay(shown);
      }
      TraceAssignment(*this, target.id, pField, shown);
    }
  }
  return true;
}
