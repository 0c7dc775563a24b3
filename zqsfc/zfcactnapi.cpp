// Workflow actions from and to the API's active-link and filter action
// records (see zfcactn.h), through one table of the action types: each
// row gives the type's workflow-log name, its code in either record and
// the routines that read and write its arm. Codes without a type, and
// types without a code, are reported as programming errors and leave the
// action or record empty.
#include <cstring>

#include "zfcactn.h"
#include "zfcutil.h"

namespace zfcactnapi {

const char kSource[] = "zfcactn";

// No code in that record.
constexpr uint32_t kNoCode = 0xFFFFFFFF;

char* Writable(const CGNString& text)
{
  return const_cast<char*>(static_cast<const char*>(text));
}

}  // namespace zfcactnapi

// The arms of the two records. Arms both records have alike are templates
// on the record.
class CZQActionRecords {
public:
  typedef ZQActiveLinkActionStruct Link;
  typedef ZQFilterActionStruct Filter;

  struct Kind {
    uint32_t type;
    const char* name;
    uint32_t linkCode;
    uint32_t filterCode;
    // A null reader reads nothing; a null writer reports the type as one
    // the record cannot hold.
    void (*fromLink)(CZQActionStruct&, const Link&);
    bool (*toLink)(CZQActionStruct&, Link&);
    void (*fromFilter)(CZQActionStruct&, const Filter&);
    bool (*toFilter)(CZQActionStruct&, Filter&);
  };
  static const Kind kKinds[CZQActionStruct::kGoto + 1];

  static const Kind* ByType(uint32_t type) { return type < sizeof kKinds / sizeof kKinds[0] ? &kKinds[type] : nullptr; }
  static const Kind* ByLinkCode(uint32_t code);
  static const Kind* ByFilterCode(uint32_t code);

  // Type 0: nothing to write.
  template <class TRecord>
  static bool NoArm(CZQActionStruct&, TRecord&)
  {
    return true;
  }
  // A type that lives only in the client: the record stays empty.
  template <class TRecord>
  static bool ClientOnly(CZQActionStruct&, TRecord&)
  {
    ZFC_REPORT(zfcactnapi::kSource);
    return true;
  }

  // ---- arms of both records ----
  template <class TRecord>
  static void ReadAssignments(CZQActionStruct& a, const TRecord& r)
  {
    a.SetFieldAssignments(CZQFieldAssignList(r.u.setFields.fieldList));
  }
  template <class TRecord>
  static bool WriteAssignments(CZQActionStruct& a, TRecord& r)
  {
    return !a.m_pAssignments || a.m_pAssignments->Export(&r.u.setFields.fieldList);
  }
  template <class TRecord>
  static void ReadProcess(CZQActionStruct& a, const TRecord& r)
  {
    a.SetProcess(r.u.process);
  }
  template <class TRecord>
  static bool WriteProcess(CZQActionStruct& a, TRecord& r)
  {
    r.u.process = zfcactnapi::Writable(a.m_texts[0]);
    return true;
  }
  template <class TRecord>
  static void ReadPushFields(CZQActionStruct& a, const TRecord& r)
  {
    a.SetPushFields(CZQPushFieldsList(r.u.pushFields.pushFieldsList));
  }
  template <class TRecord>
  static bool WritePushFields(CZQActionStruct& a, TRecord& r)
  {
    return !a.m_pPushFields || a.m_pPushFields->Export(&r.u.pushFields.pushFieldsList);
  }
  template <class TRecord>
  static void ReadSQL(CZQActionStruct& a, const TRecord& r)
  {
    a.SetSQL(CZQSQLStruct(r.u.sqlCommand));
  }
  template <class TRecord>
  static bool WriteSQL(CZQActionStruct& a, TRecord& r)
  {
    return !a.m_pSQL || a.m_pSQL->Export(&r.u.sqlCommand);
  }
  template <class TRecord>
  static void ReadGotoLabel(CZQActionStruct& a, const TRecord& r)
  {
    a.SetGotoGuideLabel(CZQGotoGuideLabelStruct(r.u.gotoGuide));
  }
  template <class TRecord>
  static bool WriteGotoLabel(CZQActionStruct& a, TRecord& r)
  {
    return !a.m_pGotoLabel || a.m_pGotoLabel->Export(&r.u.gotoGuide);
  }
  template <class TRecord>
  static void ReadCallGuide(CZQActionStruct& a, const TRecord& r)
  {
    a.SetCallGuide(CZQCallGuideStruct(r.u.callGuide));
  }
  template <class TRecord>
  static void ReadExitGuide(CZQActionStruct& a, const TRecord& r)
  {
    a.SetExitGuide(CZQExitGuideStruct(r.u.exitGuide));
  }
  template <class TRecord>
  static bool WriteExitGuide(CZQActionStruct& a, TRecord& r)
  {
    r.u.exitGuide.closeAll = a.m_pExitGuide && a.m_pExitGuide->GetCloseAll();
    return true;
  }
  template <class TRecord>
  static void ReadGoto(CZQActionStruct& a, const TRecord& r)
  {
    a.SetGoto(r.u.gotoAction.tag, r.u.gotoAction.fieldIdOrValue);
  }
  template <class TRecord>
  static bool WriteGoto(CZQActionStruct& a, TRecord& r)
  {
    r.u.gotoAction.tag = a.m_gotoTag;
    r.u.gotoAction.fieldIdOrValue = a.m_number;
    return true;
  }

