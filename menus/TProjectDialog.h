#pragma once

// The title screen's one dialog: the outlined program title, the title
// picture and the sign, three lines about the program, and the Help (F10)
// and Start (Enter) buttons. Start posts command 14, which the title screen
// turns into the main menu; the close button (Esc) asks whether to quit.

#include "gui/TMenu.h"
#include "menus/TMenuServices.h"

#include <cstdint>
#include <memory>

namespace pelzo {

class TFont;
class TTextButton;

class TProjectDialog final : public TMenu {
public:
    explicit TProjectDialog(const TMenuServices& services);
    ~TProjectDialog() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    [[nodiscard]] TTextButton* HelpButton() const noexcept { return m_helpButton; }
    [[nodiscard]] const TFont* TitleFont() const noexcept { return m_titleFont.get(); }

private:
    void DrawTitle();

    TMenuServices m_services;
    std::unique_ptr<TFont> m_titleFont;
    TTextButton* m_helpButton = nullptr;
    std::uint8_t m_quitAnswer = 0;
};

// The title font: fonts/title.ttf at 22 points, else the archive's bitmap
// title font; null when neither can be had.
[[nodiscard]] std::unique_ptr<TFont> OpenTitleFont();

} // namespace pelzo
