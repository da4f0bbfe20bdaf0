// The module writer (score parser, synthesised instruments, .xm encoding) and
// the seven tunes the build made with it: each loads in SDL_mixer, loops for
// 30 to 60 seconds, and sounds: not silent, not clipping, below the voice.

#include "base/ByteReader.h"
#include "base/SdlHandles.h"
#include "base/TJoinFile.h"
#include "tests/data/SpeechLevels.h"
#include "tests/support/BuiltProgram.h"
#include "tools/ToolFiles.h"
#include "tools/xm/TInstrumentSynth.h"
#include "tools/xm/TScoreParser.h"
#include "tools/xm/TXmWriter.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// Channel 1 of pattern A fills its eight rows with 2 + 2 + 1 + 1 + 2, channel 3 with 4 + 4.
// Channel 2 is not declared, yet the module ends up with three channels because 3 is in use. The
// parser and writer tests below hard-code the row counts, orders, volumes and notes that follow
// from this text, so a change here has to be carried over to them.
constexpr const char* kScore = R"(# a small tune
name Test tune
bpm 100
speed 6
volume 32
instrument lead square 40
instrument k kick 30
channel 1 lead
channel 3 k
pattern A 8
1 C4:2 F#4@20:2 | Bb3 ^ .:2
3 k:4 k:4
end
pattern B 4
1 .:4
end
order A B A
)";

TEST(ScoreParser, ReadsNotesLengthsVolumesAndTheOrder) {
    const auto result = TScoreParser::Parse(kScore, "test.txt");
    // The message after << is evaluated only when the assertion fails, so front() is not reached
    // on an empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.module.has_value());
    const auto& m = *result.module;
    EXPECT_EQ(m.name, "Test tune");
    EXPECT_EQ(m.bpm, 100);
    EXPECT_EQ(m.channels, 3);
    EXPECT_EQ(m.orders, (std::vector<std::uint8_t>{0, 1, 0}));
    ASSERT_EQ(m.patterns.size(), 2u);
    ASSERT_EQ(m.instruments.size(), 2u);
    EXPECT_EQ(m.instruments[0].volume, 20) << "instrument volume 40 at tune volume 32 of 64";

    // Cells lie row after row with three channels to a row: cell(4, 2) reads index 4 * 3 + 2 = 14.
    // Channels count from 0 here but from 1 in the score.
    const auto cell = [&](int row, int channel) {
        return m.patterns[0].cells[static_cast<std::size_t>(row * 3 + channel)];
    };
    // A note's number is octave * 12 + semitone + 1, which leaves 0 for an empty cell: C4 gives 48
    // + 0 + 1 = 49, F#4 gives 48 + 6 + 1 = 55.
    EXPECT_EQ(cell(0, 0).note, 49); // C-4
    EXPECT_EQ(cell(0, 0).instrument, 1);
    EXPECT_EQ(cell(1, 0).note, 0) << "a length of 2 leaves the next row empty";
    EXPECT_EQ(cell(2, 0).note, 55); // F#4
    // In the volume column 0x10 stands for volume 0, so the scaled volume is added to it: 20 * 32
    // / 64 = 10 is stored as 0x1A.
    EXPECT_EQ(cell(2, 0).volume, 0x10 + 10) << "@20 at tune volume 32 of 64";
    EXPECT_EQ(cell(4, 0).note, 47); // Bb3
    EXPECT_EQ(cell(5, 0).note, XmCell::kKeyOff);
    EXPECT_EQ(cell(0, 2).instrument, 2) << "an instrument name plays that instrument";
    // The kick is written by its instrument name without a pitch and lands on 49, the number of
    // C4.
    EXPECT_EQ(cell(4, 2).note, 49);
    EXPECT_EQ(cell(0, 1).note, 0) << "a channel without a line stays silent";
}

TEST(ScoreParser, NamesNotes) {
    struct Case {
        const char* name;
        int number; // 0: not a note
    };
    // The accepted names span 1 (C0) to 96 (B7). Cb0 would work out as 0 and C8 as 97, each one
    // step outside that range. Db4 and C#4 must meet at 50, and a lower-case letter or a doubled
    // accidental is refused.
    for (const auto& c : {Case{"C0", 1}, Case{"C4", 49}, Case{"A4", 58}, Case{"B7", 96},
                          Case{"C#4", 50}, Case{"Db4", 50}, Case{"Cb0", 0}, Case{"H4", 0},
                          Case{"C8", 0}, Case{"C", 0}, Case{"C##4", 0}, Case{"c4", 0}}) {
        const auto number = TScoreParser::NoteNumber(c.name);
        EXPECT_EQ(number.value_or(0), c.number) << c.name;
    }
}

