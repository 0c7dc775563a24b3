// The help block of one active link, as form and field help list them:
// "Active Link : <name>", one "   Execute : <event>" line per event the
// link runs on, in the caller's order, then "   Help Text : <text>" and a
// blank line, or a line end alone when the link has no help text.
#pragma once

#include <cstdint>

#include "genstr.h"

class CZQActiveLink;

// An event the help names, with the string of its name.
struct CActiveLinkHelpEvent {
  uint32_t eventType;  // CZQActiveLink's event numbers
  long nameId;
};

void AppendActiveLinkHelp(CGNString& text, const CZQActiveLink& link, const CActiveLinkHelpEvent* pEvents,
                          int nEvents, const CGNString& helpText);
