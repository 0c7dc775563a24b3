// The SQL lexer and its readers (see sqllex.h). A number ends at white
// space, the end of the text or a symbol, so "IN (1,2)" and "a=1+2" read
// as numbers and symbols; a number running into any other character becomes
// a digit-led word.
#include "sqllex.h"

#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "mbutil.h"
#include "odbcmsg.h"
#include "odbcutil.h"

namespace {

const char *const kReservedWords[] = {
    "ALL",  "AND",   "AS",     "ASC",    "AVG",    "BY",    "COUNT", "CREATE", "CROSS",  "DELETE", "DESC", "DISTINCT",
    "DROP", "FROM",  "FULL",   "GROUP",  "HAVING", "IN",    "INNER", "INSERT", "INTO",   "IS",     "JOIN", "LEFT",
    "LIKE", "MAX",   "MIN",    "NATURAL", "NOT",   "NULL",  "ON",    "OR",     "ORDER",  "OUTER",  "RIGHT", "SELECT",
    "SET",  "SQL",   "SUM",    "TABLE",  "UNION",  "UPDATE", "USER", "VALUES", "WHERE"};

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool EndsWord(char c) { return c == '\0' || IsWhite(c) || strchr("()*+,./<=>?", c); }
bool IsSymbolStart(char c) { return c && strchr("()*+,/=?-<>", c); }

// One element being scanned: takes characters into the buffer with the
// length check, skips others.
class Scanner {
 public:
  Scanner(StatementRecord &statement, SqlCursor &cursor, char *buffer)
      : statement_(statement), cursor_(cursor), p_(cursor.text), left_(cursor.remaining), buffer_(buffer),
        max_(statement.simpleQuery ? kSimpleElementMax : kElementMax) {
    buffer_[0] = '\0';
  }
  bool AtEnd() const { return left_ <= 0; }
  char Current() const { return left_ > 0 ? *p_ : '\0'; }
  char Next() const { return left_ > 1 ? p_[1] : '\0'; }
  SDWORD Left() const { return left_; }
  // 0, or 9014 when the character would pass the maximum.
  unsigned short Take() {
    size_t n = CharStep(p_, size_t(left_));
    if (copied_ + SDWORD(n) > max_) return Fail(kSqlElementTooLarge, buffer_);
    memcpy(buffer_ + copied_, p_, n);
    copied_ += SDWORD(n);
    buffer_[copied_] = '\0';
    p_ += n;
    left_ -= SDWORD(n);
    return 0;
  }
  void Skip() {
    size_t n = CharStep(p_, size_t(left_));
    p_ += n;
    left_ -= SDWORD(n);
  }
  void SkipWhite() {
    while (left_ > 0 && IsWhite(*p_)) Skip();
  }
  unsigned short Fail(unsigned short number, const char *argument) {
    forget_ = true;
    if (argument) SetMessageArgument(statement_, argument);
    return number;
  }
  // The word just scanned becomes the previous word.
  void RememberWord(const char *start) {
    word_ = start;
    wordLength_ = SDWORD(p_ - start);
  }
  const char *position() const { return p_; }
  void Store(SqlCursor &cursor) const {
    cursor.text = p_;
    cursor.remaining = left_;
    if (forget_) {
      cursor.previousWord = nullptr;
      cursor.previousLength = 0;
    } else if (word_) {
      cursor.previousWord = word_;
      cursor.previousLength = wordLength_;
    }
  }
  char *buffer() { return buffer_; }
  const SqlCursor &cursor() const { return cursor_; }

