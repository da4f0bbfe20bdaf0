/*
 * Starts a program as a child process, waits for it under a time limit and hands back its exit
 * code and printed text. RunTool builds the environment and argument list, sends both output
 * streams to one file, and reads that file through ReadFile once the child has ended. ReadFile and
 * WriteFile also serve tests directly, and both work in binary so that line endings survive
 * unchanged.
 */
#include "DravimoRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace pelzo::test {

RunResult RunTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& root, const std::filesystem::path& outputFile) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // An inherited DRAVIMO_ROOT is dropped before the test's own is added, as with two entries
        // of one name it would be unclear which the child sees.
        if (!std::string_view(*entry).starts_with("DRAVIMO_ROOT=")) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back("DRAVIMO_ROOT=" + root.string());

    std::vector<std::string> argumentStrings{program.string()};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : argumentStrings) {
        // These pointers lead into argumentStrings, which must not grow or change until
        // posix_spawn has returned.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the open: standard error then shares the file and its write position, so
    // neither stream overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) {
        return result;
    }

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // With WNOHANG, 0 means the child is still running. Past the deadline it is killed and then
    // waited for, so no zombie stays behind.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal counts as not finished and gets exit code -1.
    result.finished = WIFEXITED(status);
    result.exitCode = result.finished ? WEXITSTATUS(status) : -1;
    result.output = ReadFile(outputFile).value_or("");
    return result;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives nullopt, while an empty one gives "".
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace pelzo::test
