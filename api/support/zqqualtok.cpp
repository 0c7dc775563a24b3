// The token reader of qualification texts. Operator words (LIKE, AND, OR,
// NOT and NULL) count only as whole words, so ORDER and Notes are words of
// their own. A number starts with a digit or a decimal point, so that words
// such as Nancy or Infinity stay words.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mbutil.h"
#include "zqqualimpl.h"
#include "../records/zqheap.h"

namespace {

// Bytes that end a bare word.
const char kWordEnds[] = "()=!<>+*/%\"' \t\n";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool EndsWord(char c) { return c == '\0' || c == '\r' || strchr(kWordEnds, c) != nullptr; }

// The operator word at p, whole and in any case: its length, or 0.
size_t WholeWord(const char *p, const char *word) {
  size_t n = strlen(word);
  if (n == 0 || !SameIgnoringCase(p, word, n) || !EndsWord(p[n])) return 0;
  return n;
}

// Quoted text from after the opening quote: the bytes up to the closing
// quote, a doubled quote standing for one. Null at the end of the text.
char *ReadQuotedText(const char *&p, char quote, bool *noMemory) {
  size_t n = 0;
  const char *q = p;
  for (;; ++q) {
    if (!*q) return p = q, nullptr;
    if (*q == quote) {
      if (q[1] != quote) break;
      ++q;
    }
    ++n;
  }
  char *out = static_cast<char *>(ZQMalloc(n + 1));
  if (!out) return *noMemory = true, nullptr;
  char *o = out;
  for (; *p != quote || p[1] == quote; ++p) {
    if (*p == quote) ++p;
    *o++ = *p;
  }
  *o = '\0';
  ++p;
  return out;
}

// A bare word that ends "$KEYWORD$-" leaves the minus to the next token.
size_t TrimKeywordMinus(const QualParseHooks &hooks, const char *word, size_t n) {
  if (n <= 3 || word[0] != '$' || word[n - 1] != '-' || word[n - 2] != '$') return n;
  int number = 0;
  return hooks.lookupKeyword(word + 1, static_cast<int>(n - 3), &number) ? n - 1 : n;
}

}  // namespace

void QualToken::Release() {
  FreeZQValueStruct(&value, 0);
  value = {};
  ZQFree(text);
  text = nullptr;
}

int QualParser::Read(QualToken *token) {
  *token = QualToken();
  const char *&p = cursor;
  while (IsSpace(*p)) ++p;
  tokenStart = p;
  struct Fixed {
    const char *text;
    QualTokenKind kind;
  };
  // Longer spellings first.
  static const Fixed kFixed[] = {{"==", kTokEqual}, {"!=", kTokNotEqual}, {"<>", kTokNotEqual},
                                 {"<=", kTokLessEqual}, {">=", kTokGreaterEqual}, {"&&", kTokAnd},
                                 {"||", kTokOr}, {"(", kTokOpen}, {")", kTokClose}, {"=", kTokEqual},
                                 {"<", kTokLess}, {">", kTokGreater}, {"!", kTokNot}, {"+", kTokPlus},
                                 {"-", kTokMinus}, {"*", kTokTimes}, {"/", kTokDivide}, {"%", kTokModulo}};
  if (!*p) return token->kind = kTokEnd, 0;
  for (const Fixed &f : kFixed) {
    size_t n = strlen(f.text);
    if (strncmp(p, f.text, n) == 0) {
      p += n;
      token->kind = f.kind;
      return 0;
    }
  }
  if (*p == '"' || *p == '\'') {
    char quote = *p++;
    bool noMemory = false;
    char *inside = ReadQuotedText(p, quote, &noMemory);
    if (noMemory) return ZQERR_NO_MEMORY;
    if (!inside) return token->kind = kTokError, 0;
    if (quote == '\'') {
      token->kind = kTokFieldRef;
      token->text = inside;
    } else {
      token->kind = kTokQuoted;
      token->value.dataType = ZQDATA_TYPE_CHAR;
      token->value.u.charVal = inside;
    }
    return 0;
  }
  static const struct {
    OperatorWord word;
    QualTokenKind kind;
  } kWords[] = {{kWordLike, kTokLike}, {kWordAnd, kTokAnd}, {kWordOr, kTokOr}, {kWordNot, kTokNot}};
  for (const auto &w : kWords) {
    if (size_t n = WholeWord(p, hooks().operatorWord(w.word))) {
      p += n;
      token->kind = w.kind;
      return 0;
    }
  }
  if (size_t n = WholeWord(p, "NULL")) {
    p += n;
    token->kind = kTokNull;
    return 0;
  }
  if ((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9')) {
    double number = 0;
    int used = 0;
    if (sscanf(p, "%lg%n", &number, &used) == 1 && used > 0) {
      p += used;
      token->kind = kTokNumber;
      if (number >= -2147483648.0 && number <= 2147483647.0 && number == static_cast<int32_t>(number)) {
        token->value.dataType = ZQDATA_TYPE_INTEGER;
        token->value.u.intVal = static_cast<int32_t>(number);
      } else {
        token->value.dataType = ZQDATA_TYPE_REAL;
        token->value.u.realVal = number;
      }
      return 0;
    }
  }
  size_t n = TrimKeywordMinus(hooks(), p, mbstrcspn(p, kWordEnds));
  char *word = static_cast<char *>(ZQMalloc(n + 1));
  if (!word) return ZQERR_NO_MEMORY;
  memcpy(word, p, n);
  word[n] = '\0';
  p += n;
  // A word that is one keyword is that keyword's value.
  char scratch[260];
  char *made = nullptr;
  ZQValueStruct probe{};
  probe.dataType = ZQDATA_TYPE_CHAR;
  hooks().substituteKeywords(control, scratch, word, &probe, context, "", ZQ_KEYWORDS_AS_VALUES, &made,
                             keywordError);
  ZQFree(made);
  if (probe.dataType != ZQDATA_TYPE_CHAR) {
    ZQFree(word);
    token->kind = kTokKeywordValue;
    token->value.dataType = probe.dataType;
    if (probe.dataType == ZQDATA_TYPE_KEYWORD) token->value.u.keyNum = static_cast<uint32_t>(atoi(scratch));
    return 0;
  }
  token->kind = kTokWord;
  token->text = word;
  return 0;
}

char *FormatParsePosition(char *buffer, int position, const char *text) {
  buffer[0] = '\0';
  if (!text || position < 0 || static_cast<size_t>(position) > strlen(text)) return buffer;
  // Up to 15 bytes each side, in whole characters.
  int start = position > 15 ? position - 15 : 0;
  int from = mbidx(text, start);
  if (from < start) from += mbbytesinchar(text + from);
  const char *at = text + position;
  size_t rest = strlen(at);
  int after = mbidx(at, rest > 15 ? 15 : static_cast<int>(rest));
  sprintf(buffer, "position %d   (%s%.*s^%.*s%s", position, position > 15 ? "..." : "", position - from,
          text + from, after, at, rest > 15 ? "...)" : ")");
  return buffer;
}
