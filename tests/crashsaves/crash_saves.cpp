// Kills a process with SIGKILL at random moments while it saves, through the
// writers the program and its editors use, and checks what the next start
// finds: every file byte for byte the old one or the new one, readable, and
// no temporary file left once the start-up tidy has run (on files old
// enough to be stale).
//
//   crash_saves [KILLS_PER_KIND [SEED]]
//
// Prints one line of figures per kind of file; exit status 0 when nothing
// was lost, 1 otherwise.

#include "authoring/TActivityList.h"
#include "authoring/TExercise.h"
#include "base/AtomicWrite.h"
#include "base/ByteWriter.h"
#include "users/CurrentProfile.h"
#include "users/InterruptedSaves.h"
#include "users/TDataFile.h"
#include "users/TResultsLogFile.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace pelzo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kProfiles = 3000;
constexpr std::size_t kLogUsers = 40;
constexpr std::size_t kLogRecordsPerUser = 60;

std::optional<Bytes> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes ProfileData(std::uint32_t seed) {
    Bytes data(sizeof(TProfileSettings));
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<std::uint8_t>(seed * 31 + i * 7);
    }
    return data;
}

// The folders of one run: the user folder and the data folder, as the
// program finds them through PELZO_HOME and PELZO_DATA_DIR.
struct Folders {
    fs::path root;
    fs::path User() const { return root / "user"; }
    fs::path Data() const { return root / "data"; }
    fs::path Registry() const { return Data() / TDataFile::kFolderName; }

    void Use() const {
        ::setenv("PELZO_HOME", User().c_str(), 1);
        ::setenv("PELZO_DATA_DIR", Data().c_str(), 1);
    }
};

// One kind of file and the save that changes it.
struct FileKind {
    const char* name;
    // The file the save replaces or appends to, inside the folders.
    std::function<fs::path(const Folders&)> file;
    // Lays down the old state.
    std::function<void(const Folders&)> prepare;
    // The save, as the program does it; runs in the process that is killed.
    std::function<bool(const Folders&)> save;
    // Reads the file as the program would; false when it cannot.
    std::function<bool(const Folders&)> readable;
};

