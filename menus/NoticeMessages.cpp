/*
 * Turns the waiting teacher notices into message dialogs and shortens the folder path each one
 * shows. ShowTeacherNotices takes the whole batch first, then opens one sub-dialog per notice.
 */
#include "menus/NoticeMessages.h"

#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "core/TeacherNotices.h"
#include "gui/TDialog.h"
#include "gui/TMessageDialog.h"

#include <memory>

namespace pelzo {

namespace {

constexpr std::string_view kCut = "...";

} // namespace

bool ShowTeacherNotices(TDialog& owner) {
    const auto notices = TakeTeacherNotices();
    for (const TeacherNotice& notice : notices) {
        owner.OpenSubDialog(std::make_unique<TMessageDialog>(
            ScaleLen(320), ScaleLen(240), GetText(notice.group, notice.index),
            FolderForMessage(notice.detail), dfSaveBackground));
    }
    return !notices.empty();
}

std::string FolderForMessage(std::string_view utf8Path, std::size_t maxLength) {
    std::string text = Utf8ToLatin1(utf8Path);
    // Measured after the conversion, so the limit counts Latin-1 characters. A limit of 5 or less
    // returns the text uncut.
    if (text.size() <= maxLength || maxLength <= kCut.size() + 2) {
        return text;
    }
    // The end names the folder itself, the start where it lies: both matter
    // more than the middle.
    const std::size_t keep = maxLength - kCut.size();
    // With the default 60, keep is 57, head 19 and tail 38.
    const std::size_t head = keep / 3;
    const std::size_t tail = keep - head;
    return text.substr(0, head) + std::string(kCut) + text.substr(text.size() - tail);
}

} // namespace pelzo
