// Files in a code set other than the current one: reading and writing lines
// with conversion, reading blocks without splitting a character, guessing a
// Japanese file's encoding, and converting whole files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mbconv.h"
#include "mbstate.h"
#include "mbutil.h"

namespace {

constexpr int kLineBuffer = 2048;
constexpr int kBlockRead = 21000;

// Where a block of count bytes must end so that its last character is whole:
// a character whose announced length reaches past the block starts the cut.
int WholeCharacters(const char* buffer, int count, int cs) {
  int pos = 0;
  while (pos < count) {
    const int announced = std::max(mb::CharLen(buffer + pos, 1, cs), 1);
    if (pos + announced > count) return pos;
    pos += std::max(mb::CharLen(buffer + pos, announced, cs), 1);
  }
  return count;
}

// Reads up to n bytes into buffer (which holds n + 1) without splitting a
// character of codeSet; the file is moved back to the cut.
int ReadWhole(char* buffer, int n, FILE* file, int cs) {
  const int count = int(std::fread(buffer, 1, size_t(n), file));
  buffer[count] = 0;
  if (count != n || count == 0) return count;
  const int cut = WholeCharacters(buffer, count, cs);
  // A block too short for even one character is returned as it is.
  if (cut == count || cut == 0) return count;
  std::fseek(file, -long(count - cut), SEEK_CUR);
  buffer[cut] = 0;
  return cut;
}

// JIS text carries a mode: two-byte pairs follow ESC $ B (or ESC $ @, ESC
// K) up to the next escape or line end. The bytes of count that form whole
// escapes and characters, as the converter reads them from the mode given;
// the mode becomes the one after them.
int WholeJisUnits(const char* text, int count, bool& twoByte) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  int pos = 0;
  bool mode = twoByte;
  while (pos < count) {
    int len = 1;
    bool next = mode;
    if (s[pos] == 0x1B) {
      const bool designates = pos + 1 < count && (s[pos + 1] == '$' || s[pos + 1] == '(');
      len = designates ? 3 : 2;
      if (pos + len > count) break;
      next = designates ? s[pos + 1] == '$' : s[pos + 1] == 'K';
    } else if (s[pos] == '\r' || s[pos] == '\n') {
      next = false;
    } else if (mode) {
      len = 2;
      if (pos + len > count) break;
    }
    pos += len;
    mode = next;
  }
  twoByte = mode;
  return pos;
}

// Reads up to n bytes of JIS text into buffer + 3 (which holds n + 1)
// without cutting an escape or a character, the file moved back to the cut.
// Each block converts on its own, so one read in two-byte mode starts with
// the escape that selects it: the block to convert, null at the end.
char* ReadJisBlock(char* buffer, int n, FILE* file, bool& twoByte) {
  char* text = buffer + 3;
  int count = int(std::fread(text, 1, size_t(n), file));
  text[count] = 0;
  if (count == 0) return nullptr;
  const bool startsTwoByte = twoByte;
  const int cut = WholeJisUnits(text, count, twoByte);
  if (count == n && cut > 0 && cut < count) {
    std::fseek(file, -long(count - cut), SEEK_CUR);
    text[cut] = 0;
  }
  if (!startsTwoByte) return text;
  std::memcpy(buffer, "\x1B$B", 3);
  return buffer;
}

bool ConvertiblePair(int from, int to) {
  return (from == 5 && to == 4) || (from == 4 && to == 5) || (from == 9 && to == 10) ||
         (from == 10 && to == 9) || (from == 3 && to == 5) || (from == 3 && to == 4);
}

struct Files {
  FILE* in = nullptr;
  FILE* out = nullptr;
  bool Open(const char* input, const char* output, bool append, bool text) {
    if (!input || !output) return false;
    in = std::fopen(input, text ? "r" : "rb");
    if (!in) return false;
    out = std::fopen(output, append ? (text ? "a" : "ab") : (text ? "w" : "wb"));
    return out != nullptr;
  }
  ~Files() {
    if (in) std::fclose(in);
    if (out) std::fclose(out);
  }
};

}  // namespace

