// Packing lists and web services: their contents as references of the
// container, their loads and saves.
#include "zfcpack.h"

#include "zfcutil.h"
#include "zfcvalue.h"

namespace zfcpack {

// Reference types of packing-list contents.
enum : uint32_t {
  kRefFormData = 0,
  kRefForm = 2,
  kRefFilter = 3,
  kRefEscalation = 4,
  kRefActiveLink = 5,
  kRefContainer = 6,
  kRefCharMenu = 7,
  kRefGroup = 32786,
  kRefDistMapping = 32787,
  kRefDistPool = 32792,
};

// What each content list holds: the reference type of its names, whether
// the name is an external value's label, and the marker that leads a run of
// container references (0: none).
const struct ContentKind {
  uint32_t refType;
  bool bLabel;
  uint32_t marker;
} kContents[CZQPackingList::kContentLists] = {
    {kRefForm, false, 0},        {kRefFormData, false, 0},   {kRefActiveLink, false, 0},
    {kRefFilter, false, 0},      {kRefEscalation, false, 0}, {kRefContainer, false, 32783},
    {kRefContainer, false, 32793}, {kRefContainer, false, 32784}, {kRefContainer, false, 32785},
    {kRefCharMenu, false, 0},    {kRefGroup, true, 0},       {kRefDistMapping, true, 0},
    {kRefDistPool, true, 0},     {kRefContainer, false, 32801},
};

const char kSource[] = "zfcpack";

CZQReferenceStruct* FirstReference(CZQReferenceList& refs, uint32_t refType)
{
  int i = refs.FindType(refType);
  return i < 0 ? nullptr : refs.GetItem(i);
}

// A reference of an external text; an empty text is a null value.
bool AddTextReference(CZQReferenceList& refs, uint32_t refType, const char* pszText)
{
  CZQReferenceStruct ref;
  ref.SetType(refType);
  ref.SetDataType(1);
  ref.GetValue().SetChar(pszText, true);
  return refs.Add(ref);
}

void RemoveType(CZQReferenceList& refs, uint32_t refType)
{
  for (int i = refs.FindType(refType); i >= 0; i = refs.FindType(refType, i))
    refs.RemoveAt(i);
}

}  // namespace zfcpack

// ---- what both share ----

CZQReferenceStruct* CZQSettingsContainer::FindReference(uint32_t refType)
{
  return zfcpack::FirstReference(m_references, refType);
}

bool CZQSettingsContainer::LoadSummary(const char* pszName, const ZQReferenceTypeList* pFilter,
                                       CZQServer& server, CZQStatusList& status)
{
  return CZQContainer::LoadSummary(server, pszName, status, pFilter);
}

bool CZQSettingsContainer::Load(CZQServer& server, const char* pszName, CZQStatusList& status)
{
  return LoadWithReferenceType(server, pszName, 1, status);
}

bool CZQSettingsContainer::Save(CZQServer& server, CZQStatusList& status, bool bCreate)
{
  PermitReferencesToGroups();
  return SaveToServer(server, status, bCreate);
}

void CZQSettingsContainer::CopySummaryMembers(const CZQSettingsContainer& src)
{
  SetName(src.GetName());
  m_label = src.m_label;
  m_description = src.m_description;
  m_timestamp = src.m_timestamp;
  m_prop90003 = src.m_prop90003;
  m_props = src.m_props;
  SetFirstFlag(src.GetFirstFlag());
  SetSecondFlag(src.GetSecondFlag());
}

// ---- packing lists ----

void CZQPackingList::GetContents(CZQNameList lists[kContentLists])
{
  for (int i = 0; i < kContentLists; ++i)
    lists[i].RemoveAll(true);
  int nMarked = -1;
  for (int i = 0; i < m_references.GetCount(); ++i) {
    CZQReferenceStruct* pRef = m_references.GetItem(i);
    uint32_t type = pRef->GetType();
    if (type == zfcpack::kRefContainer) {
      if (nMarked < 0) {
        ZFC_REPORT(zfcpack::kSource);
        continue;
      }
      CZQNameType name(pRef->GetObjectName());
      lists[nMarked].Add(&name);
      continue;
    }
    for (int k = 0; k < kContentLists; ++k) {
      const zfcpack::ContentKind& kind = zfcpack::kContents[k];
      if (kind.marker && kind.marker == type) {
        nMarked = k;
        break;
      }
      if (kind.refType == type && kind.refType != zfcpack::kRefContainer) {
        CZQNameType name(kind.bLabel ? static_cast<const char*>(pRef->GetLabel())
                                     : pRef->GetObjectName());
        lists[k].Add(&name);
        break;
      }
    }
  }
}

bool CZQPackingList::SetContents(CZQNameList lists[kContentLists])
{
  m_references.Free();
  bool bOk = true;
  for (int k = 0; k < kContentLists; ++k) {
    const zfcpack::ContentKind& kind = zfcpack::kContents[k];
    if (kind.marker) {
      CZQReferenceStruct marker;
      marker.SetType(kind.marker);
      marker.SetDataType(1);
      bOk = m_references.Add(marker) && bOk;
    }
    for (int i = 0; i < lists[k].GetCount(); ++i) {
      const char* pszName = lists[k].GetItem(i)->GetName();
      CZQReferenceStruct ref;
      ref.SetType(kind.refType);
      ref.SetDataType(kind.bLabel ? 1 : 0);
      if (kind.bLabel)
        ref.SetLabel(pszName);
      else
        ref.SetObjectName(pszName);
      bOk = m_references.Add(ref) && bOk;
    }
  }
  return bOk;
}

// ---- web services ----

void CZQWebService::GetValues(uint32_t refType, CZQValueList& values)
{
  values.Free();
  for (int i = m_references.FindType(refType); i >= 0; i = m_references.FindType(refType, i + 1))
    values.Add(m_references.GetItem(i)->GetValue());
}

void CZQWebService::GetOperation(CZQValueStruct& value)
{
  value.Reset();
  for (int i = m_references.FindType(kOperation); i >= 0;
       i = m_references.FindType(kOperation, i + 1))
    value = m_references.GetItem(i)->GetValue();
}

bool CZQWebService::SetOperation(const char* pszText)
{
  if (CZQReferenceStruct* pRef = FindReference(kOperation)) {
    pRef->GetValue().SetChar(pszText, true);
    return true;
  }
  return zfcpack::AddTextReference(m_references, kOperation, pszText);
}

bool CZQWebService::AddValue(uint32_t refType, const char* pszText)
{
  return zfcpack::AddTextReference(m_references, refType, pszText);
}

void CZQWebService::RemoveValues(uint32_t refType)
{
  zfcpack::RemoveType(m_references, refType);
}

bool CZQWebService::GetText(uint32_t refType, CGNString& text)
{
  CZQReferenceStruct* pRef = FindReference(refType);
  if (!pRef)
    return false;
  text = pRef->GetValue().GetCharValue();
  return true;
}

bool CZQWebService::SetText(uint32_t refType, const char* pszText)
{
  zfcpack::RemoveType(m_references, refType);
  return zfcpack::AddTextReference(m_references, refType, pszText);
}

void CZQWebService::CopySummaryOf(const CZQWebService& src)
{
  CopySummaryMembers(src);
  FreeOwners();
  if (src.GetOwnerCount() > 0) {
    CZQNameList owner;
    CZQNameType name(src.GetOwnerName(0));
    owner.Add(&name);
    SetOwnerNames(owner);
  }
}
