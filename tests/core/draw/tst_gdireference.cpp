// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every case of the GDI reference data, run through the rasteriser and compared pixel for
// pixel with the bitmap GDI drew. The diagrams of the program were designed on GDI, so a
// differing pixel is a visible fault in a figure.

#include "CaseScript.h"
#include "core/DrawTest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using kord::gdicase::Case;

namespace {

using kordtest::PrintTo;

// Cases that still differ from GDI, with the reason. Only curves and wide strokes may ever
// appear here; a case listed here that starts matching fails, so the table cannot go stale.
// Every case matches today, so it is empty.
struct KnownDifference {
    const char* name;
    const char* reason;
};

constexpr std::array<KnownDifference, 0> kKnownDifferences{};

// Groups that follow exact integer rules and therefore may never be excused.
constexpr std::string_view kExactGroups[] = {"line_", "chain_", "rect_",    "fillrect_",
                                             "dash_", "dot_",   "dashdot_", "hatch_"};

const KnownDifference* knownDifference(const std::string& name) {
    for (const KnownDifference& k : kKnownDifferences) {
        if (name == k.name) {
            return &k;
        }
    }
    return nullptr;
}

const std::string kDataDir = std::string(KORD_TEST_DATA) + "/gdi";

// The named cases, each showing one rule, and the cases made at random: arcs of every size
// and direction, flat ellipses, wide pens on chains and polygons, styled polygons.
constexpr const char* kCaseSets[] = {"", "random/"};

struct ReferenceCase {
    std::string name; // the set's folder below kDataDir, with its slash, and the case's name
    std::string set;
    Case script;
};

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string colourName(kord::Colour c) {
    char name[8];
    std::snprintf(name, sizeof name, "%06x", static_cast<unsigned>(c));
    return name;
}

// Every case of every set, read once; what could not be read is in `errors`.
struct ReferenceData {
    std::vector<ReferenceCase> cases;
    std::vector<std::string> errors;
};

const ReferenceData& referenceData() {
    static const ReferenceData data = [] {
        ReferenceData read;
        for (const char* set : kCaseSets) {
            const std::string path = kDataDir + "/" + set + "cases.txt";
            const std::optional<std::string> script = readFile(path);
            if (!script) {
                read.errors.push_back("cannot read " + path);
                continue;
            }
            std::vector<Case> cases;
            try {
                cases = kord::gdicase::parseCases(*script);
            } catch (const kord::gdicase::ScriptError& e) {
                read.errors.push_back(path + ": " + e.what());
                continue;
            }
            if (cases.empty()) {
                read.errors.push_back(path + " holds no cases");
            }
            for (Case& c : cases) {
                read.cases.push_back({set + c.name, set, std::move(c)});
            }
        }
        return read;
    }();
    return data;
}

TEST(GdiReference, EveryCaseSetIsRead) {
    EXPECT_EQ(referenceData().errors, std::vector<std::string>{});
    EXPECT_FALSE(referenceData().cases.empty());
}

class CasesMatchReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(CasesMatchReference, Case) {
    const ReferenceCase& reference = GetParam();
    const Case& c = reference.script;
    const std::string expectedFile = reference.set + "expected/" + c.name + ".txt";

    const std::optional<std::string> expectedText = readFile(kDataDir + "/" + expectedFile);
    ASSERT_TRUE(expectedText) << "no " << expectedFile;
    std::optional<kord::gdicase::Listing> expected;
    try {
        expected.emplace(kord::gdicase::parseListing(*expectedText));
    } catch (const kord::gdicase::ScriptError& e) {
        FAIL() << expectedFile << ": " << e.what();
    }
    EXPECT_EQ(expected->name, c.name);
    const kord::draw::PixelBuffer& want = expected->pixels;
    const kord::draw::PixelBuffer got = kord::gdicase::runCase(c);
    ASSERT_EQ(got.width(), want.width());
    ASSERT_EQ(got.height(), want.height());

    int differing = 0;
    std::string firstFew;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (got.at(x, y) == want.at(x, y)) {
                continue;
            }
            if (++differing <= 8) {
                firstFew += (firstFew.empty() ? "" : "; ") + std::string("(") + std::to_string(x) +
                            "," + std::to_string(y) + ") want " + colourName(want.at(x, y)) +
                            " got " + colourName(got.at(x, y));
            }
        }
    }
    if (const KnownDifference* known = knownDifference(reference.name)) {
        EXPECT_GT(differing, 0) << reference.name << " matches now (" << known->reason
                                << "): take it out of the known differences";
        return;
    }
    ASSERT_EQ(differing, 0) << "differing pixel(s), first: " << firstFew;
    // The listing writer of gdi-replay must reproduce the reference file itself.
    EXPECT_EQ(kord::gdicase::formatListing(c.name, got), *expectedText);
}
INSTANTIATE_TEST_SUITE_P(Reference, CasesMatchReference, ::testing::ValuesIn(referenceData().cases),
                         kordtest::rowName<ReferenceCase>);

TEST(GdiReference, KnownDifferencesNameDrawableCases) {
    if (kKnownDifferences.empty()) {
        GTEST_SKIP() << "every reference case matches: no case is excused";
    }
    const std::vector<ReferenceCase>& cases = referenceData().cases;
    for (const KnownDifference& k : kKnownDifferences) {
        // The group is the start of the case's own name, after the folder of its set.
        std::string_view name = k.name;
        name.remove_prefix(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
        const bool exists = std::any_of(cases.begin(), cases.end(),
                                        [&](const ReferenceCase& c) { return c.name == k.name; });
        EXPECT_TRUE(exists) << k.name << " is not a case";
        for (std::string_view group : kExactGroups) {
            EXPECT_FALSE(name.starts_with(group)) << k.name << " must match exactly";
        }
    }
}

struct BadScriptRow {
    const char* name;
    std::string script;
    int line;
    std::string mentions;
};

const BadScriptRow kBadScripts[] = {
    {"statement before the first case", "# c\nlinie 1 2 3 4\n", 2, "before the first"},
    {"unknown statement", "case a\n\nlinee 1 2 3 4\n", 3, "linee"},
    {"too few numbers", "case a\nrect 1 2 3\n", 2, "takes 4 numbers"},
    {"not a number", "case a\nmoveto 1 x2\n", 2, "x2"},
    {"short colour", "case a\npixel 1 2 fff\n", 2, "six hex digits"},
    {"pen width 4", "case a\npen 000000 solid 4\n", 2, "1, 2 or 3"},
    {"unknown brush style", "case a\nbrush 000000 cross\n", 2, "cross"},
    {"size after drawing", "case a\nmoveto 1 1\nsize 10 10\n", 3, "size"},
    {"zero size", "case a\nsize 0 10\n", 2, "size"},
    {"duplicate case", "case a\ncase b\ncase a\n", 3, "duplicate"},
    {"number overflow", "case a\nmoveto 99999999999 1\n", 2, "out of range"},
};

class BadScriptsAreRejected : public ::testing::TestWithParam<BadScriptRow> {};

TEST_P(BadScriptsAreRejected, Row) {
    const BadScriptRow& row = GetParam();
    try {
        kord::gdicase::parseCases(row.script);
    } catch (const kord::gdicase::ScriptError& e) {
        EXPECT_EQ(e.line(), row.line);
        EXPECT_NE(e.message().find(row.mentions), std::string::npos) << e.what();
        return;
    }
    FAIL() << "the script was accepted";
}
KORD_ROWS(BadScriptsAreRejected, kBadScripts);

} // namespace
