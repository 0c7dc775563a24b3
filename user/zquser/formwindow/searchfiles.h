// The user's search files beside a change of the saved searches: the saved
// file is marked changed here while preferences live on the server, and
// both files go up to the preference server at once when central files are
// used and search files are not kept for the end of the program.
#pragma once

class CUserWorkspace;

void MarkSavedSearchesModified(CUserWorkspace& workspace);
// Writes the workspace's search files and stores them as central files
// "<user>_saved" and "<user>_recent" of kind 3; nothing without a
// preference server.
void StoreSearchFilesCentrally(CUserWorkspace& workspace);
