// pelzo-xm: the module writer.
//   pelzo-xm SCORE.txt OUTPUT.xm
// Reads a tune's text score (see TScoreParser.h), synthesises its
// instruments and writes the tracker module. Any error in the score fails.

#include "tools/ToolFiles.h"
#include "tools/xm/TScoreParser.h"
#include "tools/xm/TXmWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelzo-xm SCORE OUTPUT.xm\n");
        return 2;
    }
    const std::filesystem::path score = argv[1];
    const std::filesystem::path output = argv[2];
    const auto text = pelzo::ReadTextFile(score);
    if (!text) {
        std::fprintf(stderr, "pelzo-xm: cannot read %s\n", score.c_str());
        return 1;
    }
    const auto parsed = pelzo::TScoreParser::Parse(*text, score.string());
    for (const auto& error : parsed.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!parsed.module)
        return 1;
    std::string error;
    const auto bytes = pelzo::TXmWriter::Encode(*parsed.module, error);
    if (!bytes) {
        std::fprintf(stderr, "%s: %s\n", score.c_str(), error.c_str());
        return 1;
    }
    if (!pelzo::WriteOutputFile(output, *bytes)) {
        std::fprintf(stderr, "pelzo-xm: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
