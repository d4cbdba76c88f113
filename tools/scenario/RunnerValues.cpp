// What the scenario can see and check: the dialog's texts and state, the table's own record, the live
// objects of the platform, and the soak's hourly look at all of them.
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/BaseTemplateDlg.h"
#include "common/Globals.h"
#include "platform/gdi/GdiTable.h"
#include "platform/sim/SimDesktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowModel.h"
#include "tools/practice/Oracle.h"
#include "tools/scenario/Runner.h"
#include "tools/scenario/UserInput.h"

namespace scenario {

namespace {

constexpr uint32_t kHourMs = 3600000;
constexpr uint32_t kLookAgainMs = 50;
constexpr int kLookAgainLimit = 1200;  // a minute: a stuck game end must not hold the soak up for ever
// Heap in use may move with what a game leaves in strings and tables; a leak of one block per move
// would add far more than this over an hour.
constexpr size_t kHeapSlack = 256 * 1024;

int LiveGdiObjects() {
    int live = 0;
    for (int kind = 0; kind < int(GdiKind::KindCount); ++kind) {
        live += GdiLiveCount(GdiKind(kind));
    }
    return live;
}

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int64_t RealMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The sanitizers keep their own heap; its figures say nothing about the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapMeasured = false;
#else
constexpr bool kHeapMeasured = true;
#endif

}  // namespace

std::vector<std::pair<std::string, std::string>> Runner::Values() const {
    static const char* const kNames[] = {
        "status",       "elapsed",      "games",        "wins",        "tokens",      "autoplay",
        "dialog",       "topmost",      "tray",         "expanded",    "table_games", "table_wins",
        "table_tokens", "table_points", "table_stalls", "table_moves", "scan",        "table_scan",
        "live_gdi",     "live_windows", "live_timers"};
    std::vector<std::pair<std::string, std::string>> values;
    for (const char* name : kNames) {
        values.emplace_back(name, Value(name));
    }
    return values;
}

std::string Runner::Value(const std::string& name) const {
    static const char* const kSlots[] = {"status", "elapsed", "games", "wins", "tokens"};
    auto* dialog = dynamic_cast<CSkinDialog*>(AfxGetMainWnd());
    HWND window = MainDialog();
    for (int slot = 0; slot < 5; ++slot) {
        if (name == kSlots[slot]) {
            return dialog != nullptr ? dialog->Text(slot) : "";
        }
    }
    if (name == "autoplay") {
        return std::to_string(int(AutoPlayOn));
    }
    if (name == "dialog") {
        return window == nullptr          ? "closed"
               : !IsWindowVisible(window) ? "hidden"
               : IsIconic(window)         ? "minimized"
                                          : "visible";
    }
    if (name == "topmost") {
        return window != nullptr && (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "1" : "0";
    }
    if (name == "tray") {
        return std::to_string(sim::Desktop().TrayIcons().size());
    }
    if (name == "expanded") {
        return dialog != nullptr ? std::to_string(int(dialog->Expanded)) : "";
    }
    const practice::TableStats none;
    const practice::TableStats& stats = table_ != nullptr ? table_->Stats() : none;
    if (name == "table_games") {
        return std::to_string(stats.gamesFinished);
    }
    if (name == "table_wins") {
        return std::to_string(stats.gamesWon);
    }
    if (name == "table_tokens") {
        return std::to_string(stats.tokensWon);
    }
    if (name == "table_points") {
        return std::to_string(tablePoints_);
    }
    if (name == "table_stalls") {
        return std::to_string(stats.playerMovesByTable);
    }
    if (name == "table_moves") {
        return std::to_string(stats.playerMoves);
    }
    // The last scan the dialog showed, and what a correct reading of the table's page is now.
    if (name == "scan") {
        auto* main = dynamic_cast<CBaseTemplateDlg*>(dialog);
        return main != nullptr ? main->display.State : "";
    }
    if (name == "table_scan") {
        return table_ != nullptr ? practice::ReadView(table_->CurrentView()).screen : "";
    }
    if (name == "game_front") {
        return std::to_string(int(host_ != nullptr && GetForegroundWindow() == host_->Browser()));
    }
    if (name == "live_gdi") {
        return std::to_string(LiveGdiObjects());
    }
    if (name == "live_windows") {
        return std::to_string(windows::LiveOwnWindowCount());
    }
    if (name == "live_timers") {
        return std::to_string(queue::LiveTimerCount());
    }
    return "";
}

// Automatic play for `hours` virtual hours, looked at every hour: games go on, no turn of the player
// runs out on the table, and from the first hour on nothing the program holds grows. The options file
// must come out as it went in.
bool Runner::Soak(const Step& step, uint32_t* wait) {
    if (!inDialog_ || table_ == nullptr) {
        return Fail("the soak needs the table and the running dialog");
    }
    const int hours = int(step.numbers[0]);
    soakIni_ = ReadFile(IniFilePath());
    soakRealStart_ = RealMs();
    lastHour_ = SoakMark();
    lastHour_.games = table_->Stats().gamesFinished;
    lastHour_.stalls = table_->Stats().playerMovesByTable;
    for (int hour = 1; hour <= hours; ++hour) {
        pieces_.push_back([this, hour, hours](uint32_t* after) { return SoakHour(hour, hours, after); });
    }
    *wait = kHourMs;
    return true;
}

bool Runner::SoakHour(int hour, int hours, uint32_t* wait) {
    // A move under way holds a timer killed and a capture alive: look again once it is done.
    auto* dialog = dynamic_cast<CBaseTemplateDlg*>(AfxGetMainWnd());
    // So does a game the table has ended and the dialog has not seen end yet.
    const practice::Phase phase = table_->CurrentPhase();
    const bool gameEnding = phase == practice::Phase::Result || phase == practice::Phase::PlayAgain;
    const bool busy = dialog != nullptr && (!dialog->Idle || !dialog->MoveReady || gameEnding);
    if (busy && ++lookedAgain_ < kLookAgainLimit) {
        pieces_.push_front([this, hour, hours](uint32_t* after) { return SoakHour(hour, hours, after); });
        *wait = kLookAgainMs;
        return true;
    }
    lookedAgain_ = 0;
    SoakMark now;
    now.games = table_->Stats().gamesFinished;
    now.stalls = table_->Stats().playerMovesByTable;
    now.gdi = LiveGdiObjects();
    now.windows = windows::LiveOwnWindowCount();
    now.timers = queue::LiveTimerCount();
    now.heap = HeapInUse();
    out_ << "soak hour=" << hour << " games=" << Value("games") << " wins=" << Value("wins")
         << " tokens=" << Value("tokens") << " table_games=" << now.games << " table_points=" << tablePoints_
         << " stalls=" << now.stalls << " live_gdi=" << now.gdi << " live_windows=" << now.windows
         << " live_timers=" << now.timers << " heap=" << now.heap << std::endl;
    const std::string when = " in hour " + std::to_string(hour);
    if (!AutoPlayOn) {
        return Fail("automatic play stopped" + when);
    }
    if (now.games <= lastHour_.games) {
        return Fail("no game finished" + when);
    }
    if (Value("games") != "Games: " + Value("table_games") ||
        Value("wins") != "Wins: " + Value("table_wins") ||
        Value("tokens") != "Tokens: " + Value("table_tokens")) {
        return Fail("the counters differ from the table's record" + when);
    }
    if (now.stalls != lastHour_.stalls) {
        return Fail("the table had to play the player's turn" + when);
    }
    // The first hour is the baseline: every cache and table has been filled by then.
    if (hour == 1) {
        baseline_ = now;
    } else if (now.gdi != baseline_.gdi || now.windows != baseline_.windows ||
               now.timers != baseline_.timers) {
        return Fail("live objects grew" + when);
    } else if (kHeapMeasured && now.heap > baseline_.heap + kHeapSlack) {
        return Fail("the heap grew" + when);
    }
    lastHour_ = now;
    if (hour < hours) {
        *wait = kHourMs;
        return true;
    }
    if (ReadFile(IniFilePath()) != soakIni_) {
        return Fail("the options file changed during the soak");
    }
    out_ << "soak done hours=" << hours << " games=" << Value("games") << " wins=" << Value("wins")
         << " tokens=" << Value("tokens") << " table_points=" << tablePoints_
         << " real_seconds=" << double(RealMs() - soakRealStart_) / 1000.0 << std::endl;
    return true;
}

}  // namespace scenario
