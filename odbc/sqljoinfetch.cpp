// The join fetch (see sqljoinplan.h). Each form is read once, with the
// restrictions its table took and the conditions that read it alone, into
// a list of bookmarks; two sides are joined by a flat hash table of the
// smaller side's key values when an equality relates a column of each
// side, else by a nested loop. A pair is kept when its key equalities and
// the rest of its join's conditions are TRUE; the joined rows come in the
// order of the left side, then of the right, whichever side was hashed.
// The WHERE clause is applied whole here. Rows are bookmark tuples, so
// values are read from the tables only when a condition, a key or the
// result needs them.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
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
  JoinFetch(StatementRecord &st, ParseNode *tree, const std::vector<SDWORD> &pinned)
      : st_(st), t_(tree), pinned_(pinned) {}
  // The rows of node on which every one of filters is TRUE.
  Status Build(SDWORD node, std::vector<SDWORD> filters, Relation *out);
  // The condition that failed away from its place; -1 none.
  SDWORD failed() const { return failed_; }

 private:
  Status Read(SDWORD table, const std::vector<SDWORD> &filters, Relation *out);
  Status Join(Relation &l, Relation &r, SWORD type, std::vector<SDWORD> conditions,
              const std::vector<SDWORD> &after, Relation *out);
  Status Combine(Relation &l, Relation &r, SWORD type, const std::vector<Key> &keys,
                 const std::vector<SDWORD> &tests, Relation *out);
  Status Filter(Relation *rel, const std::vector<SDWORD> &filters);
  Status Position(const Relation &rel, size_t row);
  Status Hash(const std::vector<Key> &keys, bool left, bool *null, uint32_t *hash);
  Status Chain(const Relation &rel, const std::vector<Key> &keys, bool left, RowHash *table);
  Status Passes(const std::vector<SDWORD> &conditions, bool *pass);
  Status Matches(const std::vector<Key> &keys, const std::vector<SDWORD> &tests, bool *match);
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
  const std::vector<SDWORD> &pinned_;
  SDWORD failed_ = -1;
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
    bool pass;
    if (Status e = Passes(filters, &pass)) return e;
    if (!pass) continue;
    int32_t bookmark;
    if (Status e = ISAMGetBookmark(handle, &bookmark)) {
      ISAMGetErrorMessage(handle->connection, st_.isamMessage);
      return e;
    }
    out->rows.push_back(bookmark);
  }
  return rc == kSqlNoData ? Status(kOdbcOk) : rc;
}

