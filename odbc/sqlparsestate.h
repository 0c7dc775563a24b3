// The grammar's parse state and the rules that read expressions and
// conditions, shared by the statement rules (sqlparse.cpp) and the
// expression rules (sqlparseexpr.cpp). Private to the grammar.
#pragma once

#include <vector>

#include "mbutil.h"
#include "odbcmsg.h"
#include "sqllex.h"
#include "sqlparse.h"

struct IsamTable;

namespace sqlgrammar {

using Status = unsigned short;

inline bool Same(const char *a, const char *b) { return mbstricmp(a, b) == 0; }

struct Parser {
  StatementRecord &st;
  ParseNode *tree = nullptr;
  SqlCursor cursor{};
  std::vector<char> element = std::vector<char>(size_t(kElementBuffer), '\0');
  IsamTable *queryTable = nullptr;
  // Set while a WHERE clause that began with the simple-query flag is read.
  bool qualifying = false;
  int depth = 0;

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
  explicit Nesting(Parser &p) : p_(p) { ++p_.depth; }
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
