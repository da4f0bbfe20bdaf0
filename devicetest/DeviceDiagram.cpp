/*
 * Paints the current channel bits as a picture placed relative to the box's left, right and bottom
 * edges. DrawDeviceDiagram picks one of three layouts from the configuration, and Arrow and Switch
 * draw the parts in the colour that ColourFor derives from the held bit, so pressed and released
 * bits have no effect.
 */
#include "devicetest/DeviceDiagram.h"

#include "base/TStringTable.h"
#include "devices/DeviceConfig.h"
#include "devices/TSwitchChannels.h"
#include "graphics/Bevel.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"

#include <array>
#include <string_view>

namespace pelzo {

namespace {

constexpr std::uint32_t kHeldColour = 8;    // red
constexpr std::uint32_t kIdleColour = 15;   // white
constexpr std::uint32_t kOutlineColour = 0; // black

[[nodiscard]] std::uint32_t ColourFor(std::uint32_t bits, Channel channel) {
    return (bits & ChannelHeldBit(channel)) != 0 ? kHeldColour : kIdleColour;
}

void Switch(TScreen& screen, int cx, int cy, int radius, std::uint32_t colour,
            std::string_view label) {
    screen.SetColour(colour);
    FillEllipse(screen, cx, cy, radius, radius);
    // The outline comes after the fill, which would otherwise paint over it.
    screen.SetColour(kOutlineColour);
    DrawEllipse(screen, cx, cy, radius, radius);
    screen.SetAlignment(HAlign::Centre, VAlign::Centre);
    DrawText(screen, cx, cy, label);
}

// One arrow pointing away from (cx, cy) in direction (dx, dy): a stem 30 to
// 40 pixels out and a head narrowing from 41 pixels wide to a point at 60.
void Arrow(TScreen& screen, int cx, int cy, int dx, int dy, std::uint32_t colour) {
    // Along the arrow a, across it b, turned into screen coordinates.
    const auto at = [&](int a, int b) {
        // Rotates by the unit direction: for up, (0, -1), the point a = 30, b = -10 becomes (cx -
        // 10, cy - 30).
        return std::array<int, 2>{cx + dx * a - dy * b, cy + dy * a + dx * b};
    };
    const auto line = [&](int a1, int b1, int a2, int b2) {
        const auto p = at(a1, b1);
        const auto q = at(a2, b2);
        DrawLine(screen, p[0], p[1], q[0], q[1]);
    };
    screen.SetColour(colour);
    const auto s1 = at(30, -10);
    const auto s2 = at(40, 10);
    FillBox(screen, s1[0], s1[1], s2[0], s2[1], colour);
    // Each step shortens the cross line by a pixel at both ends, from -20..20 at k = 0 to the
    // single point 60 out at k = 20.
    for (int k = 0; k <= 20; ++k) {
        line(40 + k, -(20 - k), 40 + k, 20 - k);
    }
    // No line is drawn at 40 between -10 and 10, so stem and head form one shape.
    screen.SetColour(kOutlineColour);
    line(30, -10, 40, -10);
    line(30, 10, 40, 10);
    line(30, -10, 30, 10);
    line(40, -20, 40, -10);
    line(40, 10, 40, 20);
    line(40, -20, 60, 0);
    line(40, 20, 60, 0);
}

} // namespace

void DrawDeviceDiagram(TScreen& screen, const Rect& box, const DeviceConfig& config,
                       std::uint32_t bits) {
    const int l = box.x1;
    const int r = box.x2;
    const int b = box.y2;
    if (config.kind == DeviceKind::NoSource) {
        BevelStyle sunkenDark;
        sunkenDark.sunken = true;
        sunkenDark.darkFill = true;
        DrawBevelBox(screen, l + 20, b - 143, l + 143, b - 20, 2, sunkenDark);
        return;
    }
    if (config.direct && config.kind != DeviceKind::SwitchBox) {
        // The tips reach 60 pixels out, so the arrows cover l + 30 to l + 150 and b - 140 to b -
        // 20.
        const int cx = l + 90;
        const int cy = b - 80;
        Arrow(screen, cx, cy, 0, -1, ColourFor(bits, Channel::Up));
        Arrow(screen, cx, cy, 1, 0, ColourFor(bits, Channel::Right));
        Arrow(screen, cx, cy, 0, 1, ColourFor(bits, Channel::Down));
        Arrow(screen, cx, cy, -1, 0, ColourFor(bits, Channel::Left));
        // Switch 2 is not drawn in this layout.
        Switch(screen, r - 60, b - 80, 20, ColourFor(bits, Channel::Switch1), GetText(6, 50));
        return;
    }
    Switch(screen, l + 75, b - 80, 40, ColourFor(bits, Channel::Switch1), GetText(6, 50));
    Switch(screen, r - 75, b - 80, 40, ColourFor(bits, Channel::Switch2), GetText(6, 51));
}

} // namespace pelzo
