// Workflow actions: construction, setters and deep copies (see zfcactn.h);
// the API conversions are in zfcactnapi.cpp, the block reader in
// zfcactblock.cpp.
#include "zfcactn.h"

#include <cstring>
#include <new>

#include "zfcassignsrc.h"
#include "zfcutil.h"

namespace zfcactn {

const char kListSource[] = "zfclist";

}  // namespace zfcactn

// ---- CZQMacroParmList ----

CZQMacroParmList& CZQMacroParmList::operator=(const CZQMacroParmList& src)
{
  if (!ReplaceElementsBy(src))
    ZFC_REPORT(zfcactn::kListSource);
  return *this;
}

// ---- CZQActionStruct ----

CZQActionStruct::CZQActionStruct() : CZQListItemStruct(0) {}

CZQActionStruct::CZQActionStruct(const CZQActionStruct& src) : CZQListItemStruct(0)
{
  CopyFrom(src);
}

CZQActionStruct::CZQActionStruct(const ZQActiveLinkActionStruct* pSource) : CZQListItemStruct(0)
{
  if (pSource)
    FromActiveLink(*pSource);
}

CZQActionStruct::CZQActionStruct(const ZQFilterActionStruct* pSource, bool bFilterForm)
    : CZQListItemStruct(0), m_bFilterForm(bFilterForm)
{
  if (pSource)
    FromFilter(*pSource);
}

CZQActionStruct::~CZQActionStruct()
{
  Clear();
}

CZQActionStruct& CZQActionStruct::operator=(const CZQActionStruct& src)
{
  if (this != &src)
    CopyFrom(src);
  return *this;
}

CZQListItemStruct* CZQActionStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQActionStruct>(pSource);
}

void CZQActionStruct::FreeExtension()
{
  FreeZQFieldValueList(&m_extList1, false);
  FreeZQFieldValueList(&m_extList2, false);
  m_extList1 = {0, nullptr};
  m_extList2 = {0, nullptr};
  memset(m_extNumbers, 0, sizeof m_extNumbers);
}

void CZQActionStruct::Clear()
{
  m_type = kNone;
  for (CGNString& text : m_texts)
    text.Empty();
  m_msgType = 0;
  m_msgNum = 0;
  m_number = 0;
  m_gotoTag = 0;
  m_fieldId = ZQInternalId(0);
  m_name.SetName(nullptr);
  m_props.RemoveAll(true);
  m_focus = 0;
  m_accessOption = 0;
  m_option = 0;
  m_parms.RemoveAll(true);
  m_server.SetName(nullptr);
  FreeExtension();
  m_pMessage.reset();
  m_pAssignments.reset();
  m_pPushFields.reset();
  m_pSQL.reset();
  m_pOpenDialog.reset();
  m_pCommit.reset();
  m_pCloseWindow.reset();
  m_pAutomation.reset();
  m_pGotoLabel.reset();
  m_pCallGuide.reset();
  m_pWait.reset();
  m_pExitGuide.reset();
  m_exportMenu.Empty();
}

void CZQActionStruct::SetType(uint32_t type)
{
  Clear();
  m_type = type;
}

