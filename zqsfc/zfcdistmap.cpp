// Distributed mappings and pools as entries of server forms: the finding by
// name, the save (modify or create), and the field values of each kind.
// Values of a data type a field does not have read as that field's null.
#include "zfcdistmap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "oskeepawake.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcutil.h"
#include "zfcvalue.h"

namespace zfcdistmap {

const char kDefaultPoolForm[] = "Distributed Pool";

// Field ids of the two forms.
enum : uint32_t {
  kFieldCreator = 2, kFieldOwner = 4, kFieldChangedBy = 5, kFieldChangeTime = 6,
  kFieldEnabled = 7, kFieldName = 8, kFieldDiary = 180, kFieldHelp = 181,
  kFieldToForm = 200, kFieldToServer = 201, kFieldFromForm = 202, kFieldFromServer = 203,
  kField204 = 204, kField205 = 205, kField206 = 206, kField207 = 207, kField208 = 208,
  kField209 = 209, kField210 = 210, kField211 = 211, kFieldInterval = 212, kField213 = 213,
  kField214 = 214, kField215 = 215, kField277 = 277,
};

bool IsText(const CZQValueStruct& v)
{
  return v.GetDataType() == ZQDATA_TYPE_CHAR || v.GetDataType() == ZQDATA_TYPE_DIARY;
}

bool IsNumber(const CZQValueStruct& v)
{
  switch (v.GetDataType()) {
  case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_ULONG:
  case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_TIME:
    return true;
  default:
    return false;
  }
}

const char* TextOf(const CZQValueStruct& v) { return IsText(v) ? v.GetCharValue() : ""; }

// A text that may be absent: null for a null field or another data type.
const char* OptionalTextOf(const CZQValueStruct& v)
{
  return IsText(v) ? v.GetCharValue() : nullptr;
}

bool FlagOf(const CZQValueStruct& v, bool bDefault)
{
  return IsNumber(v) ? v.GetIntValue() != 0 : bDefault;
}

// A setting of 0 to nMax; anything else (a null field too) is 0.
int32_t SettingOf(const CZQValueStruct& v, int32_t nMax)
{
  int32_t n = IsNumber(v) ? v.GetIntValue() : 0;
  return n >= 0 && n <= nMax ? n : 0;
}

bool AddValue(CZQFieldValueList& values, uint32_t fieldId, const CZQValueStruct& value)
{
  CZQFieldValueStruct item;
  item.SetFieldId(fieldId);
  item.GetValue() = value;
  return values.Add(item);
}

bool AddText(CZQFieldValueList& values, uint32_t fieldId, const char* pszText)
{
  CZQValueStruct v;
  v.SetChar(pszText, true);
  return AddValue(values, fieldId, v);
}

bool AddSelection(CZQFieldValueList& values, uint32_t fieldId, int32_t n)
{
  CZQValueStruct v;
  v.SetEnum(uint32_t(n));
  return AddValue(values, fieldId, v);
}

int32_t InRange(int32_t n, int32_t nMax) { return n >= 0 && n <= nMax ? n : 0; }

}  // namespace zfcdistmap

// ---- the shared entry handling ----

CZQDistEntryObject::CZQDistEntryObject(CZQServer* pServer, const char* pszForm)
    : m_form(pszForm), m_pServer(pServer)
{
}

bool CZQDistEntryObject::RefreshEntry()
{
  if (!m_pServer)
    return false;
  if (!*GetName()) {
    Reset();
    return true;
  }
  ZQStatusList status{};
  CZQNameType name(GetName());
  bool bOk = LoadByName(name.GetName(), status);
  FreeZQStatusList(&status, false);
  return bOk;
}

