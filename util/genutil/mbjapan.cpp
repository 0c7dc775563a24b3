// Japanese encodings: Shift-JIS, EUC-JP and JIS (ISO-2022-JP) converters,
// the pair arithmetic between them, half-width to full-width katakana, and
// the length of a text in the other encoding.
#include <cstdlib>
#include <cstring>

#include "mbconv.h"
#include "mbstate.h"
#include "mbutil.h"

namespace {

using uchar = unsigned char;

bool In(unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }
bool SjisLead(unsigned b) { return In(b, 0x81, 0x9F) || In(b, 0xE0, 0xEF); }
bool SjisTrail(unsigned b) { return In(b, 0x40, 0xFC); }
bool EucByte(unsigned b) { return In(b, 0xA1, 0xFE); }
bool HalfKana(unsigned b) { return In(b, 0xA1, 0xDF); }

const uchar* U(const char* s) { return reinterpret_cast<const uchar*>(s); }

// JIS X 0201 katakana 0xA1-0xDF as Shift-JIS codes of the same characters.
const unsigned short kHanToZen[63] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348,
    0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A,
    0x834C, 0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360,
    0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374,
    0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389,
    0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

void SjisToJisPair(unsigned& b1, unsigned& b2) {
  const unsigned s1 = b1, s2 = b2;
  b1 = 2 * (s1 - (s1 < 0xA0 ? 0x70 : 0xB0)) - (s2 < 0x9F ? 1 : 0);
  b2 = s2 - (s2 >= 0x9F ? 0x7E : s2 >= 0x80 ? 0x20 : 0x1F);
  b1 &= 0xFF, b2 &= 0xFF;
}

void JisToSjisPair(unsigned& b1, unsigned& b2) {
  const unsigned j1 = b1, j2 = b2;
  b1 = (j1 + 1) / 2 + (j1 < 0x5F ? 0x70 : 0xB0);
  b2 = j2 + ((j1 & 1) ? (j2 < 0x60 ? 0x1F : 0x20) : 0x7E);
  b1 &= 0xFF, b2 &= 0xFF;
}

// Maps the kana byte to its full-width Shift-JIS pair and joins a following
// sound mark at next (none when next is null or the code set is not 4 or 5).
void HanToZen(const uchar*& next, unsigned kana, unsigned& lead, unsigned& trail, int codeSet) {
  unsigned mark = 0;
  size_t markBytes = 0;
  if (next) {
    if (codeSet == mb::kSjis && In(next[0], 0xDE, 0xDF)) {
      mark = next[0], markBytes = 1;
    } else if (codeSet == mb::kEucJp && next[0] == 0x8E && In(next[1], 0xDE, 0xDF)) {
      mark = next[1], markBytes = 2;
    }
  }
  const bool voiced = mark == 0xDE && (In(kana, 0xB6, 0xC4) || In(kana, 0xCA, 0xCE) || kana == 0xB3);
  const bool semiVoiced = mark == 0xDF && In(kana, 0xCA, 0xCE);
  const unsigned code = kHanToZen[kana - 0xA1];
  lead = code >> 8;
  trail = code & 0xFF;
  if (voiced) {
    if (In(trail, 0x4A, 0x67) || In(trail, 0x6E, 0x7A)) ++trail;
    else if (lead == 0x83 && trail == 0x45) trail = 0x94;
  } else if (semiVoiced) {
    if (In(trail, 0x6E, 0x7A)) trail += 2;
  }
  if (voiced || semiVoiced) next += markBytes;
}

// Shared walk of the two converters into JIS: decode yields, per input
// position, a JIS pair, a byte pair to copy, or a single byte.
template <typename Decode>
void ToJis(const char* src, mb::Out& out, char jisReturn, bool endRunBeforeInvalidPair, Decode decode) {
  bool twoByte = false;
  auto endRun = [&] {
    if (twoByte) out.Escape('(', jisReturn), twoByte = false;
  };
  const uchar* p = U(src);
  while (*p) {
    unsigned b1 = 0, b2 = 0;
    switch (decode(p, b1, b2)) {
      case 2:  // a JIS pair
        if (!twoByte) out.Escape('$', 'B'), twoByte = true;
        out.Put2(b1, b2);
        break;
      case 1:  // an invalid pair, copied as it is
        if (endRunBeforeInvalidPair) endRun();
        out.Put2(b1, b2);
        break;
      default:
        endRun();
        out.Put(b1);
    }
  }
  endRun();
  out.Finish();
}

template <typename Pair>
void FromJis(const char* src, mb::Out& out, Pair pair) {
  bool twoByte = false;
  const uchar* p = U(src);
  while (*p) {
    const unsigned b = *p++;
    if (b == 0x1B) {
      const unsigned c = *p;
      if (!c) break;
      ++p;
      if (c == '$' || c == '(') {
        const unsigned d = *p;
        if (!d) break;
        ++p;
        twoByte = c == '$';
      } else {
        twoByte = c == 'K';
      }
    } else if (b == '\r' || b == '\n') {
      twoByte = false;
      out.Put(b);
    } else if (twoByte && *p) {
      unsigned b1 = b, b2 = *p++;
      pair(b1, b2);
      out.Put2(b1, b2);
    } else {
      out.Put(b);
    }
  }
  out.Finish();
}

}  // namespace

