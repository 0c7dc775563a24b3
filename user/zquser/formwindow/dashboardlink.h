// The dashboard link of the alert list: an alert of the dashboard source
// hands its form and server to the dashboard program over DDE.
#pragma once

#include "genstr.h"

// Hands the dashboard program the form and server over DDE (win.ini
// section "VISTRELS": "Service", "Topic" and "Program", the program
// started when no server answers). 0 on success, else 1 when DDE cannot
// start, 2 when the transaction failed.
int OpenDashboard(const CGNString& name, const CGNString& server, int nFlag);
