// The field-name table of a qualification parse: the form's data fields in
// the order of its field list, each with its label in the chosen view (or
// its common label, or its name) and the names of a selection field.
#include <windows.h>

#include <string.h>

#include <string>

#include "zqqualparse.h"
#include "../records/zqheap.h"

namespace zqqualfld {

constexpr uint32_t kDataFields = 1;
constexpr uint32_t kPropLabel = 20;
constexpr uint32_t kPropDefaultView = 161;

const ZQValueStruct *FindProp(const ZQPropList &props, uint32_t prop) {
  for (uint32_t i = 0; i < props.numItems; ++i)
    if (props.items[i].prop == prop) return &props.items[i].value;
  return nullptr;
}

// Copies a label property: a character value up to 254 bytes, any other
// value an empty label.
void CopyLabel(const ZQValueStruct &value, char *label) {
  label[0] = '\0';
  if (value.dataType == ZQDATA_TYPE_CHAR && value.u.charVal) snprintf(label, 255, "%s", value.u.charVal);
}

// Empties the status list a step succeeded with.
int Step(int result, ZQStatusList *status) {
  if (result < ZQRETURN_ERROR) FreeZQStatusList(status, FALSE);
  return result;
}

// The chosen view: the one labelled viewLabel, else the default view, else
// the first; viewName takes its label. Without a label the first view and
// no name. Returns the highest message type; 2 with 154 when a view cannot
// be read.
int ChooseView(ZQControlStruct *control, const char *form, const char *viewLabel, const ZQInternalIdList &vuis,
               char *viewName, bool *haveView, ZQInternalId *chosen, ZQStatusList *status) {
  viewName[0] = '\0';
  *haveView = vuis.numItems > 0;
  if (!*haveView) return 0;
  *chosen = vuis.items[0];
  if (!viewLabel[0]) return 0;
  bool haveDefault = false;
  for (uint32_t i = 0; i < vuis.numItems; ++i) {
    ZQPropList props{};
    ZQStatusList local{};
    int r = ZQGetVUI(control, form, vuis.items[i], nullptr, nullptr, nullptr, &props, nullptr, nullptr, nullptr,
                     nullptr, nullptr, &local);
    FreeZQStatusList(&local, FALSE);
    if (r >= ZQRETURN_ERROR) {
      FreeZQPropList(&props, FALSE);
      return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    }
    char label[255] = "";
    if (const ZQValueStruct *v = FindProp(props, kPropLabel)) CopyLabel(*v, label);
    const ZQValueStruct *d = FindProp(props, kPropDefaultView);
    bool isDefault = d && d->dataType == ZQDATA_TYPE_ENUM && d->u.enumVal == 1;
    FreeZQPropList(&props, FALSE);
    if (strcmp(label, viewLabel) == 0) {
      *chosen = vuis.items[i];
      strcpy(viewName, label);
      return 0;
    }
    if (i == 0 || (isDefault && !haveDefault)) {
      *chosen = vuis.items[i];
      strcpy(viewName, label);
      haveDefault = haveDefault || isDefault;
    }
  }
  return 0;
}

// The details of every field, by one call for all or one call per field.
struct FieldDetails {
  ZQNameList names{};
  ZQUnsignedIntList types{};
  ZQFieldLimitList limits{};
  ZQDisplayInstanceListList displays{};
  ~FieldDetails() { Clear(); }
  void Clear() {
    FreeZQNameList(&names, FALSE);
    FreeZQUnsignedIntList(&types, FALSE);
    FreeZQFieldLimitList(&limits, FALSE);
    FreeZQDisplayInstanceListList(&displays, FALSE);
    names = {};
    types = {};
    limits = {};
    displays = {};
  }
};

bool AllExist(const ZQBooleanList &exists, uint32_t count) {
  if (exists.numItems != count) return false;
  for (uint32_t i = 0; i < count; ++i)
    if (!exists.items[i]) return false;
  return true;
}

int ReadDetails(ZQControlStruct *control, const char *form, ZQInternalIdList *ids, FieldDetails *d,
                ZQStatusList *status) {
  ZQBooleanList exists{};
  ZQStatusList local{};
  int r = ZQGetMultipleFields(control, form, ids, &exists, nullptr, &d->names, nullptr, &d->types, nullptr, nullptr,
                              nullptr, nullptr, &d->limits, &d->displays, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &local);
  FreeZQStatusList(&local, FALSE);
  bool whole = r < ZQRETURN_ERROR && AllExist(exists, ids->numItems) && d->names.numItems == ids->numItems &&
               d->types.numItems == ids->numItems && d->limits.numItems == ids->numItems &&
               d->displays.numItems == ids->numItems;
  FreeZQBooleanList(&exists, FALSE);
  if (whole) return 0;
  // One field at a time.
  d->Clear();
  uint32_t n = ids->numItems;
  d->names.items = static_cast<ZQNameType *>(ZQCalloc(n ? n : 1, sizeof(ZQNameType)));
  d->types.items = static_cast<uint32_t *>(ZQCalloc(n ? n : 1, sizeof(uint32_t)));
  d->limits.items = static_cast<ZQFieldLimitStruct *>(ZQCalloc(n ? n : 1, sizeof(ZQFieldLimitStruct)));
  d->displays.items = static_cast<ZQDisplayInstanceList *>(ZQCalloc(n ? n : 1, sizeof(ZQDisplayInstanceList)));
  if (!d->names.items || !d->types.items || !d->limits.items || !d->displays.items)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  for (uint32_t i = 0; i < n; ++i) {
    r = Step(ZQGetField(control, form, ids->items[i], d->names.items[i], nullptr, &d->types.items[i], nullptr,
                        nullptr, nullptr, nullptr, &d->limits.items[i], &d->displays.items[i], nullptr, nullptr,
                        nullptr, nullptr, nullptr, status),
             status);
    d->names.numItems = d->types.numItems = d->limits.numItems = d->displays.numItems = i + 1;
    if (r >= ZQRETURN_ERROR) return r;
  }
  return 0;
}

// The selection names of a field limit, in list order.
bool TakeEnumNames(const ZQFieldLimitStruct &limit, EnumNameNode **head) {
  if (limit.dataType != ZQDATA_TYPE_ENUM) return true;
  const ZQEnumLimitsStruct &e = limit.u.enumLimits;
  uint32_t count = e.listStyle == ZQENUM_STYLE_REGULAR  ? e.u.regularList.numItems
                   : e.listStyle == ZQENUM_STYLE_CUSTOM ? e.u.customList.numItems
                                                        : 0;
  EnumNameNode **tail = head;
  for (uint32_t i = 0; i < count; ++i) {
    bool regular = e.listStyle == ZQENUM_STYLE_REGULAR;
    auto *node = static_cast<EnumNameNode *>(ZQCalloc(1, sizeof(EnumNameNode)));
    if (!node) return false;
    *tail = node;
    tail = &node->next;
    node->name = ZQStrDup(regular ? e.u.regularList.items[i] : e.u.customList.items[i].itemName);
    node->number = regular ? i : e.u.customList.items[i].itemNumber;
    if (!node->name) return false;
  }
  return true;
}

}  // namespace zqqualfld

