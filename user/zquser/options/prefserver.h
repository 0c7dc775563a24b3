// Sending the user's preferences to the preference server: after the
// Options dialog's OK and at the program's end.
#pragma once

class CAppSessions;

// Sends the preference server's set (when the user's preferences live on
// one) to that server; a failure is shown, since the user believes the
// settings were kept. Returns false only for a failed save.
bool SaveToPreferenceServer(CAppSessions& app);
