// Message texts by number as the status lists take them, and the filling of
// placeholders in such texts. Two sources are asked in turn: the client's
// message texts (the program's string table until the server-access layer
// installs its catalog lookup) and then the client API's catalog.
//
// Message texts come from catalogs and servers, so they are never used as
// printf formats: FillMessageText replaces "%s" placeholders by the given
// arguments in order, turns "%%" into "%", and leaves everything else as
// written.
#pragma once

class CGNString;

// Empties text, then fills it with the message text of nMessageNum, or
// leaves it empty when the source has none.
typedef void (*ZQMessageTextSource)(CGNString& text, int nMessageNum);

// Null restores the program's string table.
void SetClientMessageSource(ZQMessageTextSource pfnSource);

// The client's text of the number (empty without a text).
void GetClientMessageText(CGNString& text, int nMessageNum);
// The API catalog's text of the number, or its text naming a number it
// lacks; empty when the API has no buffer to give.
void GetApiMessageText(CGNString& text, int nMessageNum);

// Copies pszTemplate into out with its "%s" placeholders replaced by
// ppszArgs[0..nArgs-1] in order (a placeholder without an argument, or a
// null argument, becomes empty).
void FillMessageText(CGNString& out, const char* pszTemplate, const char* const* ppszArgs,
                     int nArgs);

// Messages the foundation classes add to a caller's status list.
constexpr int kMsgBadDisplayInstance = 108;  // a display-instance line is malformed
constexpr int kMsgDefKindTooLow = 191;       // definition text: a kind number below 100
constexpr int kMsgDefNoText = 192;           // definition text: no text where one starts
constexpr int kMsgDefTextShort = 193;        // definition text: ends early, or a bad count
constexpr int kMsgDefBadTag = 194;           // definition text: an unknown field-source tag
constexpr int kMsgOutOfMemory = 1894;        // the system is out of memory or resources (zfcstrings.rc)
constexpr int kMsgNameCountDiffers = 211;    // selection names: not as many as counted
constexpr int kMsgNameMissing = 326;         // selection names: none, or an empty one

// A value's pending conversion errors, the range messages and the memory
// check. Only the client words them: their texts are in zfcstrings.rc, which
// every program linking these classes includes.
constexpr int kMsgRealFormat = 1545;      // a real text with characters left over
constexpr int kMsgNotNumber = 1546;       // an integer text with a nondigit
constexpr int kMsgNumberRange = 1547;     // an integer outside 32 bits
constexpr int kMsgDecimalFormat = 1548;   // a decimal text that is no number
constexpr int kMsgDateFormat = 1590;      // a date or time text not recognized
constexpr int kMsgDateRange = 1889;       // a date-time outside the client's range
constexpr int kMsgTimeRange = 1891;       // a time of day outside a day (two %s)
constexpr int kMsgDateTimeRange = 1892;   // a date and time out of range (two %s)
constexpr int kMsgCurrencyFormat = 1896;  // a currency text that is no amount
constexpr int kMsgJulianRange = 1897;     // a date outside the calendar's range
constexpr int kMsgNoSuchDay = 2050;       // a date whose day the calendar has not

// Messages of form, field and view definitions on a server.
constexpr int kMsgNoSubAdminAccess = 53;  // the user may not administer the form
constexpr int kMsgNoSuchView = 388;       // the form has no view of that id

// Results of the definition-text decoders (API message numbers).
constexpr int kMsgBadDataType = 110;     // a data type above the last one
constexpr int kMsgBadTextOrCount = 233;  // no text or output, or a bad count
constexpr int kMsgNoMemory = 300;        // an allocation failed
constexpr int kMsgMalformedText = 402;   // the text is malformed or ends early

// Messages of character-menu definitions.
constexpr int kMsgNoMenuText = 112;        // no definition text to read
constexpr int kMsgMenuBadQualifier = 142;  // a query menu's qualification is unreadable
constexpr int kMsgMenuBadType = 206;       // a menu type outside 0 to 6
