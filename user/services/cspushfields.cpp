// The Push Fields action (see csalengine.h): values of the current window
// written into entries of a form, the entries its qualification finds
// modified or a new one created, as the match options say. Items whose
// targets agree (server, form, qualification, match options) form one
// group: one query and one write. Sources are read on the window alone;
// processes, DDE and SQL are refused before anything is written. A group
// that fails ends the action; earlier groups stay written.
#include <cstring>
#include <memory>
#include <vector>

#include "csadapter.h"
#include "csalengine.h"
#include "csassignlocal.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "cssetfields.h"
#include "cssetsource.h"
#include "csvalue.h"
#include "cswfexternal.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "cryptsecrets.h"
#include "zfcaction.h"
#include "zfcactn.h"
#include "zfcassign.h"
#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfclimit.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zqcrypt.h"

namespace {

// The source field id that stands for every field both forms have.
constexpr ZQInternalId kAllMatchingFields = 98;
// Field-type mask of data and attachment fields.
constexpr uint32_t kPushFieldMask = 129;
// Field definitions asked: default values and limits.
constexpr int kDefaultsAndLimits = 2 | 4;
// The password field whose stored value is enciphered.
constexpr ZQInternalId kEncipheredPassword = 123;
// Client match codes.
enum { kNoMatchError = 0, kNoMatchCreate = 4, kNoMatchNoAction = 5 };
enum { kMultiError = 0, kMultiFirst = 2, kMultiNoAction = 5, kMultiModifyAll = 6 };

bool IsPushPasswordId(ZQInternalId id) { return id == 102 || id == kEncipheredPassword; }

bool SameQualifier(const CZQQualifier* pA, const CZQQualifier* pB)
{
  const CZQQualifier empty;
  return (pA ? *pA : empty).IsEqual(pB ? *pB : empty);
}

bool SameTarget(const CZQAssignFieldStruct& a, const CZQAssignFieldStruct& b)
{
  return strcmp(a.GetServerName(), b.GetServerName()) == 0 && strcmp(a.GetFormName(), b.GetFormName()) == 0 &&
         a.GetNoMatchOption() == b.GetNoMatchOption() && a.GetMultiMatchOption() == b.GetMultiMatchOption() &&
         SameQualifier(a.GetQualifier(), b.GetQualifier());
}

// The plain text of an enciphered password value; false when it does not
// decipher (the text is then not a password this client can pass on).
bool DecipherPassword(CZQValueStruct& value)
{
  const size_t n = strlen(value.GetCharValue());
  if (n != ZQCRYPT_ENCRYPTED_LENGTH)
    return true;
  char text[ZQCRYPT_ENCRYPTED_LENGTH + 1];
  memcpy(text, value.GetCharValue(), n + 1);
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH] = {};
  ZQCryptBuffer blob{static_cast<uint32_t>(GetCryptSecret(ZQSECRET_API_FIELD_KEY, key, sizeof key)), key};
  const int rc = DecryptText(&blob, text);
  WipeSecret(key, sizeof key);
  if (rc == 0)
    value.SetChar(text, false);
  WipeSecret(text, sizeof text);
  return rc == 0;
}

using PushGroup = std::vector<CZQPushFieldsStruct*>;

// The working copy of one run: the items (the action's, then the matching
// copies) and their groups. Everything is released when the run ends.
class CPushFieldsGroups {
public:
  CPushFieldsGroups(CActiveLinkEngine& engine, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                    CZQStatusList& status)
      : m_engine(engine), m_window(window), m_fields(fields), m_status(status)
  {
  }

  bool Run(CZQPushFieldsList& list);

private:
  CUserWorkspace* Workspace() const
  {
    CAppAdapter* pApp = m_window.GetAppAdapter();
    return pApp ? pApp->GetWorkspace() : nullptr;
  }
  CGNString Expand(const char* pszText) const { return ExpandNameForWindow(m_window, pszText); }
  CGNString ServerName(const char* pszServer) const
  {
    CGNString name = Expand(pszServer);
    return strcmp(name, "@") == 0 ? m_window.GetServerName() : name;
  }