  // ---- arms of one record ----
  static void ReadLinkMessage(CZQActionStruct& a, const Link& r)
  {
    CZQMessageStruct message;
    message.Assign(&r.u.message);
    a.SetMessage(message);
  }
  static bool WriteLinkMessage(CZQActionStruct& a, Link& r)
  {
    if (a.m_pMessage)
      return a.m_pMessage->Export(&r.u.message);
    r.u.message.messageType = a.m_msgType;
    r.u.message.messageNum = a.m_msgNum;
    r.u.message.messageText = zfcactnapi::Writable(a.m_texts[0]);
    return true;
  }
  static void ReadFilterMessage(CZQActionStruct& a, const Filter& r)
  {
    a.SetFilterMessage(r.u.message.messageType, r.u.message.messageNum, r.u.message.messageText);
  }
  static bool WriteFilterMessage(CZQActionStruct& a, Filter& r)
  {
    if (a.m_pMessage) {
      r.u.message.messageType = a.m_pMessage->GetMessageType();
      r.u.message.messageNum = a.m_pMessage->GetMessageNum();
      r.u.message.messageText = const_cast<char*>(a.m_pMessage->GetMessageText());
    } else {
      r.u.message.messageType = a.m_msgType;
      r.u.message.messageNum = a.m_msgNum;
      r.u.message.messageText = zfcactnapi::Writable(a.m_texts[0]);
    }
    return true;
  }
  static void ReadCharacteristics(CZQActionStruct& a, const Link& r)
  {
    const ZQFieldCharacteristics& c = r.u.characteristics;
    a.SetCharacteristics(CZQInternalId(c.fieldId), CZQNameType(c.charMenu), CZQPropList(c.props), c.focus ? 1 : 0,
                         CZQActionStruct::AccessOptionFromApi(c.accessOption), c.option);
  }
  static bool WriteCharacteristics(CZQActionStruct& a, Link& r)
  {
    ZQFieldCharacteristics& c = r.u.characteristics;
    c.option = a.m_option;
    c.fieldId = a.m_fieldId.GetId();
    a.m_exportMenu = a.m_name.GetName();
    c.charMenu = a.m_exportMenu.IsEmpty() ? nullptr : zfcactnapi::Writable(a.m_exportMenu);
    a.m_props.Export(&c.props);
    c.focus = uint32_t(a.m_focus);
    c.accessOption = CZQActionStruct::AccessOptionToApi(a.m_accessOption);
    return true;
  }
  static void ReadDDE(CZQActionStruct& a, const Link& r)
  {
    const ZQDDEStruct& d = r.u.dde;
    a.SetDDE(d.serviceName, d.topic, d.item, d.action, d.pathToProgram, d.command);
  }
  static bool WriteDDE(CZQActionStruct& a, Link& r)
  {
    ZQDDEStruct& d = r.u.dde;
    d.serviceName = zfcactnapi::Writable(a.m_texts[0]);
    d.topic = zfcactnapi::Writable(a.m_texts[1]);
    d.item = zfcactnapi::Writable(a.m_texts[2]);
    d.action = a.m_number;
    d.pathToProgram = zfcactnapi::Writable(a.m_texts[3]);
    d.command = zfcactnapi::Writable(a.m_texts[4]);
    return true;
  }
  static void ReadMacro(CZQActionStruct& a, const Link& r)
  {
    CZQMacroParmList parms;
    const ZQMacroParmList& list = r.u.macro.macroParms;
    for (uint32_t i = 0; list.items && i < list.numItems; ++i) {
      CZQMacroParmStruct parm;
      parm.SetName(list.items[i].name);
      parm.SetValue(list.items[i].value);
      parms.Add(&parm);
    }
    char name[sizeof(ZQNameType)] = {};
    memcpy(name, r.u.macro.macroName, sizeof name - 1);
    a.SetMacro(name, r.u.macro.macroText, parms);
  }
  static bool WriteMacro(CZQActionStruct& a, Link& r)
  {
    a.m_name.Export(r.u.macro.macroName);
    r.u.macro.macroText = zfcactnapi::Writable(a.m_texts[0]);
    return a.m_parms.Export(&r.u.macro.macroParms);
  }
  static void ReadAutomation(CZQActionStruct& a, const Link& r) { a.SetAutomation(CZQAutomationStruct(r.u.automation)); }
  static bool WriteAutomation(CZQActionStruct& a, Link& r)
  {
    return !a.m_pAutomation || a.m_pAutomation->ExportTo(&r.u.automation);
  }
  static void ReadOpenDialog(CZQActionStruct& a, const Link& r) { a.SetOpenDialog(CZQOpenDlgStruct(r.u.openDlg)); }
  static bool WriteOpenDialog(CZQActionStruct& a, Link& r)
  {
    return !a.m_pOpenDialog || a.m_pOpenDialog->ExportTo(&r.u.openDlg);
  }
  // The record has no arm for the form name of Commit Changes.
  static void ReadCommit(CZQActionStruct& a, const Link&)
  {
    CZQCommitChangesStruct member;
    a.SetCommitChanges(&member);
  }
  static void ReadCloseWindow(CZQActionStruct& a, const Link& r) { a.SetCloseWindow(CZQCloseWndStruct(r.u.closeWnd)); }
  static bool WriteCloseWindow(CZQActionStruct& a, Link& r)
  {
    r.u.closeWnd.closeAll = a.m_pCloseWindow && a.m_pCloseWindow->GetCloseAll();
    return true;
  }
  static bool WriteLinkCallGuide(CZQActionStruct& a, Link& r)
  {
    return !a.m_pCallGuide || a.m_pCallGuide->ExportToAction(&r.u.callGuide);
  }
  // Server, guide and mode: a filter's guide has no table and no mappings.
  static bool WriteFilterCallGuide(CZQActionStruct& a, Filter& r)
  {
    if (a.m_pCallGuide && a.m_pCallGuide->Export(&r.u.callGuide))
      r.u.callGuide.guideTableId = 0;
    return true;
  }
  static void ReadWait(CZQActionStruct& a, const Link& r) { a.SetWait(CZQWaitStruct(r.u.waitAction)); }
  static bool WriteWait(CZQActionStruct& a, Link& r)
  {
    r.u.waitAction.continueButtonTitle = a.m_pWait ? zfcactnapi::Writable(a.m_pWait->GetContinueButtonTitle()) : nullptr;
    return true;
  }
};

