// pelzo-strings: the string-table compiler.
//   pelzo-strings compile SOURCE.txt OUTPUT.str
//   pelzo-strings compare FIRST.txt SECOND.txt [--identical g.i ...] [--stamp FILE]
// compile fails on any syntax error, duplicate id or character outside
// ISO 8859-1. compare fails when the two languages do not have the same ids
// or when a text listed after --identical differs between them.

#include "tools/TStringTableCompiler.h"
#include "tools/ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The returned 2 tells a wrong command line from a failed compile or comparison, which exits with
// 1.
int Usage() {
    std::fprintf(
        stderr, "usage: pelzo-strings compile SOURCE OUTPUT\n"
                "       pelzo-strings compare FIRST SECOND [--identical g.i ...] [--stamp FILE]\n");
    return 2;
}

// Gives a source only if it was read and had no errors at all. Messages are printed here, so the
// callers just exit with 1, and a table with some of its lines left out is never encoded or
// compared.
std::optional<pelzo::TStringTableCompiler::Source> Load(const fs::path& path) {
    const auto text = pelzo::ReadTextFile(path);
    if (!text) {
        std::fprintf(stderr, "pelzo-strings: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    auto source = pelzo::TStringTableCompiler::Parse(*text, path.string());
    for (const auto& error : source.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!source.errors.empty())
        return std::nullopt;
    return source;
}

} // namespace

int main(int argc, char** argv) {
    using pelzo::TStringTableCompiler;
    if (argc < 4)
        return Usage();
    const std::string mode = argv[1];
    if (mode == "compile" && argc == 4) {
        const auto source = Load(argv[2]);
        if (!source)
            return 1;
        const auto bytes = TStringTableCompiler::Encode(source->texts);
        if (!pelzo::WriteOutputFile(argv[3], bytes)) {
            std::fprintf(stderr, "pelzo-strings: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (mode == "compare") {
        std::set<std::uint32_t> identical;
        fs::path stamp;
        // Ids are recognised by their form: "--identical" itself is skipped, and an argument that
        // ParseId accepts joins the set, so "--stamp FILE" may stand before or after the list. A
        // "--stamp" without a file is no id either and ends in the usage message.
        for (int i = 4; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--stamp" && i + 1 < argc) {
                stamp = argv[++i];
            } else if (arg == "--identical") {
                continue;
            } else if (const auto key = TStringTableCompiler::ParseId(arg)) {
                identical.insert(*key);
            } else {
                return Usage();
            }
        }
        // Both files are loaded before either result is tested, so one run shows the errors of
        // both.
        const auto first = Load(argv[2]);
        const auto second = Load(argv[3]);
        if (!first || !second)
            return 1;
        const auto problems =
            TStringTableCompiler::Compare(first->texts, argv[2], second->texts, argv[3], identical);
        for (const auto& problem : problems)
            std::fprintf(stderr, "pelzo-strings: %s\n", problem.c_str());
        if (!problems.empty())
            return 1;
        // The stamp is an empty file, written only after a comparison without problems; its
        // presence and time can tell a build that the check has passed. Failing to write it fails
        // the run.
        if (!stamp.empty() && !pelzo::WriteOutputFile(stamp, {}))
            return 1;
        return 0;
    }
    return Usage();
}
