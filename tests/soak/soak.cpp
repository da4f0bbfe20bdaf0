// Plays pelzo for a given time through its real main loop, as the executable
// assembles it, headless: a feeder thread types random keys (arrows, Enter
// and Space, Pause, Esc and the answers to the leave question) and starts a
// new game from the main menu whenever one ends. Every game draws anew how
// the child plays (keys alone; one switch scanning, on the keyboard or a
// mouse button; two switches scanning, on the keyboard or the mouse
// buttons; two switches with direction keys), whether the demonstration
// runs and which carriers play: every carrier whose built-in list the
// program folder holds. A switch player presses only the switches.
//
//   pelzo_soak SECONDS [SEED [MEMORY_CSV]]
//
// Every second the resident memory and the live heap (the bytes the
// program has allocated and not freed, as the allocator counts them) are
// appended to MEMORY_CSV (soak-memory.csv in the working folder unless
// named), which is flushed at each line so that a run cut short keeps its
// curve; its full path is printed at the start and the end. Under
// AddressSanitizer the resident memory also holds the sanitizer's own
// stores (the quarantine of freed blocks, shadow memory, the allocator's
// cached regions), so the live heap is the figure that shows whether the
// program's own memory grows. The exit status is 0 when every exercise ended
// within the allowed time and the program quit in order; run under
// AddressSanitizer, any report ends the run with a failure of its own.

#include "app/ProgramParts.h"
#include "authoring/ExerciseFiles.h"
#include "base/FileAccess.h"
#include "core/MainLoop.h"
#include "core/TApp.h"
#include "core/TContext.h"
#include "game/movers/TMover.h"
#include "game/session/TPelzoContext.h"
#include "game/session/TPelzoGameContext.h"
#include "menus/TMainMenuContext.h"
#include "users/CurrentProfile.h"

#include <SDL.h>

#include <unistd.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PELZO_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELZO_SOAK_ASAN 1
#endif
#endif
#if defined(PELZO_SOAK_ASAN)
// The sanitizer runtime's count of live heap bytes. Declared here as in
// clang's sanitizer/allocator_interface.h, which GCC does not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace pelzo {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// An exercise that has taken this many keys without ending has stopped
// answering: three wrong declarations end any exercise, and about every
// seventh key declares. Counted in keys, not seconds, because a busy
// machine may run the program at a crawl.
constexpr long kMostKeysPerExercise = 3000;

enum class Screen { Other, Game, MainMenu };

std::atomic<Screen> g_screen{Screen::Other};
std::atomic<bool> g_stuck{false};
// Keys the program has taken (each is pushed only once the one before was).
std::atomic<long> g_keys{0};

// How the child plays a game: which keys or buttons the feeder presses and
// the device settings that make them mean that.
enum class PlayStyle {
    Keys,
    OneKeySwitch,
    OneMouseSwitch,
    TwoKeySwitches,
    TwoMouseSwitches,
    TwoSwitchesDirect,
};

struct PlayStyleChoice {
    PlayStyle mode;
    const char* name;
    bool device;
    DeviceKind kind;
    ScanMode scan;
    bool direct;
};

constexpr PlayStyleChoice kPlayStyles[] = {
    {PlayStyle::Keys, "keys, no device", false, DeviceKind::Keyboard, ScanMode::TwoSwitches, false},
    {PlayStyle::OneKeySwitch, "one keyboard switch scanning", true, DeviceKind::Keyboard,
     ScanMode::OneSwitch, false},
    {PlayStyle::OneMouseSwitch, "one mouse switch scanning", true, DeviceKind::Mouse,
     ScanMode::OneSwitch, false},
    {PlayStyle::TwoKeySwitches, "two keyboard switches scanning", true, DeviceKind::Keyboard,
     ScanMode::TwoSwitches, false},
    {PlayStyle::TwoMouseSwitches, "two mouse switches scanning", true, DeviceKind::Mouse,
     ScanMode::TwoSwitches, false},
    {PlayStyle::TwoSwitchesDirect, "two keyboard switches and direction keys", true,
     DeviceKind::Keyboard, ScanMode::TwoSwitches, true},
};

