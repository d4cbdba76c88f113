#include "tools/scenario/Script.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace scenario {

namespace {

struct Range {
    long long min;
    long long max;
};

// What the numbers stand for, and what the calls that take them hold.
constexpr Range kMilliseconds = {0, UINT32_MAX};  // a timer's period
constexpr Range kCommandId = {0, 0xFFFF};         // control and menu ids are 16 bits
constexpr Range kScreenPoint = {-32768, 32767};   // what a mouse message carries
constexpr Range kSeed = {0, LLONG_MAX};
constexpr Range kHours = {1, 8760};           // up to a year of play; the soak plans each hour ahead
constexpr Range kCount = {INT_MIN, INT_MAX};  // the values `expect` compares

struct Verb {
    const char* name;
    int minArgs;
    int maxArgs;
    std::vector<Range> numbers;  // one range an argument when the arguments are numbers
};

// Beside the steps a user takes, two check what the run reached: `expect NAME [OP] VALUE` compares a
// value of `show` (OP one of == != >= <=, == when left out), and `soak HOURS` runs automatic play that
// long, checking every hour that nothing grows and nothing sticks. A VALUE of "$NAME" is that value.
// `desktop tray 0|1`, `desktop dpi N`, `desktop bits N` (bits a screen pixel) and `desktop input 0|1`
// (whether it takes synthetic input) set up the simulated desktop before start.
const Verb kVerbs[] = {
    {"ini", 3, 3, {}},
    {"table", 1, 1, {kSeed}},
    {"start", 0, 0, {}},
    {"wait", 1, 1, {kMilliseconds}},
    {"click", 1, 1, {kCommandId}},
    {"menu", 1, 1, {kCommandId}},
    {"tray", 1, 1, {}},
    {"minimize", 0, 0, {}},
    {"close", 0, 0, {}},
    {"hold", 3, 3, {kScreenPoint, kScreenPoint, kMilliseconds}},
    {"cover", 0, 0, {}},
    {"uncover", 0, 0, {}},
    {"close-game", 0, 0, {}},
    {"shot", 1, 1, {}},
    {"show", 0, 0, {}},
    {"expect", 2, 3, {}},
    {"soak", 1, 1, {kHours}},
    {"desktop", 2, 2, {}},
};

// The desktop's settings and their values. Any resolution may be asked for: the desktop reports it
// within what the platform supports.
const struct {
    const char* name;
    Range values;
} kDesktopSettings[] = {{"tray", {0, 1}}, {"dpi", {INT_MIN, INT_MAX}}, {"bits", {8, 32}}, {"input", {0, 1}}};

std::string AtLine(const Step& step) {
    return "line " + std::to_string(step.line) + ": ";
}

// Reads `text` into the step's numbers; false with the message when it is no number of the range.
bool TakeNumber(Step* step, const std::string& text, const Range& range, std::string* error) {
    long long value = 0;
    if (!ReadInteger(text, range.min, range.max, &value)) {
        *error = AtLine(*step) + "'" + text + "' is not a number from " + std::to_string(range.min) + " to " +
                 std::to_string(range.max);
        return false;
    }
    step->numbers.push_back(value);
    return true;
}

bool IsComparison(const std::string& word) {
    return word == "==" || word == "!=" || word == ">=" || word == "<=";
}

// An expected text may hold blanks ("Monitoring game..."): the words after the name and comparison
// are one value.
void JoinExpectedValue(Step* step) {
    std::vector<std::string>& a = step->args;
    const size_t first = a.size() > 1 && IsComparison(a[1]) ? 2 : 1;
    if (step->verb != "expect" || a.size() <= first + 1) {
        return;
    }
    std::string value = a[first];
    for (size_t i = first + 1; i < a.size(); ++i) {
        value += " " + a[i];
    }
    a.resize(first);
    a.push_back(value);
}

bool CheckDesktop(Step* step, std::string* error) {
    for (const auto& setting : kDesktopSettings) {
        if (step->args[0] == setting.name) {
            return TakeNumber(step, step->args[1], setting.values, error);
        }
    }
    *error = AtLine(*step) + "the desktop has no setting " + step->args[0];
    return false;
}

// An order compares numbers: one written out must be one ("$NAME" is known only when the step runs).
bool CheckExpect(Step* step, std::string* error) {
    const std::vector<std::string>& a = step->args;
    if (a.size() == 3 && !IsComparison(a[1])) {
        *error = AtLine(*step) + "expect compares with ==, !=, >= or <=";
        return false;
    }
    const bool ordered = a.size() == 3 && (a[1] == ">=" || a[1] == "<=");
    if (ordered && a[2].find('$') == std::string::npos) {
        return TakeNumber(step, a[2], kCount, error);
    }
    return true;
}

bool CheckStep(Step* step, std::string* error) {
    for (const Verb& v : kVerbs) {
        if (step->verb != v.name) {
            continue;
        }
        const int n = static_cast<int>(step->args.size());
        if (n < v.minArgs || n > v.maxArgs) {
            *error = AtLine(*step) + "'" + step->verb + "' takes " + std::to_string(v.minArgs) +
                     (v.maxArgs != v.minArgs ? " to " + std::to_string(v.maxArgs) : "") + " arguments";
            return false;
        }
        for (size_t i = 0; i < v.numbers.size(); ++i) {
            if (!TakeNumber(step, step->args[i], v.numbers[i], error)) {
                return false;
            }
        }
        if (step->verb == "tray" && step->args[0] != "rclick" && step->args[0] != "dblclick") {
            *error = AtLine(*step) + "tray takes rclick or dblclick";
            return false;
        }
        if (step->verb == "desktop") {
            return CheckDesktop(step, error);
        }
        if (step->verb == "expect") {
            return CheckExpect(step, error);
        }
        return true;
    }
    *error = AtLine(*step) + "unknown step '" + step->verb + "'";
    return false;
}

}  // namespace

bool ReadInteger(const std::string& text, long long min, long long max, long long* value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE || number < min || number > max) {
        return false;
    }
    *value = number;
    return true;
}

bool ParseScript(std::istream& in, std::vector<Step>* steps, std::string* error) {
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        Step step;
        step.line = line;
        // No text file holds one: the line would read as the part before it.
        if (text.find('\0') != std::string::npos) {
            *error = AtLine(step) + "a NUL byte in the line";
            return false;
        }
        std::istringstream words(text);
        if (!(words >> step.verb) || step.verb[0] == '#') {
            continue;
        }
        std::string word;
        while (words >> word) {
            step.args.push_back(word);
        }
        JoinExpectedValue(&step);
        if (!CheckStep(&step, error)) {
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

}  // namespace scenario
