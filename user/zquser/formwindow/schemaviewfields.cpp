// The field operations of the view base that the services and workflow
// ask of a form window: values, symbols, visibility, access, focus, table
// rows and colours.
#include <cstdlib>

#include "csfldinst.h"
#include "csvalue.h"
#include "cswfconsent.h"
#include "formdoc.h"
#include "schemaview.h"
#include "zfcentlst.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace {

const long kLoadRowOffset = 100000000;
const char kAttachmentLink[] = "zqattachmentfile:///";

bool IsTable(CCSFieldInstance& f) { return f.GetField() && f.GetField()->AsTableField(); }
bool IsColumn(CCSFieldInstance& f) { return f.GetField() && f.GetField()->AsColumnField(); }
bool IsData(CCSFieldInstance& f) { return f.GetField() && f.GetField()->AsDataField(); }
bool IsAttachment(CCSFieldInstance& f) { return f.GetField() && f.GetField()->AsAttachField(); }
bool IsViewField(CCSFieldInstance& f) { return f.GetField() && f.GetField()->AsViewField(); }

bool FileExists(const char* pszPath) { return GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES; }

// The file of this computer a value would attach: the path of an
// attachment kept by file name, or a character value's text.
CGNString LocalAttachmentPath(const CZQValueStruct& value)
{
  CGNString name, path;
  if (value.GetDataType() == ZQDATA_TYPE_CHAR)
    return value.GetCharString();
  if (value.GetDataType() != ZQDATA_TYPE_ATTACH)
    return path;
  int32_t nOrig = 0, nComp = 0;
  uint32_t locType = 0;
  value.GetAttachmentInfo(name, nOrig, nComp, locType, path);
  return locType == ZQLOC_FILENAME ? path : CGNString();
}

// A file is attached from a workflow request only once the consent gate
// allows it for the window's server; a path naming no file attaches
// nothing and asks nothing.
bool MayAttach(CMDIFormDoc* pDoc, const CGNString& path)
{
  if (path.IsEmpty() || !FileExists(path))
    return true;
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kFile;
  request.server = pDoc ? pDoc->GetServerName().GetName() : "";
  request.target = path;
  return CheckWorkflowConsent(pDoc ? pDoc->GetSession() : nullptr, request) == ConsentResult::kAllowed;
}

}  // namespace

ZQInternalId CMDISchemaView::FindFieldIdByName(const char* pszName) const
{
  CMDIFormDoc* pDoc = GetDocument();
  return pDoc && pDoc->GetSchema() ? pDoc->GetSchema()->FindFieldIdByName(pszName) : 0;
}

bool CMDISchemaView::GetFieldText(CCSFieldInstance* pField, CGNString& text)
{
  if (!pField || !(IsData(*pField) || IsTable(*pField) || IsAttachment(*pField)))
    return false;
  CommitSymbolText(pField);
  if (IsData(*pField))
    pField->GetValueText(text);
  return true;
}

void CMDISchemaView::SetFieldText(CCSFieldInstance* pField, const char* pszText)
{
  if (!pField)
    return;
  if (IsTable(*pField)) {
    SelectTableRow(pField, atol(pszText ? pszText : ""));
    return;
  }
  if (IsAttachment(*pField) && !MayAttach(GetDocument(), pszText ? pszText : ""))
    return;
  pField->SetValueFromText(pszText, 1);
  UpdateFieldSymbol(pField, true);
}

void CMDISchemaView::SetFieldTextById(uint32_t fieldId, const char* pszText) { SetFieldText(FindField(fieldId), pszText); }

void CMDISchemaView::SetFieldValue(uint32_t fieldId, const CZQValueStruct& value)
{
  CCSFieldInstance* pField = FindField(fieldId);
  if (!pField)
    return;
  if (IsTable(*pField)) {
    SelectTableRow(pField, value.GetDataType() == ZQDATA_TYPE_INTEGER ? long(value.GetIntValue()) : 0);
    return;
  }
  if (IsAttachment(*pField) && !MayAttach(GetDocument(), LocalAttachmentPath(value)))
    return;
  pField->SetValue(value);
  UpdateFieldSymbol(pField, true);
}

void CMDISchemaView::CopyFieldValue(uint32_t targetId, uint32_t sourceId)
{
  CCSFieldInstance* pSource = FindField(sourceId);
  if (!pSource)
    return;
  RefreshFieldSymbols(false);
  CZQValueStruct value;
  pSource->GetValueForServer(value);
  SetFieldValue(targetId, value);
}

