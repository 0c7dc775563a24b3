// The version block of a module and the version line that the about boxes
// and the log display show ("Version 6.03.00 Patch 020 ").
#pragma once

#include "genstr.h"
#include "zcmnapi.h"

class ZCMN_API COSBuildVersion {
 public:
  explicit COSBuildVersion(const char* modulePath);

  // Reads the module's version block; 1 when it was read. Numbers stay as
  // they were when it was not.
  unsigned char Init();
  short GetVersionMajorNumber() const { return m_major; }
  short GetVersionMinorNumber() const { return m_minor; }
  long GetVersionMaintenanceNumber() const { return m_maintenance; }
  long GetVersionPatchNumber() const { return m_patch; }
  long GetVersionBuildNumber() const { return m_build; }
  long GetLCID() const { return m_lcid; }
  CGNString& GetVersionString();

 private:
  short m_major = 0;
  short m_minor = 0;
  long m_maintenance = 0;
  long m_patch = 0;
  long m_build = 0;
  long m_lcid = 0;
  CGNString m_modulePath;
  CGNString m_versionLine;
};
