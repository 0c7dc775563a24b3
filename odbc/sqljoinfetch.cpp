// The join fetch (see sqljoinplan.h). Each form is read once, with the
// restrictions its table took and the conditions that read it alone, into
// a list of bookmarks; two sides are joined by a flat hash table of the
// right side's key values when an equality relates a column of each side,
// else by a nested loop. A pair is kept when its key equalities and the
// rest of its join's conditions are TRUE; the joined rows come in the
// order of the left side, then of the right. The WHERE clause is applied
// whole here. Rows are bookmark tuples, so values are read from the tables
// only when a condition, a key or the result needs them. The two sides of
// the last join are held and its pairs found one at a time as the rows
// are fetched, so the first row comes without the whole join being made.
// What a join holds (sides, hash tables, the rows kept for an ORDER BY) is
// counted against the join budget, past which it fails with 9001.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "isamfetch.h"
#include "isaminfo.h"
#include "odbcmsg.h"
#include "sqleval.h"
#include "sqlexec.h"
#include "sqljoinplan.h"
#include "sqlselection.h"

namespace {

using Status = unsigned short;

// Joined rows of a subtree: its tables and one bookmark per table and row.
struct Relation {
  std::vector<IsamTable *> tables;
  std::vector<int32_t> rows;
  size_t Count() const { return tables.empty() ? 0 : rows.size() / tables.size(); }
};

// A key equality: a column of the left side against one of the right.
struct Key {
  SDWORD comparison, left, right;
};

// The rows of one side by key hash in flat arrays, about 12 bytes a row:
// a power-of-two array of chain heads, and per row the next row of its
// chain and its key's hash. Chains are linked from the last row down, so
// each runs in row order; a chain's rows of other hashes are passed over
// by their saved hash, and a pair found still has its equalities checked.
// A row with a NULL key equals nothing and is in no chain.
struct RowHash {
  std::vector<int32_t> heads, next;
  std::vector<uint32_t> hashes;
  uint32_t mask = 0;

  void Reset(size_t rows) {
    size_t size = 1;
    while (size < rows) size *= 2;
    heads.assign(size, -1);
    next.assign(rows, -1);
    hashes.assign(rows, 0);
    mask = uint32_t(size - 1);
  }
  size_t Bytes() const { return (heads.size() + next.size() + hashes.size()) * sizeof(int32_t); }
  // Rows must be added from the last to the first.
  void Add(int32_t row, uint32_t hash) {
    hashes[size_t(row)] = hash;
    next[size_t(row)] = std::exchange(heads[hash & mask], row);
  }
  // The first row of the hash, or the row after row; -1 at the end.
  int32_t First(uint32_t hash) const { return Skip(heads[hash & mask], hash); }
  int32_t After(int32_t row, uint32_t hash) const { return Skip(next[size_t(row)], hash); }
  void Release() { *this = RowHash{}; }

