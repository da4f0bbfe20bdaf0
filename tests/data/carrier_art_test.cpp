// The helicopter's and the demonstration's pictures in resource.bin and the
// helicopter's effect sounds in wave.bin: every entry the game loads is there
// and decodes, the frames of one movement share one size, and each picture
// meets the geometry the game places it by (mast columns, tail rotor hub,
// ground line, film rows).

#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/SpeechLevels.h"
#include "tests/support/BuiltProgram.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

class CarrierArt : public test::BuiltArchiveTest<> {
protected:
    [[nodiscard]] std::string ArchiveName() const override { return "resource.bin"; }

    // Pixel values of a picture, read while it is locked.
    struct Pixels {
        explicit Pixels(SDL_Surface& s) : m_s(s) { SDL_LockSurface(&s); }
        ~Pixels() { SDL_UnlockSurface(&m_s); }
        Pixels(const Pixels&) = delete;
        Pixels& operator=(const Pixels&) = delete;
        [[nodiscard]] Uint32 At(int x, int y) const { return test::PixelAt(m_s, x, y); }
        [[nodiscard]] Uint32 TopLeft() const { return At(0, 0); }
        [[nodiscard]] bool IsFigure(int x, int y) const { return At(x, y) != TopLeft(); }

    private:
        SDL_Surface& m_s;
    };

    std::unique_ptr<TJoinFile> m_archive;
};

TEST_F(CarrierArt, EveryTypeHoldsExactlyItsPositionsAndEachDecodes) {
    struct Type {
        int type;
        int count;
    };
    for (const Type t : {Type{10, 32}, Type{11, 6}, Type{30, 3}, Type{31, 12}, Type{32, 4}}) {
        ExpectPositions(t.type, t.count);
        for (int n = 0; n < t.count; ++n)
            EXPECT_NE(Picture(t.type, n), nullptr) << t.type << "," << n << " does not decode";
    }
}

TEST_F(CarrierArt, FramesOfOneMovementShareOneSize) {
    // type, first, count: hooks, bodies, both crash runs, tail rotor, parachute,
    // the little man's shapes and places, the wizard's cards.
    struct Run {
        int type;
        int first;
        int count;
    };
    for (const Run r : {Run{10, 0, 2}, Run{10, 2, 7}, Run{10, 9, 16}, Run{10, 27, 4}, Run{11, 0, 6},
                        Run{31, 0, 12}, Run{32, 0, 4}}) {
        const auto reference = Picture(r.type, r.first);
        ASSERT_NE(reference, nullptr);
        for (int n = r.first + 1; n < r.first + r.count; ++n) {
            const auto picture = Picture(r.type, n);
            ASSERT_NE(picture, nullptr) << r.type << "," << n;
            EXPECT_EQ(picture->w, reference->w) << r.type << "," << n;
            EXPECT_EQ(picture->h, reference->h) << r.type << "," << n;
        }
    }
}

TEST_F(CarrierArt, KeyedPicturesHaveATransparentCornerAndAFigure) {
    // Types 10 and 11 are keyed by the top-left pixel, the little man's film
    // pictures by the bottom-left one (the scenery, 10,31, is opaque).
    struct Range {
        int type;
        int first;
        int last;
    };
    for (const Range r : {Range{10, 0, 24}, Range{10, 27, 30}, Range{11, 0, 5}, Range{31, 0, 11}}) {
        for (int n = r.first; n <= r.last; ++n) {
            const auto picture = Picture(r.type, n);
            ASSERT_NE(picture, nullptr) << r.type << "," << n;
            const Pixels px(*picture);
            EXPECT_EQ(px.At(0, picture->h - 1), px.TopLeft())
                << r.type << "," << n << ": corners differ";
            int figure = 0;
            for (int y = 0; y < picture->h; ++y)
                for (int x = 0; x < picture->w; ++x)
                    figure += px.IsFigure(x, y) ? 1 : 0;
            EXPECT_GT(figure, picture->w * picture->h / 20)
                << r.type << "," << n << ": hardly anything drawn";
        }
    }
}

