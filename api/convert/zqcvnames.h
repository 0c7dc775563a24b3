// zqcvnames.h: name lists between their wire form (counted texts, each
// with its terminator) and the API's form (fixed 255-byte names).
#pragma once

#include "zqtypes.h"
#include "../wire/zqxdrnames.h"

// Turns a received list of counted texts into names. The received texts
// and their array are released whatever the outcome; *wire is left empty.
// 0; 103 when a text is longer than a name holds (the list is then empty);
// 154 when memory runs out (the same).
int ConvertWireNameList(ZQCountedTextList *wire, ZQNameList *names);

// Turns names into counted texts, each a copy of its name with the
// terminator, which the length counts. The destination is emptied first.
// 0; 233 when an argument is missing; 154 when memory runs out (the
// destination is then empty).
int ConvertZQNameListToTexts(const ZQNameList *names, ZQCountedTextList *texts);