 private:
  int32_t Skip(int32_t row, uint32_t hash) const {
    while (row >= 0 && hashes[size_t(row)] != hash) row = next[size_t(row)];
    return row;
  }
};

// Values that compare equal share a class and a hash: numbers by their
// double, texts by their bytes without trailing blanks, dates and
// timestamps as timestamps.
int ValueClass(SWORD valueType) {
  switch (valueType) {
    case SQL_INTEGER: case SQL_DOUBLE: case SQL_NUMERIC: return 1;
    case SQL_CHAR: return 2;
    case SQL_DATE: case SQL_TIMESTAMP: return 3;
    case SQL_TIME: return 4;
    default: return 0;
  }
}

uint32_t Mix(uint32_t h, const void *bytes, size_t n) {
  const unsigned char *p = static_cast<const unsigned char *>(bytes);
  for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 16777619u;
  return h;
}

uint32_t ValueHash(uint32_t h, const ParseNode &n) {
  switch (n.valueType) {
    case SQL_INTEGER: case SQL_DOUBLE: case SQL_NUMERIC: {
      double d = n.valueType == SQL_NUMERIC ? strtod(n.value.text, nullptr) : n.value.number;
      if (d == 0) d = 0;  // -0 and 0 are equal
      return Mix(h, &d, sizeof d);
    }
    case SQL_CHAR:
      if (n.fetchKind == kSelectionValue) return Mix(h, &n.fetchLength, sizeof n.fetchLength);
    {
      // Texts compare blank-padded: trailing blanks do not count.
      size_t length = strlen(n.value.text);
      while (length > 0 && n.value.text[length - 1] == ' ') length--;
      return Mix(h, n.value.text, length);
    }
    case SQL_DATE: case SQL_TIMESTAMP: {
      TIMESTAMP_STRUCT t = n.valueType == SQL_DATE ? ConvertDateToTimestamp(n.value.date) : n.value.timestamp;
      uint32_t parts[] = {uint32_t(t.year), t.month, t.day, t.hour, t.minute, t.second, t.fraction};
      return Mix(h, parts, sizeof parts);
    }
    default: {
      uint32_t parts[] = {n.value.time.hour, n.value.time.minute, n.value.time.second};
      return Mix(h, parts, sizeof parts);
    }
  }
}

// Positions each table on its bookmark, or marks it as standing on the
// NULL row of an outer join (bookmark -1).
Status PlaceTables(StatementRecord &st, IsamTable *const *tables, const int32_t *bookmarks, size_t width) {
  auto &nulls = st.join.nullTables;
  for (size_t i = 0; i < width; i++) {
    auto at = std::find(nulls.begin(), nulls.end(), tables[i]);
    if (bookmarks[i] < 0) {
      if (at == nulls.end()) nulls.push_back(tables[i]);
      continue;
    }
    if (at != nulls.end()) nulls.erase(at);
    if (Status rc = ISAMPosition(tables[i], bookmarks[i])) {
      ISAMGetErrorMessage(tables[i]->connection, st.isamMessage);
      return rc;
    }
  }
  return kOdbcOk;
}

// Whether a conjunct is a column = column equality that the hash can
// join on.
bool KeyEquality(const ParseNode *t, SDWORD q) {
  const ParseNode &n = t[q];
  if (n.kind != NODE_COMPARISON || n.node.comparison.op != OP_EQUAL) return false;
  const ParseNode &l = t[n.node.comparison.left], &r = t[n.node.comparison.right];
  if (l.kind != NODE_COLUMN || r.kind != NODE_COLUMN) return false;
  if (l.node.column.column == kSerialQualColumnNumber || r.node.column.column == kSerialQualColumnNumber) return false;
  if (!ValueClass(l.valueType) || ValueClass(l.valueType) != ValueClass(r.valueType)) return false;
  // A selection equals a text by index, which a hash of the text misses.
  bool ls = SelectionSource(t, n.node.comparison.left) >= 0, rs = SelectionSource(t, n.node.comparison.right) >= 0;
  return ls == rs;
}

std::atomic<size_t> joinBudget{size_t(64) << 20};

// The bytes one execution of a join holds, counted as they are taken and
// never counted back, so the count bounds what is held at any time.
class Budget {
 public:
  bool Take(size_t bytes) {
    held_ += bytes;
    return held_ <= joinBudget.load(std::memory_order_relaxed);
  }

 private:
  size_t held_ = 0;
};

// Conditions go as far down the FROM tree as they can: one that reads
// only the tables of a side that the join does not extend with NULLs is
// applied while that side is built (down to the read of a single table),
// so fewer rows are read, hashed and joined; the join's own conditions
// (its ON clause, and above an inner join the WHERE clause's conditions
// on both sides) are tested per pair, their equalities through the hash;
// a condition that can go no further is tested on the join's rows.
// Moving a condition changes only where it is tested: a row is kept when
// every condition is TRUE on it, as before. One that fails (a division by
// zero, say) where it was moved to is pinned to its own place and the
// join is made again, so it fails only where it would have failed there.
class JoinFetch {
 public:
  JoinFetch(StatementRecord &st, ParseNode *tree, std::vector<SDWORD> pinned, std::shared_ptr<Budget> budget)
      : st_(st), t_(tree), pinned_(std::move(pinned)), budget_(std::move(budget)) {}
  // The rows of node on which every one of filters is TRUE; with top, the
  // pairs of the last join are left to a cursor, to be found as fetched.
  Status Build(SDWORD node, std::vector<SDWORD> filters, Relation *out, std::unique_ptr<JoinCursor> *top = nullptr);
  // The condition that failed away from its place; -1 none.
  SDWORD failed() const { return failed_; }
  void Fail(SDWORD q) { failed_ = q; }

