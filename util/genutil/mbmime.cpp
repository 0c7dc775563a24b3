// MIME for mail texts: charset names and mail code sets, encoded words in
// Base64 for JIS ("=?iso-2022-jp?B?...?=") and quoted-printable for the
// single-byte sets ("=?...?Q?...?="), and reading quoted-printable lines.
// The API utility library exports these; zcmn63 carries them unexported.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mbapi.h"
#include "mbconv.h"
#include "mbstate.h"
#include "mbutil.h"

namespace {

constexpr char kWordSeparator[] = "?=\n \t";
constexpr size_t kPieceBytes = 20;
constexpr size_t kLineLimit = 68;
constexpr size_t kQuotedLine = 50;

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Group(const unsigned char* p, size_t n) {
  const unsigned v = unsigned(p[0]) << 16 | (n > 1 ? unsigned(p[1]) << 8 : 0) | (n > 2 ? p[2] : 0);
  std::string out;
  out += kBase64[(v >> 18) & 63];
  out += kBase64[(v >> 12) & 63];
  out += n > 1 ? kBase64[(v >> 6) & 63] : '=';
  out += n > 2 ? kBase64[v & 63] : '=';
  return out;
}

// A JIS text as its leading plain bytes and encoded words.
void EncodeJisPiece(std::string& out, const std::string& jis, const char* charset) {
  const size_t firstEscape = jis.find('\x1B');
  if (firstEscape == std::string::npos) {
    out += jis;
    return;
  }
  out.append(jis, 0, firstEscape);
  const std::string start = std::string("=?") + charset + "?B?";
  const auto* bytes = reinterpret_cast<const unsigned char*>(jis.data());
  out += start;
  size_t line = start.size();
  bool justStarted = true;
  std::string escapeWordStart;  // the first Base64 group of the last escape's word
  for (size_t i = firstEscape; i < jis.size();) {
    size_t n = 1;
    while (n < 3 && i + n < jis.size() && bytes[i + n] != 0x1B) ++n;
    const bool cutAtEscape = n < 3 && i + n < jis.size();
    const bool escape = bytes[i] == 0x1B;
    if (escape && !justStarted) {
      out += kWordSeparator + start;
      line = start.size();
    }
    const std::string group = Base64Group(bytes + i, n);
    if (escape) escapeWordStart = group;
    out += group;
    line += group.size();
    justStarted = false;
    i += n;
    if (i >= jis.size()) break;
    if (cutAtEscape) {
      out += kWordSeparator + start;
      line = start.size();
      justStarted = true;
    } else if (line >= kLineLimit) {
      out += kWordSeparator + start + escapeWordStart;
      line = start.size() + escapeWordStart.size();
    }
  }
  out += "?=";
}

void EncodeQuoted(std::string& out, const char* text, const char* charset) {
  const std::string start = std::string("=?") + charset + "?Q?";
  std::string line;
  bool first = true;
  auto flush = [&] {
    if (!first) out += "\n \t";
    out += start + line + "?=";
    first = false;
    line.clear();
  };
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p < 33 || *p > 126 || *p == '=') {
      static const char kHex[] = "0123456789ABCDEF";
      line += '=';
      line += kHex[*p >> 4];
      line += kHex[*p & 15];
    } else {
      line += char(*p);
    }
    if (line.size() >= kQuotedLine && p[1]) flush();
  }
  flush();
}

int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Copies a converted line into the caller's buffer as mbfgets does: cut on a
// character boundary of the code set, NUL-filled to the end.
char* CopyLine(char* buffer, int size, const char* line, int from, int to) {
  char* converted = mb::ConvertNew(line, from, to);
  if (!converted) return nullptr;
  size_t n = std::strlen(converted);
  if (n > size_t(size - 1)) n = size_t(mbidxtype(converted, size - 1, to));
  std::memcpy(buffer, converted, n);
  std::memset(buffer + n, 0, size_t(size) - n);
  std::free(converted);
  return buffer;
}

}  // namespace

