// The test server's stateful mode: forms with their fields and entries,
// loaded from a fixture (statefixture.cpp documents its format), and the
// entry procedures answered against them: get, set, create,
// delete and merge one entry; get-list with short descriptions, with field
// values (the compressed entry-list text) and as entry blocks; statistics;
// multiple entries; attachment data; bulk transactions; and the session
// calls around them (server information, logout). Requests are decoded
// and replies coded with the API's own wire routines, in the forms of the
// protocol version the server plays (7 to 11): the control part of that
// version (36 words below 11) and the get-list words (7: maximum and
// matches; 8 and 9: first, maximum, matches; 10 and 11 with the locale
// byte before the matches); a procedure the version lacks is refused as
// unavailable. The server is one thread, so nothing here locks.
//
// Files: statewire.* (request decoding, reply coding, status lists, the
// control part), statevalue.cpp (owned values, comparison, texts),
// statefixture.cpp, statequal.cpp (qualifications, sorting, statistics),
// stateentry.* (single-entry procedures), statemulti.cpp (multiple
// entries, attachment data, bulk), statequery.cpp (the queries), statesession.cpp, state.cpp
// (the procedure table and transfers in parts), statedef.cpp (form and field
// definitions), stateworkflow.cpp (filters, active links and escalations),
// statecontainer.cpp (containers), statealert.cpp (alert registrations),
// stateappstate.cpp (application states, id look-ups by name),
// statecentral.cpp (the server's own processes: central-file deletion).
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "statewire.h"
#include "zqadmin.h"
#include "zqqual.h"
#include "zqtypes.h"
#include "zqwirestate.h"

namespace testserver {

// One owned field value: its pointers belong to it (allocated as the XDR
// run time allocates, released with the value routine's free pass).
class Value {
 public:
  Value() = default;
  // Takes over v's pointers and leaves v a null value.
  explicit Value(ZQValueStruct *v);
  Value(const Value &other);
  Value &operator=(const Value &other);
  Value(Value &&other) noexcept;
  Value &operator=(Value &&other) noexcept;
  ~Value();

  const ZQValueStruct &get() const { return v_; }
  uint32_t type() const { return v_.dataType; }