bool CZQDistEntryObject::LoadByName(const char* pszName, ZQStatusList& status)
{
  if (!m_pServer || !pszName)
    return false;
  if (strncmp(pszName, GetName(), sizeof(ZQNameType)) != 0)
    SetName(pszName);
  FreeZQStatusList(&status, false);
  OSKeepAwake awake(1);
  CZQQualifier byName;
  CZQFieldValueOrArith left, right;
  left.SetField(zfcdistmap::kFieldName);
  CZQValueStruct name;
  name.SetChar(GetName(), false);
  right.SetValue(name);
  CZQRelOp op;
  op.SetEqual(left, right);
  byName.SetRelOp(op);
  ZQEntryListList entries{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListEntry(m_pServer->GetControl(), m_form.GetName(), byName.GetZQQualifierStruct(),
                        nullptr, nullptr, 0, 0, 0, &entries, nullptr, &status);
  }
  FreeZQStatusList(&status, false);
  bool bFound = rc <= ZQRETURN_WARNING && entries.numItems > 0 && entries.items &&
                entries.items[0].entryId.numItems > 0 && entries.items[0].entryId.items;
  if (!bFound) {
    FreeZQEntryListList(&entries, false);
    return false;
  }
  snprintf(m_entryId, sizeof m_entryId, "%s", entries.items[0].entryId.items[0]);
  FreeZQEntryListList(&entries, false);

  ZQEntryIdType id = {};
  memcpy(id, m_entryId, sizeof id);
  ZQEntryIdList ids{1, &id};
  ZQFieldValueList apiValues{};
  {
    CZQCallTimer timer;
    rc = ZQGetEntry(m_pServer->GetControl(), m_form.GetName(), &ids, nullptr, &apiValues,
                    &status);
  }
  if (rc > ZQRETURN_WARNING) {
    FreeZQFieldValueList(&apiValues, false);
    return false;
  }
  FreeZQStatusList(&status, false);
  CZQFieldValueList values;
  values.Assign(apiValues);
  FreeZQFieldValueList(&apiValues, false);
  values.ToClientFormat();
  ApplyFieldValues(values);
  GetChangeRecord().SetDiaryEntry(nullptr);
  return true;
}

bool CZQDistEntryObject::Save(ZQStatusList& status, const char* pszNewName)
{
  bool bNewName = pszNewName && *pszNewName;
  if (!m_pServer || (!bNewName && !m_entryId[0]))
    return false;
  FreeZQStatusList(&status, false);
  if (bNewName)
    SetName(pszNewName);
  return CallSave(status, m_entryId[0] == 0);
}

bool CZQDistEntryObject::SaveAs(ZQStatusList& status, const char* pszNewName)
{
  CZQFieldValueList check;
  if (!BuildFieldValues(check, false))
    return false;
  if (!pszNewName || !*pszNewName)
    return Save(status, nullptr);
  FreeZQStatusList(&status, false);
  SetName(pszNewName);
  return CallSave(status, true);
}

bool CZQDistEntryObject::CallSave(ZQStatusList& status, bool bCreate)
{
  OSKeepAwake awake(1);
  CZQFieldValueList values;
  if (!BuildFieldValues(values, bCreate))
    return false;
  values.ToServerFormat();
  ZQFieldValueList* pValues = values.GetZQFieldValueList();
  if (!pValues)
    return false;
  CZQCallTimer timer;
  int rc;
  if (bCreate) {
    ZQEntryIdType id = {};
    rc = ZQCreateEntry(m_pServer->GetControl(), m_form.GetName(), pValues, id, &status);
    if (rc <= ZQRETURN_WARNING)
      snprintf(m_entryId, sizeof m_entryId, "%s", id);
  } else {
    ZQEntryIdType id = {};
    memcpy(id, m_entryId, sizeof id);
    ZQEntryIdList ids{1, &id};
    rc = ZQSetEntry(m_pServer->GetControl(), m_form.GetName(), &ids, pValues, 0, 0, &status);
  }
  return rc <= ZQRETURN_WARNING;
}

