/*
 * Splits a day count into time of day and calendar date for COleDateTime. The fraction of the day
 * becomes whole seconds, the whole days become a Gregorian date, and Format joins the chosen
 * fields into a string.
 */
#include "platform/classlib/OleDateTime.h"

#include <cmath>
#include <cstdio>

namespace {

// Seconds into the day, rounded to the nearest second.
long SecondsOfDay(double days) {
    // floor keeps the fraction positive before day 0: -0.25 days gives 0.75, which is 18:00.
    double fraction = days - std::floor(days);
    long seconds = std::lround(fraction * 86400.0);
    // A fraction that rounds up to a whole day (0.999999 gives 86399.91, rounded to 86400) counts
    // as second 0.
    return seconds >= 86400 ? 0 : seconds;
}

// The civil date of a day number (days from 1 March 0000 in the proleptic Gregorian calendar).
void CivilDate(double days, int& year, int& month, int& day) {
    long long z = (long long)std::floor(days) - 2 + 693901;  // day 0 (1899-12-30) as days from 0000-03-01
    // 146097 days make 400 Gregorian years; shifting negative z down makes the division round
    // toward minus infinity, so doe stays in 0..146096.
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    // Months count from March (mp 0), so the leap day falls last; mp 10 and 11 are January and
    // February, which belong to the next year.
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

int COleDateTime::GetHour() const {
    return int(SecondsOfDay(m_dt) / 3600);
}

int COleDateTime::GetMinute() const {
    return int(SecondsOfDay(m_dt) / 60 % 60);
}

int COleDateTime::GetSecond() const {
    return int(SecondsOfDay(m_dt) % 60);
}

std::string COleDateTime::Format(const char* format) const {
    std::string out;
    int year = 0, month = 0, day = 0;
    CivilDate(m_dt, year, month, day);
    char field[16];
    for (const char* p = format; p && *p; ++p) {
        // A lone % at the end is copied as it is; after %, an unknown letter (and % itself) is
        // printed as that character.
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
            case 'H':
                std::snprintf(field, sizeof(field), "%02d", GetHour());
                break;
            case 'M':
                std::snprintf(field, sizeof(field), "%02d", GetMinute());
                break;
            case 'S':
                std::snprintf(field, sizeof(field), "%02d", GetSecond());
                break;
            case 'Y':
                std::snprintf(field, sizeof(field), "%04d", year);
                break;
            case 'm':
                std::snprintf(field, sizeof(field), "%02d", month);
                break;
            case 'd':
                std::snprintf(field, sizeof(field), "%02d", day);
                break;
            default:
                std::snprintf(field, sizeof(field), "%c", *p);
                break;
        }
        out += field;
    }
    return out;
}
