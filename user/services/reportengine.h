// The report output engine: one run of a report definition over the
// requests of one form, written to a file or kept as lines. CReportOutput is
// what a run leaves for its caller (counts, path, lines, the folder of the
// exported attachments, the definition); CReportEngine adds the state of a
// run and the writers of the six formats: Record, Column and Compressed Text
// (with groups and statistics), comma-separated values, the export format
// and XML. Every writer walks the same entry loop and writes through
// EmitLine, which owns the page hook, the code-set conversion and the
// write-error flag.
//
// The engine keeps no window: progress and cancel go through a
// CReportProgress the caller hands in, messages through the form's session.
#pragma once

#include <stdio.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "csrepdef.h"
#include "genlist.h"
#include "genstr.h"
#include "reportprogress.h"
#include "zfcentcache.h"
#include "zfcentlst.h"
#include "zfcentry.h"
#include "zfclist.h"
#include "zfcopenwnd.h"

class CCSFieldInstance;
class CCSSchema;
class CCSValue;
class CZQServer;

class CReportOutput {
public:
  CReportOutput() : m_lines(10, 100) {}
  CReportOutput(const CReportOutput&) = default;
  CReportOutput& operator=(const CReportOutput&) = default;
  virtual ~CReportOutput() = default;

  // Lines emptied, both counts 0, no output path.
  void Reset();

  int m_nEntryCount = 0;
  int m_nLineCount = 0;
  CGNString m_outputPath;
  CGNStringList m_lines;  // the lines of a run without a file
  CGNString m_attachmentFolder;
  CReportDefinition m_definition;
};

// One cell of a text row: its text and its column's width.
struct CReportCell {
  CGNString m_text;
  int m_nWidth = 0;
};

class CReportEngine : public CReportOutput {
public:
  // The line modes of WriteWrappedLine beside the three text formats: 0 a
  // separator line after a Record entry or a statistics line, 6 the same in
  // Column; 4 and 5 as the format codes of the data writers.
  enum LineMode { kLineSeparator = 0, kLineColumnSeparator = 6 };
  // The modes of FormatColumnValue.
  enum ValueMode { kValueText = 1, kValueOneLine = 3, kValueCsvHistory = 4, kValueNoTable = 5 };
  // The fields no report shows as stored: a password and an encrypted one.
  static constexpr ZQInternalId kPasswordFieldId = 102;
  static constexpr ZQInternalId kEncryptedPasswordFieldId = 123;
  // What the entry loop gives a writer for one index.
  enum EntryStep { kEntryStop, kEntryEnd, kEntrySkip, kEntryReady };

  CReportEngine();
  CReportEngine(const CReportEngine&) = delete;
  CReportEngine& operator=(const CReportEngine&) = delete;
  ~CReportEngine() override;

  // One run. No entries: the form is queried with its window's search
  // (query pairs and text). A null or empty path keeps the lines. False
  // when the run failed or was cancelled; its messages are shown.
  bool RunReport(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                 const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                 const CGNString& queryText, CZQStatusList& status, CReportProgress& progress,
                 const char* pszOutputPath, bool bAppend, bool bHeader, bool bEntriesFinal);
  // The layout of a style over no entries into the lines, unsorted.
  bool PreviewReportLayout(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                           CZQStatusList& status);

  // The line output of every writer: the page hook (with page check), then
  // the line to the file or the line list; convert writes the file's text
  // in EUC-JP.
  void EmitLine(const char* pszText, bool bPageCheck, bool bConvert);
  // The same for the first n bytes of text, which need not end there.
  void EmitLine(const char* pText, size_t n, bool bPageCheck, bool bConvert);
  // Fetches the attachment of a field of an entry into the run's folder
  // beside the output; name becomes the relative name (backslashes
  // doubled), empty when nothing was exported. An empty name succeeds.
  bool ExportAttachment(const CZQEntryId& entryId, ZQInternalId fieldId, CGNString& name, int& nCounter,
                        CZQStatusList& status);

  // Whether the last run ended at a cancel, and how many of its entries
  // were taken before it (what they wrote stays).
  bool WasCancelled() const { return m_bCancelled; }
  int GetEntriesBeforeCancel() const { return m_nEntriesBeforeCancel; }

  // The folder the caller puts exported attachments under (".zqx", ".xml").
  void SetOutputDirectory(const CGNString& dir) { m_outputDirectory = dir; }
  const CGNString& GetOutputDirectory() const { return m_outputDirectory; }

