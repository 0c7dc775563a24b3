// The check of a statement's joins at prepare. The engine runs inner and
// cross joins itself in its row source (ON decided per combination); a
// FULL join cannot be expressed and fails the prepare.
#pragma once

#include "isamconn.h"
#include "sqltree.h"

// 0, or 10004 with 10003 as the data source's last error for a FULL join.
unsigned short PlanJoinQuery(IsamConnection *isam, ParseNode *tree);
