// What a stateful server answers to the form list with aliases (101): the
// forms of the list type asked (as for the plain form list) and, for each,
// its alias ("<form> alias" unless the fixture gave one). Each request leaves one line
// on standard output:
//   101 <form list type> <form name or ->
#include <cstdio>
#include <cstring>
#include <string>

#include "state.h"
#include "zqxdrnames.h"
#include "zqxdrdef.h"

namespace testserver {

bool State::GetListSchemaWithAlias(Request &r, const ZQControlPart &, Answer *a) {
  int32_t since = 0;
  uint32_t type = 0;
  char **name = r.Int(&since) ? r.FormName() : nullptr;
  if (!name || !r.Unsigned(&type) || !r.Take(xdr_ZQInternalIdList) || !r.FormName() || !r.Take(xdr_ZQPropList))
    return false;
  printf("101 %u %s\n", type, *name && **name ? *name : "-");
  fflush(stdout);
  uint32_t count = 0;
  for (const auto &[n, f] : forms_) count += FormOfListType(f.def, type);
  Bytes names = Word(count), aliases = names;
  for (const auto &[n, f] : forms_) {
    if (!FormOfListType(f.def, type)) continue;
    std::string alias = f.def.hasAlias ? f.def.alias : n + " alias";
    Append(&names, Counted(reinterpret_cast<const uint8_t *>(n.c_str()), n.size() + 1));
    Append(&aliases, Counted(reinterpret_cast<const uint8_t *>(alias.c_str()), alias.size() + 1));
  }
  Append(&names, aliases);
  Append(&names, StatusBytes({}));
  a->parts.push_back(names);
  return true;
}

}  // namespace testserver
