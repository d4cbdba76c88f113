// Builds ScreenStrings for engine tests and benchmarks: 68 characters, '.' everywhere, with the parts a
// case needs filled in by name instead of by position.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

class ScreenText {
public:
    ScreenText() : text_(68, '.') {}

    // Fills the hand slots from slot 0 in order; ".." leaves a slot empty.
    ScreenText& Hand(std::initializer_list<const char*> tiles) {
        std::size_t pos = 0;
        for (const char* tile : tiles) {
            text_[pos] = tile[0];
            text_[pos + 1] = tile[1];
            pos += 2;
        }
        return *this;
    }
    // Left, top, right, bottom end characters, then their count flags ("Y.Y." counts left and right).
    ScreenText& Ends(const char* ends, const char* counts = "YYYY") {
        text_.replace(44, 4, ends);
        text_.replace(57, 4, counts);
        return *this;
    }
    ScreenText& FirstTile(std::size_t pos, const char* tile) {
        text_[pos] = tile[0];
        text_[pos + 1] = tile[1];
        return *this;
    }
    // The player's turn with the panel of open ends shown.
    ScreenText& MyTurn() {
        text_[48] = 'X';
        text_[43] = 'D';
        return *this;
    }
    ScreenText& Set(std::size_t pos, char c) {
        text_[pos] = c;
        return *this;
    }
    const std::string& str() const { return text_; }
    operator std::string() const { return text_; }

private:
    std::string text_;
};