  bool AddMatchingItems();
  void BuildPushGroups();
  bool CheckPushGroup(PushGroup& group, CZQStatusList& prepared);
  static bool IsCreateOnlyPush(CZQAssignFieldStruct& target);
  bool PushToMatchingEntries(PushGroup& group);
  bool HandlePushNoMatch(PushGroup& group);
  bool HandlePushMatches(PushGroup& group, CZQEntryListList& entries);
  bool PushCreateEntry(PushGroup& group);
  bool PushModifyEntry(PushGroup& group, const CZQEntryId& id);
  bool PushModifyAllEntries(PushGroup& group, CZQEntryListList& entries);
  bool BuildValues(PushGroup& group, CZQFieldValueList& values);
  bool ConvertPushValue(CZQPushFieldsStruct& item, CZQBaseField& target, CZQValueStruct& value);

  CActiveLinkEngine& m_engine;
  CSchemaAdapter& m_window;
  CCSFieldInstanceList& m_fields;
  CZQStatusList& m_status;
  CZQPushFieldsList m_items;
  std::vector<PushGroup> m_groups;
  // The resolved target of the group being written.
  CZQServer* m_pServer = nullptr;
  CGNString m_serverName;
  CZQNameType m_form;
  CZQQualifier m_qualifier;
};

bool CPushFieldsGroups::Run(CZQPushFieldsList& list)
{
  m_items = list;
  if (!AddMatchingItems())
    return false;
  BuildPushGroups();
  if (m_items.GetCount() > 0 && m_engine.IsTraceOn()) {
    CZQAssignFieldStruct& first = m_items.GetPushFieldsAt(0)->GetTarget();
    m_engine.TraceMessage(IDS_PUSH_TO_FORM, 12, false, first.GetFormName(), first.GetServerName());
  }
  CZQStatusList prepared;
  for (PushGroup& group : m_groups) {
    if (!CheckPushGroup(group, prepared)) {
      m_engine.TraceMessage(IDS_INTERNAL_ACTION_ERROR, 11, false);
      return false;
    }
    CZQAssignFieldStruct& target = group.front()->GetTarget();
    if (!(IsCreateOnlyPush(target) ? PushCreateEntry(group) : PushToMatchingEntries(group)))
      return false;
  }
  m_status.Append(prepared);
  return true;
}

// One copy of the matching item per field both forms have, unless the
// window's field is a system field (stored option 2).
bool CPushFieldsGroups::AddMatchingItems()
{
  CZQPushFieldsStruct* pMatching = nullptr;
  for (int i = 0; i < m_items.GetCount(); ++i) {
    CZQAssignFieldStruct* pSource = m_items.GetPushFieldsAt(i)->GetSource().GetField();
    if (pSource && pSource->GetFieldId() == kAllMatchingFields)
      pMatching = m_items.GetPushFieldsAt(i);
  }
  if (!pMatching)
    return true;
  CUserWorkspace* pWorkspace = Workspace();
  CZQServer* pOwn = pWorkspace ? pWorkspace->GetServer(m_window.GetServerName()) : nullptr;
  CZQInternalIdList own, other;
  if (!pOwn || !pOwn->GetListField(CZQNameType(m_window.GetFormName()), own, kPushFieldMask, 0))
    return false;
  CZQServer* pOther = pWorkspace->GetServer(ServerName(pMatching->GetSource().GetField()->GetServerName()));
  const CGNString form = Expand(m_items.GetPushFieldsAt(0)->GetTarget().GetFormName());
  if (!pOther || !pOther->GetListField(CZQNameType(form), other, kPushFieldMask, 0))
    return false;
  const CZQPushFieldsStruct matching(*pMatching);
  for (int i = 0; i < own.GetCount(); ++i) {
    const ZQInternalId id = own.GetItem(i)->GetId();
    CCSFieldInstance* pField = m_fields.FindField(id);
    CZQDataField* pData = pField && pField->GetField() ? pField->GetField()->AsDataField() : nullptr;
    if (other.Find(id) < 0 || !pField || (pData && pData->GetOption() == CZQDataField::kOptionSystem))
      continue;
    CZQPushFieldsStruct copy(matching);
    copy.GetSource().GetField()->SetFieldId(id);
    copy.GetTarget().SetFieldId(id);
    m_items.Add(&copy);
  }
  return true;
}

