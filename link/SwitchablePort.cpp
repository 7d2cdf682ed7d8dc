// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwitchablePort.h"

#include <utility>

namespace pace {

// ListenTo dereferences Serial_ and Demo_, so both must stay declared before SerialEvents_ and
// DemoEvents_, since members are set up in declaration order.
SwitchablePort::SwitchablePort(std::unique_ptr<SerialPort> serial, std::unique_ptr<SerialPort> demo,
                               bool demoInUse)
    : Serial_(std::move(serial)),
      Demo_(std::move(demo)),
      DemoInUse_(demoInUse),
      SerialEvents_(ListenTo(*Serial_)),
      DemoEvents_(ListenTo(*Demo_)) {}

}  // namespace pace
