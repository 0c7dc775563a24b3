// Selection (enumerated) values in the engine. The table layer reads a
// selection as its name and hands over its index (the node's fetchKind 1,
// fetchLength the index); the engine compares, orders, groups and removes
// duplicates of selection values by that index, as the server does, so a
// condition gives the same rows whichever of them decides it. Result files
// hold the index, and the name is found again when a value is read back.
#pragma once

#include <stdint.h>

#include "sqltree.h"

// fetchKind of a value that is a selection's name.
constexpr SWORD kSelectionValue = 1;

// The selection column whose names this node's values are: the node for a
// column of a selection field, its operand for MIN or MAX of one; -1 for
// any other node.
SDWORD SelectionSource(const ParseNode *tree, SDWORD node);
// The name of index among the names of node's values (node a selection
// column or MIN or MAX of one), or the empty text past the names.
const char *SelectionName(const ParseNode *tree, const ParseNode &node, uint32_t index);
// The order (-1, 0, 1) of two evaluated SQL_CHAR values of which at least
// one is a selection value: by index, a text standing for the index it
// names among the other side's names (the equal name's, else the number it
// writes). A text that names none stands for the highest index, as it does
// at the server.
int SelectionOrder(const ParseNode *tree, const ParseNode &left, const ParseNode &right);