std::vector<FileKind> Kinds() {
    std::vector<FileKind> kinds;
    kinds.push_back({
        "registry",
        [](const Folders& f) { return f.Registry() / "USERS.ZRN"; },
        [](const Folders& f) {
            auto registry = TDataFile::Open(sizeof(TProfileSettings), f.Data());
            for (std::size_t i = 0; i < kProfiles; ++i) {
                registry->Add("child " + std::to_string(i),
                              ProfileData(static_cast<std::uint32_t>(i)));
            }
            if (!registry->Save()) {
                std::fprintf(stderr, "could not prepare the registry\n");
                std::exit(2);
            }
        },
        [](const Folders& f) {
            auto registry = TDataFile::Open(sizeof(TProfileSettings), f.Data());
            return registry && registry->Update("child 7", ProfileData(99999)) &&
                   registry->Add("new child", ProfileData(4242)) && registry->Save();
        },
        [](const Folders& f) {
            auto registry = TDataFile::Open(sizeof(TProfileSettings), f.Data());
            const std::size_t count = registry ? registry->Records().size() : 0;
            return (count == kProfiles || count == kProfiles + 1) &&
                   registry->RecordCount() == count;
        },
    });
    const auto logFile = [](const Folders& f) { return f.Registry() / "USERS.DAT"; };
    // A log of many users whose end lies just before a page boundary, so the
    // appended profile record is written into two pages.
    const auto prepareLog = [](const Folders& f) {
        auto registry = TDataFile::Open(sizeof(TProfileSettings), f.Data());
        for (std::size_t u = 0; u < kLogUsers; ++u) {
            registry->Add("child " + std::to_string(u), ProfileData(static_cast<std::uint32_t>(u)));
        }
        static_cast<void>(registry->Save());
        TResultsLogFile log(f.Registry());
        for (std::size_t r = 0; r < kLogRecordsPerUser; ++r) {
            for (std::uint32_t u = 1; u <= kLogUsers; ++u) {
                const Bytes value = {static_cast<std::uint8_t>(r), 0, 0, 0};
                static_cast<void>(log.Append(u, LogCode::Errors, value));
            }
        }
        // One filler record of the first user brings the end 150 bytes short
        // of a page boundary.
        const std::size_t size = fs::file_size(f.Registry() / "USERS.DAT");
        std::size_t need = (2 * 4096 - 150 - size % 4096) % 4096;
        if (need < TResultsLogFile::kRecordHeaderSize) {
            need += 4096;
        }
        static_cast<void>(
            log.Append(1, LogCode::Date, Bytes(need - TResultsLogFile::kRecordHeaderSize, 'x')));
    };
    const auto logReadable = [](const Folders& f) {
        TResultsLogFile log(f.Registry());
        std::size_t records = 0;
        const auto result =
            log.ExportUser(2, [&records](std::uint32_t, std::span<const std::uint8_t>) {
                ++records;
                return std::optional<std::string>();
            });
        return result == ExportResult::Exported && records >= kLogRecordsPerUser;
    };
    kinds.push_back({
        "log-append",
        logFile,
        prepareLog,
        [](const Folders& f) {
            auto registry = TDataFile::Open(sizeof(TProfileSettings), f.Data());
            return registry && registry->SelectUser("child 2") &&
                   registry->AppendLog(LogCode::Profile, ProfileData(7));
        },
        logReadable,
    });
    kinds.push_back({
        "log-delete",
        logFile,
        prepareLog,
        [](const Folders& f) {
            auto registry = TDataFile::Open(sizeof(TProfileSettings), f.Data());
            return registry && registry->DeleteUserLog("child 5");
        },
        logReadable,
    });
    kinds.push_back({
        "last-profile",
        [](const Folders& f) { return f.Data() / "lastprof.dat"; },
        [](const Folders& f) {
            ResetCurrentProfile();
            std::strcpy(profileName, "Anna");
            currentProfile.music = 0;
            static_cast<void>(WriteLastProfile(f.Data() / "lastprof.dat"));
        },
        [](const Folders& f) {
            // Absolute values: the checks between kills read the file back
            // into the same profile.
            std::strcpy(profileName, "Maria Grazia");
            currentProfile.music = 1;
            return WriteLastProfile(f.Data() / "lastprof.dat");
        },
        [](const Folders& f) { return ReadLastProfile(f.Data() / "lastprof.dat"); },
    });
    kinds.push_back({
        "exercise",
        [](const Folders& f) { return f.User() / "tipo5" / "fattoria.ese"; },
        [](const Folders& f) {
            f.Use();
            TExercise exercise(5);
            for (int i = 0; i < 9; ++i) {
                exercise.AppendLine("img\\vecchio" + std::to_string(i) + ".png");
            }
            static_cast<void>(exercise.SaveFile("tipo5\\fattoria.ese"));
        },
        [](const Folders&) {
            TExercise exercise(5);
            for (int i = 0; i < 18; ++i) {
                exercise.AppendLine("img\\animali\\nuovo" + std::to_string(i) + ".png");
            }
            return exercise.SaveFile("tipo5\\fattoria.ese") == SaveResult::Saved;
        },
        [](const Folders&) {
            const auto exercise = TExercise::LoadFile(5, "tipo5\\fattoria.ese");
            return exercise && (exercise->ObjectCount() == 3 || exercise->ObjectCount() == 6);
        },
    });
    kinds.push_back({
        "list",
        [](const Folders& f) { return f.User() / "liste" / "autunno.lst"; },
        [](const Folders& f) {
            f.Use();
            TActivityList list;
            for (int i = 0; i < 20; ++i) {
                list.AppendLine("tipo2\\vecchio" + std::to_string(i));
            }
            static_cast<void>(list.SaveFile("liste\\autunno.lst"));
        },
        [](const Folders&) {
            TActivityList list;
            for (int i = 0; i < 100; ++i) {
                list.AppendLine("tipo" + std::to_string(i % 6 + 1) + "\\nuovo" + std::to_string(i));
            }
            return list.SaveFile("liste\\autunno.lst") == SaveResult::Saved;
        },
        [](const Folders&) {
            const auto list = TActivityList::LoadFile("liste\\autunno.lst");
            return list && (list->Count() == 20 || list->Count() == 100);
        },
    });
    return kinds;
}

// Every temporary file of a replacement anywhere under the folder.
std::vector<fs::path> TemporaryFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (IsReplacementTemporaryName(entry.path().filename().string())) {
            found.push_back(entry.path());
        }
    }
    return found;
}

