#pragma once

// Names of the base subsystem's classes, for headers that only hold pointers
// or references to them.

namespace pelzo {

class ByteReader;
class ByteWriter;
class TArchiveWriter;
class TElement;
class TJoinElement;
class TJoinFile;
class TList;
class TRandomSource;
class TStringList;
class TStringTable;
class dstring;

} // namespace pelzo
