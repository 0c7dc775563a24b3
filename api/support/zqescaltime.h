// zqescaltime.h: whether an escalation time can fire. The create and set
// calls refuse a time that cannot; the schedule checks report its number.
#pragma once

#include "zqdefs.h"

// 0 when the time is valid or missing, else 246 (unknown type), 247 (an
// interval of 0 or less), 248 (a schedule without days), 249 (days but no
// hours) or 250 (a minute of 60 or more).
int CheckEscalationTime(const ZQEscalationTimeStruct *time);
