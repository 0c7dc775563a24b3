// The compressed data container: exact bytes, round trips through buffers
// and files, compatibility with plain zlib, and every failure code.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "utlcomp.h"

namespace utlcomptest {

using Bytes = std::vector<unsigned char>;

struct Result {
  int code = -1;
  char* data = reinterpret_cast<char*>(1);  // sentinel: must be overwritten
  unsigned length = 0xDEADBEEF;
  ~Result() {
    if (data != reinterpret_cast<char*>(1)) free(data);
  }
  Bytes bytes() const { return Bytes(data, data + length); }
};

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

void Compress(const Bytes& in, Result& r, int level = 0) {
  r.code = UtlCompressBuffer(level, reinterpret_cast<const char*>(in.data()), int(in.size()), &r.data, &r.length);
}

void Uncompress(const Bytes& in, Result& r) {
  r.code = UtlUncompressBuffer(reinterpret_cast<const char*>(in.data()), int(in.size()), &r.data, &r.length);
}

// The container with another uncompressed length in its header.
Bytes WithLength(Bytes packed, uint32_t n) {
  for (int i = 0; i < 4; ++i) packed[4 + i] = uint8_t(n >> (8 * i));
  return packed;
}

// Text with repetition and noise, as entries and attachments look.
Bytes MixedText(size_t size) {
  Bytes out;
  unsigned seed = 12345;
  static const char* const kWords[] = {"request ", "status ", "assigned ", "\r\n", "2026-12-13 ", "Priority: ",
                                       "resolved", ";", "workflow ", "ZQ-"};
  while (out.size() < size) {
    seed = seed * 1103515245 + 12345;
    const char* w = kWords[(seed >> 16) % 10];
    out.insert(out.end(), w, w + strlen(w));
    if ((seed >> 8) % 7 == 0) out.push_back(static_cast<unsigned char>('0' + (seed >> 20) % 10));
  }
  out.resize(size);
  return out;
}

TEST(UtlCompress, AbcHasTheContainerLayout) {
  const Bytes expect = {0x1F, 0x8C, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x4B,
                        0x4C, 0x4A, 0x06, 0x00, 0xC2, 0x41, 0x24, 0x35};
  for (int level : {0, 6, 10, -1}) {
    SCOPED_TRACE(level);
    Result r;
    Compress(Of("abc"), r, level);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.bytes(), expect);
  }
}

TEST(UtlCompress, RoundTrips) {
  static const struct {
    const char* name;
    Bytes data;
  } kCases[] = {
      {"empty", {}},
      {"abc", Of("abc")},
      {"text", MixedText(300000)},
      {"incompressible", [] {
         Bytes b(200000);
         unsigned s = 7;
         for (auto& c : b) c = static_cast<unsigned char>((s = s * 1664525 + 1013904223) >> 24);
         return b;
       }()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int level : {1, 6, 9}) {
      Result packed, unpacked;
      Compress(c.data, packed, level);
      ASSERT_EQ(packed.code, 0);
      EXPECT_LE(packed.length, c.data.size() + c.data.size() / 1000 + 64);
      Uncompress(packed.bytes(), unpacked);
      ASSERT_EQ(unpacked.code, 0);
      ASSERT_NE(unpacked.data, nullptr);
      EXPECT_EQ(unpacked.bytes(), c.data);
      EXPECT_EQ(unpacked.data[unpacked.length], 0);
    }
  }
}

// A container written by plain zlib: raw deflate with the header and zlib's
// CRC-32 around it.
Bytes ZlibContainer(const unsigned char* data, size_t size, int level = 9) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_FILTERED), Z_OK);
  Bytes out(8 + deflateBound(&z, size) + 4);
  z.next_in = const_cast<unsigned char*>(data);
  z.avail_in = unsigned(size);
  z.next_out = out.data() + 8;
  z.avail_out = unsigned(out.size() - 12);
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  const size_t n = z.total_out;
  deflateEnd(&z);
  const uLong crc = crc32(0, data, unsigned(size));
  const unsigned char header[8] = {0x1F, 0x8C, 2, 0, uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16),
                                   uint8_t(size >> 24)};
  std::copy(header, header + 8, out.begin());
  for (int i = 0; i < 4; ++i) out[8 + n + i] = uint8_t(crc >> (8 * i));
  out.resize(8 + n + 4);
  return out;
}

// The layout is all the servers share: a container of plain zlib is read
// back.
TEST(UtlCompress, ReadsPlainZlibRawDeflate) {
  const Bytes data = MixedText(5000);
  Result r;
  Uncompress(ZlibContainer(data.data(), data.size()), r);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.bytes(), data);
}

