// The blocks behind CGNString's byte buffers. Each block records the bytes it
// holds, so a string growing by appends learns whether the next text still
// fits without asking the heap, which takes a lock on every call; small
// blocks come from the pool, so a list of short strings costs no heap call
// per item. A buffer pointer is the text; its record sits before it.
#pragma once

#include <cstddef>

namespace genstrheap {

// A buffer of at least nBytes bytes, or null.
char* Allocate(size_t nBytes);
// The bytes the buffer holds.
size_t Room(const char* pBuffer);
// A buffer of at least nBytes bytes holding the first nKeep bytes of
// pBuffer (nKeep at most both rooms), in place of pBuffer; null when memory
// runs out, pBuffer then unchanged.
char* Resize(char* pBuffer, size_t nBytes, size_t nKeep);
void Release(char* pBuffer);

// Bytes an embedded buffer needs before its text.
constexpr size_t kEmbedRecord = sizeof(size_t);
// Makes a buffer of nBytes bytes at pPlace, inside a block that something
// else owns (kEmbedRecord + nBytes bytes there): Release leaves it alone and
// Resize moves out of it.
char* Embed(void* pPlace, size_t nBytes);

// Blocks for CGNString objects themselves.
void* AllocateObject(size_t nBytes);
void ReleaseObject(void* p);

}  // namespace genstrheap
