// zqheappool.h: small blocks for what the suite builds by the thousand: the
// records of the API (a query's entries: each entry's arrays and each text
// are blocks of their own, since the Free functions release them one by
// one) and the utility library's strings. The run time's heap takes a lock
// and walks its arenas for every block; these come from free lists of fixed
// sizes in one address range the pool reserves, so that a block's owner
// tells them from run-time blocks by address alone and every run-time block
// stays what it was. Each DLL linking the pool has its own.
#pragma once

#include <stddef.h>

// A block of the pool, or of the run time's heap when it is too large for
// the pool or the pool's range is used up; null when memory runs out.
void *PoolAllocate(size_t size);
// True for a block of the pool.
bool PoolOwns(const void *block);
// For blocks of the pool only: the bytes the block holds, at least the size
// it was asked for.
size_t PoolBlockSize(const void *block);
// For blocks of the pool only: PoolResize moves a block that outgrows its
// slot to the run time's heap.
void PoolRelease(void *block);
void *PoolResize(void *block, size_t size);
