// Texts of the automation and DDE servers (those sharing string blocks
// with other windows' texts are in zquserres.h).
#pragma once

#include "zquserres.h"

#define IDS_MSG_MACRO_NOT_FOUND 1620
#define IDS_COM_REGISTERED 26096
#define IDS_COM_UNREGISTERED 26097
#define IDS_COM_REGISTER_FAILED 26098
#define IDS_COM_WINDOW_GONE 26099
#define IDS_COM_FIELD_GONE 26100
#define IDS_COM_FIELD_NO_TEXT 26101
#define IDS_COM_BAD_PARAMETER 26102
#define IDS_COM_FORM_NOT_OPENED 26103
