// "Now" on Windows: the system's local time as days since 30 December 1899.
#include "platform/Windows.h"
#include "platform/classlib/OleDateTime.h"

namespace {

// Days from 1 January 1970 to a civil date (proleptic Gregorian calendar).
long long DaysFromEpoch(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    long long era = (year >= 0 ? year : year - 399) / 400;
    long long yoe = year - era * 400;
    long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// 1 January 1970 is day 25569 of the OLE calendar.
const double kEpochDays = 25569.0;

}  // namespace

COleDateTime COleDateTime::GetCurrentTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    double seconds = now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
    return COleDateTime(kEpochDays + double(DaysFromEpoch(now.wYear, now.wMonth, now.wDay)) +
                        seconds / 86400.0);
}
