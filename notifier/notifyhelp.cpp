// The alert client's help id table and its help file.
#include "notifyhelp.h"

#include "notifyapp.h"

namespace {

// Help context ids: a control's (or menu's) id above this base, a
// dialog's above the second.
constexpr DWORD kControl = 0x10000;
constexpr DWORD kDialog = 0x20000;

}  // namespace

// Two exceptions to the rule: 2426 shares the help of 2421, and 2421 has
// the topic of 2432.
const DWORD kAlertHelpIds[] = {
    2005, kControl + 2005,  2126, kControl + 2126,  2006, kControl + 2006,  2009, kDialog + 2009,
    2010, kDialog + 2010,  2011, kDialog + 2011,  2129, kDialog + 2129,  2223, kControl + 2223,
    2200, kControl + 2200,  2201, kControl + 2201,  2209, kControl + 2209,  2213, kControl + 2213,
    2214, kControl + 2214,  2215, kControl + 2215,  2216, kControl + 2216,  2217, kControl + 2217,
    2218, kControl + 2218,  2219, kControl + 2219,  2220, kControl + 2220,  2221, kControl + 2221,
    2222, kControl + 2222,  2452, kControl + 2452,  2449, kControl + 2449,  2406, kControl + 2406,
    2404, kControl + 2404,  2413, kControl + 2413,  2405, kControl + 2405,  2426, kControl + 2421,
    2408, kControl + 2408,  2407, kControl + 2407,  2451, kControl + 2451,  2442, kControl + 2442,
    2410, kControl + 2410,  2411, kControl + 2411,  2412, kControl + 2412,  2447, kControl + 2447,
    2448, kControl + 2448,  2425, kControl + 2425,  2415, kControl + 2415,  2416, kControl + 2416,
    2420, kControl + 2420,  2417, kControl + 2417,  2418, kControl + 2418,  2419, kControl + 2419,
    2443, kControl + 2443,  2421, kControl + 2432,  2422, kControl + 2422,  2424, kControl + 2424,
    2445, kControl + 2445,  0, 0};

const char* CNotifierDialog::WhatsThisPath() const { return NotifierApp()->m_whatsThisPath; }
