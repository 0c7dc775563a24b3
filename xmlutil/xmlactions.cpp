// Workflow actions in documents (see xmlactions.h). The kinds filters and
// active links share (Set Fields, Push Fields, processes, SQL, go-to and
// the guide actions) have one writer and one reader each.
#include "xmlactions.h"

#include <cstdlib>
#include <cstring>

#include "xmlassign.h"
#include "xmlobjects.h"
#include "xmlqual.h"
#include "xmlvalues.h"
#include "zqxmlutil.h"

namespace {

// ---- kinds both lists hold ----

bool WriteSetFields(XmlWriter &w, const ZQSetFieldsActionStruct &s, ZQStatusList *status) {
  return WriteFieldAssigns(w, "fieldList", s.fieldList, status) &&
         WriteName(w, "sampleServer", s.sampleServer, status) && WriteName(w, "sampleForm", s.sampleSchema, status);
}

bool ReadSetFields(const XmlNode &n, ZQSetFieldsActionStruct *s, ZQStatusList *status) {
  return ReadName(n, "sampleServer", s->sampleServer, sizeof s->sampleServer, status) &&
         ReadName(n, "sampleForm", s->sampleSchema, sizeof s->sampleSchema, status) &&
         ReadFieldAssigns(n.Child("fieldList"), &s->fieldList, status);
}

bool WritePush(XmlWriter &w, const ZQPushFieldsActionStruct &p, ZQStatusList *status) {
  return WritePushFields(w, p.pushFieldsList, status) && WriteName(w, "sampleServer", p.sampleServer, status) &&
         WriteName(w, "sampleForm", p.sampleSchema, status);
}

bool ReadPush(const XmlNode &n, ZQPushFieldsActionStruct *p, ZQStatusList *status) {
  return ReadName(n, "sampleServer", p->sampleServer, sizeof p->sampleServer, status) &&
         ReadName(n, "sampleForm", p->sampleSchema, sizeof p->sampleSchema, status) &&
         ReadPushFields(n.Child("pushFields"), &p->pushFieldsList, status);
}

bool WriteSql(XmlWriter &w, const ZQSQLStruct &s, ZQStatusList *status) {
  return WriteName(w, "server", s.server, status) && WriteName(w, "sqlCommand", s.command, status);
}

bool ReadSql(const XmlNode &n, ZQSQLStruct *s, ZQStatusList *status) {
  return ReadName(n, "server", s->server, sizeof s->server, status) &&
         ReadOwnedText(n, "sqlCommand", &s->command, status);
}

void WriteGoto(XmlWriter &w, const ZQGotoActionStruct &g) {
  w.Number("gotoTag", g.tag);
  w.Number("fieldIdOrValue", g.fieldIdOrValue);
}

bool ReadGoto(const XmlNode &n, ZQGotoActionStruct *g, ZQStatusList *status) {
  return ReadNumber(n, "gotoTag", &g->tag, status) && ReadNumber(n, "fieldIdOrValue", &g->fieldIdOrValue, status);
}

bool WriteCallGuide(XmlWriter &w, const ZQCallGuideStruct &g, ZQStatusList *status) {
  if (!WriteName(w, "server", g.serverName, status) || !WriteName(w, "guideName", g.guideName, status)) return false;
  w.Number("guideMode", g.guideMode);
  w.Number("guideTableId", g.guideTableId);
  return WriteFieldAssigns(w, "inputPairs", g.inputValueFieldPairs, status) &&
         WriteFieldAssigns(w, "outputPairs", g.outputValueFieldPairs, status) &&
         WriteName(w, "sampleServer", g.sampleServer, status) && WriteName(w, "sampleGuide", g.sampleGuide, status);
}

bool ReadCallGuide(const XmlNode &n, ZQCallGuideStruct *g, ZQStatusList *status) {
  return ReadName(n, "server", g->serverName, sizeof g->serverName, status) &&
         ReadName(n, "guideName", g->guideName, sizeof g->guideName, status) &&
         ReadNumber(n, "guideMode", &g->guideMode, status) &&
         ReadNumber(n, "guideTableId", &g->guideTableId, status) &&
         ReadName(n, "sampleServer", g->sampleServer, sizeof g->sampleServer, status) &&
         ReadName(n, "sampleGuide", g->sampleGuide, sizeof g->sampleGuide, status) &&
         ReadFieldAssigns(n.Child("inputPairs"), &g->inputValueFieldPairs, status) &&
         ReadFieldAssigns(n.Child("outputPairs"), &g->outputValueFieldPairs, status);
}

// ---- filter and escalation actions ----

bool WriteNotify(XmlWriter &w, const ZQFilterActionNotify &n, ZQStatusList *status) {
  if (!WriteName(w, "user", n.user, status) || !WriteName(w, "notifyText", n.notifyText, status)) return false;
  w.Number("priority", n.notifyPriority);
  w.Number("mechanism", n.notifyMechanism);
  w.Number("mechanismXRef", n.notifyMechanismXRef);
  if (!WriteName(w, "subject", n.subjectText, status)) return false;
  w.Number("fieldIdListType", n.fieldIdListType);
  // The field ids count for a list of fields only (their Free says so too).
  if (n.fieldIdListType == ZQNOTIFY_FIELDS_LIST) WriteIds(w, &n.fieldIdList);
  w.Number("behavior", n.notifyBehavior);
  w.Number("permission", n.notifyPermission);
  if (const ZQNotifyAdvancedStruct *a = n.notifyAdvanced) {
    w.Open("advanced");
    for (auto [name, text] : {std::pair{"from", a->from}, {"replyTo", a->replyTo}, {"cc", a->cc},
                              {"bcc", a->bcc}, {"organization", a->organization},
                              {"mailboxName", a->mailboxName}, {"headerTemplate", a->headerTemplate},
                              {"footerTemplate", a->footerTemplate}, {"contentTemplate", a->contentTemplate}})
      if (!WriteName(w, name, text, status)) return false;
    w.Close("advanced");
  }
  return true;
}

bool ReadNotify(const XmlNode &n, ZQFilterActionNotify *f, ZQStatusList *status) {
  if (!ReadOwnedText(n, "user", &f->user, status) || !ReadOwnedText(n, "notifyText", &f->notifyText, status) ||
      !ReadNumber(n, "priority", &f->notifyPriority, status) ||
      !ReadNumber(n, "mechanism", &f->notifyMechanism, status) ||
      !ReadNumber(n, "mechanismXRef", &f->notifyMechanismXRef, status) ||
      !ReadOwnedText(n, "subject", &f->subjectText, status) ||
      !ReadNumber(n, "fieldIdListType", &f->fieldIdListType, status) ||
      (f->fieldIdListType == ZQNOTIFY_FIELDS_LIST && !ReadIds(n.Child("fieldIds"), &f->fieldIdList, status)) ||
      !ReadNumber(n, "behavior", &f->notifyBehavior, status) ||
      !ReadNumber(n, "permission", &f->notifyPermission, status))
    return false;
  const XmlNode *advanced = n.Child("advanced");
  if (!advanced) return true;
  if (!New(&f->notifyAdvanced, status)) return false;
  ZQNotifyAdvancedStruct &a = *f->notifyAdvanced;
  for (auto [name, text] : {std::pair{"from", &a.from}, {"replyTo", &a.replyTo}, {"cc", &a.cc}, {"bcc", &a.bcc},
                            {"organization", &a.organization}, {"mailboxName", &a.mailboxName},
                            {"headerTemplate", &a.headerTemplate}, {"footerTemplate", &a.footerTemplate},
                            {"contentTemplate", &a.contentTemplate}})
    if (!ReadOwnedText(*advanced, name, text, status)) return false;
  return true;
}

bool WriteFilterAction(XmlWriter &w, const ZQFilterActionStruct &a, ZQStatusList *status) {
  w.Open("action", {{"type", std::to_string(a.action)}});
  bool ok = true;
  switch (a.action) {
    case ZQFILTER_ACTION_NOTIFY: ok = WriteNotify(w, a.u.notify, status); break;
    case ZQFILTER_ACTION_MESSAGE:
      w.Number("messageType", a.u.message.messageType);
      w.Number("messageNum", a.u.message.messageNum);
      ok = WriteName(w, "messageText", a.u.message.messageText, status);
      break;
    case ZQFILTER_ACTION_LOG: ok = WriteName(w, "logFile", a.u.logFile, status); break;
    case ZQFILTER_ACTION_FIELDS: ok = WriteSetFields(w, a.u.setFields, status); break;
    case ZQFILTER_ACTION_PROCESS: ok = WriteName(w, "process", a.u.process, status); break;
    case ZQFILTER_ACTION_FIELDP: ok = WritePush(w, a.u.pushFields, status); break;
    case ZQFILTER_ACTION_SQL: ok = WriteSql(w, a.u.sqlCommand, status); break;
    case ZQFILTER_ACTION_GOTOACTION: WriteGoto(w, a.u.gotoAction); break;
    case ZQFILTER_ACTION_CALLGUIDE: ok = WriteCallGuide(w, a.u.callGuide, status); break;
    case ZQFILTER_ACTION_EXITGUIDE: w.Number("closeAll", a.u.exitGuide.closeAll); break;
    case ZQFILTER_ACTION_GOTOGUIDELABEL: ok = WriteName(w, "label", a.u.gotoGuide.label, status); break;
    default: return Fail(status, ZQXMLERR_DATA_TYPE, "action " + std::to_string(a.action));
  }
  w.Close("action");
  return ok;
}

bool ReadFilterAction(const XmlNode &n, uint32_t type, ZQFilterActionStruct *a, ZQStatusList *status) {
  a->action = type;
  switch (type) {
    case ZQFILTER_ACTION_NOTIFY: return ReadNotify(n, &a->u.notify, status);
    case ZQFILTER_ACTION_MESSAGE:
      return ReadNumber(n, "messageType", &a->u.message.messageType, status) &&
             ReadNumber(n, "messageNum", &a->u.message.messageNum, status) &&
             ReadOwnedText(n, "messageText", &a->u.message.messageText, status);
    case ZQFILTER_ACTION_LOG: return ReadOwnedText(n, "logFile", &a->u.logFile, status);
    case ZQFILTER_ACTION_FIELDS: return ReadSetFields(n, &a->u.setFields, status);
    case ZQFILTER_ACTION_PROCESS: return ReadOwnedText(n, "process", &a->u.process, status);
    case ZQFILTER_ACTION_FIELDP: return ReadPush(n, &a->u.pushFields, status);
    case ZQFILTER_ACTION_SQL: return ReadSql(n, &a->u.sqlCommand, status);
    case ZQFILTER_ACTION_GOTOACTION: return ReadGoto(n, &a->u.gotoAction, status);
    case ZQFILTER_ACTION_CALLGUIDE: return ReadCallGuide(n, &a->u.callGuide, status);
    case ZQFILTER_ACTION_EXITGUIDE: return ReadNumber(n, "closeAll", &a->u.exitGuide.closeAll, status);
    case ZQFILTER_ACTION_GOTOGUIDELABEL: return ReadOwnedText(n, "label", &a->u.gotoGuide.label, status);
    default:
      // Nothing of an unknown kind is hung from it: its Free skips it.
      a->action = 0;
      return Fail(status, ZQXMLERR_DATA_TYPE, "action " + std::to_string(type));
  }
}

// ---- active link actions ----

bool WriteMessage(XmlWriter &w, const ZQMessageStruct &m, ZQStatusList *status) {
  w.Number("messageType", m.messageType);
  w.Number("messageNum", m.messageNum);
  if (!WriteName(w, "messageText", m.messageText, status)) return false;
  w.Number("usePromptingPane", m.usePromptingPane);
  return true;
}

bool ReadMessage(const XmlNode &n, ZQMessageStruct *m, ZQStatusList *status) {
  return ReadNumber(n, "messageType", &m->messageType, status) &&
         ReadNumber(n, "messageNum", &m->messageNum, status) &&
         ReadOwnedText(n, "messageText", &m->messageText, status) &&
         ReadNumber(n, "usePromptingPane", &m->usePromptingPane, status);
}

bool WriteComValue(XmlWriter &w, const char *name, const ZQCOMValueStruct &v, ZQStatusList *status) {
  w.Open(name, {{"valueType", std::to_string(v.valueType)}, {"transId", std::to_string(v.transId)}});
  if (!WriteName(w, "valueIId", v.valueIId, status)) return false;
  if (v.valueType == ZQCOM_VALUE_TYPE_FIELDID) {
    w.Number("fieldId", v.u.fieldId);
  } else if (v.valueType == ZQCOM_VALUE_TYPE_VALUE && !WriteValue(w, v.u.value, status)) {
    return false;
  }
  w.Close(name);
  return true;
}

bool ReadComValue(const XmlNode *n, ZQCOMValueStruct *v, ZQStatusList *status) {
  if (!n) return true;
  const std::string *type = n->Attribute("valueType"), *trans = n->Attribute("transId");
  uint32_t valueType = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
  v->transId = trans ? static_cast<ZQInternalId>(strtoul(trans->c_str(), nullptr, 10)) : 0;
  if (!ReadOwnedText(*n, "valueIId", &v->valueIId, status)) return false;
  v->valueType = valueType;
  if (valueType == ZQCOM_VALUE_TYPE_FIELDID) return ReadNumber(*n, "fieldId", &v->u.fieldId, status);
  if (valueType != ZQCOM_VALUE_TYPE_VALUE) return true;
  const XmlNode *value = Required(*n, "value", status);
  return value && ReadValue(*value, &v->u.value, status);
}

bool WriteAutomation(XmlWriter &w, const ZQAutomationStruct &a, ZQStatusList *status) {
  if (!WriteName(w, "autoServerName", a.autoServerName, status) || !WriteName(w, "clsId", a.clsId, status) ||
      !WriteName(w, "autoAction", a.action, status))
    return false;
  w.Number("isVisible", a.isVisible);
  w.Open("methods");
  for (uint32_t i = 0; i < a.methodList.numItems; i++) {
    const ZQCOMMethodStruct &m = a.methodList.items[i];
    w.Open("method");
    if (!WriteName(w, "methodName", m.methodName, status) || !WriteName(w, "methodIId", m.methodIId, status))
      return false;
    w.Number("methodType", m.methodType);
    if (!WriteComValue(w, "methodValue", m.methodValue, status)) return false;
    w.Open("parms");
    for (uint32_t j = 0; j < m.parameterList.numItems; j++) {
      const ZQCOMMethodParmStruct &p = m.parameterList.items[j];
      w.Open("parm");
      if (!WriteName(w, "parmName", p.parmName, status)) return false;
      w.Number("parmType", p.parmType);
      if (!WriteComValue(w, "parmValue", p.parmValue, status)) return false;
      w.Close("parm");
    }
    w.Close("parms");
    w.Close("method");
  }
  w.Close("methods");
  return true;
}

bool ReadAutomation(const XmlNode &n, ZQAutomationStruct *a, ZQStatusList *status) {
  if (!ReadOwnedText(n, "autoServerName", &a->autoServerName, status) ||
      !ReadOwnedText(n, "clsId", &a->clsId, status) || !ReadOwnedText(n, "autoAction", &a->action, status) ||
      !ReadNumber(n, "isVisible", &a->isVisible, status))
    return false;
  const XmlNode *methods = n.Child("methods");
  if (!methods || !Items(methods->children.size(), &a->methodList.items, status)) return !methods;
  for (const auto &c : methods->children) {
    ZQCOMMethodStruct &m = a->methodList.items[a->methodList.numItems++];
    if (!ReadOwnedText(*c, "methodName", &m.methodName, status) ||
        !ReadOwnedText(*c, "methodIId", &m.methodIId, status) ||
        !ReadNumber(*c, "methodType", &m.methodType, status) ||
        !ReadComValue(c->Child("methodValue"), &m.methodValue, status))
      return false;
    const XmlNode *parms = c->Child("parms");
    if (!parms) continue;
    if (!Items(parms->children.size(), &m.parameterList.items, status)) return false;
    for (const auto &p : parms->children) {
      ZQCOMMethodParmStruct &parm = m.parameterList.items[m.parameterList.numItems++];
      if (!ReadOwnedText(*p, "parmName", &parm.parmName, status) ||
          !ReadNumber(*p, "parmType", &parm.parmType, status) ||
          !ReadComValue(p->Child("parmValue"), &parm.parmValue, status))
        return false;
    }
  }
  return true;
}

bool WriteOpenDlg(XmlWriter &w, const ZQOpenDlgStruct &o, ZQStatusList *status) {
  if (!WriteName(w, "server", o.serverName, status) || !WriteName(w, "form", o.schemaName, status) ||
      !WriteName(w, "vuiLabel", o.vuiLabel, status))
    return false;
  w.Number("closeBox", o.closeBox);
  if (!WriteFieldAssigns(w, "inputPairs", o.inputValueFieldPairs, status) ||
      !WriteFieldAssigns(w, "outputPairs", o.outputValueFieldPairs, status))
    return false;
  w.Number("windowMode", o.windowMode);
  if (!WriteName(w, "targetLocation", o.targetLocation, status) || !WriteQualifier(w, &o.query, status))
    return false;
  w.Number("noMatchContinue", o.noMatchContinue);
  w.Number("suppressEmptyList", o.suppressEmptyLst);
  w.Open("message");
  if (!WriteMessage(w, o.msg, status)) return false;
  w.Close("message");
  w.Number("pollingInterval", o.pollinginterval);
  if (!WriteName(w, "reportString", o.reportString, status)) return false;
  WriteSortList(w, &o.sortOrderList);
  return true;
}

bool ReadOpenDlg(const XmlNode &n, ZQOpenDlgStruct *o, ZQStatusList *status) {
  const XmlNode *message = n.Child("message");
  return ReadName(n, "server", o->serverName, sizeof o->serverName, status) &&
         ReadName(n, "form", o->schemaName, sizeof o->schemaName, status) &&
         ReadName(n, "vuiLabel", o->vuiLabel, sizeof o->vuiLabel, status) &&
         ReadNumber(n, "closeBox", &o->closeBox, status) && ReadNumber(n, "windowMode", &o->windowMode, status) &&
         ReadNumber(n, "noMatchContinue", &o->noMatchContinue, status) &&
         ReadNumber(n, "suppressEmptyList", &o->suppressEmptyLst, status) &&
         ReadNumber(n, "pollingInterval", &o->pollinginterval, status) &&
         ReadFieldAssigns(n.Child("inputPairs"), &o->inputValueFieldPairs, status) &&
         ReadFieldAssigns(n.Child("outputPairs"), &o->outputValueFieldPairs, status) &&
         ReadOwnedText(n, "targetLocation", &o->targetLocation, status) &&
         ReadQualifier(n.Child("qualifier"), &o->query, status) &&
         (!message || ReadMessage(*message, &o->msg, status)) &&
         ReadOwnedText(n, "reportString", &o->reportString, status) &&
         ReadSortList(n.Child("sortList"), &o->sortOrderList, status);
}

bool WriteActiveLinkAction(XmlWriter &w, const ZQActiveLinkActionStruct &a, ZQStatusList *status) {
  w.Open("action", {{"type", std::to_string(a.action)}});
  bool ok = true;
  switch (a.action) {
    case ZQACTIVE_LINK_ACTION_MACRO: {
      const ZQActiveLinkMacroStruct &m = a.u.macro;
      ok = WriteName(w, "macroName", m.macroName, status) && WriteName(w, "macroText", m.macroText, status);
      w.Open("macroParms");
      for (uint32_t i = 0; ok && i < m.macroParms.numItems; i++) {
        std::string name, value;
        ok = AnsiToUtf8(m.macroParms.items[i].name, &name) &&
             AnsiToUtf8(m.macroParms.items[i].value ? m.macroParms.items[i].value : "", &value);
        if (!ok) return Fail(status, ZQXMLERR_DATA_TYPE, "parm");
        w.Element("parm", value, {{"name", name}});
      }
      w.Close("macroParms");
      break;
    }
    case ZQACTIVE_LINK_ACTION_FIELDS: ok = WriteSetFields(w, a.u.setFields, status); break;
    case ZQACTIVE_LINK_ACTION_PROCESS: ok = WriteName(w, "process", a.u.process, status); break;
    case ZQACTIVE_LINK_ACTION_MESSAGE: ok = WriteMessage(w, a.u.message, status); break;
    case ZQACTIVE_LINK_ACTION_SET_CHAR: {
      const ZQFieldCharacteristics &c = a.u.characteristics;
      w.Number("option", c.option);
      w.Number("fieldId", c.fieldId);
      ok = WriteName(w, "charMenu", c.charMenu, status) && WriteProps(w, &c.props, status);
      w.Number("focus", c.focus);
      w.Number("accessOption", c.accessOption);
      break;
    }
    case ZQACTIVE_LINK_ACTION_DDE: ok = WriteDde(w, a.u.dde, status); break;
    case ZQACTIVE_LINK_ACTION_FIELDP: ok = WritePush(w, a.u.pushFields, status); break;
    case ZQACTIVE_LINK_ACTION_SQL: ok = WriteSql(w, a.u.sqlCommand, status); break;
    case ZQACTIVE_LINK_ACTION_AUTO: ok = WriteAutomation(w, a.u.automation, status); break;
    case ZQACTIVE_LINK_ACTION_OPENDLG: ok = WriteOpenDlg(w, a.u.openDlg, status); break;
    case ZQACTIVE_LINK_ACTION_COMMITC: break;  // carries nothing
    case ZQACTIVE_LINK_ACTION_CLOSEWND: w.Number("closeAll", a.u.closeWnd.closeAll); break;
    case ZQACTIVE_LINK_ACTION_CALLGUIDE: ok = WriteCallGuide(w, a.u.callGuide, status); break;
    case ZQACTIVE_LINK_ACTION_EXITGUIDE: w.Number("closeAll", a.u.exitGuide.closeAll); break;
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL: ok = WriteName(w, "label", a.u.gotoGuide.label, status); break;
    case ZQACTIVE_LINK_ACTION_WAIT:
      ok = WriteName(w, "continueButtonTitle", a.u.waitAction.continueButtonTitle, status);
      break;
    case ZQACTIVE_LINK_ACTION_GOTOACTION: WriteGoto(w, a.u.gotoAction); break;
    default: return Fail(status, ZQXMLERR_DATA_TYPE, "action " + std::to_string(a.action));
  }
  w.Close("action");
  return ok;
}

bool ReadActiveLinkAction(const XmlNode &n, uint32_t type, ZQActiveLinkActionStruct *a, ZQStatusList *status) {
  a->action = type;
  switch (type) {
    case ZQACTIVE_LINK_ACTION_MACRO: {
      ZQActiveLinkMacroStruct &m = a->u.macro;
      if (!ReadName(n, "macroName", m.macroName, sizeof m.macroName, status) ||
          !ReadOwnedText(n, "macroText", &m.macroText, status))
        return false;
      const XmlNode *parms = n.Child("macroParms");
      if (!parms || !Items(parms->children.size(), &m.macroParms.items, status)) return !parms;
      for (const auto &c : parms->children) {
        ZQMacroParmStruct &p = m.macroParms.items[m.macroParms.numItems++];
        const std::string *name = c->Attribute("name");
        std::string ansi;
        if (!name) return Fail(status, ZQXMLERR_NO_OBJECT, "parm name");
        if (!Utf8ToAnsi(*name, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE)
          return Fail(status, ZQXMLERR_DATA_TYPE, "parm");
        memcpy(p.name, ansi.c_str(), ansi.size() + 1);
        if (!Utf8ToAnsi(c->text, &ansi)) return Fail(status, ZQXMLERR_DATA_TYPE, "parm");
        if (!HeapCopy(ansi, &p.value, status)) return false;
      }
      return true;
    }
    case ZQACTIVE_LINK_ACTION_FIELDS: return ReadSetFields(n, &a->u.setFields, status);
    case ZQACTIVE_LINK_ACTION_PROCESS: return ReadOwnedText(n, "process", &a->u.process, status);
    case ZQACTIVE_LINK_ACTION_MESSAGE: return ReadMessage(n, &a->u.message, status);
    case ZQACTIVE_LINK_ACTION_SET_CHAR: {
      ZQFieldCharacteristics &c = a->u.characteristics;
      return ReadNumber(n, "option", &c.option, status) && ReadNumber(n, "fieldId", &c.fieldId, status) &&
             ReadNumber(n, "focus", &c.focus, status) && ReadNumber(n, "accessOption", &c.accessOption, status) &&
             ReadOwnedText(n, "charMenu", &c.charMenu, status) && ReadProps(n.Child("props"), &c.props, status);
    }
    case ZQACTIVE_LINK_ACTION_DDE: {
      const XmlNode *dde = Required(n, "dde", status);
      return dde && ReadDde(*dde, &a->u.dde, status);
    }
    case ZQACTIVE_LINK_ACTION_FIELDP: return ReadPush(n, &a->u.pushFields, status);
    case ZQACTIVE_LINK_ACTION_SQL: return ReadSql(n, &a->u.sqlCommand, status);
    case ZQACTIVE_LINK_ACTION_AUTO: return ReadAutomation(n, &a->u.automation, status);
    case ZQACTIVE_LINK_ACTION_OPENDLG: return ReadOpenDlg(n, &a->u.openDlg, status);
    case ZQACTIVE_LINK_ACTION_COMMITC: return true;
    case ZQACTIVE_LINK_ACTION_CLOSEWND: return ReadNumber(n, "closeAll", &a->u.closeWnd.closeAll, status);
    case ZQACTIVE_LINK_ACTION_CALLGUIDE: return ReadCallGuide(n, &a->u.callGuide, status);
    case ZQACTIVE_LINK_ACTION_EXITGUIDE: return ReadNumber(n, "closeAll", &a->u.exitGuide.closeAll, status);
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL: return ReadOwnedText(n, "label", &a->u.gotoGuide.label, status);
    case ZQACTIVE_LINK_ACTION_WAIT:
      return ReadOwnedText(n, "continueButtonTitle", &a->u.waitAction.continueButtonTitle, status);
    case ZQACTIVE_LINK_ACTION_GOTOACTION: return ReadGoto(n, &a->u.gotoAction, status);
    default:
      a->action = 0;
      return Fail(status, ZQXMLERR_DATA_TYPE, "action " + std::to_string(type));
  }
}

// A list's room and the action elements read into it, each by its type.
template <typename List, typename ReadOne>
bool ReadActions(const XmlNode *node, List *list, ReadOne readOne, ZQStatusList *status) {
  *list = {};
  if (!node || !Items(node->children.size(), &list->items, status)) return !node;
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    auto &item = list->items[list->numItems++];
    const std::string *type = c->Attribute("type");
    if (c->name != "action" || !type) return Fail(status, ZQXMLERR_NO_OBJECT, "action");
    char *end = nullptr;
    uint32_t kind = static_cast<uint32_t>(strtoul(type->c_str(), &end, 10));
    if (type->empty() || *end) return Fail(status, ZQXMLERR_DATA_TYPE, "action " + *type);
    if (!readOne(*c, kind, &item, status)) return false;
  }
  return true;
}

}  // namespace

bool WriteFilterActions(XmlWriter &w, const char *name, const ZQFilterActionList *list, ZQStatusList *status) {
  if (!list) return true;
  w.Open(name);
  for (uint32_t i = 0; i < list->numItems; i++)
    if (!WriteFilterAction(w, list->items[i], status)) return false;
  w.Close(name);
  return true;
}

bool ReadFilterActions(const XmlNode *node, ZQFilterActionList *list, ZQStatusList *status) {
  return ReadActions(node, list, ReadFilterAction, status);
}

bool WriteActiveLinkActions(XmlWriter &w, const char *name, const ZQActiveLinkActionList *list,
                            ZQStatusList *status) {
  if (!list) return true;
  w.Open(name);
  for (uint32_t i = 0; i < list->numItems; i++)
    if (!WriteActiveLinkAction(w, list->items[i], status)) return false;
  w.Close(name);
  return true;
}

bool ReadActiveLinkActions(const XmlNode *node, ZQActiveLinkActionList *list, ZQStatusList *status) {
  return ReadActions(node, list, ReadActiveLinkAction, status);
}
