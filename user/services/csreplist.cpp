// The report list of a workspace (see csfilelists.h): "<< New Style >>",
// the central report styles and Crystal reports, then each report folder's
// styles and Crystal reports. Every entry starts from a fresh definition,
// so none inherits what an earlier file held.
#include "csadapter.h"
#include "csfilelists.h"
#include "osfile.h"
#include "csmsg.h"
#include "zfcmsgcat.h"

namespace {

constexpr int kCentralStyles = 1;
constexpr int kCentralCrystal = 2;
constexpr int kCrystalKind = 1;

CGNString Message(int nNumber)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nNumber);
  return text;
}

// A style file into def with a fresh status list; a file that opened but
// did not parse has its messages shown when asked.
bool ReadStyle(CReportDefinition& def, const CGNString& folder, const CGNString& fileName, bool bShowErrors,
               CAppAdapter* pHost)
{
  CGNString path;
  path.MakeFilePath(folder, fileName);
  CZQStatusList status;
  if (def.ReadReportDefinitionFile(path, status))
    return true;
  if (bShowErrors && pHost && status.GetCount() > 0)
    pHost->ShowStatusList(status, nullptr);
  return false;
}

CReportDefinition CrystalEntry(const CGNString& fileName)
{
  CReportDefinition def;
  def.m_name = CentralFiles::StripExtension(fileName);
  CutReportName(def.m_name);
  def.m_comment = Message(IDS_CRYSTAL_REPORT_COMMENT);
  def.m_nKind = kCrystalKind;
  return def;
}

}  // namespace

bool BuildReportList(const CGNStringList& folders, CSavedReportList& list, bool bShowErrors,
                     const CCentralFileLookup& central, CAppAdapter* pHost)
{
  using namespace CentralFiles;
  list.Clear();
  CReportDefinition newStyle;
  newStyle.m_name = Message(IDS_NEW_REPORT_STYLE);
  list.AddEntry(newStyle, CGNString(), CGNString());
  CGNStringList styles, crystal;

  CGNString name, fileName;
  for (int i = 0; GetEntry(central, kCentralStyles, i, name, fileName); ++i) {
    if (name.IsEmpty())
      name = StripExtension(fileName);
    bool bFound = false;
    const CGNString folder = FindFolder(central, fileName, bFound);
    CGNString path;
    path.MakeFilePath(folder, fileName);
    styles.AddItem(path);
    CReportDefinition def;
    // A style not yet copied here, or one that does not read, is listed
    // by its central name alone.
    if (!ReadStyle(def, folder, fileName, bShowErrors, pHost)) {
      def = CReportDefinition();
      def.m_name = name;
      CutReportName(def.m_name);
    }
    list.AddEntry(def, folder, fileName);
  }
  for (int i = 0; GetEntry(central, kCentralCrystal, i, name, fileName); ++i) {
    bool bFound = false;
    const CGNString folder = FindFolder(central, fileName, bFound);
    CGNString path;
    path.MakeFilePath(folder, fileName);
    crystal.AddItem(path);
    list.AddEntry(CrystalEntry(fileName), folder, fileName);
  }

  CGNStringList files;
  for (int f = 0; f < folders.GetCount(); ++f) {
    const CGNString& folder = *folders.GetItem(f);
    OSGetFileList(folder, CGNString("*.zqr"), files, 0, 0);
    for (int i = 0; i < files.GetCount(); ++i) {
      CGNString path;
      path.MakeFilePath(folder, *files.GetItem(i));
      CReportDefinition def;
      if (!Contains(styles, path) && ReadStyle(def, folder, *files.GetItem(i), bShowErrors, pHost))
        list.AddEntry(def, folder, *files.GetItem(i));
    }
    OSGetFileList(folder, CGNString("*.rpt"), files, 0, 0);
    for (int i = 0; i < files.GetCount(); ++i) {
      CGNString path;
      path.MakeFilePath(folder, *files.GetItem(i));
      if (!Contains(crystal, path))
        list.AddEntry(CrystalEntry(*files.GetItem(i)), folder, *files.GetItem(i));
    }
  }
  return true;
}
