// Replies decode straight onto the library heap: what a call hands out, its
// Free releases, and the heap's count of live blocks stays exact across the
// wire. (The native builds of the wire routines keep their run time's own.)
#include <zqrpc.h>

#include "zqalloc.h"

namespace {
const bool kDecodedOnLibraryHeap = (xdr_set_allocator(ZQMalloc, ZQFree), true);
}  // namespace
