// zqdefcall.h: what the definition calls share beyond the opening of every
// call: outputs moved out of a reply, the change information every get
// ends with, the delete by name, received text lists turned into the API's
// text pointer arrays, and archive settings between the API's one type
// word and the wire's separate options.
#pragma once

#include <string.h>

#include "zqcallbase.h"
#include "zqcheck.h"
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

// The outputs every get of one definition ends with: emptied before the
// call, taken from the reply's members of the same names. Kinds without
// object properties (fields, views) pass none.
struct ObjectTail {
  char **helpText;
  ZQTimestamp *timestamp;
  char *owner, *lastChanged;
  char **changeDiary;
  ZQPropList *objProps;

  void Empty() const;
  template <typename Reply>
  void Take(Reply *r) const {
    TakeChangeInfo(r, helpText, timestamp, owner, lastChanged, changeDiary);
    if constexpr (requires { r->objProps; }) TakeOutput(objProps, r->objProps);
  }
};

// The lists every get of several definitions ends with, and the end of
// such a call: the received texts handed out as text arrays, the result
// the highest of the step's and the status list's. Kinds without object
// properties pass none.
class MultipleTail {
 public:
  MultipleTail(ZQTextStringList *helpTexts, ZQTimestampList *timestamps, ZQAccessNameList *owners,
               ZQAccessNameList *lastChanged, ZQTextStringList *changeDiaries, ZQPropListList *objProps)
      : helpTexts_(helpTexts), timestamps_(timestamps), owners_(owners), lastChanged_(lastChanged),
        changeDiaries_(changeDiaries), objProps_(objProps) {
    EmptyOutputs(helpTexts, timestamps, owners, lastChanged, changeDiaries, objProps);
  }
  // The wanted bit of the first of these lists; the others follow it.
  uint32_t Wanted(uint32_t first) const {
    return Bit(helpTexts_, first) | Bit(timestamps_, first << 1) | Bit(owners_, first << 2) |
           Bit(lastChanged_, first << 3) | Bit(changeDiaries_, first << 4) | Bit(objProps_, first << 5);
  }
  template <typename Reply>
  void Take(Reply *r) {
    TakeOutput(&helps_, r->helpTexts);
    TakeOutput(timestamps_, r->timestamps);
    TakeOutput(owners_, r->owners);
    TakeOutput(lastChanged_, r->lastChanged);
    TakeOutput(&diaries_, r->changeDiaries);
    if constexpr (requires { r->objProps; }) TakeOutput(objProps_, r->objProps);
  }
  int Finish(int result, ZQStatusList *status);

 private:
  ZQTextStringList *helpTexts_;
  ZQTimestampList *timestamps_;
  ZQAccessNameList *owners_, *lastChanged_;
  ZQTextStringList *changeDiaries_;
  ZQPropListList *objProps_;
  ZQCountedTextList helps_{}, diaries_{};
};

// The delete of a definition by name, recorded by its kind's recorder: the
// name travels in the request's member kName, the option beside it.
template <typename Request, char *Request::*kName = &Request::name>
int DeleteDefinition(ZQControlStruct *control, const char *name, uint32_t option, const ServerCall &server,
                     void (*record)(const char *, uint32_t), ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { record(name, option); });
  Request request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.*kName = const_cast<char *>(name);
  request.option = option;
  return call.Send(server, &request);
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
