// The "ListOfServers" reader.
#include "zserverinfo.h"

#include "genlist.h"
#include "genstr.h"

namespace {

void AddRow(std::vector<ZServerInfo>& rows, const char* name, bool disabled, const char* tcp, const char* rpc) {
  if (!*name) return;
  ZServerInfo row;
  row.server = name;
  row.enabled = disabled ? 0 : 1;
  row.tcpPort = tcp;
  row.rpcNumber = rpc;
  rows.push_back(row);
}

}  // namespace

void ZReadListOfServers(const char* value, std::vector<ZServerInfo>& rows) {
  CGNStringList lines;
  CGNString(value ? value : "").Split(lines, '\n');
  for (int l = 0; l < lines.GetCount(); ++l) {
    CGNStringList fields;
    lines.GetItem(l)->Split(fields, ';');
    int n = fields.GetCount();
    auto field = [&](int i) -> const char* { return i < n ? static_cast<const char*>(*fields.GetItem(i)) : ""; };
    if (n == 1) {
      const char* text = field(0);
      if (text[0] == '#') AddRow(rows, text + 1, true, "", "");
      else AddRow(rows, text, false, "", "");
    } else if (n == 2) {
      AddRow(rows, field(1), *field(0) != 0, "", "");
    } else {
      for (int g = 0; g < n; g += 4) AddRow(rows, field(g + 1), *field(g) != 0, field(g + 2), field(g + 3));
    }
  }
}

CString ZWriteListOfServers(const std::vector<ZServerInfo>& rows) {
  CString text;
  for (const ZServerInfo& row : rows) {
    text += row.enabled ? ";" : "#;";
    text += row.server + ";" + row.tcpPort + ";" + row.rpcNumber + ";\n";
  }
  return text;
}