// The checksum is zlib's CRC-32 whatever the length and the alignment of the
// data (the bulk and the last bytes are summed apart): what is written
// matches zlib's, what zlib wrote is accepted, and one bit off is refused.
TEST(UtlCompress, TheChecksumIsZlibsAtEveryLengthAndAlignment) {
  Bytes noise(70000 + 16);
  unsigned s = 99;
  for (auto& c : noise) c = static_cast<unsigned char>((s = s * 1664525 + 1013904223) >> 24);
  static const size_t kLengths[] = {1, 15, 16, 17, 63, 64, 65, 79, 80, 127, 128, 129, 1000, 4103, 70000};
  for (size_t length : kLengths) {
    for (size_t offset : {0, 1, 7}) {
      SCOPED_TRACE("length " + std::to_string(length) + " at offset " + std::to_string(offset));
      const unsigned char* data = noise.data() + offset;
      const uint32_t crc = uint32_t(crc32(0, data, unsigned(length)));
      Result packed;
      Compress(Bytes(data, data + length), packed, 1);
      ASSERT_EQ(packed.code, 0);
      const unsigned char* trailer = reinterpret_cast<unsigned char*>(packed.data) + packed.length - 4;
      EXPECT_EQ(uint32_t(trailer[0] | trailer[1] << 8 | trailer[2] << 16 | uint32_t(trailer[3]) << 24), crc);
      Bytes container = ZlibContainer(data, length, 1);
      Result unpacked;
      Uncompress(container, unpacked);
      ASSERT_EQ(unpacked.code, 0);
      EXPECT_EQ(unpacked.bytes(), Bytes(data, data + length));
      container[container.size() - 4] ^= 0x01;
      Result refused;
      Uncompress(container, refused);
      EXPECT_EQ(refused.code, UTL_COMPRESS_CORRUPT);
    }
  }
}

TEST(UtlCompress, NotAContainerLeavesTheCallerItsBytes) {
  static const struct {
    const char* name;
    Bytes data;
  } kCases[] = {
      {"seven bytes", {0x1F, 0x8C, 2, 0, 3, 0, 0}},
      {"gzip magic", {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0}},
      {"text", Of("plain text, not compressed")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Result r;
    Uncompress(c.data, r);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.data, nullptr);
    EXPECT_EQ(r.length, 0u);
  }
  // An empty container, unlike data that is not one, gives a buffer.
  Result packed, r;
  Compress({}, packed);
  Uncompress(packed.bytes(), r);
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.data, nullptr);
  EXPECT_EQ(r.length, 0u);
}

TEST(UtlCompress, DamagedContainersGiveTheirCodes) {
  Result good;
  Compress(Of("the quick brown fox jumps over the lazy dog"), good);
  ASSERT_EQ(good.code, 0);
  const Bytes base = good.bytes();
  auto withLength = [&](uint32_t n) { return WithLength(base, n); };
  Bytes wrongCrc = base;
  wrongCrc.back() ^= 0x55;
  Bytes truncated(base.begin(), base.end() - 10);
  Bytes noTrailer(base.begin(), base.end() - 2);
  Bytes corrupt = base;
  corrupt[8] = 0xFF;
  corrupt[9] = 0xFF;
  static const int kLength = UTL_COMPRESS_LENGTH, kCorrupt = UTL_COMPRESS_CORRUPT;
  const struct {
    const char* name;
    Bytes data;
    int code;
  } kCases[] = {
      {"wrong CRC", wrongCrc, kCorrupt},
      {"length too large", withLength(60), kLength},
      {"length too small", withLength(10), kCorrupt},
      {"absurd length", withLength(0xFFFFFFFF), kLength},
      {"truncated data", truncated, kCorrupt},
      {"trailer cut", noTrailer, kCorrupt},
      {"corrupt stream", corrupt, kCorrupt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Result r;
    Uncompress(c.data, r);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.data, reinterpret_cast<char*>(1));
  }
}

// Output of several hundred kilobytes to megabytes, which goes to zlib in
// slices, is checked as a whole: a header that understates the length by a
// little or by much, or overstates it, and a CRC that misses a byte near the
// end are refused; lengths on and off the round numbers (and so on and off
// a slice's end) come back whole.
TEST(UtlCompress, LargeOutputsAreCheckedWhole) {
  static const int kLength = UTL_COMPRESS_LENGTH, kCorrupt = UTL_COMPRESS_CORRUPT;
  for (size_t size : {size_t(524288), size_t(600001), size_t(2) << 20, (size_t(2) << 20) + 1}) {
    const Bytes data = MixedText(size);
    Result good;
    Compress(data, good);
    ASSERT_EQ(good.code, 0);
    const Bytes base = good.bytes();
    auto withLength = [&](size_t n) { return WithLength(base, uint32_t(n)); };
    Bytes lateByte = data;
    lateByte[size - 3] ^= 0x20;
    Bytes wrongCrc = ZlibContainer(lateByte.data(), size, 6);
    const Bytes right = ZlibContainer(data.data(), size, 6);
    std::copy(right.end() - 4, right.end(), wrongCrc.end() - 4);
    const struct {
      const char* name;
      Bytes packed;
      int code;
    } kCases[] = {
        {"as written", base, 0},
        {"length one byte short", withLength(size - 1), kCorrupt},
        {"length short by much", withLength(size / 3), kCorrupt},
        {"length one byte long", withLength(size + 1), kLength},
        {"a byte near the end changed", wrongCrc, kCorrupt},
    };
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::to_string(size) + ": " + c.name);
      Result r;
      Uncompress(c.packed, r);
      EXPECT_EQ(r.code, c.code);
      if (c.code == 0) {
        EXPECT_EQ(r.bytes(), data);
      }
    }
  }
}

