// Workflow actions from and to the API's active-link and filter action
// records (see zfcactn.h). Codes without a type, and types without a code,
// are reported as programming errors and leave the action or record empty.
#include <cstring>

#include "zfcactn.h"
#include "zfcutil.h"

namespace {

const char kSource[] = "zfcactn";

char* Writable(const CGNString& text)
{
  return const_cast<char*>(static_cast<const char*>(text));
}

}  // namespace

void CZQActionStruct::FromActiveLink(const ZQActiveLinkActionStruct& src)
{
  switch (src.action) {
  case 0: break;
  case ZQACTIVE_LINK_ACTION_MACRO: {
    CZQMacroParmList parms;
    const ZQMacroParmList& list = src.u.macro.macroParms;
    for (uint32_t i = 0; list.items && i < list.numItems; ++i) {
      CZQMacroParmStruct parm;
      parm.SetName(list.items[i].name);
      parm.SetValue(list.items[i].value);
      parms.Add(&parm);
    }
    char name[sizeof(ZQNameType)] = {};
    memcpy(name, src.u.macro.macroName, sizeof name - 1);
    SetMacro(name, src.u.macro.macroText, parms);
    break;
  }
  case ZQACTIVE_LINK_ACTION_FIELDS: SetFieldAssignments(CZQFieldAssignList(src.u.setFields.fieldList)); break;
  case ZQACTIVE_LINK_ACTION_PROCESS: SetProcess(src.u.process); break;
  case ZQACTIVE_LINK_ACTION_MESSAGE: {
    CZQMessageStruct message;
    message.Assign(&src.u.message);
    SetMessage(message);
    break;
  }
  case ZQACTIVE_LINK_ACTION_SET_CHAR: {
    const ZQFieldCharacteristics& c = src.u.characteristics;
    SetCharacteristics(CZQInternalId(c.fieldId), CZQNameType(c.charMenu), CZQPropList(c.props), c.focus ? 1 : 0,
                       AccessOptionFromApi(c.accessOption), c.option);
    break;
  }
  case ZQACTIVE_LINK_ACTION_DDE: {
    const ZQDDEStruct& d = src.u.dde;
    SetDDE(d.serviceName, d.topic, d.item, d.action, d.pathToProgram, d.command);
    break;
  }
  case ZQACTIVE_LINK_ACTION_FIELDP: SetPushFields(CZQPushFieldsList(src.u.pushFields.pushFieldsList)); break;
  case ZQACTIVE_LINK_ACTION_SQL: SetSQL(CZQSQLStruct(src.u.sqlCommand)); break;
  case ZQACTIVE_LINK_ACTION_AUTO: SetAutomation(CZQAutomationStruct(src.u.automation)); break;
  case ZQACTIVE_LINK_ACTION_OPENDLG: SetOpenDialog(CZQOpenDlgStruct(src.u.openDlg)); break;
  case ZQACTIVE_LINK_ACTION_COMMITC: {
    // The API's action carries no form for it.
    CZQCommitChangesStruct member;
    SetCommitChanges(&member);
    break;
  }
  case ZQACTIVE_LINK_ACTION_CLOSEWND: SetCloseWindow(CZQCloseWndStruct(src.u.closeWnd)); break;
  case ZQACTIVE_LINK_ACTION_CALLGUIDE: SetCallGuide(CZQCallGuideStruct(src.u.callGuide)); break;
  case ZQACTIVE_LINK_ACTION_EXITGUIDE: SetExitGuide(CZQExitGuideStruct(src.u.exitGuide)); break;
  case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL: SetGotoGuideLabel(CZQGotoGuideLabelStruct(src.u.gotoGuide)); break;
  case ZQACTIVE_LINK_ACTION_WAIT: SetWait(CZQWaitStruct(src.u.waitAction)); break;
  case ZQACTIVE_LINK_ACTION_GOTOACTION: SetGoto(src.u.gotoAction.tag, src.u.gotoAction.fieldIdOrValue); break;
  default: ZFC_REPORT(kSource); Clear(); break;
  }
}

