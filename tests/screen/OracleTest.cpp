// The screen reader against the practice table's oracle: thousands of page states that the table itself
// reaches (every phase of seating, dealing, playing, ending hands and games, with its questions both in
// windows and inside the game), each shown in a browser window whose frame and place on the screen
// change from stretch to stretch, so the anchor lies at many places in the window and on the screen.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PracticePage.h"
#include "ScreenReaderFixture.h"
#include "common/Globals.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/Random.h"
#include "tools/practice/Table.h"

namespace {

using practice::PopupForm;
using practice::PopupKind;
using practice::View;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer pass looks for memory faults, which a tenth of the states shows as well as all of them.
// A capture costs so much there that it reads only one state in ten of those, still from every phase
// the walk passes through.
constexpr int kStates = 1000;
constexpr int kReadEvery = 10;
#else
constexpr int kStates = 10000;
constexpr int kReadEvery = 1;
#endif
constexpr int kStatesPerTable = 250;
constexpr int kStatesPerPlacement = 40;

const char* const kQuestionTitles[practice::kPopupKinds] = {
    "Play Again?", "Waiting for Player", "Joining Player", "Missing Player", "WARNING!", "Extend Turn Time"};

// A browser window at a random place with a random frame around its 848 x 600 page.
GamePageParams RandomPlacement(practice::Random& random) {
    GamePageParams params;
    params.inset = RECT{random.Below(40), 40 + random.Below(120), random.Below(24), random.Below(24)};
    POINT at{random.Below(400), random.Below(300)};
    params.rect = RECT{at.x, at.y, at.x + params.inset.left + params.inset.right + 848,
                       at.y + params.inset.top + params.inset.bottom + 600};
    params.anchorInPage = POINT{600, 340};
    return params;
}

std::string Describe(const View& v, int state) {
    std::ostringstream out;
    out << "state " << state << ": turn " << v.turn << " counts " << v.countsShown << "/" << v.opponentCount
        << "/" << v.boardCount << " score " << v.myScore << " tokens " << v.tokens << " result "
        << v.resultPanel << " over " << v.gameOver << " popups";
    for (PopupForm f : v.popups) {
        out << " " << static_cast<int>(f);
    }
    return out.str();
}

class OracleTest : public ScreenReaderFixture {
protected:
    // The question windows a View asks for, small and beside the game window so they cover nothing.
    void SyncQuestionWindows(const View& v) {
        for (int k = 0; k < practice::kPopupKinds; ++k) {
            bool wanted = v.popups[k] == PopupForm::Window;
            if (wanted && questions_[k] == nullptr) {
                LONG top = 40 + 90 * k;
                questions_[k] = MakeWindow("#32770", kQuestionTitles[k], RECT{1500, top, 1800, top + 80});
            } else if (!wanted && questions_[k] != nullptr) {
                Desktop().Close(questions_[k]);
                questions_[k] = nullptr;
            }
        }
        if (page) {
            SetForegroundWindow(page->Window());
        }
    }

    void CloseQuestionWindows() {
        View none;
        SyncQuestionWindows(none);
    }

    // Counts how often each kind of thing was on the page.
    void Tally(const View& v, const practice::Reading& r) {
        const std::string& s = r.screen;
        seen_["turn"] += v.turn;
        seen_["dimmed tile"] += r.handTileCount > r.normalHandTileCount;
        seen_["side tile"] += s.substr(36, 6) != "......";
        seen_["count row down"] += s[42] == 'D';
        seen_["ends panel hidden"] += s[43] == 'U';
        seen_["crosswise end"] += s.substr(44, 4).find_first_of("abcdefg") != std::string::npos;
        seen_["yellow end"] += s.substr(57, 4).find('Y') != std::string::npos;
        seen_["white end"] += s.substr(57, 4).find('W') != std::string::npos;
        seen_["blocked label"] += s[65] == 'B';
        seen_["flag 63"] += v.flag63;
        seen_["board empty"] += r.boardAreaEmpty;
        seen_["button 49"] += v.button49;
        seen_["button 50"] += v.button50;
        seen_["button 56"] += v.button56;
        seen_["button 61"] += v.button61;
        seen_["result panel"] += v.resultPanel;
        seen_["win"] += r.win;
        for (int k = 0; k < practice::kPopupKinds; ++k) {
            seen_[std::string(kQuestionTitles[k]) + " form " +
                  std::to_string(static_cast<int>(v.popups[k]))] += 1;
        }
    }

