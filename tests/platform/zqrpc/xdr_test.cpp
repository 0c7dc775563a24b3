// The XDR primitives of zqrpc63 against golden bytes, and what decoding
// allocates: zero-filled memory for a null pointer, nothing for a count the
// stream cannot hold.
#include <rpc/rpc.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace xdrtest {

std::string Hex(const char *p, size_t n) {
  std::string s;
  char b[3];
  for (size_t i = 0; i < n; i++) {
    snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(p[i]));
    s += b;
    if (i % 4 == 3 && i + 1 < n) s += ' ';
  }
  return s;
}

std::string Encode(const std::function<bool_t(XDR *)> &code, bool *ok = nullptr) {
  char buf[256];
  memset(buf, 0xee, sizeof buf);
  XDR x;
  xdrmem_create(&x, buf, sizeof buf, XDR_ENCODE);
  bool_t r = code(&x);
  if (ok) *ok = r;
  std::string out = Hex(buf, xdr_getpos(&x));
  xdr_destroy(&x);
  return out;
}

struct Pair {
  int a, b;
};
bool_t XdrFirstOnly(XDR *xdrs, Pair *p) { return xdr_int(xdrs, &p->a); }

TEST(XdrPrimitives, EncodeToGoldenBytes) {
  int i = -2;
  u_int u = 0x01020304;
  long l = -1;
  u_long ul = 5;
  char c = 'a';
  u_char uc = 0xff;
  double d = 1.0;
  bool_t b = 7;
  char op[3] = {1, 2, 3};
  char *bytes = op;
  u_int nbytes = 3;
  char *abc = const_cast<char *>("abc");
  char *null_text = nullptr;
  int ints[2] = {1, 2};
  char *arr = reinterpret_cast<char *>(ints);
  u_int narr = 2;
  int *absent = nullptr;
  int seven = 7;
  int *present = &seven;
  static const struct {
    const char *what;
    std::function<bool_t(XDR *)> code;
    const char *bytes;
  } kCases[] = {
      {"int", [&](XDR *x) { return xdr_int(x, &i); }, "fffffffe"},
      {"u_int", [&](XDR *x) { return xdr_u_int(x, &u); }, "01020304"},
      {"long", [&](XDR *x) { return xdr_long(x, &l); }, "ffffffff"},
      {"u_long", [&](XDR *x) { return xdr_u_long(x, &ul); }, "00000005"},
      {"char", [&](XDR *x) { return xdr_char(x, &c); }, "00000061"},
      {"u_char", [&](XDR *x) { return xdr_u_char(x, &uc); }, "000000ff"},
      {"double", [&](XDR *x) { return xdr_double(x, &d); }, "3ff00000 00000000"},
      {"bool", [&](XDR *x) { return xdr_bool(x, &b); }, "00000001"},
      {"opaque", [&](XDR *x) { return xdr_opaque(x, op, 3); }, "01020300"},
      {"bytes", [&](XDR *x) { return xdr_bytes(x, &bytes, &nbytes, 3); }, "00000003 01020300"},
      {"string", [&](XDR *x) { return xdr_string(x, &abc, LASTUNSIGNED); }, "00000003 61626300"},
      {"null string", [&](XDR *x) { return xdr_string(x, &null_text, 10); }, "00000000"},
      {"array", [&](XDR *x) { return xdr_array(x, &arr, &narr, LASTUNSIGNED, sizeof(int), (xdrproc_t)xdr_int); },
       "00000002 00000001 00000002"},
      {"vector", [&](XDR *x) { return xdr_vector(x, arr, 2, sizeof(int), (xdrproc_t)xdr_int); },
       "00000001 00000002"},
      {"absent pointer", [&](XDR *x) { return xdr_pointer(x, (char **)&absent, sizeof(int), (xdrproc_t)xdr_int); },
       "00000000"},
      {"present pointer", [&](XDR *x) { return xdr_pointer(x, (char **)&present, sizeof(int), (xdrproc_t)xdr_int); },
       "00000001 00000007"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    bool ok = false;
    EXPECT_EQ(Encode(k.code, &ok), k.bytes);
    EXPECT_TRUE(ok);
  }
}

TEST(XdrPrimitives, EncodeRefusesWhatBreaksItsBound) {
  char *abcd = const_cast<char *>("abcd");
  char four[4] = {};
  char *p = four;
  u_int n = 4;
  bool ok = true;
  Encode([&](XDR *x) { return xdr_string(x, &abcd, 3); }, &ok);
  EXPECT_FALSE(ok);
  Encode([&](XDR *x) { return xdr_bytes(x, &p, &n, 3); }, &ok);
  EXPECT_FALSE(ok);
  // A full memory stream refuses further items.
  char small[4];
  XDR x;
  xdrmem_create(&x, small, sizeof small, XDR_ENCODE);
  int v = 1;
  EXPECT_TRUE(xdr_int(&x, &v));
  EXPECT_FALSE(xdr_int(&x, &v));
}

TEST(XdrPrimitives, DecodeAllocatesZeroFilledAndFreeReleases) {
  // A string, bytes, an array of two ints and a present pointer to a pair
  // whose routine fills only its first member.
  unsigned char wire[] = {0, 0, 0, 3, 'a', 'b', 'c', 0,  0, 0, 0, 2, 9, 8, 0, 0,
                          0, 0, 0, 2, 0, 0, 0, 5,   0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0, 4};
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(wire), sizeof wire, XDR_DECODE);
  char *text = nullptr, *bytes = nullptr, *arr = nullptr;
  u_int nbytes = 0, narr = 0;
  Pair *pair = nullptr;
  ASSERT_TRUE(xdr_string(&x, &text, LASTUNSIGNED));
  ASSERT_TRUE(xdr_bytes(&x, &bytes, &nbytes, LASTUNSIGNED));
  ASSERT_TRUE(xdr_array(&x, &arr, &narr, LASTUNSIGNED, sizeof(int), (xdrproc_t)xdr_int));
  ASSERT_TRUE(xdr_pointer(&x, (char **)&pair, sizeof(Pair), (xdrproc_t)XdrFirstOnly));
  EXPECT_STREQ(text, "abc");
  ASSERT_EQ(nbytes, 2u);
  EXPECT_EQ(bytes[0], 9);
  EXPECT_EQ(bytes[1], 8);
  ASSERT_EQ(narr, 2u);
  EXPECT_EQ(reinterpret_cast<int *>(arr)[1], 6);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->a, 4);
  EXPECT_EQ(pair->b, 0);
  EXPECT_EQ(xdr_getpos(&x), sizeof wire);

  xdr_free((xdrproc_t)xdr_wrapstring, &text);
  xdr_free((xdrproc_t)XdrFirstOnly, pair);
  free(pair);
  XDR f;
  f.x_op = XDR_FREE;
  EXPECT_TRUE(xdr_bytes(&f, &bytes, &nbytes, LASTUNSIGNED));
  EXPECT_TRUE(xdr_array(&f, &arr, &narr, LASTUNSIGNED, sizeof(int), (xdrproc_t)xdr_int));
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(arr, nullptr);
}

