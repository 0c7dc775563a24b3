// Code conversion: the pair table of convertStrExt, Big5 <-> EUC-TW by range
// tables of the Big5 to CNS 11643 correspondence, the Cyrillic and Central
// European single-byte tables, and the conversions between the client's and
// the server's encoding of the current code set.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "mbconv.h"
#include "mbstate.h"
#include "mbutil.h"

namespace {

using uchar = unsigned char;

bool In(unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }
const uchar* U(const char* s) { return reinterpret_cast<const uchar*>(s); }

// A run of consecutive source indexes mapped to consecutive target indexes.
// Big5 to CNS rows carry the CNS plane; CNS to Big5 rows are keyed by the
// combined index (plane - 1) * 8836 + index in the plane.
struct Run {
  int lo, hi, target, plane;
};

const Run kBig5ToCns[] = {
    {0, 147, 0, 1}, {148, 148, 149, 1}, {149, 149, 148, 1}, {150, 153, 150, 1}, {156, 157, 156, 1},
    {158, 159, 156, 1}, {160, 160, 160, 1}, {162, 162, 162, 1}, {165, 233, 165, 1},
    {234, 407, 282, 1}, {471, 1882, 3290, 1}, {1883, 1883, 5126, 1}, {1884, 2307, 4702, 1},
    {2308, 4183, 5127, 1}, {4184, 4570, 7004, 1}, {4571, 4571, 7003, 1}, {4572, 5096, 7391, 1},
    {5097, 5201, 7917, 1}, {5202, 5202, 5143, 3}, {5203, 5285, 8023, 1}, {5286, 5286, 7916, 1},
    {5287, 5370, 8106, 1}, {5371, 5424, 8191, 1}, {5425, 5425, 8246, 1}, {5426, 5426, 8245, 1},
    {5427, 5516, 8247, 1}, {5517, 5517, 8190, 1}, {5518, 5871, 8337, 1}, {5872, 5881, 470, 1},
    {6101, 6120, 470, 1}, {6180, 6180, 2, 4}, {6280, 6289, 0, 2}, {6290, 6290, 3323, 1},
    {6291, 6323, 10, 2}, {6324, 6371, 44, 2}, {6372, 6372, 43, 2}, {6373, 6418, 92, 2},
    {6419, 6585, 139, 2}, {6586, 6586, 138, 2}, {6587, 8426, 306, 2}, {8427, 8427, 2792, 2},
    {8428, 8535, 2147, 2}, {8536, 8536, 2893, 2}, {8537, 9073, 2255, 2}, {9074, 9074, 2146, 2},
    {9075, 9174, 2793, 2}, {9175, 9573, 2894, 2}, {9575, 11211, 3293, 2}, {11212, 11357, 4931, 2},
    {11358, 11644, 5078, 2}, {11645, 11760, 5366, 2}, {11761, 11761, 4930, 2},
    {11762, 11898, 5482, 2}, {11899, 11899, 5077, 2}, {11900, 12003, 5619, 2},
    {12004, 12225, 5724, 2}, {12226, 12226, 6312, 2}, {12227, 12424, 5946, 2},
    {12425, 12425, 5723, 2}, {12426, 12507, 6144, 2}, {12508, 12508, 5365, 2},
    {12509, 12594, 6226, 2}, {12595, 12602, 6313, 2}, {12603, 12603, 6644, 2},
    {12604, 12756, 6321, 2}, {12757, 12757, 6787, 2}, {12758, 12813, 6474, 2},
    {12814, 12926, 6531, 2}, {12927, 13068, 6645, 2}, {13069, 13113, 6788, 2},
    {13114, 13114, 6530, 2}, {13115, 13185, 6833, 2}, {13186, 13379, 6905, 2},
    {13380, 13380, 6904, 2}, {13381, 13870, 7099, 2}, {13871, 13913, 7590, 2},
    {13914, 13914, 7589, 2}, {13915, 13915, 7633, 2}, {13916, 13916, 7645, 2},
    {13917, 13927, 7634, 2}, {13928, 13931, 7646, 2}, {13932, 13932, 3218, 3},
    {13938, 13938, 4007, 3},
};

const Run kCnsToBig5[] = {
    {0, 147, 0, 0}, {148, 148, 149, 0}, {149, 149, 148, 0}, {150, 153, 150, 0}, {156, 157, 156, 0},
    {160, 160, 160, 0}, {162, 162, 162, 0}, {165, 233, 165, 0}, {282, 455, 234, 0},
    {470, 479, 5872, 0}, {480, 489, 6111, 0}, {3290, 4701, 471, 0}, {4702, 5125, 1884, 0},
    {5126, 5126, 1883, 0}, {5127, 7002, 2308, 0}, {7003, 7003, 4571, 0}, {7004, 7390, 4184, 0},
    {7391, 7915, 4572, 0}, {7916, 7916, 5286, 0}, {7917, 8021, 5097, 0}, {8023, 8105, 5203, 0},
    {8106, 8189, 5287, 0}, {8190, 8190, 5517, 0}, {8191, 8244, 5371, 0}, {8245, 8245, 5426, 0},
    {8246, 8246, 5425, 0}, {8247, 8336, 5427, 0}, {8337, 8690, 5518, 0}, {8836, 8845, 6280, 0},
    {8846, 8878, 6291, 0}, {8879, 8879, 6372, 0}, {8880, 8927, 6324, 0}, {8928, 8973, 6373, 0},
    {8974, 8974, 6586, 0}, {8975, 9141, 6419, 0}, {9142, 10981, 6587, 0}, {10982, 10982, 9074, 0},
    {10983, 11090, 8428, 0}, {11091, 11627, 8537, 0}, {11628, 11628, 8427, 0},
    {11629, 11728, 9075, 0}, {11729, 11729, 8536, 0}, {11730, 12128, 9175, 0},
    {12129, 13765, 9575, 0}, {13766, 13766, 11761, 0}, {13767, 13912, 11212, 0},
    {13913, 13913, 11899, 0}, {13914, 14200, 11358, 0}, {14201, 14201, 12508, 0},
    {14202, 14317, 11645, 0}, {14318, 14454, 11762, 0}, {14455, 14558, 11900, 0},
    {14559, 14559, 12425, 0}, {14560, 14781, 12004, 0}, {14782, 14979, 12227, 0},
    {14980, 15061, 12426, 0}, {15062, 15147, 12509, 0}, {15148, 15148, 12226, 0},
    {15149, 15156, 12595, 0}, {15157, 15309, 12604, 0}, {15310, 15365, 12758, 0},
    {15366, 15366, 13114, 0}, {15367, 15479, 12814, 0}, {15480, 15480, 12603, 0},
    {15481, 15622, 12927, 0}, {15623, 15623, 12757, 0}, {15624, 15668, 13069, 0},
    {15669, 15739, 13115, 0}, {15740, 15740, 13380, 0}, {15741, 15934, 13186, 0},
    {15935, 16424, 13381, 0}, {16425, 16425, 13914, 0}, {16426, 16468, 13871, 0},
    {16469, 16469, 13915, 0}, {16470, 16480, 13917, 0}, {16481, 16481, 13916, 0},
    {16482, 16485, 13928, 0}, {20890, 20890, 13932, 0}, {21679, 21679, 13938, 0},
    {22815, 22815, 5202, 0}, {26510, 26510, 6180, 0},
};

constexpr int kCnsPlaneSize = 94 * 94;

// The first run, in table order, whose upper bound is not below the code;
// the code is unmapped when it is also below that run's lower bound.
const Run* FindRun(const Run* begin, const Run* end, int code) {
  const Run* r = std::lower_bound(begin, end, code, [](const Run& run, int c) { return run.hi < c; });
  return r != end && code >= r->lo ? r : nullptr;
}

// ISO 8859-5 0xA0-0xFF as windows-1251 bytes.
const uchar kIso5ToWin[96] = {
    0xA0, 0xA8, 0x80, 0x81, 0xAA, 0xBD, 0xB2, 0xAF, 0xA3, 0x8A, 0x8C, 0x8E, 0x8D, 0xAD, 0xA1, 0x8F,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
    0xB9, 0xB8, 0x90, 0x83, 0xBA, 0xBE, 0xB3, 0xBF, 0xBC, 0x9A, 0x9C, 0x9E, 0x9D, 0xA7, 0xA2, 0x9F,
};
// windows-1251 characters that ISO 8859-5 lacks travel as 0x01-0x0E.
const uchar kCyrillicExtras[14] = {0xA4, 0xA6, 0xA9, 0xAB, 0xAC, 0xAE, 0xB0,
                                   0xB1, 0xB4, 0xB5, 0xB6, 0xB7, 0xBB, 0xA5};
// windows-1250 characters that ISO 8859-2 lacks travel as 0x01-0x0A.
const uchar kCentralExtras[10] = {0xA6, 0xA9, 0xAB, 0xAC, 0xAE, 0xB1, 0xB5, 0xB6, 0xB7, 0xBB};

using ByteTable = std::array<uchar, 256>;

ByteTable Identity() {
  ByteTable t;
  for (unsigned i = 0; i < 256; ++i) t[i] = uchar(i);
  return t;
}

const ByteTable& IsoToWinCyrillic() {
  static const ByteTable table = [] {
    ByteTable t = Identity();
    for (unsigned i = 0; i < 14; ++i) t[1 + i] = kCyrillicExtras[i];
    for (unsigned i = 0; i < 96; ++i) t[0xA0 + i] = kIso5ToWin[i];
    return t;
  }();
  return table;
}

const ByteTable& WinToIsoCyrillic() {
  static const ByteTable table = [] {
    ByteTable t = Identity();
    for (unsigned i = 0; i < 96; ++i) t[kIso5ToWin[i]] = uchar(0xA0 + i);
    for (unsigned i = 0; i < 14; ++i) t[kCyrillicExtras[i]] = uchar(1 + i);
    return t;
  }();
  return table;
}

const ByteTable& WinToIsoCentral() {
  static const ByteTable table = [] {
    ByteTable t = Identity();
    t[0xA1] = 0xB7, t[0xA5] = 0xA1, t[0xB9] = 0xB1, t[0xBC] = 0xA5, t[0xBE] = 0xB5;
    for (unsigned i = 0; i < 10; ++i) t[kCentralExtras[i]] = uchar(1 + i);
    return t;
  }();
  return table;
}

// The inverse as the server side has always applied it, including its
// mapping of some ISO 8859-2 letters to the transport bytes.
const ByteTable& IsoToWinCentral() {
  static const ByteTable table = [] {
    ByteTable t = Identity();
    for (unsigned i = 0; i < 10; ++i) t[1 + i] = kCentralExtras[i];
    t[0xA1] = 0xA5, t[0xA5] = 0xBC, t[0xB1] = 0xB9, t[0xB5] = 0xBE, t[0xB7] = 0xA1;
    t[0xA6] = 0x01, t[0xA9] = 0x02, t[0xAB] = 0x03, t[0xAC] = 0x04, t[0xAE] = 0x05;
    t[0xB6] = 0x08, t[0xB9] = 0xB1, t[0xBB] = 0x0A, t[0xBC] = 0xA5, t[0xBE] = 0xB5;
    return t;
  }();
  return table;
}

void ByTable(const char* src, mb::Out& out, const ByteTable& t) {
  for (const uchar* p = U(src); *p; ++p) out.Put(t[*p]);
  out.Finish();
}

bool Big5Trail(unsigned t) { return In(t, 0x40, 0x7E) || In(t, 0xA1, 0xFE); }

void Copy(const char* src, mb::Out& out) {
  for (const uchar* p = U(src); *p; ++p) out.Put(*p);
  out.Finish();
}

}  // namespace

