// Where a job's rows go: a top-level window that lists them, the default
// printer, or a comma-separated or text file chosen in the engine's export
// dialog.
#pragma once

#include <windows.h>

#include <string>

#include "repengine.h"
#include "repquery.h"

struct RepWindowPlace {
  std::string caption;
  int left = CW_USEDEFAULT, top = CW_USEDEFAULT, width = CW_USEDEFAULT, height = CW_USEDEFAULT;
  DWORD style = WS_OVERLAPPEDWINDOW;
  HWND parent = nullptr;
};

// The window of the rows: its caption and place as given; it owns a copy
// of the rows and lives until the user closes it.
HWND ShowRowsWindow(const RepWindowPlace& place, const std::string& title, const RepRows& rows);
// The title, the column names and one line per row on the default
// printer; false without one.
bool PrintRows(const std::string& title, const RepRows& rows, short copies, std::string& error);
// The export dialog: format and file name; false when cancelled.
bool AskExportOptions(PEExportOptions& options);
// The rows into the file in the chosen format, column names first.
bool ExportRows(const PEExportOptions& options, const RepRows& rows, std::string& error);
