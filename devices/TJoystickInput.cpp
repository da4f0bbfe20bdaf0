#include "devices/TJoystickInput.h"

namespace pelzo {

std::unique_ptr<TJoystickInput> TJoystickInput::OpenFirst() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return nullptr;
    // From here the destructor gives the subsystem back.
    std::unique_ptr<TJoystickInput> input(new TJoystickInput());
    if (SDL_NumJoysticks() < 1)
        return nullptr;
    input->m_joystick.reset(SDL_JoystickOpen(0));
    if (!input->m_joystick)
        return nullptr;
    input->m_axes = SDL_JoystickNumAxes(input->m_joystick.get());
    input->m_buttons = SDL_JoystickNumButtons(input->m_joystick.get());
    return input;
}

TJoystickInput::~TJoystickInput() {
    m_joystick.reset();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

JoystickState TJoystickInput::Read() {
    // The event loop may not pump joystick events (for instance while a
    // dialog runs), so the state is fetched here for every poll.
    SDL_JoystickUpdate();
    SDL_Joystick* joystick = m_joystick.get();
    JoystickState state;
    state.button1 = m_buttons > 0 && SDL_JoystickGetButton(joystick, 0) != 0;
    state.button2 = m_buttons > 1 && SDL_JoystickGetButton(joystick, 1) != 0;
    state.horizontal = m_axes > 0 ? SDL_JoystickGetAxis(joystick, 0) : 0;
    state.vertical = m_axes > 1 ? SDL_JoystickGetAxis(joystick, 1) : 0;
    return state;
}

} // namespace pelzo
