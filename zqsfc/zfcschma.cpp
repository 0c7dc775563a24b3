// The field family: type codes, the factory, the base and data fields, and
// the owning field list (see zfcschma.h). The "field {" reader is in
// zfcschmaread.cpp.
#include "zfcschma.h"

#include <new>

#include "zfcatt.h"
#include "zfcattpool.h"
#include "zfcbitmask.h"
#include "zfccurr.h"
#include "zfctable.h"
#include "zfcumeasure.h"
#include "zfcutil.h"
#include "zfcview.h"

namespace zfcschma {

const char kSource[] = "zfcschma";

// API data type of each type code, 0 to 23.
constexpr uint32_t kDataTypeOfCode[] = {
    ZQDATA_TYPE_NULL,        ZQDATA_TYPE_CHAR,        ZQDATA_TYPE_DIARY,    ZQDATA_TYPE_ENUM,
    ZQDATA_TYPE_INTEGER,     ZQDATA_TYPE_REAL,        ZQDATA_TYPE_TRIM,     ZQDATA_TYPE_CONTROL,
    ZQDATA_TYPE_TIME,        ZQDATA_TYPE_TABLE,       ZQDATA_TYPE_COLUMN,   ZQDATA_TYPE_ATTACH,
    ZQDATA_TYPE_CHAR,        ZQDATA_TYPE_PAGE,        ZQDATA_TYPE_PAGE_HOLDER, ZQDATA_TYPE_DECIMAL,
    ZQDATA_TYPE_ATTACH_POOL, ZQDATA_TYPE_VIEW,        ZQDATA_TYPE_DISPLAY,  ZQDATA_TYPE_CURRENCY,
    ZQDATA_TYPE_DATE,        ZQDATA_TYPE_TIME_OF_DAY, ZQDATA_TYPE_NULL,     ZQDATA_TYPE_NULL,
};
constexpr int kLastFieldType = kFieldTypeBitmask;

}  // namespace zfcschma

int FieldTypeFromDataType(uint32_t dataType)
{
  // Codes 12, 22 and 23 never come from a data type.
  for (int code = 1; code <= kFieldTypeTimeOfDay; ++code)
    if (code != kFieldTypeReservedChar && zfcschma::kDataTypeOfCode[code] == dataType)
      return code;
  return kFieldTypeNone;
}

uint32_t DataTypeFromFieldType(int fieldType)
{
  if (fieldType < 0 || fieldType > zfcschma::kLastFieldType || fieldType == kFieldTypeReservedChar)
    return ZQDATA_TYPE_NULL;
  return zfcschma::kDataTypeOfCode[fieldType];
}

int FieldTypeForFieldId(ZQInternalId id, int fieldType)
{
  bool bReserved = id == 104 || id == 112 || (id >= 2000 && id <= 2199) || (id >= 60000 && id <= 60999);
  return bReserved ? kFieldTypeReservedChar : fieldType;
}

CZQBaseField* CreateFieldByDataType(int fieldType)
{
  CZQBaseField* p = nullptr;
  switch (fieldType) {
  case kFieldTypeChar:
  case kFieldTypeDiary:
  case kFieldTypeEnum:
  case kFieldTypeInteger:
  case kFieldTypeReal:
  case kFieldTypeTime:
  case kFieldTypeReservedChar:
  case kFieldTypeDecimal:
  case kFieldTypeTimeOfDay:
    p = new (std::nothrow) CZQDataField(fieldType);
    break;
  case kFieldTypeTrim:
    p = new (std::nothrow) CZQTrimField();
    break;
  case kFieldTypeControl:
    p = new (std::nothrow) CZQControlField();
    break;
  case kFieldTypeAttach:
    p = new (std::nothrow) CZQAttachField();
    break;
  case kFieldTypePage:
    p = new (std::nothrow) CZQPageField();
    break;
  case kFieldTypePageHolder:
    p = new (std::nothrow) CZQPageHolderField();
    break;
  case kFieldTypeAttachPool:
    p = new (std::nothrow) CZQAttachPoolField();
    break;
  case kFieldTypeView:
    p = new (std::nothrow) CZQViewField();
    break;
  case kFieldTypeDisplay:
    p = new (std::nothrow) CZQDisplayField();
    break;
  case kFieldTypeCurrency:
    p = new (std::nothrow) CZQCurrencyField();
    break;
  case kFieldTypeDate:
    p = new (std::nothrow) CZQDateField();
    break;
  case kFieldTypeUnitMeasure:
    p = new (std::nothrow) CZQUnitMeasureField();
    break;
  case kFieldTypeBitmask:
    p = new (std::nothrow) CZQBitmaskField();
    break;
  case kFieldTypeTable:
    p = new (std::nothrow) CZQTableField();
    break;
  case kFieldTypeColumn:
    p = new (std::nothrow) CZQColumnField();
    break;
  default:  // none
    return nullptr;
  }
  if (p)
    p->SetFieldType(fieldType);
  return p;
}

