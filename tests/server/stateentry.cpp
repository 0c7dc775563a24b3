// The single-entry procedures of the stateful mode: get (1), set (2),
// create (3), delete (4) and merge (37), and the changes they share with
// the bulk transaction. Entries of join forms are not kept: an entry id
// names one entry by one id.
//
// Merge types (the word after the field values of procedure 37): 1 refuses
// an id that exists (8807), 2 gives the new entry a new id instead,
// 3 replaces the existing entry, 4 sets the given fields in it. A merge
// without field 1 creates an entry with a new id.
#include <cstring>
#include <ctime>

#include "state.h"
#include "stateentry.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace testserver {

ZQFieldValueStruct Borrow(const Entry &e, uint32_t field) {
  ZQFieldValueStruct f{};
  f.fieldId = field;
  if (field == 1) {
    f.value.dataType = ZQDATA_TYPE_CHAR;
    f.value.u.charVal = const_cast<char *>(e.id.c_str());
    return f;
  }
  auto it = e.values.find(field);
  if (it != e.values.end()) f.value = it->second.get();
  return f;
}

bool FieldIds(const Form &form, const ZQInternalIdList &asked, std::vector<uint32_t> *ids,
              Messages *err) {
  ids->clear();
  if (asked.numItems == 0) {
    for (const auto &[id, f] : form.fields) ids->push_back(id);
    return true;
  }
  for (uint32_t i = 0; i < asked.numItems; i++) {
    if (!form.fields.count(asked.items[i])) {
      err->push_back({2, kNoSuchField, "The field does not exist on the form", std::to_string(asked.items[i])});
      return false;
    }
    ids->push_back(asked.items[i]);
  }
  return true;
}

Bytes FieldValueListBytes(const Entry &e, const std::vector<uint32_t> &ids) {
  std::vector<ZQFieldValueStruct> items;
  for (uint32_t id : ids) items.push_back(Borrow(e, id));
  ZQFieldValueList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
  return Code(xdr_ZQFieldValueList, list);
}

namespace {

void Error(Messages *err, StateMessage number, const std::string &text, const std::string &appended = "") {
  err->push_back({2, number, text, appended});
}

bool FindEntry(State *s, const char *formName, const ZQEntryIdList &id, Form **form, Entry **entry,
               Messages *err) {
  *form = s->FindForm(formName);
  if (!*form) {
    Error(err, kNoSuchForm, "The form does not exist", formName ? formName : "");
    return false;
  }
  auto it = id.numItems == 1 ? (*form)->entries.find(id.items[0]) : (*form)->entries.end();
  if (it == (*form)->entries.end()) {
    Error(err, kNoSuchEntry, "The entry does not exist", id.numItems ? id.items[0] : "");
    return false;
  }
  *entry = &it->second;
  return true;
}

// Checks that every value fits its field; field 1 may only name id.
bool CheckValues(const Form &form, const ZQFieldValueList &values, const std::string *id, Messages *err) {
  for (uint32_t i = 0; i < values.numItems; i++) {
    const ZQFieldValueStruct &v = values.items[i];
    auto f = form.fields.find(v.fieldId);
    if (f == form.fields.end()) {
      Error(err, kNoSuchField, "The field does not exist on the form", std::to_string(v.fieldId));
      return false;
    }
    if (v.value.dataType != ZQDATA_TYPE_NULL && v.value.dataType != f->second.type) {
      Error(err, kWrongDataType, "The value's data type is not the field's", std::to_string(v.fieldId));
      return false;
    }
    if (v.fieldId == 1 && id && (v.value.dataType != ZQDATA_TYPE_CHAR || *id != v.value.u.charVal)) {
      Error(err, kBadArgument, "The entry id cannot change", std::to_string(v.fieldId));
      return false;
    }
  }
  return true;
}

// The id that field 1 of values names, or empty.
std::string NamedId(const ZQFieldValueList &values) {
  for (uint32_t i = 0; i < values.numItems; i++)
    if (values.items[i].fieldId == 1 && values.items[i].value.dataType == ZQDATA_TYPE_CHAR &&
        values.items[i].value.u.charVal)
      return values.items[i].value.u.charVal;
  return "";
}

// Takes the values over into the entry; fields 3 and 6 get the time unless
// given.
void Store(const Form &form, Entry *e, ZQFieldValueList *values, bool created) {
  for (uint32_t i = 0; i < values->numItems; i++)
    if (values->items[i].fieldId != 1) e->values[values->items[i].fieldId] = Value(&values->items[i].value);
  auto stamp = [&](uint32_t field) {
    auto f = form.fields.find(field);
    if (f == form.fields.end() || f->second.type != ZQDATA_TYPE_TIME) return;
    for (uint32_t i = 0; i < values->numItems; i++)
      if (values->items[i].fieldId == field) return;
    ZQValueStruct v{};
    v.dataType = ZQDATA_TYPE_TIME;
    v.u.timeVal = static_cast<ZQTimestamp>(time(nullptr));
    e->values[field] = Value(&v);
  };
  if (created) stamp(3);
  stamp(6);
  e->changed = static_cast<int64_t>(time(nullptr));
}

// The form's filters for a create (or set): the first refusal ends the
// call; otherwise the constants go into the entry once it is stored.
bool RefusedByFilter(const Form &form, bool create, Messages *err) {
  for (const FilterRefusal &f : form.filterRefusals)
    if (f.onCreate == create) {
      err->push_back({2, f.number, f.text, ""});
      return true;
    }
  return false;
}

void ApplyFilterAssigns(const Form &form, bool create, Entry *e) {
  for (const FilterAssign &f : form.filterAssigns)
    if (f.onCreate == create) e->values[f.field] = f.value;
}

}  // namespace

