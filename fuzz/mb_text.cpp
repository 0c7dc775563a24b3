// The multibyte library over outside text, built once under each build's
// rules (fuzz_mb_text as zcmn63 carries it, fuzz_mb_text_api as the API
// utility library does). The first byte picks the work, the second the
// current code set, the third a second code set or a count; the rest is the
// text. Every result goes to a block of exactly the size its caller is told
// to give, so a write past it is a fault here; where a conversion is meant
// to be undone, going there and back must give the text it started from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mbapi.h"
#include "mbconv.h"
#include "mbutil.h"

namespace {

const int kCodeSets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 22, 23, 24, 30, 40, 65};
enum { kWestern = 0, kJis = 3, kEuc = 4, kSjis = 5, kBig5 = 9, kEucTw = 10, kIso2 = 14, kIso5 = 17,
       kWin1250 = 23, kWin1251 = 24 };

int PickSet(uint8_t b) { return kCodeSets[b % std::size(kCodeSets)]; }

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

// A malloc'ed block of exactly n bytes, for ASan to guard.
struct Block {
  explicit Block(size_t n) : size(n), p(static_cast<char *>(malloc(n ? n : 1))) { memset(p, 0x55, n); }
  ~Block() { free(p); }
  Block(const Block &) = delete;
  size_t size;
  char *p;
};

std::string Converted(const std::string &text, int from, int to) {
  Block out(mbConvertedSize(text.size(), to));
  convertStrExt(text.c_str(), from, out.p, to);
  Check(strlen(out.p) < out.size, "conversion within its converted size");
  return out.p;
}

// Every pair of code sets, and the named converters, into blocks of the
// converted size.
void ConvertAll(const std::string &text, int from, int to) {
  Converted(text, from, to);
  struct Named {
    char *(*convert)(const char *, char *);
    int to;
  };
  static const Named kNamed[] = {
      {mbSjisToEuc, kEuc}, {mbEucToSjis, kSjis}, {mbSjisToJis, kJis}, {mbJisToSjis, kSjis},
      {mbJisToEuc, kEuc},  {mbEucToJis, kJis},   {mbBig5ToEucTw, kEucTw}, {mbEucTwToBig5, kBig5},
  };
  for (const Named &n : kNamed) {
    Block out(mbConvertedSize(text.size(), n.to));
    n.convert(text.c_str(), out.p);
    Check(strlen(out.p) < out.size, "named conversion within its converted size");
  }
  const int current = mbGetLocaleCodeSet();
  const bool japanese = current == kEuc || current == kSjis;
  {
    Block out(mbConvertedSize(text.size(), japanese ? kSjis : current));
    UnixCodingToWindowsCodingExt(text.c_str(), out.p);
  }
  {
    Block out(mbConvertedSize(text.size(), japanese ? kEuc : current));
    WindowsCodingToUnixCodingExt(text.c_str(), out.p);
  }
  {
    Block out(mbConvertedSize(text.size(), to));
    mbconvertnativestring(out.p, text.c_str(), to);
  }
  Check(MaxStringLengthOnWinAndUnix(text.c_str()) >= int(text.size()), "longest length not below the length");
  char *wide = mbHanToZenStr(text.c_str(), nullptr);
  free(wide);
}

// Reads the input as characters of one code set: each step takes a kind
// byte and the bytes of one valid character.
class ValidText {
 public:
  ValidText(const uint8_t *data, size_t size) : p_(data), end_(data + size) {}
  bool More() const { return p_ < end_; }
  uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }
  unsigned In(unsigned lo, unsigned hi) { return lo + Byte() % (hi - lo + 1); }
  // ASCII other than NUL, ESC and the given byte.
  unsigned Ascii(char avoid = 0) {
    unsigned b = Byte() & 0x7F;
    return b == 0 || b == 0x1B || b == unsigned(char(avoid)) ? 'a' : b;
  }

 private:
  const uint8_t *p_;
  const uint8_t *end_;
};

