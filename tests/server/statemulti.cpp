// Multiple entries (67), attachment data (80) and bulk transactions (134)
// of the stateful mode.
//
// Multiple entries: each request leaves "67 ids <count>" on the server's
// standard output; the reply's flags tell which requested entries exist;
// the values of all entries follow as one run, entry after entry, each with
// a value for every requested field (null for an entry that does not
// exist; every field of the form when none are named). A run longer than a
// part is cut between values, or inside a character value that does not
// fit (never field 15): its head ends the part and the rest, under the
// same field id, starts the next. A part that starts with a new value of
// the same field id as the value before it sends field id 0, so that it is
// not taken for a rest. Only the first part carries the flags. The two
// joining words: 1 when the part starts with the rest of a cut value, else
// 0; and the position in the run of the part's first value.
//
// Attachment data: an 8-byte header (1 when the data is a compressed
// container, else 0; the data's length; both big-endian) and the
// attachment's bytes as kept, cut into parts by bytes.
//
// Bulk transactions: the calls of types 1 to 4 are applied in order, each
// on its own; each result carries its call's status. XML calls (types 5 to
// 7) are answered as alone (statexml.cpp). The transaction's own status
// list is empty.
#include <algorithm>
#include <cstring>
#include <string>

#include "state.h"
#include "stateentry.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace testserver {

bool State::GetMultipleEntries(Request &r, const ZQControlPart &c, Answer *a) {
  char **formName = r.FormName();
  ZQEntryIdListList *ids = formName ? r.Take(xdr_ZQEntryIdListList) : nullptr;
  ZQInternalIdList *fields = ids ? r.Take(xdr_ZQInternalIdList) : nullptr;
  uint32_t wanted = 0;
  if (!fields || !r.Unsigned(&wanted)) return false;
  Log("67 ids " + std::to_string(ids->numItems));
  Form *form = FindForm(*formName);
  std::vector<uint32_t> fieldIds;
  if (!form) {
    a->Fail(kNoSuchForm, "The form does not exist", *formName ? *formName : "");
    return true;
  }
  if (!FieldIds(*form, *fields, &fieldIds, &a->error)) return true;

  Bytes flags = Word(ids->numItems);
  std::vector<ZQFieldValueStruct> run;
  Entry none;
  for (uint32_t i = 0; i < ids->numItems; i++) {
    const ZQEntryIdList &id = ids->items[i];
    auto it = id.numItems == 1 ? form->entries.find(id.items[0]) : form->entries.end();
    bool exists = it != form->entries.end();
    Append(&flags, Word(exists ? 1 : 0));
    if (!wanted) continue;
    for (uint32_t f : fieldIds) {
      ZQFieldValueStruct v = Borrow(exists ? it->second : none, f);
      if (!exists) v.value = ZQValueStruct{};
      run.push_back(v);
    }
  }

  size_t n = fieldIds.empty() ? 1 : fieldIds.size();
  size_t k = 0;
  std::string rest;
  bool haveRest = false;
  do {
    bool first = a->parts.empty();
    bool continues = haveRest;
    size_t before = k;
    size_t room = PartRoom(c.partSize, (first ? flags.size() : 4) + 4 + 8 + 4);
    size_t used = 0, lastEntry = SIZE_MAX;
    // One list per entry that has values in this part: its count and values.
    std::vector<std::pair<uint32_t, Bytes>> lists;
    auto add = [&](const Bytes &b) {
      if (k / n != lastEntry) {
        lists.push_back({0, {}});
        lastEntry = k / n;
        used += 4;
      }
      lists.back().first++;
      Append(&lists.back().second, b);
      used += b.size();
    };
    while (k < run.size()) {
      size_t listCost = k / n != lastEntry ? 4 : 0;
      ZQFieldValueStruct v = run[k];
      if (haveRest) v.value.u.charVal = rest.data();
      else if (used == 0 && !first && k > 0 && run[k - 1].fieldId == v.fieldId) v.fieldId = 0;
      Bytes b = Code(xdr_ZQFieldValueStruct, v);
      bool fits = used + listCost + b.size() <= room;
      if (!fits && v.value.dataType == ZQDATA_TYPE_CHAR && v.fieldId != 15 && v.fieldId != 0 &&
          room > used + listCost + 28) {
        std::string text = v.value.u.charVal ? v.value.u.charVal : "";
        std::string head = text.substr(0, (room - used - listCost - 12) & ~size_t(3));
        v.value.u.charVal = head.data();
        add(Code(xdr_ZQFieldValueStruct, v));
        rest = text.substr(head.size());
        haveRest = true;
        break;
      }
      if (!fits && used > 0) break;
      add(b);
      haveRest = false;
      k++;
    }
    Bytes part = first ? flags : Word(0);
    Append(&part, Word(static_cast<uint32_t>(lists.size())));
    for (const auto &[count, bytes] : lists) {
      Append(&part, Word(count));
      Append(&part, bytes);
    }
    Append(&part, Word(continues ? 1 : 0));
    Append(&part, Word(static_cast<uint32_t>(before)));
    Append(&part, StatusBytes({}));
    a->parts.push_back(std::move(part));
  } while (k < run.size() || haveRest);
  return true;
}

