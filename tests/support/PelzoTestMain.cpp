// The main function of every test executable. Tests run headless whether
// they are started by CTest, by scripts/test or by hand, so the dummy SDL
// drivers are chosen here unless the caller chose others. The program folder
// is left alone: tests that need the built data name it themselves.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