// A valid Shift-JIS pair: lead 81-9F or E0-EF, trail 40-7E or 80-FC.
void SjisPair(ValidText &in, int &lead, int &trail) {
  const int a = int(in.In(0, 46)), b = int(in.In(0, 187));
  lead = a < 31 ? 0x81 + a : 0xE0 + a - 31;
  trail = b < 63 ? 0x40 + b : 0x80 + b - 63;
}

// ASCII, half-width katakana (when asked for) and two-byte characters of
// Shift-JIS or EUC-JP.
std::string Japanese(ValidText &in, bool euc, bool kana) {
  std::string s;
  while (in.More()) {
    const uint8_t kind = in.Byte() % 4;
    if (kind == 0) {
      s += char(in.Ascii());
    } else if (kind == 1 && kana) {
      if (euc) s += '\x8E';
      s += char(in.In(0xA1, 0xDF));
    } else if (euc) {
      s += char(in.In(0xA1, 0xFE));
      s += char(in.In(0xA1, 0xFE));
    } else {
      int lead, trail;
      SjisPair(in, lead, trail);
      s += char(lead);
      s += char(trail);
    }
  }
  return s;
}

// Plane 1 and plane 2 characters and ASCII but '?', which an unmapped
// character turns into.
std::string EucTw(ValidText &in) {
  std::string s;
  while (in.More()) {
    const uint8_t kind = in.Byte() % 3;
    if (kind == 0) {
      s += char(in.Ascii('?'));
      continue;
    }
    if (kind == 2) s += "\x8E\xA2";
    s += char(in.In(0xA1, 0xFE));
    s += char(in.In(0xA1, 0xFE));
  }
  return s;
}

// Single-byte text without NUL and without the bytes [lo, hi].
std::string Bytes(ValidText &in, unsigned lo, unsigned hi) {
  std::string s;
  while (in.More()) {
    const unsigned b = in.Byte();
    s += char(b == 0 || (b >= lo && b <= hi) ? 'x' : b);
  }
  return s;
}

void ThereAndBack(const std::string &text, int from, int to) {
  const std::string there = Converted(text, from, to);
  Check(Converted(there, to, from) == text, "there and back gives the original");
}

// The conversions that are undone exactly, each over a text of valid
// characters of its source set.
void RoundTrips(uint8_t which, const uint8_t *data, size_t size) {
  ValidText in(data, size);
  switch (which % 9) {
    case 0: return ThereAndBack(Japanese(in, false, true), kSjis, kEuc);
    case 1: return ThereAndBack(Japanese(in, true, true), kEuc, kSjis);
    case 2: {
      const std::string sjis = Japanese(in, false, false);
      ThereAndBack(sjis, kSjis, kJis);
      Check(Converted(Converted(sjis, kSjis, kJis), kJis, kEuc) == Converted(sjis, kSjis, kEuc),
            "Shift-JIS to EUC-JP directly and through JIS agree");
      return;
    }
    case 3: return ThereAndBack(Japanese(in, true, false), kEuc, kJis);
    case 4: {
      const std::string text = EucTw(in);
      const std::string big5 = Converted(text, kEucTw, kBig5);
      if (big5.find('?') == std::string::npos) Check(Converted(big5, kBig5, kEucTw) == text, "EUC-TW through Big5");
      return;
    }
    case 5: return ThereAndBack(Bytes(in, 0x01, 0x0E), kWin1251, kIso5);
    case 6: return ThereAndBack(Bytes(in, 0x80, 0x9F), kIso5, kWin1251);
    case 7: return ThereAndBack(Bytes(in, 0x01, 0x0A), kWin1250, kIso2);
    default: {
      // The pair arithmetic alone: every valid Shift-JIS pair and back.
      int lead, trail;
      SjisPair(in, lead, trail);
      int a = lead, b = trail;
      mbSjisToJisPair(&a, &b);
      Check(a >= 0x21 && a <= 0x7E && b >= 0x21 && b <= 0x7E, "a JIS pair");
      mbJisToSjisPair(&a, &b);
      Check(a == lead && b == trail, "pair there and back");
    }
  }
}

