#pragma once

// One game: opens the input device and the results log, writes the log's
// header records, loads the sounds and puts the exercise sequence inside
// itself. When the sequence is over (command 7) or the child confirmed
// leaving, the next screen (the main menu) takes its place.

#include "game/session/TGameContext.h"
#include "game/session/TPelzoContext.h"
#include "game/session/TResultsLog.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace pelzo {

class TDataFile;
class TExtDevice;

class TPelzoGameContext final : public TGameContext, private TResultsLog {
public:
    using NextScreen = std::function<std::unique_ptr<TContext>()>;

    // next makes the screen the game returns to; services go to the sequence.
    explicit TPelzoGameContext(NextScreen next,
                               TSequenceServices services = ProgramSequenceServices());
    ~TPelzoGameContext() override;

    void Enter() override;
    void HandleEvent(TEvent& event) override;
    void Leave() override;

    [[nodiscard]] TDataFile* Log() const noexcept { return m_log.get(); }
    [[nodiscard]] TPelzoContext* Sequence() const noexcept;

private:
    void Append(LogCode code, std::span<const std::uint8_t> data) override;
    void AppendText(LogCode code, const std::string& text);
    // A record or the registry could not be written (a full disk): said on
    // standard error and kept for the main menu, once a game.
    void ResultsNotSaved(const std::filesystem::path& file);
    // Replaces this context by the next screen; nothing may run after it.
    void ReturnToMenu();

    NextScreen m_next;
    TSequenceServices m_services;
    std::unique_ptr<TExtDevice> m_device;
    std::unique_ptr<TDataFile> m_log;
    // The game has ended and waits for the quit it posted.
    bool m_ended{false};
    bool m_resultsLost{false};
};

} // namespace pelzo
