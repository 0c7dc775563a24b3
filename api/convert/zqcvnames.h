// zqcvnames.h: name lists between their wire form (counted texts, each
// with its terminator) and the API's form (fixed 255-byte names). Only the
// direction the replies need is here yet.
#pragma once

#include "zqtypes.h"
#include "../wire/zqxdrnames.h"

// Turns a received list of counted texts into names. The received texts
// and their array are released whatever the outcome; *wire is left empty.
// 0; 103 when a text is longer than a name holds (the list is then empty);
// 154 when memory runs out (the same).
int ConvertWireNameList(ZQCountedTextList *wire, ZQNameList *names);
