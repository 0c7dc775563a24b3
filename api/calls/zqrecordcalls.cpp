// ZQStartRecording and ZQStopRecording: the caller's switches of the
// session's command and result logs (zqreslog.h keeps the logs).
#include "zqalert.h"
#include "zqcallbase.h"

extern "C" int ZQStartRecording(ZQControlStruct *control, const char *commandLog, const char *resultLog,
                                ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  return StartRecording(call.session(), commandLog, resultLog);
}

extern "C" int ZQStopRecording(ZQControlStruct *control, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  StopRecording(call.session());
  return ZQRETURN_OK;
}
