// zqxdrcode.h: the shared pieces every wire routine is built from: 32-bit
// members in memory coded as XDR int and unsigned int on every platform, and
// the one way every list record (a count, then a pointer to its items) is
// coded: the run time's array coding without a maximum, with the item size
// and the item's routine; optional records behind a presence word; and the
// rule that a failed decoding releases what it took; and the bound on how
// deep decoded records may nest.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqxdrtext.h"

inline bool_t CodeUnsigned(XDR *xdrs, uint32_t *u) {
  static_assert(sizeof(uint32_t) == sizeof(u_int), "32-bit members");
  return xdr_u_int(xdrs, reinterpret_cast<u_int *>(u));
}

inline bool_t CodeInt(XDR *xdrs, int32_t *i) { return xdr_int(xdrs, reinterpret_cast<int *>(i)); }

// A list kept as a count and an item pointer that are members of a larger
// record rather than a list record of their own.
template <typename Item>
bool_t CodeItems(XDR *xdrs, uint32_t *count, Item **items, bool_t (*item)(XDR *, Item *)) {
  return xdr_array(xdrs, reinterpret_cast<char **>(items), reinterpret_cast<u_int *>(count), ZQ_XDR_UNBOUNDED,
                   sizeof(Item), reinterpret_cast<xdrproc_t>(item));
}

template <typename List, typename Item>
bool_t CodeList(XDR *xdrs, List *list, bool_t (*item)(XDR *, Item *)) {
  return xdr_array(xdrs, reinterpret_cast<char **>(&list->items),
                   reinterpret_cast<u_int *>(&list->numItems), ZQ_XDR_UNBOUNDED,
                   sizeof(*list->items), reinterpret_cast<xdrproc_t>(item));
}

// An optional record: a presence word, then the record when present.
template <typename T>
bool_t CodeOptional(XDR *xdrs, T **p, bool_t (*code)(XDR *, T *)) {
  return xdr_pointer(xdrs, reinterpret_cast<char **>(p), sizeof(T), reinterpret_cast<xdrproc_t>(code));
}

// Runs code on item; when decoding fails, releases whatever the decoding
// took, so that a refused reply leaves no half-built record behind.
template <typename T>
bool_t CodeWhole(XDR *xdrs, T *item, bool_t (*code)(XDR *, T *)) {
  if (code(xdrs, item)) return TRUE;
  if (xdrs->x_op == XDR_DECODE) xdr_free(reinterpret_cast<xdrproc_t>(code), item);
  return FALSE;
}

// Decoding refuses records nested deeper than this, so that a reply cannot
// exhaust the calling thread's stack. Qualifications and assignments nest
// in each other and count together.
#define ZQ_XDR_MAX_QUAL_DEPTH 1000

// Counts one level of nesting while decoding, per thread.
class DecodeNesting {
 public:
  explicit DecodeNesting(XDR *xdrs) : counts_(xdrs->x_op == XDR_DECODE) {
    if (counts_) ++depth_;
  }
  ~DecodeNesting() {
    if (counts_) --depth_;
  }
  DecodeNesting(const DecodeNesting &) = delete;
  DecodeNesting &operator=(const DecodeNesting &) = delete;
  bool TooDeep() const { return counts_ && depth_ > ZQ_XDR_MAX_QUAL_DEPTH; }

 private:
  static inline thread_local int depth_ = 0;
  bool counts_;
};
