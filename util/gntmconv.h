// The conversions between seconds since 1970 and local time that the date
// classes share: the switch to the calling thread's zone and the conversion
// run as one step under the guard the class passes (none when null).
#pragma once

#include <ctime>

struct _osmutex;

namespace gntmconv {

long TimeTS(_osmutex *guard, long *seconds);
void LocalTimeTS(_osmutex *guard, long seconds, tm *out);
long MkTimeTS(_osmutex *guard, tm *time);

}  // namespace gntmconv
