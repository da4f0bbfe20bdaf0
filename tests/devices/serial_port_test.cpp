/*
 * Checks how a port number becomes a device path and what TSerialPort::Open accepts. The path
 * tests compare plain strings, while the opening tests use the real system: a pseudo terminal
 * takes the place of a serial line, and a regular file, a folder and a missing path are what must
 * be refused. A configured device outlives the test that sets it, so that test clears it at its
 * end.
 */
#include "devices/TSerialPort.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace pelzo {
namespace {

TEST(SerialPort, DevicePathPerPort) {
    struct Case {
        int port;
        std::string configured, expected;
    };
    // Ports count from 1 and the default devices from 0, so port 4 gives ttyS3. A configured path
    // is used as it is.
    const Case cases[] = {
        {1, "", "/dev/ttyS0"},
        {4, "", "/dev/ttyS3"},
        {1, "/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerialDevicePath(c.port, c.configured), c.expected) << "port " << c.port;
}

TEST(SerialPort, ConfiguredDevicesAreKeptPerPort) {
    SetConfiguredSerialDevice(2, "/dev/ttyUSB1");
    // Port 12 is not kept: setting it changes nothing, and reading it gives an empty path, as for
    // a port never set.
    SetConfiguredSerialDevice(12, "/dev/ignored");
    EXPECT_EQ(ConfiguredSerialDevice(2), "/dev/ttyUSB1");
    EXPECT_EQ(ConfiguredSerialDevice(1), "");
    EXPECT_EQ(ConfiguredSerialDevice(12), "");
    SetConfiguredSerialDevice(2, "");
}

TEST(SerialPort, OpensAPseudoTerminal) {
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string path = ptsname(master);
    {
        // The inner block ends the life of this port, which the reopening below depends on.
        auto port = TSerialPort::Open(path);
        ASSERT_NE(port, nullptr) << path;
        // A pseudo terminal has no modem lines: the query fails or reads
        // them as off, and either way the box reports nothing.
        const ModemStatus lines = port->Read();
        EXPECT_FALSE(lines.cts);
        EXPECT_FALSE(lines.dsr);
        // Exclusive: a second opener is refused while the first holds it.
        if (geteuid() != 0) {
            EXPECT_EQ(TSerialPort::Open(path), nullptr);
        }
    }
    // Closing gives the exclusive hold back.
    EXPECT_NE(TSerialPort::Open(path), nullptr);
    // The master stays open until here, because the path of the other end is usable only while it
    // lives.
    close(master);
}

TEST(SerialPort, RefusesWhatIsNoCharacterDevice) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("pelzo-serial-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "ttyS0";
    std::ofstream(file) << "not a port";
    EXPECT_EQ(TSerialPort::Open(file.string()), nullptr);
    EXPECT_EQ(TSerialPort::Open(folder.string()), nullptr);
    EXPECT_EQ(TSerialPort::Open((folder / "missing").string()), nullptr);
    // A refused open must not create the path it was given.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace pelzo
