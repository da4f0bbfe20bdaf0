#pragma once

// A list box filled from a folder scan that copies the selected name into
// the caller's buffer.

#include "gui/TFileList.h"
#include "gui/TListBox.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace pelzo {

class TFileListBox final : public TListBox {
public:
    // `name` is the caller's buffer of `nameSize` bytes (borrowed): on entry
    // the name to select, afterwards always the selected line ("" for none),
    // cut to fit with its terminating zero.
    TFileListBox(int x1, int y1, int x2, int y2, std::uint32_t options, char* name,
                 std::size_t nameSize, std::string_view directory, std::string_view extension,
                 std::uint32_t listFlags, std::size_t maxStemBytes = 0);

    // Also copies the line into the caller's name.
    void Select(int n) override;
    // Scans again, selects nothing and fits the scroll bar.
    void Reload(std::string_view directory, std::string_view extension, std::uint32_t listFlags,
                std::size_t maxStemBytes = 0);
    // Selects the line equal to text (none when absent) and scrolls to it.
    void SelectByName(std::string_view text);

    [[nodiscard]] const TFileList& Files() const noexcept { return *m_files; }

private:
    std::unique_ptr<TFileList> m_files;
    char* m_name;
    std::size_t m_nameSize;
};

} // namespace pelzo
