// The engine's report file, a text of its own: lines of "key=value" for the
// main report ("Title=", "Connect=" the table's connection text with its
// items separated by ";;", "SQL=" the query on one line), then a "[name]"
// line opening each subreport with its own "Connect=" and "SQL=" lines.
#pragma once

#include <string>
#include <vector>

struct RepTable {
  std::string name;  // empty for the main report
  std::string connect;
  std::string sql;
};

struct RepFile {
  std::string title;
  RepTable main;
  std::vector<RepTable> subreports;
};

// False when the file cannot be read or has no "SQL=" line for the main
// report.
bool ReadRepFile(const char* path, RepFile& file);
