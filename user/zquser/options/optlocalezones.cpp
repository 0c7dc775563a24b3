// The Locale page's zone table: the time zones it names, each with the text
// of its label (offset from GMT, abbreviation and name), searched in order.
#include <cstring>

#include "optlocale.h"
#include "optstore.h"

namespace {

struct ZoneLabel {
  const char* zone;
  UINT label;
};

const ZoneLabel kZones[] = {
    {"Europe/London", 5008},
    {"Africa/Casablanca", 5009},
    {"Europe/Paris", 5010},
    {"Europe/Berlin", 5011},
    {"Europe/Belgrade", 5012},
    {"Europe/Sarajevo", 5013},
    {"Africa/Lagos", 5014},
    {"Europe/Istanbul", 5015},
    {"Europe/Helsinki", 5016},
    {"Europe/Bucharest", 5017},
    {"Africa/Cairo", 5018},
    {"Asia/Jerusalem", 5019},
    {"Africa/Johannesburg", 5020},
    {"Europe/Moscow", 5021},
    {"Asia/Baghdad", 5022},
    {"Asia/Riyadh", 5023},
    {"Africa/Nairobi", 5024},
    {"Asia/Tehran", 5025},
    {"Asia/Abu_Dhabi", 5026},
    {"Asia/Kabul", 5027},
    {"Asia/Tbilisi", 5028},
    {"Asia/Yekaterinburg", 5029},
    {"Asia/Karachi", 5030},
    {"Asia/Calcutta", 5031},
    {"Asia/Katmandu", 5032},
    {"Asia/Novosibirsk", 5033},
    {"Asia/Dhaka", 5034},
    {"Asia/Colombo", 5035},
    {"Asia/Rangoon", 5036},
    {"Asia/Krasnoyarsk", 5037},
    {"Asia/Bangkok", 5038},
    {"Asia/Hong_Kong", 5039},
    {"Asia/Irkutsk", 5040},
    {"Australia/Perth", 5041},
    {"Asia/Singapore", 5042},
    {"Asia/Taipei", 5043},
    {"Asia/Seoul", 5044},
    {"Asia/Yakutsk", 5045},
    {"Asia/Tokyo", 5046},
    {"Australia/Adelaide", 5047},
    {"Australia/Darwin", 5048},
    {"Australia/Sydney", 5049},
    {"Australia/Hobart", 5050},
    {"Asia/Vladivostok", 5051},
    {"Australia/Brisbane", 5052},
    {"Pacific/Guam", 5053},
    {"Pacific/Guadalcanal", 5054},
    {"Pacific/Auckland", 5055},
    {"Pacific/Fiji", 5056},
    {"Pacific/Kwajalein", 5057},
    {"Pacific/Tongatapu", 5058},
    {"Pacific/Apia", 5059},
    {"Pacific/Honolulu", 5060},
    {"America/Anchorage", 5061},
    {"America/Los_Angeles", 5062},
    {"America/Denver", 5063},
    {"America/Phoenix", 5064},
    {"America/Chicago", 5065},
    {"America/Mexico_City", 5066},
    {"America/Managua", 5067},
    {"America/Regina", 5068},
    {"America/New_York", 5069},
    {"America/Bogota", 5070},
    {"America/Indianapolis", 5071},
    {"America/Santiago", 5072},
    {"America/Halifax", 5073},
    {"America/Caracas", 5074},
    {"America/St_Johns", 5075},
    {"America/Sao_Paulo", 5076},
    {"America/Buenos_Aires", 5077},
    {"America/Godthab", 5078},
    {"America/Noronha", 5079},
    {"Atlantic/Azores", 5080},
    {"Atlantic/Cape_Verde", 5081},
};

}  // namespace

UINT CDlgOptionsLocale::ZoneToStringId(const char* zone) {
  for (const ZoneLabel& z : kZones)
    if (strcmp(z.zone, zone) == 0) return z.label;
  return 0;
}

bool CDlgOptionsLocale::LabelToZone(const CString& label, CString& zone) {
  for (const ZoneLabel& z : kZones)
    if (LoadText(z.label).CompareNoCase(label) == 0) {
      zone = z.zone;
      return true;
    }
  return false;
}
