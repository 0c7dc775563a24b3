// Owned field values and what the state compares and shows of them. A value
// is copied through its own wire coding, so that a copy owns exactly what a
// decoded value would.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "state.h"
#include "zqxdrvalue.h"

namespace testserver {

Value::Value(ZQValueStruct *v) : v_(*v) { *v = ZQValueStruct{}; }

Value::Value(const Value &other) {
  Bytes b = ValueBytes(other.v_);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(b.data()), b.size(), XDR_DECODE);
  if (!xdr_ZQValueStruct(&x, &v_)) {
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQValueStruct), reinterpret_cast<char *>(&v_));
    v_ = ZQValueStruct{};
  }
  xdr_destroy(&x);
}

Value &Value::operator=(const Value &other) {
  if (this != &other) *this = Value(other);
  return *this;
}

Value::Value(Value &&other) noexcept : v_(other.v_) { other.v_ = ZQValueStruct{}; }

Value &Value::operator=(Value &&other) noexcept {
  if (this != &other) {
    Release();
    v_ = other.v_;
    other.v_ = ZQValueStruct{};
  }
  return *this;
}

Value::~Value() { Release(); }

void Value::Release() {
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQValueStruct), reinterpret_cast<char *>(&v_));
  v_ = ZQValueStruct{};
}

Bytes ValueBytes(const ZQValueStruct &v) { return Code(xdr_ZQValueStruct, v); }

namespace {

bool ReadNumber(const char *text, double *out) {
  if (!text || !*text) return false;
  char *end = nullptr;
  *out = strtod(text, &end);
  while (end && (*end == ' ' || *end == '\t')) end++;
  return end && *end == 0;
}

}  // namespace

Scalar ToScalar(const ZQValueStruct &v) {
  Scalar s;
  s.null = false;
  s.text = ValueText(v);
  switch (v.dataType) {
    case ZQDATA_TYPE_NULL: s.null = true; return s;
    case ZQDATA_TYPE_KEYWORD:
      if (v.u.keyNum == ZQKEYWORD_NULL) s.null = true;
      else s.numeric = true, s.number = v.u.keyNum;
      return s;
    case ZQDATA_TYPE_INTEGER: s.numeric = true, s.number = v.u.intVal; return s;
    case ZQDATA_TYPE_REAL: s.numeric = true, s.number = v.u.realVal; return s;
    case ZQDATA_TYPE_ENUM: s.numeric = true, s.number = v.u.enumVal; return s;
    case ZQDATA_TYPE_TIME: s.numeric = true, s.number = v.u.timeVal; return s;
    case ZQDATA_TYPE_BITMASK: s.numeric = true, s.number = v.u.maskVal; return s;
    case ZQDATA_TYPE_DATE: s.numeric = true, s.number = v.u.dateVal; return s;
    case ZQDATA_TYPE_TIME_OF_DAY: s.numeric = true, s.number = v.u.timeOfDayVal; return s;
    case ZQDATA_TYPE_ULONG: s.numeric = true, s.number = v.u.ulongVal; return s;
    case ZQDATA_TYPE_DECIMAL:
      s.numeric = ReadNumber(v.u.decimalVal, &s.number);
      break;
    case ZQDATA_TYPE_CURRENCY:
      if (!v.u.currencyVal) {
        s.null = true;
        return s;
      }
      s.numeric = ReadNumber(v.u.currencyVal->value, &s.number);
      break;
    default: break;
  }
  return s;
}

int CompareScalars(const Scalar &a, const Scalar &b) {
  if (a.null || b.null) return int(b.null) - int(a.null);
  double x = a.number, y = b.number;
  bool numeric = (a.numeric || ReadNumber(a.text.c_str(), &x)) && (b.numeric || ReadNumber(b.text.c_str(), &y));
  if (numeric && (a.numeric || b.numeric)) return x < y ? -1 : x > y ? 1 : 0;
  int c = a.text.compare(b.text);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string ValueText(const ZQValueStruct &v) {
  char buf[64];
  auto text = [](const char *p) { return std::string(p ? p : ""); };
  switch (v.dataType) {
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      snprintf(buf, sizeof buf, "%u", v.u.ulongVal);
      return buf;
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      snprintf(buf, sizeof buf, "%d", v.u.intVal);
      return buf;
    case ZQDATA_TYPE_REAL:
      snprintf(buf, sizeof buf, "%.15g", v.u.realVal);
      return buf;
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL:
    case ZQDATA_TYPE_VIEW: case ZQDATA_TYPE_DISPLAY:
      return text(v.u.charVal);
    case ZQDATA_TYPE_ATTACH: return v.u.attachVal ? text(v.u.attachVal->name) : "";
    case ZQDATA_TYPE_CURRENCY:
      if (!v.u.currencyVal) return "";
      return text(v.u.currencyVal->value) + " " + v.u.currencyVal->currencyCode;
    case ZQDATA_TYPE_BYTES: {
      std::string s;
      for (uint32_t i = 0; v.u.byteListVal && i < v.u.byteListVal->numItems; i++) {
        snprintf(buf, sizeof buf, "%02x", v.u.byteListVal->bytes[i]);
        s += buf;
      }
      return s;
    }
    case ZQDATA_TYPE_COORDS: {
      std::string s;
      for (uint32_t i = 0; v.u.coordListVal && i < v.u.coordListVal->numItems; i++) {
        snprintf(buf, sizeof buf, "%s%d,%d", i ? " " : "", v.u.coordListVal->items[i].x,
                 v.u.coordListVal->items[i].y);
        s += buf;
      }
      return s;
    }
    default: return "";
  }
}

std::string Form::NewId() {
  char id[32];
  snprintf(id, sizeof id, "%015llu", static_cast<unsigned long long>(++lastId));
  return id;
}

Scalar Form::FieldScalar(const Entry &e, uint32_t field) const {
  if (field == 1) {
    Scalar s;
    s.null = false;
    s.text = e.id;
    return s;
  }
  auto it = e.values.find(field);
  return it == e.values.end() ? Scalar{} : ToScalar(it->second.get());
}

}  // namespace testserver
