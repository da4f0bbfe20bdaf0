// Results log records as the formatter and the results table take them:
// the input is a run of records (code, size, bytes), sizes taken modulo the
// input left.

#include "base/ByteReader.h"
#include "fuzz/support/FuzzSupport.h"
#include "users/ResultsFormatter.h"
#include "users/TResultsHistory.h"

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in({data, size});
    TResultsHistory history;
    while (in.Ok() && in.Remaining() >= 2) {
        const std::uint32_t code = in.U8() % 9;
        const std::size_t length = in.U8() % (in.Remaining() + 1);
        const auto bytes = in.Bytes(length);
        if (const auto text = FormatResultRecord(code, bytes)) {
            PELZO_FUZZ_CHECK(text->size() < 4096);
        }
        (void)RecordText(bytes);
        (void)RecordNumber(bytes);
        history.Add(code, bytes);
    }
    const std::string csv = history.CsvText();
    PELZO_FUZZ_CHECK(!csv.empty());
    return 0;
}
