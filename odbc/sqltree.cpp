// The parse tree's blocks (see sqltree.h).
#include "sqltree.h"

#include <string.h>

#include "odbcmsg.h"
#include "sqlsemantic.h"
#include "zqalloc.h"

namespace {

void SetCreationValues(ParseNode &n, SWORD kind) {
  n.kind = kind;
  n.valueType = 0;
  n.sqlType = 0;
  n.precision = 0;
  n.scale = -1;
  n.isNull = 1;
  memset(&n.value, 0, sizeof n.value);
}

}  // namespace

unsigned short CreateTree(ParseNode **tree, IsamConnection *isam) {
  auto *nodes = static_cast<ParseNode *>(ZQCalloc(kNodeStep, sizeof(ParseNode)));
  if (!nodes) return kOdbcMemory;
  SetCreationValues(nodes[0], NODE_ROOT);
  auto &root = nodes[0].node.root;
  root.isam = isam;
  root.capacity = kNodeStep;
  root.lastNode = 0;
  root.strings = nullptr;
  root.stringSize = 0;
  root.lastByte = -1;
  root.statement = kNoNode;
  root.firstParameter = kNoNode;
  root.driverParameters = 0;
  *tree = nodes;
  return kOdbcOk;
}

SDWORD AllocateNode(ParseNode **tree, SWORD kind) {
  ParseNode *nodes = *tree;
  auto &root = nodes[0].node.root;
  if (root.lastNode + 1 >= root.capacity) {
    // Steps of 16 nodes, grown with the block so that a statement of
    // thousands of terms is not copied over and over.
    SDWORD step = root.capacity / 2 / kNodeStep * kNodeStep;
    if (step < kNodeStep) step = kNodeStep;
    if (root.capacity > INT32_MAX / int(sizeof(ParseNode)) - step) return kNoNode;
    SDWORD capacity = root.capacity + step;
    auto *grown = static_cast<ParseNode *>(ZQRealloc(nodes, size_t(capacity) * sizeof(ParseNode)));
    if (!grown) return kNoNode;
    memset(grown + grown[0].node.root.capacity, 0, size_t(step) * sizeof(ParseNode));
    grown[0].node.root.capacity = capacity;
    *tree = nodes = grown;
  }
  SDWORD index = ++nodes[0].node.root.lastNode;
  SetCreationValues(nodes[index], kind);
  return index;
}

SDWORD AllocateSpace(ParseNode **tree, SDWORD length) {
  auto &root = (*tree)[0].node.root;
  if (length < 0) return kNoNode;
  if (!root.strings) {
    root.strings = static_cast<char *>(ZQMalloc(size_t(kStringStep)));
    if (!root.strings) return kNoNode;
    root.stringSize = kStringStep;
    root.lastByte = -1;
  }
  SDWORD size = root.stringSize;
  while (int64_t(root.lastByte) + length >= size) {
    // Steps of 128 bytes, grown with the area as the node block grows, so
    // that a statement of thousands of names is not copied over and over.
    SDWORD step = size / 2 / kStringStep * kStringStep;
    if (step < kStringStep || size > INT32_MAX - step) step = kStringStep;
    if (size > INT32_MAX - step) break;
    size += step;
  }
  if (size != root.stringSize) {
    char *grown = int64_t(root.lastByte) + length < size
                      ? static_cast<char *>(ZQRealloc(root.strings, size_t(size))) : nullptr;
    if (!grown) {
      // The texts are gone with the area; nothing may point into it again.
      ZQFree(root.strings);
      root.strings = nullptr;
      root.stringSize = 0;
      root.lastByte = -1;
      return kNoNode;
    }
    root.strings = grown;
    root.stringSize = size;
  }
  SDWORD offset = root.lastByte + 1;
  root.lastByte += length;
  return offset;
}

SDWORD AllocateString(ParseNode **tree, const char *text) {
  size_t n = strlen(text);
  if (n >= size_t(INT32_MAX)) return kNoNode;
  SDWORD offset = AllocateSpace(tree, SDWORD(n + 1));
  if (offset >= 0) memcpy((*tree)[0].node.root.strings + offset, text, n + 1);
  return offset;
}

void FreeTree(ParseNode **tree) {
  if (!tree || !*tree) return;
  FreeTreeSemantic(*tree, 0);
  ZQFree((*tree)[0].node.root.strings);
  ZQFree(*tree);
  *tree = nullptr;
}
