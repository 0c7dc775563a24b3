// Assignments on an open window and conversion for a target field (see
// csassignlocal.h).
#include "csassignlocal.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "csadapter.h"
#include "csfldinst.h"
#include "csfunction.h"
#include "csmsg.h"
#include "csschema.h"
#include "cssetfields.h"
#include "cssrccache.h"
#include "cspref.h"
#include "csvalarith.h"
#include "csvalconv.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "osfile.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"
#include "zfcentry.h"
#include "zfclimit.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace {

// Field-type mask of data fields.
constexpr uint32_t kDataFieldMask = 1;

// The date display mode constants take: the user's preference, else the
// value's own default.
int ConstantDateMode(CSchemaAdapter& window)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CUserPreferences* pPreferences = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return pPreferences ? int(pPreferences->DispDateMode.Number()) : 2;
}

// A window value the field could not read carries its error.
bool CopyFieldValue(CZQValueStruct& value, CCSFieldInstance& field, CZQStatusList& status)
{
  CCSValue* pValue = field.GetValue();
  if (!pValue)
    return true;
  value = *pValue;
  return ReportValueError(value, status);
}

bool EvaluateCurrencyPart(CZQValueStruct& value, CCSFieldInstanceList& fields, const CZQCurrencyPartRef& part,
                          CZQStatusList& status)
{
  CCSFieldInstance* pField = fields.FindField(part.GetFieldId());
  if (!pField)
    return true;
  if (part.GetPartTag() == 0)
    return CopyFieldValue(value, *pField, status);
  CCSValue* pValue = pField->GetValue();
  if (!pValue || pValue->GetDataType() != ZQDATA_TYPE_CURRENCY)
    return true;
  CGNString amount, code;
  int32_t date = 0;
  pValue->GetCurrencyParts(amount, code, date);
  switch (part.GetPartTag()) {
  case 1:
    value.SetDecimalFromText(amount);
    break;
  case 2:
    value.SetChar(code);
    break;
  case 3:
    value.SetTime(date);
    break;
  case 4: {
    CGNString functional;
    pValue->GetFunctionalCurrencyValue(part.GetCurrencyCode(), functional);
    if (functional.IsEmpty())
      break;
    CGNString text = functional;
    text += " ";
    text += part.GetCurrencyCode();
    value.SetCurrencyFromText(text, date, true);
    break;
  }
  default:
    break;
  }
  return true;
}

bool EvaluateFieldPart(CZQValueStruct& value, CCSFieldInstanceList& fields, const CZQAssignFieldStruct& field,
                       CZQStatusList& status)
{
  switch (field.GetKind()) {
  case CZQAssignFieldStruct::kField: {
    CCSFieldInstance* pField = fields.FindField(field.GetFieldId());
    return pField ? CopyFieldValue(value, *pField, status) : true;
  }
  case CZQAssignFieldStruct::kCurrency:
    return field.GetCurrencyPart() ? EvaluateCurrencyPart(value, fields, *field.GetCurrencyPart(), status) : true;
  default:
    return true;
  }
}

bool IsAssigneeGroupList(ZQInternalId id) { return id == 104 || (id >= 2000 && id <= 2199); }
bool IsDynamicGroupList(ZQInternalId id) { return id == 112 || (id >= 60000 && id <= 60999); }

// The file part of a name the server stored: after the last separator,
// refused when it could leave the folder or name a device.
bool SafeFilePart(const CGNString& name, CGNString& file)
{
  const char* p = name;
  for (const char* q = p; *q; ++q)
    if (*q == '\\' || *q == '/')
      p = q + 1;
  file = p;
  if (file.IsEmpty() || strcmp(file, ".") == 0 || strcmp(file, "..") == 0 || strchr(file, ':'))
    return false;
  // CON, PRN, AUX, NUL, COM1-9 and LPT1-9 are devices with any extension
  // and trailing blanks or dots.
  size_t n = strcspn(file, ".");
  while (n > 0 && (file[n - 1] == ' ' || file[n - 1] == '.'))
    --n;
  char base[5] = {};
  if (n < 3 || n > 4)
    return true;
  for (size_t i = 0; i < n; ++i)
    base[i] = char(toupper(static_cast<unsigned char>(file[i])));
  if (n == 3)
    return strcmp(base, "CON") != 0 && strcmp(base, "PRN") != 0 && strcmp(base, "AUX") != 0 &&
           strcmp(base, "NUL") != 0;
  const bool bPort = strncmp(base, "COM", 3) == 0 || strncmp(base, "LPT", 3) == 0;
  return !(bPort && base[3] >= '1' && base[3] <= '9');
}

}  // namespace

