#include "devices/TSerialPort.h"

#include <array>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace pelzo {

namespace {

// COM1 to COM9; index 0 unused.
std::array<std::string, 10>& ConfiguredDevices() {
    static std::array<std::string, 10> devices;
    return devices;
}

} // namespace

void SetConfiguredSerialDevice(int port, std::string device) {
    if (port >= 1 && port <= 9)
        ConfiguredDevices()[static_cast<std::size_t>(port)] = std::move(device);
}

std::string ConfiguredSerialDevice(int port) {
    if (port < 1 || port > 9)
        return {};
    return ConfiguredDevices()[static_cast<std::size_t>(port)];
}

std::string SerialDevicePath(int port, std::string_view configured) {
    if (!configured.empty())
        return std::string(configured);
    return "/dev/ttyS" + std::to_string(port - 1);
}

std::unique_ptr<TSerialPort> TSerialPort::Open(const std::string& path) {
    // No O_CREAT: only an existing device is opened.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // Owned from here on, so every early return closes it.
    std::unique_ptr<TSerialPort> port(new TSerialPort(fd));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode))
        return nullptr;
    // Keep other programs off the box while the game uses it. Devices that
    // cannot do this (or cannot set the lines below) are still usable.
    (void)::ioctl(fd, TIOCEXCL);
    int lines = TIOCM_RTS | TIOCM_DTR;
    (void)::ioctl(fd, TIOCMBIS, &lines);
    return port;
}

TSerialPort::~TSerialPort() {
    if (m_fd >= 0) {
        (void)::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
    }
}

ModemStatus TSerialPort::Read() {
    int lines = 0;
    if (::ioctl(m_fd, TIOCMGET, &lines) != 0)
        return {};
    return {(lines & TIOCM_CTS) != 0, (lines & TIOCM_DSR) != 0};
}

} // namespace pelzo
