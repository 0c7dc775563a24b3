// zqcv7cmd.h: the password block of a "+" command (SQL or process) for a
// protocol-7 server, which reads the 30 characters after the "+" as the
// user's password scrambled with a seed taken from the command's text.
#pragma once

#include "../wire/zqxdrctrl.h"

// *rebuilt gets a copy of the command with its block made from the control
// part's password (which the preparation scrambled with the operation
// time), or 30 blanks for an empty password; the caller frees it with
// ZQFree. A command that is null, does not begin with "+" or is too short
// to hold a block needs none: *rebuilt stays null. The caller's command is
// never written. 0, or 154 when memory runs out.
int BuildCommandBlockV7(const ZQControlPartV7 &control, const char *command, char **rebuilt);