// Items join the group of their target; within a group the first item
// naming a target field writes it. Ids are taken per group, so the same
// field id can go to several forms.
void CPushFieldsGroups::BuildPushGroups()
{
  std::vector<std::vector<ZQInternalId>> taken;
  for (int i = 0; i < m_items.GetCount(); ++i) {
    CZQPushFieldsStruct* pItem = m_items.GetPushFieldsAt(i);
    size_t g = 0;
    while (g < m_groups.size() && !SameTarget(m_groups[g].front()->GetTarget(), pItem->GetTarget()))
      ++g;
    if (g == m_groups.size()) {
      m_groups.emplace_back();
      taken.emplace_back();
    }
    const ZQInternalId id = pItem->GetTarget().GetFieldId();
    bool bTaken = false;
    for (ZQInternalId t : taken[g])
      bTaken = bTaken || t == id;
    if (bTaken)
      continue;
    taken[g].push_back(id);
    m_groups[g].push_back(pItem);
  }
}

bool CPushFieldsGroups::CheckPushGroup(PushGroup& group, CZQStatusList& prepared)
{
  if (group.empty())
    return false;
  CCSSchema* pForm = m_window.GetSchema();
  CZQAssignFieldStruct& first = group.front()->GetTarget();
  const CGNString form = Expand(first.GetFormName());
  m_form = CZQNameType(form);
  m_qualifier = first.GetQualifier() ? *first.GetQualifier() : CZQQualifier();
  if (pForm)
    ExpandExternalQualifiers(m_fields, m_qualifier, pForm, nullptr, true, prepared, form);
  for (CZQPushFieldsStruct* pItem : group) {
    if (pItem->GetTarget().GetKind() == CZQAssignFieldStruct::kStatHistory)
      return false;
    const uint32_t kind = pItem->GetSource().GetKind();
    if (kind == ZQASSIGN_TYPE_PROCESS || kind == ZQASSIGN_TYPE_DDE || kind == ZQASSIGN_TYPE_SQL) {
      AddWorkflowMessage(m_status, IDS_PUSH_SOURCE_NOT_ALLOWED, ZQRETURN_ERROR);
      return false;
    }
  }
  if (pForm) {
    m_fields.ResolveQualifier(m_qualifier, CZQFieldValueOrArith::kFieldCurrentScreen, pForm, false, nullptr);
    m_fields.ResolveQualifier(m_qualifier, CZQFieldValueOrArith::kCurrencyFieldCurrentScreen, pForm, false,
                              nullptr);
    m_fields.ResolveKeywordsInQualifier(m_qualifier, pForm);
  }
  return true;
}

bool CPushFieldsGroups::IsCreateOnlyPush(CZQAssignFieldStruct& target)
{
  return (!target.GetQualifier() || target.GetQualifier()->GetOperation() == ZQCOND_NONE) &&
         target.GetNoMatchOption() == kNoMatchCreate && target.GetMultiMatchOption() == kMultiNoAction;
}

