/*
 * Joins a scanned file list to a list box and mirrors the selected line into the caller's buffer.
 * Every selection made here goes through Select, which does the copying, so SelectByName and
 * Reload change the buffer too.
 */
#include "gui/TFileListBox.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace pelzo {

TFileListBox::TFileListBox(int x1, int y1, int x2, int y2, std::uint32_t opts, char* nameBuffer,
                           std::size_t nameSize, std::string_view directory,
                           std::string_view extension, std::uint32_t listFlags,
                           std::size_t maxStemBytes)
    : TListBox(x1, y1, x2, y2, opts, nullptr, nullptr),
      m_files(std::make_unique<TFileList>(directory, extension, listFlags, maxStemBytes)),
      m_name(nameBuffer), m_nameSize(nameSize) {
    kind = vkFileListBox;
    SetLines(m_files.get());
    // Copied out because Select overwrites the buffer. strnlen stops at its size even if no
    // terminator is present.
    const std::string wanted = (m_name != nullptr && m_nameSize > 0)
                                   ? std::string(m_name, ::strnlen(m_name, m_nameSize))
                                   : "";
    SelectByName(wanted);
}

void TFileListBox::Select(int n) {
    TListBox::Select(n);
    if (m_name == nullptr || m_nameSize == 0) {
        return;
    }
    // *selection counts from 1, with 0 for none. It is read after the base call, so the copy
    // follows the selection actually stored.
    const char* line = *selection > 0 ? m_files->TextAt(*selection - 1) : "";
    // One byte is kept for the terminator: a buffer of 8 takes at most 7 characters.
    const std::size_t length = std::min(std::strlen(line), m_nameSize - 1);
    std::memcpy(m_name, line, length);
    m_name[length] = '\0';
}

void TFileListBox::Reload(std::string_view directory, std::string_view extension,
                          std::uint32_t listFlags, std::size_t maxStemBytes) {
    m_files->Scan(directory, extension, listFlags, maxStemBytes);
    topRow = 0;
    // Old line numbers mean nothing after a scan; this also empties the caller's name.
    Select(0);
    UpdateRange();
}

void TFileListBox::SelectByName(std::string_view text) {
    int found = 0;
    for (int i = 0; i < m_files->Count(); ++i) {
        if (text == m_files->TextAt(i)) {
            found = i + 1;
            break;
        }
    }
    Select(found);
}

} // namespace pelzo
