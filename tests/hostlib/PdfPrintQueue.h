#pragma once

// A private CUPS scheduler in a temporary folder with one PDF queue whose
// device is a file, and the environment pointing `lp` at it, so a test can
// print for real and see the documents arrive. Tests skip when CUPS is not
// installed or cannot run on the machine.

#include "tests/users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pelzo::test {

class PdfPrintQueue final {
public:
    PdfPrintQueue() = default;
    ~PdfPrintQueue() {
        if (m_cupsd > 0) {
            ::kill(m_cupsd, SIGTERM);
            int status = 0;
            ::waitpid(m_cupsd, &status, 0);
        }
    }
    PdfPrintQueue(const PdfPrintQueue&) = delete;
    PdfPrintQueue& operator=(const PdfPrintQueue&) = delete;

    // Starts the scheduler and makes the queue; the reason when it cannot.
    [[nodiscard]] std::optional<std::string> Start() {
        for (const char* needed : {kCupsd, kLpadmin, kPdfDriver})
            if (!std::filesystem::exists(needed))
                return std::string(needed) +
                       " is missing (Debian packages cups-daemon and cups-filters)";
        const auto root = m_dir.Path();
        // The scheduler's filters run as another user and must reach the spool.
        std::filesystem::permissions(
            root, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
        for (const char* sub : {"etc", "spool", "cache", "state", "log"})
            std::filesystem::create_directories(root / sub);
        for (const char* sub : {"spool/tmp", "out"}) {
            std::filesystem::create_directories(root / sub);
            ::chmod((root / sub).c_str(), 01777);
        }
        WriteText(root / "etc" / "cupsd.conf",
                  "Listen " + Socket() +
                      "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                      "DefaultAuthType None\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                      "  </Limit>\n</Policy>\n");
        const std::string r = root.string();
        WriteText(root / "etc" / "cups-files.conf",
                  "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r +
                      "/spool/tmp\n" + "CacheDir " + r + "/cache\nStateDir " + r +
                      "/state\nServerBin /usr/lib/cups\n" + "DataDir /usr/share/cups\nAccessLog " +
                      r + "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
                      "/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n");
        m_cupsd =
            Spawn({kCupsd, "-f", "-c", r + "/etc/cupsd.conf", "-s", r + "/etc/cups-files.conf"});
        if (m_cupsd < 0 ||
            !WaitFor([&] { return std::filesystem::exists(Socket()); }, std::chrono::seconds(5)))
            return std::string("cupsd does not run on this machine");
        m_server.emplace("CUPS_SERVER", Socket());
        m_printer.emplace("PRINTER", "pdf");
        if (RunAndWait({kLpadmin, "-p", "pdf", "-E", "-v", "file://" + Output().string(), "-P",
                        kPdfDriver}) != 0)
            return std::string("the PDF queue could not be made");
        return std::nullopt;
    }

    // The queue writes this file when a job is done; it holds the PDF of the
    // latest job.
    [[nodiscard]] std::filesystem::path Output() const { return m_dir.Path() / "out" / "job.pdf"; }
    [[nodiscard]] std::string ErrorLog() const {
        return ReadText(m_dir.Path() / "log" / "error_log");
    }

    // Waits until the file holds a whole PDF document.
    [[nodiscard]] bool PdfArrived() const {
        using namespace std::chrono_literals;
        return WaitFor([&] { return ReadText(Output()).find("%PDF-") != std::string::npos; },
                       30s) &&
               WaitFor([&] { return ReadText(Output()).find("%%EOF") != std::string::npos; }, 10s);
    }
    // Removes the output, so the next job can be told from the last one.
    void ClearOutput() const {
        std::error_code ignored;
        std::filesystem::remove(Output(), ignored);
    }

private:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";
    static constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
    static constexpr const char* kPdfDriver =
        "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

    static pid_t Spawn(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
    }
    static int RunAndWait(std::vector<std::string> args) {
        const pid_t pid = Spawn(std::move(args));
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
        using namespace std::chrono_literals;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (ready())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return ready();
    }
    [[nodiscard]] std::string Socket() const { return (m_dir.Path() / "cups.sock").string(); }

    TempFolder m_dir;
    pid_t m_cupsd = -1;
    std::optional<EnvVar> m_server, m_printer;
};

} // namespace pelzo::test