  // The value of a column in an entry: at the column's own position when
  // its field matches, else the last value of that field; null for none.
  static const CZQFieldValueStruct* FindColumnValue(const CZQFieldValueList& values, int nColumn,
                                                    ZQInternalId fieldId);
  // The first value of the field; null for none.
  static const CZQFieldValueStruct* FindFirstValue(const CZQFieldValueList& values, ZQInternalId fieldId);
  // The text a data format writes for a password field (102 or 123): the
  // value text encrypted under the report export key. False when it
  // cannot be made (the text is then empty).
  static bool ExportPasswordText(ZQInternalId fieldId, CGNString& text);
  // The double-byte code sets, whose data files are written converted.
  static bool IsConvertedCodeSet(int nCodeSet);

  // Seams of the tests: the clock that names the attachment folder and the
  // line writer of the file (answers EOF on failure).
  typedef long (*Clock)();
  typedef int (*LineWriter)(const char* pszText, FILE* pFile);
  static void SetClock(Clock clock);
  static void SetLineWriter(LineWriter writer);

  // ---- run state the writers share ----

  // The entry loop of every writer for index nIndex: the cancel and write
  // error test (stop), the progress text, the fetch (end on failure, the
  // status replaced), skip without values.
  EntryStep NextReportEntry(int nIndex, CZQFieldValueList& values, CZQStatusList& status,
                            CReportProgress& progress);
  const CZQEntryId* GetReportEntryId(int nIndex) const { return m_entryIds.GetItem(nIndex); }
  // The field values of the entry at an index of the run, through the
  // entry cache, in place of those values holds (the values of an earlier
  // entry); false when the fetch failed (its messages in status).
  virtual bool FetchReportEntry(int nIndex, CZQFieldValueList& values, CZQStatusList& status);
  int GetEntryTotal() const { return m_nEntryTotal; }
  // Runs write(values, index) for each entry that has values; answers
  // kEntryStop after a cancel or a write error, kEntryEnd after a failed
  // fetch (its messages in status), else kEntryReady.
  template <class Write>
  EntryStep ForEachReportEntry(CZQStatusList& status, CReportProgress& progress, Write write)
  {
    CZQFieldValueList values;
    for (int j = 0; j < m_nEntryTotal; ++j) {
      const EntryStep step = NextReportEntry(j, values, status, progress);
      if (step == kEntryStop || step == kEntryEnd)
        return step;
      if (step == kEntryReady)
        write(values, j);
    }
    return kEntryReady;
  }

  // ---- text formats ----

  bool WriteRecordReport(CZQStatusList& status, CReportProgress& progress);
  bool WriteColumnReport(CZQStatusList& status, CReportProgress& progress);
  bool WriteCompressedReport(CZQStatusList& status, CReportProgress& progress);
  // One logical line by the current line mode (the working definition's
  // format, or a line mode while separators are written).
  void WriteWrappedLine(const char* pszText, const char* pszUnderline, bool bPageCheck);
  void WritePageHeader();
  void WritePageFooter();
  void WriteReportTitle();
  void WriteColumnTitles();
  void WriteMarginBlock(const CGNString& text, int nLines);
  void EndReport();
  // One empty cell per report column with the column's width.
  std::vector<CReportCell> MakeColumnCells() const;
  // One Column row: the cells side by side, each wrapped or cut to its
  // width, separated by the effective column separator.
  void WriteColumnRow(std::vector<CReportCell>& cells, int nCount);
  // The display text of a value in a column (mode: ValueMode); a null
  // value gives an empty text.
  void FormatColumnValue(const CReportColumn& column, const CZQFieldValueStruct* pValue, CGNString& text,
                         int nMode);
  static void SplitTextToLines(const CGNString& text, CGNStringList& lines, int nWidth, int nIndent);
  void ExpandPageKeywords(CGNString& text);

  // ---- data formats ----

  bool WriteCsvReport(CZQStatusList& status, CReportProgress& progress);
  bool WriteExportReport(CZQStatusList& status, CReportProgress& progress);
  bool WriteXmlReport(CZQStatusList& status, CReportProgress& progress, bool bAppend);

  // ---- groups and statistics ----