namespace mb {

void SjisToEuc(const char* src, Out& out) {
  for (const uchar* p = U(src); *p;) {
    const unsigned b = *p++;
    if (SjisLead(b) && *p) {
      unsigned b1 = b, b2 = *p++;
      if (SjisTrail(b2)) {
        SjisToJisPair(b1, b2);
        out.Put2(b1 | 0x80, b2 | 0x80);
      } else {
        out.Put2(b1, b2);
      }
    } else if (HalfKana(b)) {
      out.Put2(0x8E, b);
    } else {
      out.Put(b);
    }
  }
  out.Finish();
}

void EucToSjis(const char* src, Out& out) {
  for (const uchar* p = U(src); *p;) {
    const unsigned b = *p++;
    if (EucByte(b) && *p) {
      unsigned b1 = b, b2 = *p++;
      if (EucByte(b2)) {
        b1 -= 0x80, b2 -= 0x80;
        JisToSjisPair(b1, b2);
      }
      out.Put2(b1, b2);
    } else if (b == 0x8E && *p) {
      const unsigned k = *p++;
      if (HalfKana(k)) out.Put(k);
      else out.Put2(b, k);
    } else {
      out.Put(b);
    }
  }
  out.Finish();
}

void SjisToJis(const char* src, Out& out, char jisReturn, bool endRunBeforeInvalidPair) {
  ToJis(src, out, jisReturn, endRunBeforeInvalidPair, [](const uchar*& p, unsigned& b1, unsigned& b2) {
    b1 = *p++;
    if (SjisLead(b1) && *p) {
      b2 = *p++;
      if (!SjisTrail(b2)) return 1;
      SjisToJisPair(b1, b2);
      return 2;
    }
    if (HalfKana(b1)) {
      const uchar* none = nullptr;
      HanToZen(none, b1, b1, b2, -1);
      SjisToJisPair(b1, b2);
      return 2;
    }
    return 0;
  });
}

void EucToJis(const char* src, Out& out, char jisReturn, bool endRunBeforeInvalidPair) {
  ToJis(src, out, jisReturn, endRunBeforeInvalidPair, [](const uchar*& p, unsigned& b1, unsigned& b2) {
    b1 = *p++;
    if (EucByte(b1) && *p) {
      b2 = *p++;
      if (!EucByte(b2)) return 1;
      b1 -= 0x80, b2 -= 0x80;
      return 2;
    }
    if (b1 == 0x8E && *p) {
      b2 = *p++;
      if (!HalfKana(b2)) return 1;
      const uchar* none = nullptr;
      HanToZen(none, b2, b1, b2, -1);
      SjisToJisPair(b1, b2);
      return 2;
    }
    return 0;
  });
}

void JisToSjis(const char* src, Out& out) { FromJis(src, out, JisToSjisPair); }

void JisToEuc(const char* src, Out& out) {
  FromJis(src, out, [](unsigned& b1, unsigned& b2) { b1 = (b1 | 0x80) & 0xFF, b2 = (b2 | 0x80) & 0xFF; });
}

}  // namespace mb

