// Workflow objects in documents: filters, escalations and active links,
// each with the forms it runs on (forms type="1", one form element per
// form), its qualification, its actions and else actions and the parts
// every definition has. A reading call reads the object whole before it
// touches an output, so that a failure leaves every output as it was.
#include <cstdlib>
#include <cstring>

#include "xmlactions.h"
#include "xmlobjects.h"
#include "xmlqual.h"
#include "zqxmlutil.h"

namespace {

// No forms (type 0) are left out, and read back as none.
bool WriteForms(XmlWriter &w, const ZQWorkflowConnectStruct *forms, ZQStatusList *status) {
  if (!forms || forms->type == 0) return true;
  if (forms->type != ZQWORKFLOW_CONN_SCHEMA_LIST)
    return Fail(status, ZQXMLERR_DATA_TYPE, "forms type " + std::to_string(forms->type));
  w.Open("forms", {{"type", std::to_string(forms->type)}});
  if (forms->u.schemaList)
    for (uint32_t i = 0; i < forms->u.schemaList->numItems; i++)
      if (!WriteName(w, "form", forms->u.schemaList->items[i], status)) return false;
  w.Close("forms");
  return true;
}

bool ReadForms(const XmlNode *node, ZQWorkflowConnectStruct *forms, ZQStatusList *status) {
  if (!node) return true;
  const std::string *type = node->Attribute("type");
  if (type && *type != "1") return Fail(status, ZQXMLERR_DATA_TYPE, "forms type " + *type);
  forms->type = ZQWORKFLOW_CONN_SCHEMA_LIST;
  forms->u.schemaList = static_cast<ZQNameList *>(ZQCalloc(1, sizeof(ZQNameList)));
  if (!forms->u.schemaList) return NoMemory(status);
  ZQNameList &list = *forms->u.schemaList;
  if (!Items(node->children.size(), &list.items, status)) return false;
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    char *form = list.items[list.numItems++];
    std::string ansi;
    if (!Utf8ToAnsi(c->text, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE) return Fail(status, ZQXMLERR_DATA_TYPE, "form");
    memcpy(form, ansi.c_str(), ansi.size() + 1);
  }
  return true;
}

// Everything a workflow object holds, read whole; the holder releases what
// no output took.
struct Workflow {
  ZQNameType name{};
  uint32_t order = 0, opSet = 0, enable = 0, executeMask = 0;
  int32_t interval = 0;
  ZQInternalId controlField = 0, focusField = 0;
  ZQWorkflowConnectStruct forms{};
  ZQInternalIdList groups{};
  ZQQualifierStruct query{};
  ZQFilterActionList actions{}, elseActions{};
  ZQActiveLinkActionList linkActions{}, linkElseActions{};
  CommonParts common;

  ~Workflow() {
    FreeZQWorkflowConnectStruct(&forms, FALSE);
    FreeZQInternalIdList(&groups, FALSE);
    FreeZQQualifierStruct(&query, FALSE);
    FreeZQFilterActionList(&actions, FALSE);
    FreeZQFilterActionList(&elseActions, FALSE);
    FreeZQActiveLinkActionList(&linkActions, FALSE);
    FreeZQActiveLinkActionList(&linkElseActions, FALSE);
  }

  // The parts all three kinds hold.
  bool Read(const XmlNode &n, ZQStatusList *status) {
    return ReadAttributeName(n, name, status) && ReadNumber(n, "enable", &enable, status) &&
           ReadForms(n.Child("forms"), &forms, status) && ReadQualifier(n.Child("qualifier"), &query, status) &&
           common.Read(n, status);
  }
  // The actions the server runs (filters and escalations).
  bool ReadServerActions(const XmlNode &n, ZQStatusList *status) {
    return ReadFilterActions(n.Child("actions"), &actions, status) &&
           ReadFilterActions(n.Child("elseActions"), &elseActions, status);
  }
};

// The parts after the object's own: qualification, both action lists,
// the common parts and the properties, then the end of the element.
template <typename List, typename WriteList>
int CloseWorkflow(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, XmlWriter &w, const char *element,
                  uint32_t enable, const ZQWorkflowConnectStruct *forms, const ZQQualifierStruct *query,
                  const List *actions, const List *elseActions, WriteList writeList, const char *helpText,
                  ZQTimestamp timestamp, const char *owner, const char *lastChanged, const char *changeDiary,
                  const ZQPropList *objProps, ZQStatusList *status) {
  w.Number("enable", enable);
  if (!WriteForms(w, forms, status) || !WriteQualifier(w, query, status) ||
      !writeList(w, "actions", actions, status) || !writeList(w, "elseActions", elseActions, status))
    return ZQRETURN_ERROR;
  return CloseObject(doc, flags, appBlockName, w, element, helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, status);
}

}  // namespace

ZQXMLUTIL_API int SetFilterToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                 uint32_t order, const ZQWorkflowConnectStruct *schemas, uint32_t opSet,
                                 uint32_t enable, const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                                 const ZQFilterActionList *elseActions, const char *helpText, ZQTimestamp timestamp,
                                 const char *owner, const char *lastChanged, const char *changeDiary,
                                 const ZQPropList *objProps, ZQStatusList *status) {
  XmlWriter w;
  if (!OpenObject(w, "filter", name, status)) return ZQRETURN_ERROR;
  w.Number("order", order);
  w.Number("opSet", opSet);
  return CloseWorkflow(doc, flags, appBlockName, w, "filter", enable, schemas, query, actions, elseActions,
                       WriteFilterActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps, status);
}

