// The report engine's Column format over 10,000 requests of 10 fields held
// in memory (no fetch from the server), grouped by region and owner with a
// count per owner and a sum per region, written to a file, against the
// program a user would write instead over the same requests: each row
// formatted with snprintf into the same fixed-width columns and cut at the
// line width, region and owner shown where their group starts, the count
// and the sum kept as it goes and written at each break, one fputs per
// line. Both files must hold the same bytes. Min and median of five runs of
// each; the target is the report within three times the plain program.
//
// Then the whole run over 10,012 requests of the test server, as the
// program runs it to a file: the sorted query, the fetch of the entries,
// groups with three statistics and the program's progress window over a
// main window, against the raw part of it: the same sorted list call, the
// same entries fetched in the same windows by the bare API call, and
// writing the report's bytes. Target: within three times.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../tests/server/test_server.h"
#include "afxwin.h"
#include "benchadapter.h"
#include "benchrun.h"
#include "benchsession.h"
#include "csschema.h"
#include "reportengine.h"
#include "reportprogressdlg.h"
#include "zfcentcache.h"
#include "zfcqual.h"

namespace {

constexpr int kEntries = 10000, kServerEntries = 10012, kFields = 10;
constexpr ZQInternalId kFirstField = 536870913;

// Region, owner, count and texts of the request at index i (0 first).
void RequestTexts(int i, std::vector<std::string>& texts)
{
  texts.clear();
  char sz[64];
  snprintf(sz, sizeof sz, "Region %d", i / 2500);
  texts.push_back(sz);
  snprintf(sz, sizeof sz, "Owner %02d", (i / 100) % 25);
  texts.push_back(sz);
  texts.push_back(std::to_string(i % 97));
  for (int f = 3; f < kFields - 1; ++f) {
    snprintf(sz, sizeof sz, "text %d of request %d", f, i);
    texts.push_back(sz);
  }
}

// Field 1 and nine more: region, owner, a count and texts; the server
// holds kServerEntries requests, stored in reverse so the query's sort
// has work to do.
std::string Fixture()
{
  std::string f = "info 4 char 7.1.0\ninfo 55 char en_US\nform Bench\nfield 1 char Request ID\n"
                  "field 536870913 char Region\nfield 536870914 char Owner\nfield 536870915 integer Count\n";
  for (int i = 3; i < kFields - 1; ++i)
    f += "field " + std::to_string(kFirstField + ZQInternalId(i)) + " char Text " + std::to_string(i) + "\n";
  f += "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  std::vector<std::string> texts;
  for (int i = kServerEntries - 1; i >= 0; --i) {
    char id[32];
    snprintf(id, sizeof id, "entry %015d\n", i + 1);
    f += id;
    RequestTexts(i, texts);
    for (size_t t = 0; t < texts.size(); ++t)
      f += std::to_string(kFirstField + ZQInternalId(t)) + " " + texts[t] + "\n";
  }
  return f;
}

// The requests in the order of the report's sort: 4 regions of 25 owners.
std::vector<CZQFieldValueList> Requests()
{
  std::vector<CZQFieldValueList> all(kEntries);
  std::vector<std::string> texts;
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
    RequestTexts(i, texts);
    for (size_t t = 0; t < texts.size(); ++t) {
      if (t == 2)
        v.SetInteger(i % 97);
      else
        v.SetChar(texts[t].c_str());
      add(kFirstField + ZQInternalId(t), v);
    }
  }
  return all;
}

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path)
{
  std::string bytes;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;)
      bytes.append(chunk, n);
    fclose(f);
  }
  return bytes;
}

