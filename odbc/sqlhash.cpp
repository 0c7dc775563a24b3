// Hash table with sorted chains (see sqlhash.h).
#include "sqlhash.h"

#include <stdlib.h>
#include <string.h>

namespace {

uint32_t IdentityHash(HashWord key) { return uint32_t(key); }

int DifferenceCompare(HashWord a, HashWord b) { return int(int32_t(uint32_t(a) - uint32_t(b))); }

// The entry with the key, or none; *previous is the entry after which a new
// key belongs (none: at the head of its bucket).
HashEntry *Search(const HashTable *table, HashWord key, uint32_t *bucket, HashEntry **previous) {
  *bucket = table->hash(key) % table->bucketCount;
  *previous = nullptr;
  HashEntry *e = table->buckets[*bucket];
  while (e && table->compare(e->key, key) < 0) {
    *previous = e;
    e = e->next;
  }
  return e && table->compare(e->key, key) == 0 ? e : nullptr;
}

void Link(HashTable *table, HashEntry *entry) {
  uint32_t bucket;
  HashEntry *previous;
  Search(table, entry->key, &bucket, &previous);
  HashEntry **at = previous ? &previous->next : &table->buckets[bucket];
  entry->next = *at;
  *at = entry;
}

bool Grow(HashTable *table) {
  HashTable *bigger = HashCreate(table->bucketCount * 2, int(table->loadFactor * 100.0), table->hash,
                                 table->compare);
  if (!bigger) return false;
  for (uint32_t b = 0; b < table->bucketCount; b++) {
    for (HashEntry *e = table->buckets[b], *next; e; e = next) {
      next = e->next;
      Link(bigger, e);
    }
    table->buckets[b] = nullptr;
  }
  free(table->buckets);
  table->bucketCount = bigger->bucketCount;
  table->buckets = bigger->buckets;
  free(bigger);
  return true;
}

HashIterator *MakeIterator(HashTable *table, HashIteratorKind kind) {
  if (!table) return nullptr;
  auto *it = static_cast<HashIterator *>(calloc(1, sizeof(HashIterator)));
  if (!it) return nullptr;
  it->kind = kind;
  it->table = table;
  it->entry = table->buckets[0];
  it->changes = table->changes;
  it->left = table->entryCount;
  return it;
}

}  // namespace

HashTable *HashCreate(uint32_t bucketCount, int loadPercent, HashFunction hash, HashCompare compare) {
  auto *table = static_cast<HashTable *>(calloc(1, sizeof(HashTable)));
  if (!table) return nullptr;
  table->bucketCount = bucketCount ? bucketCount : 13;
  table->loadFactor = (loadPercent < 0 ? 75 : loadPercent) / 100.0;
  table->buckets = static_cast<HashEntry **>(calloc(table->bucketCount, sizeof(HashEntry *)));
  if (!table->buckets) {
    free(table);
    return nullptr;
  }
  table->hash = hash ? hash : IdentityHash;
  table->compare = compare ? compare : DifferenceCompare;
  return table;
}

void HashDestroy(HashTable *table) {
  if (!table) return;
  for (uint32_t b = 0; b < table->bucketCount; b++)
    for (HashEntry *e = table->buckets[b], *next; e; e = next) {
      next = e->next;
      free(e);
    }
  free(table->buckets);
  free(table);
}

int HashPut(HashTable *table, HashWord key, HashWord value, HashWord *oldValue) {
  if (!table) return -1;
  uint32_t bucket;
  HashEntry *previous;
  if (HashEntry *e = Search(table, key, &bucket, &previous)) {
    if (oldValue) *oldValue = e->value;
    e->value = value;
    table->changes++;
    return 0;
  }
  auto *e = static_cast<HashEntry *>(malloc(sizeof(HashEntry)));
  if (!e) return -1;
  e->key = key;
  e->value = value;
  HashEntry **at = previous ? &previous->next : &table->buckets[bucket];
  e->next = *at;
  *at = e;
  table->entryCount++;
  table->changes++;
  if (oldValue) *oldValue = 0;
  if (uint32_t(double(table->entryCount) * table->loadFactor) > table->bucketCount && !Grow(table)) return -1;
  return 0;
}

int HashGet(HashTable *table, HashWord key, HashWord *value) {
  if (!table || !value) return -1;
  if (table->entryCount == 0) return -2;
  uint32_t bucket;
  HashEntry *previous;
  HashEntry *e = Search(table, key, &bucket, &previous);
  if (!e) return -2;
  *value = e->value;
  return 0;
}

int HashRemove(HashTable *table, HashWord key, HashWord *value) {
  if (!table) return -1;
  if (table->entryCount == 0) return -2;
  uint32_t bucket;
  HashEntry *previous;
  HashEntry *e = Search(table, key, &bucket, &previous);
  if (!e) return -2;
  (previous ? previous->next : table->buckets[bucket]) = e->next;
  if (value) *value = e->value;
  free(e);
  table->entryCount--;
  table->changes++;
  return 0;
}

int HashContains(HashTable *table, HashWord key) {
  if (!table) return -1;
  if (table->entryCount == 0) return -2;
  uint32_t bucket;
  HashEntry *previous;
  return Search(table, key, &bucket, &previous) ? 0 : -2;
}

int32_t HashCount(const HashTable *table) { return table ? table->entryCount : -1; }

HashIterator *HashKeyIterator(HashTable *table) { return MakeIterator(table, kHashKeys); }

HashIterator *HashValueIterator(HashTable *table) { return MakeIterator(table, kHashValues); }

int HashNext(HashIterator *it, HashIteratorKind kind, HashWord *out) {
  if (!it) return -2;
  if (it->kind != kind) return -1;
  if (it->changes != it->table->changes) return -3;
  if (it->left <= 0) return -2;
  while (!it->entry) {
    if (++it->bucket >= it->table->bucketCount) return -2;
    it->entry = it->table->buckets[it->bucket];
  }
  *out = kind == kHashKeys ? it->entry->key : it->entry->value;
  it->entry = it->entry->next;
  it->left--;
  return 0;
}

void HashFreeIterator(HashIterator *iterator) { free(iterator); }

uint32_t HashText(HashWord text) {
  uint32_t h = 0;
  for (const signed char *c = reinterpret_cast<const signed char *>(text); c && *c; c++) {
    h = (h << 4) + uint32_t(int32_t(*c));
    if (uint32_t g = h & 0xF0000000u) h = (h ^ (g >> 24)) & ~g;
  }
  return h;
}

int HashCompareText(HashWord a, HashWord b) {
  const char *x = reinterpret_cast<const char *>(a), *y = reinterpret_cast<const char *>(b);
  if (!x || !y) return (x != nullptr) - (y != nullptr);
  return strcmp(x, y);
}