TEST_F(CarrierArt, HelicopterMatchesTheOffsetsTheGameDrawsItBy) {
    // Bodies 2..8: the mast stands at the column the game hangs the cable
    // from and centres the rotor on, just under the rotor's rows 5..10.
    constexpr std::array<int, 7> kMast{79, 68, 59, 35, 49, 90, 109};
    for (int frame = 2; frame <= 8; ++frame) {
        const auto body = Picture(10, frame);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->h, 100) << "every body keeps the height the hook's row is counted from";
        const Pixels px(*body);
        const int mast = kMast[static_cast<std::size_t>(frame - 2)];
        EXPECT_TRUE(px.IsFigure(mast, 14)) << "body " << frame << " has no mast at column " << mast;
        EXPECT_TRUE(px.IsFigure(mast, body->h - 15))
            << "body " << frame << ": the cable's top is not hidden";
    }
    // The tail rotor pictures, put at their table offsets, spin about one hub.
    struct Offset {
        int x;
        int y;
    };
    constexpr std::array<Offset, 4> kRight{{{21, 38}, {7, 40}, {6, 28}, {20, 28}}};
    constexpr std::array<Offset, 4> kLeft{{{174, 38}, {159, 40}, {159, 27}, {174, 27}}};
    const auto right = Picture(10, 8);
    const auto left = Picture(10, 2);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    const Pixels rightPx(*right);
    const Pixels leftPx(*left);
    for (std::size_t n = 0; n < 4; ++n) {
        const auto tail = Picture(10, 27 + static_cast<int>(n));
        ASSERT_NE(tail, nullptr);
        const Pixels px(*tail);
        EXPECT_TRUE(px.IsFigure(30 - kRight[n].x, 56 - kRight[n].y))
            << "tail " << n << " facing right";
        EXPECT_TRUE(px.IsFigure(183 - kLeft[n].x, 56 - kLeft[n].y))
            << "tail " << n << " facing left";
    }
    EXPECT_TRUE(rightPx.IsFigure(30, 56)) << "the tail rotor facing right hangs in the air";
    EXPECT_TRUE(leftPx.IsFigure(183, 56)) << "the tail rotor facing left hangs in the air";

    // The wreck rests with its centre at row 540 and must stay on screen.
    const auto wreck = Picture(10, 16);
    ASSERT_NE(wreck, nullptr);
    EXPECT_LE(540 + wreck->h / 2, 599);
    const auto scenery = Picture(10, 31);
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->w, 800);
    EXPECT_EQ(scenery->h, 600);
}

TEST_F(CarrierArt, LandedPilotStandsOnTheGroundLine) {
    // Landing puts the picture's top at row 400; objects stand on row 590.
    const auto landed = Picture(11, 3);
    ASSERT_NE(landed, nullptr);
    const Pixels px(*landed);
    auto figureInRow = [&](int y) {
        for (int x = 0; x < landed->w; ++x)
            if (px.IsFigure(x, y))
                return true;
        return false;
    };
    int lowest = landed->h - 1;
    while (lowest > 0 && !figureInRow(lowest))
        --lowest;
    EXPECT_NEAR(400 + lowest, 590, 4);
}

TEST_F(CarrierArt, FilmPicturesFitTheFilmsRows) {
    // Magnet: three in a row with 40-pixel gaps, ending above the bottom.
    int sum = 0;
    for (int n = 0; n < 3; ++n) {
        const auto p = Picture(30, n);
        ASSERT_NE(p, nullptr);
        sum += p->w;
        EXPECT_LE(450 + p->h / 2, 599) << "30," << n;
    }
    EXPECT_LE(sum + 80, 800);
    // Little man: six carried pictures in a row; a place is as wide as its
    // picture and the two never overlap.
    sum = 0;
    for (int n = 0; n < 6; ++n) {
        const auto carried = Picture(31, n);
        const auto place = Picture(31, 6 + n);
        ASSERT_NE(carried, nullptr);
        ASSERT_NE(place, nullptr);
        sum += carried->w;
        EXPECT_EQ(place->w, carried->w) << n;
        EXPECT_LE(carried->h + place->h, 207) << n;
    }
    EXPECT_LE(sum + 40 * 5, 800);
}

TEST_F(CarrierArt, FilmCardsLookTheSameWithOrWithoutAKeyOfZero) {
    // Types 30 and 32 are loaded with key 0: a card with no pixel of value 0
    // shows whole either way.
    for (const auto& [type, count] : {std::pair{30, 3}, std::pair{32, 4}}) {
        for (int n = 0; n < count; ++n) {
            const auto p = Picture(type, n);
            ASSERT_NE(p, nullptr);
            const Pixels px(*p);
            bool zero = false;
            for (int y = 0; y < p->h && !zero; ++y)
                for (int x = 0; x < p->w && !zero; ++x)
                    zero = px.At(x, y) == 0;
            EXPECT_FALSE(zero) << type << "," << n;
        }
    }
}

// The samples of a WAV held in memory (nullopt when it is not 11025 Hz,
// signed 16-bit mono).
std::optional<std::vector<std::int16_t>> MonoSamples(const std::vector<std::uint8_t>& bytes) {
    RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || SDL_LoadWAV_RW(rw.get(), 0, &spec, &buffer, &length) == nullptr)
        return std::nullopt;
    std::optional<std::vector<std::int16_t>> samples;
    if (spec.freq == 11025 && spec.format == AUDIO_S16LSB && spec.channels == 1) {
        samples.emplace(length / 2);
        std::memcpy(samples->data(), buffer, samples->size() * 2);
    }
    SDL_FreeWAV(buffer);
    return samples;
}

