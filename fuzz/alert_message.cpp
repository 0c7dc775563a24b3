// Alert messages as a registered client receives them from the network:
// the text form or the "2059"-headed compressed form, every text asked
// for. The input is copied to a block of exactly its size, so a read past
// the message's length is a fault here.
#include <cstdlib>
#include <cstring>

#include "zqalerttext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  void *message = malloc(size ? size : 1);
  if (size) memcpy(message, data, size);
  AlertMessage decoded;
  if (DecodeAlertMessage(message, size, ~0u, &decoded) == 0) FreeAlertMessage(&decoded);
  free(message);
  return 0;
}
