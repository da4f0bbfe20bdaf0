#pragma once

// Printing through CUPS: the document goes into a temporary file that `lp`
// (found on PATH) sends to the default printer. lp is started directly, never
// through a shell, so a title or a path is always one argument. Without CUPS
// or without a printer lp fails or cannot start, and the job reports failure.

#include <functional>
#include <string>
#include <string_view>

namespace pelzo::brevotan {

class PrintJob final {
public:
    // `suffix` names the document type for CUPS (".png", ".txt").
    explicit PrintJob(std::string_view suffix);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The temporary file the document is written to; empty when none could be made.
    [[nodiscard]] const std::string& Path() const { return m_path; }
    // Runs lp on the file and waits for it; true when lp accepted the job.
    [[nodiscard]] bool Submit(std::string_view titleUtf8, int copies) const;

private:
    std::string m_path;
};

} // namespace pelzo::brevotan
