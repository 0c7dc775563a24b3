// CZQSchema in the client: construction and deep copies, the reader of the
// "begin schema" section of definition text, the join test and the view
// look-ups by label (see zfcform.h). Server calls are in zfcschmaload.cpp.
#include <cstring>

#include "mbutil.h"
#include "zfcdeftext.h"
#include "zfcform.h"
#include "zfcutil.h"
#include "zqcopy.h"

namespace zfcschmaform {

const char kSource[] = "zfcschma";

const char kSchemaStart[] = "begin schema";
constexpr int kSchemaStartLength = 12;
const char kVuiStart[] = "vui  {";
constexpr int kVuiStartLength = 6;

const char kKeyName[] = "   name           : ";
const char kKeyTimestamp[] = "   timestamp      : ";
const char kKeySchemaType[] = "   schema-type    : ";
const char kKeySubAdmin[] = "   admin-sub-perm : ";
const char kKeyListFields[] = "   get-list-flds  : ";
const char kKeyObjProps[] = "   obj-props      : ";
const char kKeyDefaultVui[] = "   default-vui    : ";

}  // namespace zfcschmaform

CZQSchema::CZQSchema() = default;

CZQSchema::CZQSchema(const CZQSchema& src)
    : m_name(src.m_name),
      m_listFields(src.m_listFields),
      m_objProps(src.m_objProps),
      m_helpText(src.m_helpText),
      m_bHelpTextLoaded(src.m_bHelpTextLoaded),
      m_vuis(src.m_vuis),
      m_bSubAdminPermission(src.m_bSubAdminPermission),
      m_vuiText(src.m_vuiText),
      m_timestamp(src.m_timestamp),
      m_prop60018(src.m_prop60018),
      m_bDisplayChanged(src.m_bDisplayChanged),
      m_typeFromText(src.m_typeFromText),
      m_bTypeRead(src.m_bTypeRead),
      m_bPermissionRead(src.m_bPermissionRead)
{
  // The join qualification holds pointers: the copy gets its own.
  if (CopyZQCompoundSchema(&m_compound, &src.m_compound) != ZQCOPY_OK) {
    ZFC_REPORT(zfcschmaform::kSource);
    memset(&m_compound, 0, sizeof m_compound);
  }
}

CZQSchema::~CZQSchema()
{
  FreeZQCompoundSchema(&m_compound, 0);
}

bool CZQSchema::SetCompoundSchema(const ZQCompoundSchema& compound)
{
  ZQCompoundSchema copy{};
  if (CopyZQCompoundSchema(&copy, &compound) != ZQCOPY_OK)
    return false;
  FreeZQCompoundSchema(&m_compound, 0);
  m_compound = copy;
  return true;
}

int CZQSchema::GetFormType() const
{
  return m_bTypeRead ? m_typeFromText : int(m_compound.schemaType);
}

bool CZQSchema::IsJoinForm() const
{
  return GetFormType() == ZQSCHEMA_JOIN;
}

bool CZQSchema::GetJoinMembers(CGNString& memberA, CGNString& memberB) const
{
  memberA.Empty();
  memberB.Empty();
  if (!IsJoinForm())
    return false;
  // A join read from text may lack the compound data; its names stay empty.
  if (m_compound.schemaType == ZQSCHEMA_JOIN) {
    memberA = m_compound.u.join.memberA;
    memberB = m_compound.u.join.memberB;
  }
  return true;
}

int32_t CZQSchema::GetVuiIdByName(const char* pszLabel) const
{
  if (!pszLabel || !*pszLabel)
    return m_vuis.GetDefaultVuiId();
  int32_t id = m_vuis.FindVuiIdByLabel(pszLabel);
  return id == 0 ? m_vuis.GetDefaultVuiId() : id;
}

const char* CZQSchema::RefreshVuiText()
{
  m_vuiText = m_vuis.ToText();
  return m_vuiText;
}

bool CZQSchema::ParseSchemaDefinition(const char** ppszCursor, CZQStatusList*)
{
  if (!ppszCursor || !*ppszCursor || !MatchDefinitionLine(*ppszCursor, zfcschmaform::kSchemaStart, zfcschmaform::kSchemaStartLength))
    return false;
  CGNString defaultLabel;
  CGNString value;
  const char*& p = *ppszCursor;
  while (p && *p) {
    if (MatchDefinitionKey(p, zfcschmaform::kKeyName)) {
      ReadDefinitionText(p, value);
      m_name.SetName(value);
    } else if (MatchDefinitionKey(p, zfcschmaform::kKeyTimestamp)) {
      m_timestamp = ReadDefinitionNumber(p);
    } else if (MatchDefinitionKey(p, zfcschmaform::kKeySchemaType)) {
      m_typeFromText = ReadDefinitionNumber(p);
      m_bTypeRead = true;
    } else if (MatchDefinitionKey(p, zfcschmaform::kKeySubAdmin)) {
      m_bSubAdminPermission = ReadDefinitionId(p) == 1;
      m_bPermissionRead = true;
    } else if (MatchDefinitionLine(p, zfcschmaform::kVuiStart, zfcschmaform::kVuiStartLength)) {
      bool bRead = m_vuis.ReadVuis(&p);
      m_vuis.SetDefaultVui(uint32_t(m_vuis.FindVuiIdByLabel(defaultLabel)), false);
      return bRead;
    } else if (MatchDefinitionKey(p, zfcschmaform::kKeyListFields)) {
      const char* q = p;
      if (!m_listFields.ParseDefinitionText(&q))
        return false;
    } else if (MatchDefinitionKey(p, zfcschmaform::kKeyObjProps)) {
      const char* pLine = p;
      ReadContinuedDefinitionValue(&p, zfcschmaform::kKeyObjProps, value);
      const char* q = value;
      if (!q || !m_objProps.ParseDefinitionText(&q))
        return false;
      // A continued value has moved the cursor past its lines already.
      if (p != pLine)
        continue;
    } else if (MatchDefinitionKey(p, zfcschmaform::kKeyDefaultVui)) {
      ReadDefinitionText(p, defaultLabel);
    }
    NextDefinitionLine(&p);
  }
  return true;
}
