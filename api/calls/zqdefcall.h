// zqdefcall.h: what the definition calls share beyond the opening of every
// call: outputs moved out of a reply, received text lists turned into the
// API's text pointer arrays, and archive settings between the API's one
// type word and the wire's separate options.
#pragma once

#include <string.h>

#include "zqdefs.h"
#include "../wire/zqxdrdef.h"
#include "../wire/zqxdrnames.h"

// Moves a reply's member to the caller's output, when there is one, and
// leaves the reply's member empty so the reply's release keeps it.
template <typename T>
void TakeOutput(T *out, T &received) {
  if (!out) return;
  *out = received;
  received = {};
}

// The outputs every get of one definition ends with, taken from the
// reply's members of the same names.
template <typename Reply>
void TakeChangeInfo(Reply *r, char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged,
                    char **changeDiary) {
  TakeOutput(helpText, r->helpText.text);
  if (timestamp) *timestamp = r->timestamp;
  if (owner) memcpy(owner, r->owner, sizeof(ZQAccessNameType));
  if (lastChanged) memcpy(lastChanged, r->lastChanged, sizeof(ZQAccessNameType));
  TakeOutput(changeDiary, r->changeDiary.text);
}

// A part's bit in a wanted or change mask: set when the caller passed it.
inline uint32_t Bit(const void *part, uint32_t bit) { return part ? bit : 0; }

// Empties every output list that was passed.
template <typename... Lists>
void EmptyOutputs(Lists *...lists) {
  ((lists ? void(*lists = {}) : void()), ...);
}

// Turns received counted texts into an array of text pointers. When the
// array cannot be had, the texts are released, the list is left empty and
// 154 is added. *wire is left empty either way.
void TakeTextList(ZQCountedTextList *wire, ZQTextStringList *out, ZQStatusList *status);

// The wire form of archive settings: options from the type word's bits 32
// and 64, the type without them. Texts and the qualification are borrowed.
ZQArchiveInfoWire ArchiveToWire(const ZQArchiveInfoStruct &archive);
// The API form, taking over the received path and qualification.
void ArchiveFromWire(ZQArchiveInfoWire *wire, ZQArchiveInfoStruct *archive);
