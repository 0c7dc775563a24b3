// Texts handed out in the calling thread's session's buffers: catalog
// strings, system error texts and normalised version texts; and the number
// formatting of the text encoders.
#include <windows.h>
#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "zqcatalog.h"
#include "zqsession.h"
#include "zqsestext.h"
#include "zqstatus.h"

namespace {

// Reads a number of one or two digits at *p; -1 when there is none or it
// has more digits.
int ReadSmall(const char *&p) {
  if (!isdigit(static_cast<unsigned char>(*p))) return -1;
  int value = 0, digits = 0;
  while (isdigit(static_cast<unsigned char>(*p))) {
    if (++digits > 2) return -1;
    value = value * 10 + (*p++ - '0');
  }
  return value;
}

}  // namespace

char *FormatDouble(double value, int precision, char *buffer) {
  if (precision >= 0 && precision <= 16)
    sprintf(buffer, "%.*lf", precision, value);
  else
    sprintf(buffer, "%.10lg", value);
  return buffer;
}

extern "C" {

// Each text goes into a buffer of the thread's current session, pinned
// while it is written so that a termination elsewhere cannot free it.
const char *GetCatalogString(int set, int number) {
  SessionPin pin(nullptr, nullptr);
  ApiSession *session = pin.get();
  if (!session || OpenApiCatalog() != 0) return nullptr;
  char *text = GetCatalogMessage(nullptr, set, number, nullptr);
  if (!text) return nullptr;
  snprintf(session->catalogText, sizeof session->catalogText, "%s", text);
  LocalFree(text);
  return session->catalogText[0] ? session->catalogText : nullptr;
}

const char *GetErrnoText(const char *path) {
  SessionPin pin(nullptr, nullptr);
  ApiSession *session = pin.get();
  if (!session) return path;
  int error = errno;
  char *buffer = session->errorText;
  if (error < 0 || error >= _sys_nerr) {
    snprintf(buffer, sizeof session->errorText, "%s", path ? path : "");
    return buffer;
  }
  const char *message = strerror(error);
  if (!path || !*path) return message;
  snprintf(buffer, sizeof session->errorText, "%s : %s", message, path);
  return buffer;
}

const char *FormatVersionString(const char *version) {
  SessionPin pin(nullptr, nullptr);
  ApiSession *session = pin.get();
  if (!session || !version) return version;
  const char *p = version;
  int major = ReadSmall(p);
  if (major < 1 || *p != '.') return version;
  ++p;
  int minor = ReadSmall(p);
  if (minor < 0) return version;
  int third = -1;
  if (*p == '.' && isdigit(static_cast<unsigned char>(p[1]))) {
    ++p;
    third = ReadSmall(p);
    if (third < 0) return version;
  }
  while (*p == '.' || isdigit(static_cast<unsigned char>(*p))) ++p;

  char *out = session->versionText;
  size_t room = sizeof session->versionText;
  int n = third < 0 ? snprintf(out, room, "%2d.%02d", major, minor)
                    : snprintf(out, room, "%2d.%02d.%02d", major, minor, third);
  const char *patch = strstr(p, "Patch");
  if (patch)
    snprintf(out + n, room - n, "%.*sp%s", static_cast<int>(patch - p), p, patch + 1);
  else
    snprintf(out + n, room - n, "%s", p);
  return out;
}

}  // extern "C"
