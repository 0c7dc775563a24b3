// zqworkflowcall.h: what the filter, active link and escalation calls
// share: the attachment (the forms an object is attached to) as it travels
// and as it comes back, the checks of the parts their set and create calls
// send, and the delete and list calls, which differ only in their
// procedure.
#pragma once

#include "zqcallbase.h"
#include "zqdefcall.h"
#include "zqworkflow.h"

// The attachment as it travels: a copy of the caller's whose form names
// are counted texts, released with its wire coding when the call ends. An
// attachment of type 0 travels as the empty attachment.
class ConnectOnWire {
 public:
  ConnectOnWire() = default;
  ~ConnectOnWire();
  ConnectOnWire(const ConnectOnWire &) = delete;
  ConnectOnWire &operator=(const ConnectOnWire &) = delete;

  // Adds a failure of the copy or its conversion as an error; false then.
  bool Take(const ZQWorkflowConnectStruct *given, ZQStatusList *status);
  const ZQWorkflowConnectStruct &get() const { return wire_; }

 private:
  ZQWorkflowConnectStruct wire_{};
};

// Received attachments into the API's form and out to the caller, when an
// output was given; a failure of the conversion is added as an error and
// the rest handed over.
void TakeConnect(ZQWorkflowConnectStruct *out, ZQWorkflowConnectStruct &received, ZQStatusList *status);
void TakeConnects(ZQWorkflowConnectList *out, ZQWorkflowConnectList &received, ZQStatusList *status);

// Checks shared by the three kinds, in the order the calls run them.
int CheckOrder(uint32_t order, ZQStatusList *status);
// Type 0 or 1 (1 with a valid form-name list); a null attachment passes.
int CheckConnect(const ZQWorkflowConnectStruct *connect, ZQStatusList *status);
// Adds warning 71 for a missing or empty group list and goes on.
int CheckGroups(const ZQInternalIdList *groups, ZQStatusList *status);
int CheckEnable(const uint32_t *enable, ZQStatusList *status);
// Owner (at most 30 characters) and object properties, when given.
int CheckOwnerAndProps(const char *owner, ZQPropList *props, ZQStatusList *status);
// Whether an attachment counts as a part to change.
inline bool ConnectGiven(const ZQWorkflowConnectStruct *connect) { return connect && connect->type != 0; }

// The outputs every get of one object ends with: emptied before the call,
// taken from the reply's members of the same names.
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
    TakeOutput(objProps, r->objProps);
  }
};

// The lists every get of several objects ends with, and the end of such a
// call: the received texts handed out as text arrays, the result the
// highest of the step's and the status list's.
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
    TakeOutput(objProps_, r->objProps);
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

// Delete and list by procedure, each recorded by its kind's recorder; the
// list's result block prints the names under the label.
int DeleteWorkflowObject(ZQControlStruct *control, const char *name, uint32_t option, const ServerCall &server,
                         void (*record)(const char *, uint32_t), ZQStatusList *status);
int GetListWorkflowObjects(ZQControlStruct *control, const char *schema, ZQTimestamp changedSince,
                           ZQPropList *props, ZQNameList *names, const ServerCall &server,
                           void (*record)(const char *, ZQTimestamp), const char *label, ZQStatusList *status);
