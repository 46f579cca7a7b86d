#pragma once
// What every window of the program shares: the language of the texts, the clock, the
// modal dialogs and the main window's one save dialog memory.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"

namespace qw::gui {

// The application's name and organisation (both the title, which places the settings
// file) and its desktop entry; call once after the QApplication exists.
void SetApplicationIdentity();

// German when the user's interface language is German, English otherwise. Tests set it.
Language AppLanguage();
void SetAppLanguage(std::optional<Language> language);  // nullopt: follow the system

// A catalogue text in the active language.
QString T(TextId id);
QString Q(std::string_view utf8);
std::string S(const QString& text);

// The one clock of the front end; tests freeze it.
QDateTime Now();
QDate Today();
Day TodayDay();
void SetNowForTesting(std::optional<QDateTime> now);

Day DayFromQDate(const QDate& date);
QDate QDateFromDay(Day day);

}  // namespace qw::gui
