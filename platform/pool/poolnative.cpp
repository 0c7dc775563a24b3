// The small-block pool of the native builds (test server, fuzzers, native
// benchmarks): the pool reserves its range with the system's calls, and the
// sanitizers watch the run time's blocks: every block is the run time's.
#include "zqheappool.h"

#include <cstdlib>

void *PoolAllocate(size_t size) { return malloc(size); }
bool PoolOwns(const void *) { return false; }
size_t PoolBlockSize(const void *) { return 0; }
void PoolRelease(void *) {}
void *PoolResize(void *, size_t) { return nullptr; }
