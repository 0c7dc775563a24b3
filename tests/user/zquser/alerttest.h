// What the alert tests share: the alert form their test servers hold and
// the name of the second server.
#pragma once

#include <string>

namespace alerttest {

// The second test server's name in the session.
constexpr char kSecond[] = "127.0.0.1";

// The form Alert Events; `entries` are its alerts.
inline std::string AlertForm(const std::string& entries = "")
{
  return "form Alert Events\nvui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "field 1 char Request ID\nfield 3 time Created\nfield 4 char Source\n"
         "field 7 selection Status\nnames Unread|Read\nfield 701 char Form\nfield 702 char Request\n"
         "field 703 char Server\nfield 704 char Text\nfield 705 char Priority\n" +
         entries;
}

}  // namespace alerttest
