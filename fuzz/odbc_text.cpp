// The driver's readers of application text: the first byte picks SQL
// statements (parsed and checked as a prepare does, against two tables in
// memory; every table opened is closed again) or connection strings
// (every slot a parse fills ends inside its buffer, and the completed
// string the driver answers with is built from it).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "memtable.h"
#include "odbcconnect.h"
#include "sqlparse.h"
#include "sqlsemantic.h"
#include "sqltree.h"

namespace {

MemoryTableSource &Tables() {
  static MemoryTableSource *source = [] {
    auto *s = new MemoryTableSource;
    IsamColumn status = MemColumn("status", SQL_INTEGER, 10, 0, 7);
    status.selectionNames = {"New", "Assigned", "Closed"};
    s->AddTable("t", {MemColumn("a", SQL_CHAR, 20, -1, 8), MemColumn("b", SQL_INTEGER, 10, 0, 9), status,
                      MemColumn("cost", SQL_DECIMAL, 10, 2, 10), MemColumn("day", SQL_DATE, 10, 0, 12),
                      MemColumn("ts", SQL_TIMESTAMP, 23, 3, 13), MemColumn("long", SQL_LONGVARCHAR, 2000, -1, 14),
                      MemColumn("bin", SQL_BINARY, 300, -1, 16)});
    s->AddTable("u", {MemColumn("c", SQL_CHAR, 10, -1, 8), MemColumn("x", SQL_INTEGER, 10, 0, 9)});
    return s;
  }();
  return *source;
}

void Statement(const std::string &sql) {
  MemoryTableSource &tables = Tables();
  StatementRecord statement;
  ParseNode *tree = nullptr;
  if (!Parse(statement, tables.connection(), sql.c_str(), static_cast<SDWORD>(sql.size()), &tree))
    SemanticCheck(statement, &tree, 0, false, false);
  FreeTree(&tree);
  if (tables.openTables() != 0) abort();
}

void ConnectString(const std::string &text) {
  ConnectParams params;
  if (!ParseConnectString(text.c_str(), &params)) return;
  for (const ConnectKey &key : kSectionKeys)
    if (strnlen(SlotText(params, key), key.size) == key.size) abort();
  BuildConnectString(params);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  if (data[0] & 1)
    ConnectString(text.c_str());  // a C string: it ends at its first NUL
  else
    Statement(text);
  return 0;
}