// ---- CZQBaseField ----

CZQBaseField::CZQBaseField() = default;

CZQBaseField::CZQBaseField(int fieldType) : m_fieldType(fieldType) {}

CZQBaseField::CZQBaseField(const CZQBaseField& src) { *this = src; }

CZQBaseField& CZQBaseField::operator=(const CZQBaseField& src)
{
  if (this == &src)
    return *this;
  m_bInCurrentView = src.m_bInCurrentView;
  m_bChangedByActiveLink = src.m_bChangedByActiveLink;
  m_fieldId = src.m_fieldId;
  m_name = src.m_name;
  m_fieldType = src.m_fieldType;
  m_createMode = src.m_createMode;
  m_dispInsts = src.m_dispInsts;
  m_helpText = src.m_helpText;
  m_bHelpTextLoaded = src.m_bHelpTextLoaded;
  m_timestamp = src.m_timestamp;
  m_pSchema = src.m_pSchema;
  m_serverName = src.m_serverName;
  m_pServer = src.m_pServer;
  m_changeDiary = src.m_changeDiary;
  m_newDiaryEntry = src.m_newDiaryEntry;
  m_owner = src.m_owner;
  m_lastChangedBy = src.m_lastChangedBy;
  m_permissions = src.m_permissions;
  m_bExistsOnServer = src.m_bExistsOnServer;
  m_bModified = src.m_bModified;
  return *this;
}

CZQBaseField::~CZQBaseField() = default;

bool CZQBaseField::ResolveFieldLinks(CZQBaseFieldList&, CZQStatusList*) { return true; }

void CZQBaseField::SetHelpText(const CGNString& text)
{
  m_helpText = text;
  m_bHelpTextLoaded = true;
}

void CZQBaseField::SetDisplayInstances(const ZQDisplayInstanceList& list)
{
  m_dispInsts = CZQDispInstList(list);
}

uint32_t CZQBaseField::GetDataType() const
{
  if (m_fieldType < 0 || m_fieldType > zfcschma::kLastFieldType)
    return ZQDATA_TYPE_NULL;
  return zfcschma::kDataTypeOfCode[m_fieldType];
}

bool CZQBaseField::HasValue() { return m_fieldType == kFieldTypeAttach || AsDataField() != nullptr; }

bool CZQBaseField::IsSortable()
{
  return HasValue() && m_fieldType != kFieldTypeAttach && m_fieldType != kFieldTypeDiary && m_fieldId != 15;
}

bool CZQBaseField::IsOrderedType() const
{
  switch (m_fieldType) {
  case kFieldTypeInteger:
  case kFieldTypeReal:
  case kFieldTypeTime:
  case kFieldTypeDecimal:
  case kFieldTypeCurrency:
  case kFieldTypeDate:
  case kFieldTypeTimeOfDay:
    return true;
  default:
    return false;
  }
}

void CZQBaseField::SetLimits(int, ZQInternalId id, const ZQFieldLimitStruct& limits)
{
  if (CZQTableField* pTable = AsTableField()) {
    pTable->SetFromZQTableLimits(limits.u.tableLimits);
    return;
  }
  if (CZQColumnField* pColumn = AsColumnField()) {
    pColumn->SetFromZQColumnLimits(limits.u.columnLimits);
    pColumn->SetOwnIdCopy(id);
    return;
  }
  if (CZQAttachField* pAttach = AsAttachField()) {
    pAttach->GetFieldLimit().SetAttachLimits(limits.u.attachLimits.maxSize, limits.u.attachLimits.attachType);
    return;
  }
  if (CZQDataField* pData = AsDataField())
    pData->AssignFieldLimit(limits);
}

void CZQBaseField::ReportFailedClone(const char* pszSource) { ZFC_REPORT(pszSource); }

CZQBaseField* CZQBaseField::CloneBase() const
{
  CZQBaseField* p = CreateFieldByDataType(m_fieldType);
  if (p)
    *p = *this;
  return p;
}

// ---- CZQDataField ----

CZQDataField::CZQDataField() = default;

CZQDataField::CZQDataField(int fieldType) : CZQBaseField(fieldType)
{
  switch (fieldType) {
  case kFieldTypeReal:
    m_limits.SetRealPrecision(-1);
    break;
  case kFieldTypeDecimal:
    m_limits.SetDecimalPrecision(-1);
    break;
  case kFieldTypeCurrency:
    m_limits.SetCurrencyLimits(nullptr, nullptr);
    break;
  default:
    break;
  }
}

