// Reads the stateful mode's fixture: forms, their fields and entries.
//
// One statement per line; blank lines and lines whose first non-blank is
// "#" are skipped.
//   cacheid <n>                 the server's cache id in replies (default 1)
//   partsize <n>                the largest part of a transfer in parts, when
//                               the request allows more (default: no cap)
//   logvalues                   set and create also log "<proc> value <id>
//                               <text>" of each value sent, in its order (a
//                               value text of its type, below)
//   form <name>                 starts a form; the lines below belong to it
//   field <id> <type> [<name>]  a field; type is a data type number or name:
//       keyword 1, integer 2, real 3, char 4, diary 5, selection 6, time 7,
//       bitmask 8, bytes 9, decimal 10, attach 11, currency 12, date 13,
//       timeofday 14, trim 31, control 32, table 33, column 34,
//       page 35, pageholder 36, attachpool 37 (fields without values),
//       unsigned 40, coords 41, view 42 and display 43 (their values are
//       texts, as char)
//   kind <n>                    the form's kind (1 regular, 4 dialog, ...), also
//                               the "schema-type" of its definition export
//   help <text>                 the form's help text
//   owner <name>                the form's owner
//   option <n>                  the last field's option (default 1)
//   createmode <n>              the last field's create mode (default 1)
//   default <value>             the last field's default value (a value
//                               text of its type, below)
//   entry [<id>]                starts an entry (the next free id when none:
//                               15 digits with leading zeros, one above the
//                               highest numeric id so far)
//   <field id> [<value>]        a value of the current entry; without a
//                               value the field is null
//   generate <count>            adds count entries, the n-th of them with a
//                               value made from n in every field but 1
//   menu <name>                 starts a list menu; the item lines below fill it
//   item <label>=<value>        a value item of the innermost open list
//   submenu <label>             opens a submenu item; end closes it
//   end                         closes the innermost open submenu
//   querymenu <name> <form> <label field> <value field>
//                               a query menu on a form (every entry) of
//                               the server asked ("@")
//   vui <id> <name>             a view of the current form
//   label <view id> <text>      the last field's label in that view (0: its
//                               common label)
//   names <name>|<name>...      the last field's selection names, numbered
//                               from 0; <n>=<name>|... numbers them
//   maxlength <n>               the last (char) field's maximum length
//   charmenu <menu>             the menu the last (char) field's limits name
//   pattern <text>              the last (char) field's pattern (a keyword
//                               reference such as $-101$ for DIGIT)
//   qbematch <n>                the last (char) field's search match: 1
//                               anywhere, 2 leading, 3 equal
//   attachlimit <max size> [<pool id>]  the last (attachment) field's
//                               limits: the largest file in bytes (0: no
//                               limit), attachment type 1; with a pool id
//                               the field's display parent (property 170)
//                               in every view it was given so far
//   precision <n>               the last real, decimal or currency field's
//                               precision
//   range <low> <high>          the last integer, real or decimal field's
//                               range (both 0: none, as a real or decimal
//                               field given only a precision has)
//   functional <code> <n>       adds a functional currency of that precision
//                               to the last currency field
//   allowed <code> <n>          adds an allowed currency of that precision to
//                               the last currency field
//   tablelimit <form>[@<server>] <qualification> [<chunk> [<max>]]
//                               the last (table) field's source: the form,
//                               its server ("@", the server asked, unless
//                               named), the qualification ("-": every
//                               entry; the only one so far), the chunk
//                               size as property 5005 of every view the
//                               field was given so far, and the most rows
//                               (0: no limit)
//   columnlimit <field id> [<data source>]  the last (column) field shows
//                               that field of the last table's source form
//                               (data source 0, the default), or of the
//                               form itself (1)
//   displayprop <view> <prop> <text>  a property of the last field's
//                               display in that view: a text, or
//                               "int:<n>" an integer, "uint:<n>" an
//                               unsigned number, "enum:<n>" an enum,
//                               "mask:<n>" a bitmask, "coords:<x>,<y>
//                               [<x>,<y>]..." a coordinate list,
//                               "bytes:<type>:<hex>" a byte list
//   vuilabel <id> <text>        the label of a view of the current form
//   vuiprop <id> <prop> <text>  a text property of a view of the current form
//                               ("int:<n>" an integer one)
//   vuidefault <id> [<n>]       marks that view the form's default: its
//                               property 161 (a servers before version 5
//                               flag) is n, 1 unless given; the exports
//                               carry it
//   formwarn <n>                every get of the current form's definition
//                               carries warning n (53: not administered)
//   joinforms <form A> <form B>  the current form is a join of the two
//   archive <type> <form>|- [<from form>]  the current form's archive
//                               settings: the type, the archive form and
//                               the form it archives
//   alias <text>|-              the current form's alias in the form list
//                               with aliases (101); "-" an empty one
//   hidden                      the current form is hidden: form lists
//                               name it only when 1024 is added to the kind
//   defaultvui <name>           the current form's default view name
//   formprop <prop> <value>     a property of the current form: a decimal
//                               number is an integer, anything else a text
//   serverfile <name> <text>    a file kept on the server (escaped as char)
//   supportfile <type> <object> <second id> <file id> <content>
//                               a support file (escaped as char), its time
//                               1700000000; a get (68) logs "68 <type>
//                               <object> <file id> time" or "... contents"
//   failchunk <n>               every upload's n-th chunk is refused (8808)
//   emptyfirstpart              downloads of files start with an empty part
//                               that is not the last
//   vanish <proc> <entry id>    that entry of the current form is deleted
//                               once a call of the procedure was answered
//                               (an entry gone between two calls)
//   filterset <create|set> <field id> <value>  a filter of the current form
//                               assigns the value (a value text of the
//                               field's type) to the field of every entry a
//                               create or set stores
//   filterfail <create|set> <number> <text>  a filter of the current form
//                               refuses every create or set with that error
// Value texts by the field's data type:
//   numbers (1-3, 6-8, 13, 14, 40) and decimal (10): the number as text
//   char, diary, view, display: the rest of the line after one blank; \n,
//     \t, \\ and \xHH stand for their bytes
//   bytes: <byte-list type>:<hex digits>
//   attach: <name>:<content> is kept compressed, <name>=<content> plain (the
//     content escaped as a char value); <name>= is an empty attachment
//     (location type 0, no buffer)
//   currency: <value> <code> [<date> [<value> <code>]...], the pairs after
//     the date being the functional currencies
//   coords: <x>,<y> [<x>,<y>]...
// Statements of the server as a whole (stateserverinfo.cpp), anywhere:
//   info <item> <type> [<value>]  a server-information item (36), the value
//                               as a field value of the type; item 55 is
//                               "en_US.ISO8859-1" unless given
//   infolimit <n>               requests of more than n items are refused
//                               with message 123 alone
//   clock <seconds>             the server's time (item 116) is its clock
//                               at each request, that many seconds behind
//                               (negative: ahead); it takes the place of an
//                               "info 116"
//   verifyuser <a> <s> <c>      the three flags of the user check (32)
//   localized <type> <name> [@<time>] [<text>]  the text of a localized
//                               value (99, 114; both answer the time, else
//                               0); a request without one gets null;
//                               "bytes:<hex>" for the text is a byte list
//                               (data type 9) of those bytes
//   fail <proc> <number> [<first> [<last>]]  calls first to last of the
//                               procedure, counted from 1, are refused with
//                               that error alone (none given: every call;
//                               first alone: that call; last 0: every call
//                               from first on); a listing or multiple get
//                               answers its lists empty before the error;
//                               "also <number>" anywhere after the number
//                               adds a second error (appended text "more")
//   warn <proc> <number>        every one-part reply of the procedure that
//                               ends with an empty status list carries that
//                               warning
//   hold <proc> <ms>            every call of the procedure is answered that
//                               much later; its arrival logs "hold <proc>"
// Statements of users, groups and commands (stateadmin.cpp), anywhere:
//   group <id> <type> <category> <name>...  a group and its names (33)
//   user <name> <notify> [<email>]  a user (46)
//   sqlrow <type> <text>[|<type> <text>]...  a row every SQL statement
//                               answers (59), its cells as field values
//   sqlfor [<statement>]        the sqlrow lines below answer that
//                               statement alone (none given: every
//                               statement again); without rows it has none
//   sqlcount <n>                the match count SQL statements report
//                               (default: the rows)
//   process <status> [<output>]  what every process run answers (61)
//   processfor [<command>]      the process lines below answer the command
//                               that ends with that text alone (none given:
//                               every command again)
// Statements of workflow (stateworkflow.cpp), anywhere:
//   activelink <name> [<form>...] [order=<n>] [execute=<mask>] [field=<id>]
//              [control=<id>] [enable=<0|1>] [interval=<s>] [help=<text>]
//                               an active link attached to the forms, with
//                               its order, the events it runs on, its focus
//                               field, its control field ("On Control"
//                               runs it for that field only), whether
//                               it is enabled (default 1), the seconds
//                               between its runs (in exported definition
//                               text only) and its help text
//   filter <name> [<form>...], escalation <name> [<form>...]  the same
//   action <what>, elseaction <what>  an action of the active link or
//                               filter named last, on its if or else
//                               branch: "process <command>" (the rest of
//                               the line), "menu <menu>" (active links: set
//                               characteristics of field 536870913 to the
//                               menu), "guide <server> <guide>" (call guide);
//                               active links also "setprocess <field id>
//                               <command>" (Set Fields, the field from a
//                               process), "sql <server> <command>" (Direct
//                               SQL), "dde <service> <topic> <action>
//                               <item> [<command>]" (DDE) and "macro
//                               <name>[|<parameter>=<value>]... <text>" (a
//                               macro action; the text escaped as a char
//                               value, the parameters without blanks),
//                               "wait [<title>]" (a guide's Wait, the
//                               continue button's title), "opendialog
//                               <server> <form> [<window mode>]
//                               [in=<dialog field>:<opener field>]...
//                               [out=<opener field>:<dialog field>]..."
//                               (Open Dialog in that window mode, 0 when
//                               none, with a close box and no
//                               qualification; each in= value is a field
//                               of the opening window put into a field of
//                               the dialog as it opens, each out= value a
//                               field of the dialog put into a field of
//                               the opening window when the dialog is
//                               committed), "commit" (Commit Changes),
//                               "close" (Close Window, this window only)
//                               and "message <type> <number> <text>" (a
//                               Message: 0 note, 1 warning, 2 error, ...;
//                               the text as it is, not in the prompt bar);
//                               a form's definition text (export) carries
//                               them in its active link sections
// Workflow gets answer the forms and actions given here unless a set or
// create replaced them.
// Statements of containers (statecontainer.cpp), anywhere:
//   container <name> <type> [owner=<kind>[:<name>]]... [ref=<type>:<name>]...
//             [val=<type>:<integer>]... [time=<n>] [label=<text without blanks>]
//             [help=<text without blanks>] [description=<text without blanks>]
//                               (the texts escaped as char values)
//                               a container with its owners, its
//                               references to server objects (ref) and its
//                               external integer values (val), in their
//                               order; "@<label>" after a reference's name
//                               or value labels it (a guide's labels); a
//                               list whose owner filter holds an entry of
//                               kind 1 lists containers of every owner
// Form lists (11) answer the kind asked (0: every kind; 1024 added asks
// for hidden forms too) and log "11 type <the kind as asked>".
// Statements of alerts and application states (statealert.cpp,
// stateappstate.cpp), anywhere:
//   alertuser <user> <client address> <port>  a registration for alerts
//                               made before the test (102 to 104)
//   alertsend <how>             how alert messages are sent to a registered
//                               client (statealertsend.cpp): after each
//                               registration its first contact (source type
//                               3), and one message (type 1) per alert event
//                               created for its user. <how> is one of:
//     fragment <n>              sends of n bytes, apart in time
//     delay <ms>                a pause before every send
//     length <n>                the length field says n
//     close <bytes>             only that many bytes, then the sending ends
//     body <hex>                these bytes follow the header in place of
//                               the compressed text
//     twice                     every message over two connections at once
//     address <text>            the address the text carries ("-": an empty
//                               one) in place of the server's
//   appstates <name>...         the application state names (127); a state
//                               set (129) must be one of them
//   appstate <application> <state>  an application's current state (128)
// Statements of roles, ratio sets, entry points, candidates and active-link
// commands (staterole.cpp, statecandidate.cpp, statealsql.cpp), anywhere:
//   role <application> <id> <type> <name>  a role of an application (126)
//   ratioset <text>             a currency ratio set; the n-th time a request
//                               (123) asks for gets the n-th set
//   entrypoint <name> <type> <application> [<label>]  an entry point (125);
//                               its references are those of the container
//                               of its name (none without one); the name is
//                               escaped as a char value; the application
//                               "-" is none (no name, no label), one
//                               written <application>=<label> has that
//                               label (blanks not allowed; "App=" an empty
//                               one), any other "<application> label"
//   schemacandidate <type> <table> <key field or vendor>  an external table
//                               that can back a view (3) or vendor (5) form
//                               (106)
//   fieldcandidate <table> <column> <data type>  a column of such a table
//                               (107)
//   redirect <text>             116 and 117 answer with the status entry
//                               9100 and this text (taken as it is); several
//                               are sent in turn, the last again at the end
// Statements of definition export and import (stateexport.cpp), anywhere:
//   export <type> <name> <text>  the definition text of an item (escaped
//                               as char); an export joins the texts of the
//                               items it names, in their order
//   exportlayout <plain|headed|compressed>  the export data: the text, or
//                               the 8-byte header (compressed flag, byte
//                               count, big-endian) and the text as it is
//                               or compressed (default headed)
//   exportlength <n>            the byte count every header announces
//   exportemptylast             an export's parts end with an empty one
//   exportdelay <ms>            every export is answered that much later
//   An export of a held form (2), view (3, the tag naming it; the first
//   view for an empty tag) or its views (103) without an "export" text is
//   made from the held definitions and active links (statecacheexport.cpp);
//   a view export carries the view's own properties (the default-view flag
//   among them) and the display instances ("label", "displayprop") of the
//   fields shown in its views.
//   stat <code> <type> [<value>]  a server statistic (57)
//   fulltext <type> <value type> [<value>]  a full-text setting (54, 53
//                               sets them); type 2 lines add to its list
// Statements of the form-cache check (statecachecheck.cpp), anywhere after
// the definition they name; its refusal with 91 is "fail 94 91":
//   usercache <time>            the user-cache change time 94 answers
//                               (default 0; the group-change time is item 52)
//   stamp <kind> <name> <time>  the timestamp of a definition: kind form,
//                               activelink, menu or guide (a guide the
//                               server lacks is made, a container of type 1)
//   change <proc> <n> <kind> <name> <time|gone>  the same, or the
//                               definition deleted, once the n-th call of
//                               the procedure was answered
// Statements of logins (statelogin.cpp), anywhere; a login warning is
// "warn 32 <number>":
//   password <user> <text>      the user's password: a user check (32) of
//                               the user with another is refused with the
//                               login error
//   loginerror <number> <text>  that error (623 "Authentication failed"
//                               unless given)
//   connected <user>            the user is logged in elsewhere: user checks
//                               are refused with 9093 until one carries the
//                               take-over flag (option bit 0)
// Users and groups created and deleted (90 to 93) change the "user" and
// "group" lists; settings set (44) change the "info" items.
// Field 1 is the entry id: the state answers it from the entry itself.
// Fields 3 and 6, when a form has them, get the time of the entry's
// creation and of its last change unless a value is given.
//
// What the stateful mode answers from this state, in the records of the
// protocol version it plays (7 to 11: the 36-word control part below 11,
// the protocol-8 forms for 8 to 10, the protocol-7 forms for 7; a procedure
// the version lacks gets PROC_UNAVAIL):
//   entries       1-4, 37 (get, set, create, delete, merge), 80 (attachment
//                 chunks with the 8-byte header), 134 (bulk, 10 and 11);
//                 a get logs "1 get <form> <entry id>";
//                 set and create log "2 fields <id>:<data type>..." and
//                 "3 fields ..." of the values sent, in their order, set
//                 also "2 stamp <time>" of the time it was read at; a set
//                 whose time (other than 0) is older than the entry's last
//                 create or change is refused with 309
//   queries       5, 73 (compressed entry-list text at 10-11; below 10
//                 structured hits, whole hits to a part, then the matches
//                 and both joining words, 0), 6, 67, 135 (11 only), in parts
//                 with fresh cache ids and continuations; 5 and 73 log
//                 "5 <form> max ..." and "73 <form>", 73 also "73q <form>
//                 first <n> max <n> sort <id>:<order>... fields <id>:<width>...";
//                 every search (5, 73, 135) logs "qual <form> <text>", its
//                 qualification as statequal.cpp writes it ('<field id>',
//                 "<text>", numbers, NULL; "-" for none)
//   form lists    11 lists the forms holding every field id asked (all
//                 forms when none is asked)
//   definitions   7-11, 86 (forms), 12-15, 43, 56, 60, 79 (fields): only the
//                 parts the wanted mask asks for, only the parts whose change
//                 bit is set; update time, last-changed user and the change
//                 diary kept; unknown forms and fields refused; below 10
//                 without related forms, archive settings and the trailing
//                 word, indexes unnamed, table limits without sample names,
//                 the form list request without its property list; at 7
//                 also form kinds, mappings and limits of that protocol,
//                 names of 31 bytes in replies, no default view, no field
//                 ids in the form list, no time in the get of several
//                 fields (86, the get of several forms, from 8)
//   values        a field value of a data type the version lacks (12-14
//                 below 9; 37, 42, 43 at 7): garbage arguments
//   menus         16-20, 55 (a query on the form's entries; the log's
//                 "55 query <form> <server>" names the server the query
//                 names), 87, in the
//                 protocol-10 forms at every version but the delete and
//                 list requests, which have no option, name lists nor
//                 properties below 10; 108 (a server-side menu: the kept
//                 menu of its name; each request logged with its
//                 keyword, parameter and qualification counts), 118 (a
//                 data-dictionary menu: the forms' names)
//   lookups       101 (the forms of the list type, each with its alias; 8 to
//                 11)
//   views         62-66, 88 (below 10 asked by form names alone: every
//                 view of each); a set of a view the form lacks gets 388
//   files         45 (server files) and 68-72 (support files), in parts of
//                 the request's part size; uploads joined by continuation
//   workflow      21-25, 83 (filters), 38-42, 82 (active links), 48-52, 84
//                 (escalations), at 8 to 11: kept as created and changed,
//                 parts by the same masks as definitions; lists by form and
//                 changed-since time; the fixture's as above; an active
//                 link's create and set log "40 <name> forms <n> <form>..."
//                 and "39 <name> to <new name> mask <change mask> forms
//                 <n> <form>..." (the forms the request attaches)
//   containers    74-78, 85 at 8 to 11: kept as created and changed, parts
//                 by the same masks, owner objects always in a get,
//                 references of the asked types (the log's "74 reftypes
//                 <name> <type>..." line lists them, "74 wanted <name>
//                 <mask>" the parts asked); the fixture's as above
//   XML entries   119-122 (9 to 11) and bulk types 5-7: nothing is kept;
//                 create, set and get answer with a document declared
//                 encoding="UTF-8" holding the texts they sent (statexml.cpp
//                 shows it), delete with an empty status list
//   people        33 (groups), 46 (users), 59 (SQL rows), 61 (process);
//                 a command that starts with "+" is signed: the log says
//                 whether the signature holds the session's password
//   alerts        102, 103 (registrations by client address and port; an
//                 unknown one is refused with 8810), 104 (the users
//                 registered), 115 (the entries of the form of item 139
//                 that meet the qualification), at 8 to 11; alert events
//                 are entries (3)
//   app states    127-129 at 10 and 11 (an unknown application 8810, a
//                 state not among the names 8808)
//   id look-ups   132, 133 at 10 and 11: the ids of the entries of the
//                 form the name names (8801 for no such form)
//   applications  126 (roles of the application asked, all for none; 10 and
//                 11), 123 (ratio sets, 9 to 11), 125 (entry points of the
//                 applications asked, the optional lists by the wanted mask;
//                 10 and 11)
//   candidates    106, 107 (8 to 11)
//   active links  116, 117 (8 to 11): the rows and process result above,
//                 or the redirection
//   own processes 117 with a name starting with "*" (statecentral.cpp):
//                 "*ZorvicDeleteUserCentralFile" deletes the entry of the
//                 first form holding field 30006 that field 1 of the second
//                 value list names; "*ZorvicDeleteAlert" deletes the
//                 entry of the alert form (server information item 139)
//                 that field 0 of the second value list names (its
//                 delete's errors otherwise); "*ZorvicApplicationCommand"
//                 answers as any process; any other such name is an
//                 error (8810)
//   export        34 in parts of the request's part size; 35 and 124 (10
//                 and 11) joined by continuation, a compressed text
//                 inflated; an import keeps its text for every item it
//                 names, an un-import takes the items' texts away
//   cache check   94 from the held timestamps and counts
//                 (statecachecheck.cpp documents the answer and its log)
//   log mask      a request whose control part carries another log mask
//                 than the request before (0 at the start) logs "logmask
//                 <mask> proc <procedure>" first
//   session       36 (the fixture's items) and 97 (no encryption) and 47,
//                 unless the script answers them first; 32, 99 and 114
//                 from the fixture; 95 and 96 in the encryption mode;
//                 everything else as the script says
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <zlib.h>

