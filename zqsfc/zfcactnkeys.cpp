// Repeated key lines and enciphered values (see zfcactnkeys.h).
#include "zfcactnkeys.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "genstr.h"
#include "mbutil.h"
#include "zfcdeftext.h"
#include "zfcutil.h"
#include "zqcrypt.h"

namespace zfcactnkeys {

const size_t kBlock = 30;

// The bytes of the line at p up to its line feed or the end.
size_t LineBytes(const char* p)
{
  const char* pEnd = strchr(p, '\n');
  return pEnd ? size_t(pEnd - p) : strlen(p);
}

bool StartsWithKey(const char* p, const char* pszKey)
{
  return p && *p && MatchDefinitionKey(p, pszKey);
}

// A field of the envelope: the text up to the next "\" (false without one).
bool EnvelopeField(const char*& p, std::string& field)
{
  const char* pSep = strchr(p, '\\');
  if (!pSep)
    return false;
  field.assign(p, size_t(pSep - p));
  p = pSep + 1;
  return true;
}

// A count of the envelope: digits only, below the text's own size.
bool EnvelopeCount(const std::string& field, size_t nLimit, size_t& n)
{
  if (field.empty() || field.size() > 9 || field.find_first_not_of("0123456789") != std::string::npos)
    return false;
  n = size_t(strtoul(field.c_str(), nullptr, 10));
  return n <= nLimit;
}

// The client's and the server's codings; the result is at most three times
// as long.
std::string Convert(const std::string& text, int (*convert)(const char*, char*))
{
  std::unique_ptr<char[]> out(new (std::nothrow) char[3 * text.size() + 5]());
  if (!out)
    throw std::bad_alloc();
  convert(text.c_str(), out.get());
  return out.get();
}

int Decipher(const char* pszSource, int32_t keyNumber, CGNString& text)
{
  const char* p = pszSource;
  std::string fieldL, fieldP, flags;
  size_t nLength = 0, nDrop = 0;
  size_t nRest = strlen(p);
  if (!EnvelopeField(p, fieldL) || !EnvelopeField(p, fieldP) || !EnvelopeField(p, flags) ||
      !EnvelopeCount(fieldL, nRest, nLength) || nLength % kBlock != 0 || nLength > strlen(p) ||
      !EnvelopeCount(fieldP, nLength, nDrop))
    return kDecipherMalformed;
  std::string body(p, nLength);
  if (flags.size() > 1 && flags[1] == '1') {
    std::string bytes;
    for (size_t i = 0; i + 1 < body.size(); i += 2) {
      int hi = zfc::HexDigit(body[i]), lo = zfc::HexDigit(body[i + 1]);
      if (hi < 0 || lo < 0)
        return kDecipherMalformed;
      bytes += char(hi * 16 + lo);
    }
    body = bytes;
    nLength = body.size();
  } else {
    body = Convert(body, WindowsCodingToUnixCodingExt);
  }
  std::string plain;
  size_t nBlocks = 0;
  for (size_t at = 0; at < body.size(); at += kBlock, ++nBlocks) {
    char block[kBlock + 1] = {};
    memcpy(block, body.data() + at, body.size() - at < kBlock ? body.size() - at : kBlock);
    UnscrambleSecret(uint32_t(keyNumber), block);
    plain += block;
  }
  plain = Convert(plain, UnixCodingToWindowsCodingExt);
  size_t nKeep = nLength >= nDrop + nBlocks ? nLength - nDrop - nBlocks : 0;
  CGNString result(plain.c_str());
  if (result.GetNumChars() > nKeep)
    result.Truncate(unsigned(nKeep));
  result.Replace('\x01', '\n');
  text = result;
  return kDecipherDone;
}

}  // namespace zfcactnkeys

bool JoinRepeatedKeyLines(const char** ppszCursor, CGNString& text, const char* pszKey)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p)
    return false;
  if (!pszKey) {
    text = p;
    return false;
  }
  const char* pNext = p;
  if (!NextDefinitionLine(&pNext) || !zfcactnkeys::StartsWithKey(pNext, pszKey))
    return false;
  size_t nKey = strlen(pszKey);
  std::string joined(pszKey);
  while (zfcactnkeys::StartsWithKey(p, pszKey)) {
    size_t n = zfcactnkeys::LineBytes(p);
    joined.append(p + nKey, n > nKey ? n - nKey : 0);
    if (!NextDefinitionLine(&p))
      break;
  }
  text = joined.c_str();
  *ppszCursor = p;
  return true;
}

void ReadKeyRun(const char** ppszCursor, const char* pszKey, CGNString& value)
{
  CGNString joined;
  if (JoinRepeatedKeyLines(ppszCursor, joined, pszKey)) {
    value = static_cast<const char*>(joined) + strlen(pszKey);
    return;
  }
  ReadDefinitionText(*ppszCursor, value);
  NextDefinitionLine(ppszCursor);
}

int DecipherDefinitionValue(const char** ppszCursor, int32_t keyNumber, const char* pszKey,
                            CGNString& text)
{
  text.Empty();
  if (!ppszCursor || !*ppszCursor)
    return kDecipherMalformed;
  try {
    CGNString source;
    if (pszKey)
      ReadKeyRun(ppszCursor, pszKey, source);
    else
      source = *ppszCursor;
    return zfcactnkeys::Decipher(source, keyNumber, text);
  } catch (const std::bad_alloc&) {
    text.Empty();
    return kDecipherNoMemory;
  }
}