void CZQActionStruct::FromFilter(const ZQFilterActionStruct& src)
{
  bool bFilterForm = m_bFilterForm;
  switch (src.action) {
  case 0:
  case ZQFILTER_ACTION_NOTIFY: break;  // notifications stay on the server
  case ZQFILTER_ACTION_MESSAGE:
    SetFilterMessage(src.u.message.messageType, src.u.message.messageNum, src.u.message.messageText);
    break;
  case ZQFILTER_ACTION_FIELDS: SetFieldAssignments(CZQFieldAssignList(src.u.setFields.fieldList)); break;
  case ZQFILTER_ACTION_PROCESS: SetProcess(src.u.process); break;
  case ZQFILTER_ACTION_FIELDP: SetPushFields(CZQPushFieldsList(src.u.pushFields.pushFieldsList)); break;
  case ZQFILTER_ACTION_SQL: SetSQL(CZQSQLStruct(src.u.sqlCommand)); break;
  case ZQFILTER_ACTION_GOTOACTION: SetGoto(src.u.gotoAction.tag, src.u.gotoAction.fieldIdOrValue); break;
  case ZQFILTER_ACTION_CALLGUIDE: SetCallGuide(CZQCallGuideStruct(src.u.callGuide)); break;
  case ZQFILTER_ACTION_EXITGUIDE: SetExitGuide(CZQExitGuideStruct(src.u.exitGuide)); break;
  case ZQFILTER_ACTION_GOTOGUIDELABEL: SetGotoGuideLabel(CZQGotoGuideLabelStruct(src.u.gotoGuide)); break;
  default: ZFC_REPORT(kSource); Clear(); break;
  }
  // Only the message has a filter form of its own; the flag is the caller's.
  m_bFilterForm = bFilterForm;
}

// The arms that both records have, filled alike.
template <class TUnion>
bool CZQActionStruct::ExportCommonArm(TUnion& u)
{
  switch (m_type) {
  case kSetFields: return !m_pAssignments || m_pAssignments->Export(&u.setFields.fieldList);
  case kProcess: u.process = Writable(m_texts[0]); return true;
  case kPushFields: return !m_pPushFields || m_pPushFields->Export(&u.pushFields.pushFieldsList);
  case kSQL: return !m_pSQL || m_pSQL->Export(&u.sqlCommand);
  case kGotoGuideLabel: return !m_pGotoLabel || m_pGotoLabel->Export(&u.gotoGuide);
  case kExitGuide: u.exitGuide.closeAll = m_pExitGuide && m_pExitGuide->GetCloseAll(); return true;
  case kGoto:
    u.gotoAction.tag = m_gotoTag;
    u.gotoAction.fieldIdOrValue = m_number;
    return true;
  default: return false;
  }
}

