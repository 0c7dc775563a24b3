// A small hash table with separate chaining for the join planner's maps:
// caller-supplied hash and compare functions, growth by doubling, chains
// kept in key order, and iterators that notice any change of the table.
// Keys and values are words (numbers or pointers) the table does not own.
#pragma once

#include <stdint.h>

typedef uintptr_t HashWord;
typedef uint32_t (*HashFunction)(HashWord key);
typedef int (*HashCompare)(HashWord a, HashWord b);

struct HashEntry {
  HashWord key, value;
  HashEntry *next;
};

struct HashTable {
  uint32_t bucketCount;
  double loadFactor;
  int32_t entryCount;
  HashEntry **buckets;
  HashFunction hash;
  HashCompare compare;
  uint16_t changes;  // wraps; an iterator made before a change answers -3
};

enum HashIteratorKind : uint8_t { kHashKeys = 1, kHashValues = 2 };

struct HashIterator {
  HashIteratorKind kind;
  HashTable *table;
  uint32_t bucket;
  HashEntry *entry;
  uint16_t changes;
  int32_t left;
};

// bucketCount 0 means 13, a negative load percentage 75; no hash function
// hashes the key itself, no compare function orders by key a - key b.
// None when memory runs out.
HashTable *HashCreate(uint32_t bucketCount, int loadPercent, HashFunction hash, HashCompare compare);
void HashDestroy(HashTable *table);
// 0; -1 for no table or no memory. A present key gets the new value and
// hands out the old one; a new key hands out 0.
int HashPut(HashTable *table, HashWord key, HashWord value, HashWord *oldValue);
// 0 found; -1 no table or no out value; -2 empty table or key not present.
int HashGet(HashTable *table, HashWord key, HashWord *value);
int HashRemove(HashTable *table, HashWord key, HashWord *value);
int HashContains(HashTable *table, HashWord key);
int32_t HashCount(const HashTable *table);

HashIterator *HashKeyIterator(HashTable *table);
HashIterator *HashValueIterator(HashTable *table);
// 0 with the next key or value (bucket by bucket, in key order within one);
// -2 none left; -3 the table changed since the iterator was made; -1 for
// an out parameter the iterator's kind does not give.
int HashNext(HashIterator *iterator, HashIteratorKind kind, HashWord *out);
void HashFreeIterator(HashIterator *iterator);

// The text hash and compare that callers pass for zero-terminated names: a
// missing text orders before any text.
uint32_t HashText(HashWord text);
int HashCompareText(HashWord a, HashWord b);
