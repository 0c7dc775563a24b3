// zqcv8cont.h: the container records of protocol-7 replies widened for
// protocol 8: the one owner protocol 7 gives a container becomes an owner
// list of one element. References decode into their protocol-8 memory form
// and need nothing.
#pragma once

#include "zqdefs.h"
#include "../wire/zqxdrcontainer.h"

// A new owner list of one owner of the type and name; 154 when memory runs
// out (the list then empty).
int MakeOwnerListV8(int32_t type, const char *name, ZQContainerOwnerObjList *owners);

// The list entries with their owners as lists of one. 0, 233 for a missing
// record, 154 when memory runs out: the output list is then empty and owns
// nothing. The input is left as it is.
int ConvertContainerInfoListV7ToV8(const ZQContainerInfoListV7 *in, ZQContainerInfoList *out);
