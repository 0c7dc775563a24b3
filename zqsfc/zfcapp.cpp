// Application settings kept in the container's references: construction
// and copies, loads and the save, the single settings, pictures, forms and
// named images. Getters look at the first reference of their type; setters
// replace its value or append a reference of data type 1.
#include "zfcapp.h"

#include <cstring>
#include <new>

#include "genlist.h"
#include "mbutil.h"
#include "zfcserver.h"

namespace zfcapp {

constexpr uint32_t kRefForm = 2;
constexpr uint32_t kRefPicture = 32772;
constexpr uint32_t kRefPictureForm = 32773;
constexpr uint32_t kRefOtherForm = 32771;
constexpr uint32_t kRefPrimaryForm = 32777;
constexpr uint32_t kRefFormLabel = 32778;
constexpr uint32_t kRefDisabled = 32779;
constexpr uint32_t kRefNamedImage = 32789;
constexpr uint32_t kLocalizedPicture = 12;
constexpr uint32_t kApplicationType = 2;

// What a load for display asks for: everything but the help contents, the
// named images and the settings only the editor shows.
const int32_t kDisplayTypes[] = {2,     32768, 32769, 32770, 32771, 32772, 32773, 32788, 32775,
                                 32777, 32778, 32779, 32780, 32782, 32806, 32803, 32811, 32808,
                                 32816, 32813, 32821, 32818, 32804, 32809, 32814, 32819, 32823,
                                 32824, 32825, 32826, 32827, 32835, 32839, 32831};

bool IsChar(const CZQReferenceStruct* p)
{
  return p && p->GetValue().GetDataType() == ZQDATA_TYPE_CHAR;
}

}  // namespace zfcapp

CZQApplication::CZQApplication() { m_type = zfcapp::kApplicationType; }

CZQApplication::CZQApplication(const CZQApplication& src) : CZQContainer()
{
  CZQContainer::operator=(src);
  CGNString primary, primaryLabel;
  CGNStringList names, labels;
  const_cast<CZQApplication&>(src).GetForms(primary, primaryLabel, names, labels);
  SetForms(primary, primaryLabel, names, labels);
  m_prop60020Second = src.m_prop60020Second;
  m_prop60020 = src.m_prop60020;
}

bool CZQApplication::Load(CZQServer& server, const char* pszName, CZQStatusList& status)
{
  m_bListsInStep = false;
  bool bLoaded = LoadWithReferenceType(server, pszName, 1, status);
  SetAllFetched(true);
  return bLoaded;
}

bool CZQApplication::LoadForDisplay(CZQServer& server, const char* pszName, CZQStatusList& status)
{
  ZQReferenceTypeList filter{uint32_t(sizeof zfcapp::kDisplayTypes / sizeof zfcapp::kDisplayTypes[0]),
                             const_cast<int32_t*>(zfcapp::kDisplayTypes)};
  bool bLoaded = LoadFromServer(server, pszName, status, &filter);
  m_bListsInStep = false;
  return bLoaded;
}

bool CZQApplication::Save(CZQServer& server, CZQStatusList& status, bool bCreate)
{
  // Lists never unpacked since the load would write the stored text over
  // with empty ones.
  if (!m_bListsInStep) {
    ParsePermissionText();
    m_bListsInStep = true;
  }
  BuildPermissionText();
  PermitReferencesToGroups();
  return SaveToServer(server, status, bCreate);
}

void CZQApplication::SetAllFetched(bool b)
{
  for (int i = 0; i < kHelpEntries; ++i)
    m_bFileFetched[i] = m_bCompanionFetched[i] = b;
}

// ---- references ----

CZQReferenceStruct* CZQApplication::FirstOf(uint32_t type)
{
  int i = m_references.FindType(type);
  return i >= 0 ? m_references.GetItem(i) : nullptr;
}

CZQReferenceStruct* CZQApplication::SetOrAppend(uint32_t type, bool* pAppended)
{
  if (pAppended)
    *pAppended = false;
  if (CZQReferenceStruct* p = FirstOf(type))
    return p;
  CZQReferenceStruct* p = new (std::nothrow) CZQReferenceStruct();
  if (!p)
    return nullptr;
  p->SetType(type);
  p->SetDataType(ZQREF_DATA_EXTERNAL);
  if (!m_references.AddNoCopy(p)) {
    delete p;
    return nullptr;
  }
  if (pAppended)
    *pAppended = true;
  return p;
}

void CZQApplication::RemoveEvery(uint32_t type)
{
  for (int i = m_references.FindType(type); i >= 0; i = m_references.FindType(type, i))
    m_references.RemoveAt(i);
}

