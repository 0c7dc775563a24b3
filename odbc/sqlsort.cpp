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

class SortRun {
 public:
  SortRun(const SortDescription &d, SqlFile &in, SqlFile &out, int32_t n, int32_t m)
      : d_(d), in_(in), out_(out), n_(n), m_(m) {}

  bool SortRuns(SqlFile &target);
  bool Merge(SqlFile &file);
  bool RemoveDups(int32_t *count);

 private:
  bool Before(const unsigned char *x, const unsigned char *y) const { return SortKeyCompare(&d_, x, y) == 0; }
  bool Read(SqlFile &f, int32_t record, unsigned char *to, int32_t count) {
    return f.Seek(int64_t(record) * d_.recordLength) && f.Read(to, size_t(count) * d_.recordLength);
  }
  bool Write(SqlFile &f, int32_t record, const unsigned char *from, int32_t count) {
    return f.Seek(int64_t(record) * d_.recordLength) && f.Write(from, size_t(count) * d_.recordLength);
  }

  const SortDescription &d_;
  SqlFile &in_, &out_;
  int32_t n_, m_;
};

bool SortRun::SortRuns(SqlFile &target) {
  size_t l = d_.recordLength;
  // A file smaller than the budget takes only its own size; the sorted
  // records go out through a small block, not a second copy of the run.
  size_t capacity = size_t(std::min(m_, n_));
  Buffer run(capacity * l);
  std::vector<const unsigned char *> order(capacity);
  const size_t blockRecords = std::max<size_t>(1, kOutputBlock / l);
  Buffer block(blockRecords * l);
  for (int32_t first = 0; first < n_; first += m_) {
    int32_t k = std::min(m_, n_ - first);
    if (!Read(in_, first, run.get(), k)) return false;
    for (int32_t i = 0; i < k; i++) order[size_t(i)] = run.get() + size_t(i) * l;
    std::sort(order.begin(), order.begin() + k,
              [this](const unsigned char *x, const unsigned char *y) { return Before(x, y); });
    if (!target.Seek(int64_t(first) * int64_t(l))) return false;
    for (size_t i = 0; i < size_t(k);) {
      size_t n = std::min(blockRecords, size_t(k) - i);
      for (size_t j = 0; j < n; j++) memcpy(block.get() + j * l, order[i + j], l);
      if (!target.Write(block.get(), n * l)) return false;
      i += n;
    }
  }
  return true;
}

// Merges run d with the already merged runs after it, for d from the
// second last run down to the first: run d is held in memory, so the
// output can go to its place and on, never past what has been read.
bool SortRun::Merge(SqlFile &file) {
  if (n_ <= m_) return true;
  size_t l = d_.recordLength;
  int32_t runs = (n_ + m_ - 1) / m_;
  Buffer a(size_t(m_) * l), b(size_t(m_) * l), out(size_t(m_) * l);
  for (int32_t d = runs - 2; d >= 0; d--) {
    if (!Read(file, d * m_, a.get(), m_)) return false;
    int32_t aPos = 0, bPos = 0, bCount = 0, next = d + 1, o = 0, outPos = d * m_;
    for (;;) {
      if (aPos == m_) break;
      if (bPos == bCount) {
        if (next >= runs) break;
        bCount = std::min(m_, n_ - next * m_);
        if (!Read(file, next * m_, b.get(), bCount)) return false;
        bPos = 0;
        next++;
      }
      const unsigned char *x = a.get() + size_t(aPos) * l, *y = b.get() + size_t(bPos) * l;
      // Equal keys keep the left run first.
      bool fromB = Before(y, x);
      memcpy(out.get() + size_t(o) * l, fromB ? y : x, l);
      fromB ? bPos++ : aPos++;
      if (++o == m_) {
        if (!Write(file, outPos, out.get(), o)) return false;
        outPos += o;
        o = 0;
      }
    }
    if (!Write(file, outPos, out.get(), o)) return false;
    outPos += o;
    if (!Write(file, outPos, b.get() + size_t(bPos) * l, bCount - bPos)) return false;
    outPos += bCount - bPos;
    if (!Write(file, outPos, a.get() + size_t(aPos) * l, m_ - aPos)) return false;
  }
  return true;
}

// Copies the sorted input to the output keeping, of each run of records
// equal in the duplicate-key bytes, the last one. Input and output may be
// one file: the writes never pass the reads.
bool SortRun::RemoveDups(int32_t *count) {
  size_t l = d_.recordLength;
  std::vector<unsigned char> block(size_t(m_) * l), last(l);
  bool haveLast = false;
  int32_t written = 0;
  for (int32_t first = 0; first < n_; first += m_) {
    int32_t k = std::min(m_, n_ - first);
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
  int32_t m = size > int64_t(budget) - int64_t(l) ? int32_t((budget - l) / l) : n;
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
