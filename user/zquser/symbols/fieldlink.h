// What every field editor does alike with outside text: opening a link the
// user clicked, and pasting the clipboard's plain text.
#pragma once

#include <windows.h>
#include <richedit.h>

// Only web and mail links open (http, https, mailto): a link in a field's
// text is data from outside and must not start a program or open a file.
BOOL IsOpenableLink(const char* url);
// Opens the link in the browser (with the wait cursor); FALSE when it is
// not openable or the browser could not be started.
BOOL OpenFieldLink(const char* url);

// Pastes the clipboard's plain text (CF_TEXT) over the selection of a
// rich edit control and leaves the caret right after it. `version1`: the
// control counts bytes, not characters. FALSE when nothing was pasted (no
// text, an empty text or a clipboard that cannot be opened): the control's
// own paste may follow.
BOOL PastePlainText(HWND editor, BOOL version1);
// The caret after pasting `clip` at character `start` of a RichEdit 2.0
// control, which keeps each line break as one character.
long PastedCaret(long start, const char* clip);

// A click on the link at `range` of a rich edit control: the link's text is
// read (the user's selection kept) and opened as above.
BOOL OpenLinkRange(HWND editor, const CHARRANGE& range);
// A rich editor's EN_LINK notification: the editor's hand (may be null)
// over a link, and a press that lands under that hand, or the control's
// own hand, opens the link. The answer for the notification: 1 when the
// editor must not handle the mouse message itself.
LRESULT AnswerLinkNotify(HWND editor, const ENLINK& link, HCURSOR hand);

// The Edit context menu of the rich editors (menu resource 108) at a
// client point of `editor`, Cut and Copy greyed without a selection; the
// choice comes back to the editor as WM_COMMAND.
void ShowEditContextMenu(HWND editor, POINT client, UINT flags);
// That menu at the client point of a right press (its lParam); the
// press's answer.
LRESULT ShowEditContextMenuAtPress(HWND editor, LPARAM lp, UINT flags);
// Runs a command of that menu on the editor; FALSE for any other id.
BOOL RunEditMenuCommand(HWND editor, UINT id);
