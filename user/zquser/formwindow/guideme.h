// The "Guide Me" question: a field or a page tab was chosen while the
// form's guide waits for the user. The form's root list asks it when a
// symbol takes the focus, the form view when a page tab is to change.
#pragma once

#include <windows.h>

class CGuideContext;

// Whether the question applies: the guide runs and waits at a Wait.
bool IsGuideWaitingForUser(const CGuideContext* pGuide);
// Shows the question owned by the window: 1 lets the guide lead (the
// caller keeps the focus where the guide left it), 0 turns the guide off.
int AskGuideMe(HWND owner);