void CZQActionStruct::CopyFrom(const CZQActionStruct& src)
{
  m_bFilterForm = src.m_bFilterForm;
  m_exportVersion = src.m_exportVersion;
  m_keyNumber = src.m_keyNumber;
  Clear();
  switch (src.m_type) {
  case kMessage:
    if (src.m_pMessage)
      SetMessage(*src.m_pMessage);
    else
      SetFilterMessage(src.m_msgType, src.m_msgNum, src.m_texts[0]);
    break;
  case kSetFields:
    SetFieldAssignments(src.m_pAssignments ? *src.m_pAssignments : CZQFieldAssignList());
    break;
  case kProcess: SetProcess(src.m_texts[0]); break;
  case kCharacteristics:
    SetCharacteristics(src.m_fieldId, src.m_name, src.m_props, src.m_focus, src.m_accessOption, src.m_option);
    break;
  case kDDE:
    SetDDE(src.m_texts[0], src.m_texts[1], src.m_texts[2], src.m_number, src.m_texts[3], src.m_texts[4]);
    break;
  case kMacro: SetMacro(src.m_name.GetName(), src.m_texts[0], src.m_parms); break;
  case kServerProcess: SetServerProcess(src.m_server.GetName(), src.m_texts[0]); break;
  case kPushFields: SetPushFields(src.m_pPushFields ? *src.m_pPushFields : CZQPushFieldsList()); break;
  case kSQL: SetSQL(src.m_pSQL ? *src.m_pSQL : CZQSQLStruct()); break;
  case kOpenDialog: SetOpenDialog(src.m_pOpenDialog ? *src.m_pOpenDialog : CZQOpenDlgStruct()); break;
  case kCommitChanges: SetCommitChanges(src.m_pCommit.get()); break;
  case kCloseWindow: SetCloseWindow(src.m_pCloseWindow ? *src.m_pCloseWindow : CZQCloseWndStruct()); break;
  case kAutomation: SetAutomation(src.m_pAutomation ? *src.m_pAutomation : CZQAutomationStruct()); break;
  case kGotoGuideLabel:
    SetGotoGuideLabel(src.m_pGotoLabel ? *src.m_pGotoLabel : CZQGotoGuideLabelStruct());
    break;
  case kCallGuide: SetCallGuide(src.m_pCallGuide ? *src.m_pCallGuide : CZQCallGuideStruct()); break;
  case kWait: SetWait(src.m_pWait ? *src.m_pWait : CZQWaitStruct()); break;
  case kExitGuide: SetExitGuide(src.m_pExitGuide ? *src.m_pExitGuide : CZQExitGuideStruct()); break;
  case kGoto: SetGoto(src.m_gotoTag, src.m_number); break;
  default: break;  // none, and the reserved type
  }
}

// ---- setters ----

namespace zfcactn {

// A new copy of a member; the member stays null when memory runs out.
template <class T>
std::unique_ptr<T> CopyOf(const T& src)
{
  return std::unique_ptr<T>(new (std::nothrow) T(src));
}

}  // namespace zfcactn

bool CZQActionStruct::SetMessage(const CZQMessageStruct& message)
{
  SetType(kMessage);
  m_bFilterForm = false;
  m_pMessage = zfcactn::CopyOf(message);
  return true;
}

bool CZQActionStruct::SetFilterMessage(uint32_t type, int32_t number, const char* pszText)
{
  SetType(kMessage);
  m_bFilterForm = true;
  m_msgType = type;
  m_msgNum = number;
  m_texts[0] = pszText ? pszText : "";
  return true;
}

bool CZQActionStruct::SetFieldAssignments(const CZQFieldAssignList& list)
{
  SetType(kSetFields);
  m_pAssignments = zfcactn::CopyOf(list);
  return true;
}

bool CZQActionStruct::SetProcess(const char* pszCommand)
{
  SetType(kProcess);
  m_texts[0] = pszCommand ? pszCommand : "";
  return true;
}

bool CZQActionStruct::SetCharacteristics(const CZQInternalId& fieldId, const CZQNameType& menu,
                                         const CZQPropList& props, int32_t focus, uint32_t accessOption,
                                         uint32_t option)
{
  SetType(kCharacteristics);
  m_fieldId = fieldId;
  m_name = menu;
  m_props = props;
  m_focus = focus;
  m_accessOption = accessOption;
  m_option = option;
  return true;
}

void CZQActionStruct::GetFieldCharacteristics(CZQInternalId& fieldId, CZQNameType& menu, CZQPropList& props,
                                              int32_t& focus, uint32_t& accessOption, uint32_t& option) const
{
  fieldId = m_fieldId;
  menu = m_name;
  props = m_props;
  focus = m_focus;
  accessOption = m_accessOption;
  option = m_option;
}

