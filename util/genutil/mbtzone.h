// The time-zone table of the locale handles, shared by the handle code and
// the zone enumeration.
#pragma once

namespace mb {

struct ZoneRow {
  const char* zone;  // null in the fallback row
  long offset;       // seconds east of UTC
  const char* standard;
  const char* daylight;  // "" when the zone has no daylight time
  const char* key;       // registry key of the zone
};

// 74 rows, then the fallback row that answers every unmatched offset.
const ZoneRow* ZoneTable(int* rows);
const ZoneRow* FindZone(const char* zone);
const ZoneRow* FirstZoneWithOffset(long offset);  // the fallback row when none
// Seconds east of UTC as the run-time library sees local time.
long SystemOffset();
// Builds "TZ=..." for a zone (or the system's zone when null) into tz.
void BuildTzString(const char* zone, char* tz, int size);

}  // namespace mb