void CopyTree(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// Runs the save in a child process; returns how long the child lived.
Clock::duration SaveInChild(const FileKind& kind, const Folders& folders,
                            std::optional<Clock::duration> killAfter, bool& killed) {
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(kind.save(folders) ? 0 : 3);
    }
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    killed = WIFSIGNALED(status);
    if (!killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        std::fprintf(stderr, "%s: the save itself failed\n", kind.name);
        std::exit(2);
    }
    return Clock::now() - start;
}

struct Tally {
    int kills = 0;    // the child was killed before it finished
    int finished = 0; // it had finished before the kill came
    int old = 0;
    int renewed = 0;
    int lost = 0;
    int unreadable = 0;
    int temporaryLeft = 0;    // after the next start's tidy
    int temporaryRemoved = 0; // by that tidy
    int tailsCut = 0;
};

bool RunKind(const FileKind& kind, const fs::path& scratch, int kills, std::mt19937& rng) {
    const Folders pristine{scratch / "pristine"};
    const Folders work{scratch / "work"};
    fs::create_directories(pristine.User());
    fs::create_directories(pristine.Data());
    pristine.Use();
    kind.prepare(pristine);
    const std::optional<Bytes> old = ReadBytes(kind.file(pristine));

    // The new state, and how long a whole save takes.
    CopyTree(pristine.root, work.root);
    work.Use();
    // The kills fall anywhere in the quickest of three whole saves, so
    // that most of them land inside the save.
    bool killed = false;
    Clock::duration quickest = Clock::duration::max();
    for (int i = 0; i < 3; ++i) {
        CopyTree(pristine.root, work.root);
        quickest = std::min(quickest, SaveInChild(kind, work, std::nullopt, killed));
    }
    const std::optional<Bytes> renewed = ReadBytes(kind.file(work));
    if (!old || !renewed || *old == *renewed) {
        std::fprintf(stderr, "%s: the save does not change the file\n", kind.name);
        return false;
    }

    Tally tally;
    std::uniform_int_distribution<long long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(quickest).count());
    for (int i = 0; i < kills; ++i) {
        CopyTree(pristine.root, work.root);
        SaveInChild(kind, work, std::chrono::microseconds(delay(rng)), killed);
        ++(killed ? tally.kills : tally.finished);
        // The next start, once the leftovers are old enough that no save can
        // still be writing them.
        for (const fs::path& left : TemporaryFiles(work.root)) {
            fs::last_write_time(left, fs::file_time_type::clock::now() - kStaleTemporaryAge -
                                          std::chrono::minutes(1));
        }
        const TidyReport tidy = TidyInterruptedSaves(work.User(), work.Data());
        tally.temporaryRemoved += static_cast<int>(tidy.temporaryFilesRemoved);
        tally.tailsCut += tidy.logTailCut ? 1 : 0;
        tally.temporaryLeft += static_cast<int>(TemporaryFiles(work.root).size());
        const std::optional<Bytes> now = ReadBytes(kind.file(work));
        if (now == old) {
            ++tally.old;
        } else if (now == renewed) {
            ++tally.renewed;
        } else {
            ++tally.lost;
        }
        if (!kind.readable(work)) {
            ++tally.unreadable;
        }
    }
    std::printf("%-13s %5d kills (%d finished first): %d old, %d new, %d lost, %d unreadable; "
                "%d temporary files removed at start, %d left; %d cut records removed; "
                "a whole save takes %lld us\n",
                kind.name, tally.kills, tally.finished, tally.old, tally.renewed, tally.lost,
                tally.unreadable, tally.temporaryRemoved, tally.temporaryLeft, tally.tailsCut,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(quickest).count()));
    std::fflush(stdout);
    return tally.lost == 0 && tally.unreadable == 0 && tally.temporaryLeft == 0;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<unsigned>(std::time(nullptr));
    std::printf("crash_saves: %d kills per kind of file, seed %u\n", kills, seed);
    std::string pattern = (std::filesystem::temp_directory_path() / "pelzo-crash-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path scratch = pattern;
    std::mt19937 rng(seed);
    bool ok = true;
    for (const pelzo::FileKind& kind : pelzo::Kinds()) {
        ok = pelzo::RunKind(kind, scratch / kind.name, kills, rng) && ok;
    }
    std::filesystem::remove_all(scratch);
    return ok ? 0 : 1;
}
