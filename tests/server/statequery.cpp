// The queries of the stateful mode: get-list with short descriptions (5),
// with field values as the compressed entry-list text (73), as entry blocks
// (135), and statistics (6). Below protocol 10, procedure 73 sends
// structured hits instead of the text.
//
// Retrieval: the first to retrieve counts from 0; a maximum of 0 means no
// limit; the number of matches (all entries that meet the qualification)
// is sent only when it was wanted, else 0. Procedure 135's three words are
// the first to retrieve, the maximum and the entries per block (0: 100); its
// count is the number of entries returned.
//
// A hit's short description is each column's value text, cut or padded
// with blanks to the column's width (0: as it is), each but the last
// followed by its separator; without columns it is field 8's text. At most 254
// bytes at every protocol, so that a protocol-7 client is seen refusing
// more than 129. Protocol-7 qualifications and statistics targets are read
// in that protocol's form.
//
// The entry-list text: the number of entries, of matches and of fields,
// the field ids, then per entry its id and each value but field 1's as
// "<data type>\<length>\<text>" and a line feed. Value texts: a decimal
// number for data types 1, 2, 6, 7, 8, 13 and 14; Base64 of the 8-byte XDR
// double for 3; the text for 4, 10, 42 and 43; "<type>\<length>\<bytes>"
// for a byte list; "<original size>;<compressed size>;<name>" for an
// attachment; for a currency its text form: value and code as counted
// elements ("<length>\<text>\"), the conversion date and the number of
// functional currencies each followed by "\", then per functional currency
// its value and code as counted elements; nothing for every other type. Without columns every
// field of the form is listed. Parts cut the compressed text by bytes.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "state.h"
#include "stateentry.h"
#include "zqxdrentlist.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

// The members the queries share, owned by their request.
struct Query {
  char **form = nullptr;
  ZQQualifierStruct *qualifier = nullptr;
  ZQEntryListFieldList *columns = nullptr;
  ZQSortList *sort = nullptr;
  uint32_t first = 0, max = 0, perBlock = 0, wanted = 0;
  unsigned char locale = 0;
};

// The query's members and retrieval words; those of procedure 135 carry
// the entries per block after the maximum.
// Protocol 7 has no first entry, protocols 7 to 9 no locale byte.
bool DecodeQuery(Request &r, Query *q, bool blocks = false) {
  int v = Protocol();
  return (q->form = r.FormName()) &&
         (q->qualifier = r.Take(v < 8 ? xdr_ZQQualifierStructV7 : xdr_ZQQualifierStruct)) &&
         (q->columns = r.Take(xdr_ZQEntryListFieldList)) && (q->sort = r.Take(xdr_ZQSortList)) &&
         (v < 8 || r.Unsigned(&q->first)) && r.Unsigned(&q->max) && (!blocks || r.Unsigned(&q->perBlock)) &&
         (v < 10 || r.Byte(&q->locale)) && r.Unsigned(&q->wanted);
}

// The entries a query returns and the number of its matches (0 unless
// wanted).
bool Run(State *s, const Query &q, const Form **form, std::vector<const Entry *> *hits, uint32_t *matches,
         State::Answer *a) {
  // "list <form> first <n> max <n> count <0|1> columns <id>,... sort <id>/<order>,...":
  // what a listing asked for, before it is answered; "qual <form> <text>"
  // its qualification.
  std::string columns, sort;
  for (uint32_t i = 0; i < q.columns->numItems; i++)
    columns += (i ? "," : "") + std::to_string(q.columns->items[i].fieldId);
  for (uint32_t i = 0; i < q.sort->numItems; i++)
    sort += (i ? "," : "") + std::to_string(q.sort->items[i].fieldId) + "/" +
            std::to_string(q.sort->items[i].sortOrder);
  Log("list " + OrDash(*q.form) + " first " + std::to_string(q.first) + " max " + std::to_string(q.max) +
      " count " + std::to_string(q.wanted) + " columns " + OrDash(columns.c_str()) + " sort " +
      OrDash(sort.c_str()));
  Log("qual " + OrDash(*q.form) + " " + QualificationText(q.qualifier));
  *form = s->FindForm(*q.form);
  if (!*form) {
    a->Fail(kNoSuchForm, "The form does not exist", *q.form ? *q.form : "");
    return false;
  }
  EvalError err{};
  if (!Select(**form, *q.qualifier, *q.sort, hits, &err)) {
    a->Fail(err.number, err.text);
    return false;
  }
  *matches = q.wanted ? static_cast<uint32_t>(hits->size()) : 0;
  hits->erase(hits->begin(), hits->begin() + std::min<size_t>(q.first, hits->size()));
  if (q.max && hits->size() > q.max) hits->resize(q.max);
  return true;
}