#include "state.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

const struct {
  const char *name;
  uint32_t type;
} kTypeNames[] = {
    {"keyword", 1}, {"integer", 2}, {"real", 3}, {"char", 4}, {"diary", 5}, {"selection", 6},
    {"time", 7}, {"bitmask", 8}, {"bytes", 9}, {"decimal", 10}, {"attach", 11}, {"currency", 12},
    {"date", 13}, {"timeofday", 14}, {"trim", 31}, {"control", 32}, {"table", 33}, {"column", 34}, {"page", 35}, {"pageholder", 36}, {"attachpool", 37}, {"unsigned", 40}, {"coords", 41},
    {"view", 42}, {"display", 43},
};

bool TypeOf(const std::string &word, uint32_t *type) {
  for (const auto &t : kTypeNames)
    if (word == t.name || word == std::to_string(t.type)) {
      *type = t.type;
      return true;
    }
  return false;
}


bool Hex(const std::string &digits, Bytes *out) {
  if (digits.size() % 2) return false;
  for (size_t i = 0; i < digits.size(); i += 2) {
    char *end = nullptr;
    std::string two = digits.substr(i, 2);
    out->push_back(static_cast<uint8_t>(strtoul(two.c_str(), &end, 16)));
    if (*end) return false;
  }
  return true;
}

