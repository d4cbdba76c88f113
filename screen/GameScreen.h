// The game as the assistant sees it: which browser window shows it, where the play area lies in it (one
// anchor point, every other place a fixed offset from it), and what each place shows. LocatePlayArea
// follows the window and finds the anchor; Scan turns one capture into the 68-character screen text; the
// number readers, the pop-up detectors and answers, and PlayActions work from the same anchor and points.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ScreenLayout.h"
#include "platform/Windows.h"
#include "screen/TextRecog.h"

constexpr int32_t kClickPointCount = 250;
constexpr int32_t kDropPointCount = 5;

class GameScreen {
public:
    GameScreen();
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Window and play area.
    bool HasGameWindow() const { return gameWindow != nullptr; }
    bool IsPlayAreaFound() const { return gameWindow != nullptr && anchorX != 0 && anchorY != 0; }
    bool IsGameForeground() const;
    void ActivateGame();
    bool FindGameWindow();
    bool LocatePlayArea();
    void ComputeLayout();

    // The scan and its readers.
    std::string Scan();
    std::string ReadHand();
    std::string ReadSideTiles();
    char ReadCountRow();
    char ReadEndsPanelFlag();
    std::string ReadBoardEnds();
    std::string ReadBoardEndColours();
    char ReadEndPips(int32_t x, int32_t y);
    char ReadEndColour(int32_t x, int32_t y);
    char ReadTurnFlag();
    char DetectButton49();
    char DetectButton50();
    char DetectResultPanel();
    char DetectButton56();
    char DetectButton61();
    char DetectFlag63();
    char ReadBlockedFlag();
    bool IsBlockedLabelAt(int32_t x, int32_t y);
    std::string ReadFirstHandTile();
    std::string ReadHandTile(int32_t x, int32_t y);
    std::string ReadDimHandTile(int32_t x, int32_t y);
    bool IsTileAt(int32_t x, int32_t y, int32_t tolerance);
    bool IsDimTileAt(int32_t x, int32_t y, int32_t tolerance);
    bool IsWin();
    int32_t CountHandTiles();

    // Numbers.
    int32_t ReadTokensWon();
    int32_t ReadPanelNumber(int32_t l, int32_t t, int32_t r, int32_t b);
    int32_t ReadScoreNumber();
    std::pair<int32_t, int32_t> ReadCounts(char countRow);
    int32_t ReadMyScore();
    int32_t ReadTokensByText();

    // Pop-ups.
    char DetectPlayAgain();
    char DetectWaitingForPlayer();
    char DetectJoiningPlayer();
    char DetectMissingPlayer();
    char DetectWarning();
    char DetectExtendTurnTime();
    // Each answer clicks its button once, where the question shows; false when the mouse code refused
    // that press (another window over the button, another program holding the pointer, the program
    // ending). A question no longer shown is no refusal.
    bool AnswerPlayAgain();
    bool AnswerWaitingForPlayer();
    bool AnswerJoiningPlayer();
    bool AnswerMissingPlayer();
    bool AnswerWarning();
    bool AnswerExtendTurnTime();

    // Playing. True when the whole list was carried out; false when it stopped short: nothing done (no
    // play area, the user holding the button), automatic play switched off or the game question
    // left to the user on the way, the game not in front, or a press (or an answer's press) refused.
    bool PlayActions(const ActionList& actions);

    HWND gameWindow = nullptr;
    int32_t anchorX = 0;
    int32_t anchorY = 0;
    POINT clickPoints[kClickPointCount] = {};
    POINT dropPoints[kDropPointCount] = {};
    RECT popupSearchRect = {0, 0, 1, 1};
    TextRecog textRecog;

private:
    char DetectPopup(const char* title, int32_t templateId);
    bool AnswerPopup(const char* title, int32_t windowTemplate, int32_t gameTemplate);
    bool AnswerQuestion(int32_t code);
    bool ClickTemplateInWindow(const char* title, int32_t windowTemplate, bool* windowFound);
    bool FindAcceptedAnchor(RECT region, POINT* found);
    int32_t ReadNumber(RECT box, COLORREF ink, int32_t tolerance, SIZE cell, int32_t step,
                       int32_t (*matcher)(HBITMAP, COLORREF, COLORREF, int32_t));
    char DetectTemplate(int32_t id, RECT box, int32_t tolerance);
    RECT FromAnchor(int32_t l, int32_t t, int32_t r, int32_t b) const {
        return RECT{anchorX + l, anchorY + t, anchorX + r, anchorY + b};
    }
};
