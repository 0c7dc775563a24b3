// The services' errors shown to the user through the session's message
// box: CCSStatusError, a message with the texts of a status list, and
// CCSError, a message of the services' own with the status its server
// calls left.
#pragma once

#include "zfclist.h"

class CAppAdapter;

class CCSStatusError : public CZQError {
public:
  // The text of the number (none for 0 or less) and the list, which is
  // not copied. The severity follows the list's highest type: 2 with an
  // error or fatal entry, 1 with a warning, else 0.
  CCSStatusError(CAppAdapter* pSession, int nMessage, CZQStatusList& status);

  // A non-empty list first goes to the session's 9093 handling; then the
  // text, a line break and the list's texts joined by CR LF are shown
  // with the severity. The box's answer.
  int Report() override;

  const CGNString& GetText() const { return m_text; }

private:
  CAppAdapter* m_pSession;
  CGNString m_text;
};

class CCSError : public CZQError {
public:
  // nMessage 0 or less: no text of its own.
  explicit CCSError(CAppAdapter* pSession, int nMessage = -1);

  // Where server calls leave their status; the caller reads and empties it.
  CZQStatusList& GetStatus() { return m_status; }
  // Shows the message with the status's texts, the status's severity.
  int Report() override;

private:
  CAppAdapter* m_pSession;
  int m_nMessage;
  CZQStatusList m_status;
};
