// External sort of fixed-length record files (see sqlsort.h).
#include "sqlsort.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "odbcmsg.h"
#include "sqlfile.h"

namespace {

size_t budget = 16u << 20;
const size_t kOutputBlock = 1 << 16;

// Record memory that is read into before it is used, so it is not cleared
// first.
struct Buffer {
  explicit Buffer(size_t bytes) : bytes_(new unsigned char[bytes ? bytes : 1]) {}
  unsigned char *get() { return bytes_.get(); }
  std::unique_ptr<unsigned char[]> bytes_;
};

unsigned ReadNumber(const char *&p) {
  unsigned n = 0;
  while (*p >= '0' && *p <= '9') n = n * 10 + unsigned(*p++ - '0');
  return n;
}

int Order(const SortKey &key, const unsigned char *x, const unsigned char *y) {
  switch (key.type) {
    case 'C':
      return memcmp(x, y, key.length);
    case 'E': {
      double a, b;
      memcpy(&a, x, 8);
      memcpy(&b, y, 8);
      return a < b ? -1 : a > b ? 1 : 0;
    }
    case 'N': {
      // A NULL (zero bytes) is below every text.
      if (!x[0] || !y[0]) return int(x[0] != 0) - int(y[0] != 0);
      bool xn = x[0] == '-', yn = y[0] == '-';
      if (yn && !xn) return 1;
      if (xn && !yn) return -1;
      auto integerChars = [&](const unsigned char *t) {
        size_t i = 0;
        while (i < key.length && t[i] != '.' && t[i] != ' ') i++;
        return i;
      };
      size_t xi = integerChars(x), yi = integerChars(y);
      int c = xi > yi ? 1 : xi < yi ? -1 : memcmp(x, y, key.length);
      return xn ? -c : c;
    }
    default:
      return 0;
  }
}

// The keys of a run are turned, in place, into bytes that order as the
// key does, so that records compare by memcmp: a double becomes its bits
// big-endian with the sign flipped (negatives all bits inverted), and a
// descending key is inverted byte by byte. -0 sorts just before 0.
// Decimal texts have no such form of their width; a description with one
// compares key by key instead.
bool ByteComparable(const SortDescription &d) {
  for (uint16_t i = 0; i < d.keyCount; i++)
    if (d.keys[i].type != 'C' && d.keys[i].type != 'E') return false;
  return true;
}

void ToOrderBytes(const SortDescription &d, unsigned char *record) {
  for (uint16_t i = 0; i < d.keyCount; i++) {
    const SortKey &k = d.keys[i];
    unsigned char *f = record + k.start;
    if (k.type == 'E') {
      uint64_t u;
      memcpy(&u, f, 8);
      u = u >> 63 ? ~u : u | uint64_t(1) << 63;
      for (int b = 7; b >= 0; b--, u >>= 8) f[b] = uint8_t(u);
    }
    if (k.descending)
      for (uint16_t b = 0; b < k.length; b++) f[b] = uint8_t(~f[b]);
  }
}

void FromOrderBytes(const SortDescription &d, unsigned char *record) {
  for (uint16_t i = 0; i < d.keyCount; i++) {
    const SortKey &k = d.keys[i];
    unsigned char *f = record + k.start;
    if (k.descending)
      for (uint16_t b = 0; b < k.length; b++) f[b] = uint8_t(~f[b]);
    if (k.type == 'E') {
      uint64_t u = 0;
      for (int b = 0; b < 8; b++) u = u << 8 | f[b];
      u = u >> 63 ? u & ~(uint64_t(1) << 63) : ~u;
      memcpy(f, &u, 8);
    }
  }
}

// Eight bytes as a big-endian number, so that numbers order as memcmp
// orders the bytes.
uint64_t BigEndian64(const unsigned char *p) {
  uint64_t v;
  memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  return v;
}

// memcmp's order, inline and eight bytes at a time: most keys are short,
// and a call per key dominated the sort.
int CompareBytes(const unsigned char *x, const unsigned char *y, size_t n) {
  for (; n >= 8; x += 8, y += 8, n -= 8) {
    uint64_t a = BigEndian64(x), b = BigEndian64(y);
    if (a != b) return a < b ? -1 : 1;
  }
  for (; n > 0; x++, y++, n--)
    if (*x != *y) return *x < *y ? -1 : 1;
  return 0;
}

// Bytes of a record that are compared as one.
struct Span {
  size_t start, length;
};

// A record of a run in its place in the order, with the first eight bytes
// of its order bytes (the keys' bytes one after another, zero-padded), so
// that most comparisons touch neither record.
struct Entry {
  uint64_t prefix;
  const unsigned char *record;
};

class SortRun {
 public:
  SortRun(const SortDescription &d, SqlFile &in, SqlFile &out, int32_t n, int32_t m)
      : d_(d), in_(in), out_(out), n_(n), m_(m), bytes_(ByteComparable(d)) {
    if (!bytes_) return;
    for (uint16_t i = 0; i < d.keyCount; i++) {
      Span k{d.keys[i].start, d.keys[i].length};
      if (!spans_.empty() && spans_.back().start + spans_.back().length == k.start) spans_.back().length += k.length;
      else if (k.length) spans_.push_back(k);
    }
    size_t skip = 8;
    for (const Span &k : spans_) {
      size_t drop = std::min(skip, k.length);
      skip -= drop;
      if (drop < k.length) rest_.push_back({k.start + drop, k.length - drop});
    }
  }

