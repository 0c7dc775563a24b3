// The Direct SQL, DDE and automation actions: the SQL command on the
// window's server with the values quoted or refused, the rows thrown away;
// the DDE transaction traced in six parts and its failure told briefly to
// every user; automation objects made once per class id in a list and
// again after a failed call, fields sent as their texts ("???" for one the
// window lacks) and results that cannot be converted refused.
#include "csalfixture.h"
#include "testpaths.h"
#include "cssettest.h"
#include "osdde.h"
#include "zfcautomation.h"

#include <objbase.h>

namespace csalexternaltest {

const char kTestAuto[] = "{72179EDE-E003-4051-AE93-6C90D838C1EC}";
const char kIDispatch[] = "{00020400-0000-0000-C000-000000000046}";

class ExternalActionTest : public SetFieldsRunTest {
protected:
  void Start(const std::string& extra = "")
  {
    StartWindow(extra);
    for (WorkflowReach reach : {WorkflowReach::kDDE, WorkflowReach::kAutomation})
      ASSERT_TRUE(WriteConsentSetting(host_->GetWorkspace()->GetUserIniPath(), "localhost", reach,
                                      ConsentSetting::kAlways));
  }
  bool Run(CZQActionStruct& action, uint32_t version = 0) { return RunAction(action, status_, version); }
  // The trace lines of the action, after the dispatcher's own.
  std::vector<std::string> ActionLines() const
  {
    std::vector<std::string> out;
    for (const std::string& s : actionTrace_)
      if (s.rfind("           ", 0) == 0)
        out.push_back(s);
    return out;
  }
  static CZQActionStruct SQL(const char* pszServer, const char* pszCommand)
  {
    ZQSQLStruct s{};
    snprintf(s.server, sizeof s.server, "%s", pszServer);
    s.command = const_cast<char*>(pszCommand);
    CZQActionStruct a;
    a.SetSQL(CZQSQLStruct(s));
    return a;
  }

};

TEST_F(ExternalActionTest, DirectSQLOnTheWindowsServerChangesNothing)
{
  Start("sqlrow 4 row one\nsqlrow 4 row two\n");
  fields().FindField(8)->SetValueFromText("it's", 1);
  fields().FindField(kCount)->SetValueFromText("5", 1);
  CZQActionStruct sql = SQL("@", "UPDATE t SET a = '$8$' WHERE b = $536870913$");
  EXPECT_TRUE(Run(sql)) << StatusOf(status_);
  const std::vector<std::string> ran = server_.OutputLines("59 max 0 ");
  ASSERT_EQ(1u, ran.size());
  EXPECT_NE(std::string::npos, ran[0].find("UPDATE t SET a = 'it''s' WHERE b = 5")) << ran[0];
  EXPECT_TRUE(Traced(14, "Server: localhost")) << ActionTrace();
  EXPECT_TRUE(Traced(14, "SQL: UPDATE t SET a = 'it''s' WHERE b = 5")) << ActionTrace();
  EXPECT_TRUE(window_->calls.empty());

  // A value outside quotes that is no number is refused before anything
  // is sent.
  fields().FindField(kFixed)->SetValueFromText("1 OR 1=1", 1);
  CZQActionStruct hostile = SQL("@", "DELETE FROM t WHERE b = $536870916$");
  EXPECT_FALSE(Run(hostile));
  EXPECT_EQ("2/26408 ", StatusCodes(status_));
  EXPECT_EQ(1u, server_.OutputLines("59 max 0 ").size());

  // No connection: the trace only.
  CZQActionStruct away = SQL("nowhere", "SELECT 1");
  EXPECT_FALSE(Run(away));
  EXPECT_TRUE(Traced(17, "**** Error (internal) while performing active link action")) << ActionTrace();
  EXPECT_EQ(0, status_.GetCount());
}

TEST_F(ExternalActionTest, DirectSQLFromSixSendsTheReference)
{
  Start();
  fields().FindField(8)->SetValueFromText("now", 1);
  CZQActionStruct sql = SQL("@", "7\\3\\ref\\11\\12\\-13\\10\\1\\1\\4\\1\\a\\\\12\\1\\8\\4\\3\\old\\\\");
  EXPECT_TRUE(Run(sql, 6)) << StatusOf(status_);
  const std::vector<std::string> calls = server_.OutputLines("116 ref ");
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(0u, calls[0].find("11 12 time -13 keywords 1 parameters 1 max 0")) << calls[0];
  EXPECT_TRUE(Traced(14, "SQL: ref command")) << ActionTrace();
}

TEST_F(ExternalActionTest, DDEActionTracesItsParts)
{
  Start("verifyuser 1 0 0\n");
  fields().FindField(8)->SetValueFromText("x", 1);
  CZQActionStruct dde;
  dde.SetDDE("ZQTESTDDE", "T$8$", "item", 4, "", "[cmd]");
  EXPECT_FALSE(Run(dde));
  EXPECT_EQ((std::vector<std::string>{"              Service - ZQTESTDDE", "              Topic - Tx",
                                      "              Action - DDE unrecognized xaction type",
                                      "              Path to Program - ", "              Command - [cmd]",
                                      "              Item - item"}),
            ActionLines());
  // The code went to the DDE client as it stands, which refused it.
  ASSERT_EQ(1u, host_->calls.size());
  EXPECT_EQ("ShowMessage 2 DDE Active Link.\r\n\r\nDDE action failed: DDE unrecognized xaction type",
            host_->calls[0]);
  EXPECT_EQ("2/26274 ", StatusCodes(status_));
  EXPECT_STREQ("The DDE action of active link L to service ZQTESTDDE failed.", status_.GetItem(0)->GetMessageText());
}

TEST_F(ExternalActionTest, DDEFailureTellsOtherUsersBriefly)
{
  Start();
  CZQActionStruct dde;
  dde.SetDDE("ZQNOSUCHSERVICE", "T", "", OS_DDE_EXECUTE, "", "[cmd]");
  EXPECT_FALSE(Run(dde));
  EXPECT_TRUE(host_->calls.empty());
  EXPECT_EQ("2/26274 ", StatusCodes(status_));

  // Without the capability: one trace line, and the list goes on.
  host_->GetWorkspace()->GetCapabilities().Switch(2, false);
  EXPECT_TRUE(Run(dde));
  EXPECT_EQ((std::vector<std::string>{"            DDE action - not supported"}), ActionLines());
  EXPECT_EQ(0, status_.GetCount());
}

class AutomationActionTest : public ExternalActionTest {
protected:
  static void SetUpTestSuite()
  {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string key = std::string("CLSID\\") + kTestAuto + "\\InprocServer32";
    const std::string dll = zqtest::BesideTest("zqautotest.dll");
    RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, dll.c_str(), DWORD(dll.size()));
  }
  static void TearDownTestSuite()
  {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kTestAuto).c_str());
    CoUninitialize();
  }
  void TearDown() override
  {
    engine().ReleaseAutomationObjects();
    ExternalActionTest::TearDown();
  }

  struct Parm {
    uint32_t type;
    ZQInternalId fieldId;  // 0: the integer value
    int32_t value;
  };
  // One method into the field (0: none).
  static CZQActionStruct Automation(const char* pszMethod, uint32_t type, ZQInternalId resultField,
                                    std::vector<Parm> parms)
  {
    std::vector<ZQCOMMethodParmStruct> items(parms.size());
    for (size_t i = 0; i < parms.size(); ++i) {
      items[i].parmType = parms[i].type;
      if (parms[i].fieldId) {
        items[i].parmValue.valueType = ZQCOM_VALUE_TYPE_FIELDID;
        items[i].parmValue.u.fieldId = parms[i].fieldId;
      } else {
        items[i].parmValue.valueType = ZQCOM_VALUE_TYPE_VALUE;
        items[i].parmValue.u.value.dataType = ZQDATA_TYPE_INTEGER;
        items[i].parmValue.u.value.u.intVal = parms[i].value;
      }
    }
    ZQCOMMethodStruct method{};
    method.methodName = const_cast<char*>(pszMethod);
    method.methodIId = const_cast<char*>(kIDispatch);
    method.methodType = type;
    if (resultField) {
      method.methodValue.valueType = ZQCOM_VALUE_TYPE_FIELDID;
      method.methodValue.u.fieldId = resultField;
    }
    method.parameterList = {uint32_t(items.size()), items.empty() ? nullptr : items.data()};
    ZQAutomationStruct api{};
    api.clsId = const_cast<char*>(kTestAuto);
    api.methodList = {1, &method};
    CZQActionStruct a;
    a.SetAutomation(CZQAutomationStruct(api));
    return a;
  }
};

