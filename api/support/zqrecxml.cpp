// What the XML calls share of the recording (see zqrecxml.h).
#include "zqrecxml.h"

#include "zqcmdlog.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace {

// A document's text may hold what the logs never show (a pool's
// connection, a lock key): only a file's name is written.
template <typename Doc>
void RecordDocument(const Doc *doc) {
  RecordGiven(doc);
  if (!doc) return;
  RecordNumber(doc->docType);
  RecordLongText(doc->docType == ZQXML_DOC_FILE_NAME && doc->u.fileName ? doc->u.fileName : "");
}

}  // namespace

void RecordXMLReadingCall(RecordedCall call, const char *objectName, const ZQXMLParsedStream *stream) {
  if (objectName) RecordHeaderWithData(call, objectName);
  else RecordHeader(call);
  RecordGiven(stream);
}

void RecordXMLWritingCall(RecordedCall call, const char *name, const ZQXMLOutputDoc *doc, uint32_t flags,
                          const char *appBlockName) {
  RecordHeaderWithData(call, name);
  RecordDocument(doc);
  RecordNumber(flags);
  RecordOptionalText(appBlockName);
}

void RecordXMLInputCall(RecordedCall call, const ZQXMLInputDoc *doc) {
  RecordHeader(call);
  RecordDocument(doc);
}

void RecordXMLObjectTail(const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                         const char *changeDiary, const ZQPropList *props) {
  RecordOptionalLongText(helpText);
  RecordSigned(timestamp);
  RecordOptionalText(owner);
  RecordOptionalText(lastChanged);
  RecordOptionalLongText(changeDiary);
  RecordOptional(props, RecordZQPropList);
}

void RecordXMLCallStatus(const ZQStatusList *callStatus) {
  RecordList(callStatus, [](const ZQStatusStruct &s) {
    PrintToCommandLog("%u %d\n", s.messageType, s.messageNum);
    RecordOptionalLongText(s.messageText);
    RecordOptionalLongText(s.appendedText);
  });
}

void RecordXMLSecret(const char *text) { RecordText(text ? kMaskedText : ""); }

void PrintXMLObjectList(const ZQStructItemList *objects) {
  if (!objects) return;
  PrintToResultLog("Object List: %u items\n", objects->numItems);
  for (uint32_t i = 0; i < objects->numItems; i++)
    PrintToResultLog("   Object: %u %s\n", objects->items[i].type, objects->items[i].name);
}

void PrintXMLCallStatus(const ZQStatusList *callStatus) {
  if (!callStatus) return;
  PrintToResultLog("Call Status List: %u items\n", callStatus->numItems);
  for (uint32_t i = 0; i < callStatus->numItems; i++) PrintZQStatusStruct(&callStatus->items[i]);
}

void PrintXMLEntryId(const ZQEntryIdList *entryId) {
  if (!entryId) return;
  for (uint32_t i = 0; i < entryId->numItems; i++) PrintEntryIdOutput("Entry Id:", entryId->items[i]);
}
