// zqcallbase.h: the opening every exported call shares. The caller's status
// list is reset and the session of the control record pinned for the whole
// call: every step below reads the session through this one pin, so a
// termination on another thread can retire the session (later calls get
// 161) but not free it under a running call. Preparation and the server
// step go through the call, which passes the pinned session down. A
// recorded call records itself after its argument checks; its result block
// is written when it returns.
#pragma once

#include "zqprepare.h"
#include "zqservercall.h"
#include "zqstatusops.h"
#include "../support/zqreslog.h"

class ApiCall {
 public:
  ApiCall(ZQControlStruct *control, ZQStatusList *status)
      : control_(control), status_(Reset(status)), pin_(control, status) {}
  // A recorded call that returns without Return writes its block with the
  // highest message type of its status list.
  ~ApiCall() {
    if (recording_.active()) recording_.End(Result(), status_);
  }
  ApiCall(const ApiCall &) = delete;
  ApiCall &operator=(const ApiCall &) = delete;

  // False when the call ends at once: without a status list (result 4) or
  // without a live session (3, with 161 in the list).
  explicit operator bool() const { return status_ && pin_; }
  int result() const { return status_ ? ZQRETURN_FATAL : ZQRETURN_BAD_STATUS; }

  ApiSession &session() const { return *pin_.get(); }
  ZQControlStruct *control() const { return control_; }
  ZQStatusList *status() const { return status_; }
  // The call's result: the highest message type of the status list.
  int Result() const { return HighestMessageType(status_); }

  // When the session records: writes the call's command (the recorder
  // writes it) and keeps outputs to print the call's output values in its
  // result block. Before the call lock is taken.
  template <typename Recorder, typename Outputs = std::nullptr_t>
  void Record(Recorder recorder, Outputs outputs = nullptr) {
    recording_.Begin(session(), recorder, outputs);
  }
  // The block prints the status list before the output values.
  void PrintStatusFirst() { recording_.PrintStatusFirst(); }
  // The call's result, after its result block.
  int Return(int result) { return recording_.End(result, status_); }

  // Fills the request's control part for the class (see PrepareCall).
  int Prepare(int callClass, ZQControlPart *part) {
    return PrepareCall(session(), control_, callClass, part, status_);
  }
  // The server-call step for one request and its reply.
  int Send(const ServerCall &call, void *request, const ReplyTaker &take = nullptr) {
    return CallServer(session(), control_, call, request, take, status_);
  }
  // The server-call step for a download in parts.
  bool Transfer(const ServerCall &call, ZQControlPart *part, void *request, PartKind kind,
                const ReplyTaker &take) {
    return TransferInParts(session(), control_, call, part, request, kind, take, status_);
  }

 private:
  static ZQStatusList *Reset(ZQStatusList *status) {
    if (status) ResetStatusList(status);
    return status;
  }

  ZQControlStruct *control_;
  ZQStatusList *status_;
  SessionPin pin_;
  CallRecording recording_;
};
