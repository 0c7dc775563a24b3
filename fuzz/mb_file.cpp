// The multibyte library's whole-file converters, built under each build's
// rules like the text harness. The first byte picks the converter, the
// second the current code set, the third the file's; the rest is the text,
// written to a file as many times as it takes to pass the converters'
// first block and line, so that every cut falls somewhere in it. The block
// converter must give for a valid text what converting it at once gives.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "mbutil.h"

namespace {

// The code sets the converters know, and a few they refuse.
const int kCodeSets[] = {3, 4, 5, 9, 10, 0, 7, 24};

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

// A file of this process's own, removed at its end (the replays of both
// builds run side by side).
class TempFile {
 public:
  TempFile() {
    const char *dir = getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/zq-mbfile-XXXXXX";
    const int fd = mkstemp(path_.data());
    Check(fd >= 0, "a temporary file");
    close(fd);
  }
  ~TempFile() { remove(path_.c_str()); }
  const char *Path() const { return path_.c_str(); }

  void Write(const std::string &bytes) const {
    FILE *f = fopen(Path(), "wb");
    Check(f && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(), "the file written");
    fclose(f);
  }
  std::string Read() const {
    std::string bytes;
    if (FILE *f = fopen(Path(), "rb")) {
      char buffer[4096];
      size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
      fclose(f);
    }
    return bytes;
  }

 private:
  std::string path_;
};

std::string Converted(const std::string &text, int from, int to) {
  std::vector<char> out(mbConvertedSize(text.size(), to));
  convertStrExt(text.c_str(), from, out.data(), to);
  return out.data();
}

// Past the block converter's 21,000 bytes and a line reader's 2,048.
std::string Repeated(const std::string &text) {
  std::string file;
  if (text.empty()) return file;
  while (file.size() <= 21000) file += text;
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const TempFile in, out;
  static const bool started = (InitMbutil(), true);  // after it, the code set stays as set
  (void)started;
  if (size < 3) return 0;
  const uint8_t work = data[0];
  const int current = kCodeSets[data[1] % std::size(kCodeSets)];
  const int fileSet = kCodeSets[data[2] % std::size(kCodeSets)];
  InitMbutilExt(current);
  // A NUL ends the text, as it ends every block and line the converters see.
  const std::string text = std::string(reinterpret_cast<const char *>(data + 3), size - 3).c_str();
  const std::string file = Repeated(text);
  in.Write(file);
  out.Write("");
  switch (work % 3) {
    case 0: {
      // The block reader and the converters step over invalid bytes each
      // their own way: only a valid text must convert as a whole.
      int offset = 0;
      if (mbconvertfile2native_ex(in.Path(), out.Path(), 0, fileSet) && mbvalidatestring(file.c_str(), &offset, fileSet))
        Check(out.Read() == Converted(file, fileSet, current), "blocks convert as the whole text does");
      break;
    }
    case 1: mbconvertfile2native(in.Path(), out.Path(), 0, fileSet); break;
    default: mbconvertnativefile(in.Path(), out.Path(), 0, fileSet);
  }
  return 0;
}