  Status Position(const Relation &rel, size_t row);
  Status Hash(const std::vector<Key> &keys, bool left, bool *null, uint32_t *hash);
  Status Chain(const Relation &rel, const std::vector<Key> &keys, RowHash *table);
  Status Passes(const std::vector<SDWORD> &conditions, bool *pass);
  Status Matches(const std::vector<Key> &keys, const std::vector<SDWORD> &tests, bool *match);
  Status Hold(size_t bytes) { return budget_->Take(bytes) ? Status(kOdbcOk) : Status(kOdbcMemory); }
  Status Canceled() const { return st_.cancel.load(std::memory_order_relaxed) ? kOdbcCanceled : kOdbcOk; }
  StatementRecord &statement() { return st_; }

 private:
  Status Read(SDWORD table, const std::vector<SDWORD> &filters, Relation *out);
  Status Join(Relation &l, Relation &r, SWORD type, const std::vector<SDWORD> &conditions,
              std::vector<SDWORD> after, Relation *out, std::unique_ptr<JoinCursor> *top);
  void Tables(SDWORD node, std::vector<const IsamTable *> *out) const;
  // Whether condition q may be tested on the rows of a subtree whose
  // tables are given.
  bool Within(SDWORD q, const std::vector<const IsamTable *> &tables) const;
  bool Pinned(SDWORD q) const { return std::find(pinned_.begin(), pinned_.end(), q) != pinned_.end(); }
  bool Holds(const Relation &rel, SDWORD column) const {
    const IsamTable *table = t_[column].node.column.table;
    return std::find(rel.tables.begin(), rel.tables.end(), table) != rel.tables.end();
  }

  StatementRecord &st_;
  ParseNode *t_;
  std::vector<SDWORD> pinned_;
  std::shared_ptr<Budget> budget_;
  SDWORD failed_ = -1;
};

// The pairs of two held sides, found one at a time: for each left row in
// order its partners in right order (through the hash of the right side
// when there are key equalities), NULL-extended when a LEFT join finds
// none; then the right rows a RIGHT join never paired. A row is given
// when every condition after the join holds on it.
class PairCursor : public JoinCursor {
 public:
  PairCursor(const JoinFetch &fetch, Relation l, Relation r, SWORD type, std::vector<Key> keys,
             std::vector<SDWORD> tests, std::vector<SDWORD> after)
      : fetch_(fetch), l_(std::move(l)), r_(std::move(r)), type_(type), keys_(std::move(keys)),
        tests_(std::move(tests)), after_(std::move(after)) {
    tables = l_.tables;
    tables.insert(tables.end(), r_.tables.begin(), r_.tables.end());
    row.resize(tables.size());
  }
  // Hashes the right side.
  Status Start();
  Status Next() override;
  bool Hold(size_t bytes) override { return fetch_.Hold(bytes) == kOdbcOk; }
  SDWORD failed() const { return fetch_.failed(); }

 private:
  static constexpr size_t kNone = size_t(-1);
  Status Emit(size_t left, size_t right, bool *kept);
  Status Partner(int32_t *partner);

