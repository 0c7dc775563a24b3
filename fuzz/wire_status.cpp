// Status lists, which end every reply.
#include "wireharness.h"
#include "zqxdrctrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  fuzzwire::State state(fuzzwire::Protocol(data[0]));
  fuzzwire::RoundTrip(xdr_ZQStatusList, data + 1, size - 1);
  return 0;
}
