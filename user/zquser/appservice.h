// CAppService: the base of a service the application object owns, one
// instance at a time. The instance registers itself while it lives, so the
// windows of every folder reach it through its accessor without including
// the application's header; null before the application made it and after
// it went. A later instance replaces the registered one (a test's stand-in
// over the program's own), and only the registered one clears it.
#pragma once

template <class T>
class CAppService {
public:
  static T* GetInstance() { return static_cast<T*>(s_pInstance); }

  CAppService(const CAppService&) = delete;
  CAppService& operator=(const CAppService&) = delete;

protected:
  CAppService() { s_pInstance = this; }
  ~CAppService()
  {
    if (s_pInstance == this)
      s_pInstance = nullptr;
  }

private:
  static inline CAppService* s_pInstance = nullptr;
};