#define LINK_ONLY(Read, Write) &CZQActionRecords::Read, &CZQActionRecords::Write, nullptr, nullptr

// type, log name, active-link code, filter code, active-link reader and
// writer, filter reader and writer.
const CZQActionRecords::Kind CZQActionRecords::kKinds[] = {
    {CZQActionStruct::kNone, "", 0, 0, nullptr, &NoArm<Link>, nullptr, &NoArm<Filter>},
    {CZQActionStruct::kMessage, "Message", ZQACTIVE_LINK_ACTION_MESSAGE, ZQFILTER_ACTION_MESSAGE, &ReadLinkMessage,
     &WriteLinkMessage, &ReadFilterMessage, &WriteFilterMessage},
    {CZQActionStruct::kSetFields, "Set Fields", ZQACTIVE_LINK_ACTION_FIELDS, ZQFILTER_ACTION_FIELDS,
     &ReadAssignments<Link>, &WriteAssignments<Link>, &ReadAssignments<Filter>, &WriteAssignments<Filter>},
    {CZQActionStruct::kProcess, "Run Process", ZQACTIVE_LINK_ACTION_PROCESS, ZQFILTER_ACTION_PROCESS,
     &ReadProcess<Link>, &WriteProcess<Link>, &ReadProcess<Filter>, &WriteProcess<Filter>},
    {CZQActionStruct::kCharacteristics, "Set Characteristics", ZQACTIVE_LINK_ACTION_SET_CHAR, zfcactnapi::kNoCode,
     LINK_ONLY(ReadCharacteristics, WriteCharacteristics)},
    {CZQActionStruct::kDDE, "DDE", ZQACTIVE_LINK_ACTION_DDE, zfcactnapi::kNoCode, LINK_ONLY(ReadDDE, WriteDDE)},
    {CZQActionStruct::kReserved, "", zfcactnapi::kNoCode, zfcactnapi::kNoCode, nullptr, &ClientOnly<Link>, nullptr, &ClientOnly<Filter>},
    {CZQActionStruct::kMacro, "Macro", ZQACTIVE_LINK_ACTION_MACRO, zfcactnapi::kNoCode, LINK_ONLY(ReadMacro, WriteMacro)},
    {CZQActionStruct::kServerProcess, "Run Process", zfcactnapi::kNoCode, zfcactnapi::kNoCode, nullptr, &ClientOnly<Link>, nullptr, nullptr},
    {CZQActionStruct::kPushFields, "Push Fields", ZQACTIVE_LINK_ACTION_FIELDP, ZQFILTER_ACTION_FIELDP,
     &ReadPushFields<Link>, &WritePushFields<Link>, &ReadPushFields<Filter>, &WritePushFields<Filter>},
    {CZQActionStruct::kSQL, "Direct SQL", ZQACTIVE_LINK_ACTION_SQL, ZQFILTER_ACTION_SQL, &ReadSQL<Link>,
     &WriteSQL<Link>, &ReadSQL<Filter>, &WriteSQL<Filter>},
    {CZQActionStruct::kOpenDialog, "Open Dialog", ZQACTIVE_LINK_ACTION_OPENDLG, zfcactnapi::kNoCode,
     LINK_ONLY(ReadOpenDialog, WriteOpenDialog)},
    {CZQActionStruct::kCommitChanges, "Commit Changes", ZQACTIVE_LINK_ACTION_COMMITC, zfcactnapi::kNoCode,
     LINK_ONLY(ReadCommit, NoArm<Link>)},
    {CZQActionStruct::kCloseWindow, "Close Window", ZQACTIVE_LINK_ACTION_CLOSEWND, zfcactnapi::kNoCode,
     LINK_ONLY(ReadCloseWindow, WriteCloseWindow)},
    {CZQActionStruct::kAutomation, "Automation", ZQACTIVE_LINK_ACTION_AUTO, zfcactnapi::kNoCode,
     LINK_ONLY(ReadAutomation, WriteAutomation)},
    {CZQActionStruct::kGotoGuideLabel, "Goto Guide Label", ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL,
     ZQFILTER_ACTION_GOTOGUIDELABEL, &ReadGotoLabel<Link>, &WriteGotoLabel<Link>, &ReadGotoLabel<Filter>,
     &WriteGotoLabel<Filter>},
    {CZQActionStruct::kCallGuide, "Call Guide", ZQACTIVE_LINK_ACTION_CALLGUIDE, ZQFILTER_ACTION_CALLGUIDE,
     &ReadCallGuide<Link>, &WriteLinkCallGuide, &ReadCallGuide<Filter>, &WriteFilterCallGuide},
    {CZQActionStruct::kWait, "Wait", ZQACTIVE_LINK_ACTION_WAIT, zfcactnapi::kNoCode, LINK_ONLY(ReadWait, WriteWait)},
    {CZQActionStruct::kExitGuide, "Exit Guide", ZQACTIVE_LINK_ACTION_EXITGUIDE, ZQFILTER_ACTION_EXITGUIDE,
     &ReadExitGuide<Link>, &WriteExitGuide<Link>, &ReadExitGuide<Filter>, &WriteExitGuide<Filter>},
    {CZQActionStruct::kGoto, "Goto EO", ZQACTIVE_LINK_ACTION_GOTOACTION, ZQFILTER_ACTION_GOTOACTION,
     &ReadGoto<Link>, &WriteGoto<Link>, &ReadGoto<Filter>, &WriteGoto<Filter>},
};

