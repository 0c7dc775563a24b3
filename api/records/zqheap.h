// zqheap.h: the library's own heap as the record code uses it: the
// allocation exports plus a text duplicate. The heap counts live blocks and
// can be told to fail an allocation, so that tests linked with the library's
// objects prove every path releases what it took and no failure leaves a
// half-built structure behind.
#pragma once

#include <stddef.h>

#include "zqalloc.h"

// A copy of text on the library's heap; null for a null text or when
// memory runs out.
char *ZQStrDup(const char *text);

// Blocks for records built by the thousand (a query's entries): small ones
// come from the pool of zqheappool.h, the rest from the run time; ZQFree
// and ZQRealloc take them like any other block. Null on failure.
void *ZQPoolMalloc(size_t size);
void *ZQPoolCalloc(size_t count, size_t itemSize);

// Takes a block of the C run time's heap (what the compression routines
// return) into the library heap, whose Free releases it from then on.
void *ZQHeapAdopt(void *block);

// Blocks allocated and not yet released.
long ZQHeapLiveBlocks();
// Makes the allocation after the next n succeed ones fail (n >= 0), or
// stops failing (n < 0).
void ZQHeapFailAfter(long n);