Status JoinFetch::Build(SDWORD node, std::vector<SDWORD> filters, Relation *out) {
  const ParseNode &n = t_[node];
  if (n.kind == NODE_TABLE) return Read(node, filters, out);
  if (n.kind == NODE_TABLES) {
    // A table list joins its items from the left, each as a cross join.
    std::vector<SDWORD> items;
    for (SDWORD item = node; item >= 0; item = t_[item].node.tables.next) items.push_back(t_[item].node.tables.table);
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
      // The conditions on the tables joined so far are tested per pair.
      std::vector<SDWORD> pair, later;
      for (SDWORD q : filters) (Within(q, joined) ? pair : later).push_back(q);
      filters = std::move(later);
      Relation left = std::move(*out);
      if (Status rc = Join(left, right, JOIN_CROSS, pair, {}, out)) return rc;
    }
    return Filter(out, filters);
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
  return Join(l, r, type, conditions, after, out);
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

// The rows of rel by key hash.
Status JoinFetch::Chain(const Relation &rel, const std::vector<Key> &keys, bool left, RowHash *table) {
  table->Reset(rel.Count());
  for (size_t j = rel.Count(); j-- > 0;) {
    if (Status rc = Position(rel, j)) return rc;
    bool null;
    uint32_t h;
    if (Status rc = Hash(keys, left, &null, &h)) return rc;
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

// Keeps the rows of rel on which every filter is TRUE, in their order.
Status JoinFetch::Filter(Relation *rel, const std::vector<SDWORD> &filters) {
  if (filters.empty()) return kOdbcOk;
  const size_t width = rel->tables.size(), n = rel->Count();
  size_t kept = 0;
  for (size_t row = 0; row < n; row++) {
    if (Status rc = Position(*rel, row)) return rc;
    bool pass;
    if (Status rc = Passes(filters, &pass)) return rc;
    if (!pass) continue;
    std::copy_n(rel->rows.begin() + ptrdiff_t(row * width), width, rel->rows.begin() + ptrdiff_t(kept * width));
    kept++;
  }
  rel->rows.resize(kept * width);
  return kOdbcOk;
}

// The pairs of l and r on which the conditions hold, by the join type;
// then the rows on which after holds.
Status JoinFetch::Join(Relation &l, Relation &r, SWORD type, std::vector<SDWORD> conditions,
                       const std::vector<SDWORD> &after, Relation *out) {
  std::vector<Key> keys;
  std::vector<SDWORD> tests;
  for (SDWORD q : conditions) {
    SDWORD a = t_[q].node.comparison.left, b = t_[q].node.comparison.right;
    if (KeyEquality(t_, q) && Holds(l, a) && Holds(r, b)) keys.push_back({q, a, b});
    else if (KeyEquality(t_, q) && Holds(l, b) && Holds(r, a)) keys.push_back({q, b, a});
    else tests.push_back(q);
  }
  if (Status rc = Combine(l, r, type, keys, tests, out)) return rc;
  return Filter(out, after);
}

void Append(Relation *out, const Relation &rel, size_t row) {
  const size_t width = rel.tables.size();
  if (row == size_t(-1)) {
    out->rows.insert(out->rows.end(), width, -1);
  } else {
    out->rows.insert(out->rows.end(), rel.rows.begin() + ptrdiff_t(row * width),
                     rel.rows.begin() + ptrdiff_t((row + 1) * width));
  }
}

Status JoinFetch::Combine(Relation &l, Relation &r, SWORD type, const std::vector<Key> &keys,
                          const std::vector<SDWORD> &tests, Relation *out) {
  out->tables = l.tables;
  out->tables.insert(out->tables.end(), r.tables.begin(), r.tables.end());
  out->rows.clear();
  const size_t nl = l.Count(), nr = r.Count();
  const size_t none = size_t(-1);
  if (type == JOIN_UNION) {  // every row of each side, the other side NULL
    for (size_t i = 0; i < nl; i++) Append(out, l, i), Append(out, r, none);
    for (size_t j = 0; j < nr; j++) Append(out, l, none), Append(out, r, j);
    return kOdbcOk;
  }
  std::vector<char> rightMatched(type == JOIN_RIGHT ? nr : 0, 0);
  const bool plainCross = keys.empty() && tests.empty();
  // Whether the row of rel joins the other side's row in place.
  auto joins = [&](const Relation &rel, size_t row, bool *match) -> Status {
    *match = true;
    if (plainCross) return kOdbcOk;
    if (Status rc = Position(rel, row)) return rc;
    return Matches(keys, tests, match);
  };
  // The rows of the right side joined to each left row, in right order:
  // all of them, the hash partners, or (the smaller side hashed) the pairs
  // found from the right in a stable order by left row. Either way the
  // result has the order of the left side, then of the right.
  std::vector<uint32_t> firstPair;
  std::vector<int32_t> pairedRight;
  RowHash chains;
  const bool hashLeft = !keys.empty() && nl < nr;
  if (!keys.empty())
    if (Status rc = Chain(hashLeft ? l : r, keys, hashLeft, &chains)) return rc;
  if (hashLeft) {
    std::vector<int32_t> pairedLeft;  // with pairedRight, in right order
    for (size_t j = 0; j < nr; j++) {
      if (Status rc = Position(r, j)) return rc;
      bool null;
      uint32_t h;
      if (Status rc = Hash(keys, false, &null, &h)) return rc;
      if (null) continue;
      for (int32_t i = chains.First(h); i >= 0; i = chains.After(i, h)) {
        bool match;
        if (Status rc = joins(l, size_t(i), &match)) return rc;
        if (!match) continue;
        pairedLeft.push_back(i);
        pairedRight.push_back(int32_t(j));
      }
    }
    chains.Release();
    // The pairs by left row, each row's in right order: firstPair[i] is
    // row i's cursor while they are placed, and ends as row i + 1's first.
    firstPair.assign(nl + 1, 0);
    for (int32_t i : pairedLeft) firstPair[size_t(i) + 1]++;
    for (size_t i = 0; i < nl; i++) firstPair[i + 1] += firstPair[i];
    std::vector<int32_t> byLeft(pairedRight.size());
    for (size_t k = 0; k < pairedLeft.size(); k++) byLeft[firstPair[size_t(pairedLeft[k])]++] = pairedRight[k];
    std::copy_backward(firstPair.begin(), firstPair.end() - 1, firstPair.end());
    firstPair[0] = 0;
    pairedRight = std::move(byLeft);
    std::vector<int32_t>().swap(pairedLeft);
    // The result's size is known now: one allocation holds it.
    size_t rows = pairedRight.size() + (type == JOIN_LEFT ? nl : 0) + rightMatched.size();
    out->rows.reserve(rows * out->tables.size());
  }
  for (size_t i = 0; i < nl; i++) {
    bool matched = false;
    auto take = [&](size_t j) {
      matched = true;
      if (!rightMatched.empty()) rightMatched[j] = 1;
      Append(out, l, i);
      Append(out, r, j);
    };
    if (hashLeft) {
      for (uint32_t k = firstPair[i]; k < firstPair[i + 1]; k++) take(size_t(pairedRight[k]));
    } else if (Status rc = Position(l, i)) {
      return rc;
    } else if (!keys.empty()) {
      bool null;
      uint32_t h;
      if (Status rc = Hash(keys, true, &null, &h)) return rc;
      if (!null)
        for (int32_t j = chains.First(h); j >= 0; j = chains.After(j, h)) {
          bool match;
          if (Status rc = joins(r, size_t(j), &match)) return rc;
          if (match) take(size_t(j));
        }
    } else {
      for (size_t j = 0; j < nr; j++) {
        bool match;
        if (Status rc = joins(r, j, &match)) return rc;
        if (match) take(j);
      }
    }
    if (!matched && type == JOIN_LEFT) Append(out, l, i), Append(out, r, none);
  }
  for (size_t j = 0; j < rightMatched.size(); j++)
    if (!rightMatched[j]) Append(out, l, none), Append(out, r, j);
  return kOdbcOk;
}

}  // namespace

unsigned short FetchJoinRows(StatementRecord &st, ParseNode *tree, SDWORD select) {
  ClearJoinRows(st);
  const auto &sel = tree[select].node.select;
  Relation rows;
  Status rc;
  // The joined rows are held in memory: a join too large for it fails
  // like any other allocation, and so does one past 32-bit row numbers.
  try {
    std::vector<SDWORD> where, pinned;
    Conjuncts(tree, sel.where, &where);
    for (;;) {
      JoinFetch fetch(st, tree, pinned);
      rows = Relation{};
      rc = fetch.Build(sel.tables, where, &rows);
      if (!rc || fetch.failed() < 0) break;
      pinned.push_back(fetch.failed());
      st.join.nullTables.clear();
    }
    if (!rc && rows.Count() > size_t(INT32_MAX)) rc = kOdbcMemory;
  } catch (const std::bad_alloc &) {
    rc = kOdbcMemory;
  }
  st.join.nullTables.clear();
  if (rc) return rc;
  st.join.from = sel.tables;
  st.join.count = int32_t(rows.Count());
  st.join.tables = std::move(rows.tables);
  st.join.bookmarks = std::move(rows.rows);
  return st.join.count ? Status(kOdbcOk) : Status(kSqlNoData);
}

unsigned short PositionJoinRow(StatementRecord &st, int32_t row) {
  JoinRows &j = st.join;
  if (row < 0 || row >= j.count) return kSqlInternal;
  j.current = row;
  const size_t width = j.tables.size();
  return PlaceTables(st, j.tables.data(), j.bookmarks.data() + size_t(row) * width, width);
}

unsigned short NextJoinRow(StatementRecord &st) {
  if (st.join.current + 1 >= st.join.count) {
    st.join.current = st.join.count;
    return kSqlNoData;
  }
  return PositionJoinRow(st, st.join.current + 1);
}

void ClearJoinRows(StatementRecord &st) {
  st.join = JoinRows{};
}

bool OnNullRow(const StatementRecord &st, const IsamTable *table) {
  const auto &nulls = st.join.nullTables;
  return std::find(nulls.begin(), nulls.end(), table) != nulls.end();
}
