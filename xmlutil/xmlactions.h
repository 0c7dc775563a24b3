// xmlactions.h: the actions of workflow objects in documents, both ways:
// a list is its element (actions or elseActions) with one action element
// per item (type: the API's action type) holding that kind's members.
// Filters and escalations share the server's kinds; active links have
// their own, window actions included. Nothing is written for a null list;
// an absent one reads empty. Readers set each action's type before they
// hang anything from it, so that the list's Free releases one read
// halfway.
#pragma once

#include "xmlvalues.h"

bool WriteFilterActions(XmlWriter &w, const char *name, const ZQFilterActionList *list, ZQStatusList *status);
bool ReadFilterActions(const XmlNode *node, ZQFilterActionList *list, ZQStatusList *status);
bool WriteActiveLinkActions(XmlWriter &w, const char *name, const ZQActiveLinkActionList *list,
                            ZQStatusList *status);
bool ReadActiveLinkActions(const XmlNode *node, ZQActiveLinkActionList *list, ZQStatusList *status);
