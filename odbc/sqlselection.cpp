// Selection values by index (see sqlselection.h).
#include "sqlselection.h"

#include "isamtable.h"
#include "odbcconv.h"

namespace {

const IsamColumn *ColumnOf(const ParseNode &n, const IsamTable **table) {
  const auto &c = n.node.column;
  if (n.kind != NODE_COLUMN || !c.table || c.column < 0 || size_t(c.column) >= c.table->columns.size())
    return nullptr;
  *table = c.table;
  return &c.table->columns[size_t(c.column)];
}

// The names of a selection column's values, or of MIN or MAX of one.
const std::vector<std::string> &Labels(const ParseNode *tree, const ParseNode &n) {
  static const std::vector<std::string> none;
  const ParseNode &column = n.kind == NODE_AGGREGATE && n.node.aggregate.operand >= 0 ? tree[n.node.aggregate.operand] : n;
  const IsamTable *table;
  const IsamColumn *c = ColumnOf(column, &table);
  return c ? SelectionLabels(*table, *c) : none;
}

bool IsSelectionColumn(const ParseNode &n) {
  const IsamTable *table;
  const IsamColumn *c = ColumnOf(n, &table);
  return c && n.valueType == SQL_CHAR && !c->serial && !c->selectionNames.empty();
}

// The index of a value: its own, or the one its text names among the
// other side's names.
uint32_t IndexOf(const ParseNode *tree, const ParseNode &value, const ParseNode &other) {
  if (value.fetchKind == kSelectionValue) return uint32_t(value.fetchLength);
  return uint32_t(UtilMapStringToEnumValue(value.value.text, Labels(tree, other)));
}

}  // namespace

SDWORD SelectionSource(const ParseNode *tree, SDWORD node) {
  if (node < 0) return -1;
  const ParseNode &n = tree[node];
  if (n.kind == NODE_COLUMN) return IsSelectionColumn(n) ? node : -1;
  if (n.kind != NODE_AGGREGATE) return -1;
  const auto &a = n.node.aggregate;
  if ((a.function != AGG_MIN && a.function != AGG_MAX) || a.operand < 0) return -1;
  return IsSelectionColumn(tree[a.operand]) ? a.operand : -1;
}

const char *SelectionName(const ParseNode *tree, const ParseNode &n, uint32_t index) {
  const std::vector<std::string> &names = Labels(tree, n);
  return index < names.size() ? names[index].c_str() : "";
}

int SelectionOrder(const ParseNode *tree, const ParseNode &left, const ParseNode &right) {
  uint32_t a = IndexOf(tree, left, right), b = IndexOf(tree, right, left);
  return a < b ? -1 : a > b;
}
