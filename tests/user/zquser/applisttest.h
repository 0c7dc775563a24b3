// Fixture of the application-list field's tests: the form Home (fields
// 1575 and 1576) in a window of the session, whose workspace is also
// logged in to three more test servers: srv1 and srv2 of version 6 and
// srv3 of version 5 (whose entry points no list may ask for). The field's
// symbol is placed by hand; its document is read back through the DOM as
// lines, one per node ("?target data" for a processing instruction,
// "<indent>name attr=value..." for an element).
#pragma once

#include <msxml2.h>
#include <ole2.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "appcache.h"
#include "comptr.h"
#include "ctltest.h"
#include "formtest.h"
#include "usrapplist.h"
#include "zfcapp.h"
#include "zfcsession.h"

namespace applisttest {

// The connections' names: three names of this machine's loopback address
// (the test servers listen there only); the servers call themselves srv1,
// srv2 and srv3 (their host names).
inline const char* const kAddresses[] = {"127.0.0.1", "127.1", "127.0.1"};

// Sales on both servers, Support on srv1 in two runs with entry points of
// no application between them (a guide among them), a name needing
// escapes on srv2, and a version 5 server with entry points of its own.
inline const char kSrv1[] =
    "entrypoint NewOrder 3 Sales=Sales New Order\n"
    "entrypoint FindOrder 2 Sales=Sales Find Orders\n"
    "entrypoint Triage 1 Support= Triage Calls\n"
    "entrypoint New's 3 Support=\n"
    "entrypoint LooseNew 3 - New Order\n"
    "entrypoint Intake 1 -\n"
    "entrypoint Escalate 1 Support= Escalate\n"
    "container Triage 1 owner=1 ref=32:Step1\n"
    "container Intake 1 owner=1\n";
inline const char kSrv2[] =
    "entrypoint NewOrder 3 Sales=Sales New Order\n"
    "entrypoint Odd'\"\\\\\\x0d\\nOne 2 Billing=Billing Odd One\n";
inline const char kSrv3[] = "entrypoint Old 3 Legacy Old Form\n";

inline const char kHomeForm[] =
    "form Home\nfield 1 char Request ID\nfield 1575 char Applications\nfield 1576 char Servers\n"
    "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";

inline std::string Narrow(const wchar_t* w, UINT n)
{
  const int size = WideCharToMultiByte(CP_ACP, 0, w, int(n), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, w, int(n), out.data(), size, nullptr, nullptr);
  return out;
}
inline std::string Narrow(BSTR b) { return b ? Narrow(b, SysStringLen(b)) : std::string(); }

inline void Walk(IXMLDOMNode* node, int depth, std::vector<std::string>& lines)
{
  DOMNodeType type;
  BSTR name = nullptr;
  node->get_nodeType(&type);
  node->get_nodeName(&name);
  if (type == NODE_PROCESSING_INSTRUCTION) {
    VARIANT value;
    VariantInit(&value);
    node->get_nodeValue(&value);
    lines.push_back("?" + Narrow(name) + " " + (value.vt == VT_BSTR ? Narrow(value.bstrVal) : ""));
    VariantClear(&value);
  } else if (type == NODE_ELEMENT) {
    std::string line = std::string(size_t(depth) * 2, ' ') + Narrow(name);
    zq::ComPtr<IXMLDOMNamedNodeMap> attributes;
    long count = 0;
    if (SUCCEEDED(node->get_attributes(&attributes)) && attributes.p)
      attributes->get_length(&count);
    for (long i = 0; i < count; ++i) {
      zq::ComPtr<IXMLDOMNode> attribute;
      attributes->get_item(i, &attribute);
      BSTR key = nullptr;
      VARIANT value;
      VariantInit(&value);
      attribute->get_nodeName(&key);
      attribute->get_nodeValue(&value);
      line += " " + Narrow(key) + "=" + (value.vt == VT_BSTR ? Narrow(value.bstrVal) : "?");
      SysFreeString(key);
      VariantClear(&value);
    }
    lines.push_back(line);
  }
  SysFreeString(name);
  zq::ComPtr<IXMLDOMNode> child;
  node->get_firstChild(&child);
  while (child.p) {
    Walk(child.p, type == NODE_ELEMENT ? depth + 1 : depth, lines);
    IXMLDOMNode* next = nullptr;
    child->get_nextSibling(&next);
    child.p->Release();
    child.p = next;
  }
}

// The document as lines; "(unreadable)" when the DOM refuses the text.
inline std::vector<std::string> ReadDocument(const std::wstring& xml)
{
  CLSID id;
  zq::ComPtr<IXMLDOMDocument> document;
  VARIANT_BOOL loaded = VARIANT_FALSE;
  BSTR text = SysAllocStringLen(xml.data(), UINT(xml.size()));
  const bool ok = SUCCEEDED(CLSIDFromProgID(L"MSXML2.DOMDocument", &id)) &&
                  SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                                             reinterpret_cast<void**>(&document))) &&
                  SUCCEEDED(document->loadXML(text, &loaded)) && loaded == VARIANT_TRUE;
  SysFreeString(text);
  std::vector<std::string> lines;
  if (!ok)
    return {"(unreadable)"};
  Walk(document.p, 0, lines);
  return lines;
}

