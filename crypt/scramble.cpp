// The reversible password scramble: pad to 30 characters, substitute each
// printable byte through a seed-chosen table row, permute the positions. Bytes
// outside 32-126 and 160-254 keep their value and only move.
//
// The unscrambler cannot tell a text that ends with the beginning of its own
// padding text from a padded one and cuts it; the padding texts start with a
// character they never repeat, so this needs that exact ending.
#include <string.h>

#include "cryptsecrets.h"
#include "zqcrypt.h"

namespace {

constexpr unsigned kLength = ZQCRYPT_SCRAMBLED_LENGTH;

// The base of a substitutable byte, or -1 for a byte that is kept.
int BaseOf(unsigned char c) {
  if (c >= 32 && c <= 126) return 32;
  if (c >= 160 && c <= 254) return 160;
  return -1;
}

}  // namespace

void ScrambleSecret(uint32_t seed, char *text) {
  if (!text || !*text) return;
  const zqcrypt::ScrambleTables &t = zqcrypt::GetScrambleTables();
  const char *pad = t.padding[seed % 11];
  const unsigned shift = seed % 95, rowStart = seed % 13;
  const unsigned char *perm = t.permutation[seed % 8];

  unsigned char work[32] = {};
  size_t n = strnlen(text, kLength);
  memcpy(work, text, n);
  memcpy(work + n, pad, kLength - n);

  for (unsigned i = 0; i < kLength; ++i) {
    int base = BaseOf(work[i]);
    if (base < 0) continue;
    unsigned row = t.rowSelector[rowStart + i];
    unsigned e = (work[i] - base + shift) % 95;
    work[i] = (unsigned char)(base + t.substitution[row][e]);
  }
  for (unsigned j = 0; j < kLength; ++j) text[j] = char(work[perm[j]]);
  text[kLength] = '\0';
  WipeSecret(work, sizeof work);
}

void UnscrambleSecret(uint32_t seed, char *text) {
  if (!text || strnlen(text, kLength) < kLength) return;
  const zqcrypt::ScrambleTables &t = zqcrypt::GetScrambleTables();
  const char *pad = t.padding[seed % 11];
  const unsigned shift = seed % 95, rowStart = seed % 13;
  const unsigned char *perm = t.permutation[seed % 8];

  unsigned char work[32] = {};
  for (unsigned j = 0; j < kLength; ++j) work[perm[j]] = (unsigned char)text[j];

  for (unsigned i = 0; i < kLength; ++i) {
    int base = BaseOf(work[i]);
    if (base < 0) continue;
    const unsigned char *row = t.substitution[t.rowSelector[rowStart + i]];
    unsigned want = work[i] - base, e = shift;
    for (unsigned k = 0; k < 95 && row[e] != want; ++k) e = (e + 1) % 95;
    int c = base + int(e) - int(shift);
    if (c < base) c += 95;
    work[i] = (unsigned char)c;
  }

  // The padding starts at the last occurrence of its first character.
  for (unsigned at = kLength; at-- > 0;) {
    if (work[at] != (unsigned char)pad[0]) continue;
    if (memcmp(work + at, pad, kLength - at) == 0) work[at] = '\0';
    break;
  }
  memcpy(text, work, kLength + 1);
  WipeSecret(work, sizeof work);
}
