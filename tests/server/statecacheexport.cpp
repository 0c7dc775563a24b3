// The definition text an export (34) makes of what the state holds, when the
// fixture gave no text of its own for the item: a form (type 2) as its "begin
// schema" section (export version 9) with the form's properties and views, its "field {"
// sections (a selection field with its names, a real or decimal one with its
// precision, a currency one with its allowed and functional codes, a character field with its maximum length and menu) and the "begin active link" sections of the active links attached
// to it (order, events, fields, enable, interval and the actions the fixture
// gave (a macro with its parameters), a command enciphered as servers from export version 5 write it); one view (type 3, named
// by the export's tag) or every view (type 103) as "vui  {" sections followed
// by a "field {" section of each field shown in those views, carrying its
// display instances there. A view section carries the view's own properties,
// the default-view flag among them, as the client reads them. Ids, names,
// labels, data types and timestamps are those the other procedures answer; a
// view export without a view name gives the form's first view. An "exportdelay"
// holds every export back.
#include <chrono>
#include <iomanip>
#include <set>
#include <sstream>
#include <thread>

#include "state.h"
#include "zqcrypt.h"
#include "statewire.h"
#include "zqxdrdef.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

constexpr uint32_t kFormItem = 2, kViewItem = 3, kViewsItem = 103;
constexpr uint32_t kPropLabel = 20;
constexpr uint32_t kPropDefaultView = 161;

// A key as the client's reader matches it: the indent, the key padded to
// its column, ": ".
std::string IndentedKey(const char *indent, const char *key) {
  std::string k = std::string(indent) + key;
  k.resize(18, ' ');
  return k + ": ";
}

std::string Key(const char *key) { return IndentedKey("   ", key); }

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

// A property list as definition text: the count, then per property its id,
// data type and value, each ended by "\" (texts by their length first).
std::string PropListText(const ZQPropList &props) {
  std::ostringstream out;
  out << props.numItems << "\\";
  for (uint32_t i = 0; i < props.numItems; i++) {
    const ZQValueStruct &v = props.items[i].value;
    out << props.items[i].prop << "\\" << v.dataType << "\\";
    if (v.dataType == ZQDATA_TYPE_CHAR) {
      const std::string text = v.u.charVal ? v.u.charVal : "";
      out << text.size() << "\\" << text << "\\";
    } else if (v.dataType == ZQDATA_TYPE_INTEGER || v.dataType == ZQDATA_TYPE_TIME) {
      out << v.u.intVal << "\\";
    } else if (v.dataType == ZQDATA_TYPE_COORDS) {
      // The count, then x and y of each point; an empty list doubles the
      // separator.
      const uint32_t n = v.u.coordListVal ? v.u.coordListVal->numItems : 0;
      out << n << "\\" << (n ? "" : "\\");
      for (uint32_t p = 0; p < n; p++)
        out << v.u.coordListVal->items[p].x << "\\" << v.u.coordListVal->items[p].y << "\\";
    } else if (v.dataType == ZQDATA_TYPE_BYTES) {
      // The type, the count and the bytes in hexadecimal.
      const ZQByteList *b = v.u.byteListVal;
      const uint32_t n = b ? b->numItems : 0;
      out << (b ? b->type : 0) << "\\" << n << "\\" << std::hex << std::setfill('0');
      for (uint32_t i = 0; i < n; i++) out << std::setw(2) << unsigned(b->bytes[i]);
      out << std::dec << "\\";
    } else {
      out << v.u.ulongVal << "\\";
    }
  }
  return out.str();
}

// A view section: id, timestamp, label and the view's own properties.
std::string VuiText(uint32_t id, const Vui &v) {
  std::ostringstream out;
  out << "vui  {\n" << Key("id") << id << "\n" << Key("timestamp") << v.timestamp << "\n"
      << Key("label") << VuiLabel(v) << "\n";
  if (!v.props.empty()) {
    Request r(v.props);
    if (ZQPropList *props = r.Take(xdr_ZQPropList)) out << Key("display-prop") << PropListText(*props) << "\n";
  }
  out << "}\n";
  return out.str();
}

