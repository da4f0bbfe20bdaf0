#pragma once

// Printing one child's results: the lines of the export text, then the chart
// of errors as a picture, both titled with the child's name.

#include "users/ResultsExport.h"

#include <string_view>

namespace pelzo {

class THostLibrary;
class TFont;

// True when the print system took both documents.
bool PrintResults(const THostLibrary& host, std::string_view name, const ResultsExport& results,
                  TFont* font);

} // namespace pelzo
