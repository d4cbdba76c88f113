#include <gtest/gtest.h>

#include "GameOptions.h"
#include "PlayerBot.h"
#include "app/Tracking.h"
#include "common/Globals.h"
#include "engine/Engine.h"
#include "tools/practice/Oracle.h"
#include "tools/practice/Table.h"

namespace practice {
namespace {

// The assistant in miniature, on the oracle's reading of the page: the bookkeeping's tracking update,
// the engine's move choice, and the action list carried out as clicks and drags the way the player of
// action lists carries it out (a hand tile dragged to the drop point its first click chooses).
class MiniAssistant {
public:
    std::vector<Gesture> Step(const Table& table) {
        const View view = table.CurrentView();
        const Reading r = ReadView(view);
        NormalHandTileCount = r.normalHandTileCount;
        BoardAreaEmpty = r.boardAreaEmpty;
        TrackScanTiles(r.screen);
        const ActionList list = engine_.ChooseMove(r.screen, r.opponentTiles, r.boardCount, r.myScore);
        lastList_ = list;
        std::vector<Gesture> gestures;
        int firstClick = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            const int c = list[i];
            if (c >= 0 && c < 36) {
                const int drop = firstClick >= 44 && firstClick <= 47 ? firstClick - 44 : 4;
                gestures.push_back(Gesture{Gesture::Drag, layout::HandSlot(c / 2), layout::kDrop[drop]});
                continue;
            }
            if (IsQuestion(c)) {
                gestures.push_back(AnswerGesture(view, QuestionOf(c), AnswerFor(c)));
                continue;
            }
            gestures.push_back(Gesture{Gesture::Click, PointOf(c, r.screen), {0, 0}});
            if (i == 0) {
                firstClick = c;
            }
        }
        return gestures;
    }
    const ActionList& LastList() const { return lastList_; }

private:
    static bool IsQuestion(int c) { return c == 52 || c == 53 || c == 54 || c == 55 || c == 62 || c == 64; }
    static PopupKind QuestionOf(int c) {
        switch (c) {
            case 52:
                return PopupKind::PlayAgain;
            case 53:
                return PopupKind::WaitingForPlayer;
            case 54:
                return PopupKind::JoiningPlayer;
            case 55:
                return PopupKind::MissingPlayer;
            case 62:
                return PopupKind::Warning;
            default:
                return PopupKind::ExtendTurnTime;
        }
    }
    static int AnswerFor(int c) {
        switch (c) {
            case 54:
                return JoiningPlayer ? 0 : 1;
            case 55:
                return MissingPlayer ? 0 : 1;
            case 64:
                return TimeExpired ? 0 : 1;
            default:
                return 0;
        }
    }
    static Offset PointOf(int c, const std::string& s) {
        switch (c) {
            case 38:
            case 40:
                // The scan moves the first tile's click point to the field that shows it.
                return s[40] == '.' ? layout::kSideClick38 : layout::kSideClick40;
            case 43:
                return layout::kEndsControl;
            case 44:
            case 45:
            case 46:
            case 47:
                return layout::kEndClick[c - 44];
            case 49:
                return layout::kButton49;
            case 50:
                return layout::kButton50;
            case 51:
                return layout::kResultClose;
            case 56:
                return layout::kButton56;
            case 61:
                return layout::kButton61;
            default:
                return Offset{0, 0};
        }
    }

    Engine engine_;
    ActionList lastList_;
};

// The page means what the assistant concludes from it: played by the engine on the oracle's readings,
// at the pace of automatic play, games run to their end with the table playing almost no turn itself,
// and at every turn the engine's count of unseen tiles is the true one (the opponent's hand and the
// boneyard), so the side fields show every tile the opponent plays.
TEST(EngineOnTable, TheEnginePlaysWholeGamesAndKnowsTheUnseenTiles) {
    const bool autoPlay = AutoPlayOn;
    AutoPlayOn = true;
    ResetEngineState();
    for (uint64_t seed : {2u, 17u, 44u, 63u}) {
        Table table(GameOptions(seed, 100, 8));
        table.Start(0);
        MiniAssistant assistant;
        int turnsChecked = 0;
        for (uint64_t now = 0; now < 4000000 && table.Stats().gamesFinished < 3; now += 1500) {
            table.Update(now);
            const std::vector<Gesture> gestures = assistant.Step(table);
            if (table.CurrentView().turn && table.CurrentView().endsPanelShown) {
                const Game& g = table.GetGame();
                const int unseen = static_cast<int>(g.OpponentHand().size() + g.Boneyard().size());
                EXPECT_EQ(Engine::CountUnseen(), unseen) << "seed " << seed << " at " << now;
                ++turnsChecked;
            }
            Perform(table, gestures);
        }
        const TableStats& st = table.Stats();
        EXPECT_EQ(st.gamesFinished, 3) << seed;
        EXPECT_GT(st.playerMoves, 30) << seed;
        EXPECT_LE(st.playerMovesByTable, 2) << seed;
        EXPECT_GT(turnsChecked, 30) << seed;
    }
    AutoPlayOn = autoPlay;
}

}  // namespace
}  // namespace practice
