#include "base/TJoinElement.h"

#include <algorithm>

namespace pelzo {

TJoinElement::TJoinElement(const ArchiveRecord& record) noexcept
    : type(record.type), id(record.id), offset(record.offset), size(record.size),
      packedSize(record.packedSize), nameLength(record.nameLength), name(record.name) {}

std::string TJoinElement::Name() const {
    // The stored length is not trusted past the field, nor past a zero.
    const std::size_t limit = std::min<std::size_t>(nameLength, name.size());
    const auto end =
        std::find(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(limit), '\0');
    return std::string(name.begin(), end);
}

} // namespace pelzo