// The column report as a user would write it without the engine, from the
// same requests: the values' texts formatted into fixed-width columns and
// cut at the line width, a count line at each owner's end and a sum line at
// each region's end, a blank line before the next group.
void WritePlainReport(const std::vector<CZQFieldValueList>& requests, const char* pszPath)
{
  constexpr int kLineWidth = 200;
  FILE* f = fopen(pszPath, "wt");
  if (!f)
    return;
  char line[512];
  // One formatted line of n bytes in line[]; what passes the line width
  // goes to a line of its own.
  auto put = [&](int n) {
    char out[kLineWidth + 2];
    for (int at = 0;; at += kLineWidth) {
      const int k = std::min(n - at, kLineWidth);
      memcpy(out, line + at, size_t(k));
      out[k] = '\n';
      out[k + 1] = '\0';
      fputs(out, f);
      if (n - at <= kLineWidth)
        break;
    }
  };
  // The titles are cut at the line width, not carried over.
  const char* const pszTitleRow = "%-15s %-15s %-15s %-15s %-22s %-22s %-22s %-22s %-22s %-22s";
  const std::string d15(15, '-'), d22(22, '-');
  snprintf(line, kLineWidth + 1, pszTitleRow, "Request", "Field", "Field", "Field", "Field", "Field", "Field", "Field",
           "Field", "Field");
  put(int(strlen(line)));
  snprintf(line, kLineWidth + 1, pszTitleRow, d15.c_str(), d15.c_str(), d15.c_str(), d15.c_str(), d22.c_str(),
           d22.c_str(), d22.c_str(), d22.c_str(), d22.c_str(), d22.c_str());
  put(int(strlen(line)));
  const char *pszRegion = nullptr, *pszOwner = nullptr;
  int nRequests = 0;
  long nSum = 0;
  auto endOwner = [&] { put(snprintf(line, sizeof line, "Requests of %s: %d ", pszOwner, nRequests)); };
  auto endRegion = [&] { put(snprintf(line, sizeof line, "Sum of counts: %ld ", nSum)); };
  for (const CZQFieldValueList& request : requests) {
    auto text = [&](int n) { return request.GetItem(n)->GetValue().GetCharValue(); };
    const char* pszNewRegion = text(1);
    const char* pszNewOwner = text(2);
    const bool bNewRegion = !pszRegion || strcmp(pszRegion, pszNewRegion) != 0;
    const bool bNewOwner = bNewRegion || strcmp(pszOwner, pszNewOwner) != 0;
    if (pszOwner && bNewOwner) {
      endOwner();
      if (bNewRegion)
        endRegion();
      put(0);
    }
    if (bNewRegion)
      nSum = 0;
    if (bNewOwner)
      nRequests = 0;
    pszRegion = pszNewRegion;
    pszOwner = pszNewOwner;
    const int nCount = request.GetItem(3)->GetValue().GetIntValue();
    ++nRequests;
    nSum += nCount;
    put(snprintf(line, sizeof line, "%-15s %-15s %-15s %-15d %-22s %-22s %-22s %-22s %-22s %s", text(0),
                 bNewRegion ? pszRegion : "", bNewOwner ? pszOwner : "", nCount, text(4), text(5), text(6),
                 text(7), text(8), text(9)));
  }
  endOwner();
  endRegion();
  fclose(f);
}

// The program's progress window over a main window, counting the texts it
// is given.
class WindowProgress : public CReportProgressDialog {
public:
  void SetText(const char* pszText) override
  {
    ++m_nMoves;
    CReportProgressDialog::SetText(pszText);
  }
  int m_nMoves = 0;
};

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

