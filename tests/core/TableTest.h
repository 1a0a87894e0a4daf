// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the portable core's tests share: GoogleTest, and table-driven tests whose rows are named
// after the case they catch ("busy for 95 ms: one tick, not nine"). A table is an array of
// structs with a `name` first; KORD_ROWS(Suite, table) runs the suite's TEST_P for every row,
// each under its own name (GoogleTest allows letters, digits and underscores, so the rest of a
// name becomes underscores).

#include <gtest/gtest.h>
#include <string>

namespace kordtest {

template <class Row> std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += plain ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

} // namespace kordtest

#define KORD_ROWS(Suite, table)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(table),                              \
                             kordtest::rowName<Suite::ParamType>)
