// External sort of files of fixed-length records for the engine's result
// files: runs that fit the memory budget are sorted in memory, then merged
// in place, and duplicates can be dropped while the result is copied to a
// second file. Keys are raw bytes ("C"), 8-byte doubles ("E") or
// blank-padded decimal texts ("N"). Record numbers are 32-bit, so files of
// any practical size sort; the budget is a setting.
#pragma once

#include <stddef.h>
#include <stdint.h>

constexpr int kSortMaxKeys = 20;

struct SortKey {
  uint16_t start;  // 0-based
  uint16_t length;
  char type;
  int32_t descending;
};

struct SortDescription {
  uint16_t dupLength, dupStart;  // no duplicate removal when dupLength is 0
  SortKey keys[kSortMaxKeys];
  uint16_t keyCount;
  uint16_t recordLength;
};

// Reads an instruction text such as "S(1,10,C,A,12,8,E,D)F(FIX,24)" or
// "...DUPO(B10,6,5)F(FIX,10)"; 0, or 9045 when a 21st key begins.
unsigned short SortInstructions(const char *text, SortDescription *description);
// 0 when record x sorts strictly before record y, else 1.
int SortKeyCompare(const SortDescription *description, const unsigned char *x, const unsigned char *y);

// Sorts input into output (they may name the same file). With a duplicate
// key the input is rearranged too and the output keeps, of every run of
// records equal in those bytes, the one that sorted last. *count gets the
// records of the result, *status 0 or 9045 (open, size not a multiple of
// the record length, read, write, memory).
void s_1mains(const char *input, const char *output, const char *instructions, int32_t *count,
              unsigned short *status);

// Bytes one run holds in memory, its records and a 16-byte order entry
// (key prefix and pointer) for each; the default (16 MB) keeps
// 100,000-row result files of records up to 150 bytes to one run. Merging and duplicate removal add two 64 KB blocks.
// Values below 64 KB are raised to 64 KB.
void SetSortBudget(size_t bytes);
size_t SortBudget();