 private:
  void Release();
  ZQValueStruct v_{};
};

// What qualifications, sorting and statistics compare: null, a number or a
// text.
struct Scalar {
  bool null = true;
  bool numeric = false;
  double number = 0;
  std::string text;
};
Scalar ToScalar(const ZQValueStruct &v);
// Orders two scalars: null first, numbers by value, otherwise texts by
// bytes (a text that reads as a number compares with a number as one).
int CompareScalars(const Scalar &a, const Scalar &b);
// A value of a fixture: its data type by number or name (statefixture.cpp)
// and its text; false when either does not read.
bool FixtureValue(const std::string &type, const std::string &text, Value *out);
// A fixture's escaped text: \n, \t and \xHH stand for their bytes, a
// backslash before any other character for that character.
std::string Unescape(const std::string &s);
// A value's plain text: numbers in decimal, texts as they are, an
// attachment's name, a byte list in lowercase hexadecimal.
std::string ValueText(const ZQValueStruct &v);
// The value's bytes as the wire codes them (data type word first).
Bytes ValueBytes(const ZQValueStruct &v);
// data in the compressed container: magic 1F 8C, format 2, 0, the length
// (little-endian), raw deflate, the CRC-32 (little-endian).
Bytes Compress(const Bytes &data);

// A definition's parts are kept as the wire codes them (statedef.cpp).
struct Field {
  uint32_t id = 0;
  uint32_t type = 0;
  std::string name;
  uint32_t option = 1, createMode = 1;
  Bytes mapping, defaultValue, permissions, limit, display;  // empty: the empty part
  std::string help, owner, lastChanged, diary;
  int32_t timestamp = 0;
};

struct SchemaDef {
  Bytes kind, permissions, subAdmins, listFields, sortList, indexes, archive, props;  // empty: the empty part
  std::string defaultVui, help, owner, lastChanged, diary;
  int32_t timestamp = 0;
  int32_t getWarning = 0;  // a warning every get of the form carries (0: none)
  bool hidden = false;     // listed only when hidden forms are asked for
  std::string alias;       // the alias the form list with aliases (101) gives
  bool hasAlias = false;   // false: "<form> alias"
};

// Whether a form list of the type (a form kind, 0 every kind, 1024 added for
// hidden forms) holds the form; a form without a kind is a regular one.
bool FormOfListType(const SchemaDef &def, uint32_t type);
// The form's kind (1 unless the fixture gave one).
uint32_t FormKind(const SchemaDef &def);

// statemenu.cpp: character menus, views, support files and server files.
struct CharMenu {
  uint32_t refreshCode = 1;
  Bytes menu;  // the menu union as the wire codes it
  Bytes props;  // empty: the empty list
  std::string help, owner, lastChanged, diary;
  int32_t timestamp = 0;
};

// A filter, active link or escalation; its parts as the wire codes them
// (stateworkflow.cpp), empty for the empty part.
enum class WorkflowKind { kFilter, kActiveLink, kEscalation };
// An action a fixture gives a workflow object, coded in the protocol a
// get plays: kind 3 run process (first: the command), 4 set
// characteristics (first: the menu), 16 call guide (first: the server,
// second: the guide); for active links also 2 set fields from a process
// (number: the field, first: the command), 6 DDE (first: the service,
// second: the topic, number: the action, third: the item, fourth: the
// command), 7 macro (first: the name, second: the text, with its
// parameters), 8 Direct SQL (first: the server, second: the command), 11
// Open Dialog (first: the server, second: the form) and 17 Wait (first:
// the continue button's title, may be empty).
struct FixtureAction {
  uint32_t kind = 0, number = 0;
  std::string first, second, third, fourth;
  std::vector<std::pair<std::string, std::string>> parms;  // a macro's parameters
  // An Open Dialog's values in and out: the target field, the source field.
  std::vector<std::pair<uint32_t, uint32_t>> valuesIn, valuesOut;
};

struct WorkflowObject {
  std::string name;
  std::vector<FixtureAction> fixtureIfs, fixtureElses;  // when ifs, elses are empty
  uint32_t order = 0, opSet = 0, executeMask = 0, controlField = 0, focusField = 0, enable = 1;
  uint32_t interval = 0;  // seconds between runs, for the definition text alone
  Bytes time, connect, groups, query, ifs, elses, props;
  std::vector<std::string> forms;  // those the attachment names
  std::string help, owner, lastChanged, diary;
  int32_t timestamp = 0;
};

struct Vui {
  std::string name, locale;
  uint32_t type = 0;
  Bytes props;  // empty: the empty list
  std::string help, owner, lastChanged, diary;
  int32_t timestamp = 0;
};

// A container; its parts as the wire codes them (statecontainer.cpp),
// empty for the empty part, owners and references one by one so that
// lists can select by them.
struct Container {
  uint32_t type = 0;
  Bytes permissions, subAdmins, props;
  std::vector<ZQContainerOwnerObj> owners;
  std::vector<std::pair<uint32_t, Bytes>> references;  // type, coded reference
  std::string label, description, help, owner, lastChanged, diary;
  int32_t timestamp = 0;
};

struct SupportFile {
  Bytes data;
  int32_t timestamp = 0;
};

struct Entry {
  std::string id;
  std::map<uint32_t, Value> values;  // by field id; a missing field is null
  int64_t changed = 0;               // when a call last created or changed it
};

// What the form's filters do to a create or set: assign a constant to a
// field (filterset) or refuse the call with an error (filterfail).
struct FilterAssign {
  bool onCreate = false;
  uint32_t field = 0;
  Value value;
};
struct FilterRefusal {
  bool onCreate = false;
  int32_t number = 0;
  std::string text;
};

struct Form {
  std::string name;
  SchemaDef def;
  std::map<uint32_t, Field> fields;
  std::map<std::string, Entry> entries;  // ids are zero-padded: id order is creation order
  uint64_t lastId = 0;
  std::vector<FilterAssign> filterAssigns;
  std::vector<FilterRefusal> filterRefusals;

