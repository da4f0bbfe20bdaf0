/*
 * Reads a score line by line, strips comments, splits each line into words and applies the result
 * straight to the module being built. Whether a pattern is open decides how a line is read: as a
 * statement, or as a channel number with tokens to place in the grid. Instruments must come before
 * the channels that name them, and channels before patterns, because those names are looked up at
 * once; pattern names in an order are resolved after the last line, so an order may come first.
 * Errors are gathered instead of stopping the run, and one error is enough to withhold the module.
 */
#include "tools/xm/TScoreParser.h"

#include "tools/xm/TInstrumentSynth.h"

#include <charconv>
#include <map>
#include <sstream>

namespace pelzo {

namespace {

// Accepts text only when the whole of it is one decimal integer: "12x" fails because parsing stops
// before the end, and a value too large for int fails through the error code. A minus sign is
// accepted, so callers check the range themselves.
std::optional<int> Number(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// A comment starts with a "#" that begins a word ("F#4" is a note).
std::size_t CommentStart(const std::string& line) {
    // In "F#4" the "#" follows a letter and is passed over; in "C4 # lead" it follows a space and
    // ends the text. Without a comment the result is the line's length, which makes the caller's
    // erase remove nothing.
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] == '#' && (k == 0 || line[k - 1] == ' ' || line[k - 1] == '\t'))
            return k;
    return line.size();
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// State kept between a "pattern" line and its "end"; the cells move into the module when the
// pattern closes.
struct OpenPattern {
    std::string name;
    std::size_t line = 0;
    XmPattern pattern;
    std::map<int, std::uint16_t> filled; // rows filled so far, by channel
};

class Parser final {
public:
    explicit Parser(std::string_view fileName) : m_fileName(fileName) {}

    TScoreParser::Result Run(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line)) {
            ++m_line;
            line.erase(CommentStart(line));
            const auto words = Words(line);
            if (!words.empty())
                Statement(words);
        }
        // The text ended inside a pattern, so the message carries the number of the last line
        // read. Finish still runs afterwards, so that problems in the order are reported in the
        // same pass.
        if (m_open)
            Error("pattern \"" + m_open->name + "\" has no \"end\"");
        Finish();
        TScoreParser::Result result;
        result.errors = std::move(m_errors);
        if (result.errors.empty())
            result.module = std::move(m_module);
        return result;
    }

private:
    void Error(const std::string& message) {
        m_errors.push_back(m_fileName + ":" + std::to_string(m_line) + ": " + message);
    }

    void Statement(const std::vector<std::string>& w) {
        // While a pattern is open, no statement keyword is recognised. Even "end" followed by
        // another word goes to PatternLine, which reports it as an undeclared channel.
        if (m_open) {
            if (w[0] == "end" && w.size() == 1)
                ClosePattern();
            else
                PatternLine(w);
            return;
        }
        const auto& key = w[0];
        if (key == "name" && w.size() >= 2) {
            std::string name;
            for (std::size_t k = 1; k < w.size(); ++k)
                name += (k > 1 ? " " : "") + w[k];
            m_module.name = name;
        } else if ((key == "bpm" || key == "speed") && w.size() == 2) {
            const auto value = Number(w[1]);
            // Both keys share one branch, so the key picks the limits here and the target field
            // below. The ranges are those TXmWriter checks before encoding.
            const int low = key == "bpm" ? 32 : 1, high = key == "bpm" ? 255 : 31;
            if (!value || *value < low || *value > high)
                return Error(key + " must be a number from " + std::to_string(low) + " to " +
                             std::to_string(high));
            (key == "bpm" ? m_module.bpm : m_module.speed) = static_cast<std::uint16_t>(*value);
        } else if (key == "volume" && w.size() == 2) {
            const auto value = Number(w[1]);
            if (!value || *value < 0 || *value > 64)
                return Error("volume must be a number from 0 to 64");
            m_master = *value;
        } else if (key == "instrument" && w.size() == 4) {
            Instrument(w[1], w[2], w[3]);
        } else if (key == "channel" && w.size() == 3) {
            const auto channel = Number(w[1]);
            if (!channel || *channel < 1 || *channel > 32)
                return Error("channels are numbered 1 to 32");
            const auto found = m_instruments.find(w[2]);
            if (found == m_instruments.end())
                return Error("unknown instrument \"" + w[2] + "\"");
            // A repeated "channel" line replaces the instrument for notes that follow; cells
            // already placed keep theirs. The highest number sets the channel count, so "channel
            // 4" alone makes a module of four channels.
            m_channelInstrument[*channel] = found->second;
            m_module.channels =
                std::max<std::uint16_t>(m_module.channels, static_cast<std::uint16_t>(*channel));
        } else if (key == "pattern" && w.size() == 3) {
            OpenNewPattern(w[1], w[2]);
        } else if (key == "order" && w.size() >= 2) {
            // Order lines add to one another. Each name keeps its line number because it is looked
            // up only in Finish, when the current line has moved on.
            for (std::size_t k = 1; k < w.size(); ++k)
                m_orderNames.push_back({w[k], m_line});
        } else {
            Error("cannot read \"" + key + "\" here");
        }
    }