TEST(ScoreParser, ReportsMistakesWithTheirLine) {
    // Valid opening for the cases whose mistake lies in a pattern or in the order; the cases that
    // fail earlier leave it out.
    const std::string head = "instrument a square 40\nchannel 1 a\n";
    struct Case {
        std::string score;
        const char* expect; // part of the message
    };
    const Case cases[] = {
        {head + "pattern A 4\n1 C4:3\nend\norder A\n", "fills 3 of 4"},
        {head + "pattern A 4\n1 C4:5\nend\norder A\n", "runs past"},
        {head + "pattern A 4\n1 X4:4\nend\norder A\n", "neither a note"},
        {head + "pattern A 4\n2 C4:4\nend\norder A\n", "not a declared channel"},
        {head + "pattern A 4\n1 C4:4\norder A\n", "no \"end\""},
        {head + "pattern A 4\n1 C4:4\nend\norder B\n", "unknown pattern"},
        {head + "pattern A 4\n1 C4@65:4\nend\norder A\n", "bad volume"},
        {head + "pattern A 4\n1 C4:4\nend\n", "no order"},
        {"instrument a kazoo 40\n", "unknown instrument kind"},
        {"instrument C4 square 40\n", "reads as a note"},
        {"bpm 300\n", "bpm must be"},
        {"channel 1 nobody\n", "unknown instrument"},
        {"pattern A 4\nend\n", "declare the channels"},
    };
    for (const auto& c : cases) {
        const auto result = TScoreParser::Parse(c.score, "s.txt");
        EXPECT_FALSE(result.module.has_value()) << c.score;
        ASSERT_FALSE(result.errors.empty()) << c.score;
        // One mistake may lead to further messages, so the expected text may stand in whichever of
        // them; only the file name prefix is demanded of the first.
        const bool named =
            std::any_of(result.errors.begin(), result.errors.end(), [&](const std::string& e) {
                return e.find(c.expect) != std::string::npos;
            });
        EXPECT_TRUE(named) << c.score << "\nfirst error: " << result.errors.front();
        // rfind with position 0 can match only at the very start, which makes this a "starts with"
        // test.
        EXPECT_EQ(result.errors.front().rfind("s.txt:", 0), 0u) << result.errors.front();
    }
}

TEST(InstrumentSynth, MakesEveryKindAndRejectsOthers) {
    for (const char* kind : {"square", "triangle", "flute", "organ", "bass", "pluck", "bell",
                             "marimba", "kick", "snare", "hat", "shaker", "wood"}) {
        const auto i = TInstrumentSynth::Make(kind, kind, 50);
        ASSERT_TRUE(i.has_value()) << kind;
        EXPECT_FALSE(i->sample.empty()) << kind;
        EXPECT_LT(PeakDecibels(i->sample), -0.5) << kind << " leaves no headroom";
        EXPECT_GT(RmsDecibels(i->sample), -40.0) << kind << " is silent";
        // Start and length count samples, not bytes; a loop may end exactly at the sample's end
        // but not beyond it.
        EXPECT_LE(i->loopStart + i->loopLength, i->sample.size()) << kind;
        if (i->loopLength == 0) { // played once: must end at rest, or the cut clicks
            // 200 of 32768 is about -44 dB, a step small enough to end on.
            EXPECT_LT(std::abs(static_cast<int>(i->sample.back())), 200) << kind;
        }
    }
    EXPECT_FALSE(TInstrumentSynth::Make("kazoo", "x", 50).has_value());
}