std::string ShortDescription(const Entry &e, const ZQEntryListFieldList &columns) {
  if (columns.numItems == 0) return ValueText(Borrow(e, 8).value);
  std::string d;
  for (uint32_t i = 0; i < columns.numItems; i++) {
    const ZQEntryListFieldStruct &c = columns.items[i];
    std::string t = ValueText(Borrow(e, c.fieldId).value);
    if (c.columnWidth) t.resize(c.columnWidth, ' ');
    d += t;
    if (i + 1 < columns.numItems) d += c.separator;
  }
  if (d.size() > 254) d.resize(254);
  return d;
}

std::vector<uint32_t> Columns(const Form &form, const ZQEntryListFieldList &columns) {
  std::vector<uint32_t> ids;
  for (uint32_t i = 0; i < columns.numItems; i++) ids.push_back(columns.items[i].fieldId);
  if (ids.empty())
    for (const auto &[id, f] : form.fields) ids.push_back(id);
  return ids;
}

std::string Base64(const Bytes &b) {
  static const char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < b.size(); i += 3) {
    uint32_t n = b[i] << 16 | (i + 1 < b.size() ? b[i + 1] << 8 : 0) | (i + 2 < b.size() ? b[i + 2] : 0);
    out += k[n >> 18 & 63];
    out += k[n >> 12 & 63];
    out += i + 1 < b.size() ? k[n >> 6 & 63] : '=';
    out += i + 2 < b.size() ? k[n & 63] : '=';
  }
  return out;
}

std::string Element(const char *text) {
  std::string t = text ? text : "";
  return std::to_string(t.size()) + "\\" + t + "\\";
}

std::string ListText(const ZQValueStruct &v) {
  switch (v.dataType) {
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      return std::to_string(v.u.intVal);
    case ZQDATA_TYPE_REAL: {
      Bytes b = Code([&](XDR *x) { return xdr_double(x, const_cast<double *>(&v.u.realVal)); });
      return Base64(b);
    }
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW: case ZQDATA_TYPE_DISPLAY:
      return v.u.charVal ? v.u.charVal : "";
    case ZQDATA_TYPE_BYTES: {
      if (!v.u.byteListVal) return "";
      const ZQByteList &l = *v.u.byteListVal;
      return std::to_string(l.type) + "\\" + std::to_string(l.numItems) + "\\" +
             std::string(reinterpret_cast<const char *>(l.bytes), l.numItems);
    }
    case ZQDATA_TYPE_ATTACH:
      if (!v.u.attachVal) return "";
      return std::to_string(v.u.attachVal->origSize) + ";" + std::to_string(v.u.attachVal->compSize) + ";" +
             (v.u.attachVal->name ? v.u.attachVal->name : "");
    case ZQDATA_TYPE_CURRENCY: {
      if (!v.u.currencyVal) return "";
      const ZQCurrencyStruct &c = *v.u.currencyVal;
      std::string t = Element(c.value) + Element(c.currencyCode) + std::to_string(c.conversionDate) + "\\" +
                      std::to_string(c.funcList.numItems) + "\\";
      for (uint32_t i = 0; i < c.funcList.numItems; i++)
        t += Element(c.funcList.items[i].value) + Element(c.funcList.items[i].currencyCode);
      return t;
    }
    default: return "";
  }
}

// Cuts data into parts of at most room bytes (one empty part for none).
std::vector<Bytes> Cut(const Bytes &data, size_t room) {
  std::vector<Bytes> parts;
  size_t at = 0;
  do {
    size_t n = std::min(room, data.size() - at);
    parts.emplace_back(data.begin() + at, data.begin() + at + n);
    at += n;
  } while (at < data.size());
  return parts;
}