  JoinFetch fetch_;
  Relation l_, r_;
  SWORD type_;
  std::vector<Key> keys_;
  std::vector<SDWORD> tests_, after_;
  RowHash chains_;
  std::vector<char> rightMatched_;
  size_t i_ = 0;    // the left row; past the left rows, the right row
  int32_t j_ = -1;  // the next right candidate of left row i_; -1 none
  uint32_t hash_ = 0;
  bool onLeft_ = false, matched_ = false, rightPhase_ = false;
};

void JoinFetch::Tables(SDWORD node, std::vector<const IsamTable *> *out) const {
  const ParseNode &n = t_[node];
  if (n.kind == NODE_TABLE) {
    out->push_back(n.node.table.handle);
  } else if (n.kind == NODE_TABLES) {
    for (SDWORD item = node; item >= 0; item = t_[item].node.tables.next) Tables(t_[item].node.tables.table, out);
  } else if (n.kind == NODE_JOIN) {
    Tables(n.node.join.left, out);
    Tables(n.node.join.right, out);
  }
}

// A condition whose reads are not known stays where it was written.
bool JoinFetch::Within(SDWORD q, const std::vector<const IsamTable *> &tables) const {
  std::vector<SDWORD> nodes;
  if (Pinned(q) || !ConditionNodes(t_, q, &nodes)) return false;
  for (SDWORD n : nodes)
    if (t_[n].kind == NODE_COLUMN && std::find(tables.begin(), tables.end(), t_[n].node.column.table) == tables.end())
      return false;
  return true;
}

// Every condition TRUE on the current row, tested in order up to the
// first that is not.
Status JoinFetch::Passes(const std::vector<SDWORD> &conditions, bool *pass) {
  *pass = true;
  for (SDWORD q : conditions) {
    if (Status rc = EvaluateExpression(st_, t_, q)) {
      if (!Pinned(q)) failed_ = q;
      return rc;
    }
    if (!IsTrue(t_[q])) {
      *pass = false;
      return kOdbcOk;
    }
  }
  return kOdbcOk;
}

Status JoinFetch::Read(SDWORD table, const std::vector<SDWORD> &filters, Relation *out) {
  IsamTable *handle = t_[table].node.table.handle;
  out->tables = {handle};
  Status rc = Rewind(st_, t_, table);
  while (rc == kOdbcOk && (rc = NextRawRecord(st_, t_, table)) == kOdbcOk) {
    if (Status e = Canceled()) return e;
    bool pass;
    if (Status e = Passes(filters, &pass)) return e;
    if (!pass) continue;
    int32_t bookmark;
    if (Status e = ISAMGetBookmark(handle, &bookmark)) {
      ISAMGetErrorMessage(handle->connection, st_.isamMessage);
      return e;
    }
    if (Status e = Hold(sizeof bookmark)) return e;
    out->rows.push_back(bookmark);
  }
  return rc == kSqlNoData ? Status(kOdbcOk) : rc;
}

Status JoinFetch::Build(SDWORD node, std::vector<SDWORD> filters, Relation *out, std::unique_ptr<JoinCursor> *top) {
  const ParseNode &n = t_[node];
  if (n.kind == NODE_TABLE) return Read(node, filters, out);
  if (n.kind == NODE_TABLES) {
    // A table list joins its items from the left, each as a cross join.
    std::vector<SDWORD> items;
    for (SDWORD item = node; item >= 0; item = t_[item].node.tables.next) items.push_back(t_[item].node.tables.table);
    if (items.size() == 1) return Build(items[0], std::move(filters), out, top);
    std::vector<std::vector<const IsamTable *>> tables(items.size());
    for (size_t i = 0; i < items.size(); i++) Tables(items[i], &tables[i]);
    std::vector<const IsamTable *> joined;
    for (size_t i = 0; i < items.size(); i++) {
      std::vector<SDWORD> own, rest;
      for (SDWORD q : filters) (Within(q, tables[i]) ? own : rest).push_back(q);
      filters = std::move(rest);
      Relation right;
      if (Status rc = Build(items[i], own, &right)) return rc;
      joined.insert(joined.end(), tables[i].begin(), tables[i].end());
      if (i == 0) {
        *out = std::move(right);
        continue;
      }
      // The conditions on the tables joined so far are tested per pair;
      // what is left, on the rows of the last join.
      std::vector<SDWORD> pair, later;
      for (SDWORD q : filters) (Within(q, joined) ? pair : later).push_back(q);
      filters = std::move(later);
      const bool last = i + 1 == items.size();
      Relation left = std::move(*out);
      if (Status rc = Join(left, right, JOIN_CROSS, pair, last ? std::move(filters) : std::vector<SDWORD>{}, out,
                           last ? top : nullptr))
        return rc;
    }
    return kOdbcOk;
  }
  if (n.kind != NODE_JOIN) return kSqlInternal;
  SWORD type = n.node.join.type;
  SDWORD left = n.node.join.left, right = n.node.join.right, on = n.node.join.on;
  // The planner turns NATURAL joins into plain ones with their equalities.
  if (type != JOIN_CROSS && type != JOIN_INNER && type != JOIN_LEFT && type != JOIN_RIGHT && type != JOIN_UNION)
    return kOdbcNotSupported;
  // The sides that keep every row of theirs: a condition on one of them
  // may drop its rows before the join.
  const bool inner = type == JOIN_CROSS || type == JOIN_INNER;
  const bool leftKept = inner || type == JOIN_LEFT, rightKept = inner || type == JOIN_RIGHT;
  std::vector<const IsamTable *> leftTables, rightTables;
  Tables(left, &leftTables);
  Tables(right, &rightTables);
  std::vector<SDWORD> leftFilters, rightFilters, conditions, after;
  for (SDWORD q : filters) {
    if (leftKept && Within(q, leftTables)) leftFilters.push_back(q);
    else if (rightKept && Within(q, rightTables)) rightFilters.push_back(q);
    else (inner && !Pinned(q) ? conditions : after).push_back(q);
  }
  // ON: a condition on the side whose rows do not all stay decides which
  // of them can pair, so it filters that side first.
  if (type != JOIN_UNION) {
    std::vector<SDWORD> onConditions;
    Conjuncts(t_, on, &onConditions);
    for (SDWORD q : onConditions) {
      if (type != JOIN_LEFT && Within(q, leftTables)) leftFilters.push_back(q);
      else if (type != JOIN_RIGHT && Within(q, rightTables)) rightFilters.push_back(q);
      else conditions.push_back(q);
    }
  }
  Relation l, r;
  if (Status rc = Build(left, leftFilters, &l)) return rc;
  if (Status rc = Build(right, rightFilters, &r)) return rc;
  return Join(l, r, type, conditions, std::move(after), out, top);
}

Status JoinFetch::Position(const Relation &rel, size_t row) {
  const size_t width = rel.tables.size();
  return PlaceTables(st_, rel.tables.data(), rel.rows.data() + row * width, width);
}

Status JoinFetch::Hash(const std::vector<Key> &keys, bool left, bool *null, uint32_t *hash) {
  uint32_t h = 2166136261u;
  *null = false;
  for (const Key &k : keys) {
    SDWORD column = left ? k.left : k.right;
    if (Status rc = EvaluateExpression(st_, t_, column)) return rc;
    if (t_[column].isNull) {
      *null = true;  // equal to nothing
      return kOdbcOk;
    }
    h = ValueHash(h, t_[column]);
  }
  *hash = h;
  return kOdbcOk;
}

// The rows of the right side rel by key hash.
Status JoinFetch::Chain(const Relation &rel, const std::vector<Key> &keys, RowHash *table) {
  table->Reset(rel.Count());
  if (Status rc = Hold(table->Bytes())) return rc;
  for (size_t j = rel.Count(); j-- > 0;) {
    if (Status rc = Canceled()) return rc;
    if (Status rc = Position(rel, j)) return rc;
    bool null;
    uint32_t h;
    if (Status rc = Hash(keys, false, &null, &h)) return rc;
    if (!null) table->Add(int32_t(j), h);
  }
  return kOdbcOk;
}

Status JoinFetch::Matches(const std::vector<Key> &keys, const std::vector<SDWORD> &tests, bool *match) {
  *match = false;
  for (const Key &k : keys) {
    if (Status rc = EvaluateExpression(st_, t_, k.comparison)) return rc;
    if (!IsTrue(t_[k.comparison])) return kOdbcOk;
  }
  return Passes(tests, match);
}

// The pairs of l and r on which the conditions hold, by the join type,
// that after keeps: made into out, or with top left to a cursor.
Status JoinFetch::Join(Relation &l, Relation &r, SWORD type, const std::vector<SDWORD> &conditions,
                       std::vector<SDWORD> after, Relation *out, std::unique_ptr<JoinCursor> *top) {
  std::vector<Key> keys;
  std::vector<SDWORD> tests;
  for (SDWORD q : conditions) {
    SDWORD a = t_[q].node.comparison.left, b = t_[q].node.comparison.right;
    if (KeyEquality(t_, q) && Holds(l, a) && Holds(r, b)) keys.push_back({q, a, b});
    else if (KeyEquality(t_, q) && Holds(l, b) && Holds(r, a)) keys.push_back({q, b, a});
    else tests.push_back(q);
  }
  auto cursor = std::make_unique<PairCursor>(*this, std::move(l), std::move(r), type, std::move(keys),
                                             std::move(tests), std::move(after));
  Status rc = cursor->Start();
  if (!rc && top) {
    *top = std::move(cursor);
    return kOdbcOk;
  }
  *out = Relation{};
  out->tables = cursor->tables;
  while (!rc && (rc = cursor->Next()) == kOdbcOk) {
    rc = Hold(cursor->row.size() * sizeof(int32_t));
    if (!rc) out->rows.insert(out->rows.end(), cursor->row.begin(), cursor->row.end());
  }
  if (cursor->failed() >= 0) failed_ = cursor->failed();
  return rc == kSqlNoData ? Status(kOdbcOk) : rc;
}

Status PairCursor::Start() {
  if (!keys_.empty())
    if (Status rc = fetch_.Chain(r_, keys_, &chains_)) return rc;
  if (type_ == JOIN_RIGHT) {
    if (Status rc = fetch_.Hold(r_.Count())) return rc;
    rightMatched_.assign(r_.Count(), 0);
  }
  return kOdbcOk;
}

// Places the tables on the row of left and right (kNone: the side's NULL
// row) and tests the conditions after the join.
Status PairCursor::Emit(size_t left, size_t right, bool *kept) {
  const size_t lw = l_.tables.size(), rw = r_.tables.size();
  for (size_t k = 0; k < lw; k++) row[k] = left == kNone ? -1 : l_.rows[left * lw + k];
  for (size_t k = 0; k < rw; k++) row[lw + k] = right == kNone ? -1 : r_.rows[right * rw + k];
  if (Status rc = PlaceTables(fetch_.statement(), tables.data(), row.data(), row.size())) return rc;
  return fetch_.Passes(after_, kept);
}

// The next right row from j_ on that pairs with left row i_ (the left
// tables stand on it); -1 when none is left.
Status PairCursor::Partner(int32_t *partner) {
  *partner = -1;
  const bool plainCross = keys_.empty() && tests_.empty();
  while (j_ >= 0) {
    if (Status rc = fetch_.Canceled()) return rc;
    int32_t candidate = j_;
    if (!keys_.empty()) j_ = chains_.After(j_, hash_);
    else if (size_t(++j_) >= r_.Count()) j_ = -1;
    bool match = true;
    if (!plainCross) {
      if (Status rc = fetch_.Position(r_, size_t(candidate))) return rc;
      if (Status rc = fetch_.Matches(keys_, tests_, &match)) return rc;
    }
    if (match) {
      *partner = candidate;
      return kOdbcOk;
    }
  }
  return kOdbcOk;
}

Status PairCursor::Next() {
  const size_t nl = l_.Count(), nr = r_.Count();
  for (;;) {
    if (Status rc = fetch_.Canceled()) return rc;
    bool kept;
    if (type_ == JOIN_UNION) {  // every row of each side, the other side NULL
      if (i_ >= nl + nr) return kSqlNoData;
      size_t at = i_++;
      if (Status rc = at < nl ? Emit(at, kNone, &kept) : Emit(kNone, at - nl, &kept)) return rc;
      if (kept) return kOdbcOk;
      continue;
    }
    if (rightPhase_) {
      while (i_ < rightMatched_.size() && rightMatched_[i_]) i_++;
      if (i_ >= rightMatched_.size()) return kSqlNoData;
      if (Status rc = Emit(kNone, i_++, &kept)) return rc;
      if (kept) return kOdbcOk;
      continue;
    }
    if (i_ >= nl) {
      rightPhase_ = true;
      i_ = 0;
      continue;
    }
    // The left row's tables may have moved since its last pair.
    if (Status rc = fetch_.Position(l_, i_)) return rc;
    if (!onLeft_) {
      onLeft_ = true;
      matched_ = false;
      j_ = -1;
      if (keys_.empty()) {
        j_ = nr ? 0 : -1;
      } else {
        bool null;
        if (Status rc = fetch_.Hash(keys_, true, &null, &hash_)) return rc;
        if (!null) j_ = chains_.First(hash_);
      }
    }
    int32_t partner;
    if (Status rc = Partner(&partner)) return rc;
    if (partner >= 0) {
      matched_ = true;
      if (!rightMatched_.empty()) rightMatched_[size_t(partner)] = 1;
      if (Status rc = Emit(i_, size_t(partner), &kept)) return rc;
      if (kept) return kOdbcOk;
      continue;
    }
    onLeft_ = false;
    size_t left = i_++;
    if (!matched_ && type_ == JOIN_LEFT) {
      if (Status rc = Emit(left, kNone, &kept)) return rc;
      if (kept) return kOdbcOk;
    }
  }
}

}  // namespace

