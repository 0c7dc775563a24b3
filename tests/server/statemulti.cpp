// Multiple entries (67), attachment data (80) and bulk transactions (134)
// of the stateful mode.
#include "state.h"
#include "stateentry.h"

namespace testserver {

bool State::GetMultipleEntries(Request &, const ZQControlPart &, Answer *a) {
  a->Fail(kUnsupported, "Not served yet");
  return true;
}

bool State::GetEntryBlob(Request &, const ZQControlPart &, Answer *a) {
  a->Fail(kUnsupported, "Not served yet");
  return true;
}

bool State::BulkTransaction(Request &, const ZQControlPart &, Answer *a) {
  a->Fail(kUnsupported, "Not served yet");
  return true;
}

}  // namespace testserver