  bool SortRuns(SqlFile &target);
  bool Merge(SqlFile &file);
  bool RemoveDups(int32_t *count);

 private:
  bool Before(const unsigned char *x, const unsigned char *y, const std::vector<Span> &spans) const {
    if (!bytes_) return SortKeyCompare(&d_, x, y) == 0;
    for (const Span &k : spans)
      if (int c = CompareBytes(x + k.start, y + k.start, k.length)) return c < 0;
    return false;
  }
  bool Before(const unsigned char *x, const unsigned char *y) const { return Before(x, y, spans_); }
  bool Before(const Entry &x, const Entry &y) const {
    if (x.prefix != y.prefix) return x.prefix < y.prefix;
    return Before(x.record, y.record, rest_);
  }
  uint64_t Prefix(const unsigned char *record) const {
    uint64_t p = 0;
    int n = 0;
    for (const Span &k : spans_)
      for (size_t b = 0; b < k.length && n < 8; b++, n++) p = p << 8 | record[k.start + b];
    return n ? p << (64 - 8 * n) : 0;
  }
  // Records leave the sort with their keys as they came.
  bool WriteOut(SqlFile &f, int32_t record, unsigned char *from, int32_t count) {
    if (bytes_)
      for (int32_t i = 0; i < count; i++) FromOrderBytes(d_, from + size_t(i) * d_.recordLength);
    return Write(f, record, from, count);
  }
  bool Read(SqlFile &f, int32_t record, unsigned char *to, int32_t count) {
    return f.Seek(int64_t(record) * d_.recordLength) && f.Read(to, size_t(count) * d_.recordLength);
  }
  bool Write(SqlFile &f, int32_t record, const unsigned char *from, int32_t count) {
    return f.Seek(int64_t(record) * d_.recordLength) && f.Write(from, size_t(count) * d_.recordLength);
  }

