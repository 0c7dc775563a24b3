// CSearchResultsPane: the results pane as the form document's searches see
// it. The pane decides whether results come in chunks (and where the shown
// chunk starts), keeps the match count of a chunked search, and keeps its
// sort and selection across a refresh. The document finds the pane among
// its views.
#pragma once

#include <cstdint>

class CSearchResultsPane {
public:
  virtual ~CSearchResultsPane() = default;

  virtual int IsAlertList() const = 0;
  virtual void SetAlertList(int bAlert) = 0;
  // The chunk size (0: the results are not chunked).
  virtual int GetChunkSize() const = 0;
  virtual int IsChunked() const = 0;
  virtual int GetChunkStart() const = 0;
  virtual void SetChunkStart(int nStart) = 0;
  // Where a chunked search stores the server's number of matches.
  virtual uint32_t* GetTotalMatches() = 0;
  // The header's sort column (-1 none) and its direction.
  virtual int GetHeaderSortColumn() const = 0;
  virtual bool IsHeaderSortDescending() const = 0;
  // Around a refresh: kept before, applied again after a successful one.
  virtual void SaveSort() = 0;
  virtual void RestoreSort() = 0;
  virtual void SaveSelection() = 0;
  virtual void RestoreSelection(bool bAutoSelect) = 0;

  // A row limit for the searches while it is set (-1: none): a search then
  // takes that many rows from the chunk start, chunked or not.
  int GetRowLimit() const { return m_nRowLimit; }
  void SetRowLimit(int nLimit) { m_nRowLimit = nLimit; }

private:
  int m_nRowLimit = -1;
};