class AppListTest : public formtest::HostedFormTest {
protected:
  AppListTest() : HostedFormTest(1, "Home") {}
  std::string Fixture() const override { return std::string(formtest::kFields) + kHomeForm; }
  void SetUp() override
  {
    CoInitialize(nullptr);
    HostedFormTest::SetUp();
    app_.SetDefaultSession(qdk_.get());
    ::ShowWindow(::GetParent(view_->m_hWnd), SW_SHOWNA);
  }
  void TearDown() override
  {
    HostedFormTest::TearDown();
    app_.SetDefaultSession(nullptr);
    app_.SetCommandLineApplication("", "");
    ZQAppCache::Get().Clear();
    for (TestServer& s : servers_)
      s.Stop();
    CoUninitialize();
  }
  // The three servers; extra lines go to srv2's fixture.
  void StartServers(const std::string& srv2Extra = "")
  {
    const char* fixtures[] = {kSrv1, kSrv2, kSrv3};
    const std::string extra[] = {"", srv2Extra, ""};
    for (int i = 0; i < 3; ++i) {
      const std::string name = "srv" + std::to_string(i + 1);
      ASSERT_TRUE(servers_[size_t(i)].StartWithState(11, LoginFixture() + "info 4 char " + (i == 2 ? "5" : "6") +
                                                             ".0.0\ninfo 48 char " + name + "\ninfo 49 char " +
                                                             name + ".example.com\n" + fixtures[i] + extra[i]))
          << servers_[size_t(i)].error();
      Connect(kAddresses[i], servers_[size_t(i)].port());
    }
  }
  void Connect(const char* name, int port)
  {
    CZQSession& s = qdk_->GetWorkspace()->GetSession();
    ASSERT_TRUE(s.SetServerPort(name, port, 0));
    CZQServer* server = s.AddServer(s.NewServer(name, "Demo", "pw"));
    ASSERT_NE(server, nullptr);
    server->VerifyUser();
    server->SetConnected(true);
  }
  // Logs the connection out of the session.
  void Disconnect(const char* name)
  {
    CZQServerList& list = qdk_->GetWorkspace()->GetSession().GetServerList();
    for (int i = 0; i < list.GetCount(); ++i)
      if (std::string(list.GetItem(i)->GetServerName()) == name)
        return list.RemoveAt(i);
  }
  // The field's symbol, placed over the form and bound to field 1575.
  UsrAppListSymbol* AddList(RECT bounds = RECT{10, 10, 290, 190})
  {
    auto* symbol = new UsrAppListSymbol(view_, view_->GetSymbolList(), bounds, 0, 0);
    symbol->SetFieldId(1575);
    view_->GetSymbolList()->AddChild(symbol);
    Field(pDoc_, 1575).SetWindowLink(static_cast<SymbolBase*>(symbol));
    symbol->SetUserData(&Field(pDoc_, 1575));
    return symbol;
  }
  // The entry-point requests a server received.
  std::vector<std::string> Asked(int server) const { return servers_[size_t(server - 1)].OutputLines("125 "); }
  // The applications as "<server> <name> <label>: <entry> <type>, ...".
  static std::vector<std::string> Describe(const CApplicationList& list)
  {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) {
      const CApplicationItem& a = *list.GetItem(i);
      std::string line = std::string(a.GetServer().GetName()) + " " + a.GetName().GetName() + " " +
                         static_cast<const char*>(a.GetLabel()) + ":";
      for (int e = 0; e < a.GetEntryPoints().GetCount(); ++e)
        line += std::string(e ? ", " : " ") + a.GetEntryPoints().GetItem(e)->GetName().GetName() + " " +
                std::to_string(a.GetEntryPoints().GetItem(e)->GetType());
      out.push_back(line);
    }
    return out;
  }
  void SetPreference(const char* key, const char* value)
  {
    CUserPreferences* prefs = qdk_->GetWorkspace()->GetPreferences();
    for (int i = 0; i < CUserPreferences::kCount; ++i)
      if (prefs->GetItem(i).GetKey() == key)
        prefs->GetItem(i) = value;
  }

  ctltest::TestUserApp app_;
  std::array<TestServer, 3> servers_;
};

}  // namespace applisttest
