// COleDateTime: a moment as days (with the fraction of the day) and a status; the current one comes
// from the backend's clock, so it is virtual on the simulated desktop. Differences of moments are
// exact; the calendar date of "now" is only as good as the clock's origin.
#pragma once

#include <string>

class COleDateTimeSpan {
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    double GetTotalDays() const { return m_span; }
    double GetTotalSeconds() const { return m_span * 86400.0; }
    operator double() const { return m_span; }
    double m_span = 0.0;
};

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(double days) : m_dt(days) {}
    static COleDateTime GetCurrentTime();

    COleDateTimeSpan operator-(const COleDateTime& other) const {
        return COleDateTimeSpan(m_dt - other.m_dt);
    }
    DateTimeStatus GetStatus() const { return m_status; }
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // strftime-like: %H %M %S (time of day), %Y %m %d (date), %%.
    std::string Format(const char* format) const;

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
