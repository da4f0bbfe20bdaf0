#pragma once

// Names of the graphics types for headers that only pass them along.

namespace pelzo {

class DisplaySink;
class TBitmapFont;
class TFont;
class TScreen;
class TScreenStateSaver;
class TtfSession;
struct BevelStyle;
struct Rect;

} // namespace pelzo