void CMDISchemaView::SelectTableRow(CCSFieldInstance* pTable, long value)
{
  bool bRefreshOnly = true, bFire = true;
  if (value < 0) {
    bFire = false;
    value = -value;
  }
  if (value > kLoadRowOffset) {
    bRefreshOnly = false;
    value -= kLoadRowOffset;
  }
  CZQEntryListFieldValueList* pRows = pTable->GetTableRows();
  if (!pRows)
    return;
  // No row: the column fields are emptied and no links run.
  if (pRows->GetCount() < value || value == 0) {
    value = 0;
    bRefreshOnly = false;
    bFire = false;
  }
  // The entry selected so far is the table's value; none while it is empty.
  CGNString current;
  pTable->GetValueText(current);
  const long selected = current.IsEmpty() ? -1 : atol(current);
  if (selected == value)
    return;
  CZQValueStruct row;
  row.SetInteger(int32_t(value));
  pTable->SetValue(row);
  // Grid row N shows entry N of the rows list until the table symbol
  // lands; the field keeps the entry's place in the list (-1: none).
  const int entry = int(value);
  pTable->SetCurrentRow(entry - 1);
  UpdateFieldSymbol(pTable, bRefreshOnly);
  if (!bRefreshOnly) {
    CMDIFormDoc* pDoc = GetDocument();
    CCSFieldInstanceList& fields = pDoc->GetSchema()->GetFieldInstances();
    for (int i = 0; i < fields.GetCount(); ++i) {
      CCSFieldInstance* pColumn = fields.GetItem(i);
      if (!IsColumn(*pColumn) || pColumn->GetField()->AsColumnField()->GetParentFieldId() != pTable->GetFieldId())
        continue;
      CZQValueStruct cell;
      if (entry)
        pColumn->GetColumnValue(cell);
      if (entry && !cell.IsNull())
        pColumn->SetValue(cell);
      else
        pColumn->ClearValue();
      UpdateFieldSymbol(pColumn, false);
    }
  }
  CMDIFormDoc* pDoc = GetDocument();
  CActiveLinkEngine* pEngine = pDoc ? pDoc->GetActiveLinkEngine() : nullptr;
  if (bFire && pEngine && GetFormEventRunner())
    GetFormEventRunner()->RunEvent(*pDoc, *pEngine, FormEvent::kMenuChoice, pTable);
}

void CMDISchemaView::UpdateFieldSymbol(CCSFieldInstance* pField, bool bTable)
{
  if (!pField)
    return;
  CGNString text;
  pField->GetValueText(text);
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  const bool bGlobal = pField->IsGlobalField();
  bool bChanged = false;
  if (!bGlobal)
    bChanged = pSymbol ? pSymbol->TextDiffers(text) != FALSE
                       : (pField->GetState() & CCSFieldInstance::kChanged) != 0;
  CCSValue* pValue = pField->GetValue();
  const bool bHasValue = (pValue && !pValue->IsNull()) || pField->GetPendingOperator();
  if (pSymbol && (IsAttachment(*pField) || bHasValue || bGlobal)) {
    if (IsAttachment(*pField)) {
      if (!text.IsEmpty() && !FileExists(text))
        return;
      pSymbol->SetValueText(text);
    } else if (IsTable(*pField)) {
      (void)bTable;
      pSymbol->RefreshDisplay(m_hWnd);
    } else if (IsViewField(*pField) && pValue && pValue->GetDataType() == ZQDATA_TYPE_ATTACH) {
      CGNString link = kAttachmentLink;
      link += text;
      pSymbol->SetValueText(link);
    } else {
      pSymbol->SetValueText(text);
      if (pSymbol->IsReadOnly())
        pSymbol->RefreshDisplay(pSymbol->GetActiveEditor());
    }
  } else if (pSymbol && !bGlobal && !IsAttachment(*pField)) {
    pSymbol->ClearValue();
  }
  if (bChanged)
    MarkModifiedBy(*pField);
  if ((bChanged || bGlobal) && pSymbol)
    pSymbol->Invalidate();
}

