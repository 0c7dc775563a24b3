// The join planner's hash table: growth, replacement, iterators that notice
// changes, and the text hash and compare.
#include <string.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "sqlhash.h"

namespace sqlhashtest {

int hashCalls;
uint32_t CountingHash(HashWord key) {
  hashCalls++;
  return uint32_t(key);
}

TEST(HashTable, NineteenthEntryDoublesThirteenBuckets) {
  HashTable *t = HashCreate(0, -1, nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->bucketCount, 13u);
  for (HashWord k = 1; k <= 18; k++) ASSERT_EQ(HashPut(t, k * 7, k, nullptr), 0);
  EXPECT_EQ(t->bucketCount, 13u);  // 18 x .75 = 13.5 cuts to 13: not above
  HashIterator *older = HashKeyIterator(t);
  ASSERT_EQ(HashPut(t, 19 * 7, 19, nullptr), 0);
  EXPECT_EQ(t->bucketCount, 26u);
  EXPECT_EQ(HashCount(t), 19);
  for (HashWord k = 1; k <= 19; k++) {
    HashWord v = 0;
    EXPECT_EQ(HashGet(t, k * 7, &v), 0) << k;
    EXPECT_EQ(v, k);
  }
  HashWord out;
  EXPECT_EQ(HashNext(older, kHashKeys, &out), -3);
  HashFreeIterator(older);
  HashDestroy(t);
}

TEST(HashTable, PutReplacesGetRemoveContains) {
  HashTable *t = HashCreate(5, 75, nullptr, nullptr);
  HashWord old = 99;
  EXPECT_EQ(HashPut(t, 4, 40, &old), 0);
  EXPECT_EQ(old, 0u);
  EXPECT_EQ(HashPut(t, 4, 41, &old), 0);
  EXPECT_EQ(old, 40u);
  EXPECT_EQ(HashCount(t), 1);
  HashWord v;
  EXPECT_EQ(HashGet(t, 4, nullptr), -1);
  EXPECT_EQ(HashGet(t, 9, &v), -2);
  EXPECT_EQ(HashContains(t, 4), 0);
  EXPECT_EQ(HashRemove(t, 4, &v), 0);
  EXPECT_EQ(v, 41u);
  EXPECT_EQ(HashRemove(t, 4, &v), -2);
  EXPECT_EQ(HashContains(t, 4), -2);
  EXPECT_EQ(HashCount(nullptr), -1);
  EXPECT_EQ(HashPut(nullptr, 1, 1, nullptr), -1);
  EXPECT_EQ(HashGet(nullptr, 1, &v), -1);
  EXPECT_EQ(HashRemove(nullptr, 1, &v), -1);
  EXPECT_EQ(HashContains(nullptr, 1), -1);
  HashDestroy(t);
  HashDestroy(nullptr);
}

TEST(HashTable, EmptyTableAnswersWithoutHashing) {
  HashTable *t = HashCreate(0, -1, CountingHash, nullptr);
  hashCalls = 0;
  HashWord v;
  EXPECT_EQ(HashGet(t, 3, &v), -2);
  EXPECT_EQ(HashContains(t, 3), -2);
  EXPECT_EQ(HashRemove(t, 3, &v), -2);
  EXPECT_EQ(hashCalls, 0);
  HashDestroy(t);
}

TEST(HashTable, IteratorsGiveEveryEntryInKeyOrderWithinABucket) {
  HashTable *t = HashCreate(3, 10, nullptr, nullptr);  // no growth: long chains
  const HashWord keys[] = {9, 3, 6, 1, 4, 7, 2, 8, 5};
  for (HashWord k : keys) HashPut(t, k, k * 10, nullptr);
  HashIterator *it = HashKeyIterator(t);
  std::string order;
  HashWord k;
  while (HashNext(it, kHashKeys, &k) == 0) order += char('0' + k);
  EXPECT_EQ(order, "369147258");  // bucket 0, 1, 2; each sorted
  EXPECT_EQ(HashNext(it, kHashKeys, &k), -2);
  EXPECT_EQ(HashNext(it, kHashValues, &k), -1);
  HashFreeIterator(it);
  it = HashValueIterator(t);
  std::set<HashWord> values;
  while (HashNext(it, kHashValues, &k) == 0) values.insert(k);
  EXPECT_EQ(values.size(), 9u);
  HashRemove(t, 5, nullptr);
  EXPECT_EQ(HashNext(it, kHashValues, &k), -3);
  HashFreeIterator(it);
  EXPECT_EQ(HashNext(nullptr, kHashKeys, &k), -2);
  EXPECT_EQ(HashKeyIterator(nullptr), nullptr);
  HashDestroy(t);
}

TEST(HashTable, TextKeys) {
  EXPECT_EQ(HashText(HashWord("")), 0u);
  EXPECT_EQ(HashText(HashWord("A")), 65u);
  EXPECT_EQ(HashText(HashWord("AB")), 65u * 16 + 66);
  // Long texts fold their top four bits back in and stay below 2^28.
  EXPECT_LT(HashText(HashWord("a rather long column name of a form")), 0x10000000u);
  EXPECT_LT(HashCompareText(0, HashWord("")), 0);
  EXPECT_EQ(HashCompareText(0, 0), 0);
  EXPECT_GT(HashCompareText(HashWord("b"), HashWord("a")), 0);
  HashTable *t = HashCreate(0, -1, HashText, HashCompareText);
  char a[] = "Status", b[] = "Status";
  HashPut(t, HashWord(a), 1, nullptr);
  EXPECT_EQ(HashContains(t, HashWord(b)), 0);  // by text, not by address
  HashDestroy(t);
}

}  // namespace sqlhashtest
