// Selection labels of the report locale.
#include "isamlabels.h"

#include <stdlib.h>
#include <string.h>

#include "isamstatus.h"
#include "odbcutil.h"
#include "zqadmin.h"
#include "zqalloc.h"
#include "zqfree.h"
#include "zqmenu.h"

namespace {

const char kApplicationCommand[] = "*ZorvicApplicationCommand";
const uint32_t kCommandSelector = 9999;
const int32_t kViewOfLocale = 36;
const uint32_t kPropAliasValues = 230;

ZQFieldValueStruct CharParameter(const std::string &text) {
  ZQFieldValueStruct v{};
  v.value.dataType = ZQDATA_TYPE_CHAR;
  v.value.u.charVal = const_cast<char *>(text.c_str());
  return v;
}

const ZQDisplayInstanceStruct *InstanceOf(const ZQDisplayInstanceList *display, uint32_t view) {
  for (uint32_t i = 0; display && i < display->numItems; ++i)
    if (display->items[i].vui == view) return &display->items[i];
  return nullptr;
}

// The view the server names for the form, type and locale; -1 when none.
long CommandView(IsamConnection &c, const std::string &form) {
  const std::string type = c.vuiType.empty() ? "1" : c.vuiType;
  ZQFieldValueStruct items[4] = {};
  items[0].value.dataType = ZQDATA_TYPE_INTEGER;
  items[0].value.u.intVal = kViewOfLocale;
  items[1] = CharParameter(form);
  items[2] = CharParameter(type);
  items[3] = CharParameter(c.reportLocale);
  ZQFieldValueList parameters{4, items};
  int32_t returnStatus = 0;
  char *output = nullptr;
  Status status;
  int rc = ZQExecuteProcessForActiveLink(&c.control, kApplicationCommand, kCommandSelector, 0, 0, 0, nullptr,
                                         &parameters, &returnStatus, &output, nullptr, &status);
  long view = rc == 0 && output ? strtol(output, nullptr, 10) : -1;
  ZQFree(output);
  return view;
}

}  // namespace

std::vector<std::string> GetAliasValues(const char *text, const std::vector<std::string> &selectionNames) {
  if (!text || !strchr(text, '\\')) return selectionNames;
  std::vector<std::string> items;
  for (const char *at = text;;) {
    const char *bar = strchr(at, '\\');
    items.emplace_back(at, bar ? size_t(bar - at) : strlen(at));
    if (!bar) break;
    at = bar + 1;
  }
  const long count = strtol(items[0].c_str(), nullptr, 10);
  std::vector<std::string> names;
  for (long k = 0; k >= 0 && k < count && k < 65536; ++k) {
    const size_t at = 2 + 2 * size_t(k);
    std::string label;
    if (at < items.size()) {
      char cut[255];
      StringCopyLimited(cut, items[at].c_str(), sizeof cut);
      label = cut;
    } else if (size_t(k) < selectionNames.size()) {
      label = selectionNames[size_t(k)];
    }
    names.push_back(label);
  }
  return names;
}

std::vector<std::string> SelectionDisplayNames(IsamConnection &c, const std::string &form,
                                               const ZQDisplayInstanceList *display,
                                               const std::vector<std::string> &selectionNames) {
  const long view = CommandView(c, form);
  if (view < 0) return selectionNames;
  const ZQDisplayInstanceStruct *instance = InstanceOf(display, uint32_t(view));
  if (!instance) {
    // The first view of the form with a display of the field in a locale of
    // the report locale's language.
    ZQInternalIdList views{};
    Status status;
    if (ZQGetListVUI(&c.control, form.c_str(), 0, &views, &status) <= 1) {
      for (uint32_t i = 0; i < views.numItems && !instance; ++i) {
        const ZQDisplayInstanceStruct *candidate = InstanceOf(display, views.items[i]);
        if (!candidate) continue;
        char locale[ZQ_MAX_LOCALE_SIZE + 1] = {};
        Status one;
        if (ZQGetVUI(&c.control, form.c_str(), views.items[i], nullptr, locale, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, &one) <= 1 &&
            strncmp(locale, c.reportLocale.c_str(), 2) == 0 && c.reportLocale.size() >= 2)
          instance = candidate;
      }
    }
    FreeZQInternalIdList(&views, 0);
  }
  if (!instance) return selectionNames;
  for (uint32_t i = 0; i < instance->props.numItems; ++i) {
    const ZQPropStruct &p = instance->props.items[i];
    if (p.prop == kPropAliasValues && p.value.dataType == ZQDATA_TYPE_CHAR)
      return GetAliasValues(p.value.u.charVal, selectionNames);
  }
  return selectionNames;
}
