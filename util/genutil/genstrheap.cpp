// The blocks behind CGNString's byte buffers; see genstrheap.h.
#include "genstrheap.h"

#include "zqheappool.h"

#include <cstdlib>
#include <cstring>

namespace genstrheap {

namespace {

// The record before the text: the room of the buffer, its top bit set for
// a buffer embedded in another block. A whole pointer's width keeps the
// text as aligned as the block.
struct Record {
  size_t nRoom;
};
static_assert(sizeof(Record) == kEmbedRecord);

constexpr size_t kEmbedded = ~(SIZE_MAX >> 1);

Record* RecordOf(const char* pBuffer)
{
  return reinterpret_cast<Record*>(const_cast<char*>(pBuffer)) - 1;
}

char* TextOf(void* pBlock, size_t nRoom)
{
  auto* pRecord = static_cast<Record*>(pBlock);
  pRecord->nRoom = nRoom;
  return reinterpret_cast<char*>(pRecord + 1);
}

}  // namespace

char* Allocate(size_t nBytes)
{
  if (nBytes > SIZE_MAX - sizeof(Record))
    return nullptr;
  void* pBlock = PoolAllocate(sizeof(Record) + nBytes);
  if (!pBlock)
    return nullptr;
  // A slot of the pool may hold more than was asked: a string growing by
  // appends fills it before it moves.
  return TextOf(pBlock, PoolOwns(pBlock) ? PoolBlockSize(pBlock) - sizeof(Record) : nBytes);
}

size_t Room(const char* pBuffer)
{
  return RecordOf(pBuffer)->nRoom & ~kEmbedded;
}

char* Resize(char* pBuffer, size_t nBytes, size_t nKeep)
{
  if (nBytes <= Room(pBuffer))
    return pBuffer;
  // Not realloc: the heap copies a moved block a byte at a time under Wine,
  // and all of it, where the run time's memcpy takes the bytes in use by
  // the dozen; and a block of the pool moves to a larger one of the pool.
  char* pNew = Allocate(nBytes);
  if (!pNew)
    return nullptr;
  memcpy(pNew, pBuffer, nKeep);
  Release(pBuffer);
  return pNew;
}

void Release(char* pBuffer)
{
  Record* pRecord = RecordOf(pBuffer);
  if (!(pRecord->nRoom & kEmbedded))
    ReleaseObject(pRecord);
}

char* Embed(void* pPlace, size_t nBytes)
{
  return TextOf(pPlace, nBytes | kEmbedded);
}

void* AllocateObject(size_t nBytes)
{
  return PoolAllocate(nBytes ? nBytes : 1);
}

void ReleaseObject(void* p)
{
  if (!p)
    return;
  if (PoolOwns(p))
    PoolRelease(p);
  else
    free(p);
}

}  // namespace genstrheap