CZQDataField::CZQDataField(const CZQDataField& src) : CZQBaseField(src) { CopyValueMembers(src); }

CZQDataField::~CZQDataField()
{
  delete m_pUserDefault;
  delete m_pDefinitionDefault;
}

CZQBaseField* CZQDataField::Clone() const
{
  CZQDataField* pData = CloneBaseAs(&CZQBaseField::AsDataField, zfcschma::kSource);
  if (pData)
    pData->CopyValueMembers(*this);
  return pData;
}

void CZQDataField::CopyValueMembers(const CZQDataField& src)
{
  SetOption(src.GetOption());
  SetDefaultValue(src.m_pUserDefault);
  SetDefinitionDefault(src.m_pDefinitionDefault
                           ? new (std::nothrow) CZQValueStruct(*src.m_pDefinitionDefault)
                           : nullptr);
  m_limits = src.m_limits;
}

void CZQDataField::SetDefaultValue(const CZQValueStruct* pValue)
{
  CZQValueStruct* pCopy = pValue ? new (std::nothrow) CZQValueStruct(*pValue) : nullptr;
  delete m_pUserDefault;
  m_pUserDefault = pCopy;
}

void CZQDataField::SetDefinitionDefault(CZQValueStruct* pValue)
{
  if (pValue == m_pDefinitionDefault)
    return;
  delete m_pDefinitionDefault;
  m_pDefinitionDefault = pValue;
}

void CZQDataField::SetDefaultValueText(const char* pszText)
{
  if (!pszText || !*pszText) {
    SetDefaultValue(nullptr);
    return;
  }
  CZQValueStruct value;
  value.SetFromDefinitionText(GetDataType(), pszText);
  SetDefaultValue(&value);
}

const CZQValueStruct* CZQDataField::GetDefaultValue() const
{
  return m_pUserDefault ? m_pUserDefault : m_pDefinitionDefault;
}

bool CZQDataField::GetCharMenuName(CGNString& name) const
{
  int type = GetFieldType();
  if (type != kFieldTypeChar && type != kFieldTypeReservedChar && type != kFieldTypeCurrency)
    return false;
  return m_limits.GetCharMenuName(name);
}

bool CZQDataField::HasCharMenu() const
{
  if (GetFieldType() == kFieldTypeCurrency ||
      FieldTypeForFieldId(GetFieldId(), kFieldTypeNone) == kFieldTypeReservedChar)
    return true;
  CGNString name;
  return GetCharMenuName(name) && !name.IsEmpty();
}

int CZQDataField::GetMaxLength() const
{
  switch (GetFieldType()) {
  case kFieldTypeChar:
  case kFieldTypeReservedChar:
    return m_limits.IsNoFieldLimit() ? 0 : m_limits.GetMaxLength();
  case kFieldTypeDiary:
    return 0;
  default:
    return -1;
  }
}

// ---- CZQBaseFieldList ----

CZQBaseFieldList::CZQBaseFieldList(const CZQBaseFieldList& src) : CGNList(10, 10)
{
  for (int i = 0; i < src.GetCount(); ++i)
    if (src.GetItem(i))
      AddClone(*src.GetItem(i));
}

CZQBaseFieldList::~CZQBaseFieldList() { DeleteFields(); }

void CZQBaseFieldList::Free()
{
  DeleteFields();
  CGNList::Free();
}

void CZQBaseFieldList::DeleteFields()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetItem(i);
  m_nCount = 0;
}

bool CZQBaseFieldList::AddClone(const CZQBaseField& field) { return InsertClone(GetCount(), field); }

bool CZQBaseFieldList::InsertClone(int nIndex, const CZQBaseField& field)
{
  CZQBaseField* p = field.Clone();
  if (p && InsertItem(nIndex, reinterpret_cast<intptr_t>(p)))
    return true;
  delete p;
  return false;
}

void CZQBaseFieldList::RemoveAt(int nIndex)
{
  if (nIndex < 0 || nIndex >= GetCount())
    return;
  delete GetItem(nIndex);
  DeleteItem(nIndex);
}

CZQBaseField* CZQBaseFieldList::FindById(ZQInternalId id) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i) && GetItem(i)->GetFieldId() == id)
      return GetItem(i);
  return nullptr;
}

bool CZQBaseFieldList::ResolveFieldLinks(CZQStatusList* pStatus)
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i) && !GetItem(i)->ResolveFieldLinks(*this, pStatus))
      return false;
  return true;
}
