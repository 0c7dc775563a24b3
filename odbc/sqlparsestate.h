// The grammar's parse state and the rules that read expressions and
// conditions, shared by the statement rules (sqlparse.cpp) and the
// expression rules (sqlparseexpr.cpp). Private to the grammar.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "mbutil.h"
#include "odbcmsg.h"
#include "sqllex.h"
#include "sqlparse.h"

struct IsamTable;

namespace sqlgrammar {

using Status = unsigned short;

inline bool Same(const char *a, const char *b) { return mbstricmp(a, b) == 0; }

// One reading of an expression, kept by the text it starts at: "(" opens a
// condition or an expression, and the grammar tries the condition first,
// so without this every level of parentheses would read the expression
// inside again, and the levels around it again each time.
struct ReadExpression {
  // What the reading depended on besides the text.
  const char *previousWord;
  SDWORD previousLength;
  SDWORD simpleQuery;
  bool qualifying;
  const IsamTable *queryTable;
  int nesting;  // the levels it went below where it started
  // What it gave; the message argument it set, or null when it set none.
  Status rc;
  SDWORD node;
  SqlCursor end;
  std::shared_ptr<const std::string> argument;
};

struct Parser {
  StatementRecord &st;
  ParseNode *tree = nullptr;
  SqlCursor cursor{};
  std::vector<char> element = std::vector<char>(size_t(kElementBuffer), '\0');
  IsamTable *queryTable = nullptr;
  // Set while a WHERE clause that began with the simple-query flag is read.
  bool qualifying = false;
  int depth = 0;
  // The root's parameter chain: its end, and its markers by the text just
  // past their "?".
  SDWORD lastParameter = kNoNode;
  std::unordered_map<const char *, SDWORD> markers{};
  // The deepest nesting so far, for the levels a reading went below.
  int peak = 0;
  std::unordered_map<const char *, ReadExpression> expressions{};
  // The argument last kept for a reading, while no other has been set.
  std::shared_ptr<const std::string> keptArgument{};
  unsigned keptArgumentSets = 0;

  char *buffer() { return element.data(); }
  ParseNode &operator[](SDWORD i) { return tree[i]; }

  Status Node(SWORD kind, SDWORD *index) {
    *index = AllocateNode(&tree, kind);
    return *index < 0 ? kOdbcMemory : 0;
  }
  Status String(const char *text, SDWORD *offset) {
    *offset = AllocateString(&tree, text);
    return *offset < 0 ? kOdbcMemory : 0;
  }
  void ClearSimple() { st.simpleQuery = 0; }

  // Probes: true and the cursor past the element when it is there.
  bool ProbeKeyword(const char *word) {
    SqlCursor saved = cursor;
    if (GetKeyword(st, cursor, word, buffer()) == 0) return true;
    cursor = saved;
    return false;
  }
  bool ProbeSymbol(const char *symbol) {
    SqlCursor saved = cursor;
    if (GetSymbol(st, cursor, symbol, buffer()) == 0) return true;
    cursor = saved;
    return false;
  }
  // The class of the next element, the cursor left where it was.
  SWORD PeekClass() {
    SqlCursor probe = cursor;
    SWORD elementClass = ELEMENT_END;
    if (GetToken(st, probe, buffer(), &elementClass)) return -1;
    return elementClass;
  }
};

// Errors that no alternative can cure.
inline bool IsFatal(Status rc) { return rc == kOdbcMemory || rc == kSqlTooComplex; }

// Counts one level of nesting for as long as it lives.
class Nesting {
 public:
  explicit Nesting(Parser &p) : p_(p) {
    if (++p_.depth > p_.peak) p_.peak = p_.depth;
  }
  ~Nesting() { --p_.depth; }
  bool TooDeep() const { return p_.depth > kMaxSqlNesting; }

 private:
  Parser &p_;
};

Status Condition(Parser &p, SDWORD *out);
Status Expression(Parser &p, SDWORD *out);
Status Column(Parser &p, SDWORD *out);
Status Comparison(Parser &p, SWORD op, SDWORD left, SDWORD right, SDWORD *out);
Status ValueList(Parser &p, SDWORD *first, bool inList);

}  // namespace sqlgrammar