TEST(CarrierSounds, EffectsAreShortSoftAndEquallyLoudInEveryLanguage) {
    // The helicopter's and the wizard's effects, by sound group.
    struct Effects {
        int group;
        std::vector<int> ids;
    };
    for (const Effects& carrier : {Effects{1, {0, 1, 4, 6, 7}}, Effects{6, {0, 1, 2}}}) {
        const int g = carrier.group;
        const std::vector<int>& kEffects = carrier.ids;
        std::vector<std::vector<std::uint8_t>> first;
        for (const char* language : {"it", "en"}) {
            const auto archive =
                TJoinFile::Load((test::BuiltProgramFolder() / language / "wave.bin").string());
            ASSERT_NE(archive, nullptr) << language;
            std::vector<double> levels;
            for (std::size_t i = 0; i < kEffects.size(); ++i) {
                const auto bytes = archive->ReadEntry(g, kEffects[i]);
                ASSERT_TRUE(bytes.has_value()) << g << "," << kEffects[i];
                if (first.size() < kEffects.size())
                    first.push_back(*bytes);
                else
                    EXPECT_EQ(*bytes, first[i])
                        << g << "," << kEffects[i] << " differs in " << language;
                const auto samples = MonoSamples(*bytes);
                ASSERT_TRUE(samples.has_value())
                    << g << "," << kEffects[i] << " is not 11025 Hz 16-bit mono";
                const double seconds = static_cast<double>(samples->size()) / 11025.0;
                EXPECT_GT(seconds, 0.1) << g << "," << kEffects[i];
                EXPECT_LT(seconds, 1.0) << g << "," << kEffects[i];
                EXPECT_LT(PeakDecibels(*samples), -1.0) << g << "," << kEffects[i];
                // A soft start, no click: the first 2 ms stay well under the clip's peak.
                const std::span<const std::int16_t> start(samples->data(), 22);
                EXPECT_LT(PeakDecibels(start), PeakDecibels(*samples) - 6.0)
                    << g << "," << kEffects[i] << " starts with a click";
                levels.push_back(RmsDecibels(*samples));
            }
            const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
            EXPECT_GT(*low, -30.0) << "an effect of group " << g << " is nearly silent";
            EXPECT_LT(*high - *low, 1.5) << "effects of group " << g << " differ in loudness";
        }
    }
}

TEST_F(CarrierArt, WizardPicturesMeetTheGameOffsets) {
    ExpectPositions(50, 23);
    ExpectPositions(51, 2);
    // Every picture of the wizard has one size and a transparent top-left
    // corner; the stars and the burst piece too.
    const auto standing = Picture(50, 0);
    ASSERT_NE(standing, nullptr);
    for (int n = 0; n <= 21; ++n) {
        const auto p = Picture(50, n);
        ASSERT_NE(p, nullptr) << "50," << n;
        const Pixels px(*p);
        EXPECT_TRUE(px.IsFigure(p->w / 2, p->h / 2) || n < 8 || n > 11) << "50," << n;
        if (n < 8 || n > 11) {
            EXPECT_EQ(p->w, standing->w) << "50," << n;
            EXPECT_EQ(p->h, standing->h) << "50," << n;
        }
        EXPECT_EQ(px.At(p->w - 1, 0), px.TopLeft()) << "50," << n << ": corners differ";
    }
    const auto piece = Picture(51, 1);
    ASSERT_NE(piece, nullptr);
    EXPECT_LE(piece->w, 24);
    const auto scenery = Picture(50, 22);
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->w, 800);
    EXPECT_EQ(scenery->h, 600);

    // The raised wand ends in the top right corner, where the stars start.
    const auto raised = Picture(50, 5);
    const Pixels up(*raised);
    bool tip = false;
    for (int y = 0; y < 20; ++y)
        for (int x = raised->w - 25; x < raised->w; ++x)
            tip |= up.IsFigure(x, y);
    EXPECT_TRUE(tip) << "no wand tip in the top right corner";
    // The feet stand on the bottom rows of every picture: the game keeps his
    // top row while he walks.
    for (const int n : {0, 3, 4, 18, 19, 20, 21}) {
        const auto p = Picture(50, n);
        const Pixels px(*p);
        bool feet = false;
        for (int x = 0; x < p->w; ++x)
            feet |= px.IsFigure(x, p->h - 4);
        EXPECT_TRUE(feet) << "50," << n << " floats above his feet row";
    }
}

} // namespace
} // namespace pelzo
