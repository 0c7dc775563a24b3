// zqxmlcall.h: the forms of the XML calls. Each forwards to the optional
// XML library in one of four forms: parser calls find the session and make
// its parser once; reading calls only bind; writing calls (the push and
// pull calls too) bind and initialise the parser; Free calls do nothing
// without the library. None resets the caller's status list or takes the
// call lock: the library adds its messages to the list as the caller
// passed it. A library warning returns as 0 and stays in the list. When
// the control record's session records, a call writes its command before
// it forwards (the recorder) and its block after (with the outputs, when
// it succeeded); a control record without a session records nothing.
#pragma once

#include "zqapi.h"
#include "zqsession.h"
#include "zqstatus.h"
#include "zqxml.h"
#include "../support/zqreslog.h"
#include "../support/zqxmlbind.h"

namespace xmlcall {

template <typename... A>
int Call(XMLLibraryFunction function, A... args) {
  return reinterpret_cast<int (*)(A...)>(XMLLibraryEntry(function))(args...);
}

inline int Fold(int result) { return result <= ZQRETURN_WARNING ? ZQRETURN_OK : result; }

// False after adding 8953 (with *result what the list then holds) when
// the library cannot be bound.
inline bool Bound(ZQStatusList *status, int *result) {
  if (BindXMLLibrary() == 0) return true;
  *result = AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_XML_LIBRARY, nullptr);
  return false;
}

// The recording of one XML call, when the control record's session
// records; found without a message when there is none.
class Recorded {
 public:
  template <typename Recorder, typename Outputs>
  Recorded(ZQControlStruct *control, Recorder recorder, Outputs outputs) : pin_(control, nullptr, false) {
    if (pin_) recording_.Begin(*pin_.get(), recorder, outputs);
  }
  // Writes the block and returns the result unchanged.
  int End(int result, const ZQStatusList *status) { return recording_.End(result, status); }

 private:
  SessionPin pin_;
  CallRecording recording_;
};

template <typename Recorder, typename Outputs, typename... A>
int ParserCall(XMLLibraryFunction function, ZQControlStruct *control, Recorder recorder, Outputs outputs,
               ZQStatusList *status, A... args) {
  SessionPin pin(control, status);
  if (!pin) return ZQRETURN_FATAL;
  Recorded recorded(control, recorder, outputs);
  ZQXMLParserHandle *parser = &pin.get()->xmlParser;
  int result = 0;
  if (!*parser) {
    if (!Bound(status, &result)) return recorded.End(result, status);
    if ((result = Call(kXMLInitXMLParser, status)) >= ZQRETURN_ERROR) return recorded.End(result, status);
    if ((result = Call(kXMLCreateXMLParserHandle, parser, status)) >= ZQRETURN_ERROR)
      return recorded.End(result, status);
  }
  if (!Bound(status, &result)) return recorded.End(result, status);
  return recorded.End(Fold(Call(function, parser, args..., status)), status);
}

// Reading calls only bind; writing calls (the push and pull calls too)
// also initialise the parser first.
template <typename Recorder, typename Outputs, typename... A>
int Forwarded(bool initParser, XMLLibraryFunction function, ZQControlStruct *control, Recorder recorder,
              Outputs outputs, ZQStatusList *status, A... args) {
  Recorded recorded(control, recorder, outputs);
  int result = 0;
  if (!Bound(status, &result)) return recorded.End(result, status);
  if (initParser && (result = Call(kXMLInitXMLParser, status)) >= ZQRETURN_ERROR) return recorded.End(result, status);
  return recorded.End(Fold(Call(function, args..., status)), status);
}

template <typename... A>
int ReadingCall(A... args) {
  return Forwarded(false, args...);
}

template <typename... A>
int WritingCall(A... args) {
  return Forwarded(true, args...);
}

}  // namespace xmlcall
