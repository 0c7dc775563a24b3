// What the server object tests share: a stateful test server holding one
// of each kind of object the picker lists and the finder relates (forms
// hidden, joined and archived, workflow with its actions, menus, groups,
// containers of kinds 1 to 5, mappings and pools), and a host that adds
// object kinds of its own.
#pragma once

#include <string>
#include <vector>

#include "../zqsfc/zfcserverfixture.h"
#include "zobjtypes.h"

namespace zobjtest {

// The server's version replaces the login fixture's.
inline std::string ServerObjects(const char* version = "7.0.1") {
  return std::string("info 4 char ") + version +
         "\n"
         "form Orders\nfield 1 char\nfield 8 char\nfield 536870913 char Status\ncharmenu StatusMenu\n"
         "archive 1 OrdersArchive\n"
         "form OrdersArchive\nfield 1 char\narchive 0 - Orders\n"
         "form Parts\nfield 1 char\n"
         "form OrderParts\njoinforms Orders Parts\n"
         "form Other\nfield 1 char\n"
         "form Secret\nhidden\n"
         "form Mapping Form\nfield 1 char\nfield 8 char\nfield 200 char\nfield 201 char\nfield 202 char\n"
         "field 203 char\n"
         // Each mapping: target form and server, source form and server.
         "entry\n8 MapA\n200 Remote\n201 far\n202 Orders\n203 zqhost\n"
         "entry\n8 MapB\n200 Elsewhere\n201 far\n202 Other\n203 zqhost\n"
         "entry\n8 MapC\n200 ORDERS\n201 ZQHOST.example.com\n202 X\n203 far\n"
         "entry\n8 MapD\n200 Z\n201 far\n202 Y\n203 far\n"
         "form My Pool\nfield 1 char\nfield 8 char\nentry\n8 Pool1\n"
         "menu StatusMenu\nitem Open=1\nmenu ALMenu\nitem a=1\nmenu UnusedMenu\nitem x=1\n"
         "querymenu OrderSearch Orders 8 1\nquerymenu OtherSearch Other 8 1\n"
         "activelink ALOrders Orders\naction menu ALMenu\naction guide @ GuideOrders\n"
         "action guide @ GuideOther\naction guide elsewhere GuideRemote\n"
         "activelink ALShared Orders Parts\n"
         "activelink ALParts Parts\n"
         "activelink ALOther Other\n"
         "activelink ALInGuide Orders\n"
         "filter FOrders Orders\naction process echo hi\naction process Distributed-Transfer MapB\n"
         "action process notify\naction process Distributed-Transfer MapD\n"
         "filter FParts Parts\n"
         "escalation EOrders Orders\n"
         "container GuideOrders 1 owner=2:Orders ref=5:ALOrders ref=5:ALInGuide ref=5:ALOther\n"
         "container GuideRemote 1 owner=2:Orders\n"
         "container GuideOther 1 owner=2:Other ref=5:ALOther\n"
         "container FGuideOrders 4 owner=2:Orders ref=3:FOrders\n"
         "container WSOrders 5 owner=2:Orders\n"
         "container AppOrders 2 owner=0 ref=2:Orders ref=2:Parts\n"
         "container PackAll 3 owner=0\n"
         "group 0 1 0 Public\ngroup 1 1 0 Administrator\ngroup 3 1 0 Submitter\n"
         "group 5 1 0 SubAdministrator\ngroup 7 1 0 Assignee\ngroup 60001 1 0 Dynamic\n"
         "group 100 1 0 Support\ngroup 101 1 0 Customize\n";
}

// The names of a list in its order.
inline std::vector<std::string> Names(CZQNameList* list) {
  std::vector<std::string> names;
  for (int i = 0; list && i < list->GetCount(); ++i) names.push_back(list->GetItem(i)->GetName());
  return names;
}

// A host that adds the kinds it is given, names each one's objects
// "<code>-<server>" and records the servers and codes it was asked for.
class TestOwner : public IServerObjectExtensionOwner {
 public:
  struct Kind {
    unsigned long code;
    const char* caption;
  };
  explicit TestOwner(std::initializer_list<Kind> kinds) : kinds(kinds) {}
  void GetServerObjectExtensionTypeList(CList<unsigned long>& codes, CZQNameList& names,
                                        CList<HICON>& icons) override {
    for (const Kind& k : kinds) {
      codes.AddTail(k.code);
      CZQNameType name(k.caption);
      names.Add(&name);
      icons.AddTail(nullptr);
    }
  }
  void GetServerObjectNameList(const char* server, unsigned long type, CZQNameList& names) override {
    asked.push_back(std::string(server) + " " + std::to_string(type));
    CZQNameType name((std::to_string(type) + "-" + server).c_str());
    names.Add(&name);
  }

  std::vector<Kind> kinds;
  std::vector<std::string> asked;
};

}  // namespace zobjtest
