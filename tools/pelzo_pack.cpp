// pelzo-pack: packs a resource archive (resource.bin, wave.bin) from a manifest.
//   pelzo-pack MANIFEST OUTPUT [--search DIR]... [--depfile FILE]
// Relative sources are looked up in the search folders in the order given
// (the manifest's own folder when none is given). A missing source fails.

#include "base/TArchiveWriter.h"
#include "tools/TArchiveManifest.h"
#include "tools/ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit code 2 stands for a wrong command line; work that fails ends with 1.
int Usage() {
    std::fprintf(stderr, "usage: pelzo-pack MANIFEST OUTPUT [--search DIR]... [--depfile FILE]\n");
    return 2;
}

// Make-style escaping for a depfile path.
std::string DepEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    using namespace pelzo;
    if (argc < 3)
        return Usage();
    const fs::path manifestPath = argv[1];
    const fs::path outputPath = argv[2];
    std::vector<fs::path> search;
    fs::path depfile;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last without its value fails this test and the next one, and so
        // ends in the usage message.
        if (arg == "--search" && i + 1 < argc)
            search.emplace_back(argv[++i]);
        else if (arg == "--depfile" && i + 1 < argc)
            depfile = argv[++i];
        else
            return Usage();
    }
    // For a manifest given as a bare file name the parent path is empty, and sources are then
    // looked up from the current folder.
    if (search.empty())
        search.push_back(manifestPath.parent_path());

    const auto text = ReadTextFile(manifestPath);
    if (!text) {
        std::fprintf(stderr, "pelzo-pack: cannot read the manifest %s\n", manifestPath.c_str());
        return 1;
    }
    const auto manifest = TArchiveManifest::Parse(*text, manifestPath.string());
    // Prints all errors of the manifest before giving up, so they can be corrected in one go.
    for (const auto& error : manifest.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!manifest.errors.empty())
        return 1;

    TArchiveWriter writer;
    std::vector<std::string> used;
    // Remembers a missing source while the loop goes on, so that one run names all of them. The
    // archive is built only if none failed.
    bool failed = false;
    for (const auto& entry : manifest.entries) {
        fs::path found;
        const fs::path source = entry.source;
        if (source.is_absolute()) {
            // Taken without looking whether it exists; if it does not, ReadBinaryFile returns
            // nullopt and the entry is reported like one not found in the folders.
            found = source;
        } else {
            for (const auto& dir : search)
                if (fs::is_regular_file(dir / source)) {
                    found = dir / source;
                    // The first folder that has the file wins, so the order of the --search
                    // options decides between files of the same name.
                    break;
                }
        }
        auto bytes = found.empty() ? std::nullopt : ReadBinaryFile(found);
        if (!bytes) {
            std::fprintf(stderr, "%s:%zu: source %s of entry (%u,%u) is missing\n",
                         manifestPath.c_str(), entry.line, entry.source.c_str(), entry.type,
                         entry.position);
            failed = true;
            continue;
        }
        // Absolute paths keep the dependencies valid whatever folder the depfile is read from.
        used.push_back(fs::absolute(found).string());
        writer.Add(entry.type, entry.position, entry.name, std::move(*bytes));
    }
    if (failed)
        return 1;

    const auto archive = writer.Build();
    if (!archive || !WriteOutputFile(outputPath, *archive)) {
        std::fprintf(stderr, "pelzo-pack: cannot write %s\n", outputPath.c_str());
        return 1;
    }
    // Written after the archive, as one rule: the output path as given on the command line, a
    // colon, the manifest, then each source on a continued line of its own.
    if (!depfile.empty()) {
        std::string deps = DepEscape(outputPath.string()) + ":";
        deps += " " + DepEscape(fs::absolute(manifestPath).string());
        for (const auto& path : used)
            deps += " \\\n  " + DepEscape(path);
        deps += "\n";
        if (!WriteOutputFile(depfile,
                             {reinterpret_cast<const std::uint8_t*>(deps.data()), deps.size()})) {
            std::fprintf(stderr, "pelzo-pack: cannot write %s\n", depfile.c_str());
            return 1;
        }
    }
    return 0;
}
