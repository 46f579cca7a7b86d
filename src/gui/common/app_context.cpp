#include "gui/common/app_context.h"

#include <QGuiApplication>
#include <QLocale>

#include "engine/core/version.h"

namespace qw::gui {
namespace {

std::optional<Language> g_language;
std::optional<QDateTime> g_now;

}  // namespace

void SetApplicationIdentity() {
    QGuiApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    QGuiApplication::setOrganizationName(QString::fromUtf8(kAppTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.QWDateCalc"));
}

Language AppLanguage() {
    if (g_language) return *g_language;
    return QLocale::system().language() == QLocale::German ? Language::German : Language::English;
}

void SetAppLanguage(std::optional<Language> language) {
    g_language = language;
}

QString T(TextId id) {
    return Q(Text(id, AppLanguage()));
}
QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
std::string S(const QString& text) {
    return text.toStdString();
}

QDateTime Now() {
    return g_now ? *g_now : QDateTime::currentDateTime();
}
QDate Today() {
    return Now().date();
}
Day TodayDay() {
    return DayFromQDate(Today());
}
void SetNowForTesting(std::optional<QDateTime> now) {
    g_now = std::move(now);
}

Day DayFromQDate(const QDate& date) {
    return DayFromYmd(Year{date.year()}, Month{date.month()}, date.day());
}
QDate QDateFromDay(Day day) {
    const Ymd ymd = YmdFromDay(day);
    return QDate(ymd.year, ymd.month, ymd.day);
}

}  // namespace qw::gui