TEST_F(AutomationActionTest, OneObjectPerClassIdUntilACallFails)
{
  Start("verifyuser 1 0 0\n");
  fields().FindField(kCount)->SetValueFromText("5", 1);
  CZQActionStruct add = Automation("Add", VT_I4, 8, {{VT_I4, kCount, 0}, {VT_I4, 0, 2}});
  EXPECT_TRUE(Run(add)) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"8=7"}), Sets());
  EXPECT_TRUE(Run(add));
  EXPECT_EQ(1u, engine().GetAutomationObjects().size());

  CZQActionStruct fail = Automation("Fail", VT_I4, 0, {});
  EXPECT_FALSE(Run(fail));
  EXPECT_TRUE(engine().GetAutomationObjects().empty());
  EXPECT_EQ("2/26275 ", StatusCodes(status_));
  ASSERT_EQ(1u, host_->calls.size());
  EXPECT_EQ(0u, host_->calls[0].find("ShowMessage 2 OLE Automation Active Link.")) << host_->calls[0];
  EXPECT_EQ(0u, ActionLines().at(0).find("           Execution of Invoke failed - ")) << ActionTrace();

  EXPECT_TRUE(Run(add));
  EXPECT_EQ(1u, engine().GetAutomationObjects().size());
}

// The object made by the first action keeps the name the second reads.
TEST_F(AutomationActionTest, MissingFieldGoesAsQuestionMarks)
{
  Start();
  CZQActionStruct put = Automation("Name", 0x0A00 | VT_EMPTY, 0, {{VT_BSTR, 999, 0}});
  EXPECT_TRUE(Run(put)) << StatusOf(status_);
  CZQActionStruct get = Automation("Name", 0x0B00 | VT_BSTR, 8, {});
  EXPECT_TRUE(Run(get)) << StatusOf(status_);
  EXPECT_EQ((std::vector<std::string>{"8=???"}), Sets());

  // A failed call: a user who is no administrator reads the brief error.
  CZQActionStruct fail = Automation("Fail", VT_I4, 0, {});
  EXPECT_FALSE(Run(fail));
  EXPECT_TRUE(host_->calls.empty());
  EXPECT_STREQ("The automation action of active link L ({72179EDE-E003-4051-AE93-6C90D838C1EC}) failed.",
               status_.GetItem(0)->GetMessageText());
}

TEST_F(AutomationActionTest, UnmappedResultStopsTheList)
{
  Start("verifyuser 1 0 0\n");
  // Child returns an object, which no field takes.
  CZQActionStruct child = Automation("Child", VT_DISPATCH, 8, {});
  EXPECT_FALSE(Run(child));
  EXPECT_TRUE(Sets().empty());
  ASSERT_EQ(1u, host_->calls.size());
  EXPECT_EQ("ShowMessage 2 OLE Automation Active Link.\r\n\r\nFailed to covert to the destination Field type."
            "The OLE return type cannot be mapped to the set field type.",
            host_->calls[0]);
}

}  // namespace csalexternaltest
