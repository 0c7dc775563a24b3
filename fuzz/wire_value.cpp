// Field values: the value union of every data type and the field-value
// lists that carry them, under the protocol the first byte selects, each
// released with the caller's Free.
#include "wireharness.h"
#include "zqfree.h"
#include "zqxdrvalue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  fuzzwire::State state(fuzzwire::Protocol(data[0]));
  fuzzwire::RoundTrip(xdr_ZQValueStruct, data + 1, size - 1, FreeZQValueStruct);
  fuzzwire::RoundTrip(xdr_ZQFieldValueList, data + 1, size - 1, FreeZQFieldValueList);
  return 0;
}