namespace mb {

void Big5ToEucTw(const char* src, Out& out) {
  for (const uchar* p = U(src); *p;) {
    const unsigned a = *p++;
    if (!In(a, 0xA1, 0xFE) || !Big5Trail(*p)) {
      out.Put(a);
      continue;
    }
    const unsigned t = *p++;
    const int index = int(a - 0xA1) * 157 + int(t < 0x80 ? t - 0x40 : t - 0xA1 + 63);
    const Run* r = FindRun(std::begin(kBig5ToCns), std::end(kBig5ToCns), index);
    if (!r) {
      out.Put2('?', '?');
      continue;
    }
    const int cns = index - r->lo + r->target;
    if (r->plane != 1) out.Put2(0x8E, unsigned(0xA0 + r->plane));
    out.Put2(unsigned(cns / 94 + 0xA1), unsigned(cns % 94 + 0xA1));
  }
  out.Finish();
}

void EucTwToBig5(const char* src, Out& out) {
  for (const uchar* p = U(src); *p;) {
    int plane = 1;
    if (p[0] == 0x8E && In(p[1], 0xA1, 0xB0) && In(p[2], 0xA1, 0xFE) && In(p[3], 0xA1, 0xFE)) {
      plane = p[1] - 0xA0;
      p += 2;
    } else if (!In(p[0], 0xA1, 0xFE) || !In(p[1], 0xA1, 0xFE)) {
      out.Put(*p++);
      continue;
    }
    const int code = (plane - 1) * kCnsPlaneSize + (p[0] - 0xA1) * 94 + (p[1] - 0xA1);
    p += 2;
    const Run* r = FindRun(std::begin(kCnsToBig5), std::end(kCnsToBig5), code);
    if (!r) {
      out.Put2('?', '?');
      continue;
    }
    const int index = code - r->lo + r->target;
    const int rest = index % 157;
    out.Put2(unsigned(index / 157 + 0xA1), unsigned(rest + 0x40 <= 0x7E ? rest + 0x40 : rest + 0x62));
  }
  out.Finish();
}

void Convert(const char* src, int from, Out& out, int to) {
  if (!src) return void(out.Finish());
  const char jisReturn = kPolicy.jisReturn;
  const bool endRun = kPolicy.jisEndRunBeforeInvalidPair;
  switch (from * 100 + to) {
    case kJis * 100 + kSjis: return JisToSjis(src, out);
    case kJis * 100 + kEucJp: return JisToEuc(src, out);
    case kEucJp * 100 + kSjis: return EucToSjis(src, out);
    case kEucJp * 100 + kJis: return EucToJis(src, out, jisReturn, endRun);
    case kSjis * 100 + kEucJp: return SjisToEuc(src, out);
    case kSjis * 100 + kJis: return SjisToJis(src, out, jisReturn, endRun);
    case kBig5 * 100 + kEucTw: return Big5ToEucTw(src, out);
    case kEucTw * 100 + kBig5: return EucTwToBig5(src, out);
    case kIso8859_5 * 100 + kWin1251: return ByTable(src, out, IsoToWinCyrillic());
    case kWin1251 * 100 + kIso8859_5: return ByTable(src, out, WinToIsoCyrillic());
    case kIso8859_2 * 100 + kWin1250: return ByTable(src, out, IsoToWinCentral());
    case kWin1250 * 100 + kIso8859_2: return ByTable(src, out, WinToIsoCentral());
    default: return Copy(src, out);
  }
}

char* ConvertNew(const char* src, int from, int to) {
  const size_t size = mbConvertedSize(std::strlen(src), to);
  char* buffer = static_cast<char*>(std::malloc(size));
  if (!buffer) return nullptr;
  Out out(buffer, size);
  Convert(src, from, out, to);
  return buffer;
}

}  // namespace mb

