// Folding grouped records (see sqlgroup.h).
#include "sqlgroup.h"

#include <string.h>

#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlselection.h"
#include "sqlsort.h"

namespace {

using Status = unsigned short;

struct NumericText {
  ParseNode node{};
  char text[1100];
  NumericText(const unsigned char *bytes, SDWORD width) {
    memcpy(text, bytes, size_t(width));
    size_t n = size_t(width);
    while (n > 0 && text[n - 1] == ' ') n--;
    text[n] = '\0';
    node.valueType = SQL_NUMERIC;
    node.value.text = text;
  }
};

// selection: MIN or MAX of selection values, held as their indexes.
Status FoldField(ParseNode &agg, bool selection, unsigned char *acc, const unsigned char *next, double *count) {
  auto &ag = agg.node.aggregate;
  SDWORD width = ag.length;
  if (next[width] != ' ') return kOdbcOk;
  if (acc[width] != ' ') {
    memcpy(acc, next, size_t(width) + 1);
    *count = 1.0;
    return kOdbcOk;
  }
  SWORD type = agg.valueType;
  bool number = type == SQL_INTEGER || type == SQL_DOUBLE || selection;
  bool bytesType = !selection && (type == SQL_CHAR || type == SQL_DATE || type == SQL_TIME || type == SQL_TIMESTAMP);
  double a, b;
  memcpy(&a, acc, 8);
  memcpy(&b, next, 8);
  switch (ag.function) {
    case AGG_COUNT:
    case AGG_SUM:
    case AGG_AVG:
      if (number) {
        a += b;
        memcpy(acc, &a, 8);
        if (ag.function == AGG_AVG) *count += 1.0;
        return kOdbcOk;
      }
      if (ag.function == AGG_SUM && type == SQL_NUMERIC) {
        NumericText x(acc, width), y(next, width);
        ParseNode sum{};
        char out[1100], w[3][1100];
        sum.valueType = SQL_NUMERIC;
        sum.value.text = out;
        if (Status rc = NumericAlgebra(&sum, &x.node, OP_PLUS, &y.node, w[0], w[1], w[2])) return rc;
        size_t n = strlen(out);
        if (n > size_t(width)) return kOdbcOutOfRange;
        memcpy(acc, out, n);
        memset(acc + n, ' ', size_t(width) - n);
        return kOdbcOk;
      }
      return kSqlInternal;
    case AGG_MAX:
    case AGG_MIN: {
      bool replace;
      if (bytesType) {
        int c = memcmp(next, acc, size_t(width));
        replace = ag.function == AGG_MAX ? c > 0 : c < 0;
      } else if (number) {
        replace = ag.function == AGG_MAX ? !(a >= b) : a > b;
      } else if (type == SQL_NUMERIC) {
        NumericText x(acc, width), y(next, width);
        ParseNode truth{};
        truth.valueType = SQL_INTEGER;
        if (Status rc = NumericCompare(&truth, &x.node, ag.function == AGG_MAX ? OP_LESS : OP_GREATER, &y.node))
          return rc;
        replace = truth.value.number == 1.0;
      } else {
        return kSqlInternal;
      }
      if (replace) memcpy(acc, next, size_t(width));
      return kOdbcOk;
    }
    default:
      return kOdbcOk;
  }
}

}  // namespace

GroupAggregates::GroupAggregates(ParseNode *tree, SDWORD first) : tree_(tree) {
  for (SDWORD a = first; a >= 0; a = tree[a].node.aggregate.next) {
    list_.push_back(a);
    selection_.push_back(SelectionSource(tree, a) >= 0);
  }
}

Status GroupAggregates::Start(const unsigned char *record, double *counts) const {
  for (size_t i = 0; i < list_.size(); i++) {
    auto &ag = tree_[list_[i]].node.aggregate;
    unsigned char marker = record[size_t(ag.groupPosition - 1 + ag.length)];
    if (marker != ' ' && marker != 'N') return kSqlCannotGroup;
    counts[i] = marker == ' ' ? 1.0 : 0.0;
  }
  return kOdbcOk;
}

Status GroupAggregates::Fold(unsigned char *acc, const unsigned char *next, double *counts) const {
  for (size_t i = 0; i < list_.size(); i++) {
    ParseNode &agg = tree_[list_[i]];
    size_t at = size_t(agg.node.aggregate.groupPosition - 1);
    if (Status rc = FoldField(agg, selection_[i], acc + at, next + at, &counts[i])) return rc;
  }
  return kOdbcOk;
}

void GroupAggregates::Finish(unsigned char *acc, const double *counts) const {
  for (size_t i = 0; i < list_.size(); i++) {
    auto &ag = tree_[list_[i]].node.aggregate;
    unsigned char *field = acc + ag.groupPosition - 1;
    if (ag.function == AGG_AVG && field[ag.length] == ' ') {
      double v;
      memcpy(&v, field, 8);
      v /= counts[i];
      memcpy(field, &v, 8);
    }
  }
}

GroupTable::GroupTable(ParseNode *tree, SDWORD select)
    : aggregates_(tree, tree[select].node.select.aggregates),
      keyLength_(size_t(tree[select].node.select.sortKeyLength)),
      recordLength_(size_t(tree[select].node.select.sortRecordLength)) {}

Status GroupTable::Add(const unsigned char *record, bool *taken) {
  *taken = false;
  std::string_view key(reinterpret_cast<const char *>(record), keyLength_);
  auto found = index_.find(key);
  if (found != index_.end()) {
    Group &g = groups_[found->second];
    *taken = true;
    return aggregates_.Fold(g.record.get(), record, g.counts.get());
  }
  // A group's record, its counts and its share of the hash table.
  const size_t cost = recordLength_ + aggregates_.count() * sizeof(double) + keyLength_ + 64;
  if (bytes_ + cost > SortBudget()) return kOdbcOk;
  Group g{std::make_unique<unsigned char[]>(recordLength_), std::make_unique<double[]>(aggregates_.count())};
  memcpy(g.record.get(), record, recordLength_);
  if (Status rc = aggregates_.Start(g.record.get(), g.counts.get())) return rc;
  index_.emplace(std::string_view(reinterpret_cast<const char *>(g.record.get()), keyLength_), groups_.size());
  groups_.push_back(std::move(g));
  bytes_ += cost;
  *taken = true;
  return kOdbcOk;
}

bool GroupTable::WriteGroups(SqlFile &file, int32_t *written) {
  *written = 0;
  for (Group &g : groups_) {
    aggregates_.Finish(g.record.get(), g.counts.get());
    if (!file.Write(g.record.get(), recordLength_)) return false;
    ++*written;
  }
  return true;
}
