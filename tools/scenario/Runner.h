// Runs a scenario on a fresh simulated desktop: the practice table in its browser window and the real
// main dialog, driven through real input where a user would act. Once the dialog runs, its modal loop
// owns the thread, so the script goes on from a thread timer, which fires inside that loop and inside
// any loop nested in it (the options dialog, the About box, a menu): one step after another, a wait
// re-arming the timer instead of sleeping.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Windows.h"
#include "tools/practice/Table.h"
#include "tools/practice/TableHost.h"
#include "tools/scenario/Script.h"

class CWinApp;

namespace scenario {

class Runner {
public:
    explicit Runner(std::ostream& out);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // 0 when every step ran and every check held; otherwise a message naming the line on `out` and 1.
    int Run(const std::vector<Step>& steps);

private:
    // One piece of a step; answers false (with error_ set) when it cannot run, and how long to let
    // everything run before the next piece.
    using Action = std::function<bool(uint32_t* waitMs)>;

    static void CALLBACK ResumeProc(HWND, UINT, UINT_PTR id, DWORD);
    static void CALLBACK WatchTableProc(HWND, UINT, UINT_PTR id, DWORD);
    static void CALLBACK CloseLimitProc(HWND, UINT, UINT_PTR id, DWORD);
    // Runs pieces and steps until one asks for a wait (or the script ends).
    void Advance();
    void Failed();
    void EndOfScript();

    bool Execute(const Step& step, uint32_t* wait);
    bool Ini(const Step& step);
    bool SetUpDesktop(const Step& step);
    bool StartTable(const Step& step);
    bool Click(const Step& step, uint32_t* wait);
    bool Menu(const Step& step, uint32_t* wait);
    bool Tray(const Step& step, uint32_t* wait);
    bool Hold(const Step& step, uint32_t* wait);
    bool Cover();
    bool Shot(const Step& step);
    bool Expect(const Step& step);
    bool Soak(const Step& step, uint32_t* wait);
    bool SoakHour(int hour, int hours, uint32_t* wait);
    void StartDialog();
    bool Fail(const std::string& why);

    // What `show` prints, and the value of one name ("" for a name it does not know).
    std::vector<std::pair<std::string, std::string>> Values() const;
    std::string Value(const std::string& name) const;
    std::string Substitute(const std::string& text) const;
    HWND MainDialog() const;
    void WatchTable();

    std::ostream& out_;
    const std::vector<Step>* steps_ = nullptr;
    size_t next_ = 0;
    const Step* current_ = nullptr;
    std::deque<Action> pieces_;  // the rest of the step being run
    std::string error_;
    bool inDialog_ = false;
    bool started_ = false;
    bool failed_ = false;
    bool finished_ = false;

    std::unique_ptr<CWinApp> app_;
    std::unique_ptr<practice::Table> table_;
    std::unique_ptr<practice::TableHost> host_;
    HWND cover_ = nullptr;
    // The player's points over the table's finished games (the table keeps only the game in play).
    int tablePoints_ = 0;
    int gamesPointed_ = 0;
    UINT_PTR watchTimer_ = 0;

    struct SoakMark {
        int games = 0;
        int stalls = 0;
        int gdi = 0;
        int windows = 0;
        int timers = 0;
        size_t heap = 0;
    };
    SoakMark lastHour_;
    SoakMark baseline_;
    std::string soakIni_;
    int lookedAgain_ = 0;
    int64_t soakRealStart_ = 0;
};

}  // namespace scenario