bool CZQDistEntryObject::AddCommonValues(CZQFieldValueList& values, bool bCreate)
{
  CZQChangeRecord& change = GetChangeRecord();
  const char* pszOwner = *change.GetOwner() ? change.GetOwner() : m_pServer->GetUserName();
  const char* pszEntry = change.GetDiaryEntry();
  bool bOk = !bCreate || zfcdistmap::AddText(values, zfcdistmap::kFieldCreator, m_pServer->GetUserName());
  bOk = bOk && AddText(values, zfcdistmap::kFieldOwner, pszOwner);
  if (bOk && pszEntry && *pszEntry) {
    CZQValueStruct diary;
    diary.SetDiary(pszEntry);
    bOk = zfcdistmap::AddValue(values, zfcdistmap::kFieldDiary, diary);
  }
  return bOk && AddText(values, zfcdistmap::kFieldHelp, GetHelpText()) && AddText(values, zfcdistmap::kFieldName, GetName());
}

bool CZQDistEntryObject::ApplyCommonValue(uint32_t fieldId, const CZQValueStruct& value)
{
  CZQChangeRecord& change = GetChangeRecord();
  switch (fieldId) {
  case zfcdistmap::kFieldOwner: change.SetOwner(zfcdistmap::TextOf(value)); return true;
  case zfcdistmap::kFieldChangedBy: change.SetLastChangedBy(zfcdistmap::TextOf(value)); return true;
  case zfcdistmap::kFieldChangeTime:
    change.SetLastUpdateTime(zfcdistmap::IsNumber(value) ? uint32_t(value.GetIntValue()) : 0);
    return true;
  case zfcdistmap::kFieldName: SetName(zfcdistmap::TextOf(value)); return true;
  case zfcdistmap::kFieldDiary: change.SetChangeDiary(zfcdistmap::TextOf(value)); return true;
  case zfcdistmap::kFieldHelp: SetHelpText(zfcdistmap::TextOf(value)); return true;
  default: return false;
  }
}

// ---- mappings ----

CZQDistMap::CZQDistMap(CZQServer* pServer, const char* pszMappingForm)
    : CZQDistEntryObject(pServer, pszMappingForm)
{
}

CZQDistMap::CZQDistMap(const CZQDistMap& src) : CZQDistEntryObject(src)
{
  CopyFrom(src);
}

CZQDistMap& CZQDistMap::operator=(const CZQDistMap& src)
{
  if (this != &src) {
    CZQDistEntryObject::operator=(src);
    CopyFrom(src);
  }
  return *this;
}

CZQDistMap::~CZQDistMap()
{
  delete[] m_pszText207;
  delete[] m_pszText209;
  delete[] m_pszText215;
}

void CZQDistMap::CopyFrom(const CZQDistMap& src)
{
  m_bEnabled = src.m_bEnabled;
  m_bFlag210 = src.m_bFlag210;
  m_nSetting205 = src.m_nSetting205, m_nSetting211 = src.m_nSetting211;
  m_nSetting206 = src.m_nSetting206, m_nSetting208 = src.m_nSetting208;
  m_nSetting204 = src.m_nSetting204;
  m_nIntervalMode = src.m_nIntervalMode;
  m_nIntervalSeconds = src.m_nIntervalSeconds;
  m_fromForm = src.m_fromForm, m_fromServer = src.m_fromServer;
  m_toForm = src.m_toForm, m_toServer = src.m_toServer;
  SetText207(src.m_pszText207);
  SetText209(src.m_pszText209);
  SetText215(src.m_pszText215);
  m_bFlag213 = src.m_bFlag213, m_bFlag214 = src.m_bFlag214;
}

bool CZQDistMap::SetText(char*& pszMember, const char* pszText)
{
  char* pszCopy = nullptr;
  if (pszText && !(pszCopy = zfc::DupText(pszText)))
    return false;
  delete[] pszMember;
  pszMember = pszCopy;
  return true;
}

int32_t CZQDistMap::GetSetting(uint32_t fieldId) const
{
  switch (fieldId) {
  case zfcdistmap::kField204: return m_nSetting204;
  case zfcdistmap::kField205: return m_nSetting205;
  case zfcdistmap::kField206: return m_nSetting206;
  case zfcdistmap::kField208: return m_nSetting208;
  case zfcdistmap::kField211: return m_nSetting211;
  default: return 0;
  }
}

