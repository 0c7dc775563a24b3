// Container references: copies from API references and the export of the
// list for saves.
#include "zfcref.h"

#include <cstring>

namespace zfcref {

// The API's label and description buffers of a reference.
constexpr size_t kLabelBytes = 256;
constexpr size_t kDescriptionBytes = 2001;

}  // namespace zfcref

CZQReferenceStruct::CZQReferenceStruct(const ZQReferenceStruct& src)
    : m_type(src.type), m_dataType(src.dataType)
{
  SetLabel(src.label);
  SetDescription(src.description);
  if (src.dataType == ZQREF_DATA_SERVER_OBJECT) {
    char name[sizeof(ZQNameType)] = {};
    memcpy(name, src.u.name, sizeof(ZQNameType) - 1);
    m_object.SetName(name);
  } else {
    m_groups.Assign(src.u.extRef.permittedGroups);
    m_value.Assign(&src.u.extRef.value);
  }
}

int CZQReferenceList::FindType(uint32_t type, int nFrom) const
{
  for (int i = nFrom < 0 ? 0 : nFrom; i < GetCount(); ++i)
    if (GetItem(i)->GetType() == type)
      return i;
  return -1;
}

bool CZQReferenceList::Export(CZQPermissionList& permissions, ZQReferenceList* pList)
{
  if (!pList)
    return false;
  m_export.assign(size_t(GetCount()), ZQReferenceStruct{});
  m_texts.clear();
  // The texts' buffers must not move while the array points at them.
  m_texts.reserve(size_t(GetCount()) * 2);
  m_defaultGroups.RemoveAll(true);
  m_defaultGroups.AssignGroupIds(permissions);
  ZQInternalIdList defaults{};
  m_defaultGroups.Export(&defaults);
  for (int i = 0; i < GetCount(); ++i) {
    CZQReferenceStruct& r = *GetItem(i);
    ZQReferenceStruct& e = m_export[size_t(i)];
    m_texts.emplace_back(static_cast<const char*>(r.GetLabel()), strnlen(r.GetLabel(), zfcref::kLabelBytes - 1));
    e.label = &m_texts.back()[0];
    m_texts.emplace_back(static_cast<const char*>(r.GetDescription()), strnlen(r.GetDescription(), zfcref::kDescriptionBytes - 1));
    e.description = &m_texts.back()[0];
    e.type = r.GetType();
    e.dataType = r.GetDataType();
    if (r.GetDataType() == ZQREF_DATA_SERVER_OBJECT) {
      memcpy(e.u.name, r.GetObjectName(), strnlen(r.GetObjectName(), sizeof(ZQNameType) - 1));
      continue;
    }
    if (r.GetPermittedGroups().GetCount() > 0)
      r.GetPermittedGroups().Export(&e.u.extRef.permittedGroups);
    else
      e.u.extRef.permittedGroups = defaults;
    if (ZQValueStruct* pValue = r.GetValue().GetZQValueStruct())
      e.u.extRef.value = *pValue;
  }
  pList->numItems = uint32_t(m_export.size());
  pList->items = m_export.empty() ? nullptr : m_export.data();
  return true;
}