bool Number(const std::string &s, double *d) {
  char *end = nullptr;
  *d = strtod(s.c_str(), &end);
  return !s.empty() && *end == 0;
}

void Code(char *code, const std::string &s) { snprintf(code, sizeof(ZQCurrencyCodeType), "%s", s.c_str()); }

// Builds a value of type from its fixture text, allocated as decoding
// would allocate it.
bool ParseValue(uint32_t type, const std::string &text, ZQValueStruct *v) {
  v->dataType = type;
  double d = 0;
  std::istringstream in(text);
  switch (type) {
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY:
      v->u.charVal = strdup(Unescape(text).c_str());
      return true;
    case ZQDATA_TYPE_VIEW:
      v->u.viewVal = strdup(Unescape(text).c_str());
      return true;
    case ZQDATA_TYPE_DISPLAY:
      v->u.displayVal = strdup(Unescape(text).c_str());
      return true;
    case ZQDATA_TYPE_DECIMAL:
      v->u.decimalVal = strdup(text.c_str());
      return Number(text, &d);
    case ZQDATA_TYPE_REAL:
      v->u.realVal = d;
      return Number(text, &v->u.realVal);
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      if (!Number(text, &d)) return false;
      v->u.intVal = static_cast<int32_t>(d);
      return true;
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      if (!Number(text, &d)) return false;
      v->u.ulongVal = static_cast<uint32_t>(d);
      return true;
    case ZQDATA_TYPE_BYTES: {
      size_t colon = text.find(':');
      Bytes b;
      if (colon == std::string::npos || !Hex(text.substr(colon + 1), &b)) return false;
      auto *l = static_cast<ZQByteList *>(calloc(1, sizeof(ZQByteList)));
      l->type = static_cast<uint32_t>(strtoul(text.c_str(), nullptr, 10));
      l->numItems = static_cast<uint32_t>(b.size());
      l->bytes = static_cast<unsigned char *>(malloc(b.size() + 1));
      memcpy(l->bytes, b.data(), b.size());
      v->u.byteListVal = l;
      return true;
    }
    case ZQDATA_TYPE_ATTACH: {
      size_t sep = text.find_first_of(":=");
      if (sep == std::string::npos) return false;
      std::string content = Unescape(text.substr(sep + 1));
      Bytes data(content.begin(), content.end());
      if (text[sep] == ':') data = Compress(data);
      auto *a = static_cast<ZQAttachStruct *>(calloc(1, sizeof(ZQAttachStruct)));
      a->name = strdup(text.substr(0, sep).c_str());
      a->origSize = static_cast<int32_t>(content.size());
      a->compSize = static_cast<int32_t>(data.size());
      v->u.attachVal = a;
      if (data.empty()) return true;  // location type 0: an empty buffer
      a->loc.locType = ZQLOC_BUFFER;
      a->loc.u.buf.bufSize = static_cast<uint32_t>(data.size());
      a->loc.u.buf.buffer = static_cast<unsigned char *>(malloc(data.size()));
      memcpy(a->loc.u.buf.buffer, data.data(), data.size());
      return true;
    }
    case ZQDATA_TYPE_CURRENCY: {
      std::string value, code;
      double date = 0;
      if (!(in >> value >> code) || !Number(value, &d)) return false;
      auto *c = static_cast<ZQCurrencyStruct *>(calloc(1, sizeof(ZQCurrencyStruct)));
      v->u.currencyVal = c;
      c->value = strdup(value.c_str());
      Code(c->currencyCode, code);
      std::string word;
      if (in >> word && !Number(word, &date)) return false;
      c->conversionDate = static_cast<ZQTimestamp>(date);
      std::vector<std::pair<std::string, std::string>> funcs;
      while (in >> value >> code) funcs.emplace_back(value, code);
      if (funcs.empty()) return true;
      c->funcList.numItems = static_cast<uint32_t>(funcs.size());
      c->funcList.items = static_cast<ZQFuncCurrencyStruct *>(calloc(funcs.size(), sizeof(ZQFuncCurrencyStruct)));
      for (size_t i = 0; i < funcs.size(); i++) {
        c->funcList.items[i].value = strdup(funcs[i].first.c_str());
        Code(c->funcList.items[i].currencyCode, funcs[i].second);
      }
      return true;
    }
    case ZQDATA_TYPE_COORDS: {
      std::vector<ZQCoordStruct> points;
      std::string word;
      while (in >> word) {
        ZQCoordStruct p{};
        if (sscanf(word.c_str(), "%d,%d", &p.x, &p.y) != 2) return false;
        points.push_back(p);
      }
      auto *l = static_cast<ZQCoordList *>(calloc(1, sizeof(ZQCoordList)));
      v->u.coordListVal = l;
      l->numItems = static_cast<uint32_t>(points.size());
      l->items = static_cast<ZQCoordStruct *>(calloc(points.size() + 1, sizeof(ZQCoordStruct)));
      memcpy(l->items, points.data(), points.size() * sizeof(ZQCoordStruct));
      return true;
    }
    default: return false;
  }
}

