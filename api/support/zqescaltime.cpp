// The escalation time check: an interval must be positive; a schedule
// needs days (of the month or of the week), hours on those days and a
// minute within the hour.
#include "zqescaltime.h"

namespace {
constexpr int kBadTimeType = 246;
constexpr int kBadInterval = 247;
constexpr int kNoDays = 248;
constexpr int kNoHours = 249;
constexpr int kBadMinute = 250;
constexpr uint32_t kMinutesPerHour = 60;
}  // namespace

int CheckEscalationTime(const ZQEscalationTimeStruct *time) {
  if (!time) return 0;
  switch (time->escalationTmType) {
    case ZQESCALATION_TYPE_INTERVAL:
      return time->u.interval > 0 ? 0 : kBadInterval;
    case ZQESCALATION_TYPE_TIMEMARK: {
      const ZQDayStruct &day = time->u.date;
      if (!day.monthday && !day.weekday) return kNoDays;
      if (!day.hourmask) return kNoHours;
      return day.minute >= kMinutesPerHour ? kBadMinute : 0;
    }
    default:
      return kBadTimeType;
  }
}
