// CRC-32 by folding with carry-less multiplication (see utlcrc.h): four
// 128-bit lanes folded over each 64 bytes, then into one lane, then to 64
// and 32 bits and a Barrett reduction. The constants are powers of x
// modulo the bit-reflected CRC-32 polynomial.
#include "utlcrc.h"

#include <cpuid.h>
#include <immintrin.h>
#include <zlib.h>

namespace {

bool HasCarryLessMultiply()
{
  unsigned a = 0, b = 0, c = 0, d = 0;
  // PCLMULQDQ (ECX bit 1) and SSE4.1 (ECX bit 19).
  return __get_cpuid(1, &a, &b, &c, &d) && (c & (1u << 1)) && (c & (1u << 19));
}

const bool g_bFold = HasCarryLessMultiply();

__m128i Load(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// x folded forward by the distance k stands for, added to next.
__attribute__((target("pclmul"))) __m128i FoldInto(__m128i x, __m128i k, __m128i next)
{
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

// The register form of the CRC (not inverted) over n bytes, n a multiple of
// 16 and at least 64.
__attribute__((target("pclmul,sse4.1"))) uint32_t Fold(uint32_t crc, const unsigned char* p, size_t n)
{
  alignas(16) static const uint64_t kFold4[2] = {0x0154442bd4, 0x01c6e41596};
  alignas(16) static const uint64_t kFold1[2] = {0x01751997d0, 0x00ccaa009e};
  alignas(16) static const uint64_t kFold64[2] = {0x0163cd6124, 0};
  alignas(16) static const uint64_t kBarrett[2] = {0x01db710641, 0x01f7011641};
  __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(int(crc)));
  __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
  p += 64, n -= 64;
  __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold4));
  for (; n >= 64; p += 64, n -= 64) {
    x1 = FoldInto(x1, k, Load(p));
    x2 = FoldInto(x2, k, Load(p + 16));
    x3 = FoldInto(x3, k, Load(p + 32));
    x4 = FoldInto(x4, k, Load(p + 48));
  }
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold1));
  x1 = FoldInto(x1, k, x2);
  x1 = FoldInto(x1, k, x3);
  x1 = FoldInto(x1, k, x4);
  for (; n >= 16; p += 16, n -= 16)
    x1 = FoldInto(x1, k, Load(p));

  // 128 bits to 64, then to 32 plus the remainder's 64.
  const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
  k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), _mm_srli_si128(x1, 4));
  // Barrett reduction.
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
  __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
  t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), k, 0x00);
  return uint32_t(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

}  // namespace

uint32_t UtlCrc32(uint32_t crc, const unsigned char* data, size_t length)
{
  if (g_bFold && length >= 64) {
    const size_t bulk = length & ~size_t(15);
    crc = ~Fold(~crc, data, bulk);
    data += bulk, length -= bulk;
  }
  // zlib counts in 32 bits.
  while (length) {
    const unsigned piece = length > 0x40000000u ? 0x40000000u : unsigned(length);
    crc = uint32_t(crc32(crc, data, piece));
    data += piece, length -= piece;
  }
  return crc;
}
