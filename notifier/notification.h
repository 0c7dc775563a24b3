// CNotification: one received alert as the alert client keeps it (the last
// one the popup shows, the values the process command substitutes).
#pragma once

#include <cstdint>

#include "genstr.h"

class CNotification {
 public:
  CNotification() = default;
  CNotification(int32_t timestamp, int32_t priority, const char* message, const char* source, const char* entryId,
                const char* form, const char* server)
      : m_message(message),
        m_source(source),
        m_server(server),
        m_form(form),
        m_entryId(entryId),
        m_timestamp(timestamp),
        m_priority(priority) {}

  CGNString m_message;
  CGNString m_source;  // what generated the alert
  CGNString m_server;
  CGNString m_form;
  CGNString m_entryId;
  int32_t m_timestamp = 0;  // seconds since 1970, UTC
  int32_t m_priority = 0;
};
