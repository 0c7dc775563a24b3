// Compressed XDR blocks (see zqblockcode.h). A block that inflates to more
// bytes than the record uses is refused too: its count said something else.
#include "zqblockcode.h"

#include <stdlib.h>

#include "utlcomp.h"
#include "../wire/zqwirestate.h"
#include "../wire/zqxdrentlist.h"

namespace {
constexpr int kCannotDecode = 9009;
}  // namespace

int DecodeCompressedXdr(xdrproc_t code, const unsigned char *bytes, uint32_t length, void *result) {
  char *plain = nullptr;
  unsigned int plainLength = 0;
  int rc = UtlUncompressBuffer(reinterpret_cast<const char *>(bytes), static_cast<int>(length), &plain, &plainLength);
  if (rc != 0) {
    free(plain);
    return rc;
  }
  // Bytes that are no compressed container are taken as they are.
  const char *data = plain ? plain : reinterpret_cast<const char *>(bytes);
  u_int size = plain ? plainLength : length;
  XDR xdrs;
  xdrmem_create(&xdrs, const_cast<char *>(data), size, XDR_DECODE);
  bool ok = code(&xdrs, result) && xdr_getpos(&xdrs) == size;
  xdr_destroy(&xdrs);
  free(plain);
  if (ok) return 0;
  xdr_free(code, static_cast<char *>(result));
  return kCannotDecode;
}

int DecodeEntryBlock(const unsigned char *bytes, uint32_t length, ZQEntryListFieldValueList *entries) {
  // Blocks are read after their query, perhaps on a thread that serves no
  // session: their texts then pass unconverted.
  ZQWireState plain{0, 0, false, false, 11};
  bool borrowed = CurrentWireState() == nullptr;
  if (borrowed) SetCurrentWireState(&plain);
  int rc = DecodeCompressedXdr(reinterpret_cast<xdrproc_t>(xdr_ZQEntryListFieldValueList), bytes, length, entries);
  if (borrowed) SetCurrentWireState(nullptr);
  return rc;
}
