// The stateful mode's procedure table and its transfers in parts. A
// handler answers with the reply's members after the control part, cut
// into parts when they exceed the request's part size; the first part goes
// out at once, the others when requests carry the continuation and cache id
// of the part before. A transfer gets a cache id of its own and every part
// a new continuation, so that a client that does not carry both over is
// refused with message 8805.
#include "state.h"

#include <cstdio>

#include "zqxdrctrl.h"

namespace testserver {

void Log(const std::string &line) {
  printf("%s\n", line.c_str());
  fflush(stdout);
}

std::string OrDash(const char *text) { return text && *text ? text : "-"; }

namespace {

// The reply members of a call that failed: the procedure's outputs empty,
// then the status list (which procedure 134 sends first). A multiple get
// names its lists.
Bytes ErrorBody(uint32_t proc, const Messages &m, uint32_t lists = 0) {
  Bytes b;
  int emptyWords = static_cast<int>(lists);
  switch (proc) {
    case 1: case 6: case 36: case 73: case 80: case 97: emptyWords = 1; break;
    case 5: case 99: case 114: emptyWords = 2; break;
    case 32: emptyWords = 3; break;
    case 135: emptyWords = 3; break;
    case 104: case 115: case 127: case 132: case 133: emptyWords = 1; break;
    case 128: b.resize(256, 0); break;
    case 67: emptyWords = 4; break;
    case 119: case 120: case 121: emptyWords = 1; break;
    case 33: case 34: case 46: case 54: case 57: case 123: case 126: emptyWords = 1; break;
    case 59: case 61: emptyWords = 2; break;
    // Name and id listings: the empty list.
    case 11: case 15: case 20: case 25: case 42: case 52: emptyWords = 1; break;
    case 117: emptyWords = 3; break;
    case 3: case 37: b.resize(16, 0); break;
    // The container summaries.
    case 78: emptyWords = 1; break;
    // The form-cache check: its times, counts and name lists.
    case 94: emptyWords = Protocol() >= 8 ? 7 : 6; break;
    default: break;
  }
  for (int i = 0; i < emptyWords; i++) Append(&b, Word(0));
  Append(&b, StatusBytes(m));
  if (proc == 134) Append(&b, Word(0));
  return b;
}

// The oldest protocol version that has a procedure the state serves.
int OldestVersion(uint32_t proc) {
  switch (proc) {
    case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 97: case 99: case 114: return 8;
    case 101: case 108: case 118: return 8;
    case 102: case 103: case 104: case 115: return 8;
    case 127: case 128: case 129: return 10;
    case 106: case 107: case 116: case 117: return 8;
    case 123: return 9;
    case 125: case 126: return 10;
    case 124: case 132: case 133: case 134: return 10;
    case 135: return 11;
    case 119: case 120: case 121: case 122: return 9;
    default: return 7;
  }
}

}  // namespace

State::State() {
  // Both ends of the wire share one code set: nothing is converted.
  wire_.clientCodeSet = wire_.serverCodeSet = 0;
  wire_.protocolVersion = Protocol();
  SetCurrentWireState(&wire_);
}

void State::Answer::Fail(int32_t number, const std::string &text, const std::string &appended) {
  error.push_back({2, number, text, appended});
}

Form *State::FindForm(const char *name) {
  auto it = forms_.find(name ? name : "");
  return it == forms_.end() ? nullptr : &it->second;
}

State::Handler State::Find(uint32_t proc) {
  static const struct {
    uint32_t proc;
    Handler handler;
  } kProcedures[] = {
      {1, &State::GetEntry},          {2, &State::SetEntry},
      {3, &State::CreateEntry},       {4, &State::DeleteEntry},
      {37, &State::MergeEntry},       {5, &State::GetListEntry},
      {73, &State::GetListEntryWithFields}, {6, &State::GetEntryStatistics},
      {67, &State::GetMultipleEntries}, {80, &State::GetEntryBlob},
      {135, &State::GetListEntryBlocks}, {134, &State::BulkTransaction},
      {36, &State::GetServerInfo},     {97, &State::GetEncryptionInfo},
      {47, &State::Logout},
      {7, &State::GetSchema},          {8, &State::SetSchema},
      {9, &State::CreateSchema},       {10, &State::DeleteSchema},
      {11, &State::GetListSchema},     {12, &State::GetField},
      {13, &State::SetField},          {14, &State::CreateField},
      {15, &State::GetListField},      {43, &State::DeleteField},
      {56, &State::DeleteMultipleFields}, {79, &State::GetMultipleFields},
      {60, &State::GetNameListForName}, {86, &State::GetMultipleSchemas},
      {16, &State::GetCharMenu},       {17, &State::SetCharMenu},
      {18, &State::CreateCharMenu},    {19, &State::DeleteCharMenu},
      {20, &State::GetListCharMenu},   {55, &State::ExpandQueryMenu},
      {87, &State::GetMultipleCharMenus}, {45, &State::GetServerFile},
      {108, &State::ExpandSSMenu},     {118, &State::ExpandDataDictionaryMenu},
      {62, &State::GetVUI},            {63, &State::SetVUI},
      {64, &State::CreateVUI},         {65, &State::DeleteVUI},
      {66, &State::GetListVUI},        {88, &State::GetMultipleVUIs},
      {68, &State::GetSupportFile},    {69, &State::SetSupportFile},
      {70, &State::SetSupportFile},    {71, &State::DeleteSupportFile},
      {72, &State::GetListSupportFile},
      {21, &State::GetFilter},          {22, &State::SetFilter},
      {23, &State::CreateFilter},       {24, &State::DeleteFilter},
      {25, &State::GetListFilter},      {83, &State::GetMultipleFilters},
      {38, &State::GetActiveLink},      {39, &State::SetActiveLink},
      {40, &State::CreateActiveLink},   {41, &State::DeleteActiveLink},
      {42, &State::GetListActiveLink},  {82, &State::GetMultipleActiveLinks},
      {48, &State::GetEscalation},      {49, &State::SetEscalation},
      {50, &State::CreateEscalation},   {51, &State::DeleteEscalation},
      {52, &State::GetListEscalation},  {84, &State::GetMultipleEscalations},
      {74, &State::GetContainer},       {75, &State::SetContainer},
      {76, &State::CreateContainer},    {77, &State::DeleteContainer},
      {78, &State::GetListContainer},   {85, &State::GetMultipleContainers},
      {32, &State::VerifyUser},        {99, &State::GetLocalizedValue},
      {114, &State::GetMultipleLocalizedValues},
      {101, &State::GetListSchemaWithAlias},
      {119, &State::XMLCreateEntry},   {120, &State::XMLSetEntry},
      {121, &State::XMLGetEntry},      {122, &State::XMLDeleteEntry},
      {33, &State::GetListGroup},      {46, &State::GetListUser},
      {59, &State::GetListSQL},        {61, &State::ExecuteProcess},
      {102, &State::RegisterForAlerts}, {103, &State::DeregisterForAlerts},
      {104, &State::GetListAlertUser},  {115, &State::GetAlertCount},
      {127, &State::GetListApplicationState}, {128, &State::GetApplicationState},
      {129, &State::SetApplicationState},
      {132, &State::EntryIdsForName132}, {133, &State::EntryIdsForName133},
      {126, &State::GetListRole},      {123, &State::GetMultipleCurrencyRatioSets},
      {125, &State::GetMultipleEntryPoints}, {106, &State::GetListExtSchemaCandidates},
      {107, &State::GetMultipleExtFieldCandidates}, {116, &State::GetListSQLForActiveLink},
      {117, &State::ExecuteProcessForActiveLink},
      {34, &State::Export},            {35, &State::Import},
      {124, &State::UnImport},
      {44, &State::SetServerInfo},     {57, &State::GetServerStatistics},
      {53, &State::SetFullTextInfo},   {54, &State::GetFullTextInfo},
      {94, &State::ValidateFormCache},
  };
  for (const auto &p : kProcedures)
    if (p.proc == proc) return p.handler;
  return nullptr;
}

State::Result State::Call(uint32_t proc, const Bytes &args, Bytes *reply, std::string *why) {
  Handler handler = Find(proc);
  if (!handler && !IsAdministration(proc)) return Result::kNotServed;
  if (Protocol() < OldestVersion(proc)) return Result::kNoProcedure;
  Request r(args);
  auto garbage = [&] {
    *why = "decoding stopped at byte " + std::to_string(r.Position()) + " of " + std::to_string(r.Size());
    return Result::kGarbage;
  };
  if (IsAdministration(proc)) return Administer(proc, r, reply) ? Result::kReplied : garbage();
  ZQControlPart *control = r.Control();
  if (!control) return garbage();
  if (control->logMask != logMask_) {
    logMask_ = control->logMask;
    Log("logmask " + std::to_string(logMask_) + " proc " + std::to_string(proc));
  }
  if (partSize_ && (control->partSize == 0 || control->partSize > partSize_)) control->partSize = partSize_;
  // The later chunks of an upload go to their handler.
  bool upload = proc == 69 || proc == 70 || proc == 35 || proc == 124;
  if (control->continuation != 0 && !upload) {
    *reply = Continue(proc, *control);
    return Result::kReplied;
  }
  Hold(proc);
  Answer a;
  if (!(this->*handler)(r, *control, &a)) return garbage();
  Messages refused;
  if (Failing(proc, &refused)) {
    a.parts.clear();
    a.error = refused;
  }
  if (a.error.empty() && a.parts.size() == 1) AddWarning(proc, &a.parts[0]);
  for (const Vanishing &v : vanishing_)
    if (v.proc == proc) forms_[v.form].entries.erase(v.entry);
  ApplyDefinitionChanges(proc);
  if (!a.error.empty() || a.parts.empty()) {
    *reply = ControlBytes(cacheId_, 0, true);
    Append(reply, ErrorBody(proc, a.error, a.lists));
  } else if (a.parts.size() == 1) {
    *reply = ControlBytes(cacheId_, a.continuation, a.continuation == 0);
    Append(reply, a.parts[0]);
  } else {
    int32_t continuation = ++lastContinuation_;
    Transfer &t = transfers_[continuation] = {proc, ++cacheId_, std::move(a.parts), 1};
    *reply = ControlBytes(t.cacheId, continuation, false);
    Append(reply, t.parts[0]);
  }
  return Result::kReplied;
}

Bytes State::Continue(uint32_t proc, const ZQControlPart &control) {
  auto it = transfers_.find(control.continuation);
  Bytes reply = ControlBytes(cacheId_, 0, true);
  if (it == transfers_.end() || it->second.proc != proc || it->second.cacheId != control.cacheId) {
    Append(&reply, ErrorBody(proc, {{2, kBadContinuation, "No transfer under way with this continuation and cache id",
                                     std::to_string(control.continuation) + " " +
                                         std::to_string(control.cacheId)}}));
    return reply;
  }
  Transfer t = std::move(it->second);
  transfers_.erase(it);
  const Bytes &part = t.parts[t.next++];
  bool last = t.next == t.parts.size();
  int32_t continuation = last ? 0 : ++lastContinuation_;
  reply = ControlBytes(t.cacheId, continuation, last);
  Append(&reply, part);
  if (!last) transfers_[continuation] = std::move(t);
  return reply;
}

}  // namespace testserver
