/*
 * Runs a short animated scene on the active screen. Enter loads fonts and pictures, scatters the
 * confetti, swaps the music for the jingle, starts the clock and paints the first frame. From then
 * on the scene advances only inside HandleEvent, which must therefore be called regularly: it
 * moves and repaints at most once per kStepMs, and ends on a press or when kShowMs is over. The
 * list of pictures runs parallel to the summary's carriers, and the drawing relies on that.
 * Without an active screen nothing is drawn, but the timing and the ending still work.
 */
#include "game/session/TClosingContext.h"

#include "base/FileAccess.h"
#include "base/Random.h"
#include "base/Shapes.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "devices/DeviceConfig.h"
#include "game/carriers/CarrierTable.h"
#include "game/movers/TSoundOutput.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"
#include "graphics/Text.h"
#include "users/CurrentProfile.h"

#include <algorithm>
#include <utility>

namespace pelzo {

namespace {

// Texts of the celebration.
constexpr int kTextGroup = 20;
constexpr int kWellDone = 1;
constexpr int kSolved = 2;
constexpr int kOf = 3;
constexpr int kPlayedWith = 4;
// Carrier names are texts 12.10 (helicopter) to 12.15 (wizard).
constexpr int kNameGroup = 12;
constexpr int kFirstName = 10;
// The jingle of a right arrangement, already in the sounds.
constexpr int kJingleSound = 4;
// Layout on the 800 x 600 screen, raw pixels.
constexpr int kTitleRow = 110;
constexpr int kSolvedRow = 185;
constexpr int kPlayedRow = 245;
constexpr int kPortraitTop = 275;
constexpr int kPortraitHeight = 190;
constexpr int kNameGap = 12;
constexpr int kGrassRow = 530;
constexpr int kTitlePoints = 40;
constexpr int kTextPoints = 22;
// The colours of the family (shared/ART.md): sky, a lighter band, grass,
// the dark outline and the confetti.
struct TRgb {
    std::uint8_t r, g, b;
};
constexpr TRgb kSky{143, 211, 244};
constexpr TRgb kHaze{196, 233, 250};
constexpr TRgb kGrass{124, 201, 107};
constexpr TRgb kGrassDark{79, 163, 74};
constexpr TRgb kOutline{43, 43, 58};
constexpr std::array<TRgb, 6> kConfettiColours{{{232, 80, 91},
                                                {246, 160, 60},
                                                {255, 211, 78},
                                                {61, 139, 217},
                                                {142, 107, 191},
                                                {79, 163, 74}}};
constexpr int kConfettoW = 12;
constexpr int kConfettoH = 7;

std::uint32_t Pixel(const TScreen& screen, TRgb c) {
    return screen.RgbToPixel(c.r, c.g, c.b);
}

// Null when the file is not found, so callers must cope with a missing font.
std::unique_ptr<TFont> OpenFont(const char* storedPath, int points) {
    const auto file = FindForRead(storedPath);
    return file ? TFont::OpenTrueType(file->string(), ScaleLen(points)) : nullptr;
}

} // namespace

TClosingContext::TClosingContext(TGameSummary summary, TCarrierPictures& pictures,
                                 TSoundOutput& sound)
    : m_summary(std::move(summary)), m_pictures(&pictures), m_sound(&sound) {}

TClosingContext::~TClosingContext() = default;

// With "Bravo" as the stored text and "Ada" as the name this gives "Bravo, Ada!"; with no name it
// gives "Bravo!", without the comma.
std::string TClosingContext::Greeting() const {
    std::string text = GetText(kTextGroup, kWellDone);
    if (!m_summary.childName.empty()) {
        text += ", " + m_summary.childName;
    }
    return text + "!";
}

std::string TClosingContext::SolvedLine() const {
    return std::string(GetText(kTextGroup, kSolved)) + " " + std::to_string(m_summary.solved) +
           " " + GetText(kTextGroup, kOf) + " " + std::to_string(m_summary.played);
}

void TClosingContext::Enter() {
    m_titleFont = OpenFont("fonts\\title.ttf", kTitlePoints);
    m_textFont = OpenFont("fonts\\menu.ttf", kTextPoints);
    LoadPictures();
    const TScreen* screen = ActiveScreen();
    const int width = screen != nullptr ? screen->Width() : TScreen::kDefaultWidth;
    const int height = screen != nullptr ? screen->Height() : TScreen::kDefaultHeight;
    for (std::size_t i = 0; i < m_confetti.size(); ++i) {
        Confetto& c = m_confetti[i];
        c.x = RandomInRange(0, width - 1);
        // Starts anywhere from one screen height above the top down to the last row, so about half
        // the pieces are out of sight at first and more keep falling in. At 3 to 7 pixels a step,
        // a piece falls 240 to 560 pixels in the 80 steps that fit into the show.
        c.y = RandomInRange(-height, height - 1);
        c.speed = RandomInRange(3, 7);
        c.drift = RandomInRange(-2, 2);
        // The colours are dealt out in turn: of 40 pieces the first four colours get 7 each and
        // the last two get 6.
        const TRgb rgb = kConfettiColours[i % kConfettiColours.size()];
        c.colour = screen != nullptr ? Pixel(*screen, rgb) : 0;
    }
    // The carrier's tune gives way to the jingle.
    m_sound->HaltMusic();
    // The jingle is taken from the elevator's sound group, whichever carriers played.
    m_sound->PlayEffect(CarrierEntry(CarrierKind::Elevator).soundGroup, kJingleSound);
    // Read after the loading above, so slow files do not shorten the time the scene is shown.
    m_start = Ticks();
    m_stepTime = m_start;
    Draw();
}

void TClosingContext::LoadPictures() {
    m_carrierPictures.clear();
    // At least 1, because the next line divides by it even when no carrier played.
    const int count = std::max(static_cast<int>(m_summary.carriers.size()), 1);
    // Width left for each picture, with 40 pixels kept off the whole row and 20 off each share. On
    // a width of 800, four carriers get 760 / 4 - 20 = 170 each, while a single one would get 740
    // and is held to 220.
    const int box = std::min((TScreen::kDefaultWidth - 40) / count - 20, 220);
    for (const CarrierKind kind : m_summary.carriers) {
        const TCarrierEntry& entry = CarrierEntry(kind);
        SurfacePtr picture = LoadShape(entry.pictureType, entry.portrait, entry.pictureKey);
        // Smaller pictures keep their own size; only those that reach the limits are fitted.
        if (picture && (picture->w >= box || picture->h >= kPortraitHeight)) {
            FitImage(picture, box, kPortraitHeight, entry.pictureKey);
        }
        // A picture that failed to load is stored as null rather than left out, so index i still
        // means the same carrier in both lists.
        m_carrierPictures.push_back(std::move(picture));
    }
}

void TClosingContext::HandleEvent(TEvent& event) {
    if (m_ended) {
        return;
    }
    if (Skipped(event) || Elapsed(m_start, kShowMs)) {
        // Must return at once: End deletes this object, and the code below reads its members.
        return End();
    }
    if (Elapsed(m_stepTime, kStepMs)) {
        // Restarts from the present time instead of adding kStepMs, so after a delay the confetti
        // makes one step and does not race to catch up.
        m_stepTime = Ticks();
        MoveConfetti();
        Draw();
    }
}

bool TClosingContext::Skipped(const TEvent& event) {
    if (event.KeyDown() || event.Has(mbLeftPressed) || event.Has(mbRightPressed) ||
        event.ChannelPressed(0)) {
        return true;
    }
    // With one switch and scanning, channel 1 is the scanning tick that the
    // device reports by itself: no one pressed anything.
    const DeviceConfig config = MakeDeviceConfig(currentProfile.deviceSettings);
    return event.ChannelPressed(1) && !(config.enabled && config.Scanning());
}

void TClosingContext::End() {
    m_ended = true;
    PostCommand(cmGameOver);
    // Deletes this context: nothing may follow.
    ReplaceWith(this, nullptr);
}

void TClosingContext::Leave() {
    m_titleFont.reset();
    m_textFont.reset();
    m_carrierPictures.clear();
}

void TClosingContext::MoveConfetti() {
    const TScreen* screen = ActiveScreen();
    const int width = screen != nullptr ? screen->Width() : TScreen::kDefaultWidth;
    const int height = screen != nullptr ? screen->Height() : TScreen::kDefaultHeight;
    for (Confetto& c : m_confetti) {
        c.y += c.speed;
        c.x += c.drift;
        if (c.y > height) {
            // Exactly one piece's height above the top edge, so it slides into view instead of
            // popping up.
            c.y = -kConfettoH;
        }
        // The width is added first because % keeps the sign of a negative number. With a width of
        // 800, x = -2 becomes 798 and x = 801 becomes 1.
        c.x = (c.x + width) % width;
    }
}

void TClosingContext::Draw() {
    TScreen* screen = ActiveScreen();
    if (screen == nullptr) {
        return;
    }
    const TScreenStateSaver saved(*screen);
    // Painted from back to front. The sky fills the whole screen and so wipes the last frame's
    // confetti, and the texts come last so that no piece covers them.
    DrawSky(*screen);
    DrawConfetti(*screen);
    DrawCarriers(*screen);
    DrawTexts(*screen);
}

void TClosingContext::DrawSky(TScreen& screen) const {
    const int w = screen.Width();
    const int h = screen.Height();
    FillBox(screen, 0, 0, w - 1, h - 1, Pixel(screen, kSky));
    FillBox(screen, 0, kGrassRow - 120, w - 1, kGrassRow - 1, Pixel(screen, kHaze));
    FillBox(screen, 0, kGrassRow, w - 1, h - 1, Pixel(screen, kGrass));
    // Drawn over the grass just filled, as a dark edge of four rows, 530 to 533.
    FillBox(screen, 0, kGrassRow, w - 1, kGrassRow + 3, Pixel(screen, kGrassDark));
}

void TClosingContext::DrawConfetti(TScreen& screen) const {
    const std::uint32_t outline = Pixel(screen, kOutline);
    for (const Confetto& c : m_confetti) {
        // A full 12 x 7 box in the outline colour, then a 10 x 5 box inside it, which leaves a
        // border one pixel wide.
        FillBox(screen, c.x, c.y, c.x + kConfettoW - 1, c.y + kConfettoH - 1, outline);
        FillBox(screen, c.x + 1, c.y + 1, c.x + kConfettoW - 2, c.y + kConfettoH - 2, c.colour);
    }
}

void TClosingContext::DrawCarriers(TScreen& screen) {
    const int count = static_cast<int>(m_carrierPictures.size());
    if (count == 0) {
        return;
    }
    const int slot = screen.Width() / count;
    screen.SetFont(m_textFont.get());
    screen.SetColourPixel(Pixel(screen, kOutline));
    screen.SetAlignment(HAlign::Centre, VAlign::Top);
    for (int i = 0; i < count; ++i) {
        // The middle of the carrier's slot: three carriers on a width of 800 get slots of 266 and
        // centres at 133, 399 and 665.
        const int cx = slot * i + slot / 2;
        SDL_Surface* picture = m_carrierPictures[static_cast<std::size_t>(i)].get();
        const int bottom = kPortraitTop + kPortraitHeight;
        if (picture != nullptr) {
            // Standing on a common line above the grass.
            screen.PutImage(cx - picture->w / 2, bottom - picture->h, *picture);
        }
        const CarrierKind kind = m_summary.carriers[static_cast<std::size_t>(i)];
        // Drawn even when the picture is missing, so the carrier is still named.
        DrawText(screen, cx, bottom + kNameGap, GetText(kNameGroup, kFirstName + KindNumber(kind)));
    }
}

void TClosingContext::DrawTexts(TScreen& screen) {
    const int cx = screen.Width() / 2;
    screen.SetColourPixel(Pixel(screen, kOutline));
    screen.SetAlignment(HAlign::Centre, VAlign::Centre);
    // Without the title font the greeting falls back to the smaller text font.
    screen.SetFont(m_titleFont ? m_titleFont.get() : m_textFont.get());
    DrawText(screen, cx, kTitleRow, Greeting());
    screen.SetFont(m_textFont.get());
    DrawText(screen, cx, kSolvedRow, SolvedLine());
    // This line introduces the row of carriers, so it is left out when there are none.
    if (!m_summary.carriers.empty()) {
        DrawText(screen, cx, kPlayedRow, GetText(kTextGroup, kPlayedWith));
    }
}

} // namespace pelzo