  // The next free entry id, 15 digits with leading zeros.
  std::string NewId();
  // The entry's value of a field; field 1 is the entry id.
  Scalar FieldScalar(const Entry &e, uint32_t field) const;
};

// An encrypted password (120 characters of Base64) decrypted with the
// library's key block; false when text is not one (stateadmin.cpp).
bool DecryptPassword(std::string *text);

// A line of the server's log on its output, flushed at once so a test
// reads it while the server runs.
void Log(const std::string &line);
// A text for a log line: "-" for none or empty.
std::string OrDash(const char *text);

// Evaluation errors end the call with one error message.
struct EvalError {
  int32_t number;
  std::string text;
};

// Message numbers of the state's errors.
enum StateMessage : int32_t {
  kNoSuchForm = 8801,
  kNoSuchEntry = 8802,
  kNoSuchField = 8803,
  kWrongDataType = 8804,
  kBadContinuation = 8805,
  kUnsupported = 8806,
  kDuplicateEntry = 8807,
  kBadArgument = 8808,
  kNotAttachment = 8809,
  kNoSuchObject = 8810,
  kNoSuchView = 388,  // a view set that the form lacks
  kChangedSinceRead = 309,  // a set stamped before the entry's last change
};

// Qualification evaluation, sorting and statistics (statequal.cpp).
// True when the entry meets q (null or operation 0: every entry).
bool Matches(const Form &f, const Entry &e, const ZQQualifierStruct *q, EvalError *err);
// The qualification as the log shows it: "-" for none (or operation 0);
// fields as '<id>', texts in double quotes, numbers as written, NULL;
// AND and OR in parentheses, NOT before its operand.
std::string QualificationText(const ZQQualifierStruct *q);
// The ids of the entries that meet q, in the sort list's order (entry id
// order when it is empty).
bool Select(const Form &f, const ZQQualifierStruct &q, const ZQSortList &sort,
            std::vector<const Entry *> *out, EvalError *err);
bool Statistics(const Form &f, const std::vector<const Entry *> &entries,
                const ZQFieldValueOrArithStruct &target, uint32_t statistic,
                const ZQInternalIdList &groupBy, std::vector<std::pair<std::vector<Value>, Value>> *out,
                EvalError *err);

// The reply members before the status list of XML entry call proc (119 to
// 122, or the bulk call of type 5 to 7 as 119, 120 and 122) whose texts
// follow in r: the document of the texts (none for delete). False when
// they do not decode (statexml.cpp).
bool XMLCallBody(Request &r, uint32_t proc, Bytes *body);

class State {
 public:
  State();
  // Reads a fixture; false with a message on the first bad line.
  bool Load(const std::string &text, std::string *error);

  enum class Result { kNotServed, kNoProcedure, kGarbage, kReplied };
  // Answers one call; kNotServed for a procedure the state does not know,
  // kNoProcedure for one the protocol played lacks, kGarbage with where
  // the decoding stopped in *why.
  Result Call(uint32_t proc, const Bytes &args, Bytes *reply, std::string *why);

  // What a handler hands back: the reply's members after the control part,
  // one element per part of a transfer in parts, or the error that ends the
  // call (then the reply's members are empty).
  struct Answer {
    std::vector<Bytes> parts;
    Messages error;
    // An upload's next request carries it; 0 when nothing follows.
    int32_t continuation = 0;
    // The members a multiple get answers before its status: an error
    // answers each of them as an empty list.
    uint32_t lists = 0;
    void Fail(int32_t number, const std::string &text, const std::string &appended = "");
  };

  Form *FindForm(const char *name);

 private:
  using Handler = bool (State::*)(Request &, const ZQControlPart &, Answer *);
  static Handler Find(uint32_t proc);
  Bytes Continue(uint32_t proc, const ZQControlPart &control);