std::string EntryListText(const std::vector<const Entry *> &hits, uint32_t matches,
                          const std::vector<uint32_t> &ids) {
  std::string t = std::to_string(hits.size()) + "\n" + std::to_string(matches) + "\n" +
                  std::to_string(ids.size()) + "\n";
  for (uint32_t id : ids) t += std::to_string(id) + "\n";
  for (const Entry *e : hits) {
    t += e->id + "\n";
    for (uint32_t id : ids) {
      if (id == 1) continue;
      ZQValueStruct v = Borrow(*e, id).value;
      std::string text = ListText(v);
      t += std::to_string(v.dataType) + "\\" + std::to_string(text.size()) + "\\" + text + "\n";
    }
  }
  return t;
}

// Protocols 7 to 9 send the hits of procedure 73 as records, whole hits
// to a part: the matches and both joining words (0, no hit continues the
// part before) follow each part's hits.
bool StructuredHits(const std::vector<const Entry *> &hits, uint32_t matches, const std::vector<uint32_t> &ids,
                    uint32_t partSize, State::Answer *a) {
  size_t room = PartRoom(partSize, 20);
  size_t at = 0;
  do {
    Bytes items;
    uint32_t n = 0;
    for (; at < hits.size(); at++, n++) {
      ZQEntryIdType id{};
      snprintf(id, sizeof id, "%s", hits[at]->id.c_str());
      std::vector<ZQFieldValueStruct> values;
      for (uint32_t field : ids) values.push_back(Borrow(*hits[at], field));
      ZQFieldValueList list{static_cast<uint32_t>(values.size()), values.empty() ? nullptr : values.data()};
      ZQEntryListFieldValueStruct hit{{1, &id}, &list};
      Bytes b = Code(xdr_ZQEntryListFieldValueStruct, hit);
      if (n && items.size() + b.size() > room) break;
      Append(&items, b);
    }
    Bytes part = Word(n);
    Append(&part, items);
    Append(&part, Word(matches));
    Append(&part, Word(0));
    Append(&part, Word(0));
    Append(&part, StatusBytes({}));
    a->parts.push_back(std::move(part));
  } while (at < hits.size());
  return true;
}

// "<form> first <n> max <n> sort <id>:<order>... fields <id>:<width>...":
// what a search with fields asked for besides its qualification.
std::string QueryText(const Query &q) {
  std::string t = std::string(*q.form ? *q.form : "") + " first " + std::to_string(q.first) + " max " +
                  std::to_string(q.max) + " sort";
  for (uint32_t i = 0; q.sort && i < q.sort->numItems; i++)
    t += " " + std::to_string(q.sort->items[i].fieldId) + ":" + std::to_string(q.sort->items[i].sortOrder);
  t += " fields";
  for (uint32_t i = 0; q.columns && i < q.columns->numItems; i++)
    t += " " + std::to_string(q.columns->items[i].fieldId) + ":" + std::to_string(q.columns->items[i].columnWidth);
  return t;
}

}  // namespace

bool State::GetListEntry(Request &r, const ZQControlPart &c, Answer *a) {
  Query q;
  if (!DecodeQuery(r, &q)) return false;
  Log("5 " + std::string(*q.form ? *q.form : "") + " max " + std::to_string(q.max) + " locale " +
      std::to_string(q.locale));
  const Form *form;
  std::vector<const Entry *> hits;
  uint32_t matches = 0;
  if (!Run(this, q, &form, &hits, &matches, a)) return true;
  size_t room = PartRoom(c.partSize, 12);
  Bytes tail = Word(matches);
  Append(&tail, StatusBytes({}));
  size_t at = 0;
  do {
    Bytes items;
    uint32_t n = 0;
    for (; at < hits.size(); at++, n++) {
      std::string desc = ShortDescription(*hits[at], *q.columns);
      ZQEntryIdType id{};
      snprintf(id, sizeof id, "%s", hits[at]->id.c_str());
      ZQEntryListStruct hit{{1, &id}, const_cast<char *>(desc.c_str())};
      Bytes b = Code(xdr_ZQEntryListStruct, hit);
      if (n && items.size() + b.size() > room) break;
      Append(&items, b);
    }
    Bytes part = Word(n);
    Append(&part, items);
    Append(&part, tail);
    a->parts.push_back(std::move(part));
  } while (at < hits.size());
  return true;
}

