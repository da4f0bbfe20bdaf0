#include "help/THtmlMetrics.h"

namespace pelzo {

std::size_t FittingPrefix(THtmlMetrics& metrics, int font, std::string_view text, int maxWidth) {
    const auto fits = [&](std::size_t n) {
        return metrics.TextWidth(font, text.substr(0, n)) <= maxWidth;
    };
    // Gallop to bracket the answer from the start (lines are short, texts
    // may be long), then halve the bracket.
    std::size_t good = 0;
    std::size_t bad = text.size() + 1;
    for (std::size_t probe = 1; probe <= text.size(); probe *= 2) {
        if (!fits(probe)) {
            bad = probe;
            break;
        }
        good = probe;
    }
    if (bad == text.size() + 1) {
        if (fits(text.size())) {
            return text.size();
        }
        bad = text.size();
    }
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        if (fits(mid)) {
            good = mid;
        } else {
            bad = mid;
        }
    }
    return good;
}

} // namespace pelzo
