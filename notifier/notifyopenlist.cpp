// Opening the alert list: on the web, a browser window posting the user's
// login to the web client of the "Web Server" setting's server.
#include <cstring>

#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "zfcserver.h"
#include "zqadmin.h"
#include "zqapi.h"
#include "zqschema.h"
#include "zutils.h"

namespace {

constexpr uint32_t kWebAddressItem = 158;
constexpr uint32_t kWebFormSchemaType = 1024;
constexpr ZQInternalId kWebFormField = 706;
const char kServletPath[] = "/servlet/ViewFormServlet";

// Item 158 when it came back alone as text; empty otherwise.
CString WebAddress(ZQControlStruct* control, bool* failed) {
  uint32_t item = kWebAddressItem;
  ZQServerInfoRequestList request{1, &item};
  ZQServerInfoList info{};
  ZQStatusList status{};
  *failed = ZQGetServerInfo(control, &request, &info, &status) >= ZQRETURN_ERROR;
  CString address;
  if (!*failed && info.numItems == 1 && info.items[0].value.dataType == ZQDATA_TYPE_CHAR && info.items[0].value.u.charVal)
    address = info.items[0].value.u.charVal;
  FreeZQServerInfoList(&info, FALSE);
  FreeZQStatusList(&status, FALSE);
  return address;
}

// The first form holding field 706: the form the web client opens.
CString WebForm(ZQControlStruct* control) {
  ZQInternalId field = kWebFormField;
  ZQInternalIdList fields{1, &field};
  ZQNameList names{};
  ZQStatusList status{};
  CString form;
  if (ZQGetListSchema(control, 0, kWebFormSchemaType, nullptr, &fields, nullptr, &names, &status) < ZQRETURN_ERROR &&
      names.numItems > 0)
    form = names.items[0];
  FreeZQNameList(&names, FALSE);
  FreeZQStatusList(&status, FALSE);
  return form;
}

CString Encoded(const char* text) {
  CString value(text);
  ZEncodeURL(&value, 1);
  return value;
}

}  // namespace

void CMainFrame::OnOpenAlertList() {
  CNotifierApp* app = NotifierApp();
  if (app->m_nOpenList != 0) app->OpenAlertListOnWeb();
}

void CNotifierApp::OpenAlertListOnWeb() {
  CZQServer* server = m_session.GetServer(CGNString(m_webServer), CGNString(m_user), CGNString(m_password));
  if (!server) return;
  CString notConfigured;
  notConfigured.Format(LoadText(IDS_ALERT_WEB_NOT_CONFIGURED), static_cast<const char*>(m_webServer));
  bool failed = false;
  CString address = WebAddress(server->GetControl(), &failed);
  if (failed || address.IsEmpty()) {
    AfxMessageBox(notConfigured);
    return;
  }
  char last = static_cast<const char*>(address)[address.GetLength() - 1];
  if (last == '/' || last == '\\') address = CString(static_cast<const char*>(address), address.GetLength() - 1);
  CString form = WebForm(server->GetControl());
  if (form.IsEmpty()) {
    AfxMessageBox(notConfigured);
    return;
  }
  CString data;
  data.Format("username=%s&pwd=%s&form=%s&server=%s&mode=Query", static_cast<const char*>(Encoded(m_user)),
              static_cast<const char*>(Encoded(m_password)), static_cast<const char*>(Encoded(form)),
              static_cast<const char*>(Encoded(m_webServer)));
  // The result is not acted on: the browser reports its own failures.
  m_pfnNavigateByPost(address + kServletPath, data, nullptr);
}
