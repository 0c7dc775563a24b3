// CCentralFileHost: what the central user files need of the program. The
// session, the preference set and the login owner belong to the
// application, which sits above the central files: the application
// answers this interface and hands itself to the central files it makes.
#pragma once

class CAppAdapter;
class CLoginOwner;
class IZQPreferenceSet;

class CCentralFileHost {
public:
  // The session that stands for the program's own user (its home folder
  // and settings file); null before there is one.
  virtual CAppAdapter* GetDefaultSession() const = 0;
  // The client preference set, and whether the login handed it over from
  // a preference server.
  virtual IZQPreferenceSet* GetPreferenceSet() = 0;
  virtual bool HasServerPreferences() const = 0;
  // The connections of the logged-in servers and of the preference
  // server; null before the program made it.
  virtual CLoginOwner* GetLoginOwner() const = 0;

protected:
  ~CCentralFileHost() = default;
};
