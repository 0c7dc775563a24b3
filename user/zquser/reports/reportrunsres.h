// The texts of the session's report runs (reportruns.rc).
#pragma once

#define IDS_MSG_NO_REPORT_SERVER 5588
#define IDS_MSG_REPORT_FILE_CANCELLED 5592