void CMDISchemaView::SetFieldShown(uint32_t fieldId, bool bShown)
{
  CCSFieldInstance* pField = FindField(fieldId);
  if (!pField)
    return;
  // The advanced search bar's field: only a search window has the bar.
  if (fieldId == CCSFieldInstance::kSearchBarField) {
    if (GetWindowMode() == 2)
      ShowQueryBar(bShown);
    return;
  }
  if (bShown)
    pField->Show();
  else
    pField->Hide();
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  if (!pSymbol)
    return;
  if (!bShown && m_pSymbolList && m_pSymbolList->GetActiveSymbol() == pSymbol)
    m_pSymbolList->FocusNextSymbol(pSymbol, m_hWnd, FALSE);
  if (IsColumn(*pField))
    return;
  pSymbol->ShowSymbol(bShown);
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->IsInCloseEvent())
    UpdateScrollSizes();
}

void CMDISchemaView::SetFieldAccess(uint32_t fieldId, int nMode)
{
  if (CCSFieldInstance* pField = FindField(fieldId))
    SetFieldAccessChecked(*pField, nMode);
}

void CMDISchemaView::SetFieldAccessChecked(CCSFieldInstance& field, int nMode)
{
  // Symbol modes 1, 2, 0 are kept as 0, 1, 2.
  static const int kStored[] = {CCSFieldInstance::kDisabled, CCSFieldInstance::kReadOnly,
                                CCSFieldInstance::kReadWrite};
  if (nMode < 0 || nMode > 2)
    return;
  const int stored = kStored[nMode];
  if (!(field.GetState() & CCSFieldInstance::kAccessChanged) && field.GetAccess() == stored)
    return;
  field.SetAccess(stored);
  if (SymbolBase* pSymbol = GetFieldSymbol(&field))
    pSymbol->SetAccessModeHere(nMode);
}

bool CMDISchemaView::IsFieldVisible(uint32_t fieldId) const
{
  CCSFieldInstance* p = FindField(fieldId);
  return p && !p->IsHidden();
}

bool CMDISchemaView::IsFieldHidden(uint32_t fieldId) const
{
  CCSFieldInstance* p = FindField(fieldId);
  return p && p->IsHidden();
}

bool CMDISchemaView::IsFieldReadOnly(uint32_t fieldId) const
{
  CCSFieldInstance* p = FindField(fieldId);
  return p && p->GetAccess() == CCSFieldInstance::kReadOnly;
}

bool CMDISchemaView::IsFieldReadWrite(uint32_t fieldId) const
{
  CCSFieldInstance* p = FindField(fieldId);
  return p && p->GetAccess() == CCSFieldInstance::kReadWrite;
}

bool CMDISchemaView::IsFieldDisabled(uint32_t fieldId) const
{
  CCSFieldInstance* p = FindField(fieldId);
  return p && p->GetAccess() == CCSFieldInstance::kDisabled;
}

void CMDISchemaView::SetFocusToField(uint32_t fieldId)
{
  CCSFieldInstance* pField = FindField(fieldId);
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  if (!m_pSymbolList || !pSymbol || pField->GetAccess() == CCSFieldInstance::kDisabled)
    return;
  if (!pSymbol->IsVisible(FALSE))
    return;
  m_pSymbolList->ActivateSymbol(m_hWnd, pSymbol);
  ScrollSymbolIntoView(pSymbol);
}

bool CMDISchemaView::IsFieldFocused(uint32_t fieldId) const
{
  CCSFieldInstance* pField = FindField(fieldId);
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  return pSymbol && pField->GetAccess() != CCSFieldInstance::kDisabled && m_pSymbolList->GetActiveSymbol() == pSymbol;
}

void CMDISchemaView::SetFieldColor(uint32_t fieldId, COLORREF colour)
{
  CCSFieldInstance* pField = FindField(fieldId);
  if (!pField)
    return;
  pField->SetColour(colour);
  if (IsColumn(*pField))
    return;
  if (SymbolBase* pSymbol = GetFieldSymbol(pField))
    pSymbol->Invalidate();
}

void CMDISchemaView::MarkModifiedBy(CCSFieldInstance& field)
{
  if (!field.GetField() || !field.GetField()->IsInCurrentView())
    return;
  CMDIFormDoc* pDoc = GetDocument();
  int32_t n228 = 0;
  if (CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr)
    field.GetField()->GetDisplayPropNumber(pSchema->GetVuiId(), ZQProp::kNoModifiedMark, n228);
  if (n228 != 0)
    return;
  if (pDoc)
    pDoc->SetModifiedFlag(TRUE);
  m_bEdited = true;
}
