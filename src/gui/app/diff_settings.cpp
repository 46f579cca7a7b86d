#include "gui/app/diff_settings.h"

#include <algorithm>
#include <optional>

#include "gui/common/app_context.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/settings_store.h"
#include "gui/difference/diff_tab.h"

namespace qw::gui {
namespace {

const QString kDiffValues = QStringLiteral("DiffValues");
const QString kOptions = QStringLiteral("Options");
// What the count fields of the tab hold.
constexpr int kCountFieldLength = 9;

// A stored number as a tick-box state: 0 unticked, 1 ticked, 2 greyed; nullopt with the
// reason when the box cannot take it.
std::optional<Qt::CheckState> CheckStateOf(const QString& stored, QString& reason) {
    const QString text = stored.trimmed();
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber);
    if (!isNumber) {
        // A number too long for 64 bits is still a number, only too large.
        const QStringView digits = QStringView(text).mid(text.startsWith(u'-') ? 1 : 0);
        const bool tooLong = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                              [](QChar c) { return c.isDigit(); });
        reason = tooLong ? QStringLiteral("6: Overflow") : QStringLiteral("13: Type mismatch");
        return std::nullopt;
    }
    if (value < -32768 || value > 32767) {
        reason = QStringLiteral("6: Overflow");
        return std::nullopt;
    }
    switch (value) {
        case 0:
            return Qt::Unchecked;
        case 1:
            return Qt::Checked;
        case 2:
            return Qt::PartiallyChecked;
        default:
            reason = QStringLiteral("380: Invalid property value");
            return std::nullopt;
    }
}

QString CheckValue(Qt::CheckState state) {
    switch (state) {
        case Qt::Unchecked:
            return QStringLiteral("0");
        case Qt::PartiallyChecked:
            return QStringLiteral("2");
        case Qt::Checked:
            break;
    }
    return QStringLiteral("1");
}

// A stored date into a picker's text; a text that is no date leaves the picker as it is.
void RestoreDate(QString& picker, const QString& stored) {
    if (const auto day = ParseDate(S(stored.trimmed()))) picker = Q(ShortDate(*day));
}

// A mode key: "0" is false, any other number true; anything else leaves the mode alone.
void RestoreMode(DiffMode& mode, DiffMode keyMode, const QString& stored) {
    bool isNumber = false;
    const double value = stored.trimmed().toDouble(&isNumber);
    if (isNumber && value != 0) mode = keyMode;
}

// A picker's date in its short form; a text that is no date as it stands.
QString PickerValue(const QString& picker) {
    const auto day = DateLineEdit::DateOf(picker);
    return day ? Q(ShortDate(*day)) : picker;
}

}  // namespace

QString SettingProblemsText(const QList<SettingProblem>& problems) {
    if (problems.isEmpty()) return QString();
    QString text = T(TextId::SettingsBrokenValues);
    for (const SettingProblem& p : problems) {
        // The stored text is shown short and on one line, however it came into the file.
        QString value = p.value.left(40);
        for (QChar& c : value) {
            if (c.category() == QChar::Other_Control) c = QChar(0xFFFD);
        }
        if (p.value.size() > value.size()) value += QChar(0x2026);
        text += QStringLiteral("\n[%1] %2=\"%3\" (%4) -> \"%5\"")
                    .arg(p.section, p.key, value, p.reason, p.used);
    }
    return text;
}

void RestoreDiffValues(DiffTab& tab, const SettingsStore& store, QList<SettingProblem>& problems) {
    DiffTabValues values = tab.Values();
    const QString today = Q(ShortDate(TodayDay()));
    if (store.Read(kOptions, QStringLiteral("SaveDiffValues"), QStringLiteral("0")) !=
        QStringLiteral("1")) {
        values.startDate = today;
        values.endDate = today;
        tab.SetValues(values);
        return;
    }
    auto read = [&](const char* key, const QString& fallback) {
        return store.Read(kDiffValues, QLatin1String(key), fallback);
    };
    RestoreDate(values.startDate, read("StartDate", today));
    RestoreDate(values.endDate, read("EndDate", today));
    RestoreMode(values.mode, DiffMode::Until, read("Diff1", QStringLiteral("1")));
    RestoreMode(values.mode, DiffMode::Plus, read("Diff2", QStringLiteral("0")));
    RestoreMode(values.mode, DiffMode::Minus, read("Diff3", QStringLiteral("0")));
    // A count is put back as it stands; one longer than its field is refused whole, never
    // cut into a smaller number.
    auto count = [&](const char* key, QString& field) {
        const QString stored = read(key, QStringLiteral("0"));
        if (stored.size() <= kCountFieldLength) {
            field = stored;
            return;
        }
        problems.append({kDiffValues, QLatin1String(key), stored,
                         T(TextId::SettingTooLong).arg(kCountFieldLength), field});
    };
    count("PlusDays", values.plusDays);
    count("MinusDays", values.minusDays);
    values.unit = read("Unit", T(TextId::UnitDays));
    tab.SetValues(values);
}

