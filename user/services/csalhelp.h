// The active links in a help text: one block per active link naming it,
// the events it runs on and its help text, as the field help and the form
// help list them. Fields list every event a user can start at a field;
// forms list the events of the form as a whole.
#pragma once

#include <vector>

#include "genstr.h"

class CZQActiveLink;
class CZQServer;

enum class ActiveLinkEvents { kField, kForm };

// Appends "Active Link : <name>\n", one "   Execute : <event>\n" per
// listed event the link runs on, then "   Help Text : <help>\n\n", or
// "\n" without a help text.
void AppendActiveLinkHelp(CGNString& text, CZQActiveLink& link, const CGNString& help, ActiveLinkEvents events);
// The help texts of the links, in their order (empty where the server has
// none): servers from major version 5 on answer all in one call, older
// ones one call per link. Failures leave empty texts; nothing is reported.
void ReadActiveLinkHelpTexts(CZQServer& server, const std::vector<CZQActiveLink*>& links,
                             std::vector<CGNString>& texts);
