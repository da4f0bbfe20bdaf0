#pragma once

// A one-line text field editing the caller's buffer in place, with a
// cursor, insert and overwrite modes (Insert toggles) and a per-field set of
// allowed characters. The buffer holds maxLength + 1 bytes.

#include "gui/TView.h"

namespace pelzo {

// Allowed-character flags. Only codes 32 to 126 and 161 to 255 are ever
// accepted; a typed code above 255 is refused whatever its low byte.
enum CharsetFlags : std::int32_t {
    csCapitals = 0x1,
    csSmall = 0x2,
    csDigits = 0x4,
    csUnderscore = 0x8,
    csSpace = 0x10,
    csOther = 0x20,  // every other accepted character
    csUpcase = 0x40, // small letters are stored as capitals
    csComma = 0x80,
    csApostrophe = 0x100,
    csBackQuote = 0x200,
    csApostropheAsBackQuote = 0x400,
    csMinus = 0x800,
    // The accented letters of codes 192 to 255 (À to ÿ, not × and ÷), which
    // the program's fonts draw: Niccolò, Zoë, José.
    csAccentedLetters = 0x1000,
    csName = 0xF, // letters, digits, underscore
    // Letters (accented ones too), digits, space and "-" (Anna-Lena): the
    // registry stores any byte but zero, and none of these is a path
    // separator in the file names made from a child's name.
    csProfileName = 0x1817,
    csPath = 0xBF,      // all but apostrophe, back quote and "-"
    csFileName = 0xBBF, // every accepted character, kept as typed
};

enum InputLineOptions : std::uint32_t {
    ilOverwrite = 0x2000,
};

class TInputLine : public TView {
public:
    // `buffer` is borrowed and must hold maxLength + 1 bytes; a text longer
    // than maxLength in it is cut there.
    TInputLine(int x1, int y1, int x2, int y2, std::uint32_t options, char* buffer, int maxLength,
               int charset);

    void Draw() override;
    // Focuses `next`, or posts command 10 without one.
    void Activate() override;
    // Losing the focus puts the cursor and the window back at the start.
    void SetState(std::uint32_t bits, bool on) override;
    void HandleEvent(TEvent& event) override;
    // The character to store for a typed code, or 0 when it is not allowed.
    [[nodiscard]] virtual int FilterChar(int c) const;
    // The character shown for a stored one.
    [[nodiscard]] virtual char DisplayChar(char c) const { return c; }

    void SetNext(TView* view) noexcept { next = view; }
    void Clear() noexcept;

    [[nodiscard]] int Cursor() const noexcept { return cursor; }
    [[nodiscard]] int FirstVisible() const noexcept { return firstVisible; }
    [[nodiscard]] int Length() const noexcept;
    [[nodiscard]] bool Overwrite() const noexcept { return (options & ilOverwrite) != 0; }

protected:
    char* buffer;
    std::int32_t maxLength;
    std::int32_t cursor = 0;
    std::int32_t firstVisible = 0;
    std::int32_t charset;
    TView* next = nullptr;

private:
    [[nodiscard]] bool EditKey(int key);
    void Insert(char c);
    void Remove(int at);
    // Pixel width of the shown form of characters [from, to).
    [[nodiscard]] int Width(int from, int to) const;
};

} // namespace pelzo
