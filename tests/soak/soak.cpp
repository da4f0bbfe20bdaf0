// Plays pelzo for a given time through its real main loop, as the executable
// assembles it, headless: a feeder thread types random keys (arrows, Enter
// and Space, which are also the keyboard's switches, Pause, Esc and the
// answers to the leave question) and starts a new game from the main menu
// whenever one ends. Every game chooses anew which device the child uses
// (none, one or two keyboard switches, scanning or direct), whether the
// demonstration runs and which carriers play: every carrier whose built-in
// list the program folder holds.
//
//   pelzo_soak SECONDS [SEED]
//
// Resident memory is sampled every second and written to soak-memory.csv in
// the working folder. The exit status is 0 when every exercise ended within
// the allowed time and the program quit in order; run under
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

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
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

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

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
    }

    // The device, the demonstration and the carriers of the next game.
    void ChooseGame() {
        TDeviceSettings& device = currentProfile.deviceSettings;
        const int choice = Pick(4);
        device.enabled = choice == 0 ? 0 : 1;
        device.kind = static_cast<std::uint32_t>(DeviceKind::Keyboard);
        device.scanMode = choice == 1 ? 1 : 2;
        device.direct = choice == 3 ? 1 : 0;
        device.setting2 = 5 + Pick(10); // a quick scan: half a second to 1.4 s
        currentProfile.demonstration = Pick(3) == 0 ? 1 : 0;
        std::vector<int> available;
        for (int kind = 0; kind < static_cast<int>(TProfileSettings::kCarrierCount); ++kind) {
            currentProfile.carriers[kind] = 0;
            if (StoredExists(BuiltInListPath(kind))) {
                available.push_back(kind);
            }
        }
        for (const int kind : available) {
            currentProfile.carriers[kind] = Pick(3) != 0 ? 1 : 0;
        }
        // At least one carrier, so the start check lets the game begin.
        if (!available.empty()) {
            currentProfile.carriers[available[Pick(static_cast<int>(available.size()))]] = 1;
        }
        static constexpr const char* kDevices[] = {"no device", "one switch scanning",
                                                   "two switches scanning", "two switches direct"};
        m_gameChoice = kDevices[choice];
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
                Say("exercise " + std::to_string(m_exercisesEnded) + " ended after " +
                    std::to_string(g_keys - m_exerciseKeys) + " keys and " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::seconds>(now - m_exerciseStart)
                            .count()) +
                    " s");
            }
            if (mover != nullptr) {
                ++m_exercisesStarted;
                m_exerciseStart = now;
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

// Types like a child (and now and then a teacher) until the time is over,
// then closes the window; samples resident memory every second meanwhile.
void Feed(std::chrono::seconds duration, std::uint32_t seed, std::vector<long>& memory) {
    std::mt19937 rng(seed ^ 0x5eed);
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto start = SteadyClock::now();
    auto nextSample = start;
    auto menuSince = start;
    bool onMenu = false;
    // Moves and declarations (Enter and Space are also the switches); Esc
    // and Pause now and then, each answered a moment later as a child or
    // teacher would, so the game is interrupted but goes on.
    const SDL_Keycode keys[] = {SDLK_LEFT,  SDLK_RIGHT, SDLK_UP,     SDLK_DOWN,   SDLK_LEFT,
                                SDLK_RIGHT, SDLK_UP,    SDLK_DOWN,   SDLK_RETURN, SDLK_RETURN,
                                SDLK_SPACE, SDLK_SPACE, SDLK_RETURN, SDLK_SPACE};
    const auto tap = [&pick](SDL_Keycode key) {
        ++g_keys;
        PushKey(key, true);
        // Switches are held a moment; keys mostly tapped.
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(4) == 0 ? 150 : 20));
        PushKey(key, false);
    };
    const auto wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    while (SteadyClock::now() - start < duration) {
        const auto now = SteadyClock::now();
        if (now >= nextSample) {
            memory.push_back(ResidentKilobytes());
            nextSample += std::chrono::seconds(1);
        }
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
                tap(keys[pick(static_cast<int>(std::size(keys)))]);
            }
        }
        // Now and then the child stops for a while: scanning and animations
        // go on by themselves.
        wait(pick(40) == 0 ? 1000 + pick(4000) : 30 + pick(250));
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void Setenv(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    using namespace pelzo;
    if (argc < 2) {
        std::fprintf(stderr, "usage: pelzo_soak SECONDS [SEED]\n");
        return 2;
    }
    const auto duration = std::chrono::seconds(std::atoi(argv[1]));
    const std::uint32_t seed = argc > 2
                                   ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<std::uint32_t>(std::time(nullptr));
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
    std::printf("soak: %lld s, seed %u, folder %s\n", static_cast<long long>(duration.count()),
                seed, home.c_str());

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
    std::vector<long> memory;
    {
        auto app = std::make_unique<TApp>("PELZO2", "resource.bin", "pelzo.str", parts.startAudio);
        parts.applyConfig(app->Config());
        TSoakWatch watch(*app, std::mt19937(seed));
        watch.ChooseGame();
        SetFrameStep(&watch);
        SetInner(*app, parts.gameContext(*app));
        std::thread feeder(Feed, duration, seed, std::ref(memory));
        RunMainLoop(*app);
        feeder.join();
        SetFrameStep(app.get());
        watch.Report();
        app.reset();
    }

    std::ofstream csv("soak-memory.csv");
    csv << "second,resident_kb\n";
    for (std::size_t i = 0; i < memory.size(); ++i) {
        csv << i << ',' << memory[i] << '\n';
    }
    if (!memory.empty()) {
        const std::size_t minute = std::min<std::size_t>(60, memory.size() - 1);
        long highest = 0;
        for (std::size_t i = minute; i < memory.size(); ++i) {
            highest = std::max(highest, memory[i]);
        }
        std::printf(
            "resident memory: %ld kB at start, %ld kB after the first minute, %ld kB at the "
            "end, %ld kB at most after the first minute (%zu samples)\n",
            memory.front(), memory[minute], memory.back(), highest, memory.size());
    }
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return g_stuck ? 1 : 0;
}