    void Instrument(const std::string& name, const std::string& kind,
                    const std::string& volumeText) {
        const auto volume = Number(volumeText);
        if (!volume || *volume < 0 || *volume > 64)
            return Error("an instrument's volume is 0 to 64");
        // Token tries a note before an instrument, so an instrument called "C4" could not be
        // reached; "." and "^" have their own meaning there as well.
        if (m_instruments.contains(name) || TScoreParser::NoteNumber(name) || name == "." ||
            name == "^")
            return Error("instrument name \"" + name + "\" is taken or reads as a note");
        auto instrument = TInstrumentSynth::Make(kind, name, static_cast<std::uint8_t>(*volume));
        if (!instrument)
            return Error("unknown instrument kind \"" + kind + "\"");
        m_module.instruments.push_back(std::move(*instrument));
        // Taken after the push, the size is the 1-based number that cells use: the first
        // instrument gets 1, since 0 in a cell means none.
        m_instruments[name] = static_cast<std::uint8_t>(m_module.instruments.size());
    }

    void OpenNewPattern(const std::string& name, const std::string& rowsText) {
        const auto rows = Number(rowsText);
        if (!rows || *rows < 1 || *rows > 256)
            return Error("a pattern has 1 to 256 rows");
        if (m_patterns.contains(name))
            return Error("pattern \"" + name + "\" is defined twice");
        if (m_module.channels == 0)
            return Error("declare the channels before the patterns");
        m_open = OpenPattern{name, m_line, {}, {}};
        m_open->pattern.rows = static_cast<std::uint16_t>(*rows);
        // The grid is sized once, from the channel count at this moment. Cells start out empty, so
        // rows that no token writes stay silent.
        m_open->pattern.cells.resize(static_cast<std::size_t>(*rows) * m_module.channels);
    }

    void PatternLine(const std::vector<std::string>& w) {
        const auto channel = Number(w[0]);
        if (!channel || !m_channelInstrument.contains(*channel))
            return Error("\"" + w[0] + "\" is not a declared channel");
        // The first line for a channel creates its counter at 0, and a later line goes on from
        // where it stopped. It must be a reference, because Token advances it in place. A line
        // with only a channel number still creates the entry, so ClosePattern will report 0 rows
        // filled.
        auto& row = m_open->filled[*channel];
        for (std::size_t k = 1; k < w.size(); ++k) {
            if (w[k] == "|")
                continue;
            // The rest of the line is dropped after a bad token, because the row where later
            // tokens belong is no longer known.
            if (!Token(w[k], *channel, row))
                return;
        }
    }

    // Places one token at `row` of the channel and advances it.
    bool Token(const std::string& token, int channel, std::uint16_t& row) {
        std::string what = token;
        int length = 1;
        int volume = -1;
        // Suffixes come off from the right, length first: "C5@40:4" gives length 4, then volume
        // 40, then "C5". In the other order, "C5:4@40", the length text would be "4@40" and is
        // refused.
        if (auto colon = what.find(':'); colon != std::string::npos) {
            const auto n = Number(std::string_view(what).substr(colon + 1));
            if (!n || *n < 1 || *n > 256) {
                Error("bad length in \"" + token + "\"");
                return false;
            }
            length = *n;
            what.erase(colon);
        }
        if (auto at = what.find('@'); at != std::string::npos) {
            const auto v = Number(std::string_view(what).substr(at + 1));
            if (!v || *v < 0 || *v > 64) {
                Error("bad volume in \"" + token + "\"");
                return false;
            }
            volume = *v;
            what.erase(at);
        }
        // Checked before anything is written, so the cell index below stays inside the pattern. At
        // row 30 of 32, a length of 4 would reach 34 and is refused.
        if (row + length > m_open->pattern.rows) {
            Error("channel " + std::to_string(channel) + " runs past the pattern's " +
                  std::to_string(m_open->pattern.rows) + " rows");
            return false;
        }
        // For "." the cell keeps note 0, yet a volume may still be set: ".@20" changes the
        // loudness without starting a note.
        XmCell cell;
        if (what == "^") {
            cell.note = XmCell::kKeyOff;
        } else if (what != ".") {
            if (auto note = TScoreParser::NoteNumber(what)) {
                cell.note = *note;
                cell.instrument = m_channelInstrument[channel];
            } else if (auto found = m_instruments.find(what); found != m_instruments.end()) {
                cell.note = *TScoreParser::NoteNumber("C4");
                cell.instrument = found->second;
            } else {
                Error("\"" + what + "\" is neither a note nor an instrument");
                return false;
            }
        }
        if (volume >= 0)
            cell.volume = static_cast<std::uint8_t>(0x10 + volume);
        // Only the first row of a token's length gets the cell; the rows after it stay empty, so a
        // note sounds on through them. Row 2 of channel 3 with four channels is cell 2 * 4 + 2 =
        // 10.
        m_open->pattern.cells[static_cast<std::size_t>(row) * m_module.channels +
                              static_cast<std::size_t>(channel - 1)] = cell;
        row = static_cast<std::uint16_t>(row + length);
        return true;
    }

