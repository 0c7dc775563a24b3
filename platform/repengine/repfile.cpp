// Reading the engine's report files (see repfile.h).
#include "repfile.h"

#include <fstream>

bool ReadRepFile(const char* path, RepFile& file)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  file = RepFile();
  RepTable* table = &file.main;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      file.subreports.push_back(RepTable{line.substr(1, line.size() - 2), "", ""});
      table = &file.subreports.back();
    } else if (line.compare(0, 6, "Title=") == 0 && table == &file.main) {
      file.title = line.substr(6);
    } else if (line.compare(0, 8, "Connect=") == 0) {
      table->connect = line.substr(8);
    } else if (line.compare(0, 4, "SQL=") == 0) {
      table->sql = line.substr(4);
    }
  }
  return !file.main.sql.empty();
}
