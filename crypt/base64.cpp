// Base64 with the standard alphabet and "=" padding. The decoder is lenient
// the way the stored and exchanged texts need: it skips line ends, padding and
// any other character outside the alphabet.
#include <stdlib.h>
#include <string.h>

#include "zqcrypt.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint32_t kLineBytes = 57;  // 76 characters

int ValueOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

char *EncodeGroups(const unsigned char *bytes, uint32_t count, char *out) {
  for (uint32_t i = 0; i < count; i += 3) {
    uint32_t left = count - i;
    uint32_t v = uint32_t(bytes[i]) << 16;
    if (left > 1) v |= uint32_t(bytes[i + 1]) << 8;
    if (left > 2) v |= bytes[i + 2];
    *out++ = kAlphabet[v >> 18 & 63];
    *out++ = kAlphabet[v >> 12 & 63];
    *out++ = left > 1 ? kAlphabet[v >> 6 & 63] : '=';
    *out++ = left > 2 ? kAlphabet[v & 63] : '=';
  }
  return out;
}

}  // namespace

int Base64Encode(const unsigned char *bytes, uint32_t count, const char *lineEnd, char *out) {
  if (!out || (!bytes && count)) return ZQCRYPT_BAD_ARGUMENT;
  out = EncodeGroups(bytes, count, out);
  if (lineEnd) {
    size_t n = strlen(lineEnd);
    memcpy(out, lineEnd, n);
    out += n;
  }
  *out = '\0';
  return ZQCRYPT_OK;
}

int Base64EncodeLines(const unsigned char *bytes, uint32_t count, char **out) {
  if (!out) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr;
  if (!bytes && count) return ZQCRYPT_BAD_ARGUMENT;
  uint64_t lines = (uint64_t(count) + kLineBytes - 1) / kLineBytes;
  uint64_t size = (uint64_t(count) + 2) / 3 * 4 + lines + 1;
  if (size > SIZE_MAX) return ZQCRYPT_NO_MEMORY;
  char *text = static_cast<char *>(malloc(size_t(size)));
  if (!text) return ZQCRYPT_NO_MEMORY;
  char *p = text;
  for (uint32_t i = 0; i < count; i += kLineBytes) {
    uint32_t n = count - i < kLineBytes ? count - i : kLineBytes;
    p = EncodeGroups(bytes + i, n, p);
    *p++ = '\n';
  }
  *p = '\0';
  *out = text;
  return ZQCRYPT_OK;
}

uint32_t Base64DecodeInto(const char *text, size_t length, unsigned char *out, size_t room) {
  uint32_t n = 0, group = 0, v = 0;
  auto put = [&](uint32_t byte) {
    if (n < room) out[n] = (unsigned char)byte;
    n++;
  };
  for (size_t i = 0; i < length; ++i) {
    int d = ValueOf((unsigned char)text[i]);
    if (d < 0) continue;
    v = v << 6 | uint32_t(d);
    if (++group == 4) {
      put(v >> 16);
      put(v >> 8);
      put(v);
      group = v = 0;
    }
  }
  // A final group of 2 or 3 characters carries 1 or 2 bytes; 1 carries none.
  if (group >= 2) {
    v <<= 6 * (4 - group);
    put(v >> 16);
    if (group == 3) put(v >> 8);
  }
  return n;
}

int Base64Decode(const char *text, unsigned char **out, uint32_t *count) {
  if (!out || !count) return ZQCRYPT_BAD_ARGUMENT;
  *out = nullptr;
  *count = 0;
  if (!text) return ZQCRYPT_BAD_ARGUMENT;
  size_t length = strlen(text);
  size_t room = length / 4 * 3 + length % 4 + 1;
  unsigned char *bytes = static_cast<unsigned char *>(calloc(room, 1));
  if (!bytes) return ZQCRYPT_NO_MEMORY;
  *count = Base64DecodeInto(text, length, bytes, room);
  *out = bytes;
  return ZQCRYPT_OK;
}
