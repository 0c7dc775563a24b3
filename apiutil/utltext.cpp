// Trimming, the XML declaration's encoding, and code-and-number lists as
// text. Every write into a caller's buffer is bounded by its size.
#include "utltext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mbutil.h"

extern "C" {

char* UtlTrimCopy(char* dest, const char* src) {
  if (!dest) return dest;
  if (!src) {
    *dest = 0;
    return dest;
  }
  while (*src == ' ' || *src == '\t') ++src;
  size_t n = std::strlen(src);
  while (n && std::strchr("\t\n .", src[n - 1])) --n;
  mbstrncpy(dest, src, n);
  dest[n] = 0;
  return dest;
}

void UtlTrimInPlace(char* text) {
  if (!text) return;
  size_t n = std::strlen(text);
  while (n && text[n - 1] == ' ') text[--n] = 0;
  size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  if (lead) std::memmove(text, text + lead, n - lead + 1);
}

void UtlReplaceXmlEncoding(const char* xml, int codeSet, char** result) {
  if (!result) return;
  *result = nullptr;
  if (!xml) return;
  const size_t length = std::strlen(xml);
  char head[81];
  std::strncpy(head, xml, 80);
  head[80] = 0;
  const char* decl = std::strstr(head, "?xml version=");
  if (!decl) return;
  const char* encoding = std::strstr(xml + (decl - head), "encoding=");
  if (!encoding) return;
  const char* open = std::strchr(encoding, '"');
  const char* close = open ? std::strchr(open + 1, '"') : nullptr;
  const char* end = close ? std::strstr(close + 1, "?>") : nullptr;
  if (!end) return;

  char charset[64];
  SetCharset(charset, codeSet);
  MapToWindowsCharsetName(charset);
  char* out = static_cast<char*>(std::calloc(length + 80, 1));
  if (!out) return;
  char* p = out;
  auto put = [&](const char* from, size_t n) {
    std::memcpy(p, from, n);
    p += n;
  };
  put(xml, size_t(encoding - xml));
  p += std::snprintf(p, 64, "encoding=\"%s\"", charset);
  put(close + 1, size_t(end + 2 - (close + 1)));
  const char* rest = end + 2;
  while (*rest == ' ') ++rest;
  put(rest, std::strlen(rest));
  *result = out;
}

int UtlCodeListToText(const UtlCodeList* list, unsigned int* position, unsigned int size, char* buffer) {
  if (!buffer || !position) return -3;
  std::memset(buffer, 0, size);
  if (!list) return 0;
  if (size_t(*position) + 5 >= size) return -3;
  size_t at = *position;
  auto put = [&](int written) {
    if (written < 0 || size_t(written) >= size - at) return false;
    at += size_t(written);
    return true;
  };
  bool fits = put(std::snprintf(buffer + at, size - at, "%u%c", list->count, '\\'));
  for (unsigned int i = 0; fits && i < list->count; ++i) {
    const UtlCodeItem& item = list->items[i];
    fits = put(std::snprintf(buffer + at, size - at, "%.*s%c%d%c", int(sizeof item.code), item.code, '\\',
                             item.number, '\\'));
  }
  if (!fits) {
    std::memset(buffer, 0, size);
    return -3;
  }
  *position = unsigned(at);
  return 0;
}

int UtlTextToCodeList(const char* text, UtlCodeList* list) {
  if (!list) return 402;
  list->count = 0;
  list->items = nullptr;
  if (!text || !std::strchr(text, '\\')) return 402;
  const unsigned long announced = std::strtoul(text, nullptr, 10);
  // Each item takes at least two backslashes: the text bounds the count.
  const unsigned long possible = std::strlen(text) / 2;
  const unsigned long count = announced < possible ? announced : possible;
  if (!count) return 0;
  auto* items = static_cast<UtlCodeItem*>(std::calloc(count, sizeof(UtlCodeItem)));
  if (!items) return 300;
  const char* p = std::strchr(text, '\\') + 1;
  unsigned long parsed = 0;
  while (parsed < count && *p) {
    const char* slash = std::strchr(p, '\\');
    if (!slash) break;
    const size_t codeLength = size_t(slash - p) < sizeof items->code - 1 ? size_t(slash - p) : sizeof items->code - 1;
    mbstrncpy(items[parsed].code, p, codeLength);
    items[parsed].code[codeLength] = 0;
    items[parsed].number = std::atoi(slash + 1);
    ++parsed;
    const char* next = std::strchr(slash + 1, '\\');
    if (!next) break;
    p = next + 1;
  }
  list->count = unsigned(parsed);
  list->items = items;
  return 0;
}

}  // extern "C"
