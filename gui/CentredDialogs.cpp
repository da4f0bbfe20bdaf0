/*
 * Builds a message or a question dialog around one fixed design point, scaled to the screen, and
 * hands its ownership to the dialog that opens it.
 */
#include "gui/CentredDialogs.h"

#include "gui/TMessageDialog.h"
#include "gui/TQueryDialog.h"

#include <string>

namespace pelzo {

namespace {

// Messages and questions stand in the middle of the screen (design lengths).
constexpr int kCentreX = 320;
constexpr int kCentreY = 240;

} // namespace

void ShowMessage(TDialog& owner, std::string_view title, std::string_view message) {
    owner.OpenSubDialog(std::make_unique<TMessageDialog>(ScaleLen(kCentreX), ScaleLen(kCentreY),
                                                         title, message, 0));
}

void AskAbout(TDialog& owner, std::string_view stem, std::string_view name, std::uint8_t& answer) {
    // Cleared first, so a yes left from an earlier question cannot pass for an answer to this one.
    // The dialog gets the byte's address, so the byte has to live as long as the dialog uses it.
    answer = 0;
    const std::string question = std::string(stem) + " " + std::string(name) + "?";
    owner.OpenSubDialog(std::make_unique<TQueryDialog>(ScaleLen(kCentreX), ScaleLen(kCentreY),
                                                       question, &answer, 0));
}

} // namespace pelzo
