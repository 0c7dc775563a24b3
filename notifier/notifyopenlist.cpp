// Opening the alert list: in the user client through its automation
// object (one that runs for the same user is reused, logged in when it has
// no session), or on the web, a browser window posting the user's login to
// the web client of the "Web Server" setting's server.
#include <objbase.h>

#include <cstring>

#include "afxdisp.h"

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

// The user client's automation object and the members used.
const wchar_t kUserClientProgId[] = L"VUZevavo.Vida";
constexpr DISPID kHasDefaultSession = 8;
constexpr DISPID kGetUser = 12;
constexpr DISPID kLogin2 = 13;
constexpr DISPID kOpenNotificationList = 14;
const VARTYPE kNoParams[] = {0};
const VARTYPE kOneNumber[] = {VT_I4, 0};
const VARTYPE kTwoTexts[] = {VT_BSTR, VT_BSTR, 0};
const VARTYPE kTextOut[] = {VT_BSTR | VT_BYREF, 0};

void ShowCodeMessage(UINT id, HRESULT code) {
  CString text;
  text.Format(LoadText(id), unsigned(code));
  AfxMessageBox(text);
}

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
  if (app->m_nOpenList != 0) {
    app->OpenAlertListOnWeb();
    return;
  }
  // A user client that fails the calls before the login is reported like
  // a failed login instead of ending the program.
  try {
    app->OpenAlertListByAutomation("", "");
  } catch (const COleDispatchException&) {
    AfxMessageBox(IDS_ALERT_LOGIN_FAILED);
  } catch (const COleException& e) {
    ShowCodeMessage(IDS_ALERT_LOGIN_FAILED_CODE, e.m_sc);
  }
}

void CNotifierApp::OpenAlertListByAutomation(const char* first, const char* second) {
  // The user client may hold the call with boxes of its own: alerts that
  // come meanwhile wait for their popup until the call and its report are
  // over.
  struct ModalState {
    CNotifierApp* app;
    ~ModalState() { app->LeaveModalState(); }
  } modal{this};
  EnterModalState();
  CWaitCursor wait;
  CLSID clsid;
  HRESULT hr = CLSIDFromProgID(kUserClientProgId, &clsid);
  if (FAILED(hr)) {
    ShowCodeMessage(IDS_ALERT_NO_CLSID, hr);
    return;
  }
  COleDispatchDriver driver;
  AfxBindRunningObject(driver, clsid);
  if (driver.m_lpDispatch) {
    // A user client logged in as somebody else is left alone.
    CString user;
    driver.InvokeHelper(kGetUser, DISPATCH_METHOD, VT_EMPTY, nullptr, kTextOut, &user);
    if (strcmp(user, m_user) != 0) driver.ReleaseDispatch();
  }
  if (!driver.m_lpDispatch) {
    COleException error;
    if (!driver.CreateDispatch(clsid, &error)) {
      ShowCodeMessage(IDS_ALERT_CREATE_FAILED, error.m_sc);
      return;
    }
  }
  long hasSession = 0;
  driver.InvokeHelper(kHasDefaultSession, DISPATCH_METHOD, VT_I4, &hasSession, kNoParams);
  if (!hasSession) {
    try {
      long session = 0;
      driver.InvokeHelper(kLogin2, DISPATCH_METHOD, VT_I4, &session, kOneNumber, 1L);
    } catch (const COleDispatchException&) {
      AfxMessageBox(IDS_ALERT_LOGIN_FAILED);
      return;
    } catch (const COleException& e) {
      ShowCodeMessage(IDS_ALERT_LOGIN_FAILED_CODE, e.m_sc);
      return;
    }
  }
  try {
    driver.InvokeHelper(kOpenNotificationList, DISPATCH_METHOD, VT_EMPTY, nullptr, kTwoTexts, first, second);
  } catch (const COleDispatchException& e) {
    if (e.m_strDescription.IsEmpty()) {
      AfxMessageBox(IDS_ALERT_LOAD_FAILED);
    } else {
      CString text;
      text.Format(LoadText(IDS_ALERT_OPEN_FAILED), static_cast<const char*>(e.m_strDescription));
      AfxMessageBox(text);
    }
  } catch (const COleException& e) {
    ShowCodeMessage(IDS_ALERT_LOAD_FAILED_CODE, e.m_sc);
  }
  // The user client keeps running, logged in.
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
