#include "tools/scenario/Runner.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/BaseTemplateApp.h"
#include "app/Config.h"
#include "platform/kernel/Path.h"
#include "platform/sim/SimDesktop.h"
#include "tests/platform/UserActions.h"
#include "tools/scenario/UserInput.h"

namespace scenario {

namespace {

constexpr uint32_t kAfterInput = 150;  // lets the dialog take a click, a menu open, a window change
constexpr uint32_t kWatchTableMs = 1000;
constexpr uint32_t kCloseLimitMs = 10000;

Runner* running = nullptr;

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || c == '_';
}

bool ReadNumber(const std::string& text, long long* value) {
    return ReadInteger(text, LLONG_MIN, LLONG_MAX, value);
}

}  // namespace

Runner::Runner(std::ostream& out) : out_(out) {
    running = this;
}

Runner::~Runner() {
    if (watchTimer_ != 0) {
        KillTimer(nullptr, watchTimer_);
    }
    host_.reset();
    if (cover_ != nullptr) {
        sim::Desktop().Close(cover_);
    }
    running = nullptr;
}

int Runner::Run(const std::vector<Step>& steps) {
    steps_ = &steps;
    next_ = 0;
    // Every run starts from no options file, as a first run of the program does.
    std::remove(IniFilePath().c_str());
    Advance();
    return failed_ ? 1 : 0;
}

// Outside the dialog a wait runs the desktop here; inside, the dialog's own loop runs it and the resume
// timer brings the script back.
void Runner::Advance() {
    while (!failed_ && !finished_) {
        uint32_t wait = 0;
        bool ok = true;
        if (!pieces_.empty()) {
            Action piece = std::move(pieces_.front());
            pieces_.pop_front();
            ok = piece(&wait);
        } else if (next_ < steps_->size()) {
            current_ = &(*steps_)[next_++];
            if (current_->verb == "start") {
                if (started_) {
                    ok = Fail("the dialog was started already");
                } else {
                    StartDialog();
                    continue;
                }
            } else {
                ok = Execute(*current_, &wait);
            }
        } else {
            EndOfScript();
            return;
        }
        if (!ok) {
            Failed();
            return;
        }
        if (wait > 0) {
            if (inDialog_) {
                SetTimer(nullptr, 0, wait, &Runner::ResumeProc);
                return;
            }
            sim::Desktop().RunFor(wait);
        }
    }
}

void CALLBACK Runner::ResumeProc(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (running != nullptr) {
        running->Advance();
    }
}

// The program's own entry runs the dialog; the script goes on from the resume timer inside its loop and
// takes over again here once the dialog has closed.
void Runner::StartDialog() {
    started_ = true;
    app_ = std::make_unique<CBaseTemplateApp>();
    inDialog_ = true;
    SetTimer(nullptr, 0, 1, &Runner::ResumeProc);
    AfxWinMain();
    inDialog_ = false;
    app_.reset();
}

// A script that ends with the dialog still open closes it as the tray menu's Exit does. A dialog or
// menu left open over it would keep it from closing: the run then ends with a message.
void Runner::EndOfScript() {
    if (inDialog_ && MainDialog() != nullptr) {
        PostMessageA(MainDialog(), WM_CLOSE, 0, 0);
        SetTimer(nullptr, 0, kCloseLimitMs, &Runner::CloseLimitProc);
    }
    finished_ = true;
}

void CALLBACK Runner::CloseLimitProc(HWND, UINT, UINT_PTR, DWORD) {
    if (running != nullptr) {
        running->error_ = "the dialog did not close at the end of the script (a window left open?)";
        running->Failed();
    }
}