  const SortDescription &d_;
  SqlFile &in_, &out_;
  int32_t n_, m_;
  bool bytes_;  // keys compared by memcmp (ToOrderBytes)
  std::vector<Span> spans_;  // the keys' bytes, adjacent keys joined
  std::vector<Span> rest_;   // the same past the prefix
};

bool SortRun::SortRuns(SqlFile &target) {
  size_t l = d_.recordLength;
  // A file smaller than the budget takes only its own size; the sorted
  // records go out through a small block, not a second copy of the run.
  // Runs that are merged afterwards keep their keys as order bytes.
  const bool oneRun = n_ <= m_;
  size_t capacity = size_t(std::min(m_, n_));
  Buffer run(capacity * l);
  std::vector<Entry> order(capacity);
  const size_t blockRecords = std::max<size_t>(1, kOutputBlock / l);
  Buffer block(blockRecords * l);
  for (int32_t first = 0; first < n_; first += m_) {
    int32_t k = std::min(m_, n_ - first);
    if (!Read(in_, first, run.get(), k)) return false;
    for (int32_t i = 0; i < k; i++) {
      unsigned char *record = run.get() + size_t(i) * l;
      if (bytes_) ToOrderBytes(d_, record);
      order[size_t(i)] = {bytes_ ? Prefix(record) : 0, record};
    }
    std::sort(order.begin(), order.begin() + k,
              [this](const Entry &x, const Entry &y) { return Before(x, y); });
    for (size_t i = 0; i < size_t(k);) {
      size_t n = std::min(blockRecords, size_t(k) - i);
      for (size_t j = 0; j < n; j++) memcpy(block.get() + j * l, order[i + j].record, l);
      int32_t at = first + int32_t(i);
      if (!(oneRun ? WriteOut(target, at, block.get(), int32_t(n)) : Write(target, at, block.get(), int32_t(n))))
        return false;
      i += n;
    }
  }
  return true;
}

// Merges run d with the already merged runs after it, for d from the
// second last run down to the first: run d is held in memory, so the
// output can go to its place and on, never past what has been read; the
// merged runs are read and the output written through small blocks. The
// last merge (run 0) writes every record, restoring its keys.
bool SortRun::Merge(SqlFile &file) {
  if (n_ <= m_) return true;
  size_t l = d_.recordLength;
  int32_t runs = (n_ + m_ - 1) / m_;
  const int32_t blockRecords = int32_t(std::max<size_t>(1, kOutputBlock / l));
  Buffer a(size_t(m_) * l), b(size_t(blockRecords) * l), out(size_t(blockRecords) * l);
  for (int32_t d = runs - 2; d >= 0; d--) {
    auto put = [&](int32_t record, unsigned char *from, int32_t count) {
      return d == 0 ? WriteOut(file, record, from, count) : Write(file, record, from, count);
    };
    if (!Read(file, d * m_, a.get(), m_)) return false;
    // Unread records of the merged runs, from record bNext on.
    int32_t aPos = 0, bPos = 0, bCount = 0, bNext = (d + 1) * m_, o = 0, outPos = d * m_;
    for (;;) {
      if (aPos == m_) break;
      if (bPos == bCount) {
        if (bNext >= n_) break;
        bCount = std::min(blockRecords, n_ - bNext);
        if (!Read(file, bNext, b.get(), bCount)) return false;
        bNext += bCount;
        bPos = 0;
      }
      const unsigned char *x = a.get() + size_t(aPos) * l, *y = b.get() + size_t(bPos) * l;
      // Equal keys keep the left run first.
      bool fromB = Before(y, x);
      memcpy(out.get() + size_t(o) * l, fromB ? y : x, l);
      fromB ? bPos++ : aPos++;
      if (++o == blockRecords) {
        if (!put(outPos, out.get(), o)) return false;
        outPos += o;
        o = 0;
      }
    }
    if (!put(outPos, out.get(), o)) return false;
    outPos += o;
    if (!put(outPos, b.get() + size_t(bPos) * l, bCount - bPos)) return false;
    outPos += bCount - bPos;
    // The rest of the merged runs is in place already, unless it must
    // leave with its keys restored.
    for (; d == 0 && bNext < n_; bNext += bCount) {
      bCount = std::min(blockRecords, n_ - bNext);
      if (!Read(file, bNext, b.get(), bCount) || !put(bNext, b.get(), bCount)) return false;
    }
    if (!put(outPos, a.get() + size_t(aPos) * l, m_ - aPos)) return false;
  }
  return true;
}

// Copies the sorted input to the output keeping, of each run of records
// equal in the duplicate-key bytes, the last one. Input and output may be
// one file: the writes never pass the reads.
bool SortRun::RemoveDups(int32_t *count) {
  size_t l = d_.recordLength;
  const int32_t blockRecords = int32_t(std::max<size_t>(1, kOutputBlock / l));
  std::vector<unsigned char> block(size_t(blockRecords) * l), last(l);
  bool haveLast = false;
  int32_t written = 0;
  for (int32_t first = 0; first < n_; first += blockRecords) {
    int32_t k = std::min(blockRecords, n_ - first);
    if (!Read(in_, first, block.data(), k)) return false;
    for (int32_t i = 0; i < k; i++) {
      const unsigned char *r = block.data() + size_t(i) * l;
      if (haveLast && memcmp(last.data() + d_.dupStart, r + d_.dupStart, d_.dupLength) == 0) {
        (*count)--;
      } else if (haveLast && !Write(out_, written++, last.data(), 1)) {
        return false;
      }
      memcpy(last.data(), r, l);
      haveLast = true;
    }
  }
  if (haveLast && !Write(out_, written++, last.data(), 1)) return false;
  return out_.Seek(int64_t(written) * l) && out_.Truncate();
}

}  // namespace