void CZQApplication::RemoveWithFollower(int i, uint32_t followerType)
{
  if (i < 0)
    return;
  m_references.RemoveAt(i);
  if (i < m_references.GetCount() && m_references.GetItem(i)->GetType() == followerType)
    m_references.RemoveAt(i);
}

void CZQApplication::AppendObject(uint32_t type, uint32_t dataType, const char* pszObject)
{
  CZQReferenceStruct r;
  r.SetType(type);
  r.SetDataType(dataType);
  if (pszObject)
    r.SetObjectName(pszObject);
  m_references.Add(r);
}

bool CZQApplication::GetBytes(uint32_t type, CZQByteList& bytes)
{
  CZQReferenceStruct* p = FirstOf(type);
  if (!p || p->GetValue().GetDataType() != ZQDATA_TYPE_BYTES)
    return false;
  p->GetValue().GetByteList(bytes);
  return true;
}

void CZQApplication::SetBytes(uint32_t type, const CZQByteList& bytes)
{
  if (CZQReferenceStruct* p = SetOrAppend(type))
    p->GetValue().SetByteList(bytes);
}

bool CZQApplication::GetFlag(uint32_t type, bool& bFlag)
{
  bFlag = false;
  CZQReferenceStruct* p = FirstOf(type);
  if (!p || p->GetValue().GetDataType() != ZQDATA_TYPE_INTEGER)
    return false;
  bFlag = p->GetValue().GetInteger() != 0;
  return true;
}

void CZQApplication::SetInteger(uint32_t type, int32_t n)
{
  if (CZQReferenceStruct* p = SetOrAppend(type))
    p->GetValue().SetInteger(n);
}

void CZQApplication::SetText(uint32_t type, const char* pszText)
{
  if (CZQReferenceStruct* p = SetOrAppend(type))
    p->GetValue().SetChar(pszText, true);
}

bool CZQApplication::IsEnabled()
{
  CZQReferenceStruct* p = FirstOf(zfcapp::kRefDisabled);
  return !(p && p->GetDataType() == ZQREF_DATA_EXTERNAL && p->GetValue().GetDataType() == ZQDATA_TYPE_INTEGER &&
           p->GetValue().GetInteger() != 0);
}

bool CZQApplication::LocalizedBytes(CZQServer* pServer, uint32_t kind, CZQByteList& bytes)
{
  if (!pServer)
    return false;
  ZQLocalizedRequestStruct request{};
  memcpy(request.name, GetName(), strnlen(GetName(), sizeof request.name - 1));
  request.messageType = kind;
  CZQValueStruct value;
  ZQTimestamp timestamp = 0;
  CZQStatusList status;
  if (!pServer->GetLocalizedValue(request, value, timestamp, status, true) ||
      value.GetDataType() != ZQDATA_TYPE_BYTES)
    return false;
  value.GetByteList(bytes);
  return true;
}

// ---- picture ----

bool CZQApplication::GetPicture(CZQByteList& bytes, CZQServer& server)
{
  return LocalizedBytes(&server, zfcapp::kLocalizedPicture, bytes) || GetLocalPicture(bytes);
}

void CZQApplication::SetPicture(const CZQByteList& bytes)
{
  SetBytes(zfcapp::kRefPicture, bytes);
  RemoveWithFollower(m_references.FindType(zfcapp::kRefPictureForm), zfcapp::kRefForm);
}

void CZQApplication::SetPictureForm(const char* pszForm)
{
  RemoveWithFollower(m_references.FindType(zfcapp::kRefPictureForm), zfcapp::kRefForm);
  AppendObject(zfcapp::kRefPictureForm, ZQREF_DATA_EXTERNAL, nullptr);
  AppendObject(zfcapp::kRefForm, ZQREF_DATA_SERVER_OBJECT, pszForm);
  RemoveEvery(zfcapp::kRefPicture);
}

void CZQApplication::RemovePicture()
{
  RemoveWithFollower(m_references.FindType(zfcapp::kRefPictureForm), zfcapp::kRefForm);
  RemoveEvery(zfcapp::kRefPicture);
}

bool CZQApplication::GetPictureForm(CGNString& form)
{
  form.Empty();
  for (int i = m_references.FindType(zfcapp::kRefPictureForm); i >= 0; i = m_references.FindType(zfcapp::kRefPictureForm, i + 1)) {
    CZQReferenceStruct* p = m_references.GetItem(i);
    if (zfcapp::IsChar(p)) {
      form = p->GetValue().GetCharString();
      return true;
    }
    if (i + 1 < m_references.GetCount() && m_references.GetItem(i + 1)->GetType() == zfcapp::kRefForm) {
      form = m_references.GetItem(i + 1)->GetObjectName();
      return true;
    }
  }
  return false;
}

// ---- forms ----