TEST(XmWriter, StoresTheHeaderPatternsAndDeltaCodedSamples) {
    auto module = TScoreParser::Parse(kScore, "test.txt").module;
    ASSERT_TRUE(module.has_value());
    // The jumps between these values do not all fit in 16 bits: from -100 to 32767 is 32867,
    // stored as -32669, and from 32767 to -32768 is -65535, stored as 1. The sample therefore also
    // proves that the differences wrap.
    module->instruments[0].sample = {0, 100, -100, 32767, -32768};
    module->instruments[0].loopStart = 1;
    module->instruments[0].loopLength = 3;
    std::string error;
    const auto bytes = TXmWriter::Encode(*module, error);
    ASSERT_TRUE(bytes.has_value()) << error;

    ByteReader in(*bytes);
    const auto magic = in.Bytes(17);
    EXPECT_EQ(std::string(magic.begin(), magic.end()), "Extended Module: ");
    // The title and tracker name are passed over; the version stands at offset 58 and the header
    // size at 60. The reads that follow depend on the order of the fields, so a new check must
    // consume or skip exactly its field's width.
    in.Seek(58);
    EXPECT_EQ(in.U16(), 0x0104);
    EXPECT_EQ(in.U32(), TXmWriter::kHeaderSize);
    EXPECT_EQ(in.U16(), 3); // orders
    in.Skip(2);
    EXPECT_EQ(in.U16(), 3); // channels
    EXPECT_EQ(in.U16(), 2); // patterns
    EXPECT_EQ(in.U16(), 2); // instruments
    EXPECT_EQ(in.U16(), 1); // linear frequencies
    EXPECT_EQ(in.U16(), 6);
    EXPECT_EQ(in.U16(), 100);
    EXPECT_EQ(in.U8(), 0);
    EXPECT_EQ(in.U8(), 1);
    EXPECT_EQ(in.U8(), 0);

    // The header size counts from its own field at offset 60, hence the 60 added to reach the
    // first pattern.
    in.Seek(60 + TXmWriter::kHeaderSize);
    for (int rows : {8, 4}) {
        EXPECT_EQ(in.U32(), TXmWriter::kPatternHeaderSize);
        EXPECT_EQ(in.U8(), 0);
        EXPECT_EQ(in.U16(), rows);
        const auto size = in.U16();
        // Each cell is written out in full as five bytes, without packing: 8 rows * 3 channels * 5
        // = 120 bytes for pattern A and 60 for B.
        EXPECT_EQ(size, rows * 3 * 5);
        in.Skip(size);
    }
    // First instrument: its header, the sample header, then the data.
    const auto instrumentStart = in.Pos();
    EXPECT_EQ(in.U32(), TXmWriter::kInstrumentHeaderSize);
    // The sample count follows the 4-byte size, the 22-byte name and the type byte.
    in.Seek(instrumentStart + 27);
    EXPECT_EQ(in.U16(), 1); // one sample
    in.Seek(instrumentStart + TXmWriter::kInstrumentHeaderSize);
    // The module counts in samples and the file in bytes, so five samples become 10, loop start 1
    // becomes 2 and loop length 3 becomes 6.
    EXPECT_EQ(in.U32(), 10u); // bytes
    EXPECT_EQ(in.U32(), 2u);  // loop start in bytes
    EXPECT_EQ(in.U32(), 6u);  // loop length in bytes
    in.Skip(2);
    EXPECT_EQ(in.U8(), 0x11); // forward loop, 16-bit
    in.Seek(instrumentStart + TXmWriter::kInstrumentHeaderSize + TXmWriter::kSampleHeaderSize);
    std::int16_t value = 0;
    std::vector<std::int16_t> decoded;
    for (int k = 0; k < 5; ++k) {
        // Each stored number is the difference from the sample before. The cast back to 16 bits
        // undoes the wrap: -100 - 32669 = -32769 becomes 32767.
        value = static_cast<std::int16_t>(value + in.I16());
        decoded.push_back(value);
    }
    EXPECT_EQ(decoded, module->instruments[0].sample);
    ASSERT_TRUE(in.Ok());
}