extern "C" {

// JIS needs the most room: a one-byte half-width katakana becomes ESC $ B,
// a pair and ESC ( B; Big5 grows by two bytes per plane-2 character and
// Shift-JIS katakana become two EUC-JP bytes.
size_t mbConvertedSize(size_t srcLength, int destCodeSet) {
  return (destCodeSet == mb::kJis ? 8 : 2) * srcLength + 1;
}

char* convertStrExt(const char* src, int srcCodeSet, char* dest, int destCodeSet) {
  if (!dest) return dest;
  mb::Out out(dest, mb::kUnbounded);
  mb::Convert(src, srcCodeSet, out, destCodeSet);
  return dest;
}

char* mbBig5ToEucTw(const char* src, char* dest) { return convertStrExt(src, mb::kBig5, dest, mb::kEucTw); }
char* mbEucTwToBig5(const char* src, char* dest) { return convertStrExt(src, mb::kEucTw, dest, mb::kBig5); }

int UnixCodingToWindowsCodingExt(const char* src, char* dest) {
  if (!src || !dest) return 0;
  const int cs = mb::Current();
  convertStrExt(src, cs == mb::kEucJp || cs == mb::kSjis ? mb::kEucJp : cs, dest,
                cs == mb::kEucJp || cs == mb::kSjis ? mb::kSjis : cs);
  return 1;
}

int WindowsCodingToUnixCodingExt(const char* src, char* dest) {
  if (!src || !dest) return 0;
  const int cs = mb::Current();
  convertStrExt(src, cs == mb::kEucJp || cs == mb::kSjis ? mb::kSjis : cs, dest,
                cs == mb::kEucJp || cs == mb::kSjis ? mb::kEucJp : cs);
  return 1;
}

int MaxStringLengthOnWinAndUnix(const char* text) {
  if (!text) return 0;
  const int length = int(std::strlen(text));
  const int cs = mb::Current();
  int other = length;
  if (cs == mb::kSjis) {
    other = mbSjisToEucLength(text);
  } else if (!mb::kPolicy.maxLengthSjisOnly && (cs == mb::kBig5 || cs == mb::kEucTw)) {
    if (char* converted = mb::ConvertNew(text, cs, cs == mb::kBig5 ? mb::kEucTw : mb::kBig5)) {
      other = int(std::strlen(converted));
      std::free(converted);
    }
  }
  return std::max(length, other);
}

int mbconvertnativestring(char* dest, const char* src, int codeSet) {
  if (!dest || !src) return 0;
  if (mb::MultiByteMode()) convertStrExt(src, mb::Current(), dest, codeSet);
  else std::strcpy(dest, src);
  return 1;
}

}  // extern "C"