bool State::GetListEntryWithFields(Request &r, const ZQControlPart &c, Answer *a) {
  Query q;
  if (!DecodeQuery(r, &q)) return false;
  Log("73 " + std::string(*q.form ? *q.form : ""));
  Log("73q " + QueryText(q));
  const Form *form;
  std::vector<const Entry *> hits;
  uint32_t matches = 0;
  if (!Run(this, q, &form, &hits, &matches, a)) return true;
  if (Protocol() < 10) return StructuredHits(hits, matches, Columns(*form, *q.columns), c.partSize, a);
  std::string text = EntryListText(hits, matches, Columns(*form, *q.columns));
  Bytes packed = Compress(Bytes(text.begin(), text.end()));
  for (const Bytes &piece : Cut(packed, PartRoom(c.partSize, 11))) {
    Bytes part = Counted(piece.data(), piece.size());
    Append(&part, StatusBytes({}));
    a->parts.push_back(std::move(part));
  }
  return true;
}

bool State::GetListEntryBlocks(Request &r, const ZQControlPart &, Answer *a) {
  Query q;
  if (!DecodeQuery(r, &q, true)) return false;
  const Form *form;
  std::vector<const Entry *> hits;
  uint32_t matches = 0;
  if (!Run(this, q, &form, &hits, &matches, a)) return true;
  size_t perBlock = q.perBlock ? q.perBlock : 100;
  std::vector<uint32_t> ids = Columns(*form, *q.columns);
  Bytes blocks;
  uint32_t count = 0;
  for (size_t at = 0; at < hits.size(); at += perBlock, count++) {
    size_t end = std::min(hits.size(), at + perBlock);
    // Every entry's values borrow from the store.
    std::vector<ZQEntryIdType> entryIds(end - at);
    std::vector<std::vector<ZQFieldValueStruct>> values(end - at);
    std::vector<ZQFieldValueList> lists(end - at);
    std::vector<ZQEntryListFieldValueStruct> items(end - at);
    for (size_t i = 0; i < end - at; i++) {
      snprintf(entryIds[i], sizeof entryIds[i], "%s", hits[at + i]->id.c_str());
      for (uint32_t id : ids) values[i].push_back(Borrow(*hits[at + i], id));
      lists[i] = {static_cast<uint32_t>(values[i].size()), values[i].data()};
      items[i] = {{1, &entryIds[i]}, &lists[i]};
    }
    ZQEntryListFieldValueList list{static_cast<uint32_t>(items.size()), items.data()};
    Bytes block = Compress(Code(xdr_ZQEntryListFieldValueList, list));
    Append(&blocks, Counted(block.data(), block.size()));
  }
  Bytes part = Word(count);
  Append(&part, blocks);
  Append(&part, Word(static_cast<uint32_t>(hits.size())));
  Append(&part, Word(matches));
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::GetEntryStatistics(Request &r, const ZQControlPart &, Answer *a) {
  char **formName = r.FormName();
  bool seventh = Protocol() < 8;
  ZQQualifierStruct *qualifier =
      formName ? r.Take(seventh ? xdr_ZQQualifierStructV7 : xdr_ZQQualifierStruct) : nullptr;
  ZQFieldValueOrArithStruct *target =
      qualifier ? r.Take(seventh ? xdr_ZQFieldValueOrArithStructV7 : xdr_ZQFieldValueOrArithStruct) : nullptr;
  uint32_t statistic = 0;
  ZQInternalIdList *groupBy = target && r.Unsigned(&statistic) ? r.Take(xdr_ZQInternalIdList) : nullptr;
  if (!groupBy) return false;
  Form *form = FindForm(*formName);
  if (!form) {
    a->Fail(kNoSuchForm, "The form does not exist", *formName ? *formName : "");
    return true;
  }
  std::vector<const Entry *> entries;
  std::vector<std::pair<std::vector<Value>, Value>> groups;
  EvalError err{};
  if (!Select(*form, *qualifier, ZQSortList{}, &entries, &err) ||
      !Statistics(*form, entries, *target, statistic, *groupBy, &groups, &err)) {
    a->Fail(err.number, err.text);
    return true;
  }
  std::vector<std::vector<ZQValueStruct>> keys(groups.size());
  std::vector<ZQStatisticsResultStruct> items(groups.size());
  for (size_t i = 0; i < groups.size(); i++) {
    for (const Value &v : groups[i].first) keys[i].push_back(v.get());
    items[i].groupByValues = {static_cast<uint32_t>(keys[i].size()), keys[i].empty() ? nullptr : keys[i].data()};
    items[i].result = groups[i].second.get();
  }
  ZQStatisticsResultList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQStatisticsResultList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