bool CPushFieldsGroups::PushToMatchingEntries(PushGroup& group)
{
  CUserWorkspace* pWorkspace = Workspace();
  m_serverName = ServerName(group.front()->GetTarget().GetServerName());
  m_pServer = pWorkspace ? pWorkspace->GetServer(m_serverName) : nullptr;
  if (!m_pServer)
    return false;
  const uint32_t multi = group.front()->GetTarget().GetMultiMatchOption();
  CZQEntryListList entries;
  CZQStatusList query;
  const bool ok = m_pServer->GetListEntry(m_form, m_qualifier, entries, query, nullptr, multi == kMultiFirst ? 1 : 0,
                                          nullptr, nullptr, 0, 0);
  m_status.Append(query);
  if (!ok)
    return false;
  return entries.GetCount() == 0 ? HandlePushNoMatch(group) : HandlePushMatches(group, entries);
}

bool CPushFieldsGroups::HandlePushNoMatch(PushGroup& group)
{
  switch (group.front()->GetTarget().GetNoMatchOption()) {
  case kNoMatchError:
    AddWorkflowMessage(m_status, IDS_NO_MATCH_ERROR, ZQRETURN_ERROR);
    return false;
  case kNoMatchCreate:
    return PushCreateEntry(group);
  default:
    return true;
  }
}

bool CPushFieldsGroups::HandlePushMatches(PushGroup& group, CZQEntryListList& entries)
{
  switch (group.front()->GetTarget().GetMultiMatchOption()) {
  case kMultiError:
    AddWorkflowMessage(m_status, IDS_PUSH_ANY_MATCH_ERROR, ZQRETURN_ERROR);
    return false;
  case kMultiFirst:
    return PushModifyEntry(group, entries.GetItem(0)->GetEntryId());
  case kMultiModifyAll:
    return PushModifyAllEntries(group, entries);
  default:
    return true;
  }
}

bool CPushFieldsGroups::PushCreateEntry(PushGroup& group)
{
  CUserWorkspace* pWorkspace = Workspace();
  m_serverName = ServerName(group.front()->GetTarget().GetServerName());
  m_pServer = pWorkspace ? pWorkspace->GetServer(m_serverName) : nullptr;
  CZQFieldValueList values;
  if (!m_pServer || !BuildValues(group, values))
    return false;
  CZQEntryId created;
  CZQStatusList create;
  const bool ok = m_pServer->CreateEntry(m_form, values, created, create);
  m_status.Append(create);
  return ok;
}

bool CPushFieldsGroups::PushModifyEntry(PushGroup& group, const CZQEntryId& id)
{
  CZQFieldValueList values;
  return BuildValues(group, values) && m_pServer->SetEntry(m_form, id, values, 0, m_status);
}

// The values are built once for all entries. A failure stops the loop;
// the note says how far it came, for the entries before it stay changed.
bool CPushFieldsGroups::PushModifyAllEntries(PushGroup& group, CZQEntryListList& entries)
{
  CZQFieldValueList values;
  if (!BuildValues(group, values))
    return false;
  const int nCount = entries.GetCount();
  for (int i = 0; i < nCount; ++i) {
    if (m_pServer->SetEntry(m_form, entries.GetItem(i)->GetEntryId(), values, 0, m_status))
      continue;
    CGNString format, text;
    GetMessageTextByNumber(GetMessageCatalog(), format, IDS_PUSH_MODIFIED_COUNT);
    text.sprintf(format, i, nCount);
    m_status.AddEntryWithText(IDS_PUSH_MODIFIED_COUNT, ZQRETURN_OK, text);
    return false;
  }
  return true;
}