  void StartGroups();
  void AssignColumnGroupLevels();
  void DetectGroupBreak(const CZQFieldValueList& values);
  void HandleGroupBreak(const CZQFieldValueList& values, int nEntry);
  bool IsStatisticDue(int nComputeOn) const;
  void FinishDueStatistics();
  bool WriteStatistics();
  // After the last entry: break level -1, the due statistics finished and
  // written.
  void WriteEndStatistics();
  CGNString FormatStatisticText(CReportStatistic& statistic);
  CGNString ExpandStatisticLabel(const CReportStatistic& statistic);
  void FormatStatisticValue(const CReportStatistic& statistic, CGNString& text);

protected:
  // The width of a text line: characters per line less both margins.
  int GetTextWidth() const;
  // The format of the report, whatever line mode the writers are in.
  int ReportFormat() const { return m_definition.m_nFormat; }
  bool PrepareReportEntries(const CZQEntryListList& entries, bool bEntriesFinal, CZQStatusList& status);
  // The entries a run reports: the given ones themselves, or those a new
  // query of the form lists into queried; null when the query failed.
  const CZQEntryListList* GetReportEntries(const CZQEntryListList& given, bool bEntriesFinal,
                                           CZQEntryListList& queried, CZQStatusList& status);
  // Opens the output ("a+t" appending, else "wt"); an XML append first
  // takes the closing root line out. 1844 shown on failure.
  bool OpenReportFile(const CGNString& path, bool bAppend, CZQStatusList& status);
  bool PrepareXmlAppend(const CGNString& path);
  bool ReadDiaryOrder() const;
  // The text in EUC-JP, from the locale's code set.
  CGNString ConvertReportLine(const CGNString& text) const;
  bool ReportRunMessages(CZQStatusList& status, bool bResult);
  void WriteEmptyRecordLayout();
  // The request separator lines in a line mode (0 Record, 6 Column).
  void WriteRequestSeparator(int nLineMode);
  // Group break and statistics of an entry, then the entry's values trade
  // places with the previous entry's: the writer reads them there, and
  // values is left with those of the entry before.
  void BeginGroupedEntry(CZQFieldValueList& values, int nEntry);
  bool BreakPageForGroup();
  void WriteStatisticsRow(std::vector<CReportCell>& cells);
  // The display text of a value through a value of its field's kind.
  void ShowValueOfKind(CCSFieldInstance& field, const CZQValueStruct& value, CGNString& text);
  // A field reference of a statistic label from the previous entry; false
  // for an unknown field or one without a value there.
  bool ResolveLabelReference(const char* pszRef, CGNString& text);
  // One statistics line in line mode 6 (Column) or 0.
  void WriteStatisticsLine(const CGNString& text);

  long m_nStartTime = 0;
  int m_nPage = 1;
  int m_nLineOnPage = 0;
  CZQFieldValueList m_previousEntry;
  CZQEntryCache m_entryCache;
  bool m_bPreview = false;
  bool m_bNullStatistic = false;
  CGNString m_outputDirectory;
  CReportDefinition m_work;
  CFieldIdTextList m_queryPairs;
  CGNString m_queryText;
  CCSSchema* m_pForm = nullptr;
  CZQServer* m_pServer = nullptr;
  CZQInternalIdList m_fetchIds;
  CZQEntryIdList m_entryIds;
  int m_nEntryTotal = 0;
  CGNString m_progressText;  // "Entry %d of %d", read once per run
  std::string m_progressLine;  // that text with the entry's numbers
  static constexpr std::chrono::milliseconds kProgressInterval{100};
  std::chrono::steady_clock::time_point m_nextProgress;  // when the progress is shown next
  CGNString m_outputBaseName;
  FILE* m_pFile = nullptr;
  bool m_bWriteError = false;
  bool m_bFetchFailed = false;  // the run ended early: it fails, its lines stay
  bool m_bCancelled = false;
  int m_nEntriesBeforeCancel = 0;
  int m_nCodeSet = 0;
  bool m_bDiaryOrder = false;
  bool m_bHeader = true;
  bool m_bXmlAppend = false;
  bool m_bInPageHook = false;  // a page break's own lines never break the page
  std::string m_fileLine;  // the line EmitLine writes to the file
  // The buffers of WriteColumnRow, kept from row to row.
  struct {
    std::vector<std::string> texts;
    std::vector<size_t> offsets;
    std::string line, segment;
  } m_row;

  // One value of each field's kind, made once per run, that shows the
  // values of its column.
  std::map<ZQInternalId, std::unique_ptr<CCSValue>> m_shownValues;

  // Groups: the level of each report column (0 none), the first-entry
  // flag and the break level of the entry (-1 at the end of the report).
  std::vector<int> m_columnLevels;
  bool m_bFirstEntry = true;
  int m_nBreakLevel = 0;
};
