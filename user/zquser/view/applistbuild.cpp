// The application list of the application-list field from the servers:
// which servers and applications are asked (field 1576 and the command
// line's application, else every logged-in server of version 6 or later),
// the entry points each server gives, grouped into one item per
// application of a server, and the guides among them kept with the form's
// cached definition.
//
// Inside the names of field 1576 "\." and "\," are a literal period and
// comma; while the items are parsed they are held as the characters 1 and
// 2 and turned back before names are compared or sent.
#include <memory>

#include "appcache.h"
#include "appsessions.h"
#include "csadapter.h"
#include "csexpand.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "csschema.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "schemaview.h"
#include "startedfor.h"
#include "usrapplist.h"
#include "zfccontainer.h"
#include "zfccontlist.h"
#include "zfcsession.h"

namespace {

constexpr char kHeldPeriod = '\x01', kHeldComma = '\x02';

void Unhold(CGNString& text)
{
  text.Replace(kHeldPeriod, '.');
  text.Replace(kHeldComma, ',');
}

CGNString Trimmed(const CGNString& text)
{
  CGNString out;
  text.LeftRightTrim(out);
  return out;
}

// The text before the first period (all of it without one) and after it.
CGNString BeforePeriod(const CGNString& text)
{
  CGNString out;
  out.CopyUntil(text, '.');
  return out;
}
CGNString AfterPeriod(const CGNString& text)
{
  const char* period = strchr(text, '.');
  return CGNString(period ? period + 1 : "");
}

// Whether the name is the connection's host name or the name it reports.
bool NamesConnection(const CGNString& name, CZQServer& server)
{
  return name.IsEqualNoCase(server.GetHostName()) || name.IsEqualNoCase(server.GetReportedServerName());
}

const char* TextAt(const CGNStringList& list, int i)
{
  return i < list.GetCount() ? static_cast<const char*>(*list.GetItem(i)) : "";
}

}  // namespace

bool UsrAppListSymbol::ReadServerFilter(CGNStringList& servers, CGNStringList& pairs)
{
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CCSSchema* form = doc ? doc->GetSchema() : nullptr;
  CCSFieldInstance* field = form ? form->FindFieldInstance(kAppListFilterFieldId) : nullptr;
  CGNString text;
  if (field && field->GetValue() && !field->GetValue()->IsNull())
    field->GetValueText(text);
  if (text.IsEmpty())
    return false;
  CGNString expanded;
  ExpandFieldReferences(text, *form, false, false, expanded, false);
  expanded.Replace("\\.", "\x01");
  expanded.Replace("\\,", "\x02");
  CGNStringList items;
  expanded.Split(items, ',');
  for (int i = 0; i < items.GetCount(); ++i) {
    CGNString item = *items.GetItem(i);
    if (!strchr(item, '.')) {
      Unhold(item);
      servers.AddUnique(Trimmed(item));
    } else {
      servers.AddUnique(Trimmed(BeforePeriod(item)));
      pairs.AddUnique(Trimmed(item));
    }
  }
  return true;
}