TEST(XdrPrimitives, DecodeReusesAGivenBuffer) {
  unsigned char wire[] = {0, 0, 0, 2, 'h', 'i', 0, 0};
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(wire), sizeof wire, XDR_DECODE);
  char buf[8];
  memset(buf, 'x', sizeof buf);
  char *p = buf;
  ASSERT_TRUE(xdr_string(&x, &p, sizeof buf - 1));
  EXPECT_EQ(p, buf);
  EXPECT_STREQ(buf, "hi");
}

// Counts that the stream cannot hold are refused before any allocation: the
// item pointer stays null.
TEST(XdrPrimitives, AbsurdCountsAreRefusedWithoutAllocating) {
  static const struct {
    const char *what;
    unsigned char wire[8];
    int kind;  // 0 bytes, 1 string, 2 array
    u_int max;
  } kCases[] = {
      {"bytes count beyond the stream", {0x7f, 0xff, 0xff, 0xff, 1, 2, 3, 4}, 0, LASTUNSIGNED},
      {"string length beyond the stream", {0xff, 0xff, 0xff, 0xfe, 'a', 'b', 'c', 'd'}, 1, LASTUNSIGNED},
      {"string length all bits", {0xff, 0xff, 0xff, 0xff, 'a', 'b', 'c', 'd'}, 1, LASTUNSIGNED},
      {"array count beyond the stream", {0x40, 0, 0, 0, 0, 0, 0, 1}, 2, LASTUNSIGNED},
      {"array count beyond its maximum", {0, 0, 0, 2, 0, 0, 0, 1}, 2, 1},
      {"string beyond its maximum", {0, 0, 0, 4, 'a', 'b', 'c', 'd'}, 1, 3},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    XDR x;
    xdrmem_create(&x, (char *)k.wire, sizeof k.wire, XDR_DECODE);
    char *p = nullptr;
    u_int n = 0;
    bool_t ok = k.kind == 0   ? xdr_bytes(&x, &p, &n, k.max)
                : k.kind == 1 ? xdr_string(&x, &p, k.max)
                              : xdr_array(&x, &p, &n, k.max, sizeof(int), (xdrproc_t)xdr_int);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p, nullptr);
  }
}

