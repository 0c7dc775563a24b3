// The server's own processes, named with a leading "*" where an active
// link's name would stand (117): "*ZorvicDeleteUserCentralFile" deletes
// the entry of the central-file form (the first form holding field 30006)
// whose id field 1 of the second value list names (a missing or unknown
// entry: 8802); "*ZorvicApplicationCommand" and "*ZorvicDeleteAlert" answer
// as any process does (the fixture's "process" statement). Any other such
// name is refused with 8810.
#include "state.h"

namespace testserver {

namespace {

constexpr uint32_t kCentralFileFormField = 30006;

}  // namespace

State::OwnProcess State::RunServerProcess(const std::string &name, const ZQFieldValueList &parameters,
                                          Messages *err) {
  if (name == "*ZorvicApplicationCommand" || name == "*ZorvicDeleteAlert") return OwnProcess::kAsAnyProcess;
  if (name != "*ZorvicDeleteUserCentralFile") {
    err->push_back({2, kNoSuchObject, "No such server process", name});
    return OwnProcess::kFailed;
  }
  std::string id;
  for (uint32_t i = 0; i < parameters.numItems; i++)
    if (parameters.items[i].fieldId == 1 && parameters.items[i].value.dataType == ZQDATA_TYPE_CHAR &&
        parameters.items[i].value.u.charVal)
      id = parameters.items[i].value.u.charVal;
  const Form *form = nullptr;
  for (const auto &[formName, f] : forms_)
    if (!form && f.fields.count(kCentralFileFormField)) form = &f;
  if (!form) {
    err->push_back({2, kNoSuchForm, "No form holds the field", std::to_string(kCentralFileFormField)});
    return OwnProcess::kFailed;
  }
  ZQEntryIdType entry{};
  snprintf(entry, sizeof entry, "%s", id.c_str());
  Log("process " + name + " deletes " + OrDash(id.c_str()));
  return DoDelete(form->name.c_str(), ZQEntryIdList{1, &entry}, err) ? OwnProcess::kDone : OwnProcess::kFailed;
}

}  // namespace testserver
