// Qualifications: the recursive tree of conditions and operands.
#include "wireharness.h"
#include "zqxdrqual.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  fuzzwire::State state(fuzzwire::Protocol(data[0]));
  fuzzwire::RoundTrip(xdr_ZQQualifierStruct, data + 1, size - 1);
  return 0;
}
