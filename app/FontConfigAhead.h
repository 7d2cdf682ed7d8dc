// SPDX-License-Identifier: GPL-3.0-or-later
// The system's font configuration read ahead: on Linux the toolkit reads it (some forty files
// of rules, and the font caches) when the window first measures a text, in the middle of making
// the window. Made before the application object, this reads it on a thread of its own while
// the application connects to the window system; Wait() once the application object exists,
// before the window is made, so that the toolkit finds it read and never reads it a second time
// beside the thread. Its one thread belongs to the object, which a program's main routine owns,
// and ends by itself once the configuration is read. On Windows there is nothing to read ahead,
// and nothing runs.
#pragma once

#include <thread>

namespace pace {

class FontConfigAhead {
public:
    FontConfigAhead();
    // Waits for the thread, when Wait() has not.
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

    // Returns once the configuration is read (at once when it was, or on Windows).
    void Wait();

private:
    std::thread Reader_;
};

}  // namespace pace