// The report: two statistics, and a third over the whole report.
CReportDefinition Definition(bool bThirdStatistic)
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
  if (bThirdStatistic) {
    CReportStatistic largest;
    largest.SetOperation(CStatAccumulator::kMaximum);
    largest.m_expression = "'Count'";
    largest.m_storedLabel = "Largest count:";
    largest.m_nComputeOn = 6;
    def.m_statistics.Add(largest);
  }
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
    const CReportDefinition def = Definition(false);
    MemoryReportEngine engine(requests);
    CReportProgress progress;
    auto run = [&](const char* pszPath) {
      status.RemoveAll(true);
      return engine.RunReport(*pServer, form, def, entries, CFieldIdTextList(), CGNString(), status, progress,
                              pszPath, false, true, true);
    };
    bool ok = true;
    const BenchRuns report = TimeRuns([&] { ok = run(reportPath.c_str()) && ok; });
    const BenchRuns plain = TimeRuns([&] { WritePlainReport(requests, plainPath.c_str()); });
    const std::string written = FileBytes(reportPath);
    if (written.empty() || written != FileBytes(plainPath)) {
      fprintf(stderr, "report_bench: the report and the plain writing differ\n");
      ok = false;
    }
    printf("%d lines of %d requests\n", engine.m_nLineCount, kEntries);
    printf("Column format: report %.3f %.3f ms, plain program %.3f %.3f ms (min, median of %d runs)\n", report.min,
           report.median, plain.min, plain.median, kBenchRuns);
    BenchReport figures("report_bench");
    figures.Ratio("Column report of 10,000 requests", "snprintf and fputs of its lines", report, plain, 3);

    // The whole run over the server's requests, as the program runs it:
    // with no requests given the form is queried in the report's order.
    const CReportDefinition full = Definition(true);
    CWinApp app;
    CWnd main;
    main.CreateEx(0, AfxRegisterWndClass(0), "Report", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 650, 350},
                  nullptr, 0);
    app.m_pMainWnd = &main;
    CReportEngine served;
    int nMoves = 0;
    const BenchRuns whole = TimeRuns([&] {
      WindowProgress window;
      status.RemoveAll(true);
      ok = served.RunReport(*pServer, form, full, CZQEntryListList(), CFieldIdTextList(), CGNString(), status, window,
                            reportPath.c_str(), false, true, false) &&
           ok;
      nMoves = window.m_nMoves;
    });
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
    // The bytes the run wrote.
    const std::string bytes = FileBytes(reportPath);
    CZQInternalIdList fields;
    for (int i = 0; i < kFields; ++i)
      fields.AddUnique(CZQInternalId(i == 0 ? 1 : kFirstField + ZQInternalId(i - 1)));
    ZQInternalIdList fieldList{};
    fields.Export(&fieldList);
    ZQNameType formName{};
    form.GetSchemaName().Export(formName);
    // The raw part: the same sorted list of request ids, the entries' values
    // in the same windows, the bytes written.
    CReportDefinition sortOf(full);
    ZQSortList* pSort = sortOf.m_sort.ExportSortList();
    CZQEntryListFieldList listFields;
    CZQEntryListFieldStruct requestId;
    requestId.SetFieldId(1);
    requestId.SetWidth(1);
    listFields.Add(requestId);
    int nFetched = 0;
    const BenchRuns raw = TimeRuns([&] {
      nFetched = 0;
      CZQEntryListList all;
      CZQStatusList listed;
      CZQQualifier everything;
      pServer->GetListEntry(form.GetSchemaName(), everything, all, listed, pSort, 0, &listFields, nullptr, 0, 0);
      for (int start = 0; start < all.GetCount(); start += CZQEntryCache::kWindow) {
        CZQEntryIdList window;
        for (int i = start; i < all.GetCount() && i < start + CZQEntryCache::kWindow; ++i)
          window.Add(all.GetItem(i)->GetEntryId().GetIds(), 0);
        ZQBooleanList exists{};
        ZQFieldValueListList values{};
        ZQStatusList fetchStatus{};
        ZQGetMultipleEntries(pServer->GetControl(), formName, window.GetZQEntryIdListList(), &fieldList, &exists,
                             &values, &fetchStatus);
        nFetched += int(values.numItems);
        FreeZQFieldValueListList(&values, FALSE);
        FreeZQBooleanList(&exists, FALSE);
        FreeZQStatusList(&fetchStatus, FALSE);
      }
      FILE* f = fopen(plainPath.c_str(), "wb");
      fwrite(bytes.data(), 1, bytes.size(), f);
      fclose(f);
    });
    FreeZQInternalIdList(&fieldList, FALSE);
    printf("Whole run of %d requests of the server: %zu bytes, %d progress texts, report %.3f %.3f ms, "
           "raw list, fetch of %d entries and writing %.3f %.3f ms\n",
           served.m_nEntryCount, bytes.size(), nMoves, whole.min, whole.median, nFetched, raw.min, raw.median);
    if (nMoves == 0 || nFetched != kServerEntries || served.m_nEntryCount != kServerEntries) {
      fprintf(stderr, "report_bench: the run showed no progress\n");
      ok = false;
    }
    figures.Ratio("Column report of 10,012 requests of the server, with progress", "raw list, fetch and writing", whole,
                  raw, 3);
    rc = ok ? figures.ExitCode() : 1;
  }
  DeleteFileA(reportPath.c_str());
  DeleteFileA(plainPath.c_str());
  RemoveDirectoryA(home.c_str());
  return rc;
}
