// A report's query run through the system's ODBC driver. Wine's driver
// manager cannot load a Windows driver, so the engine loads the driver
// library from its own folder and calls its exports in the order a driver
// manager does: environment, connection, the connection text, statement,
// execution, columns, rows, and everything freed again.
#pragma once

#include <string>
#include <vector>

struct RepRows {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// The connection text takes ";" between its items; false with the
// driver's message (or the engine's own) in error.
bool RunRepQuery(const std::string& connect, const std::string& sql, RepRows& result, std::string& error);
