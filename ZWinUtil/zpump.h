// Message pumps: a pump holds a set of message numbers; while started, the
// library's hidden station window calls it on a timer, and it dispatches
// waiting messages of its set only, so a long operation on the
// user-interface thread keeps windows painted without a full message loop.
// ZCaptionRect is the rectangle of a window's caption bar.
#pragma once

#include "afxcoll.h"
#include "afxtypes.h"
#include "afxwnd.h"
#include "zwutlapi.h"

class ZMessagePump;

// Runs on the thread whose messages are pumped; the list has no lock.
class ZWUTL_API ZMessageStation : public CWnd {
 public:
  explicit ZMessageStation(int period);
  ~ZMessageStation() override;

  void SetFrequency(int milliseconds) { m_nPeriod = milliseconds; }
  // Starts a timer for the pump; its id, or 0.
  UINT Start(ZMessagePump* pump);
  void Stop(UINT id);

 protected:
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  int m_nLastID = 0;
  int m_nPeriod;
  CTypedPtrList<CPtrList, ZMessagePump*> m_pumps{10};
  DECLARE_MESSAGE_MAP()
};

class ZWUTL_API ZMessagePump : public CObject {
 public:
  // maximum: messages dispatched per call at most; -1 means 64.
  ZMessagePump(UINT message, int maximum = -1, int start = 0);
  ZMessagePump(CUIntArray& messages, int maximum = -1, int start = 0);
  ~ZMessagePump() override;
  ZMessagePump(const ZMessagePump&) = delete;
  ZMessagePump& operator=(const ZMessagePump&) = delete;

  void AddMessage(UINT message);
  void RemoveMessage(UINT message);
  int IsMessage(UINT message) const { return GetMessageIndex(message) >= 0; }
  int GetMessageIndex(UINT message) const;
  UINT GetID() const { return m_nTimerID; }
  int Start();
  void Stop();
  void Pump();

 private:
  UINT m_nTimerID = 0;
  int m_nMax;
  CUIntArray m_messages;
};

// Painting, sizing and the cursor.
class ZWUTL_API ZVisualPump : public ZMessagePump {
 public:
  explicit ZVisualPump(int maximum = -1, int start = 0);
};

class ZWUTL_API ZCaptionRect : public CRect {
 public:
  explicit ZCaptionRect(const CWnd& window);
};

// The library's station (period 250 ms).
ZWUTL_API ZMessageStation& ZGlobalMessageStation();