// Elements of one unit on the wire may be large in memory: a 10 MB message
// of such elements is refused before it asks for gigabytes, while the same
// count of small elements, and a modest count of large ones, still decode.
bool_t SkipUnit(XDR *xdrs, char *) {
  u_int word;
  return xdr_u_int(xdrs, &word);
}

TEST(XdrPrimitives, ArrayAllocationIsBoundedByTheMessageSize) {
  static const struct {
    const char *what;
    u_int count;
    u_int elsize;
    bool ok;
  } kCases[] = {
      {"2.5 million words of 700 bytes each", 2500000, 700, false},
      {"2.5 million words of 16 bytes each", 2500000, 16, true},
      {"ten thousand words of 700 bytes each", 10000, 700, true},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    std::vector<char> wire(size_t(k.count + 1) * 4, 0);
    u_int be = htonl(k.count);
    memcpy(wire.data(), &be, 4);
    XDR x;
    xdrmem_create(&x, wire.data(), static_cast<u_int>(wire.size()), XDR_DECODE);
    char *p = nullptr;
    u_int n = 0;
    EXPECT_EQ(xdr_array(&x, &p, &n, LASTUNSIGNED, k.elsize, (xdrproc_t)SkipUnit), k.ok ? TRUE : FALSE);
    EXPECT_EQ(p != nullptr, k.ok);
    free(p);
  }
}

TEST(XdrPrimitives, SizeofCountsTheEncodedBytes) {
  char *text = const_cast<char *>("hello");
  EXPECT_EQ(xdr_sizeof((xdrproc_t)xdr_wrapstring, &text), 12u);
  double d = 2.5;
  EXPECT_EQ(xdr_sizeof((xdrproc_t)xdr_double, &d), 8u);
  Pair p{1, 2};
  EXPECT_EQ(xdr_sizeof((xdrproc_t)XdrFirstOnly, &p), 4u);
}

TEST(XdrPrimitives, MemoryStreamPositions) {
  char buf[16];
  XDR x;
  xdrmem_create(&x, buf, sizeof buf, XDR_ENCODE);
  int a = 1, b = 2;
  ASSERT_TRUE(xdr_int(&x, &a) && xdr_int(&x, &b));
  EXPECT_EQ(xdr_getpos(&x), 8u);
  ASSERT_TRUE(xdr_setpos(&x, 4));
  int c = 3;
  ASSERT_TRUE(xdr_int(&x, &c));
  EXPECT_EQ(Hex(buf, 8), "00000001 00000003");
  EXPECT_FALSE(xdr_setpos(&x, 17));
}

}  // namespace xdrtest