void SetSortBudget(size_t bytes) { budget = bytes >= 65536 ? bytes : 65536; }

size_t SortBudget() { return budget; }

unsigned short SortInstructions(const char *text, SortDescription *d) {
  memset(d, 0, sizeof *d);
  for (const char *p = text; *p;) {
    char c = *p++;
    if (c == 'S' && *p == '(') {
      p++;
      for (;;) {
        if (d->keyCount == kSortMaxKeys) return kSqlCannotSort;
        SortKey &k = d->keys[d->keyCount++];
        k.start = uint16_t(ReadNumber(p) - 1);
        if (*p == ',') p++;
        k.length = uint16_t(ReadNumber(p));
        if (*p == ',') p++;
        k.type = *p == 'W' ? 'C' : *p;
        if (*p) p++;
        if (*p == ',') p++;
        k.descending = *p != 'A';
        if (*p) p++;
        if (*p != ',') break;
        p++;
      }
    } else if (c == 'F') {
      while (*p && *p != ',') p++;
      if (*p == ',') p++;
      d->recordLength = uint16_t(ReadNumber(p));
    } else if (c == 'D') {
      while (*p && *p != ',') p++;
      if (*p == ',') p++;
      d->dupStart = uint16_t(ReadNumber(p) - 1);
      if (*p == ',') p++;
      d->dupLength = uint16_t(ReadNumber(p));
    } else if (c == 'W') {
      while (*p && *p != ')') p++;
    }
  }
  return kOdbcOk;
}

int SortKeyCompare(const SortDescription *d, const unsigned char *x, const unsigned char *y) {
  for (uint16_t i = 0; i < d->keyCount; i++) {
    const SortKey &k = d->keys[i];
    int c = Order(k, x + k.start, y + k.start);
    if (k.descending) c = -c;
    if (c < 0) return 0;
    if (c > 0) return 1;
  }
  return 1;
}

void s_1mains(const char *input, const char *output, const char *instructions, int32_t *count,
              unsigned short *status) {
  *count = 0;
  SortDescription d;
  if ((*status = SortInstructions(instructions, &d)) != 0) return;
  *status = kSqlCannotSort;
  if (d.recordLength == 0) return;
  SqlFile in, second;
  if (!in.Open(input)) return;
  int64_t size = in.Size();
  if (size < 0 || size % d.recordLength) return;
  int32_t n = int32_t(size / d.recordLength);
  size_t l = d.recordLength;
  // A run's records and the entries that order them share the budget.
  const size_t perRecord = l + sizeof(Entry);
  int32_t m = size_t(n) * perRecord > budget ? int32_t(budget / perRecord) : n;
  if (m < 1) m = 1;
  bool same = strcmp(input, output) == 0;
  if (!same && !second.Open(output)) return;
  SqlFile &out = same ? in : second;
  SortRun run(d, in, out, n, m);
  SqlFile &runs = d.dupLength ? in : out;
  if (!run.SortRuns(runs) || !run.Merge(runs)) return;
  *count = n;
  if (d.dupLength) {
    if (!run.RemoveDups(count)) return;
  } else if (!out.Seek(int64_t(n) * l) || !out.Truncate()) {
    return;
  }
  *status = kOdbcOk;
}