bool UsrAppListSymbol::BuildApplicationList()
{
  // Every build starts afresh: a failed one leaves nothing behind for the
  // next, and no application is listed twice.
  m_applications.Free();
  CGNStringList servers, pairs;
  CStartedFor* started = GetStartedFor();
  const ZQAppCache& cached = ZQAppCache::Get();
  const bool bCommandLine = started && started->HasCommandLineApplication() && cached.HoldsProperty32779();
  if (bCommandLine) {
    servers.AddUnique(started->GetCommandLineServer());
    CGNString pair = started->GetCommandLineServer();
    pair += ".";
    pair += static_cast<const char*>(cached.GetName());
    pairs.AddUnique(pair);
  }
  const bool bFiltered = ReadServerFilter(servers, pairs);

  CAppSessions* sessions = GetAppSessions();
  CAppAdapter* session = sessions ? sessions->GetDefaultSession() : nullptr;
  CUserWorkspace* workspace = session ? session->GetWorkspace() : nullptr;
  if (!workspace)
    return false;
  CZQSession& api = workspace->GetSession();
  CZQServerList& connections = api.GetServerList();
  const CGNString user(workspace->GetUserName()), password(workspace->GetPassword());

  if (bCommandLine || bFiltered) {
    CGNStringList kept;
    for (int i = 0; i < servers.GetCount(); ++i) {
      CGNString name = *servers.GetItem(i);
      Unhold(name);
      bool bKeep = false;
      for (int c = 0; c < connections.GetCount(); ++c) {
        if (!NamesConnection(name, *connections.GetItem(c)))
          continue;
        CZQServer* found = api.FindServer(name, user, password);
        bKeep = found && found->GetMajorVersion() >= 6;
      }
      if (bKeep)
        kept.AddUnique(BeforePeriod(name));
    }
    servers = kept;
  } else {
    servers.Free();
    for (int c = 0; c < connections.GetCount(); ++c)
      if (connections.GetItem(c)->GetMajorVersion() > 5)
        servers.AddUnique(CGNString(connections.GetItem(c)->GetServerName()));
  }

  int32_t referenceType = 1;
  ZQReferenceTypeList referenceTypes{1, &referenceType};
  CUserPreferences* prefs = workspace->GetPreferences();
  const CZQNameType displayTag(prefs ? static_cast<const char*>(prefs->DefSchemaView) : "");
  const bool bShowHidden = prefs && prefs->Admin_ShowHiddenSchemas == "1";

  for (int s = 0; s < servers.GetCount(); ++s) {
    CZQServer* server = api.FindServer(*servers.GetItem(s), user, password);
    if (!server)
      continue;
    const bool bHidden = (server->IsAdministrator() || server->IsSubAdministrator()) && bShowHidden;
    if (!server->IsConnected())
      continue;
    CZQNameList applications;
    for (int p = 0; p < pairs.GetCount(); ++p) {
      CGNString pairServer = Trimmed(BeforePeriod(*pairs.GetItem(p)));
      Unhold(pairServer);
      if (!NamesConnection(pairServer, *server))
        continue;
      CGNString name = Trimmed(AfterPeriod(*pairs.GetItem(p)));
      Unhold(name);
      CZQNameType application(name);
      applications.Add(&application);
    }
    CZQNameList names, ownerApplications;
    CGNStringList labels, ownerLabels;
    ZQUnsignedIntList types{};
    CZQNameListList owners;
    CZQContainerList containers;
    CZQStatusList status;
    const bool bOk = server->GetMultipleEntryPoints(applications, &referenceTypes, displayTag, bHidden, names,
                                                    labels, types, owners, ownerApplications, ownerLabels,
                                                    containers, status);
    if (bOk) {
      const CZQNameType serverName(server->GetServerName());
      for (int i = 0; i < names.GetCount(); ++i) {
        const CZQNameType owner(i < ownerApplications.GetCount() ? ownerApplications.GetItem(i)->GetName() : "");
        CApplicationItem* item = m_applications.Find(owner, serverName);
        if (!item && m_applications.AddItem(CApplicationItem(owner, CGNString(TextAt(ownerLabels, i)), serverName)))
          item = m_applications.GetItem(m_applications.GetCount() - 1);
        const uint32_t type = uint32_t(i) < types.numItems ? types.items[i] : 0;
        const CZQNameList noOwners;
        if (!item || !item->AddEntryPoint(CEntryPointItem(*names.GetItem(i), CGNString(TextAt(labels, i)), type,
                                                          i < owners.GetCount() ? *owners.GetItem(i) : noOwners))) {
          FreeZQUnsignedIntList(&types, false);
          return false;
        }
      }
      CacheEntryPointGuides(containers, *server);
    }
    FreeZQUnsignedIntList(&types, false);
    if (!bOk)
      return false;
  }
  return true;
}

void UsrAppListSymbol::CacheEntryPointGuides(CZQContainerList& containers, CZQServer&)
{
  CMDIFormDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* session = doc ? doc->GetSession() : nullptr;
  CUserWorkspace* workspace = session ? session->GetWorkspace() : nullptr;
  CZQServer* formServer = workspace ? workspace->GetServer(doc->GetServerName().GetName()) : nullptr;
  CCSSchemaFactory* factory = formServer ? session->GetSchemaFactory(formServer, nullptr) : nullptr;
  if (!factory)
    return;
  CCSSchemaDef* definition =
      factory->GetList().FindSchema(doc->GetFormName(), doc->GetServerName().GetName(), "", false, false, false,
                                    nullptr);
  if (!definition)
    return;
  for (int i = 0; i < containers.GetCount(); ++i) {
    CZQContainer* container = containers.GetItem(i);
    // A guide already there is kept as it is.
    if (container && container->GetContainerType() == kEntryGuide)
      definition->AddContainer(container);
  }
}
