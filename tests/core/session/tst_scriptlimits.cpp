// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A script's whole cost: the program's time its advances let pass and the bytes its shots
// write stay within the limits the tools set, counted over every action, the chapters' walks
// included; the action that would go beyond them is refused before it does anything.

#include "core/Rows.h"
#include "core/TemporaryFolder.h"
#include "session/SteppedSession.h"

#include <cstdint>
#include <string>
#include <vector>

using kord::session::SteppedSession;

namespace {

using kordtest::PrintTo;

using Names = std::vector<std::string>;

constexpr kord::timing::Clock::Ms kNoTimeLimit = 1'000'000'000;
constexpr std::uint64_t kNoOutputLimit = std::uint64_t{1} << 40;

// Every shot's picture: this many bytes.
constexpr std::size_t kPictureBytes = 10'000;

struct LimitRow {
    const char* name;
    bool limited;
    kord::timing::Clock::Ms time;
    std::uint64_t output;
    Names actions;
    int refused; // the action refused, -1 for none
    std::string saying;
    Names files; // what the output folder holds afterwards
};

const LimitRow kLimits[] = {
    {"advances up to the time limit, not beyond",
     true,
     1000,
     kNoOutputLimit,
     {"advance 600", "advance 400", "advance 1"},
     2,
     "the script would let more than 1000 ms of the program's time pass in all",
     {}},
    // Chapter 1's walk lets 30 s pass, shoots, and then asks for 40 s more.
    {"a chapter's walk counts its advances",
     true,
     60'000,
     kNoOutputLimit,
     {"enter", "enter", "chapters"},
     2,
     "chapter 1: the script would let more than 60000 ms",
     {"04-chapter1-page.pic", "04-chapter1-page.txt", "05-chapter1-refraction.pic",
      "05-chapter1-refraction.txt"}},
    // Each shot writes its picture and a state dump of under 1000 bytes.
    {"the shot beyond the output limit writes nothing",
     true,
     kNoTimeLimit,
     2 * kPictureBytes + 2000,
     {"shot a", "shot b", "shot c"},
     2,
     "the script's shots would write more than 22000 bytes in all",
     {"a.pic", "a.txt", "b.pic", "b.txt"}},
    // The handout and the tests drive the screens for as long as they need.
    {"without limits, hours may pass", false, 0, 0, Names(13, "advance 600000"), -1, "", {}},
};

class ScriptIsStoppedAtItsLimit : public ::testing::TestWithParam<LimitRow> {};

TEST_P(ScriptIsStoppedAtItsLimit, Row) {
    const LimitRow& row = GetParam();
    const kordtest::TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    SteppedSession session;
    session.setPictureEncoder([](std::string_view) {
        return SteppedSession::ShotPictures{{{".pic", std::string(kPictureBytes, 'p')}}, {}};
    });
    if (row.limited) {
        session.limitScript({row.time, row.output});
    }
    int failed = -1;
    std::string error;
    for (int i = 0; i < static_cast<int>(row.actions.size()) && failed < 0; ++i) {
        error = session.run(row.actions[i], dir.path());
        if (!error.empty()) {
            failed = i;
        }
    }
    EXPECT_EQ(failed, row.refused);
    EXPECT_NE(error.find(row.saying), std::string::npos)
        << '"' << error << "\" does not say \"" << row.saying << '"';
    EXPECT_EQ(kordtest::entriesOf(dir.path()), row.files);
}
KORD_ROWS(ScriptIsStoppedAtItsLimit, kLimits);

} // namespace
