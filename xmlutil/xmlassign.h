// xmlassign.h: assignments in documents, both ways, for the Set Fields,
// Push Fields, guide and window actions of workflow objects. An assignment
// is an assign element (type: the API's assignment type) holding its
// value, assignField, process, arithOp (two assign elements), function
// (code, its parameters as assign elements), dde, sql or filterApi member.
// Readers hang every part into the structure as soon as it is allocated,
// so that the structure's Free releases one read halfway. An assignment
// nested more than 100 deep is refused (9953) before anything is
// allocated.
#pragma once

#include "xmlvalues.h"

bool WriteAssign(XmlWriter &w, const ZQAssignStruct &assign, ZQStatusList *status);
bool ReadAssign(const XmlNode &node, ZQAssignStruct *assign, ZQStatusList *status);

// The source of a pushed or fetched value: server, form, qualifier, the
// field (tag: field id, status history or currency part) and what to do
// for no match and several.
bool WriteAssignField(XmlWriter &w, const ZQAssignFieldStruct &field, ZQStatusList *status);
bool ReadAssignField(const XmlNode &node, ZQAssignFieldStruct *field, ZQStatusList *status);

// A DDE exchange: serviceName, topic, item, action, path and command.
bool WriteDde(XmlWriter &w, const ZQDDEStruct &dde, ZQStatusList *status);
bool ReadDde(const XmlNode &node, ZQDDEStruct *dde, ZQStatusList *status);

// Field assignment lists (the named element of fieldAssign elements, id:
// the field) and Push Fields lists (pushFields of pushField elements, each
// an assignField and an assign); nothing is written for none.
bool WriteFieldAssigns(XmlWriter &w, const char *name, const ZQFieldAssignList &list, ZQStatusList *status);
bool ReadFieldAssigns(const XmlNode *node, ZQFieldAssignList *list, ZQStatusList *status);
bool WritePushFields(XmlWriter &w, const ZQPushFieldsList &list, ZQStatusList *status);
bool ReadPushFields(const XmlNode *node, ZQPushFieldsList *list, ZQStatusList *status);