void CZQDistMap::SetSetting(uint32_t fieldId, int32_t value)
{
  switch (fieldId) {
  case zfcdistmap::kField204: m_nSetting204 = value; break;
  case zfcdistmap::kField205: m_nSetting205 = value; break;
  case zfcdistmap::kField206: m_nSetting206 = value; break;
  case zfcdistmap::kField208: m_nSetting208 = value; break;
  case zfcdistmap::kField211: m_nSetting211 = value; break;
  default: break;
  }
}

void CZQDistMap::Reset()
{
  SetName("");
  m_bEnabled = true;
  m_nSetting205 = m_nSetting211 = m_nSetting206 = m_nSetting208 = m_nSetting204 = 0;
  m_nIntervalMode = kIntervalNone;
  m_fromForm.SetName(""), m_fromServer.SetName(""), m_toForm.SetName(""), m_toServer.SetName("");
  m_bFlag213 = m_bFlag214 = false;
  SetText215(nullptr);
}

bool CZQDistMap::BuildFieldValues(CZQFieldValueList& values, bool bCreate)
{
  values.Free();
  if (!m_pServer)
    return false;
  bool bOk = AddCommonValues(values, bCreate);
  bOk = bOk && zfcdistmap::AddText(values, zfcdistmap::kFieldFromServer, m_fromServer.GetName()) &&
        AddText(values, zfcdistmap::kFieldFromForm, m_fromForm.GetName()) &&
        AddText(values, zfcdistmap::kFieldToServer, m_toServer.GetName()) &&
        AddText(values, zfcdistmap::kFieldToForm, m_toForm.GetName()) &&
        zfcdistmap::AddSelection(values, zfcdistmap::kFieldEnabled, m_bEnabled) &&
        AddSelection(values, zfcdistmap::kField210, m_bFlag210) &&
        AddSelection(values, zfcdistmap::kField204, zfcdistmap::InRange(m_nSetting204, 4)) &&
        AddSelection(values, zfcdistmap::kField205, zfcdistmap::InRange(m_nSetting205, 3));
  CZQValueStruct interval;
  if (m_nIntervalMode == kIntervalTimed)
    interval.SetInteger(m_nIntervalSeconds);
  else if (m_nIntervalMode == kIntervalZero)
    interval.SetInteger(0);
  bOk = bOk && zfcdistmap::AddValue(values, zfcdistmap::kFieldInterval, interval) &&
        AddSelection(values, zfcdistmap::kField211, zfcdistmap::InRange(m_nSetting211, 2)) &&
        AddSelection(values, zfcdistmap::kField206, zfcdistmap::InRange(m_nSetting206, 2)) &&
        AddText(values, zfcdistmap::kField207, m_nSetting206 == 1 ? m_pszText207 : nullptr) &&
        AddSelection(values, zfcdistmap::kField208, zfcdistmap::InRange(m_nSetting208, 2)) &&
        AddText(values, zfcdistmap::kField209, m_nSetting208 == 1 ? m_pszText209 : nullptr);
  if (bOk && m_pServer->GetMajorVersion() >= 5) {
    bOk = AddSelection(values, zfcdistmap::kField213, m_bFlag213) &&
          AddSelection(values, zfcdistmap::kField214, m_bFlag214) &&
          (!m_pszText215 || AddText(values, zfcdistmap::kField215, m_pszText215));
  }
  if (!bOk)
    values.Free();
  return bOk;
}

