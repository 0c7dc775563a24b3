// zqalerttext.h: the alert message a server sends to a registered client,
// read into its fields. The message is the text form (fields each ended by
// "\", texts given by their length so they may hold "\"), either as it
// stands or behind the "2059" header in the compressed container. Nothing
// here needs a session: the exported call wraps it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

// A malformed alert message.
constexpr int kAlertMalformed = 3317;

// The texts of a message, in the order the message carries them; the
// server address only comes with version 2.
enum AlertText { kAlertText, kAlertSourceTag, kAlertServerName, kAlertFormName, kAlertObjectId,
                 kAlertServerAddress, kAlertTexts };

struct AlertMessage {
  int32_t timestamp = 0;
  int32_t sourceType = 0;
  int32_t priority = 0;
  // On the library heap; only the texts asked for are copied.
  char *texts[kAlertTexts] = {};
};

// Reads the message of length bytes (never past them) into out, copying
// the texts whose bit (1 << AlertText) is set in wanted. 0, else
// kAlertMalformed or 154 (no memory) with every text released and nulled.
int DecodeAlertMessage(const void *message, size_t length, unsigned wanted, AlertMessage *out);
void FreeAlertMessage(AlertMessage *message);
// The message's text form (inflated when it came compressed) into text;
// false when the message cannot be read that far.
bool AlertMessageText(const void *message, size_t length, std::string *text);