TEST(XmWriter, RefusesModulesTheFormatCannotHold) {
    const auto good = TScoreParser::Parse(kScore, "test.txt").module;
    ASSERT_TRUE(good.has_value());
    struct Case {
        const char* what;
        void (*spoil)(XmModule&);
    };
    // Each case breaks one rule of an otherwise valid module, several of them only just: 33
    // channels is one above the limit of 32, and restart 3 is one past the last index of the three
    // orders. Order 7 and instrument 9 point beyond the two patterns and two instruments.
    const Case cases[] = {
        {"no channels", [](XmModule& m) { m.channels = 0; }},
        {"33 channels", [](XmModule& m) { m.channels = 33; }},
        {"an order naming no pattern", [](XmModule& m) { m.orders.push_back(7); }},
        {"no orders", [](XmModule& m) { m.orders.clear(); }},
        {"cells not matching rows", [](XmModule& m) { m.patterns[0].cells.pop_back(); }},
        {"an unknown instrument", [](XmModule& m) { m.patterns[0].cells[0].instrument = 9; }},
        {"a loop past the sample", [](XmModule& m) { m.instruments[0].loopLength = 1000; }},
        {"a sustain point past the envelope",
         [](XmModule& m) { m.instruments[0].sustainPoint = 12; }},
        {"a restart outside the orders", [](XmModule& m) { m.restart = 3; }},
    };
    for (const auto& c : cases) {
        // A fresh copy for every case, so that one defect cannot hide whether the next is noticed.
        auto module = *good;
        c.spoil(module);
        std::string error;
        EXPECT_FALSE(TXmWriter::Encode(module, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Seconds one pass of a module's order list lasts (no tempo effects are used).
double LoopSeconds(const std::vector<std::uint8_t>& bytes) {
    // Reads the file itself rather than a parsed module, walking the pattern headers for their row
    // counts. The restart position is skipped, so the result is the length of the whole order
    // list.
    ByteReader in(bytes);
    in.Seek(60);
    const auto headerSize = in.U32();
    const auto orders = in.U16();
    in.Skip(4);
    const auto patterns = in.U16();
    in.Skip(4);
    const auto speed = in.U16();
    const auto bpm = in.U16();
    const auto orderTable = in.Bytes(256);
    std::vector<int> rows;
    in.Seek(60 + headerSize);
    for (int p = 0; p < patterns && in.Ok(); ++p) {
        const auto start = in.Pos();
        const auto length = in.U32();
        // The row count follows the 4-byte header length and the packing type byte.
        in.Seek(start + 5);
        rows.push_back(in.U16());
        const auto packed = in.U16();
        // The stored length covers the pattern's header only; its cell data has to be added to
        // reach the next pattern.
        in.Seek(start + length + packed);
    }
    // A damaged file or a tempo of 0 gives 0.0, which fails the caller's lower limit of 30 seconds
    // and avoids the division below.
    if (!in.Ok() || bpm == 0)
        return 0.0;
    int total = 0;
    for (int k = 0; k < orders; ++k)
        if (orderTable[static_cast<std::size_t>(k)] < rows.size())
            total += rows[orderTable[static_cast<std::size_t>(k)]];
    // A tick lasts 2.5 / bpm seconds and a row lasts speed ticks. The score above would give 8 + 4
    // + 8 = 20 rows, so 20 * 6 * 2.5 / 100 = 3 seconds.
    return total * speed * 2.5 / bpm;
}

// Plays modules through SDL_mixer on the disk audio driver with no delay,
// catching the mixed output: faster than real time, and what the program
// itself would hear.
class MixerRender : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running side by side from writing to the same
        // file.
        m_file =
            fs::temp_directory_path() / ("pelzo-music-test-" + std::to_string(::getpid()) + ".raw");
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string at once, because the setenv calls below may invalidate the pointer
        // getenv returned.
        m_oldDriver = driver ? driver : "";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
        // SDL picks its audio driver during this call, so the variables have to be set before it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(11025, AUDIO_S16LSB, 1, 1024), 0) << Mix_GetError();
        // TearDown runs even when an assertion above ends SetUp early; this flag tells it whether
        // there is a mixer to close.
        m_open = true;
        Mix_SetPostMix(&MixerRender::Capture, this);
    }

    void TearDown() override {
        if (m_open) {
            // Unhooked first, so that the audio thread no longer calls into a fixture that is
            // about to be destroyed.
            Mix_SetPostMix(nullptr, nullptr);
            Mix_HaltMusic();
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ::setenv("SDL_AUDIODRIVER", m_oldDriver.c_str(), 1);
        std::error_code ec;
        // The error_code overload does not throw when the file was not created.
        fs::remove(m_file, ec);
    }

    // The first `seconds` of the module as mixed samples, from the buffer in
    // which it starts. The disk driver mixes as fast as it can, so how long
    // that takes depends on the machine's load, never what is captured.
    std::vector<std::int16_t> Render(Mix_Music& music, double seconds) {
        {
            std::lock_guard lock(m_mutex);
            m_samples.clear();
            // The device is opened as 11025 Hz mono, so a second is 11025 samples: 32 seconds ask
            // for 352800.
            m_wanted = static_cast<std::size_t>(seconds * 11025);
        }
        // -1 repeats the tune without end, which lets a render run on past the loop point. If
        // starting fails, the loop below finds nothing playing and an empty result is returned.
        EXPECT_EQ(Mix_PlayMusic(&music, -1), 0) << Mix_GetError();
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                // The timeout does not limit the render; it only wakes the thread every 100 ms to
                // see whether the music has stopped.
                if (m_filled.wait_for(lock, std::chrono::milliseconds(100),
                                      [this] { return m_samples.size() >= m_wanted; })) {
                    break;
                }
            }
            // Asked outside m_mutex: the mixer holds its own lock while it
            // calls Capture, which takes m_mutex.
            if (!Mix_PlayingMusic()) {
                break; // stopped early: the caller sees too few samples
            }
        }
        // Halted before m_mutex is taken again, since this call also needs the mixer's lock and
        // Capture may be waiting for m_mutex while holding it.
        Mix_HaltMusic();
        std::lock_guard lock(m_mutex);
        // A member is copied on return, and the copy is finished before the lock is released.
        return m_samples;
    }

private:
    // Runs on the mixer's thread with the mixer locked (its lock is
    // recursive, so asking whether music plays is safe here). Buffers mixed
    // before the music started are left out.
    static void Capture(void* self, Uint8* stream, int length) {
        if (!Mix_PlayingMusic()) {
            return;
        }
        auto& render = *static_cast<MixerRender*>(self);
        std::lock_guard lock(render.m_mutex);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        // length is in bytes, two to a sample. The last buffer is cut at m_wanted, so a complete
        // render has exactly the requested number of samples.
        for (int k = 0; k < length / 2 && render.m_samples.size() < render.m_wanted; ++k)
            render.m_samples.push_back(samples[k]);
        if (render.m_samples.size() >= render.m_wanted)
            render.m_filled.notify_all();
    }

    fs::path m_file;
    std::string m_oldDriver;
    bool m_open = false;
    // Guards m_samples and m_wanted, which the test's thread and the mixer's thread share;
    // m_filled is signalled once enough samples are in.
    std::mutex m_mutex;
    std::condition_variable m_filled;
    std::vector<std::int16_t> m_samples;
    std::size_t m_wanted = 0;
};

// The loudness of the spoken feedback the music plays under.
double SpeechLevel() {
    // Averages the decibel values of entries 0 to 4 of group 7, leaving out clips that are missing
    // or do not load. With none left it returns 0.0, which the caller's check for a level below
    // zero turns into a failure.
    auto archive = TJoinFile::Load((test::BuiltProgramFolder() / "en" / "wave.bin").string());
    if (!archive)
        return 0.0;
    double sum = 0.0;
    int count = 0;
    for (int n = 0; n < 5; ++n) {
        const auto bytes = archive->ReadEntry(7, n);
        if (!bytes)
            continue;
        // SDL reads straight from bytes without copying, so bytes must outlive rw.
        RWopsPtr rw(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())));
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (rw && SDL_LoadWAV_RW(rw.get(), 0, &spec, &buffer, &length)) {
            sum += RmsDecibels({reinterpret_cast<const std::int16_t*>(buffer), length / 2});
            ++count;
            SDL_FreeWAV(buffer);
        }
    }
    return count > 0 ? sum / count : 0.0;
}