// A failing line ends the run at once, whatever loops are open.
void Runner::Failed() {
    failed_ = true;
    out_ << "scenario: line " << current_->line << " (" << current_->verb << "): " << error_ << std::endl;
    if (inDialog_) {
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

bool Runner::Fail(const std::string& why) {
    error_ = why;
    return false;
}

bool Runner::Execute(const Step& step, uint32_t* wait) {
    const std::string& verb = step.verb;
    if (verb == "ini") {
        return Ini(step);
    }
    if (verb == "table") {
        return StartTable(step);
    }
    if (verb == "wait") {
        *wait = uint32_t(step.numbers[0]);
        return true;
    }
    if (verb == "show") {
        for (const auto& value : Values()) {
            out_ << value.first << '=' << value.second << '\n';
        }
        out_.flush();
        return true;
    }
    if (verb == "expect") {
        return Expect(step);
    }
    if (verb == "shot") {
        return Shot(step);
    }
    if (verb == "cover") {
        return Cover();
    }
    if (verb == "uncover") {
        if (cover_ == nullptr) {
            return Fail("nothing covers the game");
        }
        sim::Desktop().Close(cover_);
        cover_ = nullptr;
        return true;
    }
    if (verb == "close-game") {
        if (host_ == nullptr) {
            return Fail("no game window is open");
        }
        host_.reset();
        return true;
    }
    if (verb == "soak") {
        return Soak(step, wait);
    }
    if (verb == "desktop") {
        return SetUpDesktop(step);
    }
    // The rest act on the running dialog.
    if (MainDialog() == nullptr) {
        return Fail("the dialog is not running");
    }
    if (verb == "click") {
        return Click(step, wait);
    }
    if (verb == "menu") {
        return Menu(step, wait);
    }
    if (verb == "tray") {
        return Tray(step, wait);
    }
    if (verb == "hold") {
        return Hold(step, wait);
    }
    if (verb == "minimize" || verb == "close") {
        ClickCaptionBox(MainDialog(), verb == "close");
        *wait = kAfterInput;
        return true;
    }
    return Fail("no such step");
}

bool Runner::Ini(const Step& step) {
    if (started_) {
        return Fail("options are set before start");
    }
    // An option that was never saved would fail some later check, far from the line to blame.
    CConfig config;
    if (!config.WriteString(step.args[0].c_str(), step.args[1].c_str(), step.args[2].c_str())) {
        const std::string file = config.Path()[0] ? ToNativePath(config.Path()) : "the options file";
        return Fail("cannot save " + file + ": " + config.FailureText());
    }
    return true;
}

bool Runner::SetUpDesktop(const Step& step) {
    if (started_) {
        return Fail("the desktop is set up before start");
    }
    const int value = int(step.numbers[0]);
    if (step.args[0] == "tray") {
        sim::Desktop().SetTrayAvailable(value != 0);
    } else if (step.args[0] == "bits") {
        sim::Desktop().SetBitsPerPixel(value);
    } else if (step.args[0] == "input") {
        sim::Desktop().SetSyntheticInput(value != 0);
    } else {
        sim::Desktop().SetDpi(value, value);
    }
    return true;
}

bool Runner::StartTable(const Step& step) {
    if (table_ != nullptr) {
        return Fail("a table is open already");
    }
    practice::TableOptions options;
    options.seed = uint64_t(step.numbers[0]);
    table_ = std::make_unique<practice::Table>(options);
    host_ = std::make_unique<practice::TableHost>(*table_, sim::Desktop());
    watchTimer_ = SetTimer(nullptr, 0, kWatchTableMs, &Runner::WatchTableProc);
    return true;
}

void CALLBACK Runner::WatchTableProc(HWND, UINT, UINT_PTR, DWORD) {
    if (running != nullptr) {
        running->WatchTable();
    }
}

// A finished game keeps its scores on the table until the next one starts, which takes longer than one
// look.
void Runner::WatchTable() {
    const int finished = table_->Stats().gamesFinished;
    if (finished > gamesPointed_) {
        tablePoints_ += table_->GetGame().Score(practice::kPlayer);
        gamesPointed_ = finished;
    }
}

bool Runner::Click(const Step& step, uint32_t* wait) {
    const int id = int(step.numbers[0]);
    HWND control = FindDialogControl(MainDialog(), id);
    if (control == nullptr) {
        return Fail("no control " + step.args[0] + " is on the screen");
    }
    ClickWindow(control);
    *wait = kAfterInput;
    return true;
}

// Through the menu bar: the popup's title first, then the item in the menu that opens. With a menu up
// already (the tray menu), its item is clicked directly.
bool Runner::Menu(const Step& step, uint32_t* wait) {
    const UINT id = UINT(step.numbers[0]);
    HWND open = OpenMenuWindow();
    if (open != nullptr) {
        if (!ClickOpenMenuItem(open, id)) {
            return Fail("the open menu has no item " + step.args[0]);
        }
        *wait = kAfterInput;
        return true;
    }
    int popup = MenuBarPopupOf(MainDialog(), id);
    if (popup < 0) {
        return Fail("the menu bar has no item " + step.args[0]);
    }
    ClickMenuBarItem(MainDialog(), popup);
    pieces_.push_back([this, id](uint32_t* after) {
        HWND menu = OpenMenuWindow();
        if (menu == nullptr || !ClickOpenMenuItem(menu, id)) {
            return Fail("the menu did not open");
        }
        *after = kAfterInput;
        return true;
    });
    *wait = kAfterInput;
    return true;
}

bool Runner::Tray(const Step& step, uint32_t* wait) {
    const UINT message = step.args[0] == "rclick" ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
    if (!sim::Desktop().ClickTrayIcon(MainDialog(), 1, message)) {
        return Fail("the tray icon is not shown");
    }
    *wait = kAfterInput;
    return true;
}

bool Runner::Hold(const Step& step, uint32_t* wait) {
    const POINT at{LONG(step.numbers[0]), LONG(step.numbers[1])};
    user::MoveTo(at);
    user::Press(MOUSEEVENTF_LEFTDOWN);
    pieces_.push_back([](uint32_t* after) {
        user::Release(MOUSEEVENTF_LEFTUP);
        *after = kAfterInput;
        return true;
    });
    *wait = uint32_t(step.numbers[2]);
    return true;
}

// A window of another program put over the game, as a user opening something else would.
bool Runner::Cover() {
    if (host_ == nullptr || cover_ != nullptr) {
        return Fail(host_ == nullptr ? "no game window to cover" : "the game is covered already");
    }
    sim::ForeignWindowParams params;
    params.className = "Notepad";
    params.title = "notes.txt - Notepad";
    GetWindowRect(host_->Browser(), &params.rect);
    params.clientInset = RECT{4, 50, 4, 4};
    cover_ = sim::Desktop().CreateForeignWindow(params);
    return true;
}

bool Runner::Shot(const Step& step) {
    if (!WriteScreenShot(step.args[0])) {
        return Fail("cannot write " + step.args[0]);
    }
    return true;
}

bool Runner::Expect(const Step& step) {
    const std::string& name = step.args[0];
    const std::string op = step.args.size() == 3 ? step.args[1] : "==";
    const std::string want = Substitute(step.args.back());
    const std::string have = Value(name);
    if (have.empty() && name != "status" && name != "elapsed") {
        return Fail("no value named " + name);
    }
    long long a = 0;
    long long b = 0;
    bool holds = false;
    if (ReadNumber(have, &a) && ReadNumber(want, &b)) {
        holds = op == "==" ? a == b : op == "!=" ? a != b : op == ">=" ? a >= b : a <= b;
    } else if (op == "==" || op == "!=") {
        holds = (have == want) == (op == "==");
    } else {
        return Fail(name + "=" + have + " is not a number");
    }
    if (!holds) {
        return Fail(name + "=" + have + ", expected " + op + " " + want);
    }
    return true;
}

// "$name" anywhere in an expected text stands for that value now ("Games: $table_games").
std::string Runner::Substitute(const std::string& text) const {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && IsNameChar(text[end])) {
            ++end;
        }
        out += Value(text.substr(i + 1, end - i - 1));
        i = end - 1;
    }
    return out;
}

HWND Runner::MainDialog() const {
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->m_hWnd : nullptr;
}

}  // namespace scenario