#undef LINK_ONLY

const CZQActionRecords::Kind* CZQActionRecords::ByLinkCode(uint32_t code)
{
  if (code == zfcactnapi::kNoCode)
    return nullptr;
  for (const Kind& k : kKinds)
    if (k.linkCode == code)
      return &k;
  return nullptr;
}

const CZQActionRecords::Kind* CZQActionRecords::ByFilterCode(uint32_t code)
{
  if (code == zfcactnapi::kNoCode)
    return nullptr;
  for (const Kind& k : kKinds)
    if (k.filterCode == code)
      return &k;
  return nullptr;
}

const char* CZQActionStruct::GetTypeName() const
{
  const CZQActionRecords::Kind* pKind = CZQActionRecords::ByType(m_type);
  return pKind ? pKind->name : "";
}

void CZQActionStruct::FromActiveLink(const ZQActiveLinkActionStruct& src)
{
  const CZQActionRecords::Kind* pKind = CZQActionRecords::ByLinkCode(src.action);
  if (!pKind) {
    ZFC_REPORT(zfcactnapi::kSource);
    Clear();
  } else if (pKind->fromLink) {
    pKind->fromLink(*this, src);
  }
}

void CZQActionStruct::FromFilter(const ZQFilterActionStruct& src)
{
  // Notifications stay on the server.
  if (src.action == ZQFILTER_ACTION_NOTIFY)
    return;
  bool bFilterForm = m_bFilterForm;
  const CZQActionRecords::Kind* pKind = CZQActionRecords::ByFilterCode(src.action);
  if (!pKind) {
    ZFC_REPORT(zfcactnapi::kSource);
    Clear();
  } else if (pKind->fromFilter) {
    pKind->fromFilter(*this, src);
  }
  // Only the message has a filter form of its own; the flag is the caller's.
  m_bFilterForm = bFilterForm;
}

bool CZQActionStruct::ExportToActiveLinkAction(ZQActiveLinkActionStruct* pDest)
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  const CZQActionRecords::Kind* pKind = CZQActionRecords::ByType(m_type);
  if (!pKind || !pKind->toLink) {
    ZFC_REPORT(zfcactnapi::kSource);
    return false;
  }
  if (pKind->linkCode != zfcactnapi::kNoCode)
    pDest->action = pKind->linkCode;
  return pKind->toLink(*this, *pDest);
}

bool CZQActionStruct::ExportToFilterAction(ZQFilterActionStruct* pDest)
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  const CZQActionRecords::Kind* pKind = CZQActionRecords::ByType(m_type);
  if (!pKind || !pKind->toFilter) {
    ZFC_REPORT(zfcactnapi::kSource);
    return false;
  }
  if (pKind->filterCode != zfcactnapi::kNoCode)
    pDest->action = pKind->filterCode;
  return pKind->toFilter(*this, *pDest);
}
