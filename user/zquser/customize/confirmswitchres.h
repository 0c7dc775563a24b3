// Resource ids of the save question of a form window that changes over.
#pragma once

#define IDD_CONFIRM_SWITCH_VIEW 5093
#define IDC_CONFIRM_SWITCH_ICON 9717
#define IDC_CONFIRM_SWITCH_NO 9716
#define IDC_CONFIRM_SWITCH_YES 9719