extern "C" {

char* mbfgets(char* buffer, int size, FILE* file, int fileCodeSet) {
  if (!buffer || !file || size <= 0) return nullptr;
  if (!mb::MultiByteMode() || (fileCodeSet == 0 && mb::kPolicy.fgetsPlainForCodeSet0))
    return std::fgets(buffer, size, file);
  char* line = static_cast<char*>(std::malloc(size_t(size)));
  if (!line) return nullptr;
  char* result = nullptr;
  if (std::fgets(line, size, file)) {
    if (char* converted = mb::ConvertNew(line, fileCodeSet, mb::Current())) {
      const size_t cut = mbstrncpyi(buffer, converted, size_t(size - 1));
      if (mb::kPolicy.zeroFillCut) std::memset(buffer + cut, 0, size_t(size) - cut);
      else buffer[cut] = 0;
      std::free(converted);
      result = buffer;
    }
  }
  std::free(line);
  return result;
}

int mbfputs(const char* text, FILE* file, int fileCodeSet) {
  if (!text || !file) return 0;
  if (!mb::MultiByteMode() || fileCodeSet == 0) return std::fputs(text, file);
  char* converted = mb::ConvertNew(text, mb::Current(), fileCodeSet);
  if (!converted) return -1;
  const int result = std::fputs(converted, file);
  std::free(converted);
  return result;
}

int mbfreadstring(char* buffer, int n, FILE* file) {
  if (!buffer || !file || n <= 0) return 0;
  if (!mb::MultiByteMode()) return int(std::fread(buffer, 1, size_t(n), file));
  return ReadWhole(buffer, n, file, mb::Current());
}

int DetectJPCodeType(FILE* file) {
  if (!file) return 0;
  int result = 0;
  int c;
  auto in = [](int b, int lo, int hi) { return b >= lo && b <= hi; };
  while ((result == 0 || result == 6) && (c = std::fgetc(file)) != EOF) {
    if (c == 0x1B) {
      c = std::fgetc(file);
      if (c == '$') {
        c = std::fgetc(file);
        if (c == 'B' || c == '@') result = 3;
      } else if (c == 'K') {
        result = 3;
      }
    } else if (c == 0x8E) {
      c = std::fgetc(file);
      if (in(c, 0x40, 0x7E) || in(c, 0x80, 0xA0) || in(c, 0xE0, 0xFC)) result = 5;
      else if (in(c, 0xA1, 0xDF)) result = 6;
    } else if (in(c, 0x81, 0x8D) || in(c, 0x8F, 0x9F)) {
      result = 5;
    } else if (in(c, 0xA1, 0xDF)) {
      c = std::fgetc(file);
      if (in(c, 0xF0, 0xFE)) {
        result = 4;
      } else if (in(c, 0xA1, 0xDF)) {
        result = 6;
      } else if (in(c, 0xE0, 0xEF)) {
        result = 6;
        while (result == 6 && (c = std::fgetc(file)) != EOF && c >= 0x40) {
          if (in(c, 0x81, 0x8D) || in(c, 0x8F, 0x9F)) result = 5;
          else if (c == 0xFD || c == 0xFE) result = 4;
        }
      } else if (c != 0xA0 && c != 0xFF) {
        result = 5;
      }
    } else if (in(c, 0xF0, 0xFE)) {
      result = 4;
    } else if (in(c, 0xE0, 0xEF)) {
      c = std::fgetc(file);
      if (in(c, 0x40, 0x7E) || in(c, 0x80, 0xA0)) result = 5;
      else if (in(c, 0xFD, 0xFE)) result = 4;
      else if (in(c, 0xA1, 0xFC)) result = 6;
    }
  }
  return result;
}

int mbconvertfile2native_ex(const char* input, const char* output, int append, int fileCodeSet) {
  const int cs = mb::Current();
  if (!ConvertiblePair(fileCodeSet, cs)) return 0;
  Files files;
  if (!files.Open(input, output, append != 0, false)) return 0;
  // Room before the block for the escape of a JIS block in two-byte mode.
  char* block = static_cast<char*>(std::malloc(kBlockRead + 4));
  const size_t convertedSize = mbConvertedSize(kBlockRead + 3, cs);
  char* converted = static_cast<char*>(std::malloc(convertedSize));
  int ok = block && converted;
  bool twoByte = false;
  while (ok) {
    const char* text = block;
    if (fileCodeSet == mb::kJis) {
      text = ReadJisBlock(block, kBlockRead, files.in, twoByte);
      if (!text) break;
    } else if (ReadWhole(block, kBlockRead, files.in, fileCodeSet) <= 0) {
      break;
    }
    mb::Out out(converted, convertedSize);
    mb::Convert(text, fileCodeSet, out, cs);
    std::fputs(converted, files.out);
    // A pair outside the rows may convert to a NUL, which ends the text as
    // it ends the whole text converted at once: nothing after it is written.
    if (std::strlen(converted) < out.Written()) break;
  }
  std::free(block);
  std::free(converted);
  return ok;
}

int mbconvertfile2native(const char* input, const char* output, int append, int fileCodeSet) {
  Files files;
  if (!files.Open(input, output, append != 0, false)) return 0;
  // One byte beyond the line for the LF that ends every piece, and the NUL.
  char piece[kLineBuffer + 1];
  while (mbfgets(piece, kLineBuffer, files.in, fileCodeSet)) {
    size_t len = std::strlen(piece);
    while (len && (piece[len - 1] == '\r' || piece[len - 1] == '\n')) --len;
    piece[len] = '\n';
    piece[len + 1] = 0;
    std::fputs(piece, files.out);
  }
  return 1;
}

int mbconvertnativefile(const char* input, const char* output, int append, int fileCodeSet) {
  Files files;
  if (!files.Open(input, output, append != 0, true)) return 0;
  char line[kLineBuffer];
  while (std::fgets(line, sizeof line, files.in) && *line) {
    if (mbfputs(line, files.out, fileCodeSet) < 0) return 0;
  }
  return 1;
}

// Exported by the API utility library: whether file conversion knows the pair.
int mbCanConvert(int fileCodeSet, int codeSet) { return ConvertiblePair(fileCodeSet, codeSet) ? 1 : 0; }

}  // extern "C"
