// The compressed data container over zlib: one driver for the eight entry
// points, which differ only in where the input comes from and where the
// output goes. Every zlib result is checked; memory output is sized with
// deflateBound so that data that does not shrink is stored whole; a header
// length is checked against what the payload can expand to before anything
// is allocated for it.
#include "utlcomp.h"

#include <io.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <cstring>

#include "utlcrc.h"

namespace {

constexpr int kModeCompress = 1, kModeUncompress = 2, kModeNotCompressed = 3;
constexpr size_t kHeader = 8, kTrailer = 4;
constexpr unsigned kChunk = 64 * 1024;
// Input already in memory goes to zlib in one piece (as far as its 32-bit
// counts allow); a file is read in chunks.
constexpr unsigned kMemoryPiece = 1u << 30;
// Memory output goes to inflate in slices, each summed while it is still in
// the processor's cache. Each slice but the last costs zlib a copy into its
// window and slower matches back across the slice's start: 2% of the
// inflate at 256 KB, under 1% at 1 MB, which still sums from the cache at
// the checksum's full speed.
constexpr unsigned kSlice = 1024 * 1024;
// Raw deflate expands at most 1032:1.
constexpr uint64_t kMaxRatio = 1032;

struct UtlCompressJob {
  int result = 0;
  int level = 6;
  uint32_t outputLength = 0;
  int inFd = 0;
  int outFd = 0;
  const unsigned char* input = nullptr;
  uint64_t inputLength = 0;
  uint32_t uncompressedLength = 0;
  unsigned char* output = nullptr;
  size_t outputCapacity = 0;
  int mode = 0;
};

void PutLe32(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v), p[1] = uint8_t(v >> 8), p[2] = uint8_t(v >> 16), p[3] = uint8_t(v >> 24);
}

uint32_t GetLe32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool WriteAll(int fd, const unsigned char* p, size_t n) {
  while (n) {
    const unsigned piece = n > kChunk ? kChunk : unsigned(n);
    const int written = _write(fd, p, piece);
    if (written <= 0) return false;
    p += written, n -= size_t(written);
  }
  return true;
}

bool ReadAll(int fd, unsigned char* p, size_t n) {
  while (n) {
    const unsigned piece = n > kChunk ? kChunk : unsigned(n);
    const int got = _read(fd, p, piece);
    if (got <= 0) return false;
    p += got, n -= size_t(got);
  }
  return true;
}

int ZlibFailure(int z) { return z == Z_MEM_ERROR ? UTL_COMPRESS_MEMORY : UTL_COMPRESS_CORRUPT; }

// Feeds z.avail_out bytes produced so far to the output descriptor and
// resets the window; memory output just keeps going.
bool FlushOut(UtlCompressJob& job, z_stream& z, unsigned char* window, size_t windowSize) {
  if (!job.outFd) return true;
  const size_t produced = windowSize - z.avail_out;
  if (!WriteAll(job.outFd, window, produced)) return false;
  z.next_out = window;
  z.avail_out = unsigned(windowSize);
  return true;
}

