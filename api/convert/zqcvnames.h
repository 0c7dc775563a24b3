// zqcvnames.h: name lists between their wire form (counted texts, each
// with its terminator) and the API's form (fixed 255-byte names).
#pragma once

#include "zqdefs.h"
#include "../wire/zqxdrnames.h"

// Turns a received list of counted texts into names; names may be the
// received record itself. The received texts and their array are released
// whatever the outcome; *wire is left empty.
// A text counts as long as its characters, its terminator aside, whether
// the coding counted one or not. 0; 103 when a text is longer than a name
// holds (the list is then empty); 154 when memory runs out (the same).
int ConvertWireNameList(ZQCountedTextList *wire, ZQNameList *names);

// Turns names into counted texts, each a copy of its name with the
// terminator, which the length counts. The destination is emptied first.
// 0; 233 when an argument is missing; 154 when memory runs out (the
// destination is then empty).
int ConvertZQNameListToTexts(const ZQNameList *names, ZQCountedTextList *texts);
// The same for the 31-byte names of protocol 7.
int ConvertZQAccessNameListToTexts(const ZQAccessNameList *names, ZQCountedTextList *texts);

// The in-place forms the calls apply to their own copies: the same count
// and pointer words hold the names before and the counted texts after
// (ToWire), or the other way round. 0, or the number of the failure, the
// list then left empty. Missing records, and workflow connects that carry
// no form list, are left as they are.
int ConvertNameListToWire(ZQNameList *list);
int ConvertWorkflowConnectToWire(ZQWorkflowConnectStruct *connect);
int ConvertWireWorkflowConnect(ZQWorkflowConnectStruct *connect);
// Converts every attachment of the list, so that none is handed over in
// its wire form, and returns the first failure.
int ConvertWireWorkflowConnectList(ZQWorkflowConnectList *list);
// Stops at the first failure; the items after the failing one are then
// left without selected elements, so the list is wholly in the wire form.
int ConvertStructItemListToWire(ZQStructItemList *list);