// A selection field's names, one "enum-value" line each, the precision
// and range of a real or decimal field, an integer field's range, an attachment field's limits, and a currency field's code lists.
std::string LimitLines(const Field &field) {
  if (field.limit.empty()) return "";
  Request r(field.limit);
  ZQFieldLimitStruct *limit = r.Take(xdr_ZQFieldLimitStruct);
  if (!limit) return "";
  std::ostringstream out;
  if (limit->dataType == ZQDATA_TYPE_REAL) {
    out << Key("precision") << limit->u.realLimits.precision << "\n";
    if (limit->u.realLimits.rangeLow != 0 || limit->u.realLimits.rangeHigh != 0)
      out << Key("range-low") << limit->u.realLimits.rangeLow << "\n"
          << Key("range-high") << limit->u.realLimits.rangeHigh << "\n";
  }
  if (limit->dataType == ZQDATA_TYPE_DECIMAL) {
    out << Key("precision") << limit->u.decimalLimits.precision << "\n";
    if (limit->u.decimalLimits.rangeLow && limit->u.decimalLimits.rangeHigh)
      out << Key("range-low") << limit->u.decimalLimits.rangeLow << "\n"
          << Key("range-high") << limit->u.decimalLimits.rangeHigh << "\n";
  }
  if (limit->dataType == ZQDATA_TYPE_INTEGER &&
      (limit->u.intLimits.rangeLow != 0 || limit->u.intLimits.rangeHigh != 0))
    out << Key("range-low") << limit->u.intLimits.rangeLow << "\n"
        << Key("range-high") << limit->u.intLimits.rangeHigh << "\n";
  if (limit->dataType == ZQDATA_TYPE_ATTACH)
    out << Key("maxsize") << limit->u.attachLimits.maxSize << "\n"
        << Key("attachtype") << limit->u.attachLimits.attachType << "\n";
  if (limit->dataType == ZQDATA_TYPE_CURRENCY) {
    // "<count>\<code>\<precision>\..." as the client reads its code lists.
    auto codes = [&out](const char *key, const ZQCurrencyDetailList &list) {
      if (!list.numItems) return;
      out << Key(key) << list.numItems << "\\";
      for (uint32_t i = 0; i < list.numItems; ++i)
        out << list.items[i].currencyCode << "\\" << list.items[i].precision << "\\";
      out << "\n";
    };
    codes("allow-codes", limit->u.currencyLimits.allowableCurrencies);
    codes("func-codes", limit->u.currencyLimits.functionalCurrencies);
  }
  if (field.type == ZQDATA_TYPE_CHAR && limit->dataType == ZQDATA_TYPE_CHAR) {
    if (limit->u.charLimits.maxLength) out << Key("maxlength") << limit->u.charLimits.maxLength << "\n";
    if (limit->u.charLimits.charMenu[0]) out << Key("char-menu") << limit->u.charLimits.charMenu << "\n";
    if (limit->u.charLimits.qbeMatchOperation)
      out << Key("qbe-match-op") << limit->u.charLimits.qbeMatchOperation << "\n";
    if (limit->u.charLimits.pattern && *limit->u.charLimits.pattern)
      out << Key("pattern") << limit->u.charLimits.pattern << "\n";
  }
  // Table and column keys start their lines, as the client reads them.
  if (field.type == ZQDATA_TYPE_TABLE && limit->dataType == ZQDATA_TYPE_TABLE) {
    const ZQTableLimitsStruct &table = limit->u.tableLimits;
    out << "tablefield-server : " << table.server << "\n"
        << "tablefield-schema : " << table.schema << "\n"
        << "tablefield-query  : 0\\\n"
        << "tablefield-maxret : " << table.maxRetrieve << "\n";
  }
  if (field.type == ZQDATA_TYPE_COLUMN && limit->dataType == ZQDATA_TYPE_COLUMN) {
    const ZQColumnLimitsStruct &column = limit->u.columnLimits;
    out << "colfield-parent   : " << column.parent << "\n"
        << "colfield-datafield: " << column.dataField << "\n"
        << "colfield-datasrc  : " << column.dataSource << "\n";
  }
  if (field.type != ZQDATA_TYPE_ENUM || limit->dataType != ZQDATA_TYPE_ENUM ||
      limit->u.enumLimits.listStyle != ZQENUM_STYLE_REGULAR)
    return out.str();
  const ZQNameList &names = limit->u.enumLimits.u.regularList;
  for (uint32_t i = 0; i < names.numItems; i++) out << Key("enum-value") << names.items[i] << "\n";
  return out.str();
}

// A character field's default value; none for other fields.
std::string DefaultLine(const Field &field) {
  if (field.defaultValue.empty()) return "";
  Request r(field.defaultValue);
  ZQValueStruct *value = r.Take(xdr_ZQValueStruct);
  if (!value || value->dataType != ZQDATA_TYPE_CHAR || !value->u.charVal) return "";
  return Key("default") + value->u.charVal + "\n";
}