 private:
  StatementRecord &statement_;
  const SqlCursor &cursor_;
  const char *word_ = nullptr;
  SDWORD wordLength_ = 0;
  bool forget_ = false;
  const char *p_;
  SDWORD left_;
  char *buffer_;
  SDWORD max_;
  SDWORD copied_ = 0;
};

unsigned short ScanDigitLedWord(Scanner &s, SWORD *elementClass) {
  while (!s.AtEnd() && s.Current() != '\0' && !IsWhite(s.Current()) && s.Current() != '.')
    if (unsigned short rc = s.Take()) return rc;
  if (IsWhite(s.Current()) && s.Left() == 1 && !s.AtEnd()) return s.Fail(kSqlMalformedNumber, s.buffer());
  *elementClass = ELEMENT_IDENTIFIER;
  return 0;
}

unsigned short ScanNumber(Scanner &s, SWORD *elementClass) {
  enum { kInteger, kFraction, kExponent } state = kInteger;
  for (;;) {
    char c = s.Current();
    if (s.AtEnd() || c == '\0' || IsWhite(c) || IsSymbolStart(c)) {
      *elementClass = ELEMENT_NUMBER;
      return 0;
    }
    if (IsDigit(c)) {
      if (unsigned short rc = s.Take()) return rc;
    } else if (c == '.') {
      if (state != kInteger) return s.Fail(kSqlMalformedNumber, s.buffer());
      if (unsigned short rc = s.Take()) return rc;
      state = kFraction;
    } else if (c == 'E' || c == 'e') {
      if (state == kExponent) return s.Fail(kSqlMalformedNumber, s.buffer());
      if (unsigned short rc = s.Take()) return rc;
      char sign = s.Current(), after = s.Next();
      if (s.Left() >= 2 && (sign == '+' || sign == '-') && IsDigit(after)) {
        if (unsigned short rc = s.Take()) return rc;
        state = kExponent;
      } else if (!s.AtEnd() && IsDigit(sign)) {
        if (unsigned short rc = s.Take()) return rc;
        state = kExponent;
      } else {
        return ScanDigitLedWord(s, elementClass);
      }
    } else {
      return ScanDigitLedWord(s, elementClass);
    }
  }
}

unsigned short ScanWord(Scanner &s, SWORD *elementClass) {
  const char *start = s.position();
  while (!s.AtEnd() && !EndsWord(s.Current()))
    if (unsigned short rc = s.Take()) return rc;
  *elementClass = ClassifyWord(s.cursor(), s.buffer(), s.Current());
  s.RememberWord(start);
  return 0;
}

unsigned short ScanElement(Scanner &s, SWORD *elementClass) {
  s.SkipWhite();
  if (s.AtEnd() || s.Current() == '\0') {
    *elementClass = ELEMENT_END;
    return 0;
  }
  char c = s.Current();
  switch (c) {
    case '(': case ')': case '*': case '+': case ',': case '/': case '=': case '?':
      *elementClass = ELEMENT_SYMBOL;
      return s.Take();
    case '-':
      if (s.Left() >= 2 && s.Next() == '-') {
        if (unsigned short rc = s.Take()) return rc;
        for (;;) {
          if (s.AtEnd()) return s.Fail(kSqlUnexpectedEnd, nullptr);
          if (s.Current() == '-' && s.Next() == '-' && s.Left() >= 2) {
            if (unsigned short rc = s.Take()) return rc;
            if (unsigned short rc = s.Take()) return rc;
            *elementClass = ELEMENT_ESCAPE;
            return 0;
          }
          if (unsigned short rc = s.Take()) return rc;
        }
      }
      *elementClass = ELEMENT_SYMBOL;
      return s.Take();
    case '.':
      if (s.Left() == 1 || !IsDigit(s.Next())) {
        *elementClass = ELEMENT_SYMBOL;
        return s.Take();
      }
      return ScanNumber(s, elementClass);
    case '<':
    case '>': {
      if (unsigned short rc = s.Take()) return rc;
      if (!s.AtEnd() && (s.Current() == '=' || (c == '<' && s.Current() == '>')))
        if (unsigned short rc = s.Take()) return rc;
      *elementClass = ELEMENT_SYMBOL;
      return 0;
    }
    case '{':
      for (;;) {
        if (s.AtEnd()) return s.Fail(kSqlUnexpectedEnd, nullptr);
        bool closing = s.Current() == '}';
        if (unsigned short rc = s.Take()) return rc;
        if (closing) break;
      }
      *elementClass = ELEMENT_ESCAPE;
      return 0;
    case '\'':
      s.Skip();
      for (;;) {
        if (s.AtEnd() || s.Current() == '\0') return s.Fail(kSqlUnexpectedEnd, nullptr);
        if (s.Current() == '\'') {
          s.Skip();
          if (s.AtEnd() || s.Current() != '\'') break;
        }
        if (unsigned short rc = s.Take()) return rc;
      }
      *elementClass = ELEMENT_STRING;
      return 0;
    case '"':
      s.Skip();
      for (;;) {
        if (s.AtEnd()) return s.Fail(kSqlUnexpectedEnd, nullptr);
        if (s.Current() == '"') break;
        if (unsigned short rc = s.Take()) return rc;
      }
      s.Skip();
      *elementClass = ELEMENT_IDENTIFIER;
      return 0;
    default:
      if (IsDigit(c)) return ScanNumber(s, elementClass);
      return ScanWord(s, elementClass);
  }
}

bool EqualNoCase(const char *a, const char *b) { return mbstricmp(a, b) == 0; }

unsigned short Expected(StatementRecord &statement, const char *expected, const char *placeholder) {
  SetMessageArgument(statement, expected ? expected : placeholder);
  return kSqlExpected;
}

}  // namespace

void SetMessageArgument(StatementRecord &statement, const char *text, size_t length) {
  size_t n = 0;
  while (n < kMessageArgumentSize && n < length && text[n]) n++;
  memcpy(statement.messageArgument, text, n);
  statement.messageArgument[n] = '\0';
  ++statement.messageArgumentSets;
}

SWORD ClassifyWord(const SqlCursor &cursor, const char *word, char next) {
  bool reserved = false;
  for (const char *r : kReservedWords)
    if (EqualNoCase(word, r)) reserved = true;
  if (!reserved) return ELEMENT_IDENTIFIER;
  bool user = EqualNoCase(word, "USER");
  if (user || EqualNoCase(word, "GROUP")) {
    std::string last(cursor.previousWord ? cursor.previousWord : "", size_t(cursor.previousLength));
    const char *previous = last.c_str();
    if (next == '.' || EqualNoCase(previous, "FROM") || (user && EqualNoCase(previous, "USER")))
      return ELEMENT_IDENTIFIER;
  }
  return ELEMENT_KEYWORD;
}