    void ClosePattern() {
        // Only channels that had a line are in the map, so an unused channel raises no error. A
        // pattern with wrong row counts is still registered, which spares the order a second
        // complaint about an unknown name.
        for (const auto& [channel, rows] : m_open->filled)
            if (rows != m_open->pattern.rows)
                Error("pattern \"" + m_open->name + "\": channel " + std::to_string(channel) +
                      " fills " + std::to_string(rows) + " of " +
                      std::to_string(m_open->pattern.rows) + " rows");
        // The index is read before the push, so it is 0-based, as the order list needs.
        m_patterns[m_open->name] = static_cast<std::uint8_t>(m_module.patterns.size());
        m_module.patterns.push_back(std::move(m_open->pattern));
        m_open.reset();
    }

    void Finish() {
        for (const auto& [name, line] : m_orderNames) {
            const auto found = m_patterns.find(name);
            if (found == m_patterns.end()) {
                // Moves the current line back to the order statement, so that the message points
                // there and not at the end of the text.
                m_line = line;
                Error("the order names an unknown pattern \"" + name + "\"");
            } else {
                m_module.orders.push_back(found->second);
            }
        }
        ApplyMasterVolume();
        // Unknown names also leave the order list empty, so this message is held back when
        // something else has already failed.
        if (m_errors.empty() && m_module.orders.empty())
            Error("the score has no order");
        if (m_module.patterns.size() > 256 || m_module.orders.size() > 256)
            Error("a tune has at most 256 patterns and 256 orders");
    }

    // The whole tune's loudness scales every instrument's and note's volume,
    // so a tune is made quieter without touching its balance.
    void ApplyMasterVolume() {
        const auto scale = [this](int v) {
            // Adding 32 rounds to the nearest step: volume 35 at master 40 gives (1400 + 32) / 64
            // = 22. A master of 64 leaves values unchanged.
            return static_cast<std::uint8_t>((v * m_master + 32) / 64);
        };
        for (auto& instrument : m_module.instruments)
            instrument.volume = scale(instrument.volume);
        for (auto& pattern : m_module.patterns)
            for (auto& cell : pattern.cells)
                if (cell.volume != 0)
                    cell.volume = static_cast<std::uint8_t>(0x10 + scale(cell.volume - 0x10));
    }

    std::string m_fileName;
    int m_master = 64;
    std::size_t m_line = 0;
    XmModule m_module;
    std::vector<std::string> m_errors;
    // Instrument numbers here and in m_channelInstrument are 1-based, while m_patterns holds
    // 0-based indexes.
    std::map<std::string, std::uint8_t> m_instruments;
    std::map<int, std::uint8_t> m_channelInstrument;
    std::map<std::string, std::uint8_t> m_patterns;
    std::vector<std::pair<std::string, std::size_t>> m_orderNames;
    // Set only between a "pattern" line and its "end"; Statement uses it to tell which kind of
    // line it reads.
    std::optional<OpenPattern> m_open;
};

} // namespace

std::optional<std::uint8_t> TScoreParser::NoteNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3)
        return std::nullopt;
    // Semitones above C, indexed from A. Octaves begin at C, so A and B have the largest steps.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G')
        return std::nullopt;
    int semitone = kSteps[letter - 'A'];
    std::size_t k = 1;
    if (name.size() == 3) {
        if (name[1] == '#')
            ++semitone;
        else if (name[1] == 'b')
            --semitone;
        else
            return std::nullopt;
        k = 2;
    }
    if (name[k] < '0' || name[k] > '7')
        return std::nullopt;
    // "C4" gives 48 + 0 + 1 = 49 and "Bb2" gives 24 + 10 + 1 = 35. The range test catches
    // accidentals that leave the scale: "Cb0" gives 0, which means no note, and "B#7" gives 97,
    // which is the key-off value.
    const int number = (name[k] - '0') * 12 + semitone + 1;
    if (number < 1 || number > 96)
        return std::nullopt;
    return static_cast<std::uint8_t>(number);
}

TScoreParser::Result TScoreParser::Parse(std::string_view text, std::string_view fileName) {
    return Parser(fileName).Run(text);
}

} // namespace pelzo
