#pragma once

// One run of help-page text in one font and colour: what the page layout
// produces and the viewer paints. Positions are relative to the top left
// corner of the text area, before scrolling.

#include <cstdint>
#include <string>

namespace pelzo {

enum HtmlRunFlags : std::uint32_t {
    rfLineEnd = 0x1,      // the line ends after this run
    rfListItem = 0x10,    // a bullet or number is drawn before this run
    rfCut = 0x20,         // cut at the end of its line; the text goes on in the next run
    rfSpaceBefore = 0x40, // half a line of space before the line this run starts
    rfSpaceAfter = 0x80,  // half a line of space after the line that holds this run
    // No blank between this run and the one before it: the page had none
    // there ("<b>Helicopter</b>: ..."), or a long word was cut into pieces.
    rfGlued = 0x100,
};

enum HtmlAlignment : std::int32_t {
    haLeft = 0,
    haCentre = 1,
    haRight = 2,
    haJustify = 3,
};

struct HtmlRun {
    std::string text; // ISO 8859-1
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // the line skip of its font
    std::int32_t alignment = haLeft;
    std::int32_t font = 0;   // a handle of the metrics that measured it
    std::uint32_t color = 0; // pixel value; 0 is black
    std::uint32_t flags = 0;
    std::int32_t indent = 0;     // list indentation in pixels
    std::int32_t listNumber = 0; // 0 in bulleted lists
};

} // namespace pelzo
