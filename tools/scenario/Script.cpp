#include "tools/scenario/Script.h"

#include <cstdlib>
#include <sstream>

namespace scenario {

namespace {

struct Verb {
    const char* name;
    int minArgs;
    int maxArgs;
    bool numeric;  // every argument is an integer
};

// Beside the steps a user takes, two check what the run reached: `expect NAME [OP] VALUE` compares a
// value of `show` (OP one of == != >= <=, == when left out), and `soak HOURS` runs automatic play that
// long, checking every hour that nothing grows and nothing sticks. A VALUE of "$NAME" is that value.
// `desktop tray 0|1` and `desktop dpi N` set up the simulated desktop before start.
const Verb kVerbs[] = {
    {"ini", 3, 3, false},        {"table", 1, 1, true},    {"start", 0, 0, false}, {"wait", 1, 1, true},
    {"click", 1, 1, true},       {"menu", 1, 1, true},     {"tray", 1, 1, false},  {"minimize", 0, 0, false},
    {"close", 0, 0, false},      {"hold", 3, 3, true},     {"cover", 0, 0, false}, {"uncover", 0, 0, false},
    {"close-game", 0, 0, false}, {"shot", 1, 1, false},    {"show", 0, 0, false},  {"expect", 2, 3, false},
    {"soak", 1, 1, true},        {"desktop", 2, 2, false},
};

bool IsInteger(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    std::strtoll(s.c_str(), &end, 10);
    return *end == '\0';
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

bool CheckStep(const Step& step, std::string* error) {
    for (const Verb& v : kVerbs) {
        if (step.verb != v.name) {
            continue;
        }
        const int n = static_cast<int>(step.args.size());
        if (n < v.minArgs || n > v.maxArgs) {
            *error = "line " + std::to_string(step.line) + ": '" + step.verb + "' takes " +
                     std::to_string(v.minArgs) +
                     (v.maxArgs != v.minArgs ? " to " + std::to_string(v.maxArgs) : "") + " arguments";
            return false;
        }
        for (const std::string& a : step.args) {
            if (v.numeric && !IsInteger(a)) {
                *error = "line " + std::to_string(step.line) + ": '" + a + "' is not a number";
                return false;
            }
        }
        if (step.verb == "tray" && step.args[0] != "rclick" && step.args[0] != "dblclick") {
            *error = "line " + std::to_string(step.line) + ": tray takes rclick or dblclick";
            return false;
        }
        if (step.verb == "expect" && step.args.size() == 3 && !IsComparison(step.args[1])) {
            *error = "line " + std::to_string(step.line) + ": expect compares with ==, !=, >= or <=";
            return false;
        }
        return true;
    }
    *error = "line " + std::to_string(step.line) + ": unknown step '" + step.verb + "'";
    return false;
}

}  // namespace

bool ParseScript(std::istream& in, std::vector<Step>* steps, std::string* error) {
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::istringstream words(text);
        Step step;
        step.line = line;
        if (!(words >> step.verb) || step.verb[0] == '#') {
            continue;
        }
        std::string word;
        while (words >> word) {
            step.args.push_back(word);
        }
        JoinExpectedValue(&step);
        if (!CheckStep(step, error)) {
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

}  // namespace scenario
