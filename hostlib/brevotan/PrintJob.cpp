/*
 * Owns one temporary file for a print and hands it to lp. The constructor creates the file and
 * keeps its path, the caller writes the document there, Submit runs lp and waits, and the
 * destructor deletes the file. An empty m_path marks a failed creation; Submit and the destructor
 * both test for it.
 */
#include "hostlib/brevotan/PrintJob.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace pelzo::brevotan {

namespace {

constexpr int kMaxCopies = 99;

std::string TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // lp must never see the path as an option, so it has to be absolute.
    return tmp && tmp[0] == '/' ? std::string(tmp) : std::string("/tmp");
}

} // namespace

PrintJob::PrintJob(std::string_view suffix) {
    std::string pattern = TempFolder() + "/pelzo-print-XXXXXX" + std::string(suffix);
    // mkstemps replaces the X characters in place and needs the suffix length to find them.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return;
    ::close(fd);
    m_path = std::move(pattern);
}

PrintJob::~PrintJob() {
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

bool PrintJob::Submit(std::string_view titleUtf8, int copies) const {
    if (m_path.empty())
        return false;
    std::string title(titleUtf8);
    // A count of 0 or less becomes 1, and 250 becomes 99.
    std::string copiesText = std::to_string(std::clamp(copies, 1, kMaxCopies));
    std::string program = "lp";
    std::string copiesFlag = "-n";
    std::string titleFlag = "-t";
    std::string path = m_path;
    // argv holds pointers into the local strings, so these must stay alive and unchanged until the
    // spawn.
    std::vector<char*> argv{program.data(), copiesFlag.data(), copiesText.data()};
    if (!title.empty()) {
        argv.push_back(titleFlag.data());
        argv.push_back(title.data());
    }
    argv.push_back(path.data());
    argv.push_back(nullptr);

    // lp's "request id is ..." line would only clutter the program's output.
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return false;
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = ::posix_spawnp(&child, "lp", &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    // An interrupted wait is repeated; returning early could let the destructor delete the file
    // while lp still needs it.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace pelzo::brevotan