std::atomic<PlayStyle> g_mode{PlayStyle::Keys};

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The bytes allocated and not yet freed, without what the allocator keeps
// for itself (freed blocks it holds back, cached pages).
long HeapKilobytes() {
#if defined(PELZO_SOAK_ASAN)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

// One figure's curve: the first reading, the one after the first minute
// (when the program has loaded what it keeps), the last and the highest
// after the first minute.
struct Curve {
    std::optional<long> start;
    std::optional<long> minute;
    long end = 0;
    long highest = 0;

    void Add(long second, long value) {
        if (!start) {
            start = value;
        }
        if (second >= 60) {
            if (!minute) {
                minute = value;
            }
            highest = std::max(highest, value);
        }
        end = value;
    }

    [[nodiscard]] std::string Describe() const {
        if (!start) {
            return "no reading";
        }
        std::string text = std::to_string(*start) + " kB at start, ";
        text += minute ? std::to_string(*minute) + " kB after the first minute, "
                       : "(shorter than a minute), ";
        text += std::to_string(end) + " kB at the end";
        if (minute) {
            text += ", " + std::to_string(highest) + " kB at most after the first minute";
        }
        return text;
    }
};

// Samples the memory every second on a thread of its own, appending each
// reading to the curve file at once.
class TMemorySampler final {
public:
    explicit TMemorySampler(std::FILE* csv) : m_csv(csv) {
        std::fprintf(m_csv, "second,resident_kb,heap_kb\n");
        std::fflush(m_csv);
        m_thread = std::thread([this] { Run(); });
    }
    ~TMemorySampler() { Stop(); }
    TMemorySampler(const TMemorySampler&) = delete;
    TMemorySampler& operator=(const TMemorySampler&) = delete;

    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    [[nodiscard]] const Curve& Resident() const { return m_resident; }
    [[nodiscard]] const Curve& Heap() const { return m_heap; }
    [[nodiscard]] long Samples() const { return m_samples; }

private:
    void Run() {
        const auto start = SteadyClock::now();
        std::unique_lock lock(m_mutex);
        for (long second = 0; !m_stop; ++second) {
            const long resident = ResidentKilobytes();
            const long heap = HeapKilobytes();
            m_resident.Add(second, resident);
            m_heap.Add(second, heap);
            ++m_samples;
            std::fprintf(m_csv, "%ld,%ld,%ld\n", second, resident, heap);
            std::fflush(m_csv);
            m_wake.wait_until(lock, start + std::chrono::seconds(second + 1),
                              [this] { return m_stop; });
        }
    }

    std::FILE* m_csv;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    Curve m_resident;
    Curve m_heap;
    long m_samples = 0;
    std::thread m_thread;
};

// Runs on the main thread at the end of every loop turn, modal ones
// included: follows the games and exercises, and prepares each new game.
class TSoakWatch final : public TFrameStep {
public:
    TSoakWatch(TApp& app, std::mt19937 rng) : m_app(app), m_rng(rng) {}

    void EndTurn() override {
        m_app.EndTurn();
        Follow();
    }

    void Report() const {
        const auto longest = std::chrono::duration_cast<std::chrono::seconds>(m_longest).count();
        std::printf("games started %d, exercises started %d, ended %d, longest exercise %llds "
                    "and %ld keys; %ld keys in all\n",
                    m_games, m_exercisesStarted, m_exercisesEnded, static_cast<long long>(longest),
                    m_mostKeys, g_keys.load());
        // The same carrier's pictures and sounds come back in every game:
        // a heap that grows from game to game shows here.
        for (std::size_t kind = 0; kind < m_heapByCarrier.size(); ++kind) {
            const CarrierHeap& heap = m_heapByCarrier[kind];
            if (heap.exercises > 0) {
                std::printf("carrier %zu: %d exercises; live heap as they started: %ld kB the "
                            "first, %ld kB the last, %ld kB at most\n",
                            kind + 1, heap.exercises, heap.first, heap.last, heap.highest);
            }
        }
    }

    // The input mode, the demonstration and the carriers of the next game.
    void ChooseGame() {
        const PlayStyleChoice& mode = kPlayStyles[Pick(static_cast<int>(std::size(kPlayStyles)))];
        TDeviceSettings& device = currentProfile.deviceSettings;
        device.enabled = mode.device ? 1 : 0;
        device.kind = static_cast<std::uint32_t>(mode.kind);
        device.scanMode = static_cast<std::int32_t>(mode.scan);
        device.direct = mode.direct ? 1 : 0;
        device.setting2 = 5 + Pick(10); // a quick scan: half a second to 1.4 s
        g_mode = mode.mode;
        currentProfile.demonstration = Pick(3) == 0 ? 1 : 0;
        std::vector<int> available;
        for (int kind = 0; kind < static_cast<int>(TProfileSettings::kCarrierCount); ++kind) {
            currentProfile.carriers[kind] = 0;
            if (StoredExists(BuiltInListPath(kind))) {
                available.push_back(kind);
            }
        }
        for (const int kind : available) {
            // Few carriers a game, so that games end and begin often.
            currentProfile.carriers[kind] = Pick(3) == 0 ? 1 : 0;
        }
        // At least one carrier, so the start check lets the game begin.
        if (!available.empty()) {
            currentProfile.carriers[available[Pick(static_cast<int>(available.size()))]] = 1;
        }
        m_gameChoice = mode.name;
        m_gameChoice += currentProfile.demonstration != 0 ? ", demonstration" : "";
        m_gameChoice += ", carriers";
        for (const int kind : available) {
            if (currentProfile.carriers[kind] != 0) {
                m_gameChoice += " " + std::to_string(kind + 1);
            }
        }
    }

private:
    void Follow() {
        TContext* inner = m_app.Inner();
        const auto* game = dynamic_cast<TPelzoGameContext*>(inner);
        const bool menu = dynamic_cast<TMainMenuContext*>(inner) != nullptr;
        if (menu && g_screen != Screen::MainMenu) {
            ChooseGame();
        }
        g_screen = game != nullptr ? Screen::Game : menu ? Screen::MainMenu : Screen::Other;
        if (game != nullptr && game != m_game) {
            ++m_games;
            Say("game " + std::to_string(m_games) + " starts: " + m_gameChoice);
        }
        m_game = game;
        const TPelzoContext* sequence = game != nullptr ? game->Sequence() : nullptr;
        const TMover* mover = sequence != nullptr ? sequence->Mover() : nullptr;
        const auto now = SteadyClock::now();
        if (mover != m_mover) {
            if (m_mover != nullptr) {
                ++m_exercisesEnded;
                Say("exercise " + std::to_string(m_exercisesEnded) + " (carrier " +
                    std::to_string(m_carrier) + ") ended after " +
                    std::to_string(g_keys - m_exerciseKeys) + " keys and " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::seconds>(now - m_exerciseStart)
                            .count()) +
                    " s; live heap " + std::to_string(HeapKilobytes()) + " kB");
            }
            if (mover != nullptr) {
                ++m_exercisesStarted;
                m_exerciseStart = now;
                m_carrier = static_cast<int>(mover->kind) + 1;
                NoteCarrierHeap(static_cast<std::size_t>(mover->kind));
                m_exerciseKeys = g_keys;
            }
            m_mover = mover;
        }
        if (m_mover != nullptr) {
            m_longest = std::max(m_longest, now - m_exerciseStart);
            const long keys = g_keys - m_exerciseKeys;
            m_mostKeys = std::max(m_mostKeys, keys);
            if (keys > kMostKeysPerExercise && !g_stuck) {
                std::fprintf(stderr, "soak: an exercise has not ended after %ld keys\n", keys);
                g_stuck = true;
            }
        }
    }

    void NoteCarrierHeap(std::size_t kind) {
        if (kind >= m_heapByCarrier.size()) {
            return;
        }
        CarrierHeap& heap = m_heapByCarrier[kind];
        const long now = HeapKilobytes();
        if (heap.exercises++ == 0) {
            heap.first = now;
        }
        heap.last = now;
        heap.highest = std::max(heap.highest, now);
    }

    void Say(const std::string& what) const {
        const auto at =
            std::chrono::duration_cast<std::chrono::seconds>(SteadyClock::now() - m_started);
        std::printf("%6llds %s\n", static_cast<long long>(at.count()), what.c_str());
        std::fflush(stdout);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    TApp& m_app;
    std::mt19937 m_rng;
    const TPelzoGameContext* m_game = nullptr;
    const TMover* m_mover = nullptr;
    SteadyClock::time_point m_exerciseStart{};
    SteadyClock::duration m_longest{};
    long m_exerciseKeys = 0;
    long m_mostKeys = 0;
    int m_games = 0;
    int m_exercisesStarted = 0;
    int m_exercisesEnded = 0;
    // The carrier of the exercise under way, numbered as in the game lines.
    int m_carrier = 0;
    struct CarrierHeap {
        int exercises = 0;
        long first = 0;
        long last = 0;
        long highest = 0;
    };
    std::array<CarrierHeap, TProfileSettings::kCarrierCount> m_heapByCarrier{};
    SteadyClock::time_point m_started = SteadyClock::now();
    std::string m_gameChoice;
};

// Waits until the program has taken every event pushed so far: a child
// waits for the screen too, and a slow machine (a sanitizer, a busy
// processor) must not pile up input that arrives minutes late.
void WaitUntilTaken() {
    while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void PushKey(SDL_Keycode key, bool down) {
    WaitUntilTaken();
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    if (down && key >= 'a' && key <= 'z') {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.text[0] = static_cast<char>(key);
        SDL_PushEvent(&text);
    }
}

void PushButton(std::uint8_t button, bool down) {
    WaitUntilTaken();
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = 320;
    event.button.y = 240;
    SDL_PushEvent(&event);
}

// Plays like a child (and now and then a teacher) until the time is over,
// then closes the window.
void Feed(std::chrono::seconds duration, std::uint32_t seed) {
    std::mt19937 rng(seed ^ 0x5eed);
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto start = SteadyClock::now();
    auto menuSince = start;
    bool onMenu = false;
    // Moves and declarations; Esc and Pause now and then, each answered a
    // moment later as a child or teacher would, so the game is interrupted
    // but goes on.
    const SDL_Keycode keys[] = {SDLK_LEFT,  SDLK_RIGHT, SDLK_UP,     SDLK_DOWN,   SDLK_LEFT,
                                SDLK_RIGHT, SDLK_UP,    SDLK_DOWN,   SDLK_RETURN, SDLK_RETURN,
                                SDLK_SPACE, SDLK_SPACE, SDLK_RETURN, SDLK_SPACE};
    // Switches are held a moment; keys mostly tapped.
    const auto hold = [&pick] {
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(4) == 0 ? 150 : 20));
    };
    const auto tap = [&hold](SDL_Keycode key) {
        ++g_keys;
        PushKey(key, true);
        hold();
        PushKey(key, false);
    };
    const auto click = [&hold](std::uint8_t button) {
        ++g_keys;
        PushButton(button, true);
        hold();
        PushButton(button, false);
    };
    const auto wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    // One press of the game's input mode: a switch player waits for the
    // scan marker, so presses come slower than keys.
    const auto play = [&](PlayStyle mode) {
        switch (mode) {
        case PlayStyle::Keys:
        case PlayStyle::TwoSwitchesDirect:
            tap(keys[pick(static_cast<int>(std::size(keys)))]);
            return 30 + pick(250);
        case PlayStyle::OneKeySwitch:
            tap(SDLK_SPACE);
            break;
        case PlayStyle::OneMouseSwitch:
            // Either button is the one switch.
            click(pick(2) == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
            break;
        case PlayStyle::TwoKeySwitches:
            tap(pick(2) == 0 ? SDLK_RETURN : SDLK_SPACE);
            break;
        case PlayStyle::TwoMouseSwitches:
            click(pick(2) == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
            break;
        }
        return 150 + pick(900);
    };
    while (SteadyClock::now() - start < duration) {
        const auto now = SteadyClock::now();
        const Screen screen = g_screen;
        if (screen == Screen::MainMenu) {
            if (!onMenu) {
                onMenu = true;
                menuSince = now;
            }
            // The teacher starts the next game after a moment.
            if (now - menuSince > std::chrono::milliseconds(300 + pick(700))) {
                tap(SDLK_F10);
                menuSince = now;
            }
            wait(50);
            continue;
        }
        onMenu = false;
        int pause = 30 + pick(250);
        if (screen == Screen::Game) {
            const int what = pick(200);
            if (what == 0) {
                // A pause of a few seconds, ended by the Pause key again.
                tap(SDLK_PAUSE);
                wait(500 + pick(4000));
                tap(SDLK_PAUSE);
            } else if (what == 1) {
                // The leave question: mostly "no", sometimes "yes" (the game
                // ends and the next one starts), or Enter on the button
                // that has the focus.
                tap(SDLK_ESCAPE);
                wait(300 + pick(1500));
                const int answer = pick(10);
                tap(answer < 6 ? SDLK_n : answer < 8 ? SDLK_y : SDLK_RETURN);
            } else {
                pause = play(g_mode);
            }
        }
        // Now and then the child stops for a while: scanning and animations
        // go on by themselves.
        wait(pick(40) == 0 ? 1000 + pick(4000) : pause);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void Setenv(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    using namespace pelzo;
    if (argc < 2) {
        std::fprintf(stderr, "usage: pelzo_soak SECONDS [SEED [MEMORY_CSV]]\n");
        return 2;
    }
    const auto duration = std::chrono::seconds(std::atoi(argv[1]));
    const std::uint32_t seed = argc > 2
                                   ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<std::uint32_t>(std::time(nullptr));
    // Made absolute and opened before the program starts: the program makes
    // its user folder (the temporary home, removed at the end) the working
    // folder, where a relative name would put the curve.
    std::error_code pathError;
    const fs::path csvPath =
        fs::absolute(argc > 3 ? fs::path(argv[3]) : fs::path("soak-memory.csv"), pathError);
    const std::unique_ptr<std::FILE, FileCloser> csv(pathError ? nullptr
                                                               : std::fopen(csvPath.c_str(), "w"));
    if (!csv) {
        std::fprintf(stderr, "soak: cannot write the memory curve to %s: %s\n", csvPath.c_str(),
                     std::strerror(errno));
        return 2;
    }
    std::string home = (fs::temp_directory_path() / "pelzo-soak-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("PELZO_PROGRAM_DIR", PELZO_PROGRAM_DIR, 0);
    Setenv("PELZO_HOME", home);
    Setenv("PELZO_DATA_DIR", home + "/data");
    std::ofstream(fs::path(home) / "config.ini") << "[global]\nFULLSCREEN=0\nLANGUAGE=it\n";
    std::printf("soak: %lld s, seed %u, folder %s\nsoak: memory curve in %s\n",
                static_cast<long long>(duration.count()), seed, home.c_str(), csvPath.c_str());
    std::fflush(stdout);

    // The child's profile, registered so that results are logged.
    ResetCurrentProfile();
    std::strcpy(profileName, "Soak");
    currentProfile.saveResults = 1;
    if (!StoreProfile(false)) {
        std::fprintf(stderr, "soak: could not register the profile\n");
        return 2;
    }

    // The executable's start-up with the profile named, so the game starts
    // at once and comes back to the main menu, as `pelzo Soak` does.
    const TProgramParts parts = MakeProgramParts();
    parts.tidyFolders();
    if (!parts.lookupProfile("Soak")) {
        return 2;
    }
    TMemorySampler sampler(csv.get());
    {
        auto app = std::make_unique<TApp>("PELZO2", "resource.bin", "pelzo.str", parts.startAudio);
        parts.applyConfig(app->Config());
        TSoakWatch watch(*app, std::mt19937(seed));
        watch.ChooseGame();
        SetFrameStep(&watch);
        SetInner(*app, parts.gameContext(*app));
        std::thread feeder(Feed, duration, seed);
        RunMainLoop(*app);
        feeder.join();
        SetFrameStep(app.get());
        watch.Report();
        app.reset();
    }
    sampler.Stop();
    std::printf("resident memory: %s\n", sampler.Resident().Describe().c_str());
    std::printf("live heap: %s\n", sampler.Heap().Describe().c_str());
    std::printf("soak: %ld samples in %s\n", sampler.Samples(), csvPath.c_str());
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return g_stuck ? 1 : 0;
}