void SetJoinBudget(size_t bytes) { joinBudget = bytes; }
size_t JoinBudget() { return joinBudget; }

unsigned short FetchJoinRows(StatementRecord &st, ParseNode *tree, SDWORD select) {
  ClearJoinRows(st);
  const auto &sel = tree[select].node.select;
  JoinRows &j = st.join;
  // An ORDER BY file of the joined rows positions on them by number later.
  j.keep = sel.sortColumns >= 0 && sel.groupBy < 0 && !sel.implicitGroup;
  Status rc;
  try {
    std::vector<SDWORD> where, pinned;
    Conjuncts(tree, sel.where, &where);
    for (;;) {
      JoinFetch fetch(st, tree, pinned, std::make_shared<Budget>());
      Relation rows;
      std::unique_ptr<JoinCursor> top;
      rc = fetch.Build(sel.tables, where, &rows, &top);
      SDWORD failed = fetch.failed();
      if (!rc && !top) rc = kSqlInternal;  // a join query ends in a join
      // The first row is found now: a statement with none has no rows.
      if (!rc) {
        rc = top->Next();
        failed = static_cast<PairCursor &>(*top).failed();
      }
      if (!rc) j.cursor = std::move(top);
      if (!rc || rc == kSqlNoData || failed < 0) break;
      pinned.push_back(failed);
      j.nullTables.clear();
    }
  } catch (const std::bad_alloc &) {
    rc = kOdbcMemory;
  }
  if (rc) {
    bool keep = j.keep;
    ClearJoinRows(st);
    j.keep = keep;
    return rc;
  }
  j.from = sel.tables;
  j.tables = j.cursor->tables;
  j.pending = true;
  return kOdbcOk;
}

