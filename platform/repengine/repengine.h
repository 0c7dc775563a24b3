// The report engine's interface: the records it exchanges (each starts with
// its 16-bit size) and the entry points a caller binds by name from the
// engine library. Job numbers are 16-bit; 0 is no job. Text handles from
// the engine are read with PEGetHandleString, which frees them.
#pragma once

#include <windows.h>

#pragma pack(push, 1)

struct PELogOnInfo {
  WORD StructSize;  // PE_SIZEOF_LOGON_INFO
  char ServerName[128];
  char DatabaseName[128];
  char UserID[128];
  char Password[128];
};

struct PETableLocation {
  WORD StructSize;  // PE_SIZEOF_TABLE_LOCATION
  char Location[256];
  char SubLocation[256];
  // The table's connection text: key=value items separated by ";;".
  char ConnectBuffer[512];
};

struct PEWindowOptions {
  WORD StructSize;  // PE_SIZEOF_WINDOW_OPTIONS
  short Switches[12];
};

struct PESubreportInfo {
  WORD StructSize;  // PE_SIZEOF_SUBREPORT_INFO
  char Name[128];
  short Reserved[4];
};

// What an export writes: its format and the file.
enum { PE_EXPORT_CSV = 1, PE_EXPORT_TEXT = 2 };
struct PEExportOptions {
  WORD StructSize;  // PE_SIZEOF_EXPORT_OPTIONS
  WORD FormatType;
  WORD DestinationType;  // 1: a file
  char FileName[154];
};

// Job states: 3 and above are final.
enum { PE_JOB_NOT_STARTED = 1, PE_JOB_IN_PROGRESS = 2, PE_JOB_COMPLETED = 3, PE_JOB_FAILED = 4,
       PE_JOB_CANCELLED = 5, PE_JOB_HALTED = 6 };
struct PEJobInfo {
  WORD StructSize;  // PE_SIZEOF_JOB_INFO
  DWORD NumRecordsRead;
  DWORD NumRecordsSelected;
  DWORD NumRecordsPrinted;
  WORD DisplayPageN;
  WORD LatestPageN;
  WORD StartPageN;
  DWORD PrintEnded;
  DWORD Reserved;
};

#pragma pack(pop)

enum {
  PE_SIZEOF_LOGON_INFO = 514,
  PE_SIZEOF_TABLE_LOCATION = 1026,
  PE_SIZEOF_WINDOW_OPTIONS = 26,
  PE_SIZEOF_SUBREPORT_INFO = 138,
  PE_SIZEOF_EXPORT_OPTIONS = 160,
  PE_SIZEOF_JOB_INFO = 28,
};
static_assert(sizeof(PELogOnInfo) == PE_SIZEOF_LOGON_INFO, "log-on record");
static_assert(sizeof(PETableLocation) == PE_SIZEOF_TABLE_LOCATION, "table location record");
static_assert(sizeof(PEWindowOptions) == PE_SIZEOF_WINDOW_OPTIONS, "window options record");
static_assert(sizeof(PESubreportInfo) == PE_SIZEOF_SUBREPORT_INFO, "subreport record");
static_assert(sizeof(PEExportOptions) == PE_SIZEOF_EXPORT_OPTIONS, "export options record");
static_assert(sizeof(PEJobInfo) == PE_SIZEOF_JOB_INFO, "job information record");

// The entry points, by the names the library exports.
#define PE_ENTRY_POINTS(X)                                                                                       \
  X(PEOpenEngine, BOOL, (void))                                                                                  \
  X(PECloseEngine, void, (void))                                                                                 \
  X(PEPrintReport, short, (const char* path, BOOL toPrinter, BOOL toWindow, const char* title, int left, int top, \
                           int width, int height, DWORD style, HWND parent))                                     \
  X(PEOutputToWindow, BOOL, (short job, const char* title, int left, int top, int width, int height, DWORD style, \
                             HWND parent))                                                                       \
  X(PEOutputToPrinter, BOOL, (short job, short copies))                                                          \
  X(PEOpenPrintJob, short, (const char* path))                                                                   \
  X(PEClosePrintJob, BOOL, (short job))                                                                          \
  X(PEGetErrorCode, short, (short job))                                                                          \
  X(PEGetErrorText, BOOL, (short job, HANDLE* text, short* length))                                              \
  X(PEGetHandleString, BOOL, (HANDLE text, char* buffer, short size))                                            \
  X(PEStartPrintJob, BOOL, (short job, BOOL waitUntilDone))                                                      \
  X(PEGetSQLQuery, BOOL, (short job, HANDLE* text, short* length))                                               \
  X(PESetSQLQuery, BOOL, (short job, const char* query))                                                         \
  X(PEGetNthTableLogOnInfo, BOOL, (short job, short table, PELogOnInfo* info))                                   \
  X(PESetNthTableLogOnInfo, BOOL, (short job, short table, PELogOnInfo* info, BOOL propagate))                   \
  X(PEDiscardSavedData, BOOL, (short job))                                                                       \
  X(PEGetExportOptions, BOOL, (short job, PEExportOptions* options))                                             \
  X(PEExportTo, BOOL, (short job, PEExportOptions* options))                                                     \
  X(PELogOnServer, BOOL, (const char* dll, PELogOnInfo* info))                                                   \
  X(PELogOffServer, BOOL, (const char* dll, PELogOnInfo* info))                                                  \
  X(PECanCloseEngine, BOOL, (void))                                                                              \
  X(PEGetSectionCode, short, (short job, short index))                                                           \
  X(PEGetNSubreportsInSection, short, (short job, short section))                                                \
  X(PEGetNthSubreportInSection, DWORD, (short job, short section, short index))                                  \
  X(PEGetSubreportInfo, BOOL, (short job, DWORD subreport, PESubreportInfo* info))                               \
  X(PEOpenSubreport, short, (short job, const char* name))                                                       \
  X(PECloseSubreport, BOOL, (short job))                                                                         \
  X(PESetSelectionFormula, BOOL, (short job, const char* formula))                                               \
  X(PEGetNthTableLocation, BOOL, (short job, short table, PETableLocation* location))                            \
  X(PESetNthTableLocation, BOOL, (short job, short table, PETableLocation* location))                            \
  X(PEGetJobStatus, short, (short job, PEJobInfo* info))                                                         \
  X(PEGetNSections, short, (short job))                                                                          \
  X(PEGetNTables, short, (short job))                                                                            \
  X(PESetWindowOptions, BOOL, (short job, PEWindowOptions* options))