void RestoreOptions(DiffTab& tab, const SettingsStore& store, QList<SettingProblem>& problems) {
    DiffTabOptions options = tab.Options();
    auto read = [&](const char* key, const QString& fallback) {
        return store.Read(kOptions, QLatin1String(key), fallback);
    };
    // Each box on its own: a value it cannot take gives it the default of its key.
    auto check = [&](const char* key, const char* fallback) {
        const QString stored = read(key, QLatin1String(fallback));
        QString reason;
        if (const auto state = CheckStateOf(stored, reason)) return *state;
        problems.append({kOptions, QLatin1String(key), stored, reason, QLatin1String(fallback)});
        return *CheckStateOf(QLatin1String(fallback), reason);
    };
    options.saveValues = check("SaveDiffValues", "0");
    options.includeStartDate = check("IncludeStartDate", "1");
    options.sixDayWeek = check("SixDayWeek", "0");
    options.pmInWorkdays = check("PMInWorkdays", "0");
    options.subDays = check("SubDays", "0");
    options.onlyHolidaysNotSunday = check("OnlyHolidaysNotSunday", "1");
    const QString subDaysValue = read("SubDaysValue", QStringLiteral("0"));
    if (subDaysValue.size() <= kCountFieldLength) {
        options.subDaysValue = subDaysValue;
    } else {
        problems.append({kOptions, QStringLiteral("SubDaysValue"), subDaysValue,
                         T(TextId::SettingTooLong).arg(kCountFieldLength), QStringLiteral("0")});
        options.subDaysValue = QStringLiteral("0");
    }
    options.fixedStateEntry = read("Land", T(TextId::AllUniform));
    // The law-by-year entry by its code; an unknown code keeps the default entry.
    options.lawCode = read("LawState", QStringLiteral("DE"));
    options.lawByYear = check("LawByYear", "0");
    options.showCalcInfo = check("ShowCalcInfo", "1");
    tab.SetOptions(options);
}

void StoreDiffValues(const DiffTab& tab, SettingsStore& store) {
    if (!tab.KeepsValues()) return;
    const DiffTabValues values = tab.Values();
    auto modeValue = [&values](DiffMode m) {
        return values.mode == m ? QStringLiteral("-1") : QStringLiteral("0");
    };
    store.Write(kDiffValues, QStringLiteral("StartDate"), PickerValue(values.startDate));
    store.Write(kDiffValues, QStringLiteral("EndDate"), PickerValue(values.endDate));
    store.Write(kDiffValues, QStringLiteral("Diff1"), modeValue(DiffMode::Until));
    store.Write(kDiffValues, QStringLiteral("Diff2"), modeValue(DiffMode::Plus));
    store.Write(kDiffValues, QStringLiteral("Diff3"), modeValue(DiffMode::Minus));
    store.Write(kDiffValues, QStringLiteral("PlusDays"), values.plusDays);
    store.Write(kDiffValues, QStringLiteral("MinusDays"), values.minusDays);
    store.Write(kDiffValues, QStringLiteral("Unit"), values.unit);
}

void StoreOptions(const DiffTab& tab, SettingsStore& store) {
    const DiffTabOptions options = tab.Options();
    auto write = [&store](const char* key, const QString& value) {
        store.Write(kOptions, QLatin1String(key), value);
    };
    write("SaveDiffValues", CheckValue(options.saveValues));
    write("IncludeStartDate", CheckValue(options.includeStartDate));
    write("SixDayWeek", CheckValue(options.sixDayWeek));
    write("PMInWorkdays", CheckValue(options.pmInWorkdays));
    write("SubDays", CheckValue(options.subDays));
    write("OnlyHolidaysNotSunday", CheckValue(options.onlyHolidaysNotSunday));
    write("SubDaysValue", options.subDaysValue);
    write("Land", options.fixedStateEntry);
    write("LawByYear", CheckValue(options.lawByYear));
    write("LawState", options.lawCode);
    write("ShowCalcInfo", CheckValue(options.showCalcInfo));
}

}  // namespace qw::gui
