// Resource ids of the report engine stand-in.
#pragma once

#define IDD_EXPORT 100
#define IDC_EXPORT_FORMAT 101
#define IDC_EXPORT_FILE 102