// The fixture text of the n-th generated entry's value of a field.
std::string Generated(const Field &f, unsigned n) {
  std::string s = std::to_string(n);
  switch (f.type) {
    case ZQDATA_TYPE_REAL: return s + ".5";
    case ZQDATA_TYPE_CHAR: return (f.name.empty() ? "Value" : f.name) + " " + s;
    case ZQDATA_TYPE_DIARY: return "Diary " + s;
    case ZQDATA_TYPE_ENUM: return std::to_string(n % 3);
    case ZQDATA_TYPE_TIME: return std::to_string(1700000000 + 60 * n);
    case ZQDATA_TYPE_BITMASK: return std::to_string(n & 7);
    case ZQDATA_TYPE_BYTES: return "1:" + s + (s.size() % 2 ? "0" : "");
    case ZQDATA_TYPE_DECIMAL: return s + ".25";
    case ZQDATA_TYPE_ATTACH: return "file" + s + ".txt:Attachment " + s;
    case ZQDATA_TYPE_CURRENCY: return s + ".50 USD";
    case ZQDATA_TYPE_DATE: return std::to_string(2460000 + n);
    case ZQDATA_TYPE_TIME_OF_DAY: return std::to_string(60 * n % 86400);
    case ZQDATA_TYPE_ULONG: return std::to_string(10 * n);
    case ZQDATA_TYPE_COORDS: return s + "," + s;
    default: return s;
  }
}

}  // namespace

