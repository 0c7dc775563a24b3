// ZQDecodeAlertMessage: the exported face of the alert message reader
// (zqalerttext.h). It needs a session only for the status list's texts
// and its recording.
#include "zqalert.h"
#include "zqalerttext.h"
#include "zqcallbase.h"
#include "zqrecorders.h"
#include "zqstatus.h"

namespace {

template <typename T>
void Clear(T *out) {
  if (out) *out = {};
}

unsigned Wanted(char **const outs[kAlertTexts]) {
  unsigned wanted = 0;
  for (int i = 0; i < kAlertTexts; i++)
    if (outs[i]) wanted |= 1u << i;
  return wanted;
}

}  // namespace

extern "C" int ZQDecodeAlertMessage(ZQControlStruct *control, const unsigned char *message, unsigned int length,
                                    ZQTimestamp *timestamp, int32_t *sourceType, int32_t *priority,
                                    char **alertText, char **sourceTag, char **serverName, char **serverAddress,
                                    char **formName, char **objectId, ZQStatusList *status) {
  char **outs[kAlertTexts] = {alertText, sourceTag, serverName, formName, objectId, serverAddress};
  for (char **out : outs) Clear(out);
  Clear(timestamp);
  Clear(sourceType);
  Clear(priority);
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record([&] { RecordDecodeAlertMessageCall(message, length); }, [&] {
    PrintDecodeAlertMessageOutputs(timestamp, sourceType, priority, alertText, sourceTag, serverName, serverAddress,
                                   formName, objectId);
  });

  AlertMessage decoded;
  int rc = DecodeAlertMessage(message, length, Wanted(outs), &decoded);
  if (rc) return AddStatus(status, ZQRETURN_ERROR, rc, nullptr);
  if (timestamp) *timestamp = decoded.timestamp;
  if (sourceType) *sourceType = decoded.sourceType;
  if (priority) *priority = decoded.priority;
  for (int i = 0; i < kAlertTexts; i++)
    if (outs[i]) *outs[i] = decoded.texts[i];
  return call.Result();
}