unsigned short PositionJoinRow(StatementRecord &st, int32_t row) {
  JoinRows &j = st.join;
  if (row < 0 || row >= j.count || !j.keep) return kSqlInternal;
  const size_t width = j.tables.size();
  return PlaceTables(st, j.tables.data(), j.bookmarks.data() + size_t(row) * width, width);
}

unsigned short NextJoinRow(StatementRecord &st) {
  JoinRows &j = st.join;
  if (!j.cursor) return kSqlNoData;
  Status rc;
  try {
    if (j.pending) {  // the first row, found at execution
      j.pending = false;
      rc = PlaceTables(st, j.tables.data(), j.cursor->row.data(), j.tables.size());
    } else {
      rc = j.cursor->Next();
    }
    if (!rc && j.keep) {
      const std::vector<int32_t> &row = j.cursor->row;
      if (!j.cursor->Hold(row.size() * sizeof(int32_t)) || j.count == INT32_MAX) rc = kOdbcMemory;
      else j.bookmarks.insert(j.bookmarks.end(), row.begin(), row.end());
    }
  } catch (const std::bad_alloc &) {
    rc = kOdbcMemory;
  }
  if (rc) {
    if (rc == kSqlNoData) j.current = j.count;
    return rc;
  }
  j.current++;
  if (j.current >= j.count) j.count = j.current + 1;
  return kOdbcOk;
}

void ClearJoinRows(StatementRecord &st) {
  st.join = JoinRows{};
}

bool OnNullRow(const StatementRecord &st, const IsamTable *table) {
  const auto &nulls = st.join.nullTables;
  return std::find(nulls.begin(), nulls.end(), table) != nulls.end();
}
