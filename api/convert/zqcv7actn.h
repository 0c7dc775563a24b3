// zqcv7actn.h: workflow actions and assignments for the request step from
// protocol 8 to 7. Both protocols lay them out alike in memory and the
// protocol-7 codings leave out what that protocol lacks (the close-window
// flag, an open window's later members, a call guide's table id), so an
// action list that passes its check goes as it stands, but for notify
// texts: protocol 7 bounds them at 255 bytes, and they are cut in a copy.
#pragma once

#include "zqactns.h"

// 0 when the record can go; 103 for a name over 30 bytes (form, macro,
// parameter, menu, view and guide names); 310 for an assignment of type 8
// or above, a filter action of type 9 or above (call guide, exit guide and
// guide labels: protocol 7 would run what is left of the workflow without
// them) and an active link action above 17; the qualifications inside are
// checked like those of the requests.
int CheckAssignV7(const ZQAssignStruct *assign);
int CheckFilterActionsV7(const ZQFilterActionList *actions);
int CheckActiveLinkActionsV7(const ZQActiveLinkActionList *actions);

// The filter actions for protocol 7 in *out: an array of its own whose
// actions share everything with the caller's but their notify texts, which
// are copies of at most 255 bytes, no character split. 0, or 154 with
// nothing kept (*out empty).
int NarrowFilterActionsV7(const ZQFilterActionList &actions, ZQFilterActionList *out);
// Releases what the narrowing made and empties the list.
void ReleaseFilterActionsV7(ZQFilterActionList *narrowed);