// The field's "field {" section with its display instances in the views;
// empty when it shows in none of them.
std::string FieldDisplayText(uint32_t id, const Field &field, const std::set<uint32_t> &views) {
  if (field.display.empty()) return "";
  Request r(field.display);
  ZQDisplayInstanceList *display = r.Take(xdr_ZQDisplayInstanceList);
  std::ostringstream lines;
  for (uint32_t i = 0; display && i < display->numItems; i++)
    if (views.count(display->items[i].vui))
      lines << " display-instance : " << display->items[i].vui << "\\" << PropListText(display->items[i].props)
            << "\n";
  if (lines.str().empty()) return "";
  std::ostringstream out;
  out << "field {\n" << Key("id") << id << "\n" << lines.str() << "}\n";
  return out.str();
}

// A value enciphered as a server writes it into definition text under the
// definition's key number (its timestamp plus each byte of its name taken
// as a signed number): 29 characters a scrambled block of 30, the blocks
// in hexadecimal pairs, after the body's length, the characters dropped
// from the last block and the flags.
std::string Enciphered(const std::string &plain, const std::string &name, int32_t timestamp) {
  uint32_t keyNumber = static_cast<uint32_t>(timestamp);
  for (char c : name) keyNumber += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
  std::ostringstream hex;
  hex << std::hex << std::setfill('0');
  size_t blocks = 0;
  for (size_t at = 0; at < plain.size(); at += 29, blocks++) {
    char block[40] = {};
    plain.copy(block, 29, at);
    ScrambleSecret(keyNumber, block);
    for (int i = 0; i < 30; i++) hex << std::setw(2) << unsigned(static_cast<unsigned char>(block[i]));
  }
  return std::to_string(hex.str().size()) + "\\" + std::to_string(29 * blocks - plain.size()) + "\\01\\" +
         hex.str();
}

// A text as definition text counts it: its length, "\", the text.
std::string CountedText(const std::string &text) { return std::to_string(text.size()) + "\\" + text; }