bool EvaluateAssignmentLocal(CZQValueStruct& value, CCSFieldInstanceList& fields, CZQAssignStruct& assignment,
                             CSchemaAdapter& window, const char* pszDefault, CZQStatusList& status)
{
  value = CZQValueStruct();
  switch (assignment.GetKind()) {
  case ZQASSIGN_TYPE_NONE:
    return true;
  case ZQASSIGN_TYPE_VALUE:
    if (!assignment.GetValue())
      return false;
    value = *assignment.GetValue();
    ResolveKeywordValue(value, window.GetSchema(), true, pszDefault);
    value.SetDateFormat(ConstantDateMode(window));
    return true;
  case ZQASSIGN_TYPE_FIELD:
    return EvaluateFieldPart(value, fields, *assignment.GetField(), status);
  case ZQASSIGN_TYPE_ARITH:
    return assignment.GetArithOp() &&
           EvaluateArithmeticLocal(value, fields, *assignment.GetArithOp(), window, pszDefault, status);
  case ZQASSIGN_TYPE_FUNCTION: {
    if (!assignment.GetFunction())
      return false;
    // A context of its own that caches nothing; no target field.
    CSetFieldsContext context(false);
    CFunctionResult result;
    if (!EvaluateFunction(context, 0, result, *assignment.GetFunction(), fields, window, status))
      return false;
    if (!result.IsNoValue()) {
      CAppAdapter* pApp = window.GetAppAdapter();
      SetValueFromFunctionResult(result, value, pApp ? pApp->GetWorkspace() : nullptr);
    }
    return true;
  }
  default:
    // Processes, DDE and SQL never run on a window alone.
    return false;
  }
}

bool EvaluateArithmeticLocal(CZQValueStruct& value, CCSFieldInstanceList& fields,
                             CZQArithOpAssignStruct& arithmetic, CSchemaAdapter& window, const char* pszDefault,
                             CZQStatusList& status)
{
  CZQValueStruct left, right;
  if (!EvaluateAssignmentLocal(left, fields, arithmetic.GetLeft(), window, pszDefault, status) ||
      !EvaluateAssignmentLocal(right, fields, arithmetic.GetRight(), window, pszDefault, status))
    return false;
  ResolveKeywordValue(left, window.GetSchema(), false, pszDefault);
  ResolveKeywordValue(right, window.GetSchema(), false, pszDefault);
  return ComputeValueArithmetic(value, int(arithmetic.GetOperation()), left, right, status);
}

bool ConvertValueForFieldKind(CActiveLinkEngine&, CZQValueStruct& value, int nFieldKind,
                              const CZQNameList* pSelectionNames, bool bGroupFlag, const char* pszServer,
                              bool bRoleFlag, CZQStatusList& status)
{
  if (value.GetDataType() == ZQDATA_TYPE_DIARY) {
    CGNString history;
    FormatDiaryHistory(value, history);
    if (!history.IsEmpty())
      value.SetDiary(history);
  }
  std::unique_ptr<CCSValue> pTarget(nFieldKind == kFieldTypeReservedChar
                                        ? new CCSGroupValue(pszServer, nullptr, bGroupFlag, bRoleFlag)
                                        : CreateValueByKind(nFieldKind));
  if (!pTarget)
    return false;
  if (nFieldKind == kFieldTypeEnum && pSelectionNames)
    pTarget->SetEnumNames(*pSelectionNames);
  pTarget->Assign(value);
  if (!ReportValueError(*pTarget, status))
    return false;
  value = *pTarget;
  return true;
}

bool ConvertAssignedValue(CActiveLinkEngine& engine, CSchemaAdapter& window, CCSFieldInstance& target,
                          ZQInternalId targetId, CZQServer* pServer, CZQAssignStruct& assignment,
                          const CZQEntryId& entryId, CZQValueStruct& value, CZQStatusList& status)
{
  const int nKind = target.GetDataKind();
  CZQAssignFieldStruct* pSource = assignment.GetField();
  if (pSource && nKind == kFieldTypeAttach) {
    CCSFieldInstance* pField = window.GetSchema() ? window.GetSchema()->GetFieldInstances().FindField(
                                                        pSource->GetFieldId())
                                                  : nullptr;
    if (pField && pField->GetValue() && pField->GetValue()->GetDataType() == ZQDATA_TYPE_ATTACH) {
      CAppAdapter* pApp = window.GetAppAdapter();
      CZQServer* pOwn = pApp && pApp->GetWorkspace() ? pApp->GetWorkspace()->GetServer(window.GetServerName())
                                                     : nullptr;
      if (!pOwn || !CopyAttachmentFromEntry(engine, value, window.GetFormName(), *pOwn, entryId,
                                            pSource->GetFieldId(), status))
        return false;
    }
  }
  CZQNameList names;
  CZQDataField* pData = target.GetDataFieldOrColumnData();
  if (nKind == kFieldTypeEnum && pData)
    pData->GetFieldLimit().GetEnumNames(names);
  bool bGroup = false, bRole = false;
  GetGroupListFlags(targetId, pServer, bGroup, bRole);
  const CGNString server = pServer ? CGNString(pServer->GetServerName()) : window.GetServerName();
  return ConvertValueForFieldKind(engine, value, nKind, nKind == kFieldTypeEnum ? &names : nullptr, bGroup,
                                  server, bRole, status);
}

