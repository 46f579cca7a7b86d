#include "gui/app/check_date_format.h"

#include <QStringList>

#include "gui/common/app_context.h"
#include "gui/common/dialogs.h"

namespace qw::gui {
namespace {

// The order of the day, month and year fields in a date pattern ("dMy"), and the separator
// between them; empty when the pattern is not three numeric fields.
struct DateOrder {
    QString order;
    QString separator;
};

DateOrder OrderOf(const QString& pattern) {
    DateOrder result;
    QString separatorHere;
    bool inQuote = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))) {
            int run = 1;
            while (i + run < pattern.size() && pattern.at(i + run) == c) ++run;
            // Names of days or months ("ddd", "MMM") are no numeric field.
            if (run >= 3 && c != QLatin1Char('y')) return {};
            if (!result.order.isEmpty()) {
                const QString separator = separatorHere.trimmed();
                if (result.separator.isEmpty()) result.separator = separator;
                if (separator != result.separator) return {};
            }
            result.order += c;
            separatorHere.clear();
            i += run - 1;
        } else if (!result.order.isEmpty()) {
            separatorHere += c;
        }
    }
    return result;
}

}  // namespace

bool ReadsGermanDates(const QLocale& locale) {
    const DateOrder order = OrderOf(locale.dateFormat(QLocale::ShortFormat));
    if (order.order.size() != 3) return false;
    const QStringList parts =
        QStringLiteral("01.01.2005")
            .split(order.separator.isEmpty() ? QStringLiteral("\x01") : order.separator);
    if (parts.size() != 3) return false;
    int day = 0;
    int month = 0;
    int year = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok);
        if (!ok) return false;
        switch (order.order.at(i).toLatin1()) {
            case 'd':
                day = value;
                break;
            case 'M':
                month = value;
                break;
            case 'y':
                year = value;
                break;
            default:
                return false;
        }
    }
    // The text only is a date when the year lands in the year field.
    return year == 2005 && QDate(year, month, day).isValid();
}

bool CheckDateFormat(const QLocale& locale) {
    if (ReadsGermanDates(locale)) return true;
    Dialogs::Get().Message(nullptr, T(TextId::WrongDateFormat), T(TextId::WrongDateFormatTitle),
                           Dialogs::Icon::Warning);
    return false;
}

}  // namespace qw::gui