void FreeFormFieldNames(FormFieldNameTable *table, bool freeRecord) {
  if (!table) return;
  for (uint32_t i = 0; i < table->count; ++i) {
    FormFieldName &f = table->items[i];
    FreeZQDisplayInstanceList(&f.display, FALSE);
    for (EnumNameNode *n = f.enumNames; n;) {
      EnumNameNode *next = n->next;
      ZQFree(n->name);
      ZQFree(n);
      n = next;
    }
  }
  ZQFree(table->items);
  table->items = nullptr;
  table->count = 0;
  if (freeRecord) ZQFree(table);
}

int LoadFormFieldNames(ZQControlStruct *control, const char *form, const char *viewLabel, char *viewName,
                       FormFieldNameTable *table, ZQStatusList *status) {
  *table = {};
  viewName[0] = '\0';
  ZQInternalIdList ids{}, vuis{};
  struct Lists {
    ZQInternalIdList *a, *b;
    ~Lists() {
      FreeZQInternalIdList(a, FALSE);
      FreeZQInternalIdList(b, FALSE);
    }
  } hold{&ids, &vuis};
  int r = zqqualfld::Step(ZQGetListField(control, form, zqqualfld::kDataFields, 0, &ids, status), status);
  if (r >= ZQRETURN_ERROR) return r;
  if ((r = zqqualfld::Step(ZQGetListVUI(control, form, 0, &vuis, status), status)) >= ZQRETURN_ERROR) return r;
  bool haveView = false;
  ZQInternalId chosen = 0;
  if ((r = zqqualfld::ChooseView(control, form, viewLabel ? viewLabel : "", vuis, viewName, &haveView, &chosen,
                                 status)) >= ZQRETURN_ERROR)
    return r;
  if (!ids.numItems) return 0;
  zqqualfld::FieldDetails details;
  if ((r = zqqualfld::ReadDetails(control, form, &ids, &details, status)) >= ZQRETURN_ERROR) return r;
  table->items = static_cast<FormFieldName *>(ZQCalloc(ids.numItems, sizeof(FormFieldName)));
  if (!table->items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  for (uint32_t i = 0; i < ids.numItems; ++i) {
    FormFieldName &f = table->items[i];
    table->count = i + 1;
    f.fieldId = ids.items[i];
    f.dataType = details.types.items[i];
    f.display = details.displays.items[i];
    details.displays.items[i] = {};
    const ZQValueStruct *label = nullptr;
    for (uint32_t k = 0; haveView && k < f.display.numItems && !label; ++k)
      if (f.display.items[k].vui == chosen)
        label = zqqualfld::FindProp(f.display.items[k].props, zqqualfld::kPropLabel);
    if (!label) label = zqqualfld::FindProp(f.display.commonProps, zqqualfld::kPropLabel);
    if (label)
      zqqualfld::CopyLabel(*label, f.label);
    else snprintf(f.label, sizeof f.label, "%s", details.names.items[i]);
    if (!zqqualfld::TakeEnumNames(details.limits.items[i], &f.enumNames)) {
      FreeFormFieldNames(table, false);
      return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    }
  }
  return 0;
}