bool State::GetEntryBlob(Request &r, const ZQControlPart &c, Answer *a) {
  char **formName = r.FormName();
  ZQEntryIdList *id = formName ? r.Take(xdr_ZQEntryIdList) : nullptr;
  uint32_t field = 0;
  if (!id || !r.Unsigned(&field)) return false;
  Form *form = FindForm(*formName);
  if (!form) {
    a->Fail(kNoSuchForm, "The form does not exist", *formName ? *formName : "");
    return true;
  }
  auto e = id->numItems == 1 ? form->entries.find(id->items[0]) : form->entries.end();
  auto f = form->fields.find(field);
  if (e == form->entries.end()) {
    a->Fail(kNoSuchEntry, "The entry does not exist", id->numItems ? id->items[0] : "");
    return true;
  }
  if (f == form->fields.end() || f->second.type != ZQDATA_TYPE_ATTACH) {
    a->Fail(kNotAttachment, "The field is not an attachment field", std::to_string(field));
    return true;
  }
  const ZQValueStruct v = Borrow(e->second, field).value;
  const ZQAttachStruct *att = v.dataType == ZQDATA_TYPE_ATTACH ? v.u.attachVal : nullptr;
  Bytes data;
  if (att && att->loc.locType == ZQLOC_BUFFER && att->loc.u.buf.buffer)
    data.assign(att->loc.u.buf.buffer, att->loc.u.buf.buffer + att->loc.u.buf.bufSize);
  bool packed = data.size() >= 8 && data[0] == 0x1F && data[1] == 0x8C;
  Bytes all = Word(packed ? 1 : 0);
  Append(&all, Word(static_cast<uint32_t>(data.size())));
  Append(&all, data);
  size_t room = PartRoom(c.partSize, 4 + 3 + 4);
  size_t at = 0;
  do {
    size_t len = std::min(room, all.size() - at);
    Bytes part = Counted(all.data() + at, len);
    Append(&part, StatusBytes({}));
    a->parts.push_back(std::move(part));
    at += len;
  } while (at < all.size());
  return true;
}

bool State::BulkTransaction(Request &r, const ZQControlPart &, Answer *a) {
  uint32_t count = 0;
  if (!r.Unsigned(&count)) return false;
  Bytes results = Word(count);
  for (uint32_t i = 0; i < count; i++) {
    uint32_t type = 0;
    if (!r.Unsigned(&type) || type > 7) return false;
    Append(&results, Word(type));
    if (type == 0) continue;
    if (!r.Control()) return false;
    Messages err;
    Bytes body;
    std::string newId;
    if (type >= 5) {
      static const uint32_t kProcedures[] = {119, 120, 122};
      if (!XMLCallBody(r, kProcedures[type - 5], &body)) return false;
    } else {
      char **formName = r.FormName();
      if (!formName) return false;
      ZQEntryIdList *id = nullptr;
      ZQFieldValueList *values = nullptr;
      int32_t stamp = 0;
      uint32_t word = 0;
      switch (type) {
        case 1:
          if (!(values = r.Values())) return false;
          DoCreate(*formName, values, &newId, &err);
          break;
        case 2:
          if (!(id = r.Take(xdr_ZQEntryIdList)) || !(values = r.Values()) || !r.Int(&stamp) ||
              !r.Unsigned(&word))
            return false;
          DoSet(*formName, *id, values, &err);
          break;
        case 3:
          if (!(id = r.Take(xdr_ZQEntryIdList)) || !r.Unsigned(&word)) return false;
          DoDelete(*formName, *id, &err);
          break;
        case 4:
          if (!(values = r.Values()) || !r.Unsigned(&word)) return false;
          DoMerge(*formName, values, word, &newId, &err);
          break;
      }
    }
    Append(&results, ControlBytes(cacheId_, 0, true));
    if (type == 1 || type == 4) {
      Append(&results, EntryIdReply(newId, err));
      continue;
    }
    Append(&results, body);
    Append(&results, StatusBytes(err));
  }
  Bytes part = StatusBytes({});
  Append(&part, results);
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
