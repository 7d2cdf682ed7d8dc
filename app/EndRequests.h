// SPDX-License-Identifier: GPL-3.0-or-later
// The requests to end a program that come from outside its window: on Linux (and other Unix
// systems) SIGTERM (a logout, kill), SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal
// closed); on Windows the events of its console (Ctrl+C, Ctrl+Break, the console closed, the
// user logging off, the system shutting down). Each ends the event loop, and the program ends
// as when its window is closed (Program closes the window as the loop ends): the port is
// closed, and a recording and a trace get their last lines. A second request while the program
// ends is not waited for: the system's own handling ends it then.
#pragma once

#include <memory>

namespace pace {

class EndRequests {
public:
    // Made once the application object exists, and one at a time: from then on a request quits
    // the application's event loop, once it runs, and every loop that runs then (a box's). A
    // signal also ends each loop that starts before the main loop has ended, the main loop
    // that follows a box shown before it among them. A signal that is ignored when the program
    // starts (nohup) stays ignored. Throws std::runtime_error when the system refuses.
    EndRequests();
    // The system's own handling again. Made last, so that it goes last: on Windows, the system
    // ends the program as soon as its handler of a closed console, logoff or shutdown returns,
    // and the handler waits for this.
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> Impl_;
};

}  // namespace pace