void CZQDistMap::ApplyFieldValues(const CZQFieldValueList& values)
{
  for (int i = 0; i < values.GetCount(); ++i) {
    const CZQFieldValueStruct* pItem = values.GetItem(i);
    if (!pItem)
      continue;
    const CZQValueStruct& v = pItem->GetValue();
    uint32_t id = pItem->GetFieldId();
    if (ApplyCommonValue(id, v))
      continue;
    switch (id) {
    case zfcdistmap::kFieldFromServer: m_fromServer.SetName(zfcdistmap::TextOf(v)); break;
    case zfcdistmap::kFieldFromForm: m_fromForm.SetName(zfcdistmap::TextOf(v)); break;
    case zfcdistmap::kFieldToServer: m_toServer.SetName(zfcdistmap::TextOf(v)); break;
    case zfcdistmap::kFieldToForm: m_toForm.SetName(zfcdistmap::TextOf(v)); break;
    case zfcdistmap::kFieldEnabled: m_bEnabled = zfcdistmap::FlagOf(v, true); break;
    case zfcdistmap::kField210: m_bFlag210 = zfcdistmap::FlagOf(v, false); break;
    case zfcdistmap::kField204: m_nSetting204 = zfcdistmap::SettingOf(v, 4); break;
    case zfcdistmap::kField205: m_nSetting205 = zfcdistmap::SettingOf(v, 3); break;
    case zfcdistmap::kField206: m_nSetting206 = zfcdistmap::SettingOf(v, 2); break;
    case zfcdistmap::kField208: m_nSetting208 = zfcdistmap::SettingOf(v, 2); break;
    case zfcdistmap::kField211: m_nSetting211 = zfcdistmap::SettingOf(v, 2); break;
    case zfcdistmap::kField207: SetText207(zfcdistmap::OptionalTextOf(v)); break;
    case zfcdistmap::kField209: SetText209(zfcdistmap::OptionalTextOf(v)); break;
    case zfcdistmap::kField215: SetText215(zfcdistmap::OptionalTextOf(v)); break;
    case zfcdistmap::kField213: m_bFlag213 = zfcdistmap::FlagOf(v, true); break;
    case zfcdistmap::kField214: m_bFlag214 = zfcdistmap::FlagOf(v, true); break;
    case zfcdistmap::kFieldInterval:
      if (zfcdistmap::IsNumber(v)) {
        m_nIntervalSeconds = v.GetIntValue();
        m_nIntervalMode = m_nIntervalSeconds ? kIntervalTimed : kIntervalZero;
      } else {
        m_nIntervalSeconds = 0;
        m_nIntervalMode = kIntervalNone;
      }
      break;
    default: break;
    }
  }
}

// ---- pools ----

CZQDSOPool::CZQDSOPool(CZQServer* pServer)
    : CZQDistEntryObject(pServer, zfcdistmap::kDefaultPoolForm)
{
  const char* pszForm = pServer ? pServer->GetDistributedPoolFormName() : nullptr;
  if (pszForm && *pszForm)
    m_form.SetName(pszForm);
}

void CZQDSOPool::Reset()
{
  SetName("");
  m_bEnabled = true;
  m_bFlag277 = false;
}

bool CZQDSOPool::BuildFieldValues(CZQFieldValueList& values, bool bCreate)
{
  values.Free();
  if (!m_pServer)
    return false;
  bool bOk = AddCommonValues(values, bCreate) && zfcdistmap::AddSelection(values, zfcdistmap::kFieldEnabled, m_bEnabled) &&
             AddSelection(values, zfcdistmap::kField277, m_bFlag277);
  if (!bOk)
    values.Free();
  return bOk;
}

void CZQDSOPool::ApplyFieldValues(const CZQFieldValueList& values)
{
  for (int i = 0; i < values.GetCount(); ++i) {
    const CZQFieldValueStruct* pItem = values.GetItem(i);
    if (!pItem || ApplyCommonValue(pItem->GetFieldId(), pItem->GetValue()))
      continue;
    if (pItem->GetFieldId() == zfcdistmap::kFieldEnabled)
      m_bEnabled = zfcdistmap::FlagOf(pItem->GetValue(), true);
    else if (pItem->GetFieldId() == zfcdistmap::kField277)
      m_bFlag277 = zfcdistmap::FlagOf(pItem->GetValue(), false);
  }
}