TEST(UtlCompress, BadArguments) {
  char* data = nullptr;
  unsigned length = 0;
  EXPECT_EQ(UtlCompressBuffer(0, "abc", 3, nullptr, &length), UTL_COMPRESS_ARGUMENT);
  EXPECT_EQ(UtlCompressBuffer(0, "abc", 3, &data, nullptr), UTL_COMPRESS_ARGUMENT);
  EXPECT_EQ(UtlUncompressBuffer(nullptr, 10, &data, &length), UTL_COMPRESS_ARGUMENT);
  EXPECT_EQ(UtlCompressBuffer(0, "abc", -1, &data, &length), UTL_COMPRESS_ARGUMENT);
  EXPECT_EQ(UtlUncompressFileToBuffer(0, &data, &length), UTL_COMPRESS_ARGUMENT);
  free(data);
}

class UtlCompressFiles : public testing::Test {
 protected:
  int Open(const std::string& path, int flags) {
    const int fd = _open(path.c_str(), flags | _O_BINARY, _S_IREAD | _S_IWRITE);
    fds_.push_back(fd);
    return fd;
  }
  std::string Path() {
    char dir[MAX_PATH], name[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    GetTempFileNameA(dir, "utc", 0, name);
    paths_.push_back(name);
    return name;
  }
  static void Write(const std::string& path, const Bytes& b) {
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
  }
  static Bytes Read(const std::string& path) {
    Bytes b;
    FILE* f = fopen(path.c_str(), "rb");
    int c;
    while ((c = fgetc(f)) != EOF) b.push_back(uint8_t(c));
    fclose(f);
    return b;
  }
  void TearDown() override {
    for (int fd : fds_)
      if (fd > 0) _close(fd);
    for (const auto& p : paths_) DeleteFileA(p.c_str());
  }
  std::vector<int> fds_;
  std::vector<std::string> paths_;
};

TEST_F(UtlCompressFiles, FilesAndBuffersAgree) {
  const Bytes data = MixedText(200000);
  const std::string plain = Path(), packed = Path(), unpacked = Path();
  Write(plain, data);
  ASSERT_EQ(UtlCompressFile(0, Open(plain, _O_RDONLY), Open(packed, _O_RDWR)), 0);
  Result fromMemory;
  Compress(data, fromMemory);
  EXPECT_EQ(Read(packed), fromMemory.bytes());

  Result r;
  r.code = UtlUncompressFileToBuffer(Open(packed, _O_RDONLY), &r.data, &r.length);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.bytes(), data);

  ASSERT_EQ(UtlUncompressFile(Open(packed, _O_RDONLY), Open(unpacked, _O_RDWR | _O_TRUNC)), 0);
  EXPECT_EQ(Read(unpacked), data);

  const std::string viaBuffer = Path();
  ASSERT_EQ(UtlCompressBufferToFile(0, reinterpret_cast<const char*>(data.data()), int(data.size()),
                                    Open(viaBuffer, _O_RDWR)), 0);
  EXPECT_EQ(Read(viaBuffer), fromMemory.bytes());
  const std::string out = Path();
  ASSERT_EQ(UtlUncompressBufferToFile(fromMemory.data, int(fromMemory.length), Open(out, _O_RDWR | _O_TRUNC)), 0);
  EXPECT_EQ(Read(out), data);
}

TEST_F(UtlCompressFiles, CompressingStartsAtTheFilePosition) {
  const std::string plain = Path();
  Write(plain, Of("skip this|abc"));
  const int fd = Open(plain, _O_RDONLY);
  _lseek(fd, 10, SEEK_SET);
  Result r;
  r.code = UtlCompressFileToBuffer(0, fd, &r.data, &r.length);
  ASSERT_EQ(r.code, 0);
  Result abc;
  Compress(Of("abc"), abc);
  EXPECT_EQ(r.bytes(), abc.bytes());
}

TEST_F(UtlCompressFiles, IncompressibleDataIntoAFileIsStoredWhole) {
  Bytes data(100000);
  unsigned s = 99;
  for (auto& c : data) c = static_cast<unsigned char>((s = s * 1664525 + 1013904223) >> 24);
  const std::string plain = Path(), packed = Path();
  Write(plain, data);
  ASSERT_EQ(UtlCompressFile(0, Open(plain, _O_RDONLY), Open(packed, _O_RDWR)), 0);
  Result r;
  r.code = UtlUncompressFileToBuffer(Open(packed, _O_RDONLY), &r.data, &r.length);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.bytes(), data);
}

TEST_F(UtlCompressFiles, NotAContainerWritesNothing) {
  const std::string plain = Path(), out = Path();
  Write(plain, Of("not compressed at all"));
  EXPECT_EQ(UtlUncompressFile(Open(plain, _O_RDONLY), Open(out, _O_RDWR)), 0);
  EXPECT_TRUE(Read(out).empty());
  EXPECT_EQ(UtlCompressFile(0, 999, Open(out, _O_RDWR)), UTL_COMPRESS_FILE);
}

}  // namespace utlcomptest
