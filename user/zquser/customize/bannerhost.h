// The non-client side of a pane banner: the host view (a form view or a
// customize view) hands every message here first. The banner reserves its height above the client
// area, paints itself into the window DC, counts as client area for hit
// tests and takes the mouse over it (client y below 0); the base window
// procedure runs for everything else and before the banner's own steps.
#pragma once

#include <functional>

#include "panebanner.h"

// The result of the message; base runs the host's own handling.
LRESULT RouteBannerMessage(CPaneButtonBanner& banner, CWnd& host, UINT msg, WPARAM wp, LPARAM lp,
                           const std::function<LRESULT(UINT, WPARAM, LPARAM)>& base);