// Counting, cutting, checking and padding by characters.
void Characters(const std::string &text, uint8_t n) {
  int offset = -1;
  mbvalidatestring(text.c_str(), &offset, mbGetLocaleCodeSet());
  Check(offset < int(text.size() + 1), "offset inside the text");
  for (int rule : {104, 105, 106, 0}) {
    offset = -1;
    mbcheckstring(text.c_str(), &offset, rule);
    Check(offset < int(text.size() + 1), "offset inside the text");
  }
  const int count = mbstrcharcount(text.c_str());
  Check(count >= 0 && count <= int(text.size()), "no more characters than bytes");
  const int k = n % 32;
  {
    std::string copy = text;
    const int kept = mbstrcharcut(copy.data(), k);
    Check(kept == (k < count ? k : count) && mbstrcharcount(copy.c_str()) == kept, "cut keeps k characters");
  }
  {
    std::string copy = text;
    const int kept = mbstrchartail(copy.data(), k);
    Check(kept == (k < count ? k : count) && mbstrcharcount(copy.c_str()) == kept, "tail keeps k characters");
  }
  {
    std::string copy = text;
    const int kept = mbstrcharsub(copy.data(), k / 4, k);
    Check(kept >= 0 && kept <= count, "sub within the count");
  }
  {
    Block dest(k);
    const size_t copied = mbstrncpyi(dest.p, text.c_str(), size_t(k));
    Check(copied <= size_t(k), "copy within n");
  }
  const int index = mbidx(text.c_str(), k);
  Check(index >= 0 && index <= k, "index not beyond the one asked");
  mbnextidx(text.c_str(), index < int(text.size()) ? index : int(text.size()));
  for (bool left : {true, false}) {
    char *padded = nullptr;
    const char *fill = text.size() > 1 ? text.c_str() + text.size() / 2 : "*";
    if ((left ? mbstrpadleft : mbstrpadright)(&padded, text.c_str(), k, fill)) {
      Check(strlen(padded) >= text.size(), "padding keeps the text");
      free(padded);
    }
  }
  std::string upper = text, lower = text;
  mbstrtoupper(upper.data());
  mbstrtolower(lower.data());
  mbchartoupper(upper.data());
  {
    Block dest(text.size() + 1);
    ConvertMBNumberToSBNumber(text.c_str(), dest.p);
    Check(strlen(dest.p) <= text.size(), "narrow digits take no more room");
  }
  AccumulateAsciiForStr(text.c_str());
}

bool Within(const char *hit, const std::string &text) { return !hit || (hit >= text.c_str() && hit <= text.c_str() + text.size()); }

// Searching and comparing: the text up to its first NUL against the rest.
void Search(const std::string &all) {
  const size_t cut = all.find('\0');
  const std::string text = all.substr(0, cut);
  const std::string sub = cut == std::string::npos ? std::string() : all.substr(cut + 1).c_str();
  const int c = sub.empty() ? 'a' : static_cast<unsigned char>(sub[0]);
  Check(Within(mbstrchr(text.c_str(), c), text), "strchr inside");
  Check(Within(mbstrrchr(text.c_str(), c), text), "strrchr inside");
  Check(Within(mbstrstr(text.c_str(), sub.c_str()), text), "strstr inside");
  Check(Within(mbstrrstr(text.c_str(), sub.c_str()), text), "strrstr inside");
  Check(Within(mbstrpbrk(text.c_str(), sub.c_str()), text), "strpbrk inside");
  Check(mbstrcspn(text.c_str(), sub.c_str()) <= text.size(), "strcspn inside");
  mbstrcharidx(text.c_str(), sub.c_str());
  mbstricmp(text.c_str(), sub.c_str());
  mbstrnicmp(text.c_str(), sub.c_str(), text.size());
  mbcharcmp(text.c_str(), sub.c_str(), text.size());
  if (!sub.empty()) {
    std::string copy = text;
    for (char *t = mbstrtok(copy.data(), sub.c_str()); t; t = mbstrtok(nullptr, sub.c_str()))
      Check(t >= copy.c_str() && t <= copy.c_str() + copy.size(), "token inside");
    copy = text;
    char *position = nullptr;
    for (char *t = mbstrtok_r(copy.data(), sub.c_str(), &position); t; t = mbstrtok_r(nullptr, sub.c_str(), &position))
      Check(t >= copy.c_str() && t <= copy.c_str() + copy.size(), "token inside");
  }
}

