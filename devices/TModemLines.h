#pragma once

namespace pelzo {

struct ModemStatus {
    bool cts = false;
    bool dsr = false;
};

// The status lines of a serial switch box. The real port reads them from the
// hardware; tests hand in their own lines.
class TModemLines {
public:
    virtual ~TModemLines() = default;
    // One status query; lines that cannot be read count as off.
    [[nodiscard]] virtual ModemStatus Read() = 0;
};

} // namespace pelzo
