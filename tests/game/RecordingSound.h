/*
 * Play calls append their group and id to one of two lists in call order, duplicates included, so
 * a test can search or count them afterwards.
 */
#pragma once

// A sound output that records what a mover plays; Busy is set by the test.

#include "game/movers/TSoundOutput.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pelzo::test {

class TRecordingSound final : public TSoundOutput {
public:
    void PlayEffect(int group, int id) override { effects.emplace_back(group, id); }
    void PlayFeedback(int group, int id) override { feedback.emplace_back(group, id); }
    // Leaves busy as it is; a test that wants the sound to end clears it itself.
    void StopEffect() override { ++stops; }
    bool Busy() override { return busy; }
    // Searches both lists, whereas the count in CarrierFixture looks at effects alone.
    [[nodiscard]] bool Heard(int group, int id) const {
        const std::pair<int, int> s{group, id};
        return std::find(effects.begin(), effects.end(), s) != effects.end() ||
               std::find(feedback.begin(), feedback.end(), s) != feedback.end();
    }

    std::vector<std::pair<int, int>> effects;
    std::vector<std::pair<int, int>> feedback;
    int stops = 0;
    bool busy = false;
};

} // namespace pelzo::test
