// Message numbers of the client services. The texts of the IDS_ numbers
// are in csstrings.rc, which the program linking the services compiles.
#pragma once

// Messages of the field value checks, from the server's catalog.
#define ZQMSG_VALUE_OUT_OF_RANGE 306
#define ZQMSG_REQUIRED_FIELD 307
#define ZQMSG_CURRENCY_NO_AMOUNT 980
#define ZQMSG_CURRENCY_NO_CODE 981

#define IDS_NO_SERVERS_DEFINED 1010
#define IDS_EXTERNAL_EXPANSION 1244
#define IDS_SERVER_VERSION_TOO_OLD 1650
#define IDS_CANNOT_READ_RECENT_SEARCHES 1653
#define IDS_CANNOT_READ_SAVED_SEARCHES 1654
#define IDS_CANNOT_WRITE_RECENT_SEARCHES 1655
#define IDS_CANNOT_WRITE_SAVED_SEARCHES 1656
#define IDS_DEFAULTS_HEADER 25043
#define IDS_NO_SEARCH_CRITERIA 25044
#define IDS_NOT_LOGGED_IN_TO_ALL 25238
#define IDS_LOGIN_WARNINGS 25271
