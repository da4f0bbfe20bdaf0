/*
 * Builds and draws the title screen's dialog and answers its commands. The constructor needs a
 * title font, from a file or the archive, and places the pictures, texts and buttons. Drawing
 * paints the ordinary views first and the title over them. Event handling opens the help or quit
 * dialogs, and the quit answer arrives through a member that is checked on each event.
 */
#include "menus/TProjectDialog.h"

#include "base/FileAccess.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/FatalError.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"
#include "graphics/Text.h"
#include "gui/TImage.h"
#include "gui/TQueryDialog.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "menus/NoticeMessages.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kCentred = 3;
constexpr std::uint32_t kSaveBackground = 0x20;
// Larger than the menu font: the first thing a child and a teacher see.
constexpr int kTitlePoints = 32;

// The outlined title: four shadows one pixel off, then the text in place.
struct TitlePass {
    int dx, dy, activeColour, inactiveColour;
};
// Order matters: the pass at (0, 0) comes last so that the text covers the shadows. While active,
// the left and upper copies use colour 5, the right and lower ones 0 and the text 4; while
// inactive, the shadows are all 0 and the text is 3. The offsets are screen pixels and are not
// scaled.
constexpr TitlePass kTitlePasses[] = {
    {-1, 0, 5, 0}, {0, -1, 5, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 4, 3},
};

} // namespace

// A TrueType file that is missing or cannot be opened falls through to the archive's bitmap font.
// Only the TrueType size follows the screen scale. The result is null if there is no archive or it
// lacks the entry.
std::unique_ptr<TFont> OpenTitleFont() {
    if (const auto file = FindForRead("fonts\\title.ttf")) {
        if (auto font = TFont::OpenTrueType(file->string(), ScaleLen(kTitlePoints))) {
            return font;
        }
    }
    if (TJoinFile* archive = MainArchive()) {
        if (const auto bytes = archive->ReadEntry(5, 1)) {
            return TFont::FromBitmapBytes(*bytes);
        }
    }
    return nullptr;
}

TProjectDialog::TProjectDialog(const TMenuServices& services)
    : m_services(services), m_titleFont(OpenTitleFont()) {
    if (!m_titleFont) {
        FatalError(GetText(1, 5), "Project Title Font");
    }
    // Takes unscaled coordinates, negative ones counting from the right or bottom edge, and
    // returns the inserted view. The view type cannot be deduced from the arguments, hence the
    // explicit template call below.
    const auto place = [this]<typename T, typename... Args>(int a, int b, int c, int d,
                                                            Args&&... args) {
        const Rect r = RelativeRect(ScaleLen(a), ScaleLen(b), ScaleLen(c), ScaleLen(d));
        return Insert(std::make_unique<T>(r.x1, r.y1, r.x2, r.y2, std::forward<Args>(args)...));
    };
    place.template operator()<TImage>(27, 65, -28, 300, std::uint32_t{0x8000}, 6, 1);
    place.template operator()<TImage>(20, -140, 140, -20, std::uint32_t{0x4000}, 6, 0);
    place.template operator()<TStaticText>(100, -120, -200, -90, GetText(2, 2), kCentred);
    place.template operator()<TStaticText>(100, -85, -200, -55, GetText(2, 3), kCentred);
    place.template operator()<TStaticText>(100, -50, -200, -30, GetText(2, 4), kCentred);
    // F1 + 9 is F10, as the function key codes are consecutive.
    m_helpButton = place.template operator()<TTextButton>(-230, -120, -20, -80, GetText(2, 5),
                                                          key::F1 + 9, int{cmHelp}, kCentred);
    auto* start = place.template operator()<TTextButton>(-230, -60, -20, -20, GetText(2, 6),
                                                         key::Return, int{cmStart}, kCentred);
    if (!m_services.makeHelp) {
        // The help browser is not part of this program yet.
        m_helpButton->state &= ~sfEnabled;
    }
    SelectChild(start);
}

TProjectDialog::~TProjectDialog() = default;

void TProjectDialog::Draw() {
    TMenu::Draw();
    DrawTitle();
}

void TProjectDialog::DrawTitle() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    // Puts the screen's state back on every way out, so the font, alignment and colours set here
    // do not carry over to other views.
    const TScreenStateSaver saved(*screen);
    screen->SetFont(m_titleFont.get());
    screen->SetAlignment(HAlign::Centre, VAlign::Centre);
    const int x = screen->Width() / 2;
    const int y = ScaleLen(45);
    for (const TitlePass& pass : kTitlePasses) {
        screen->SetColour(
            static_cast<std::uint32_t>(Active() ? pass.activeColour : pass.inactiveColour));
        DrawText(*screen, x + pass.dx, y + pass.dy, GetText(2, 1));
    }
}

void TProjectDialog::HandleEvent(TEvent& event) {
    TMenu::HandleEvent(event);
    // A folder that cannot be written is said on the first screen.
    ShowTeacherNotices(*this);
    // The query gets the address of the answer and is not waited for here. The answer stays 0
    // until the query fills it in, and the check at the end then posts the quit command on a later
    // event.
    if (event.command == cmLeaveGame) {
        OpenSubDialog(std::make_unique<TQueryDialog>(ScaleLen(130), ScaleLen(390), GetText(0, 5),
                                                     &m_quitAnswer, kSaveBackground));
    } else if (event.command == cmHelp && m_services.makeHelp) {
        const Rect r = RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(-10), ScaleLen(-10));
        OpenSubDialog(m_services.makeHelp(r, GetText(2, 7), GetText(3, 1)));
    }
    if (m_quitAnswer != 0) {
        PostCommand(cmQuit);
    }
}

} // namespace pelzo
