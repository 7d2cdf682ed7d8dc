// SPDX-License-Identifier: GPL-3.0-or-later
// What tests for both windows, typed by the window, need to tell the two apart.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <cstdint>
#include <string>
#include <type_traits>

#include "Commands.h"
#include "TSetupMain.h"
#include "TTMain.h"

namespace pace::testing {

using BothWindows = ::testing::Types<TTMain::TForm1, TSetupMain::TForm1>;

// The name of the program whose window `Form` is.
template <class Form>
constexpr const char* ProgramOf() {
    return std::is_same_v<Form, TTMain::TForm1> ? "pacemon" : "pacecfg";
}

// Names the typed tests after the program whose window they drive.
struct WindowName {
    template <class Form>
    static std::string GetName(int) {
        return ProgramOf<Form>();
    }
};

// The controls that only work while linked.
inline bool LinkedControlsEnabled(const TTMain::TForm1& form) { return form.Start->isEnabled(); }
inline bool LinkedControlsEnabled(const TSetupMain::TForm1& form) {
    return form.SendDriver->isEnabled() && form.SetId->isEnabled() && form.SendCurve->isEnabled();
}
inline bool AnyLinkedControlEnabled(const TSetupMain::TForm1& form) {
    return form.SendDriver->isEnabled() || form.SetId->isEnabled() || form.SendCurve->isEnabled();
}
inline bool AnyLinkedControlEnabled(const TTMain::TForm1& form) { return form.Start->isEnabled(); }

// The last byte of each window's link-up command.
template <class Form>
constexpr std::uint8_t LinkUpLastByteOf() {
    if constexpr (std::is_same_v<Form, TTMain::TForm1>)
        return MonitorLinkUpLastByte;
    else
        return SetupLinkUpLastByte;
}

}  // namespace pace::testing