  // stateentry.cpp
  bool GetEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool SetEntry(Request &r, const ZQControlPart &c, Answer *a);
  void LogFieldTypes(uint32_t proc, const ZQFieldValueList &values) const;
  bool CreateEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool MergeEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleEntries(Request &r, const ZQControlPart &c, Answer *a);
  bool GetEntryBlob(Request &r, const ZQControlPart &c, Answer *a);
  bool BulkTransaction(Request &r, const ZQControlPart &c, Answer *a);
  // The single-entry changes behind procedures 2, 3, 4 and 37 and the bulk
  // transaction: each fills an error into *err on failure.
  bool DoCreate(const char *form, ZQFieldValueList *values, std::string *id, Messages *err);
  // A stamp other than 0 older than the entry's last change is refused
  // with 309: another call changed the entry since it was read.
  bool DoSet(const char *form, const ZQEntryIdList &id, ZQFieldValueList *values, Messages *err,
             int64_t stamp = 0);
  bool DoDelete(const char *form, const ZQEntryIdList &id, Messages *err);
  bool DoMerge(const char *form, ZQFieldValueList *values, uint32_t mergeType, std::string *id,
               Messages *err);

  // statedef.cpp: forms and fields
  bool GetSchema(Request &r, const ZQControlPart &c, Answer *a);
  bool SetSchema(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateSchema(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteSchema(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListSchema(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleSchemas(Request &r, const ZQControlPart &c, Answer *a);
  bool GetField(Request &r, const ZQControlPart &c, Answer *a);
  bool SetField(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateField(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteField(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteMultipleFields(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListField(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleFields(Request &r, const ZQControlPart &c, Answer *a);
  bool GetNameListForName(Request &r, const ZQControlPart &c, Answer *a);

  // stateworkflow.cpp: filters, active links and escalations
  std::map<std::string, WorkflowObject> &Objects(WorkflowKind kind);
  bool GetWorkflow(WorkflowKind kind, Request &r, Answer *a);
  bool SetWorkflow(WorkflowKind kind, Request &r, const ZQControlPart &c, Answer *a);
  bool CreateWorkflow(WorkflowKind kind, Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteWorkflow(WorkflowKind kind, Request &r, Answer *a);
  bool GetListWorkflow(WorkflowKind kind, Request &r, Answer *a);
  bool GetMultipleWorkflow(WorkflowKind kind, Request &r, Answer *a);
  bool GetFilter(Request &r, const ZQControlPart &c, Answer *a);
  bool SetFilter(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateFilter(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteFilter(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListFilter(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleFilters(Request &r, const ZQControlPart &c, Answer *a);
  bool GetActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  bool SetActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleActiveLinks(Request &r, const ZQControlPart &c, Answer *a);
  bool GetEscalation(Request &r, const ZQControlPart &c, Answer *a);
  bool SetEscalation(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateEscalation(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteEscalation(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListEscalation(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleEscalations(Request &r, const ZQControlPart &c, Answer *a);

  // statecontainer.cpp: containers
  bool GetContainer(Request &r, const ZQControlPart &c, Answer *a);
  bool SetContainer(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateContainer(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteContainer(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListContainer(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleContainers(Request &r, const ZQControlPart &c, Answer *a);
  std::map<std::string, Container> containers_;

  // statesession.cpp
  bool GetEncryptionInfo(Request &r, const ZQControlPart &c, Answer *a);
  bool Logout(Request &r, const ZQControlPart &c, Answer *a);

  // statequery.cpp
  bool GetListEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListEntryWithFields(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListEntryBlocks(Request &r, const ZQControlPart &c, Answer *a);
  bool GetEntryStatistics(Request &r, const ZQControlPart &c, Answer *a);

  // stateform.cpp: field labels by view, selection names, view labels and
  // the default view; a form's warning, join members and default view name
  static bool IsFormStatement(const std::string &word);
  bool LoadFormStatement(const std::string &word, std::istream &in, Form *form, Field *field, std::string *why);

  // statelimits.cpp: a field's maximum length, precision, functional
  // currencies and display properties
  static bool IsLimitStatement(const std::string &word);
  bool LoadLimitStatement(const std::string &word, std::istream &in, Field *field, std::string *why);

  // statemenuserver.cpp: server-side and data-dictionary menus
  bool ExpandSSMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool ExpandDataDictionaryMenu(Request &r, const ZQControlPart &c, Answer *a);

  // statemenu.cpp: menus, views, support files and server files
  static bool IsMenuStatement(const std::string &word);
  bool LoadMenuStatement(const std::string &word, std::istream &in, Form *form, std::string *why);
  bool GetCharMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool SetCharMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateCharMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteCharMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListCharMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool ExpandQueryMenu(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleCharMenus(Request &r, const ZQControlPart &c, Answer *a);
  bool GetServerFile(Request &r, const ZQControlPart &c, Answer *a);
  bool GetVUI(Request &r, const ZQControlPart &c, Answer *a);
  bool SetVUI(Request &r, const ZQControlPart &c, Answer *a);
  bool CreateVUI(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteVUI(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListVUI(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleVUIs(Request &r, const ZQControlPart &c, Answer *a);
  bool GetSupportFile(Request &r, const ZQControlPart &c, Answer *a);
  bool SetSupportFile(Request &r, const ZQControlPart &c, Answer *a);
  bool DeleteSupportFile(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListSupportFile(Request &r, const ZQControlPart &c, Answer *a);
  // A file's parts of at most partSize bytes each (one part when 0).
  std::vector<Bytes> FileParts(const Bytes &data, uint32_t partSize) const;

  std::map<std::string, CharMenu> menus_;
  std::map<std::pair<std::string, uint32_t>, Vui> vuis_;  // by form and id
  std::map<std::string, Bytes> serverFiles_;
  // Support files by type, object name, second id and file id.
  std::map<std::tuple<uint32_t, std::string, uint32_t, uint32_t>, SupportFile> supportFiles_;
  // Uploads under way, by the continuation their next chunk carries.
  struct Upload {
    std::tuple<uint32_t, std::string, uint32_t, uint32_t> key;
    Bytes data;
    uint32_t chunks;
  };
  std::map<int32_t, Upload> uploads_;
  uint32_t failChunk_ = 0;       // uploads: this chunk is answered with an error
  bool emptyFirstPart_ = false;  // downloads: an empty part first, not the last
  // The menu the fixture is building: its open lists, innermost last, and
  // the labels of the open submenus.
  CharMenu *building_ = nullptr;
  std::vector<std::vector<Bytes>> openLists_;
  std::vector<std::string> openLabels_;
  // The table field the last "tablelimit" gave limits: the parent of the
  // columns that follow.
  uint32_t lastTableField_ = 0;
  // stateserverinfo.cpp: server information, the user check, localized
  // values, and the fixture's failures and warnings of any procedure.
 public:
  static bool IsServerStatement(const std::string &word);
  bool LoadServerStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  bool GetServerInfo(Request &r, const ZQControlPart &c, Answer *a);
  bool VerifyUser(Request &r, const ZQControlPart &c, Answer *a);
  bool GetLocalizedValue(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleLocalizedValues(Request &r, const ZQControlPart &c, Answer *a);

  // statelookup.cpp: the form list with aliases
  bool GetListSchemaWithAlias(Request &r, const ZQControlPart &c, Answer *a);
  ZQValueStruct LocalizedValue(const ZQLocalizedRequestStruct &q) const;
  // Counts the call; true with the error when the fixture refuses it.
  bool Failing(uint32_t proc, Messages *m);
  void AddWarning(uint32_t proc, Bytes *part);
  // Answers nothing for the fixture's time when it holds the procedure.
  void Hold(uint32_t proc);

  std::map<uint32_t, Value> info_;
  uint32_t infoLimit_ = 0;  // 0: no limit
  bool clockSet_ = false;
  long clockBehind_ = 0;  // seconds the server's time (116) is behind the real one
  unsigned char verifyFlags_[3] = {0, 0, 0};
  std::map<std::string, std::string> localized_;  // by "<type> <name>"
  std::map<std::string, int32_t> localizedTimes_;  // likewise; none: 0
  std::map<std::string, std::string> localizedBytes_;  // "bytes:" values, decoded
  mutable ZQByteList localizedList_{};  // the byte list a reply points at
  struct Failure {
    uint32_t proc = 0;
    int32_t number = 0;
    uint32_t first = 1, last = 0;  // calls of the procedure, from 1; last 0: no end
    int32_t second = 0;            // a second status after the first, 0: none
  };
  std::vector<Failure> failures_;
  std::map<uint32_t, int32_t> warnings_;
  std::map<uint32_t, uint32_t> holds_;  // milliseconds by procedure
  std::map<uint32_t, uint32_t> callCounts_;
  // statelogin.cpp: passwords and users logged in elsewhere, checked by
  // the user check
 public:
  static bool IsLoginStatement(const std::string &word);
  bool LoadLoginStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  // True with the refusal in the answer when the user check fails.
  bool RefuseLogin(const ZQControlPart &c, Answer *a);
  std::map<std::string, std::string> passwords_;
  std::set<std::string> connectedElsewhere_;
  struct {
    int32_t number = 623;
    std::string text = "Authentication failed";
  } loginError_;
  // stateadmin.cpp: groups, users, SQL rows and the process result
 public:
  static bool IsAdminStatement(const std::string &word);
  bool LoadAdminStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  bool GetListGroup(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListUser(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListSQL(Request &r, const ZQControlPart &c, Answer *a);
  bool ExecuteProcess(Request &r, const ZQControlPart &c, Answer *a);
  bool SetServerInfo(Request &r, const ZQControlPart &c, Answer *a);
  bool GetServerStatistics(Request &r, const ZQControlPart &c, Answer *a);
  bool GetFullTextInfo(Request &r, const ZQControlPart &c, Answer *a);
  bool SetFullTextInfo(Request &r, const ZQControlPart &c, Answer *a);
  // Procedures 90 to 93, whose requests and replies have no control part:
  // the reply is the status list alone; false when the request does not
  // decode.
  static bool IsAdministration(uint32_t proc) { return proc >= 90 && proc <= 93; }
  bool Administer(uint32_t proc, Request &r, Bytes *reply);
  struct Group {
    uint32_t id = 0, type = 0, category = 0;
    std::vector<std::string> names;
  };
  struct User {
    std::string name;
    uint32_t notify = 0;
    std::string email;
  };
  std::vector<Group> groups_;
  std::vector<User> users_;
  std::vector<std::vector<Value>> sqlRows_;
  std::map<std::string, std::vector<std::vector<Value>>> sqlAnswers_;  // "sqlfor" rows by statement
  std::string sqlFor_;
  int32_t sqlCount_ = -1;  // the match count SQL reports; -1: the rows
  int32_t processStatus_ = 0;
  std::string processOutput_;
  // "processfor" answers by command: status and output.
  std::map<std::string, std::pair<int32_t, std::string>> processAnswers_;
  std::string processFor_;
  // statealert.cpp: alert registrations, the users registered and the
  // count of alert events
 public:
  static bool IsAlertStatement(const std::string &word);
  bool LoadAlertStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  bool RegisterForAlerts(Request &r, const ZQControlPart &c, Answer *a);
  bool DeregisterForAlerts(Request &r, const ZQControlPart &c, Answer *a);
  bool Registration(Request &r, const ZQControlPart &c, bool registering, Answer *a);
  bool GetListAlertUser(Request &r, const ZQControlPart &c, Answer *a);
  bool GetAlertCount(Request &r, const ZQControlPart &c, Answer *a);
  struct AlertRegistration {
    std::string user, client, server, language;
    uint32_t port = 0, flags = 0;
  };
  std::map<std::pair<std::string, uint32_t>, AlertRegistration> registrations_;  // by client and port
  // statealertsend.cpp: alert messages sent to registered clients
 public:
  struct AlertSendPlan {
    size_t fragment = 0;        // bytes per send; 0: the whole message at once
    unsigned delayMs = 0;       // before each send
    int64_t length = -1;        // the length field's value; -1: the true length
    int64_t closeAfter = -1;    // bytes sent before closing; -1: all of them
    bool badBody = false;       // the body is `body` in place of the text
    Bytes body;
    bool twice = false;         // two connections at once for every message
    bool ownAddress = true;     // the message carries the server's address
    std::string address;        // else this one ("-": none)
  };

 private:
  AlertSendPlan alertSend_;
  bool LoadAlertSendStatement(std::istream &in, std::string *why);
  // Sends one message of the source type to the registration's port on
  // loopback, in the background; the reply is logged.
  void SendAlert(const AlertRegistration &g, int32_t sourceType, int32_t priority, const std::string &text,
                 const std::string &tag, const std::string &formName, const std::string &objectId) const;
  // An entry created in the alert events form reaches every registration
  // of its user.
  void DeliverAlertEvent(const char *formName, const std::string &id);
  // stateappstate.cpp: application states and the id look-ups by name
 public:
  // stateworkflow.cpp: active links, filters and escalations of the fixture.
  static bool IsContainerStatement(const std::string &word);
  bool LoadContainerStatement(std::istream &in, std::string *why);
  static bool IsWorkflowStatement(const std::string &word);
  bool LoadWorkflowStatement(const std::string &word, std::istream &in, std::string *why);
  static bool IsAppStateStatement(const std::string &word);
  bool LoadAppStateStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  bool GetListApplicationState(Request &r, const ZQControlPart &c, Answer *a);
  bool GetApplicationState(Request &r, const ZQControlPart &c, Answer *a);
  bool SetApplicationState(Request &r, const ZQControlPart &c, Answer *a);
  bool EntryIdsForName(uint32_t proc, Request &r, Answer *a);
  bool EntryIdsForName132(Request &r, const ZQControlPart &c, Answer *a);
  bool EntryIdsForName133(Request &r, const ZQControlPart &c, Answer *a);
  std::vector<std::string> stateNames_;
  std::map<std::string, std::string> appStates_;  // by application
  // stateexport.cpp: definition export (34) from the export texts the
  // fixture and imports (35) keep, by item type and name; un-import (124)
  // takes them away.
 public:
  static bool IsExportStatement(const std::string &word);
  bool LoadExportStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  bool Export(Request &r, const ZQControlPart &c, Answer *a);
  bool Import(Request &r, const ZQControlPart &c, Answer *a);
  bool UnImport(Request &r, const ZQControlPart &c, Answer *a);
  bool TakeImport(uint32_t proc, Request &r, const ZQControlPart &c, Answer *a);
  enum class ExportLayout { kPlain, kHeaded, kCompressed };
  std::map<std::pair<uint32_t, std::string>, std::string> exports_;
  ExportLayout exportLayout_ = ExportLayout::kHeaded;
  int64_t exportLength_ = -1;  // what a header announces; -1: the true count
  bool exportEmptyLast_ = false;
  // Definition text made of the held forms, views and active links when the
  // fixture gave none (statecacheexport.cpp), and the fixture's delay of
  // every export.
 public:

 private:
  bool HeldExportText(uint32_t type, const std::string &name, const std::string &tag, std::string *text) const;
  void DelayExport() const;
  int exportDelayMs_ = 0;
  // Imports under way, by the continuation their next chunk carries.
  struct ImportUpload {
    Bytes data;
    uint32_t chunks = 0;
  };
  std::map<int32_t, ImportUpload> imports_;
  std::map<uint32_t, Value> statistics_;
  std::map<uint32_t, std::vector<Value>> fullText_;  // one value, or the list of type 2
  // statexml.cpp: the XML entry calls, each answered with a document of
  // the texts it sent
  bool XMLCreateEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool XMLSetEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool XMLGetEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool XMLDeleteEntry(Request &r, const ZQControlPart &c, Answer *a);
  bool XMLEntry(Request &r, uint32_t proc, Answer *a);

  // staterole.cpp: roles, currency ratio sets and entry points;
  // statecandidate.cpp: external tables and columns for views and vendor
  // forms; statealsql.cpp: an active link's SQL command and process
 public:
  static bool IsRoleStatement(const std::string &word);
  bool LoadRoleStatement(const std::string &word, std::istream &in, std::string *why);
  static bool IsCandidateStatement(const std::string &word);
  bool LoadCandidateStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  bool GetListRole(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleCurrencyRatioSets(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleEntryPoints(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListExtSchemaCandidates(Request &r, const ZQControlPart &c, Answer *a);
  bool GetMultipleExtFieldCandidates(Request &r, const ZQControlPart &c, Answer *a);
  bool GetListSQLForActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  bool ExecuteProcessForActiveLink(Request &r, const ZQControlPart &c, Answer *a);
  // statecentral.cpp: the server's own processes ("*" names) of 117;
  // kFailed with the error in *err.
  enum class OwnProcess { kDone, kAsAnyProcess, kFailed };
  OwnProcess RunServerProcess(const std::string &name, const ZQFieldValueList &parameters, Messages *err);
  struct Role {
    std::string application, name;
    uint32_t id = 0, type = 0;
  };
  struct EntryPoint {
    std::string name, application, applicationLabel, label;
    uint32_t type = 0;
  };
  struct SchemaCandidate {
    uint32_t type = 0;
    std::string table, second;  // the key field of a view, the vendor of a vendor form
  };
  struct FieldCandidate {
    std::string table, column;
    uint32_t dataType = 0;
  };
  std::vector<Role> roles_;
  std::vector<std::string> ratioSets_;
  std::vector<EntryPoint> entryPoints_;
  std::vector<SchemaCandidate> schemaCandidates_;
  std::vector<FieldCandidate> fieldCandidates_;
  // What 116 and 117 answer with 9100, in turn (the last again once all
  // were sent); none: no redirection.
  std::vector<std::string> redirects_;
  size_t redirectsSent_ = 0;
  std::string NextRedirect();

  // statecachecheck.cpp: the form-cache check and the fixture's timestamps
  // of definitions, also changed once a call was answered
 public:
  static bool IsCacheCheckStatement(const std::string &word);
  bool LoadCacheCheckStatement(const std::string &word, std::istream &in, std::string *why);

 private:
  struct DefinitionChange {
    uint32_t proc = 0, call = 0;  // once this call of the procedure was answered
    std::string kind, name;       // form, activelink, menu or guide
    bool gone = false;            // deleted; otherwise it takes the time
    int32_t time = 0;
  };
  bool ValidateFormCache(Request &r, const ZQControlPart &c, Answer *a);
  bool ChangeDefinition(const DefinitionChange &c);
  void ApplyDefinitionChanges(uint32_t proc);
  std::vector<DefinitionChange> changes_;
  int32_t userCacheTime_ = 0;

  std::map<std::string, Form> forms_;
  // Entries deleted once a call of a procedure was answered.
  struct Vanishing {
    uint32_t proc = 0;
    std::string form, entry;
  };
  std::vector<Vanishing> vanishing_;
  std::map<std::string, WorkflowObject> filters_, activeLinks_, escalations_;
  // The workflow object the fixture named last (its actions follow it).
  WorkflowKind lastWorkflowKind_ = WorkflowKind::kFilter;
  std::string lastWorkflow_;
  ZQWireState wire_{};
  int32_t cacheId_ = 1;
  uint32_t partSize_ = 0;  // the largest part sent whatever the request allows; 0: no cap
  bool logValues_ = false;  // sets and creates log the values' texts too
  // Transfers in parts under way, by the continuation their next request
  // carries: the parts not yet sent and the cache id they went out with.
  struct Transfer {
    uint32_t proc;
    int32_t cacheId;
    std::vector<Bytes> parts;
    size_t next;
  };
  std::map<int32_t, Transfer> transfers_;
  int32_t lastContinuation_ = 0;
  // The log mask of the last request's control part.
  uint32_t logMask_ = 0;
};

}  // namespace testserver
