// Message numbers of the workspace and its search files; their texts are
// in csstrings.rc, which the program linking the services compiles.
#pragma once

#define IDS_NO_SERVERS_DEFINED 1010
#define IDS_SERVER_VERSION_TOO_OLD 1650
#define IDS_CANNOT_READ_RECENT_SEARCHES 1653
#define IDS_CANNOT_READ_SAVED_SEARCHES 1654
#define IDS_CANNOT_WRITE_RECENT_SEARCHES 1655
#define IDS_CANNOT_WRITE_SAVED_SEARCHES 1656
#define IDS_NO_SEARCH_CRITERIA 25044
#define IDS_NOT_LOGGED_IN_TO_ALL 25238
#define IDS_LOGIN_WARNINGS 25271
