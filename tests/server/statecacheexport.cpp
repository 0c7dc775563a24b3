// The definition text an export (34) makes of what the state holds, when
// the fixture gave no text of its own for the item: a form (type 2) as its
// "begin schema" section with the form's views, its "field {" sections and
// the "begin active link" sections of the active links attached to it; one
// view (type 3, named by the export's tag) or every view (type 103) as
// "vui  {" sections. Ids, names, labels, data types, timestamps and default
// view flags are those the other procedures answer; a view export without
// a view name gives the form's first view. An "exportdelay" holds every
// export back.
#include <chrono>
#include <sstream>
#include <thread>

#include "state.h"
#include "statewire.h"
#include "zqxdrdef.h"

namespace testserver {

namespace {

constexpr uint32_t kFormItem = 2, kViewItem = 3, kViewsItem = 103;
constexpr uint32_t kPropLabel = 20;
constexpr uint32_t kPropDefaultView = 161;

std::string Key(const char *key) {
  std::string k = std::string("   ") + key;
  k.resize(18, ' ');
  return k + ": ";
}

// The view's property of that id, or null.
const ZQValueStruct *VuiProp(Request &r, const Vui &v, uint32_t prop) {
  ZQPropList *props = v.props.empty() ? nullptr : r.Take(xdr_ZQPropList);
  for (uint32_t i = 0; props && i < props->numItems; i++)
    if (props->items[i].prop == prop) return &props->items[i].value;
  return nullptr;
}

// The view's label property, else its name.
std::string VuiLabel(const Vui &v) {
  Request r(v.props);
  const ZQValueStruct *label = VuiProp(r, v, kPropLabel);
  return label && label->dataType == ZQDATA_TYPE_CHAR && label->u.charVal ? label->u.charVal : v.name;
}

// The default-view flag goes out as a display property, as the client
// reads it.
std::string VuiText(uint32_t id, const Vui &v) {
  std::ostringstream out;
  out << "vui  {\n" << Key("id") << id << "\n" << Key("timestamp") << v.timestamp << "\n"
      << Key("label") << VuiLabel(v) << "\n";
  Request r(v.props);
  if (const ZQValueStruct *flag = VuiProp(r, v, kPropDefaultView))
    out << Key("display-prop") << "1\\" << kPropDefaultView << "\\" << flag->dataType << "\\" << flag->u.enumVal
        << "\\\n";
  out << "}\n";
  return out.str();
}

}  // namespace

void State::DelayExport() const {
  if (exportDelayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(exportDelayMs_));
}

bool State::HeldExportText(uint32_t type, const std::string &name, const std::string &tag, std::string *text) const {
  auto f = forms_.find(name);
  if (f == forms_.end()) return false;
  std::ostringstream out;
  // A view export without a view name gives the form's first view.
  auto views = [&](const std::string *only) {
    bool any = false;
    for (const auto &[key, v] : vuis_)
      if (key.first == name && (!only || VuiLabel(v) == *only || v.name == *only || (only->empty() && !any))) {
        out << VuiText(key.second, v);
        any = true;
      }
    return any;
  };
  if (type == kViewItem) {
    if (!views(&tag)) return false;
  } else if (type == kViewsItem) {
    views(nullptr);
  } else if (type == kFormItem) {
    const Form &form = f->second;
    out << "begin schema\n" << Key("name") << name << "\n" << Key("timestamp") << form.def.timestamp << "\n"
        << Key("schema-type") << 1 << "\n" << Key("admin-sub-perm") << 1 << "\n";
    if (!form.def.defaultVui.empty()) out << Key("default-vui") << form.def.defaultVui << "\n";
    views(nullptr);
    out << "end\n";
    for (const auto &[id, field] : form.fields)
      out << "field {\n" << Key("id") << id << "\n" << Key("name") << field.name << "\n" << Key("datatype")
          << field.type << "\n" << Key("timestamp") << field.timestamp << "\n" << Key("create-mode")
          << field.createMode << "\n" << Key("option") << field.option << "\n}\n";
    for (const auto &[alName, al] : activeLinks_)
      for (const std::string &attached : al.forms)
        if (attached == name)
          out << "begin active link\n" << Key("name") << alName << "\n" << Key("timestamp") << al.timestamp
              << "\n" << Key("actlink-order") << al.order << "\n" << Key("schema-name") << name << "\n"
              << Key("enable") << al.enable << "\nend\n";
  } else {
    return false;
  }
  *text = out.str();
  return true;
}

}  // namespace testserver
