#pragma once

#include "base/SdlHandles.h"

#include <memory>

namespace pelzo {

struct JoystickState {
    bool button1 = false;
    bool button2 = false;
    int horizontal = 0; // -32768..32767
    int vertical = 0;
};

// The first joystick the multimedia layer reports. Holds the layer's
// joystick subsystem for as long as it lives.
class TJoystickInput final {
public:
    // Null when the subsystem cannot start or there is no joystick.
    [[nodiscard]] static std::unique_ptr<TJoystickInput> OpenFirst();

    ~TJoystickInput();
    TJoystickInput(const TJoystickInput&) = delete;
    TJoystickInput& operator=(const TJoystickInput&) = delete;

    // Fresh state of the buttons 1 and 2 and the first two axes; inputs the
    // joystick does not have read as released / centred.
    [[nodiscard]] JoystickState Read();

    [[nodiscard]] int AxisCount() const { return m_axes; }
    [[nodiscard]] int ButtonCount() const { return m_buttons; }

private:
    TJoystickInput() = default;

    JoystickPtr m_joystick;
    int m_axes = 0;
    int m_buttons = 0;
};

} // namespace pelzo
