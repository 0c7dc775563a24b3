// zqcv7flow.h: the filter, active link and escalation reads, deletes and
// lists whose requests keep their layout at protocol 7, and the other
// requests that carry a name alone, for the request step from 8 to 7.
#pragma once

#include "zqcv7def.h"

// True, with *nameAt, for such a procedure.
bool FindSameLayoutWorkflowV7(uint32_t procedure, size_t *nameAt);
