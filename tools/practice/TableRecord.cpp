/*
 * Keeps a running record of a practice table's session and moves it to and from text and files.
 * Note reads the table's stats and current game on each call and rebuilds the whole record from
 * them. Points are the one thing it carries across calls: each game counted as finished since the
 * last call adds the player's score then on the table. FormatRecord writes one "name value" line
 * per field, and ParseRecord reads them back. WriteRecordFile and ReadRecordFile wrap those two
 * around a file.
 */
#include "tools/practice/TableRecord.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace practice {

bool TableRecorder::Note(const Table& table) {
    const TableStats& s = table.Stats();
    const Game& game = table.GetGame();
    // A finished game's score stays on the table until the next one starts, well after the last move.
    while (finishedSeen_ < s.gamesFinished) {
        ++finishedSeen_;
        pointsOfFinished_ += game.Score(kPlayer);
    }
    // A game counts as in play when more have started than finished; only then does the board's
    // score join the total.
    const bool inPlay = s.gamesStarted > s.gamesFinished;
    TableRecord r;
    r.games = s.gamesFinished;
    r.wins = s.gamesWon;
    r.tokens = s.tokensWon;
    // Example: finished games summed to 120 and the game in play stands at 35, giving 155. Between
    // games nothing is added, because that score was already counted when its game finished.
    r.points = pointsOfFinished_ + (inPlay ? game.Score(kPlayer) : 0);
    r.hands = s.handsDealt;
    r.moves = s.playerMoves;
    r.movesByTable = s.playerMovesByTable;
    for (int a : s.answers) {
        r.answers += a;
    }
    r.timeouts = s.timeouts;
    // The two records are compared through their text form, so a difference in any one line counts
    // as a change. The first call compares against the default record.
    const bool changed = FormatRecord(r) != FormatRecord(record_);
    record_ = r;
    return changed;
}

std::string FormatRecord(const TableRecord& r) {
    std::ostringstream out;
    out << "games " << r.games << "\nwins " << r.wins << "\ntokens " << r.tokens << "\npoints " << r.points
        << "\nhands " << r.hands << "\nmoves " << r.moves << "\nmoves-by-table " << r.movesByTable
        << "\nanswers " << r.answers << "\ntimeouts " << r.timeouts << "\n";
    return out.str();
}

bool ParseRecord(const std::string& text, TableRecord& out) {
    std::istringstream in(text);
    std::string name;
    int value = 0;
    bool games = false;
    TableRecord r;
    // Pairs are read until a name or a number fails to read. Unknown names are skipped, and a
    // repeated name keeps its last value.
    while (in >> name >> value) {
        if (name == "games") {
            r.games = value;
            games = true;
        } else if (name == "wins") {
            r.wins = value;
        } else if (name == "tokens") {
            r.tokens = value;
        } else if (name == "points") {
            r.points = value;
        } else if (name == "hands") {
            r.hands = value;
        } else if (name == "moves") {
            r.moves = value;
        } else if (name == "moves-by-table") {
            r.movesByTable = value;
        } else if (name == "answers") {
            r.answers = value;
        } else if (name == "timeouts") {
            r.timeouts = value;
        }
    }
    // `out` is left untouched unless a games line was found. Fields missing from the text stay 0.
    if (games) {
        out = r;
    }
    return games;
}

bool WriteRecordFile(const TableRecord& record, const std::string& path) {
    const std::string temporary = path + ".new";
    {
        // The stream closes at the end of this block, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << FormatRecord(record);
        if (!out.flush()) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool ReadRecordFile(const std::string& path, TableRecord& out) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Whether the file opened is checked after reading.
    return in.is_open() && ParseRecord(text.str(), out);
}

}  // namespace practice