ZQXMLUTIL_API int GetFilterFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name, uint32_t *order,
                                   ZQWorkflowConnectStruct *schemas, uint32_t *opSet, uint32_t *enable,
                                   ZQQualifierStruct *query, ZQFilterActionList *actions,
                                   ZQFilterActionList *elseActions, char **helpText, ZQTimestamp *timestamp,
                                   char *owner, char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                   uint32_t *docVersion, ZQStatusList *status) {
  const XmlNode *n = ObjectWith(stream, "filter", objectName, {"order", "actions"}, status);
  Workflow f;
  if (!n || !f.Read(*n, status) || !ReadNumber(*n, "order", &f.order, status) ||
      !ReadNumber(*n, "opSet", &f.opSet, status) || !f.ReadServerActions(*n, status))
    return ZQRETURN_ERROR;
  GiveName(name, f.name);
  Give(order, f.order);
  Give(schemas, f.forms);
  Give(opSet, f.opSet);
  Give(enable, f.enable);
  Give(query, f.query);
  Give(actions, f.actions);
  Give(elseActions, f.elseActions);
  f.common.Give(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int SetEscalationToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                     int32_t escalationInterval, const ZQWorkflowConnectStruct *schemas,
                                     uint32_t enable, const ZQQualifierStruct *query,
                                     const ZQFilterActionList *actions, const ZQFilterActionList *elseActions,
                                     const char *helpText, ZQTimestamp timestamp, const char *owner,
                                     const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
                                     ZQStatusList *status) {
  XmlWriter w;
  if (!OpenObject(w, "escalation", name, status)) return ZQRETURN_ERROR;
  w.Number("interval", escalationInterval);
  return CloseWorkflow(doc, flags, appBlockName, w, "escalation", enable, schemas, query, actions, elseActions,
                       WriteFilterActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps, status);
}

ZQXMLUTIL_API int GetEscalationFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                       int32_t *escalationInterval, ZQWorkflowConnectStruct *schemas,
                                       uint32_t *enable, ZQQualifierStruct *query, ZQFilterActionList *actions,
                                       ZQFilterActionList *elseActions, char **helpText, ZQTimestamp *timestamp,
                                       char *owner, char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                       uint32_t *docVersion, ZQStatusList *status) {
  const XmlNode *n = ObjectWith(stream, "escalation", objectName, {"interval", "actions"}, status);
  Workflow e;
  if (!n || !e.Read(*n, status) || !ReadNumber(*n, "interval", &e.interval, status) ||
      !e.ReadServerActions(*n, status))
    return ZQRETURN_ERROR;
  GiveName(name, e.name);
  Give(escalationInterval, e.interval);
  Give(schemas, e.forms);
  Give(enable, e.enable);
  Give(query, e.query);
  Give(actions, e.actions);
  Give(elseActions, e.elseActions);
  e.common.Give(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int SetActiveLinkToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                     uint32_t order, const ZQWorkflowConnectStruct *schemas,
                                     const ZQInternalIdList *groups, uint32_t executeMask, ZQInternalId controlField,
                                     ZQInternalId focusField, uint32_t enable, const ZQQualifierStruct *query,
                                     const ZQActiveLinkActionList *actions,
                                     const ZQActiveLinkActionList *elseActions, const char *helpText,
                                     ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                                     const char *changeDiary, const ZQPropList *objProps, uint32_t,
                                     ZQStatusList *status) {
  XmlWriter w;
  if (!OpenObject(w, "activeLink", name, status)) return ZQRETURN_ERROR;
  w.Number("order", order);
  WriteIds(w, groups, "groups");
  w.Number("executeMask", executeMask);
  w.Number("controlField", controlField);
  w.Number("focusField", focusField);
  return CloseWorkflow(doc, flags, appBlockName, w, "activeLink", enable, schemas, query, actions, elseActions,
                       WriteActiveLinkActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps,
                       status);
}

ZQXMLUTIL_API int GetActiveLinkFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                       uint32_t *order, ZQWorkflowConnectStruct *schemas, ZQInternalIdList *groups,
                                       uint32_t *executeMask, ZQInternalId *controlField, ZQInternalId *focusField,
                                       uint32_t *enable, ZQQualifierStruct *query, ZQActiveLinkActionList *actions,
                                       ZQActiveLinkActionList *elseActions, char **helpText,
                                       ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                       ZQPropList *objProps, char *appBlockName, uint32_t *docVersion,
                                       ZQStatusList *status) {
  const XmlNode *n = ObjectWith(stream, "activeLink", objectName, {"order", "actions"}, status);
  Workflow a;
  if (!n || !a.Read(*n, status) || !ReadNumber(*n, "order", &a.order, status) ||
      !ReadIds(n->Child("groups"), &a.groups, status) ||
      !ReadNumber(*n, "executeMask", &a.executeMask, status) ||
      !ReadNumber(*n, "controlField", &a.controlField, status) ||
      !ReadNumber(*n, "focusField", &a.focusField, status) ||
      !ReadActiveLinkActions(n->Child("actions"), &a.linkActions, status) ||
      !ReadActiveLinkActions(n->Child("elseActions"), &a.linkElseActions, status))
    return ZQRETURN_ERROR;
  GiveName(name, a.name);
  Give(order, a.order);
  Give(schemas, a.forms);
  Give(groups, a.groups);
  Give(executeMask, a.executeMask);
  Give(controlField, a.controlField);
  Give(focusField, a.focusField);
  Give(enable, a.enable);
  Give(query, a.query);
  Give(actions, a.linkActions);
  Give(elseActions, a.linkElseActions);
  a.common.Give(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  if (appBlockName) *appBlockName = '\0';
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}
