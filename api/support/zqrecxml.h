// zqrecxml.h: what the XML calls share of the recording, beside their rows
// in the table of recorded calls (zqrecorders.h). A document is written as
// whether it was given, its kind and its file name (an empty line for a
// text: a document may hold secrets); a parsed document as whether it was
// given. The calls compose their commands and outputs from these and the
// structure writers and printers of both logs.
#pragma once

#include <stdint.h>

#include "zqrecorders.h"
#include "zqxml.h"

// Reading calls: the header, with the object's name as its data line when
// there is one, and the parsed document.
void RecordXMLReadingCall(RecordedCall call, const char *objectName, const ZQXMLParsedStream *stream);
// Writing and push calls: the header with the object's (or form's) name as
// its data line, the document, the flags and the application block.
void RecordXMLWritingCall(RecordedCall call, const char *name, const ZQXMLOutputDoc *doc, uint32_t flags,
                          const char *appBlockName);
// Pull and parser calls: the header and the document read.
void RecordXMLInputCall(RecordedCall call, const ZQXMLInputDoc *doc);
// What a written definition ends with, each part in its optional form:
// help text, time stamp, owner, last changer, change diary, properties.
void RecordXMLObjectTail(const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                         const char *changeDiary, const ZQPropList *props);
// A call's status list that a push writes: its count, then per message its
// type and number, text and appended text.
void RecordXMLCallStatus(const ZQStatusList *callStatus);
// A secret the logs never show: the placeholder for a given text, else an
// empty line.
void RecordXMLSecret(const char *text);

// Result outputs: a list of objects ("Object List: %u items", then each
// object's type and name), a call's status list read back ("Call Status
// List: %u items", then each message) and an entry id list.
void PrintXMLObjectList(const ZQStructItemList *objects);
void PrintXMLCallStatus(const ZQStatusList *callStatus);
void PrintXMLEntryId(const ZQEntryIdList *entryId);