std::string Unescape(const std::string &s) {
  std::string out;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == 'x' && i + 2 < s.size()) {
      out += static_cast<char>(strtoul(s.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else out += c;
  }
  return out;
}

bool FixtureValue(const std::string &type, const std::string &text, Value *out) {
  uint32_t t = 0;
  ZQValueStruct v{};
  bool ok = TypeOf(type, &t) && ParseValue(t, text, &v);
  *out = Value(&v);
  return ok;
}

Bytes Compress(const Bytes &data) {
  Bytes out(8);
  out[0] = 0x1F, out[1] = 0x8C, out[2] = 2, out[3] = 0;
  for (int i = 0; i < 4; i++) out[4 + i] = static_cast<uint8_t>(data.size() >> (8 * i));
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  out.resize(8 + deflateBound(&z, data.size()));
  z.next_in = const_cast<Bytef *>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data() + 8;
  z.avail_out = static_cast<uInt>(out.size() - 8);
  deflate(&z, Z_FINISH);
  out.resize(8 + z.total_out);
  deflateEnd(&z);
  uLong crc = crc32(0, data.data(), static_cast<uInt>(data.size()));
  for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return out;
}

bool State::Load(const std::string &text, std::string *error) {
  std::istringstream lines(text);
  std::string line;
  Form *form = nullptr;
  Field *field = nullptr;
  Entry *entry = nullptr;
  for (int n = 1; std::getline(lines, line); n++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string word;
    auto fail = [&](const std::string &why) {
      *error = "fixture line " + std::to_string(n) + ": " + why + ": " + line;
      return false;
    };
    if (!(in >> word) || word[0] == '#') continue;
    if (word == "cacheid") {
      if (!(in >> cacheId_)) return fail("no number");
    } else if (word == "partsize") {
      if (!(in >> partSize_)) return fail("no number");
    } else if (word == "logvalues") {
      logValues_ = true;
    } else if (IsServerStatement(word)) {
      std::string why;
      if (!LoadServerStatement(word, in, &why)) return fail(why);
    } else if (IsAdminStatement(word)) {
      std::string why;
      if (!LoadAdminStatement(word, in, &why)) return fail(why);
    } else if (IsAlertStatement(word)) {
      std::string why;
      if (!LoadAlertStatement(word, in, &why)) return fail(why);
    } else if (IsContainerStatement(word)) {
      std::string why;
      if (!LoadContainerStatement(in, &why)) return fail(why);
    } else if (IsWorkflowStatement(word)) {
      std::string why;
      if (!LoadWorkflowStatement(word, in, &why)) return fail(why);
    } else if (IsAppStateStatement(word)) {
      std::string why;
      if (!LoadAppStateStatement(word, in, &why)) return fail(why);
    } else if (IsRoleStatement(word)) {
      std::string why;
      if (!LoadRoleStatement(word, in, &why)) return fail(why);
    } else if (IsCandidateStatement(word)) {
      std::string why;
      if (!LoadCandidateStatement(word, in, &why)) return fail(why);
    } else if (word == "redirect") {
      std::string text;
      std::getline(in >> std::ws, text);
      if (text.empty()) return fail("no text");
      redirects_.push_back(text);
    } else if (IsLoginStatement(word)) {
      std::string why;
      if (!LoadLoginStatement(word, in, &why)) return fail(why);
    } else if (IsExportStatement(word)) {
      std::string why;
      if (!LoadExportStatement(word, in, &why)) return fail(why);
    } else if (IsCacheCheckStatement(word)) {
      std::string why;
      if (!LoadCacheCheckStatement(word, in, &why)) return fail(why);
    } else if (word == "form") {
      std::string name;
      std::getline(in >> std::ws, name);
      if (name.empty() || forms_.count(name)) return fail("no name or a second form of the name");
      form = &forms_[name];
      form->name = name;
      field = nullptr;
      entry = nullptr;
    } else if (IsFormStatement(word)) {
      std::string why;
      if (!form || !LoadFormStatement(word, in, form, field, &why)) return fail(form ? why : "outside a form");
    } else if (IsLimitStatement(word)) {
      std::string why;
      if (!form || !LoadLimitStatement(word, in, field, &why)) return fail(form ? why : "outside a form");
    } else if (IsMenuStatement(word)) {
      std::string why;
      if (!LoadMenuStatement(word, in, form, &why)) return fail(why);
    } else if (!form) {
      return fail("outside a form");
    } else if (word == "field") {
      Field f;
      std::string type;
      if (!(in >> f.id >> type) || !TypeOf(type, &f.type) || form->fields.count(f.id))
        return fail("bad field");
      std::getline(in >> std::ws, f.name);
      form->fields[f.id] = f;
      field = &form->fields[f.id];
    } else if (word == "vanish") {
      Vanishing v;
      if (!(in >> v.proc >> v.entry)) return fail("no procedure or entry id");
      v.form = form->name;
      vanishing_.push_back(v);
    } else if (word == "filterset" || word == "filterfail") {
      std::string op, rest;
      if (!(in >> op) || (op != "create" && op != "set")) return fail("no create or set");
      if (word == "filterfail") {
        FilterRefusal f;
        f.onCreate = op == "create";
        if (!(in >> f.number)) return fail("no number");
        std::getline(in >> std::ws, f.text);
        form->filterRefusals.push_back(f);
      } else {
        FilterAssign f;
        f.onCreate = op == "create";
        if (!(in >> f.field) || !form->fields.count(f.field)) return fail("no field of the form");
        std::getline(in >> std::ws, rest);
        ZQValueStruct v{};
        if (!ParseValue(form->fields[f.field].type, rest, &v)) return fail("bad value");
        f.value = Value(&v);
        form->filterAssigns.push_back(f);
      }
    } else if (word == "kind") {
      uint32_t kind = 0;
      if (!(in >> kind)) return fail("no number");
      form->def.kind = Word(kind);
    } else if (word == "help" || word == "owner") {
      std::getline(in >> std::ws, word == "help" ? form->def.help : form->def.owner);
    } else if (word == "option" || word == "createmode") {
      if (!field || !(in >> (word == "option" ? field->option : field->createMode))) return fail("no field or number");
    } else if (word == "default") {
      std::string rest;
      std::getline(in >> std::ws, rest);
      ZQValueStruct v{};
      bool ok = field && ParseValue(field->type, rest, &v);
      Value owned(&v);
      if (!ok) return fail("no field or bad default");
      field->defaultValue = Code(xdr_ZQValueStruct, owned.get());
    } else if (word == "entry") {
      std::string id;
      if (!(in >> id)) id = form->NewId();
      if (id.size() > ZQ_MAX_ENTRYID_SIZE || form->entries.count(id)) return fail("bad entry id");
      if (id.find_first_not_of("0123456789") == std::string::npos)
        form->lastId = std::max<uint64_t>(form->lastId, std::stoull(id));
      entry = &form->entries[id];
      entry->id = id;
    } else if (word == "generate") {
      unsigned count = 0;
      if (!(in >> count)) return fail("no count");
      for (unsigned i = 1; i <= count; i++) {
        std::string eid = form->NewId();
        Entry &e = form->entries[eid];
        e.id = eid;
        for (const auto &[id, f] : form->fields) {
          ZQValueStruct v{};
          bool ok = id != 1 && ParseValue(f.type, Generated(f, i), &v);
          Value owned(&v);
          if (ok) e.values.emplace(id, std::move(owned));
        }
      }
      entry = nullptr;
    } else if (word.find_first_not_of("0123456789") == std::string::npos) {
      if (!entry) return fail("a value outside an entry");
      uint32_t id = static_cast<uint32_t>(std::stoul(word));
      auto f = form->fields.find(id);
      if (f == form->fields.end() || id == 1) return fail("no such field");
      std::string rest;
      if (in.get() == ' ') std::getline(in, rest);
      ZQValueStruct v{};
      if (rest.empty()) {
        entry->values[id] = Value();
        continue;
      }
      bool ok = ParseValue(f->second.type, rest, &v);
      Value owned(&v);
      if (!ok) return fail("bad value");
      entry->values[id] = std::move(owned);
    } else {
      return fail("unknown statement");
    }
  }
  return true;
}

}  // namespace testserver
