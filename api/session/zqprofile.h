// zqprofile.h: what a session learns of a server at first contact: its
// identifiers, language, localized flag, alert events form and version.
#pragma once

#include <stdint.h>

#include "zqtypes.h"

struct ApiSession;
struct ServerLogin;

struct ServerProfile {
  char server[ZQ_MAX_SERVER_SIZE + 1];
  char serverId[81];
  char uniqueId[81];
  char language[33];
  char alertForm[255];
  uint8_t localized;
  int32_t yearCutoff;  // -1 until asked for
  int32_t version[4];  // major, minor, third, patch
  ServerProfile *next;
};

// Asks the server for its facts with the control part of the login and
// fills the profile; the server's status entries go into the status list.
// The call lock is taken unless callLockHeld. Returns the highest message
// type.
int FetchServerProfile(ApiSession &session, ZQControlStruct *control, const ServerLogin *login,
                       ServerProfile *profile, bool callLockHeld, ZQStatusList *status);
// "major.minor[.third] [patch|Patch n]" into the profile's version; all
// four 0 when a part is out of range. Returns the major number.
int ParseVersionString(const char *text, ServerProfile *profile);
// -1, 0 or 1 as the given version is below, equal to or above the profile's.
int CompareServerVersion(const ServerProfile *profile, int major, int minor, int third, int patch);
// Frees the session's profiles.
void FreeServerProfiles(ServerProfile **profiles);
