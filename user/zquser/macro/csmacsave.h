// Writing macro files: the text of a file (name line, the Japanese marker
// line under a Japanese code set, the step lines, "end", the help text,
// each line ended by a newline alone) and its writing through a temporary
// file in the target's folder, so that a failed write leaves the old file
// whole.
#pragma once

#include "genstr.h"

// The help text's line ends become newlines alone.
CGNString ComposeMacroFileText(const CGNString& name, const CGNString& steps, const CGNString& help);

// Writes the bytes to a temporary file beside the path, then puts it in
// the path's place (an existing file replaced). False, with nothing at the
// path changed and no temporary file left, when either step fails.
bool WriteMacroFileReplacing(const CGNString& path, const CGNString& text);

// The parts of a macro file's text as written: the name line (without its
// line end), the bytes of the step lines between it and the "end" line, as
// they are, and the help text after the "end" line. False when there is no
// "end" line.
bool SplitMacroFileText(const CGNString& text, CGNString& name, CGNString& steps, CGNString& help);
