// The calling thread's current wire state (see zqwirestate.h).
#include "zqwirestate.h"

namespace {
thread_local ZQWireState *t_state = nullptr;
}

ZQWireState *CurrentWireState() { return t_state; }

void SetCurrentWireState(ZQWireState *state) { t_state = state; }

int CurrentProtocolVersion() { return t_state ? t_state->protocolVersion : 8; }
