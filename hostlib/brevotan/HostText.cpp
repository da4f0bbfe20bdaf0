#include "hostlib/brevotan/HostText.h"

namespace pelzo::brevotan {

std::string AsUtf8(std::string_view text) {
    // A round trip that gives the same bytes back is UTF-8 already.
    const std::string latin1 = Utf8ToLatin1(text);
    if (latin1 != text && Latin1ToUtf8(latin1) == text)
        return std::string(text);
    return Latin1ToUtf8(text);
}

} // namespace pelzo::brevotan