bool CZQActionStruct::SetDDE(const char* pszService, const char* pszTopic, const char* pszItem,
                             uint32_t action, const char* pszPath, const char* pszCommand)
{
  SetType(kDDE);
  const char* texts[] = {pszService, pszTopic, pszItem, pszPath, pszCommand};
  for (int i = 0; i < 5; ++i)
    m_texts[i] = texts[i] ? texts[i] : "";
  m_number = action;
  return true;
}

bool CZQActionStruct::SetMacro(const char* pszName, const char* pszText, const CZQMacroParmList& parms)
{
  SetType(kMacro);
  m_name.SetName(pszName);
  m_texts[0] = pszText ? pszText : "";
  CZQMacroParmList& source = const_cast<CZQMacroParmList&>(parms);
  for (int i = 0; i < source.GetCount(); ++i) {
    if (!m_parms.Add(source.GetItemAt(i))) {
      m_parms.RemoveAll(true);
      m_texts[0].Empty();
      return false;
    }
  }
  return true;
}

bool CZQActionStruct::SetServerProcess(const char* pszServer, const char* pszCommand)
{
  SetType(kServerProcess);
  m_server.SetName(pszServer);
  m_texts[0] = pszCommand ? pszCommand : "";
  if (m_exportVersion > 5)
    ParseProcessExtension();
  return true;
}

void CZQActionStruct::ParseProcessExtension()
{
  FreeExtension();
  // A command that is cut short keeps what was read before the fault.
  ParseCommandExtension(m_texts[0], 5, m_texts[1], m_extNumbers, &m_extList1, &m_extList2);
}

bool CZQActionStruct::SetPushFields(const CZQPushFieldsList& list)
{
  SetType(kPushFields);
  m_pPushFields = zfcactn::CopyOf(list);
  return true;
}

bool CZQActionStruct::SetSQL(const CZQSQLStruct& sql)
{
  SetType(kSQL);
  m_pSQL = zfcactn::CopyOf(sql);
  return true;
}

bool CZQActionStruct::SetOpenDialog(const CZQOpenDlgStruct& member)
{
  SetType(kOpenDialog);
  m_pOpenDialog = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetCommitChanges(const CZQCommitChangesStruct* pMember)
{
  SetType(kCommitChanges);
  if (pMember)
    m_pCommit = zfcactn::CopyOf(*pMember);
  return true;
}

bool CZQActionStruct::SetCloseWindow(const CZQCloseWndStruct& member)
{
  SetType(kCloseWindow);
  m_pCloseWindow = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetAutomation(const CZQAutomationStruct& member)
{
  SetType(kAutomation);
  m_pAutomation = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetGotoGuideLabel(const CZQGotoGuideLabelStruct& member)
{
  SetType(kGotoGuideLabel);
  m_pGotoLabel = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetCallGuide(const CZQCallGuideStruct& member)
{
  SetType(kCallGuide);
  m_pCallGuide = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetWait(const CZQWaitStruct& member)
{
  SetType(kWait);
  m_pWait = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetExitGuide(const CZQExitGuideStruct& member)
{
  SetType(kExitGuide);
  m_pExitGuide = zfcactn::CopyOf(member);
  return true;
}

bool CZQActionStruct::SetGoto(uint32_t tag, uint32_t value)
{
  SetType(kGoto);
  m_gotoTag = tag;
  m_number = value;
  return true;
}

uint32_t CZQActionStruct::AccessOptionFromApi(uint32_t n)
{
  switch (n) {
  case 1: return kAccessOf1;
  case 2: return kAccessOf2;
  case 3: return kAccessOf3;
  default: return kAccessOther;
  }
}

uint32_t CZQActionStruct::AccessOptionToApi(uint32_t n)
{
  switch (n) {
  case kAccessOf1: return 1;
  case kAccessOf3: return 3;
  case kAccessOf2: return 2;
  default: return 0;
  }
}
