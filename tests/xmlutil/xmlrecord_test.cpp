// The XML calls in a recorded session: each call writes its command into
// the command file and its block into the result log, as the other calls
// do; a failing call prints no outputs; a pool's connection and a lock
// block's key show only as the placeholder, and a document's text not at
// all (it may hold them); a call without a session
// records nothing. Both files are compared with their golden texts. Run
// privately by xmlutil_test.cpp's driver, beside a copy of the library.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../api/logfiles.h"
#include "privaterun.h"
#include "testpaths.h"
#include "xmlcases.h"
#include "zqapi.h"

namespace xmlrecordtest {

const char kDocument[] =
    "<zqdocument><dsoPool name=\"Pool\"><enabled>1</enabled><threadCount>4</threadCount>"
    "<connection>DSN=x;PWD=secret</connection></dsoPool>"
    "<lockBlock><lockKey>key</lockKey><lockType>2</lockType></lockBlock>"
    "<entryCall call=\"deleteEntry\"><form>F</form><entryId><id>000000000000001</id></entryId>"
    "<option>1</option></entryCall></zqdocument>";

const std::string kCommands =
    "#\n# ZQSetDSOPoolToXML\n#\nxsdp\nPool\nT\n1\n\n0\nF\n1\n0\n4\n****\nT\nhelp\n5\nT\nDemo\nF\nF\nF\n"
    "#\n# ZQSetFilterToXML\n#\nxsf\nFilter\nT\n1\n\n0\nT\nBlock\n7\n0\nF\n2\n1\nF\nF\nF\nF\n0\nF\nF\nF\nF\n"
    "#\n# ZQParseXMLDocument\n#\nxpd\nT\n1\n\nF\nF\n"
    "#\n# ZQGetDSOPoolFromXML\n#\nxgdp\nPool\nT\n"
    "#\n# ZQGetLockBlockFromXML\n#\nxglb\nT\n"
    "#\n# ZQGetFilterFromXML\n#\nxgf\nMissing\nT\n"
    "#\n# ZQPullDeleteEntryFromXML\n#\nxplde\nT\n1\n\n";

const std::string kResults =
    "\n   ZQSetDSOPoolToXML results\nReturn Code: OK\nStatus List: 0 items\n"
    "\n   ZQSetFilterToXML results\nReturn Code: OK\nStatus List: 0 items\n"
    "\n   ZQParseXMLDocument results\nReturn Code: OK\nObject List: 1 items\n   Object: 30 deleteEntry\n"
    "Status List: 0 items\n"
    "\n   ZQGetDSOPoolFromXML results\nReturn Code: OK\nEnabled: 1\nThread Count: 4\nConnection: ****\n"
    "Status List: 0 items\n"
    "\n   ZQGetLockBlockFromXML results\nReturn Code: OK\nLock Key: ****\nLock Type: 2\nObject List: 0 items\n"
    "Status List: 0 items\n"
    "\n   ZQGetFilterFromXML results\nReturn Code: ERROR\nStatus List: 1 items\nStatus Struct:\n"
    "   Message type: ERROR\n   Message number: 9953\n"
    "   Message: The XML document does not hold the object asked for\n   Appended: Missing\n"
    "\n   ZQPullDeleteEntryFromXML results\nReturn Code: OK\nSchema: F\nEntry Id: 000000000000001\nOption: 1\n"
    "Status List: 0 items\n";

PRIVATE_TEST(XMLLibraryChild, CallsOfARecordedSessionWriteTheirRows) {
  std::string commands = zqtest::ScratchDir() + "\\xmlcmd.log", results = zqtest::ScratchDir() + "\\xmlres.log";
  DeleteFileA(commands.c_str());
  DeleteFileA(results.c_str());
  SetEnvironmentVariableA("ZQAPILOGGING", "1");
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitializationWithLogs(&control, commands.c_str(), results.c_str(), 0, &status), 0);
  SetEnvironmentVariableA("ZQAPILOGGING", nullptr);

  Output out;
  ASSERT_EQ(ZQSetDSOPoolToXML(&control, &out, 0, nullptr, "Pool", 1, 0, 4, "DSN=x;PWD=secret", "help", 5, "Demo",
                              nullptr, nullptr, nullptr, &status), 0);
  ASSERT_EQ(ZQSetFilterToXML(&control, &out, 0, "Block", "Filter", 7, nullptr, 2, 1, nullptr, nullptr, nullptr,
                             nullptr, 0, nullptr, nullptr, nullptr, nullptr, &status), 0);
  // Without a session nothing is recorded.
  ASSERT_EQ(ZQSetDSOPoolToXML(&g_none, &out, 0, nullptr, "Unrecorded", 1, 0, 4, "c", nullptr, 0, nullptr, nullptr,
                              nullptr, nullptr, &status), 0);

  const std::string document = kDocument;
  ZQXMLInputDoc in = Input(document);
  ZQXMLParsedStream stream{};
  ZQStructItemList objects{};
  ASSERT_EQ(ZQParseXMLDocument(&control, &in, nullptr, nullptr, &stream, &objects, &status), 0) << status.Text();
  FreeZQStructItemList(&objects, FALSE);
  ZQNameType connection = "";
  uint32_t enabled = 0, threads = 0;
  ASSERT_EQ(ZQGetDSOPoolFromXML(&control, &stream, "Pool", nullptr, &enabled, nullptr, &threads, connection, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status), 0);
  char *key = nullptr;
  uint32_t lockType = 0;
  ZQStructItemList locked{};
  ASSERT_EQ(ZQGetLockBlockFromXML(&control, &stream, &key, &lockType, &locked, nullptr, &status), 0);
  ZQFree(key);
  uint32_t order = 0;
  EXPECT_EQ(ZQGetFilterFromXML(&control, &stream, "Missing", nullptr, &order, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               &status), 2);
  status.Clear();
  FreeZQXMLParsedStream(&stream, FALSE);
  ZQNameType form = "";
  ZQEntryIdList id{};
  uint32_t option = 0;
  ASSERT_EQ(ZQPullDeleteEntryFromXML(&control, &in, form, &id, &option, nullptr, &status), 0);
  FreeZQEntryIdList(&id, FALSE);
  ASSERT_EQ(ZQTermination(&control, &status), 0);

  EXPECT_EQ(ReadAll(commands), Crlf(kCommands));
  EXPECT_EQ(ReadAll(results), Crlf(kResults));
  DeleteFileA(commands.c_str());
  DeleteFileA(results.c_str());
}

}  // namespace xmlrecordtest
