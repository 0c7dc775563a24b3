// The definition caches' files: the check of a file's end record (and the
// field-offset trailer after it) over any bytes, and the writer's files
// read back. The first byte picks the check; the rest is the file, or the
// bytes the writer writes in pieces (a length byte, then the piece), with
// or without a trailer after its end record. Any file that passes the
// check must be what the writer makes of the bytes before its end record.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cscachefile.h"

namespace {

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

const std::string &Path() {
  static const std::string path = "/tmp/zq-fuzz-cache-" + std::to_string(getpid());
  return path;
}

void Put(const std::string &bytes) {
  FILE *f = fopen(Path().c_str(), "wb");
  Check(f && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && fclose(f) == 0, "a file is written");
}

std::string Get() {
  std::string bytes;
  FILE *f = fopen(Path().c_str(), "rb");
  Check(f != nullptr, "a file is read");
  char block[4096];
  size_t n;
  while ((n = fread(block, 1, sizeof block, f)) > 0) bytes.append(block, n);
  fclose(f);
  return bytes;
}

// What the writer makes of the pieces (a length byte, then that many
// bytes, in turn): the file's bytes.
std::string Written(const std::string &pieces) {
  CCSCacheFile file{CGNString(Path().c_str())};
  Check(file.Open(), "a cache file opens");
  for (size_t at = 0; at < pieces.size();) {
    const size_t n = std::min<size_t>(static_cast<uint8_t>(pieces[at]), pieces.size() - at - 1);
    Check(file.Write(pieces.data() + at + 1, n), "a piece is written");
    at += 1 + n;
  }
  Check(file.Commit(), "a cache file commits");
  return Get();
}

const char kTrailer[] = "# EndOfFieldOffset : 000000000001234\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
  if (data[0] & 1) {
    std::string file = Written(rest);
    if (data[0] & 2) {
      file += kTrailer;
      Put(file);
    }
    // Whatever the content ends with, the end record is a line of its own.
    Check(IsCacheFileIntact(CGNString(Path().c_str())), "a written file is intact");
  } else {
    Put(rest);
    if (IsCacheFileIntact(CGNString(Path().c_str()))) {
      // The end record is the last line or the one before a trailer.
      std::string body = rest;
      const size_t last = body.rfind('\n', body.size() - 2);
      const size_t lineStart = last == std::string::npos ? 0 : last + 1;
      std::string tail = body.substr(lineStart);
      if (tail.rfind("# EndOfFieldOffset :", 0) == 0) body.resize(lineStart);
      const size_t end = body.rfind('\n', body.size() - 2);
      const std::string content = body.substr(0, end == std::string::npos ? 0 : end + 1);
      std::string pieces;
      for (size_t at = 0; at < content.size(); at += 255)
        pieces += static_cast<char>(std::min<size_t>(255, content.size() - at)) + content.substr(at, 255);
      Check(Written(pieces) == body, "an intact file is what the writer makes of its bytes");
    }
  }
  remove(Path().c_str());
  return 0;
}
