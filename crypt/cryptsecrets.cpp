// The implementer's fixed values, generated once at compile time so that they
// are written down as a rule rather than as tables of magic numbers:
//
//   Every value has a name ("scramble.substitution.3", "secret.auth-key", ...).
//   Its bytes come from SplitMix64 seeded with the 64-bit FNV-1a hash of
//   "zq-crypt/" followed by the name. Permutations are Fisher-Yates shuffles
//   of the identity (swap i with a draw below i + 1, i from the top down);
//   draws below n take the next output modulo n.
//
// The rule, the names and the constraints below are fixed for good: stored
// passwords and the servers depend on every value. Printable values (padding
// texts, key pad) draw from "!" to "~"; a padding text never repeats its first
// character, so the unscrambler finds where the padding starts.
#include "cryptsecrets.h"

#include "zqcrypt.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace zqcrypt {
namespace {

class Stream {
 public:
  constexpr explicit Stream(std::string_view name) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (char c : std::string_view("zq-crypt/")) h = (h ^ uint8_t(c)) * 0x100000001B3ull;
    for (char c : name) h = (h ^ uint8_t(c)) * 0x100000001B3ull;
    state_ = h;
  }
  constexpr uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  constexpr unsigned Below(unsigned n) { return unsigned(Next() % n); }
  constexpr char Printable() { return char('!' + Below(94)); }

 private:
  uint64_t state_ = 0;
};

template <size_t N>
constexpr void Shuffle(Stream &s, unsigned char (&out)[N]) {
  for (size_t i = 0; i < N; ++i) out[i] = (unsigned char)i;
  for (size_t i = N - 1; i > 0; --i) {
    size_t j = s.Below(unsigned(i + 1));
    unsigned char t = out[i];
    out[i] = out[j];
    out[j] = t;
  }
}

// "name.<digit>" for the table rows.
struct RowName {
  char text[40] = {};
  constexpr RowName(std::string_view base, unsigned row) {
    size_t n = 0;
    for (char c : base) text[n++] = c;
    text[n++] = '.';
    if (row >= 10) text[n++] = char('0' + row / 10);
    text[n++] = char('0' + row % 10);
  }
  constexpr std::string_view view() const { return std::string_view(text); }
};

constexpr ScrambleTables MakeScrambleTables() {
  ScrambleTables t{};
  for (unsigned p = 0; p < 11; ++p) {
    Stream s(RowName("scramble.padding", p).view());
    char first = s.Printable();
    t.padding[p][0] = first;
    for (unsigned i = 1; i < 30; ++i) {
      char c = s.Printable();
      while (c == first) c = s.Printable();
      t.padding[p][i] = c;
    }
  }
  for (unsigned r = 0; r < 7; ++r) {
    Stream s(RowName("scramble.substitution", r).view());
    Shuffle(s, t.substitution[r]);
  }
  Stream rows("scramble.row-selector");
  for (auto &r : t.rowSelector) r = (unsigned char)rows.Below(7);
  for (unsigned p = 0; p < 8; ++p) {
    Stream s(RowName("scramble.permutation", p).view());
    Shuffle(s, t.permutation[p]);
  }
  return t;
}

constexpr ScrambleTables kTables = MakeScrambleTables();

enum class Kind { Bytes, Printable };

struct SecretInfo {
  const char *name;     // generation name
  const char *setting;  // environment variable
  unsigned length;
  Kind kind;
};

constexpr SecretInfo kSecrets[ZQSECRET_COUNT] = {
    {"secret.auth-key", "ZQCRYPT_AUTH_KEY", 8, Kind::Bytes},
    {"secret.inner-iv", "ZQCRYPT_INNER_IV", 8, Kind::Bytes},
    {"secret.key-pad", "ZQCRYPT_KEY_PAD", 30, Kind::Printable},
    {"secret.digest-fill", "ZQCRYPT_DIGEST_FILL", 1, Kind::Bytes},
    {"secret.label-byte", "ZQCRYPT_LABEL_BYTE", 1, Kind::Printable},
    {"secret.api-key-block", "ZQCRYPT_API_KEY_BLOCK", 24, Kind::Bytes},
    {"secret.api-field-key", "ZQCRYPT_API_FIELD_KEY", 24, Kind::Bytes},
    {"secret.api-field-key-previous", "ZQCRYPT_API_FIELD_KEY_PREVIOUS", 24, Kind::Bytes},
    {"secret.api-field-seed", "ZQCRYPT_API_FIELD_SEED", 4, Kind::Bytes},
    {"secret.api-server-info-seed", "ZQCRYPT_API_SERVER_INFO_SEED", 4, Kind::Bytes},
    {"secret.macro-seed", "ZQCRYPT_MACRO_SEED", 4, Kind::Bytes},
    {"secret.report-export-key", "ZQCRYPT_REPORT_EXPORT_KEY", 24, Kind::Bytes},
    {"secret.user-login-data-key", "ZQCRYPT_USER_LOGIN_DATA_KEY", 24, Kind::Bytes},
    {"secret.odbc-dsn-key", "ZQCRYPT_ODBC_DSN_KEY", 24, Kind::Bytes},
    {"secret.odbc-legacy-seed", "ZQCRYPT_ODBC_LEGACY_SEED", 4, Kind::Bytes},
};

void MakeDefault(const SecretInfo &info, unsigned char *out) {
  Stream s(info.name);
  for (unsigned i = 0; i < info.length; ++i)
    out[i] = info.kind == Kind::Printable ? (unsigned char)s.Printable() : (unsigned char)s.Next();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower((unsigned char)c));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool ReadSetting(const SecretInfo &info, unsigned char *out) {
  const char *text = std::getenv(info.setting);
  if (!text || std::strlen(text) != 2 * size_t(info.length)) return false;
  unsigned char value[32];
  for (unsigned i = 0; i < info.length; ++i) {
    int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) {
      WipeSecret(value, sizeof value);
      return false;
    }
    value[i] = (unsigned char)(hi << 4 | lo);
  }
  std::memcpy(out, value, info.length);
  WipeSecret(value, sizeof value);
  return true;
}

}  // namespace

const ScrambleTables &GetScrambleTables() { return kTables; }

}  // namespace zqcrypt

size_t GetCryptSecret(ZQCryptSecret id, unsigned char *out, size_t size) {
  using namespace zqcrypt;
  if (unsigned(id) >= ZQSECRET_COUNT || !out) return 0;
  const SecretInfo &info = kSecrets[id];
  if (size < info.length) return 0;
  if (!ReadSetting(info, out)) MakeDefault(info, out);
  return info.length;
}

uint32_t GetCryptSeed(ZQCryptSecret id) {
  unsigned char bytes[4];
  if (GetCryptSecret(id, bytes, sizeof bytes) != 4) return 0;
  uint32_t seed = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  WipeSecret(bytes, sizeof bytes);
  return seed;
}