void CZQApplication::GetForms(CGNString& primary, CGNString& primaryLabel, CGNStringList& names,
                              CGNStringList& labels)
{
  primary.Empty();
  primaryLabel.Empty();
  names.Free();
  labels.Free();
  if (zfcapp::IsChar(FirstOf(zfcapp::kRefOtherForm)))
    return;
  int n = m_references.GetCount();
  for (int i = 0; i + 1 < n; ++i) {
    uint32_t type = m_references.GetItem(i)->GetType();
    CZQReferenceStruct* pForm = m_references.GetItem(i + 1);
    if ((type != zfcapp::kRefOtherForm && type != zfcapp::kRefPrimaryForm) || pForm->GetType() != zfcapp::kRefForm)
      continue;
    CZQReferenceStruct* pLabel = i + 2 < n ? m_references.GetItem(i + 2) : nullptr;
    CGNString label;
    if (pLabel && pLabel->GetType() == zfcapp::kRefFormLabel && zfcapp::IsChar(pLabel))
      label = pLabel->GetValue().GetCharString();
    if (type == zfcapp::kRefOtherForm) {
      names.AddItem(pForm->GetObjectName());
      labels.AddItem(label);
    } else {
      primary = pForm->GetObjectName();
      primaryLabel = label;
    }
  }
}

void CZQApplication::SetForms(const char* pszPrimary, const char* pszPrimaryLabel, const CGNStringList& names,
                              const CGNStringList& labels)
{
  for (int i = 0; i < m_references.GetCount();) {
    uint32_t type = m_references.GetItem(i)->GetType();
    if (type != zfcapp::kRefOtherForm && type != zfcapp::kRefPrimaryForm) {
      ++i;
      continue;
    }
    m_references.RemoveAt(i);
    if (i < m_references.GetCount() && m_references.GetItem(i)->GetType() == zfcapp::kRefForm) {
      m_references.RemoveAt(i);
      if (i < m_references.GetCount() && m_references.GetItem(i)->GetType() == zfcapp::kRefFormLabel)
        m_references.RemoveAt(i);
    }
  }
  auto appendRun = [this](uint32_t lead, const char* pszName, const CGNString* pLabel) {
    AppendObject(lead, ZQREF_DATA_EXTERNAL, nullptr);
    AppendObject(zfcapp::kRefForm, ZQREF_DATA_SERVER_OBJECT, pszName);
    CZQReferenceStruct label;
    label.SetType(zfcapp::kRefFormLabel);
    label.SetDataType(ZQREF_DATA_EXTERNAL);
    if (pLabel)
      label.GetValue().SetChar(*pLabel, true);
    m_references.Add(label);
  };
  if (pszPrimary && *pszPrimary) {
    CGNString primaryLabel(pszPrimaryLabel ? pszPrimaryLabel : "");
    appendRun(zfcapp::kRefPrimaryForm, pszPrimary, &primaryLabel);
  }
  for (int i = 0; i < names.GetCount(); ++i)
    appendRun(zfcapp::kRefOtherForm, *names.GetItem(i), i < labels.GetCount() ? labels.GetItem(i) : nullptr);
}

// ---- named images ----

int CZQApplication::FindNamedImage(const char* pszName)
{
  CGNString name(pszName ? pszName : "");
  for (int i = m_references.FindType(zfcapp::kRefNamedImage); i >= 0; i = m_references.FindType(zfcapp::kRefNamedImage, i + 1))
    if (m_references.GetItem(i)->GetDescription().IsEqualNoCase(name))
      return i;
  return -1;
}

void CZQApplication::AddNamedImage(const char* pszName, const CZQByteList& bytes)
{
  CZQReferenceStruct r;
  r.SetType(zfcapp::kRefNamedImage);
  r.SetDataType(ZQREF_DATA_EXTERNAL);
  r.SetDescription(pszName);
  r.GetValue().SetByteList(bytes);
  m_references.Add(r);
}

void CZQApplication::GetNamedImage(const char* pszName, CZQByteList& bytes)
{
  int i = FindNamedImage(pszName);
  if (i >= 0)
    m_references.GetItem(i)->GetValue().GetByteList(bytes);
}

void CZQApplication::GetNamedImageNames(CGNStringList& names)
{
  names.Free();
  for (int i = m_references.FindType(zfcapp::kRefNamedImage); i >= 0; i = m_references.FindType(zfcapp::kRefNamedImage, i + 1))
    names.AddItem(m_references.GetItem(i)->GetDescription());
}

void CZQApplication::RemoveNamedImage(const char* pszName)
{
  int i = FindNamedImage(pszName);
  if (i >= 0)
    m_references.RemoveAt(i);
}

void CZQApplication::RenameNamedImage(const char* pszName, const char* pszNewName)
{
  int i = FindNamedImage(pszName);
  if (i >= 0)
    m_references.GetItem(i)->SetDescription(pszNewName);
}