extern "C" {

int mbMimeCharsetToCodeSet(const char* name) {
  if (!name || !*name) return 0;
  static const struct {
    const char* name;
    int codeSet;
  } kNames[] = {
      {"us-ascii", 0},        {"iso-2022-jp", 3},      {"iso-2022-cn", 7},     {"iso-2022-cn-gb", 7},
      {"iso-2022-cn-ext", 7}, {"iso-2022-cn-bg5", 9},  {"iso-2022-kr", 12},    {"cp-1250", 23},
      {"cp-1251", 24},        {"cp-1253", 25},         {"cp-1254", 26},        {"cp-1255", 27},
      {"cp-1256", 28},        {"cp-1257", 29},         {"cp-1258", 30},        {"iso-8859-2", 14},
      {"iso-8859-3", 15},     {"iso-8859-4", 16},      {"iso-8859-5", 17},     {"iso-8859-6", 18},
      {"iso-8859-7", 19},     {"iso-8859-8", 20},      {"iso-8859-9", 21},     {"iso-8859-10", 22},
  };
  for (const auto& n : kNames)
    if (_stricmp(name, n.name) == 0) return n.codeSet;
  return 0;
}

const char* mbCodeSetToMimeCharset(int cs) {
  static const char* const kIso[] = {"iso-8859-2", "iso-8859-3", "iso-8859-4", "iso-8859-5", "iso-8859-6",
                                     "iso-8859-7", "iso-8859-8", "iso-8859-9", "iso-8859-10"};
  static const char* const kCp[] = {"cp-1250", "cp-1251", "cp-1253", "cp-1254", "cp-1255",
                                    "cp-1256", "cp-1257", "cp-1258"};
  if (cs == 3) return "iso-2022-jp";
  if (cs == 7 || cs == 9) return "iso-2022-cn";
  if (cs == 11 || cs == 12) return "iso-2022-kr";
  if (cs >= 14 && cs <= 22) return kIso[cs - 14];
  if (cs >= 23 && cs <= 30) return kCp[cs - 23];
  return "iso-8859-1";
}

int mbMailCodeSet(int cs) {
  if (cs == 3 || (cs >= 7 && cs <= 22) || (cs >= 25 && cs <= 30)) return cs;
  if (cs >= 4 && cs <= 6) return 3;
  if (cs == 23) return 14;
  if (cs == 24) return 17;
  return 0;
}

int mbConversionTarget(int from, int to) {
  if (from == 0) return 0;
  auto both = [&](int a, int b) { return (from == a || from == b) && (to == a || to == b); };
  if (both(4, 5) || both(7, 10) || both(8, 9) || both(17, 24) || (from >= 11 && from <= 13 && to >= 11 && to <= 13))
    return to;
  return from;
}

const char* mbTransferEncoding(int cs) { return cs == 3 ? "7bit" : "8bit"; }

int mbIsConvertiblePair(int a, int b) {
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return (in(a, 3, 5) && in(b, 3, 5)) || (in(a, 7, 10) && in(b, 7, 10)) || (in(a, 11, 13) && in(b, 11, 13)) ? 1 : 0;
}

char* mbMimeEncode(char* output, const char* text, int mailCodeSet, int textCodeSet) {
  if (!output) return output;
  *output = 0;
  if (!text) return output;
  std::string out;
  const char* charset = mbCodeSetToMimeCharset(mailCodeSet);
  if (mailCodeSet == mb::kJis) {
    const size_t length = std::strlen(text);
    for (size_t at = 0; at < length;) {
      // A piece of at most 20 bytes that ends on a character boundary.
      size_t end = at;
      while (end < length) {
        const size_t len = size_t(mb::BytesInChar(text + end, textCodeSet));
        if (end + len - at > kPieceBytes && end > at) break;
        end += len;
      }
      const std::string piece(text + at, end - at);
      char* jis = mb::ConvertNew(piece.c_str(), textCodeSet, mb::kJis);
      if (!jis) return output;
      EncodeJisPiece(out, jis, charset);
      std::free(jis);
      out += "\n \t";
      at = end;
    }
    if (!out.empty()) out.resize(out.size() - 3);
  } else {
    char* converted = mb::ConvertNew(text, textCodeSet, mailCodeSet);
    if (!converted) return output;
    EncodeQuoted(out, converted, charset);
    std::free(converted);
  }
  std::memcpy(output, out.c_str(), out.size() + 1);
  return output;
}

char* mbMimeFgets(char* buffer, int size, FILE* file, int fromCodeSet, int encoding, int toCodeSet) {
  if (encoding == 4) return buffer;
  if (!buffer || !file || size <= 1) return nullptr;
  if (encoding != 3) {
    std::string line(size_t(size), '\0');
    if (!std::fgets(line.data(), size, file)) return nullptr;
    return CopyLine(buffer, size, line.c_str(), fromCodeSet, toCodeSet);
  }
  std::string decoded;
  char raw[100];
  const int chunk = size < int(sizeof raw) ? size : int(sizeof raw);
  bool readAny = false;
  for (;;) {
    if (!std::fgets(raw, chunk, file)) break;
    readAny = true;
    bool joined = false;
    for (const char* p = raw; *p; ++p) {
      if (*p == '\r' || *p == '\n') break;
      if (*p == '=') {
        const int hi = HexValue(static_cast<unsigned char>(p[1]));
        const int lo = hi >= 0 ? HexValue(static_cast<unsigned char>(p[2])) : -1;
        if (lo >= 0) {
          decoded += char(hi * 16 + lo);
          p += 2;
        } else if (!p[1] || p[1] == '\r' || p[1] == '\n') {
          joined = true;
          break;
        } else {
          decoded += '=';
          decoded += p[1];
          ++p;
        }
      } else if (static_cast<unsigned char>(*p) >= 0x20) {
        decoded += *p;
      }
    }
    // A joined line continues on the next one while the buffer has room.
    if (!joined || decoded.size() >= size_t(size - 1)) break;
  }
  if (!readAny) return nullptr;
  decoded += '\n';
  return CopyLine(buffer, size, decoded.c_str(), fromCodeSet, toCodeSet);
}

}  // extern "C"