    HWND questions_[practice::kPopupKinds] = {};
    std::map<std::string, int> seen_;
};

TEST_F(OracleTest, ReaderAgreesWithTheOracleOnTenThousandTableStates) {
    practice::Random random(20261212);
    int disagreements = 0;
    int state = 0;
    std::unique_ptr<practice::Table> table;
    uint64_t now = 0;
    uint64_t lastRead = 0;
    while (state < kStates) {
        if (state % kStatesPerTable == 0) {
            practice::TableOptions options;
            options.seed = 1000 + state;
            options.joiningPercent = 30;
            options.missingPercent = 30;
            options.timing.buttonTimeout = 8000;
            table = std::make_unique<practice::Table>(options);
            now = 0;
            lastRead = 0;
            table->Update(now);
        }
        if (state % kStatesPerPlacement == 0) {
            CloseQuestionWindows();
            if (page) {
                Desktop().Close(page->Window());
            }
            page = std::make_unique<GamePage>(RandomPlacement(random));
        }
        // The next state the table shows: a page that differs from the last one read.
        for (int step = 0; step < 100 && table->Version() == lastRead; ++step) {
            now += 100 + random.Below(2400);
            table->Update(now);
        }
        lastRead = table->Version();
        if (state % kReadEvery != 0) {
            ++state;
            continue;
        }
        const View v = table->CurrentView();
        ShowView(*page, v);
        SyncQuestionWindows(v);

        const practice::Reading want = practice::ReadView(v);
        std::string screenText;
        for (int pass = 0; pass < 7 && screenText.size() != 68; ++pass) {
            screenText = screen->Scan();
        }
        ASSERT_EQ(screenText.size(), 68u) << Describe(v, state);
        std::pair<int32_t, int32_t> counts = screen->ReadCounts(screenText[42]);
        struct Check {
            const char* what;
            std::string got;
            std::string want;
        } checks[] = {
            {"screen", screenText, want.screen},
            {"opponent tiles", std::to_string(counts.first), std::to_string(want.opponentTiles)},
            {"board count", std::to_string(counts.second), std::to_string(want.boardCount)},
            {"my score", std::to_string(screen->ReadMyScore()), std::to_string(want.myScore)},
            {"tokens", std::to_string(screen->ReadTokensWon()), std::to_string(want.tokensWon)},
            {"tokens by text", std::to_string(screen->ReadTokensByText()), std::to_string(want.tokensByText)},
            {"win", std::to_string(screen->IsWin()), std::to_string(want.win)},
            {"hand tiles", std::to_string(screen->CountHandTiles()), std::to_string(want.handTileCount)},
            {"normal hand tiles", std::to_string(NormalHandTileCount),
             std::to_string(want.normalHandTileCount)},
            {"board area empty", std::to_string(BoardAreaEmpty), std::to_string(want.boardAreaEmpty)},
        };
        for (const Check& c : checks) {
            if (c.got != c.want) {
                ++disagreements;
                ADD_FAILURE() << c.what << ": read " << c.got << ", oracle " << c.want << " -- "
                              << Describe(v, state);
            }
        }
        ASSERT_LT(disagreements, 20) << "stopping early";
        Tally(v, want);
        ++state;
    }
    CloseQuestionWindows();
    EXPECT_EQ(disagreements, 0);
    // The full run covers every kind of thing the reader reads (the rarest, a blocked hand, included).
    for (const auto& seen : seen_) {
        EXPECT_TRUE(kStates < 10000 || seen.second > 0) << seen.first;
    }
}

}  // namespace