// The fixture's actions of a link as its "action {" (or "else {") blocks:
// a process, a set-fields item from a process and a Direct SQL command
// enciphered, a menu as the characteristics of field 536870913, a guide
// call by server and guide, a DDE transaction by its parts, a Wait by its
// title, a Message by its type, number and text, an Open Dialog by its
// server, form, close box, values in and out and window mode, a Commit
// Changes and a Close Window (of this window).
std::string ActionBlocks(const WorkflowObject &al, const std::string &name, bool elses) {
  // Values in or out: their count, then per value the target field and a
  // field of the current window ("@") without qualification.
  auto mapping = [](const std::vector<std::pair<uint32_t, uint32_t>> &pairs) {
    std::string text = std::to_string(pairs.size()) + "\\";
    for (const auto &[target, source] : pairs)
      text += std::to_string(target) + "\\102\\1\\@\\1\\@\\1\\" + std::to_string(source) + "\\0\\1\\1\\";
    return text;
  };
  std::ostringstream out;
  for (const FixtureAction &a : elses ? al.fixtureElses : al.fixtureIfs) {
    out << (elses ? "   else {\n" : "   action {\n");
    if (a.kind == 3) out << IndentedKey("    ", "encrypt-cmd") << Enciphered(a.first, name, al.timestamp) << "\n";
    // The field, then the source: kind 103 (process) and its text.
    if (a.kind == 2)
      out << IndentedKey(" ", "encrypt-set-field") << a.number << "\\"
          << Enciphered(std::to_string(a.number) + "\\103\\" + CountedText(a.first) + "\\", name, al.timestamp) << "\n";
    if (a.kind == 8)
      out << IndentedKey("      ", "encrypt-sql")
          << Enciphered(CountedText(a.first) + "\\" + CountedText(a.second) + "\\", name, al.timestamp) << "\n";
    if (a.kind == 6)
      out << IndentedKey("      ", "dde-service") << a.first << "\n" << IndentedKey("      ", "dde-topic") << a.second
          << "\n" << IndentedKey("      ", "dde-item") << a.third << "\n" << IndentedKey("      ", "dde-action")
          << a.number << "\n" << IndentedKey("      ", "dde-command") << a.fourth << "\n";
    if (a.kind == 4)
      out << IndentedKey("      ", "id") << 536870913 << "\n" << IndentedKey("      ", "char-menu") << a.first << "\n";
    if (a.kind == 16)
      out << IndentedKey("      ", "call-server") << a.first << "\n" << IndentedKey("      ", "call-guide") << a.second
          << "\n";
    if (a.kind == 17) out << IndentedKey("      ", "wait") << a.first << "\n";
    if (a.kind == 11)
      out << IndentedKey("      ", "open-server") << a.first << "\n" << IndentedKey("      ", "open-schema") << a.second
          << "\n" << IndentedKey("      ", "open-vui") << "\n" << IndentedKey("      ", "open-close") << 1 << "\n"
          << IndentedKey("      ", "open-input") << mapping(a.valuesIn) << "\n" << IndentedKey("      ", "open-output")
          << mapping(a.valuesOut) << "\n";
    // A dialog (mode 0) ends there; a window's mode brings its settings.
    if (a.kind == 11 && a.number)
      out << IndentedKey("      ", "open-winmod") << a.number << "\n" << IndentedKey("      ", "open-pollint") << 0
          << "\n" << IndentedKey("      ", "open-continu") << 0 << "\n" << IndentedKey("      ", "open-suppres") << 0
          << "\n" << IndentedKey("      ", "open-msgtype") << 0 << "\n";
    if (a.kind == 5)
      out << IndentedKey("      ", "message-type") << a.number << "\n" << IndentedKey("      ", "message-num")
          << a.third << "\n" << IndentedKey("      ", "message-text") << a.first << "\n"
          << IndentedKey("      ", "message-pane") << 0 << "\n";
    if (a.kind == 12) out << "    commit_changes: \n";
    if (a.kind == 13)
      out << IndentedKey("      ", "close-wnd") << "x\n" << IndentedKey("      ", "close-all") << 0 << "\n";
    // A macro's text with its line ends as code 1 and its code 1 as code 4,
    // each parameter "<name length>\<name>\<value>".
    if (a.kind == 7) {
      std::string text = a.second;
      for (char &c : text) c = c == '\x01' ? '\x04' : c == '\n' ? '\x01' : c;
      out << "      macro-name  : " << a.first << "\n      macro-text  : " << text << "\n";
      for (const auto &[parm, value] : a.parms)
        out << "      macro-parms : " << parm.size() << "\\" << parm << "\\" << value << "\n";
    }
    out << "   }\n";
  }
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
  std::set<uint32_t> shown;
  auto views = [&](const std::string *only) {
    for (const auto &[key, v] : vuis_)
      if (key.first == name && (!only || VuiLabel(v) == *only || v.name == *only || (only->empty() && shown.empty()))) {
        out << VuiText(key.second, v);
        shown.insert(key.second);
      }
    return !shown.empty();
  };
  auto fieldDisplays = [&] {
    for (const auto &[id, field] : f->second.fields) out << FieldDisplayText(id, field, shown);
  };
  if (type == kViewItem) {
    if (!views(&tag)) return false;
    fieldDisplays();
  } else if (type == kViewsItem) {
    views(nullptr);
    fieldDisplays();
  } else if (type == kFormItem) {
    const Form &form = f->second;
    out << "begin schema\n" << Key("name") << name << "\n" << Key("timestamp") << form.def.timestamp << "\n"
        << Key("export-version") << 9 << "\n" << Key("schema-type") << FormKind(form.def) << "\n" << Key("admin-sub-perm") << 1
        << "\n";
    if (!form.def.props.empty()) {
      Request r(form.def.props);
      if (ZQPropList *props = r.Take(xdr_ZQPropList)) out << Key("obj-props") << PropListText(*props) << "\n";
    }
    if (!form.def.defaultVui.empty()) out << Key("default-vui") << form.def.defaultVui << "\n";
    views(nullptr);
    out << "end\n";
    for (const auto &[id, field] : form.fields)
      out << "field {\n" << Key("id") << id << "\n" << Key("name") << field.name << "\n" << Key("datatype")
          << field.type << "\n" << Key("timestamp") << field.timestamp << "\n" << Key("create-mode")
          << field.createMode << "\n" << Key("option") << field.option << "\n" << DefaultLine(field)
          << LimitLines(field) << "}\n";
    for (const auto &[alName, al] : activeLinks_)
      for (const std::string &attached : al.forms)
        if (attached == name) {
          out << "begin active link\n" << Key("name") << alName << "\n" << Key("timestamp") << al.timestamp
              << "\n" << Key("actlink-order") << al.order << "\n" << Key("schema-name") << name << "\n"
              << Key("actlink-mask") << al.executeMask << "\n" << Key("actlink-control") << al.controlField
              << "\n" << Key("actlink-focus") << al.focusField << "\n" << Key("enable") << al.enable << "\n";
          // The period follows the third backslash of the value.
          if (al.interval) out << Key("interval") << "0\\0\\0\\" << al.interval << "\n";
          // The actions a fixture gave; a link saved since keeps its
          // actions in wire form and writes none.
          if (al.ifs.empty() && al.elses.empty()) out << ActionBlocks(al, alName, false) << ActionBlocks(al, alName, true);
          out << "end\n";
        }
  } else {
    return false;
  }
  *text = out.str();
  return true;
}

}  // namespace testserver