void Decoders(const std::string &text, uint8_t n) {
  char *decoded = nullptr;
  const int length = mbUrlDecode(text.c_str(), &decoded);
  Check(length >= 0 && size_t(length) <= text.size(), "URL decoding never grows");
  free(decoded);
  const int limit = n;
  const int kept = UTF8Limit(text.c_str(), limit);
  Check(kept >= 0 && kept <= limit && size_t(kept) <= text.size(), "UTF-8 cut within the limit");
  char *converted = nullptr;
  if (mbConvertFromUTF8(text.c_str(), &converted)) free(converted);
  mbGetCodeSet(text.c_str());
  mbMimeCharsetToCodeSet(text.c_str());
  Block windows(2 * text.size() + 16);
  mbLocaleToWindowsCharset(text.c_str(), windows.p);
}

void Mime(const std::string &text, int mailSet, int textSet) {
  Block out(64 * text.size() + 64);
  mbMimeEncode(out.p, text.c_str(), mbMailCodeSet(mailSet), textSet);
  Check(strlen(out.p) < out.size, "encoded within its room");
}

// Lines and blocks read from a file of the input's bytes.
void Files(const uint8_t *data, size_t size, uint8_t n, int fileSet) {
  const int room = 2 + n % 64;  // fgets reads nothing into a room of one
  auto open = [&] { return fmemopen(const_cast<uint8_t *>(data), size, "rb"); };
  if (!size) return;
  if (FILE *f = open()) {
    Block line(room);
    while (mbfgets(line.p, room, f, fileSet)) Check(strlen(line.p) < size_t(room), "line within its room");
    fclose(f);
  }
  if (FILE *f = open()) {
    Block block(room + 1);
    while (mbfreadstring(block.p, room, f) > 0) {
    }
    fclose(f);
  }
  if (FILE *f = open()) {
    DetectJPCodeType(f);
    fclose(f);
  }
  for (int encoding = 0; encoding < 4; ++encoding) {
    if (FILE *f = open()) {
      Block line(room);
      for (int i = 0; i < 64 && mbMimeFgets(line.p, room, f, fileSet, encoding, mbGetLocaleCodeSet()); ++i)
        Check(strlen(line.p) < size_t(room), "MIME line within its room");
      fclose(f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool started = (InitMbutil(), true);
  (void)started;
  if (size < 3) return 0;
  const uint8_t work = data[0], set = data[1], param = data[2];
  data += 3, size -= 3;
  InitMbutilExt(PickSet(set));
  const std::string all(reinterpret_cast<const char *>(data), size);
  const std::string text = all.c_str();
  switch (work % 7) {
    case 0: ConvertAll(text, PickSet(set), PickSet(param)); break;
    case 1: RoundTrips(param, data, size); break;
    case 2: Characters(text, param); break;
    case 3: Search(all); break;
    case 4: Decoders(text, param); break;
    case 5: Mime(text, PickSet(param), PickSet(set)); break;
    default: Files(data, size, param, PickSet(param >> 6)); break;
  }
  return 0;
}