TEST_F(MixerRender, EveryTuneLoadsLoopsHalfAMinuteToAMinuteAndSoundsBelowTheVoice) {
    const double voice = SpeechLevel();
    ASSERT_LT(voice, 0.0) << "the spoken feedback is missing";
    for (int number = 0; number <= 6; ++number) {
        const auto path =
            test::BuiltProgramFolder() / "music" / ("pelzo" + std::to_string(number) + ".xm");
        const auto bytes = ReadBinaryFile(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        const double loop = LoopSeconds(*bytes);
        EXPECT_GE(loop, 30.0) << path;
        EXPECT_LE(loop, 60.0) << path;

        // Render has halted playback by the time this handle frees the music at the end of the
        // pass.
        MusicPtr music(Mix_LoadMUS(path.c_str()));
        ASSERT_NE(music, nullptr) << path << ": " << Mix_GetError();
        // Past the loop's end, so the join is heard too.
        const auto samples = Render(*music, loop + 2.0);
        ASSERT_GE(samples.size(), static_cast<std::size_t>(loop * 11025))
            << path << " stopped playing";
        const double level = RmsDecibels(samples);
        EXPECT_GT(level, -40.0) << path << " is nearly silent";
        EXPECT_LT(PeakDecibels(samples), -1.0) << path << " clips";
        // With a voice at -20 dB, for example, the tune has to stay below -24 dB.
        EXPECT_LT(level, voice - 4.0) << path << " would cover the spoken feedback";
        // No second of the tune drops out.
        for (std::size_t start = 0; start + 11025 <= samples.size(); start += 11025)
            EXPECT_GT(RmsDecibels({samples.data() + start, 11025}), -50.0)
                << path << " is silent at " << start / 11025 << " s";
    }
}

} // namespace
} // namespace pelzo
