// The server's own processes, named with a leading "*" where an active
// link's name would stand (117): "*ZorvicDeleteUserCentralFile" deletes
// the entry of the central-file form (the first form holding field 30006)
// whose id field 1 of the second value list names (a missing or unknown
// entry: 8802); "*ZorvicDeleteAlert" deletes the entry of the alert form
// (the form server information item 139 names) whose id field 0 of the
// second value list names (a missing form or entry: 8802 or its error);
// "*ZorvicApplicationCommand" answers as any process does (the fixture's
// "process" statement). Any other such name is refused with 8810.
#include "state.h"

namespace testserver {

namespace {

constexpr uint32_t kCentralFileFormField = 30006;
constexpr uint32_t kAlertFormItem = 139;

// The character value of the field in the list; empty when missing.
std::string CharParameter(const ZQFieldValueList &parameters, uint32_t fieldId) {
  for (uint32_t i = 0; i < parameters.numItems; i++)
    if (parameters.items[i].fieldId == fieldId && parameters.items[i].value.dataType == ZQDATA_TYPE_CHAR &&
        parameters.items[i].value.u.charVal)
      return parameters.items[i].value.u.charVal;
  return "";
}

}  // namespace

State::OwnProcess State::RunServerProcess(const std::string &name, const ZQFieldValueList &parameters,
                                          Messages *err) {
  if (name == "*ZorvicApplicationCommand") return OwnProcess::kAsAnyProcess;
  if (name == "*ZorvicDeleteAlert") {
    const std::string id = CharParameter(parameters, 0);
    auto item = info_.find(kAlertFormItem);
    const ZQValueStruct *form = item == info_.end() ? nullptr : &item->second.get();
    if (!form || form->dataType != ZQDATA_TYPE_CHAR || !form->u.charVal) {
      err->push_back({2, kNoSuchForm, "The server names no alert form", ""});
      return OwnProcess::kFailed;
    }
    ZQEntryIdType entry{};
    snprintf(entry, sizeof entry, "%s", id.c_str());
    Log("process " + name + " deletes " + OrDash(id.c_str()));
    return DoDelete(form->u.charVal, ZQEntryIdList{1, &entry}, err) ? OwnProcess::kDone : OwnProcess::kFailed;
  }
  if (name != "*ZorvicDeleteUserCentralFile") {
    err->push_back({2, kNoSuchObject, "No such server process", name});
    return OwnProcess::kFailed;
  }
  const std::string id = CharParameter(parameters, 1);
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
