#pragma once

#include "devices/TModemLines.h"

#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

// The device that config.ini names for serial port `port` (its COMn key),
// set once at start-up; empty when none is named.
void SetConfiguredSerialDevice(int port, std::string device);
[[nodiscard]] std::string ConfiguredSerialDevice(int port);

// The device file for serial port `port` (1..9): `configured` when it is not
// empty (config.ini's COMn), else /dev/ttyS(port-1).
[[nodiscard]] std::string SerialDevicePath(int port, std::string_view configured);

// An open serial port used as a switch box: RTS and DTR are raised to power
// the box, CTS and DSR are its two switches.
class TSerialPort final : public TModemLines {
public:
    // Opens an existing character device read-write, without making it the
    // controlling terminal, non-blocking and exclusive. Null when it cannot
    // be opened or is anything but a character device.
    [[nodiscard]] static std::unique_ptr<TSerialPort> Open(const std::string& path);

    ~TSerialPort() override;
    TSerialPort(const TSerialPort&) = delete;
    TSerialPort& operator=(const TSerialPort&) = delete;

    [[nodiscard]] ModemStatus Read() override;

private:
    explicit TSerialPort(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

} // namespace pelzo