int Compress(UtlCompressJob& job) {
  if (job.outFd && _lseeki64(job.outFd, 0, SEEK_SET) < 0) return UTL_COMPRESS_FILE;
  if (job.inFd) {
    struct _stati64 st;
    const int64_t position = _lseeki64(job.inFd, 0, SEEK_CUR);
    if (_fstati64(job.inFd, &st) != 0 || position < 0) return UTL_COMPRESS_FILE;
    job.inputLength = st.st_size > position ? uint64_t(st.st_size - position) : 0;
  }
  // The header holds the length in 32 bits.
  if (job.inputLength > UINT32_MAX) return UTL_COMPRESS_ARGUMENT;

  z_stream z{};
  int zr = deflateInit2(&z, job.level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  if (zr != Z_OK) return ZlibFailure(zr);
  struct End {
    z_stream& z;
    ~End() { deflateEnd(&z); }
  } end{z};

  unsigned char header[kHeader] = {0x1F, 0x8C, 2, 0};
  PutLe32(header + 4, uint32_t(job.inputLength));
  unsigned char window[kChunk];
  size_t windowSize;
  if (job.outFd) {
    if (!WriteAll(job.outFd, header, kHeader)) return UTL_COMPRESS_FILE;
    z.next_out = window, z.avail_out = windowSize = kChunk;
  } else {
    const uint64_t capacity = kHeader + uint64_t(deflateBound(&z, uLong(job.inputLength))) + kTrailer;
    if (capacity > SIZE_MAX || !(job.output = static_cast<unsigned char*>(std::malloc(size_t(capacity)))))
      return UTL_COMPRESS_MEMORY;
    job.outputCapacity = size_t(capacity);
    std::memcpy(job.output, header, kHeader);
    z.next_out = job.output + kHeader;
    z.avail_out = windowSize = unsigned(job.outputCapacity - kHeader - kTrailer);
  }

  uint32_t crc = 0;
  unsigned char piece[kChunk];
  uint64_t remaining = job.inputLength;
  const unsigned char* next = job.input;
  do {
    const unsigned most = job.inFd ? kChunk : kMemoryPiece;
    const unsigned take = remaining > most ? most : unsigned(remaining);
    if (job.inFd) {
      if (take && !ReadAll(job.inFd, piece, take)) return UTL_COMPRESS_FILE;
      z.next_in = piece;
    } else {
      z.next_in = const_cast<unsigned char*>(next);
      next += take;
    }
    z.avail_in = take;
    crc = UtlCrc32(crc, z.next_in, take);
    remaining -= take;
    const int flush = remaining ? Z_NO_FLUSH : Z_FINISH;
    do {
      zr = deflate(&z, flush);
      if (zr == Z_STREAM_ERROR || (zr == Z_BUF_ERROR && z.avail_out != 0)) return UTL_COMPRESS_CORRUPT;
      if (z.avail_out == 0 || zr == Z_STREAM_END) {
        if (!job.outFd && zr != Z_STREAM_END && z.avail_out == 0) return UTL_COMPRESS_CORRUPT;
        if (!FlushOut(job, z, window, windowSize)) return UTL_COMPRESS_FILE;
      }
    } while (z.avail_in != 0 || (flush == Z_FINISH && zr != Z_STREAM_END));
  } while (remaining);

  unsigned char trailer[kTrailer];
  PutLe32(trailer, crc);
  if (job.outFd) return WriteAll(job.outFd, trailer, kTrailer) ? 0 : UTL_COMPRESS_FILE;

  const size_t total = kHeader + z.total_out + kTrailer;
  std::memcpy(job.output + kHeader + z.total_out, trailer, kTrailer);
  unsigned char* shrunk = static_cast<unsigned char*>(std::realloc(job.output, total));
  if (!shrunk) return UTL_COMPRESS_MEMORY;
  job.output = shrunk;
  job.outputLength = uint32_t(total);
  return 0;
}

int Uncompress(UtlCompressJob& job) {
  unsigned char header[kHeader];
  unsigned char* payload = nullptr;
  struct Free {
    unsigned char*& p;
    ~Free() { std::free(p); }
  } freePayload{payload};
  if (job.inFd) {
    struct _stati64 st;
    if (_lseeki64(job.inFd, 0, SEEK_SET) < 0 || _fstati64(job.inFd, &st) != 0) return UTL_COMPRESS_FILE;
    if (uint64_t(st.st_size) < kHeader) {
      job.mode = kModeNotCompressed;
      return 0;
    }
    if (!ReadAll(job.inFd, header, kHeader)) return UTL_COMPRESS_FILE;
    job.inputLength = uint64_t(st.st_size) - kHeader;
  } else if (job.input) {
    if (job.inputLength < kHeader) {
      job.mode = kModeNotCompressed;
      return 0;
    }
    std::memcpy(header, job.input, kHeader);
    job.inputLength -= kHeader;
  } else {
    return UTL_COMPRESS_ARGUMENT;
  }
  if (header[0] != 0x1F || header[1] != 0x8C) {
    job.mode = kModeNotCompressed;
    return 0;
  }
  job.uncompressedLength = GetLe32(header + 4);
  // A length the payload cannot expand to is corrupt: nothing is allocated
  // for it.
  if (uint64_t(job.uncompressedLength) > job.inputLength * kMaxRatio + 64) return UTL_COMPRESS_LENGTH;

  if (job.inFd) {
    if (job.inputLength > SIZE_MAX || !(payload = static_cast<unsigned char*>(std::malloc(size_t(job.inputLength) + 1))))
      return UTL_COMPRESS_MEMORY;
    if (!ReadAll(job.inFd, payload, size_t(job.inputLength))) return UTL_COMPRESS_FILE;
  }
  const unsigned char* in = job.inFd ? payload : job.input + kHeader;

  unsigned char window[kChunk];
  const size_t windowSize = kChunk;
  z_stream z{};
  if (!job.outFd) {
    job.outputCapacity = size_t(job.uncompressedLength) + 1;
    if (!(job.output = static_cast<unsigned char*>(std::malloc(job.outputCapacity)))) return UTL_COMPRESS_MEMORY;
    job.output[job.uncompressedLength] = 0;
    job.outputLength = job.uncompressedLength;
    z.next_out = job.output;
    z.avail_out = std::min(kSlice, job.uncompressedLength);
  } else {
    z.next_out = window;
    z.avail_out = windowSize;
  }
  int zr = inflateInit2(&z, -MAX_WBITS);
  if (zr != Z_OK) return ZlibFailure(zr);
  struct End {
    z_stream& z;
    ~End() { inflateEnd(&z); }
  } end{z};

  uint32_t crc = 0;
  uint64_t remaining = job.inputLength;
  uint64_t produced = 0;
  for (;;) {
    if (z.avail_in == 0 && remaining) {
      const unsigned take = remaining > kMemoryPiece ? kMemoryPiece : unsigned(remaining);
      z.next_in = const_cast<unsigned char*>(in);
      z.avail_in = take;
      in += take, remaining -= take;
    }
    unsigned char* before = z.next_out;
    zr = inflate(&z, job.outFd ? Z_NO_FLUSH : Z_FINISH);
    crc = UtlCrc32(crc, before, size_t(z.next_out - before));
    produced += uint64_t(z.next_out - before);
    if (zr == Z_STREAM_END) break;
    if (zr == Z_MEM_ERROR) return UTL_COMPRESS_MEMORY;
    if (zr != Z_OK && zr != Z_BUF_ERROR) return UTL_COMPRESS_CORRUPT;
    if (produced > job.uncompressedLength) return UTL_COMPRESS_CORRUPT;
    if (z.avail_out == 0 && !job.outFd) {
      // All the header's length is out before the stream ends: the header
      // understated it. Else the next slice.
      if (produced == job.uncompressedLength) return UTL_COMPRESS_CORRUPT;
      z.avail_out = std::min(kSlice, job.uncompressedLength - uint32_t(produced));
    } else if (z.avail_out == 0) {
      if (!FlushOut(job, z, window, windowSize)) return UTL_COMPRESS_FILE;
    } else if (z.avail_in == 0 && !remaining) {
      return UTL_COMPRESS_CORRUPT;  // truncated
    }
  }
  if (job.outFd && !FlushOut(job, z, window, windowSize)) return UTL_COMPRESS_FILE;
  if (produced > job.uncompressedLength) return UTL_COMPRESS_CORRUPT;
  if (produced != job.uncompressedLength) return UTL_COMPRESS_LENGTH;
  // The trailer follows the deflate data.
  unsigned char trailer[kTrailer];
  size_t have = 0;
  while (have < kTrailer) {
    if (z.avail_in == 0) {
      if (!remaining) return UTL_COMPRESS_CORRUPT;
      const unsigned take = remaining > kMemoryPiece ? kMemoryPiece : unsigned(remaining);
      z.next_in = const_cast<unsigned char*>(in);
      z.avail_in = take;
      in += take, remaining -= take;
    }
    trailer[have++] = *z.next_in++;
    --z.avail_in;
  }
  return GetLe32(trailer) == crc ? 0 : UTL_COMPRESS_CORRUPT;
}

int Run(int mode, int level, int inFd, int outFd, const char* data, int64_t length, char** result,
        unsigned int* resultLength) {
  const bool toMemory = outFd == 0;
  if (toMemory && (!result || !resultLength)) return UTL_COMPRESS_ARGUMENT;
  if (!inFd && length < 0) return UTL_COMPRESS_ARGUMENT;
  auto* job = new (std::nothrow) UtlCompressJob;
  if (!job) return UTL_COMPRESS_MEMORY;
  job->mode = mode;
  if (level >= 1 && level <= 9) job->level = level;
  job->inFd = inFd;
  job->outFd = outFd;
  job->input = reinterpret_cast<const unsigned char*>(data);
  job->inputLength = inFd ? 0 : uint64_t(length);
  if (mode == kModeCompress && !inFd && !data && length) job->result = UTL_COMPRESS_ARGUMENT;
  else job->result = mode == kModeCompress ? Compress(*job) : Uncompress(*job);
  if (toMemory) {
    if (job->mode == kModeNotCompressed) {
      std::free(job->output);
      job->output = nullptr;
      job->outputLength = 0;
    }
    *result = reinterpret_cast<char*>(job->output);
    *resultLength = job->outputLength;
  } else {
    std::free(job->output);
  }
  const int code = job->result;
  delete job;
  return code;
}

}  // namespace