bool ReturnAssignedValues(CActiveLinkEngine& engine, CZQFieldAssignList& pairs, CCSFieldInstanceList& fields,
                          CSchemaAdapter& source, CSchemaAdapter& target, CZQServer* pServer)
{
  CCSSchema* pTargetForm = target.GetSchema();
  if (!pTargetForm)
    return true;
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQFieldAssignStruct* pPair = pairs.GetFieldAssignAt(i);
    if (!pPair)
      continue;
    const ZQInternalId id = pPair->GetFieldId();
    CCSFieldInstance* pTarget = pTargetForm->FindFieldInstance(id);
    // The target's default value as text, for $DEFAULT$ in the pair.
    CGNString defaultText;
    CZQDataField* pData = pTarget ? pTarget->GetDataFieldOrColumnData() : nullptr;
    const CZQValueStruct* pDefault = pData ? pData->GetDefaultValue() : nullptr;
    if (pDefault && !pDefault->IsNull())
      CZQValueStruct(*pDefault).GetDisplayText(defaultText);
    CZQStatusList status;
    CZQValueStruct value;
    bool bDone = EvaluateAssignmentLocal(value, fields, pPair->GetAssign(), source,
                                         defaultText.IsEmpty() ? nullptr : static_cast<const char*>(defaultText),
                                         status);
    // The value comes from the source window: an assignment of no kind
    // converts it without the copy of an attachment out of the target's
    // entry.
    CZQAssignStruct none;
    if (bDone && pTarget)
      bDone = ConvertAssignedValue(engine, target, *pTarget, id, pServer, none, pTargetForm->GetCurrentEntry(), value,
                                   status);
    if (!bDone) {
      if (CAppAdapter* pApp = target.GetAppAdapter())
        pApp->ShowStatusList(status, &target);
      return false;
    }
    if (!pTarget)
      continue;
    if (pTarget->IsGlobalField() && &source != &target)
      source.SetFieldValue(id, value);
    target.SetFieldValue(id, value);
    target.RefreshFields(0);
  }
  return true;
}

void GetGroupListFlags(ZQInternalId targetId, CZQServer* pServer, bool& bGroup, bool& bRole)
{
  bRole = IsDynamicGroupList(targetId);
  bGroup = IsAssigneeGroupList(targetId) || (bRole && pServer && pServer->HasMultipleAssigneeGroups());
}

bool CopyAttachmentFromEntry(CActiveLinkEngine&, CZQValueStruct& value, const char* pszForm, CZQServer& server,
                             const CZQEntryId& entryId, ZQInternalId sourceFieldId, CZQStatusList& status)
{
  return CopyEntryAttachment(value, pszForm, server, entryId, sourceFieldId, nullptr, status);
}

bool CopyEntryAttachment(CZQValueStruct& value, const char* pszForm, CZQServer& server, const CZQEntryId& entryId,
                         ZQInternalId sourceFieldId, const char* pszLocalPath, CZQStatusList& status)
{
  CGNString name, path;
  int32_t origSize = 0, compSize = 0;
  uint32_t locType = 0;
  value.GetAttachmentInfo(name, origSize, compSize, locType, path);
  if (name.IsEmpty())
    return true;
  const CZQNameType form(pszForm);
  CZQInternalIdList ids;
  ids.AddUnique(CZQInternalId(sourceFieldId));
  CZQFieldValueList stored;
  CZQStatusList read;
  if (!server.GetEntry(form, entryId, ids, stored, read)) {
    // 106: the entry holds no attachment there, so there is nothing to copy.
    if (read.GetCount() > 0 && read.GetItem(0)->GetMessageNum() == 106)
      return true;
    status.Append(read);
    return false;
  }
  CGNString storedName, storedPath;
  int32_t storedOrig = 0, storedComp = 0;
  uint32_t storedLoc = 0;
  if (stored.GetCount() > 0)
    stored.GetItem(0)->GetValue().GetAttachmentInfo(storedName, storedOrig, storedComp, storedLoc, storedPath);
  if (strcmp(storedPath, path) != 0)
    return true;
  CGNString local(pszLocalPath ? pszLocalPath : "");
  if (!pszLocalPath) {
    CGNString file;
    if (!SafeFilePart(path, file)) {
      CGNString format, text;
      GetMessageTextByNumber(GetMessageCatalog(), format, IDS_ATTACHMENT_NAME_REFUSED);
      text.sprintf(format, static_cast<const char*>(path));
      status.AddEntryWithText(IDS_ATTACHMENT_NAME_REFUSED, ZQRETURN_ERROR, text);
      return false;
    }
    OSGetTempDir(local);
    if (!local.IsEmpty() && static_cast<const char*>(local)[local.GetLength() - 1] != '\\')
      local += "\\";
    local += file;
  }
  // The form must still be there to read from.
  CZQInternalIdList dataFields;
  if (!server.GetListField(form, dataFields, kDataFieldMask, 0))
    return false;
  ZQLocStruct location{};
  location.locType = ZQLOC_FILENAME;
  location.u.filename = const_cast<char*>(static_cast<const char*>(local));
  CZQStatusList blob;
  const bool ok = server.GetEntryBlob(form, entryId, location, blob, CZQInternalId(sourceFieldId));
  status.Append(blob);
  if (!ok)
    return false;
  value.SetAttachment(local, origSize, compSize, ZQLOC_FILENAME);
  return true;
}