bool CPushFieldsGroups::BuildValues(PushGroup& group, CZQFieldValueList& values)
{
  CZQInternalIdList ids;
  for (CZQPushFieldsStruct* pItem : group)
    ids.AddUnique(CZQInternalId(pItem->GetTarget().GetFieldId()));
  CZQBaseFieldList definitions;
  CZQStatusList read;
  const bool ok = m_pServer->GetMultipleFields(m_form, &ids, kDefaultsAndLimits, definitions, read);
  m_status.Append(read);
  if (!ok)
    return false;
  for (CZQPushFieldsStruct* pItem : group) {
    const ZQInternalId id = pItem->GetTarget().GetFieldId();
    CZQBaseField* pTarget = definitions.FindById(id);
    if (!pTarget)
      continue;
    CGNString defaultText;
    CZQDataField* pData = pTarget->AsDataField();
    const CZQValueStruct* pDefault = pData ? pData->GetDefaultValue() : nullptr;
    if (pDefault && !pDefault->IsNull())
      CZQValueStruct(*pDefault).GetDisplayText(defaultText);
    CZQValueStruct value;
    if (!EvaluateAssignmentLocal(value, m_fields, pItem->GetSource(), m_window,
                                 defaultText.IsEmpty() ? nullptr : static_cast<const char*>(defaultText), m_status))
      return false;
    const CZQValueStruct evaluated = value;
    if (!ConvertPushValue(*pItem, *pTarget, value))
      return false;
    if (value.GetDataType() == ZQDATA_TYPE_CURRENCY) {
      CGNString amount, code;
      int32_t date = 0;
      value.GetCurrencyParts(amount, code, date);
      if (code.IsEmpty())
        value = evaluated;
    }
    CZQFieldValueStruct item;
    item.SetFieldId(id);
    item.GetValue() = value;
    values.Add(item);
    if (m_engine.IsTraceOn()) {
      CGNString shown, line;
      value.GetDisplayText(shown);
      if (IsPushPasswordId(id))
        line.sprintf("(%lu) = ***\n", static_cast<unsigned long>(id));
      else
        line.sprintf("(%lu) = %s\n", static_cast<unsigned long>(id), static_cast<const char*>(shown));
      m_engine.Trace(line, 12);
    }
  }
  return true;
}

bool CPushFieldsGroups::ConvertPushValue(CZQPushFieldsStruct& item, CZQBaseField& target, CZQValueStruct& value)
{
  CZQAssignFieldStruct* pSource = item.GetSource().GetField();
  CCSFieldInstance* pField = pSource ? m_fields.FindField(pSource->GetFieldId()) : nullptr;
  if (pField && pField->GetValue() && pField->GetValue()->GetDataType() == ZQDATA_TYPE_ATTACH) {
    CUserWorkspace* pWorkspace = Workspace();
    CZQServer* pOwn = pWorkspace ? pWorkspace->GetServer(m_window.GetServerName()) : nullptr;
    CCSSchema* pForm = m_window.GetSchema();
    if (!pOwn || !pForm ||
        !CopyAttachmentFromEntry(m_engine, value, m_window.GetFormName(), *pOwn, pForm->GetCurrentEntry(),
                                 pSource->GetFieldId(), m_status))
      return false;
  }
  const ZQInternalId id = target.GetFieldId();
  if (id == kEncipheredPassword && pSource && pSource->GetFieldId() == kEncipheredPassword)
    return DecipherPassword(value);
  const int nKind = FieldTypeForFieldId(id, target.GetFieldType());
  CZQNameList names;
  CZQDataField* pData = target.AsDataField();
  if (nKind == kFieldTypeEnum && pData)
    pData->GetFieldLimit().GetEnumNames(names);
  bool bGroup = false, bRole = false;
  GetGroupListFlags(id, m_pServer, bGroup, bRole);
  return ConvertValueForFieldKind(m_engine, value, nKind, nKind == kFieldTypeEnum ? &names : nullptr, bGroup,
                                  m_serverName, bRole, m_status);
}

}  // namespace

bool CActiveLinkEngine::PerformPushFieldsAction(CZQActiveLink&, int, CZQActionStruct& action, CSchemaAdapter& window,
                                                CCSFieldInstanceList& fields, CZQStatusList& status,
                                                CZQCallGuideStruct*)
{
  CZQPushFieldsList* pList = action.GetPushFields();
  if (!pList)
    return true;
  CPushFieldsGroups groups(*this, window, fields, status);
  return groups.Run(*pList);
}