extern "C" {

int UtlCompressFile(int level, int inFd, int outFd) {
  if (!inFd || !outFd) return UTL_COMPRESS_ARGUMENT;
  return Run(kModeCompress, level, inFd, outFd, nullptr, 0, nullptr, nullptr);
}

int UtlUncompressFile(int inFd, int outFd) {
  if (!outFd) return UTL_COMPRESS_ARGUMENT;
  return Run(kModeUncompress, 0, inFd, outFd, nullptr, 0, nullptr, nullptr);
}

int UtlCompressBuffer(int level, const char* data, int length, char** result, unsigned int* resultLength) {
  return Run(kModeCompress, level, 0, 0, data, length, result, resultLength);
}

int UtlUncompressBuffer(const char* data, int length, char** result, unsigned int* resultLength) {
  return Run(kModeUncompress, 0, 0, 0, data, length, result, resultLength);
}

int UtlCompressFileToBuffer(int level, int inFd, char** result, unsigned int* resultLength) {
  if (!inFd) return UTL_COMPRESS_ARGUMENT;
  return Run(kModeCompress, level, inFd, 0, nullptr, 0, result, resultLength);
}

int UtlUncompressFileToBuffer(int inFd, char** result, unsigned int* resultLength) {
  return Run(kModeUncompress, 0, inFd, 0, nullptr, 0, result, resultLength);
}

int UtlCompressBufferToFile(int level, const char* data, int length, int outFd) {
  if (!outFd) return UTL_COMPRESS_ARGUMENT;
  return Run(kModeCompress, level, 0, outFd, data, length, nullptr, nullptr);
}

int UtlUncompressBufferToFile(const char* data, int length, int outFd) {
  if (!outFd) return UTL_COMPRESS_ARGUMENT;
  return Run(kModeUncompress, 0, 0, outFd, data, length, nullptr, nullptr);
}

}  // extern "C"
