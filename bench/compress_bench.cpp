// The compressed data container against plain zlib raw deflate and inflate
// (level 6) on the same mixed text, 1 MB and 64 MB, in alternating runs: 60
// of each at 1 MB; at 64 MB 5 of compress (2 s each) and 21 of uncompress,
// whose few percent a median of 5 does not tell from the machine's noise.
// Both sides are zlib: this measures only what the container adds (its
// header, its buffers, the CRC-32 it checks), not the compression itself.
// Both sides write into a new buffer per run, as the container's callers
// get one. Prints min and median times of both; the target is the container
// within 1.1 times plain zlib. The two sides run separate copies of zlib
// (the container's is linked into zqutl63.dll), and on some processors where
// the linker happens to put inflate moves it by up to 5%, so the figure can
// move with a build that changes neither side.
//   source tools/wine-env.sh; zq_start_wine; wine build/win/bin/zqutl63_compress_bench.exe
#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "benchrun.h"
#include "utlcomp.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes MixedText(size_t size) {
  static const char* const kWords[] = {"request ", "status: assigned ", "workflow ", "\r\n", "2026-12-13 10:42:17 ",
                                       "Priority=High; ", "resolved by ", "customer@example.com ", "ZQ-", "diary: "};
  Bytes out;
  out.reserve(size + 64);
  unsigned seed = 2024;
  while (out.size() < size) {
    seed = seed * 1103515245 + 12345;
    const char* w = kWords[(seed >> 16) % 10];
    out.insert(out.end(), w, w + strlen(w));
    for (int i = (seed >> 8) % 4; i > 0; --i) out.push_back(static_cast<unsigned char>('0' + (seed >> (i * 3)) % 10));
  }
  out.resize(size);
  return out;
}

double Ms(void (*f)(void*), void* context) {
  LARGE_INTEGER f0, t0, t1;
  QueryPerformanceFrequency(&f0);
  QueryPerformanceCounter(&t0);
  f(context);
  QueryPerformanceCounter(&t1);
  return double(t1.QuadPart - t0.QuadPart) * 1e3 / double(f0.QuadPart);
}

// Plain zlib into a new buffer each time, as the container's callers get.
unsigned char* ZlibDeflate(const Bytes& in, size_t& n) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  const size_t bound = deflateBound(&z, in.size());
  auto* out = static_cast<unsigned char*>(malloc(bound));
  z.next_in = const_cast<unsigned char*>(in.data());
  z.avail_in = unsigned(in.size());
  z.next_out = out;
  z.avail_out = unsigned(bound);
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  n = z.total_out;
  deflateEnd(&z);
  return out;
}

unsigned char* ZlibInflate(const unsigned char* in, size_t n, size_t size) {
  auto* out = static_cast<unsigned char*>(malloc(size));
  z_stream z{};
  inflateInit2(&z, -15);
  z.next_in = const_cast<unsigned char*>(in);
  z.avail_in = unsigned(n);
  z.next_out = out;
  z.avail_out = unsigned(size);
  if (inflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  inflateEnd(&z);
  return out;
}

struct Case {
  Bytes text;
  size_t deflatedLength = 0;
  unsigned char* deflated = nullptr;
  unsigned char* inflated = nullptr;
  char* packed = nullptr;
  unsigned packedLength = 0;
  char* unpacked = nullptr;
  unsigned unpackedLength = 0;
};

void ZlibCompress(void* p) {
  auto& c = *static_cast<Case*>(p);
  free(c.deflated);
  c.deflated = ZlibDeflate(c.text, c.deflatedLength);
}

void ZlibUncompress(void* p) {
  auto& c = *static_cast<Case*>(p);
  free(c.inflated);
  c.inflated = ZlibInflate(c.deflated, c.deflatedLength, c.text.size());
}

void ContainerCompress(void* p) {
  auto& c = *static_cast<Case*>(p);
  free(c.packed);
  if (UtlCompressBuffer(0, reinterpret_cast<const char*>(c.text.data()), int(c.text.size()), &c.packed, &c.packedLength))
    std::abort();
}

void ContainerUncompress(void* p) {
  auto& c = *static_cast<Case*>(p);
  free(c.unpacked);
  if (UtlUncompressBuffer(c.packed, int(c.packedLength), &c.unpacked, &c.unpackedLength)) std::abort();
}

BenchReport g_report("zqutl63_compress_bench");

// The two sides alternate run by run, so that load on the machine hits both
// alike; the uncompress runs past the compress runs keep the same order.
void Run(size_t size, int compressRuns, int uncompressRuns) {
  Case c;
  c.text = MixedText(size);
  std::vector<double> zc, zd, uc, ud;
  for (int i = 0; i < std::max(compressRuns, uncompressRuns); ++i) {
    if (i < compressRuns) {
      zc.push_back(Ms(ZlibCompress, &c));
      uc.push_back(Ms(ContainerCompress, &c));
    }
    zd.push_back(Ms(ZlibUncompress, &c));
    ud.push_back(Ms(ContainerUncompress, &c));
  }
  if (memcmp(c.inflated, c.text.data(), size) != 0 || c.unpackedLength != size ||
      memcmp(c.unpacked, c.text.data(), size) != 0)
    std::abort();
  const BenchRuns zlibCompress = BenchRunsOf(zc), zlibUncompress = BenchRunsOf(zd),
                  containerCompress = BenchRunsOf(uc), containerUncompress = BenchRunsOf(ud);
  const double mb = double(size) / (1024.0 * 1024.0);
  std::printf("%3.0f MB compress   zlib %8.2f %8.2f ms  container %8.2f %8.2f ms  (%zu -> %u bytes)\n", mb,
              zlibCompress.min, zlibCompress.median, containerCompress.min, containerCompress.median, c.deflatedLength,
              c.packedLength);
  std::printf("%3.0f MB uncompress zlib %8.2f %8.2f ms  container %8.2f %8.2f ms\n", mb, zlibUncompress.min,
              zlibUncompress.median, containerUncompress.min, containerUncompress.median);
  const std::string what = std::to_string(size >> 20) + " MB";
  g_report.Ratio(("compress " + what + ", wrapper only").c_str(), "plain zlib", containerCompress, zlibCompress, 1.1);
  g_report.Ratio(("uncompress " + what + ", wrapper only").c_str(), "plain zlib", containerUncompress, zlibUncompress,
                 1.1);
  free(c.deflated);
  free(c.inflated);
  free(c.packed);
  free(c.unpacked);
}

}  // namespace

int main() {
  std::printf("the container's wrapper around zlib against plain zlib (both sides are zlib); min and median\n");
  Run(1 << 20, 60, 60);
  Run(64 << 20, 5, 21);
  return g_report.ExitCode();
}
