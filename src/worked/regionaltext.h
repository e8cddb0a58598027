#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace meshora {

// Dates and times follow the regional settings (numbers never do).

// The time of day in the regional long time format, without a time-zone name.
QString regionalTimeText(const QTime& time, const QLocale& locale = QLocale::system());

// The regional short date, its year always in full (5/7/2024), as the desktop's own dates show it.
QString regionalShortDateText(const QDate& date, const QLocale& locale = QLocale::system());

} // namespace meshora