unsigned short GetToken(StatementRecord &statement, SqlCursor &cursor, char *buffer, SWORD *elementClass) {
  Scanner s(statement, cursor, buffer);
  unsigned short rc = ScanElement(s, elementClass);
  s.Store(cursor);
  return rc;
}

unsigned short GetSymbol(StatementRecord &statement, SqlCursor &cursor, const char *expected, char *buffer) {
  SWORD elementClass;
  if (unsigned short rc = GetToken(statement, cursor, buffer, &elementClass)) return rc;
  if (elementClass == ELEMENT_SYMBOL && (!expected || EqualNoCase(buffer, expected))) return 0;
  return Expected(statement, expected, "<symbol>");
}

unsigned short GetKeyword(StatementRecord &statement, SqlCursor &cursor, const char *expected, char *buffer) {
  SqlCursor ahead = cursor;
  while (ahead.remaining > 0 && IsWhite(*ahead.text)) {
    ahead.text++;
    ahead.remaining--;
  }
  if (ahead.remaining <= 0 || *ahead.text == '\0') return kSqlUnexpectedEnd;
  if (*ahead.text == '"') return Expected(statement, expected, "<keyword>");
  SWORD elementClass;
  if (unsigned short rc = GetToken(statement, cursor, buffer, &elementClass)) return rc;
  if (elementClass == ELEMENT_KEYWORD && (!expected || EqualNoCase(buffer, expected))) return 0;
  return Expected(statement, expected, "<keyword>");
}

namespace {

unsigned short GetStored(StatementRecord &statement, SqlCursor &cursor, ParseNode **tree, SDWORD *offset,
                         char *buffer, SWORD wanted, const char *placeholder) {
  SWORD elementClass;
  if (unsigned short rc = GetToken(statement, cursor, buffer, &elementClass)) return rc;
  if (elementClass != wanted) return Expected(statement, nullptr, placeholder);
  *offset = AllocateString(tree, buffer);
  return *offset < 0 ? kOdbcMemory : 0;
}

}  // namespace

unsigned short GetIdentifier(StatementRecord &statement, SqlCursor &cursor, ParseNode **tree, SDWORD *offset,
                             char *buffer) {
  return GetStored(statement, cursor, tree, offset, buffer, ELEMENT_IDENTIFIER, "<identifier>");
}

unsigned short GetString(StatementRecord &statement, SqlCursor &cursor, ParseNode **tree, SDWORD *offset,
                         char *buffer) {
  return GetStored(statement, cursor, tree, offset, buffer, ELEMENT_STRING, "<string>");
}

unsigned short GetInteger(StatementRecord &statement, SqlCursor &cursor, UDWORD *value, char *buffer) {
  SWORD elementClass;
  if (unsigned short rc = GetToken(statement, cursor, buffer, &elementClass)) return rc;
  if (elementClass != ELEMENT_NUMBER) {
    SetMessageArgument(statement, buffer);
    return kSqlMalformedNumber;
  }
  uint64_t n = 0;
  for (const char *p = buffer; *p; p++) {
    // A value past 32 bits is as malformed as a stray character.
    if (!IsDigit(*p) || (n = n * 10 + unsigned(*p - '0')) > UINT32_MAX) {
      SetMessageArgument(statement, IsDigit(*p) ? buffer : p);
      return kSqlMalformedNumber;
    }
  }
  *value = UDWORD(n);
  return 0;
}

unsigned short GetNumber(StatementRecord &statement, SqlCursor &cursor, double *value, char *buffer,
                         SWORD *scale) {
  SqlCursor probe = cursor;
  SWORD elementClass;
  bool negative = false;
  if (GetToken(statement, probe, buffer, &elementClass) == 0 && elementClass == ELEMENT_SYMBOL &&
      (buffer[0] == '-' || buffer[0] == '+') && buffer[1] == '\0') {
    negative = buffer[0] == '-';
    cursor = probe;
  }
  if (unsigned short rc = GetToken(statement, cursor, buffer, &elementClass)) return rc;
  if (elementClass != ELEMENT_NUMBER) return Expected(statement, nullptr, "<number>");
  size_t n = strlen(buffer);
  if (n >= 1024) {
    SetMessageArgument(statement, buffer);
    return kSqlMalformedNumber;
  }
  const char *point = strchr(buffer, '.');
  *scale = point ? SWORD(strcspn(point + 1, "Ee")) : SWORD(-1);
  // The text's point read whatever the numeric locale says.
  char local[1026];
  memcpy(local, buffer, n + 1);
  const lconv *conv = localeconv();
  if (char *p = strchr(local, '.'); p && conv->decimal_point && *conv->decimal_point)
    *p = *conv->decimal_point;
  *value = strtod(local, nullptr);
  if (negative) {
    *value = -*value;
    memmove(buffer + 1, buffer, n + 1);
    buffer[0] = '-';
  }
  return 0;
}