bool State::DoCreate(const char *formName, ZQFieldValueList *values, std::string *id, Messages *err) {
  Form *form = FindForm(formName);
  if (!form) {
    Error(err, kNoSuchForm, "The form does not exist", formName ? formName : "");
    return false;
  }
  if (!CheckValues(*form, *values, nullptr, err) || RefusedByFilter(*form, true, err)) return false;
  *id = NamedId(*values);
  if (id->size() > ZQ_MAX_ENTRYID_SIZE || form->entries.count(*id)) {
    Error(err, kDuplicateEntry, "An entry with this id exists", *id);
    id->clear();
    return false;
  }
  if (id->empty()) *id = form->NewId();
  Entry &e = form->entries[*id];
  e.id = *id;
  Store(*form, &e, values, true);
  ApplyFilterAssigns(*form, true, &e);
  return true;
}

bool State::DoSet(const char *formName, const ZQEntryIdList &id, ZQFieldValueList *values, Messages *err,
                  int64_t stamp) {
  Form *form;
  Entry *e;
  if (!FindEntry(this, formName, id, &form, &e, err) || !CheckValues(*form, *values, &e->id, err)) return false;
  if (stamp != 0 && stamp < e->changed) {
    err->push_back({2, kChangedSinceRead, "The entry was changed since it was read", e->id});
    return false;
  }
  if (RefusedByFilter(*form, false, err)) return false;
  Store(*form, e, values, false);
  ApplyFilterAssigns(*form, false, e);
  return true;
}

bool State::DoDelete(const char *formName, const ZQEntryIdList &id, Messages *err) {
  Form *form;
  Entry *e;
  if (!FindEntry(this, formName, id, &form, &e, err)) return false;
  form->entries.erase(e->id);
  return true;
}

bool State::DoMerge(const char *formName, ZQFieldValueList *values, uint32_t mergeType, std::string *id,
                    Messages *err) {
  Form *form = FindForm(formName);
  if (!form) {
    Error(err, kNoSuchForm, "The form does not exist", formName ? formName : "");
    return false;
  }
  if (mergeType < 1 || mergeType > 4) {
    Error(err, kBadArgument, "Unknown merge type", std::to_string(mergeType));
    return false;
  }
  if (!CheckValues(*form, *values, nullptr, err)) return false;
  *id = NamedId(*values);
  auto it = form->entries.find(*id);
  if (it == form->entries.end() || mergeType == 2) {
    if (mergeType == 2 || id->size() > ZQ_MAX_ENTRYID_SIZE || id->empty()) *id = form->NewId();
    Entry &e = form->entries[*id];
    e.id = *id;
    Store(*form, &e, values, true);
    return true;
  }
  if (mergeType == 1) {
    Error(err, kDuplicateEntry, "An entry with this id exists", *id);
    id->clear();
    return false;
  }
  if (mergeType == 3) it->second.values.clear();
  Store(*form, &it->second, values, mergeType == 3);
  return true;
}

