// The report engine's Column format over 10,000 requests of 10 fields held
// in memory (no fetch from the server), grouped by region and owner with a
// count per owner and a sum per region, written to a file, against writing
// the same lines to a file with fputs in the same run. Min and median of
// five runs of each; the target is the report within three times the plain
// writing.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../tests/server/test_server.h"
#include "benchadapter.h"
#include "benchrun.h"
#include "benchsession.h"
#include "csschema.h"
#include "reportengine.h"

namespace {

constexpr int kEntries = 10000, kFields = 10;
constexpr ZQInternalId kFirstField = 536870913;

// Field 1 and nine more: region, owner, a count and texts.
std::string Fixture()
{
  std::string f = "info 4 char 7.1.0\ninfo 55 char en_US\nform Bench\nfield 1 char Request ID\n"
                  "field 536870913 char Region\nfield 536870914 char Owner\nfield 536870915 integer Count\n";
  for (int i = 3; i < kFields - 1; ++i)
    f += "field " + std::to_string(kFirstField + ZQInternalId(i)) + " char Text " + std::to_string(i) + "\n";
  return f + "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

// The requests in the order of the report's sort: 4 regions of 25 owners.
std::vector<CZQFieldValueList> Requests()
{
  std::vector<CZQFieldValueList> all(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    auto add = [&](ZQInternalId id, const CZQValueStruct& v) {
      CZQFieldValueStruct item;
      item.SetFieldId(id);
      item.GetValue() = v;
      all[size_t(i)].Add(item);
    };
    CZQValueStruct v;
    char sz[64];
    snprintf(sz, sizeof sz, "%015d", i + 1);
    v.SetChar(sz);
    add(1, v);
    snprintf(sz, sizeof sz, "Region %d", i / 2500);
    v.SetChar(sz);
    add(kFirstField, v);
    snprintf(sz, sizeof sz, "Owner %02d", (i / 100) % 25);
    v.SetChar(sz);
    add(kFirstField + 1, v);
    v.SetInteger(i % 97);
    add(kFirstField + 2, v);
    for (int f = 3; f < kFields - 1; ++f) {
      snprintf(sz, sizeof sz, "text %d of request %d", f, i);
      v.SetChar(sz);
      add(kFirstField + ZQInternalId(f), v);
    }
  }
  return all;
}

// The engine over requests in memory.
class MemoryReportEngine : public CReportEngine {
public:
  explicit MemoryReportEngine(const std::vector<CZQFieldValueList>& requests) : m_requests(requests) {}
  bool FetchReportEntry(int nIndex, CZQFieldValueList& values, CZQStatusList&) override
  {
    values = m_requests[size_t(nIndex)];
    return true;
  }

private:
  const std::vector<CZQFieldValueList>& m_requests;
};

CReportDefinition Definition()
{
  CReportDefinition def;
  def.m_nFormat = CReportDefinition::kColumn;
  def.m_nCharsPerLine = 200;
  def.m_nTopMargin = def.m_nBottomMargin = 0;
  def.m_columnSeparator = " ";
  for (int i = -1; i < kFields - 1; ++i) {
    CReportColumn column;
    column.m_fieldId = i < 0 ? 1 : kFirstField + ZQInternalId(i);
    column.m_title = i < 0 ? "Request" : "Field";
    column.m_nWidth = i < 3 ? 15 : 22;
    def.m_columns.Add(column);
  }
  def.m_sort.Add(CReportSortItem{kFirstField, false});
  def.m_sort.Add(CReportSortItem{kFirstField + 1, false});
  def.m_sort.SetGroupCount(2);
  CReportStatistic count;
  count.m_storedLabel = "Requests of $536870914$:";
  count.m_nComputeOn = 2;
  def.m_statistics.Add(count);
  CReportStatistic sum;
  sum.SetOperation(CStatAccumulator::kSum);
  sum.m_expression = "'Count'";
  sum.m_storedLabel = "Sum of counts:";
  sum.m_nComputeOn = 1;
  def.m_statistics.Add(sum);
  return def;
}

}  // namespace

int main()
{
  FindHostTools();
  TestServer server;
  if (!server.StartWithState(11, Fixture())) {
    fprintf(stderr, "report_bench: %s\n", server.error().c_str());
    return 1;
  }
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string home = std::string(temp) + "zqreport-bench-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(home.c_str(), nullptr);
  const std::string reportPath = home + "\\bench.rep", plainPath = home + "\\plain.rep";
  int rc = 1;
  {
    BenchSession qdk(home, server.port());
    CCSSchema form(&qdk);
    CZQStatusList status;
    CZQServer* pServer = qdk.GetWorkspace()->GetServer(CGNString("localhost"));
    if (!pServer || !form.Open("Bench", "Main", "localhost", status)) {
      fprintf(stderr, "report_bench: the form does not open\n");
      return 1;
    }
    const std::vector<CZQFieldValueList> requests = Requests();
    CZQEntryListList entries;
    for (const CZQFieldValueList& values : requests) {
      CZQEntryId id;
      id.SetFromText(CGNString(values.GetItem(0)->GetValue().GetCharValue()));
      CZQEntryListItem item;
      item.SetEntryId(id.GetIds());
      entries.Add(item);
    }
    const CReportDefinition def = Definition();
    MemoryReportEngine engine(requests);
    CReportProgress progress;
    auto run = [&](const char* pszPath) {
      status.RemoveAll(true);
      return engine.RunReport(*pServer, form, def, entries, CFieldIdTextList(), CGNString(), status, progress,
                              pszPath, false, true, true);
    };
    // The lines once, for the plain writing.
    if (!run(nullptr)) {
      fprintf(stderr, "report_bench: the report failed\n");
      return 1;
    }
    std::vector<std::string> lines;
    for (int i = 0; i < engine.m_lines.GetCount(); ++i)
      lines.push_back(static_cast<const char*>(*engine.m_lines.GetItem(i)));

    bool ok = true;
    const BenchRuns report = TimeRuns([&] { ok = run(reportPath.c_str()) && ok; });
    const BenchRuns plain = TimeRuns([&] {
      FILE* f = fopen(plainPath.c_str(), "wt");
      for (const std::string& line : lines) {
        fputs(line.c_str(), f);
        fputs("\n", f);
      }
      fclose(f);
    });
    printf("%zu lines of %d requests\n", lines.size(), kEntries);
    printf("Column format: report %.3f %.3f ms, fputs %.3f %.3f ms (min, median of %d runs)\n", report.min,
           report.median, plain.min, plain.median, kBenchRuns);
    BenchReport figures("report_bench");
    figures.Ratio("Column report of 10,000 requests", "fputs of its lines", report, plain, 3);
    rc = ok ? figures.ExitCode() : 1;
  }
  DeleteFileA(reportPath.c_str());
  DeleteFileA(plainPath.c_str());
  RemoveDirectoryA(home.c_str());
  return rc;
}
