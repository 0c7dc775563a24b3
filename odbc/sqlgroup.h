// Folding the records of a grouped SELECT (key fields, then one field per
// aggregate, as the sort file holds them) into one record per group: the
// five aggregates over record fields, and a table of groups held in memory
// while the rows are read, so that most rows are folded where they are
// read instead of being written, sorted and read back.
#pragma once

#include <stdint.h>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sqlfile.h"
#include "sqltree.h"

// The aggregates of a SELECT over records of its sort file. A group's
// state is its record, whose aggregate fields accumulate, and a count per
// aggregate for AVG.
class GroupAggregates {
 public:
  GroupAggregates(ParseNode *tree, SDWORD first);
  size_t count() const { return list_.size(); }
  // The first record of a group: counts set; 9045 for a broken marker.
  unsigned short Start(const unsigned char *record, double *counts) const;
  // Folds the aggregate fields of next into acc.
  unsigned short Fold(unsigned char *acc, const unsigned char *next, double *counts) const;
  // AVG fields become their sums divided by their counts.
  void Finish(unsigned char *acc, const double *counts) const;

 private:
  ParseNode *tree_;
  std::vector<SDWORD> list_;
  std::vector<bool> selection_;  // MIN and MAX of selection values, held as indexes
};

// The groups met so far, by the bytes of their key (the first keyLength
// bytes of a record). It holds no more than the sort's budget: a record of
// a group it has not met once it is full is left to the caller, which
// writes it to the sort file. The finished records of its groups fold as
// groups of one record each, so they go to the sort file beside the rows
// left to it, whose groups are apart from them.
class GroupTable {
 public:
  GroupTable(ParseNode *tree, SDWORD select);
  // *taken: whether the record went into a group of the table.
  unsigned short Add(const unsigned char *record, bool *taken);
  // Each group's finished record; false when a write fails.
  bool WriteGroups(SqlFile &file, int32_t *written);

 private:
  struct Group {
    std::unique_ptr<unsigned char[]> record;
    std::unique_ptr<double[]> counts;
  };
  GroupAggregates aggregates_;
  size_t keyLength_, recordLength_, bytes_ = 0;
  std::vector<Group> groups_;
  std::unordered_map<std::string_view, size_t> index_;  // keys point into the groups' records
};