bool CZQActionStruct::ExportToActiveLinkAction(ZQActiveLinkActionStruct* pDest)
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  auto& u = pDest->u;
  switch (m_type) {
  case kNone: return true;
  case kMessage:
    pDest->action = ZQACTIVE_LINK_ACTION_MESSAGE;
    if (m_pMessage)
      return m_pMessage->Export(&u.message);
    u.message.messageType = m_msgType;
    u.message.messageNum = m_msgNum;
    u.message.messageText = Writable(m_texts[0]);
    return true;
  case kSetFields:
    pDest->action = ZQACTIVE_LINK_ACTION_FIELDS;
    return ExportCommonArm(u);
  case kProcess:
    pDest->action = ZQACTIVE_LINK_ACTION_PROCESS;
    return ExportCommonArm(u);
  case kCharacteristics:
    pDest->action = ZQACTIVE_LINK_ACTION_SET_CHAR;
    u.characteristics.option = m_option;
    u.characteristics.fieldId = m_fieldId.GetId();
    m_exportMenu = m_name.GetName();
    u.characteristics.charMenu = m_exportMenu.IsEmpty() ? nullptr : Writable(m_exportMenu);
    m_props.Export(&u.characteristics.props);
    u.characteristics.focus = uint32_t(m_focus);
    u.characteristics.accessOption = AccessOptionToApi(m_accessOption);
    return true;
  case kDDE:
    pDest->action = ZQACTIVE_LINK_ACTION_DDE;
    u.dde.serviceName = Writable(m_texts[0]);
    u.dde.topic = Writable(m_texts[1]);
    u.dde.item = Writable(m_texts[2]);
    u.dde.action = m_number;
    u.dde.pathToProgram = Writable(m_texts[3]);
    u.dde.command = Writable(m_texts[4]);
    return true;
  case kMacro:
    pDest->action = ZQACTIVE_LINK_ACTION_MACRO;
    m_name.Export(u.macro.macroName);
    u.macro.macroText = Writable(m_texts[0]);
    return m_parms.Export(&u.macro.macroParms);
  case kPushFields:
    pDest->action = ZQACTIVE_LINK_ACTION_FIELDP;
    return ExportCommonArm(u);
  case kSQL:
    pDest->action = ZQACTIVE_LINK_ACTION_SQL;
    return ExportCommonArm(u);
  case kOpenDialog:
    pDest->action = ZQACTIVE_LINK_ACTION_OPENDLG;
    return !m_pOpenDialog || m_pOpenDialog->ExportTo(&u.openDlg);
  case kCommitChanges:
    // The record has no arm for the form name.
    pDest->action = ZQACTIVE_LINK_ACTION_COMMITC;
    return true;
  case kCloseWindow:
    pDest->action = ZQACTIVE_LINK_ACTION_CLOSEWND;
    u.closeWnd.closeAll = m_pCloseWindow && m_pCloseWindow->GetCloseAll();
    return true;
  case kAutomation:
    pDest->action = ZQACTIVE_LINK_ACTION_AUTO;
    return !m_pAutomation || m_pAutomation->ExportTo(&u.automation);
  case kGotoGuideLabel:
    pDest->action = ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL;
    return ExportCommonArm(u);
  case kCallGuide:
    pDest->action = ZQACTIVE_LINK_ACTION_CALLGUIDE;
    return !m_pCallGuide || m_pCallGuide->ExportToAction(&u.callGuide);
  case kWait:
    pDest->action = ZQACTIVE_LINK_ACTION_WAIT;
    u.waitAction.continueButtonTitle = m_pWait ? Writable(m_pWait->GetContinueButtonTitle()) : nullptr;
    return true;
  case kExitGuide:
    pDest->action = ZQACTIVE_LINK_ACTION_EXITGUIDE;
    return ExportCommonArm(u);
  case kGoto:
    pDest->action = ZQACTIVE_LINK_ACTION_GOTOACTION;
    return ExportCommonArm(u);
  case kReserved:
  case kServerProcess:
    // Client-only types: the record stays empty.
    ZFC_REPORT(kSource);
    return true;
  default:
    ZFC_REPORT(kSource);
    return false;
  }
}

bool CZQActionStruct::ExportToFilterAction(ZQFilterActionStruct* pDest)
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  auto& u = pDest->u;
  switch (m_type) {
  case kNone: return true;
  case kMessage:
    pDest->action = ZQFILTER_ACTION_MESSAGE;
    if (m_pMessage) {
      u.message.messageType = m_pMessage->GetMessageType();
      u.message.messageNum = m_pMessage->GetMessageNum();
      u.message.messageText = const_cast<char*>(m_pMessage->GetMessageText());
    } else {
      u.message.messageType = m_msgType;
      u.message.messageNum = m_msgNum;
      u.message.messageText = Writable(m_texts[0]);
    }
    return true;
  case kSetFields:
    pDest->action = ZQFILTER_ACTION_FIELDS;
    return ExportCommonArm(u);
  case kProcess:
    pDest->action = ZQFILTER_ACTION_PROCESS;
    return ExportCommonArm(u);
  case kPushFields:
    pDest->action = ZQFILTER_ACTION_FIELDP;
    return ExportCommonArm(u);
  case kSQL:
    pDest->action = ZQFILTER_ACTION_SQL;
    return ExportCommonArm(u);
  case kGotoGuideLabel:
    pDest->action = ZQFILTER_ACTION_GOTOGUIDELABEL;
    return ExportCommonArm(u);
  case kCallGuide:
    pDest->action = ZQFILTER_ACTION_CALLGUIDE;
    // Server, guide and mode: a filter's guide has no table and no mappings.
    if (m_pCallGuide && m_pCallGuide->Export(&u.callGuide))
      u.callGuide.guideTableId = 0;
    return true;
  case kExitGuide:
    pDest->action = ZQFILTER_ACTION_EXITGUIDE;
    return ExportCommonArm(u);
  case kGoto:
    pDest->action = ZQFILTER_ACTION_GOTOACTION;
    return ExportCommonArm(u);
  case kReserved:
    ZFC_REPORT(kSource);
    return true;
  default:
    ZFC_REPORT(kSource);
    return false;
  }
}
