// The main function of every test executable. Tests run headless whether
// they are started by CTest, by scripts/test or by hand, so the dummy SDL
// drivers and the program folder are set here unless the caller chose others.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("PELZO_PROGRAM_DIR", PELZO_PROGRAM_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
