# SPDX-License-Identifier: GPL-3.0-or-later
# The simulated transceiver of the tests, on pseudo-terminals.
pace_add_tests(sim_tests
  sim/SimTransceiverTest.cpp
  TIMED "*"
)