bool State::GetEntry(Request &r, const ZQControlPart &, Answer *a) {
  char **formName = r.FormName();
  ZQEntryIdList *id = formName ? r.Take(xdr_ZQEntryIdList) : nullptr;
  ZQInternalIdList *fields = id ? r.Take(xdr_ZQInternalIdList) : nullptr;
  uint32_t wanted = 0;
  if (!fields || !r.Unsigned(&wanted)) return false;
  Form *form;
  Entry *e;
  std::vector<uint32_t> ids;
  if (!FindEntry(this, *formName, *id, &form, &e, &a->error) || !FieldIds(*form, *fields, &ids, &a->error))
    return true;
  if (!wanted) ids.clear();
  Bytes body = FieldValueListBytes(*e, ids);
  Append(&body, StatusBytes({}));
  a->parts.push_back(std::move(body));
  return true;
}

// "<proc> fields <id>:<data type>..." of what a set or create sent, in its
// order, so that tests see which fields went and as what; with "logvalues"
// also a line of each value's text, for tests that read what a user typed.
void State::LogFieldTypes(uint32_t proc, const ZQFieldValueList &values) const {
  std::string line = std::to_string(proc) + " fields";
  for (uint32_t i = 0; i < values.numItems; i++)
    line += " " + std::to_string(values.items[i].fieldId) + ":" + std::to_string(values.items[i].value.dataType);
  Log(line);
  for (uint32_t i = 0; logValues_ && i < values.numItems; i++)
    Log(std::to_string(proc) + " value " + std::to_string(values.items[i].fieldId) + " " +
        ValueText(values.items[i].value));
}

bool State::SetEntry(Request &r, const ZQControlPart &, Answer *a) {
  char **formName = r.FormName();
  ZQEntryIdList *id = formName ? r.Take(xdr_ZQEntryIdList) : nullptr;
  ZQFieldValueList *values = id ? r.Values() : nullptr;
  int32_t stamp = 0;
  uint32_t option = 0;
  if (!values || !r.Int(&stamp) || !r.Unsigned(&option)) return false;
  LogFieldTypes(2, *values);
  Log("2 stamp " + std::to_string(stamp));
  if (DoSet(*formName, *id, values, &a->error, stamp)) a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::CreateEntry(Request &r, const ZQControlPart &, Answer *a) {
  char **formName = r.FormName();
  ZQFieldValueList *values = formName ? r.Values() : nullptr;
  if (!values) return false;
  LogFieldTypes(3, *values);
  std::string id;
  if (!DoCreate(*formName, values, &id, &a->error)) return true;
  a->parts.push_back(EntryIdReply(id, {}));
  DeliverAlertEvent(*formName, id);
  return true;
}

bool State::DeleteEntry(Request &r, const ZQControlPart &, Answer *a) {
  char **formName = r.FormName();
  ZQEntryIdList *id = formName ? r.Take(xdr_ZQEntryIdList) : nullptr;
  uint32_t option = 0;
  if (!id || !r.Unsigned(&option)) return false;
  // Tests count the deletes a user's selection asked for.
  Log("4 delete " + std::string(*formName ? *formName : ""));
  if (DoDelete(*formName, *id, &a->error)) a->parts.push_back(StatusBytes({}));
  return true;
}

bool State::MergeEntry(Request &r, const ZQControlPart &, Answer *a) {
  char **formName = r.FormName();
  ZQFieldValueList *values = formName ? r.Values() : nullptr;
  uint32_t mergeType = 0;
  if (!values || !r.Unsigned(&mergeType)) return false;
  std::string id;
  if (DoMerge(*formName, values, mergeType, &id, &a->error)) a->parts.push_back(EntryIdReply(id, {}));
  return true;
}

Bytes EntryIdReply(const std::string &id, const Messages &m) {
  ZQEntryIdType name{};
  snprintf(name, sizeof name, "%s", id.c_str());
  Bytes b = Code([&](XDR *x) { return xdr_ZQEntryIdType(x, name); });
  Append(&b, StatusBytes(m));
  return b;
}

}  // namespace testserver
