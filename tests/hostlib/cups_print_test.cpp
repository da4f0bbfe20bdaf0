// Printing through a real CUPS scheduler: a private cupsd in a temporary
// folder with one PDF queue whose device is a file, so the test can see the
// document arrive. Skips when CUPS is not installed or cannot run here.

#include "hostlib/THostLibrary.h"

#include "base/SdlHandles.h"
#include "tests/users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace pelzo {
namespace {

using namespace std::chrono_literals;
using test::EnvVar;
using test::ReadText;
using test::WriteText;

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
constexpr const char* kPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

pid_t Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int RunAndWait(std::vector<std::string> args) {
    const pid_t pid = Spawn(std::move(args));
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ready())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return ready();
}

class CupsPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* needed : {kCupsd, kLpadmin, kPdfDriver})
            if (!std::filesystem::exists(needed))
                GTEST_SKIP() << "CUPS printing test skipped: " << needed
                             << " is missing (Debian packages cups-daemon and cups-filters)";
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
        if (m_cupsd < 0 || !WaitFor([&] { return std::filesystem::exists(Socket()); }, 5s))
            GTEST_SKIP() << "CUPS printing test skipped: cupsd does not run on this machine";
        m_server.emplace("CUPS_SERVER", Socket());
        m_printer.emplace("PRINTER", "pdf");
        if (RunAndWait({kLpadmin, "-p", "pdf", "-E", "-v", "file://" + Output().string(), "-P",
                        kPdfDriver}) != 0)
            GTEST_SKIP() << "CUPS printing test skipped: the PDF queue could not be made";
    }

    void TearDown() override {
        if (m_cupsd > 0) {
            ::kill(m_cupsd, SIGTERM);
            int status = 0;
            ::waitpid(m_cupsd, &status, 0);
        }
    }

    std::string Socket() const { return (m_dir.Path() / "cups.sock").string(); }
    std::filesystem::path Output() const { return m_dir.Path() / "out" / "job.pdf"; }
    // The queue writes its file when the job is done; it holds a PDF document.
    bool PdfArrived() const {
        return WaitFor([&] { return ReadText(Output()).find("%PDF-") != std::string::npos; },
                       30s) &&
               WaitFor([&] { return ReadText(Output()).find("%%EOF") != std::string::npos; }, 10s);
    }

    test::TempFolder m_dir;
    pid_t m_cupsd = -1;
    std::optional<EnvVar> m_server, m_printer;
    THostLibrary m_library{std::filesystem::path(PELZO_PROGRAM_DIR) / "libbrevotan.so"};
};

TEST_F(CupsPrintTest, ResultsTextArrivesAsPdf) {
    ASSERT_TRUE(m_library.PrintAsciiText(
        "Anna", std::vector<std::string>{"Elicottero: 0 errori", "Citt\xe0"}));
    EXPECT_TRUE(PdfArrived()) << ReadText(m_dir.Path() / "log" / "error_log");
}

TEST_F(CupsPrintTest, TheScreenArrivesAsPdf) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 16, SDL_PIXELFORMAT_RGB565));
    ASSERT_TRUE(picture);
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, 0, 128, 255));
    ASSERT_TRUE(m_library.PrintBitmap("Schermo", picture.get(), 1));
    EXPECT_TRUE(PdfArrived()) << ReadText(m_dir.Path() / "log" / "error_log");
}

} // namespace
} // namespace pelzo
