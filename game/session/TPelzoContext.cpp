#include "game/session/TPelzoContext.h"

#include "authoring/ExerciseFiles.h"
#include "authoring/TExercise.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "core/TMouse.h"
#include "devices/DeviceConfig.h"
#include "game/carriers/CarrierTable.h"
#include "game/demo/TPelzDemoContext.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include <cstring>
#include <utility>

namespace pelzo {

bool exerciseLoaded = true;
bool exerciseStarted = false;

namespace {

// The first ticked carrier from `from` on, or -1.
int TickedCarrier(int from) {
    for (int k = std::max(from, 0); k < kCarrierKinds; ++k) {
        if (currentProfile.carriers[k] != 0) {
            return k;
        }
    }
    return -1;
}

// The profile's list name, cut at its terminator inside the field.
std::string_view ProfileListName() {
    const char* name = currentProfile.activityList;
    return {name, strnlen(name, TProfileSettings::kActivityListSize)};
}

} // namespace

TSequenceServices ProgramSequenceServices() {
    TSequenceServices s;
    s.makeMover = MakeMover;
    s.makeDemo = MakeDemo;
    s.hidePointer = HidePointer;
    s.showPointer = ShowPointer;
    s.setPointerShape = SetPointerShape;
    s.makeClosing = [](TGameSummary summary, TCarrierPictures& pictures, TSoundOutput& sound) {
        return std::make_unique<TClosingContext>(std::move(summary), pictures, sound);
    };
    return s;
}

std::string MusicPath(int number) {
    return "music\\pelzo" + std::to_string(number) + ".xm";
}

TPelzoContext::TPelzoContext(TResultsLog* log, const std::uint8_t* exitConfirmed,
                             TSequenceServices services)
    : m_log(log), m_exitConfirmed(exitConfirmed), m_services(std::move(services)) {}

TPelzoContext::~TPelzoContext() = default;

bool TPelzoContext::ExitConfirmed() const noexcept {
    return m_exitConfirmed != nullptr && *m_exitConfirmed != 0;
}

void TPelzoContext::ReadList(const std::string& storedPath) {
    std::optional<TActivityList> list =
        storedPath.empty() ? std::nullopt : TActivityList::LoadFile(storedPath);
    m_list = list ? std::move(*list) : TActivityList();
    m_order.Reset(m_list.Count());
    m_unreadable.clear();
    m_playedCount = 0;
}

void TPelzoContext::StartCarrierMusic() {
    const std::optional<CarrierKind> kind = CarrierKindOf(m_kind);
    m_services.sound->LoadMusic(MusicPath(kind ? CarrierEntry(*kind).musicNumber : 0));
    m_services.sound->PlayMusic();
}

void TPelzoContext::Enter() {
    exerciseLoaded = false;
    // A child who plays with switches never sees the pointer; one who plays
    // with the keyboard and the mouse (or a touch screen) points with a
    // large one.
    m_pointing.SetOn(!MakeDeviceConfig(currentProfile.deviceSettings).enabled);
    if (m_services.hidePointer && !m_pointing.On()) {
        m_services.hidePointer();
    }
    m_carriersMode = currentProfile.Mode() == GameMode::Carriers;
    std::string listPath;
    if (m_carriersMode) {
        m_kind = TickedCarrier(0);
        listPath = BuiltInListPath(m_kind);
    } else {
        m_kind = -1;
        // A stored name that is not a plain file name names no list; it is
        // cleared in the profile, which from now on shows no list chosen.
        listPath = ActivityListPath(ProfileListName());
        if (listPath.empty()) {
            std::memset(currentProfile.activityList, 0, sizeof currentProfile.activityList);
        }
    }
    StartCarrierMusic();
    ReadList(listPath);
    m_mover.reset();
    exerciseStarted = false;
    LoadNextExercise();
}

bool TPelzoContext::LoadExercise(int line) {
    m_lineIndex = line;
    const std::optional<TListLine> entry = m_list.Entry(line);
    if (!entry) {
        return false;
    }
    const std::optional<CarrierKind> kind =
        CarrierKindOf(m_carriersMode ? m_kind : entry->type - 1);
    if (!kind) {
        return false;
    }
    // The file first: a line naming a missing exercise costs one failed
    // look-up, never a mover, and a name found unreadable is not looked up
    // again in this list.
    const std::string path = ExerciseFilePath(entry->type, entry->name);
    if (m_unreadable.contains(path)) {
        return false;
    }
    std::optional<TExercise> exercise = TExercise::LoadForGame(KindNumber(*kind) + 1, path);
    if (!exercise) {
        m_unreadable.insert(path);
        return false;
    }
    std::unique_ptr<TMover> mover =
        m_services.makeMover ? m_services.makeMover(*kind, m_pictures) : nullptr;
    if (!mover) {
        return false;
    }
    if (m_log != nullptr) {
        m_log->AppendNumber(LogCode::CarrierKind, KindNumber(*kind));
    }
    exerciseLoaded = true;
    mover->kind = *kind;
    mover->lines = exercise->Lines();
    const int objects = exercise->ObjectCount();
    mover->objectCount = objects;
    // The little man's places are the objects and their place pictures.
    mover->placeCount = *kind == CarrierKind::LittleMan ? 2 * objects : objects;
    mover->CreateCarrier();
    if (m_log != nullptr) {
        m_log->AppendNumber(LogCode::ObjectCount, objects);
    }
    mover->NewArrangement();
    if (mover->Input() == InputMode::Scanning) {
        mover->CreateScanMarker();
    }
    m_mover = std::move(mover);
    m_pointing.NewExercise();
    ShowGamePointer();
    return true;
}

void TPelzoContext::ShowGamePointer() {
    // With the first exercise: a game that has none unpacks nothing.
    if (!m_pointing.On() || m_previousPointer != nullptr || !m_services.setPointerShape) {
        return;
    }
    if (SDL_Surface* shape = m_pointing.PointerShape()) {
        m_previousPointer = m_services.setPointerShape(shape);
    }
}

void TPelzoContext::PrepareStart() {
    m_mover->showScenery = currentProfile.backgroundPicture != 0;
    if (!m_mover->showScenery) {
        m_mover->backgroundColour = currentProfile.BackgroundColour();
    }
    m_mover->StartAttempt();
}

void TPelzoContext::LoadNextExercise() {
    while (const std::optional<int> line = m_order.Take(m_playedCount)) {
        if (!LoadExercise(*line)) {
            continue;
        }
        if (currentProfile.demonstration != 0 && m_services.makeDemo) {
            if (std::unique_ptr<TContext> demo =
                    m_services.makeDemo(m_mover->kind, m_mover->objectCount)) {
                SetInner(*this, std::move(demo));
            }
        }
        PrepareStart();
        return;
    }
    ListFinished();
}

void TPelzoContext::FinishGame() {
    if (m_gamePlayed > 0 && m_services.makeClosing) {
        TGameSummary summary;
        summary.childName = std::string(profileName, strnlen(profileName, sizeof profileName));
        summary.solved = m_gameSolved;
        summary.played = m_gamePlayed;
        for (int k = 0; k < kCarrierKinds; ++k) {
            if (m_carriersPlayed[static_cast<std::size_t>(k)]) {
                summary.carriers.push_back(static_cast<CarrierKind>(k));
            }
        }
        if (std::unique_ptr<TContext> closing =
                m_services.makeClosing(std::move(summary), m_pictures, *m_services.sound)) {
            // It posts 7 when it is over.
            SetInner(*this, std::move(closing));
            return;
        }
    }
    PostCommand(cmGameOver);
}

void TPelzoContext::ListFinished() {
    if (!m_carriersMode) {
        FinishGame();
        return;
    }
    // A ticked carrier whose list is missing or empty is passed over at once;
    // the music changes only for a carrier that has lines to play.
    do {
        m_kind = TickedCarrier(m_kind + 1);
        if (m_kind < 0) {
            FinishGame();
            return;
        }
        ReadList(BuiltInListPath(m_kind));
    } while (m_list.Count() == 0);
    exerciseStarted = false;
    m_services.sound->HaltMusic();
    StartCarrierMusic();
    LoadNextExercise();
}

void TPelzoContext::EndExercise() {
    if (m_mover && !ExitConfirmed() && m_log != nullptr) {
        m_log->AppendNumber(LogCode::Errors, m_mover->errors);
    }
    if (m_mover) {
        ++m_playedCount;
        ++m_gamePlayed;
        // An exercise ends by its success or by the third error, which
        // leaves the mover in the wrong state.
        if (m_mover->state != MoverState::Wrong) {
            ++m_gameSolved;
        }
        m_carriersPlayed[static_cast<std::size_t>(KindNumber(m_mover->kind))] = true;
    }
    m_mover.reset();
    LoadNextExercise();
}

void TPelzoContext::HandleEvent(TEvent& event) {
    if (Inner() != nullptr) {
        return;
    }
    if (!exerciseStarted) {
        if (m_mover) {
            PrepareStart();
        }
        exerciseStarted = true;
        if (m_mover) {
            m_mover->DrawBackground();
            m_mover->DrawForeground();
        }
    }
    if (m_mover) {
        m_pointing.BeforeMover(event, *m_mover);
        m_mover->HandleEvent(event);
        m_pointing.AfterMover(event, *m_mover);
    }
    if (event.command == cmExerciseOver) {
        EndExercise();
    }
}

void TPelzoContext::Idle() {
    if (Inner() == nullptr && m_mover) {
        m_mover->Step();
        m_pointing.AfterStep(*m_mover);
    }
}

void TPelzoContext::Leave() {
    m_services.sound->HaltMusic();
    m_services.sound->FreeMusic();
    if (m_mover && !ExitConfirmed() && m_log != nullptr) {
        m_log->AppendNumber(LogCode::Errors, m_mover->errors);
    }
    m_mover.reset();
    if (m_previousPointer != nullptr && m_services.setPointerShape) {
        m_services.setPointerShape(std::exchange(m_previousPointer, nullptr));
    } else if (m_services.showPointer && !m_pointing.On()) {
        m_services.showPointer();
    }
}

} // namespace pelzo