extern "C" {

void mbSjisToJisPair(int* b1, int* b2) {
  if (!b1 || !b2) return;
  unsigned a = unsigned(*b1) & 0xFF, b = unsigned(*b2) & 0xFF;
  SjisToJisPair(a, b);
  *b1 = int(a), *b2 = int(b);
}

void mbJisToSjisPair(int* b1, int* b2) {
  if (!b1 || !b2) return;
  unsigned a = unsigned(*b1) & 0xFF, b = unsigned(*b2) & 0xFF;
  JisToSjisPair(a, b);
  *b1 = int(a), *b2 = int(b);
}

void mbHanToZenChar(const char** next, int* kanaLead, int* trail, int codeSet) {
  if (!kanaLead || !trail || !HalfKana(unsigned(*kanaLead) & 0xFF)) return;
  const uchar* p = next && *next ? U(*next) : nullptr;
  unsigned lead = 0, t = 0;
  HanToZen(p, unsigned(*kanaLead) & 0xFF, lead, t, codeSet);
  if (next && *next) *next = reinterpret_cast<const char*>(p);
  *kanaLead = int(lead), *trail = int(t);
}

int mbSjisToEucLength(const char* text) {
  if (!text) return 0;
  int n = 0;
  for (const uchar* p = U(text); *p; ++p) {
    if (SjisLead(*p) && p[1]) n += 2, ++p;
    else n += HalfKana(*p) ? 2 : 1;
  }
  return n;
}

int mbEucToSjisLength(const char* text) {
  if (!text) return 0;
  int n = 0;
  for (const uchar* p = U(text); *p; ++p) {
    if (*p == 0x8E && p[1]) n += HalfKana(p[1]) ? 1 : 2, ++p;
    else if (EucByte(*p) && p[1]) n += 2, ++p;
    else n += 1;
  }
  return n;
}

int mbEucCharLength(const char* p) {
  if (!p || !*p) return 0;
  const unsigned b = U(p)[0];
  if (b < 0x80) return 1;
  if (b == 0x8F) return 3;
  if (b == 0x8E || EucByte(b)) return 2;
  return -1;
}

int mbSjisCharLength(const char* p) {
  if (!p || !*p) return 0;
  const unsigned b = U(p)[0];
  if (b < 0x80 || HalfKana(b)) return 1;
  return SjisLead(b) ? 2 : -1;
}

char* mbSjisToEuc(const char* src, char* dest) {
  mb::Out out(dest, mb::kUnbounded);
  if (src && dest) mb::SjisToEuc(src, out);
  return dest;
}

char* mbEucToSjis(const char* src, char* dest) {
  mb::Out out(dest, mb::kUnbounded);
  if (src && dest) mb::EucToSjis(src, out);
  return dest;
}

char* mbSjisToJis(const char* src, char* dest) {
  mb::Out out(dest, mb::kUnbounded);
  if (src && dest) mb::SjisToJis(src, out, mb::kPolicy.jisReturn, mb::kPolicy.jisEndRunBeforeInvalidPair);
  return dest;
}

char* mbEucToJis(const char* src, char* dest) {
  mb::Out out(dest, mb::kUnbounded);
  if (src && dest) mb::EucToJis(src, out, mb::kPolicy.jisReturn, mb::kPolicy.jisEndRunBeforeInvalidPair);
  return dest;
}

char* mbJisToSjis(const char* src, char* dest) {
  mb::Out out(dest, mb::kUnbounded);
  if (src && dest) mb::JisToSjis(src, out);
  return dest;
}

char* mbJisToEuc(const char* src, char* dest) {
  mb::Out out(dest, mb::kUnbounded);
  if (src && dest) mb::JisToEuc(src, out);
  return dest;
}

char* mbHanToZenStr(const char* text, char** result) {
  if (!text) return nullptr;
  const size_t size = 2 * std::strlen(text) + 1;
  char* buffer = static_cast<char*>(std::malloc(size));
  if (!buffer) return nullptr;
  mb::Out out(buffer, size);
  for (const uchar* p = U(text); *p;) {
    const unsigned b = *p++;
    if (SjisLead(b) && *p) {
      out.Put2(b, *p++);
    } else if (HalfKana(b)) {
      unsigned lead, trail;
      HanToZen(p, b, lead, trail, mb::kSjis);
      out.Put2(lead, trail);
    } else {
      out.Put(b);
    }
  }
  out.Finish();
  if (result) *result = buffer;
  return buffer;
}

}  // extern "C"
