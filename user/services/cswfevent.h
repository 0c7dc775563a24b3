// The event broker of workflow: a window's "PERFORM-ACTION-SEND-EVENT"
// command hands an event text to other form windows, and each runs its
// "On Event" active links while the event is current (the EVENTTYPE and
// EVENTSRCWINID keywords read it). Windows are named by the names they are
// registered under, which is their CURRENTWINID text: "@" is the window
// that opened the sender, "#" the windows the sender opened, "*" every
// form window, any other text the window registered under that name. A
// window without a registered name reaches only "*" and named windows.
#pragma once

#include "genstr.h"

class CSchemaAdapter;

struct CWorkflowEvent {
  CGNString text;
  CGNString sender;  // the sending window's registered name
};

// The number of windows that ran their "On Event" links.
int SendWorkflowEvent(CSchemaAdapter& sender, const CGNString& target, const CGNString& event);
// The event whose links run now; null outside such a run.
const CWorkflowEvent* GetCurrentWorkflowEvent();
