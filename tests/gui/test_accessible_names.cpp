// What a screen reader announces for each control: the buttons that show only a picture,
// the fields whose caption stands apart, every control Tab reaches on every tab.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include "gui/difference/frm_tax_year.h"
#include "gui/difference/frm_working_week.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

QString AnnouncedName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
  private slots:
    void init() { ForgetSettings(); }
    void cleanup() { SetAppLanguage(std::nullopt); }

    void pictureButtonsAreNamedInEachLanguage() {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            SetAppLanguage(language);
            Started started;
            QVERIFY(started.ok);
            int pictureButtons = 0;
            for (QPushButton* button : started.window->findChildren<QPushButton*>()) {
                if (!button->text().isEmpty() || button->icon().isNull()) continue;
                ++pictureButtons;
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
                // The tool tip, or a longer name where several buttons share one tool tip.
                QVERIFY2(!AnnouncedName(button).isEmpty(), qPrintable(button->objectName()));
            }
            QVERIFY(pictureButtons > 0);
            const auto* copy =
                started.window->findChild<QPushButton*>(QStringLiteral("cmdDiffToClipboard"));
            QCOMPARE(AnnouncedName(const_cast<QPushButton*>(copy)),
                     language == qw::Language::German ? QStringLiteral("zur Zwischenablage")
                                                      : QStringLiteral("to clipboard"));
        }
    }

    void theMainWindowIsAnnouncedAsAWindowWithItsTitle() {
        SetAppLanguage(qw::Language::German);
        Started started;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(started.window.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("QW Date Calculator v3.5"));
    }

    void resultFieldsAreNamedByTheirLabels() {
        SetAppLanguage(qw::Language::German);
        Started started;
        QVERIFY(started.ok);
        const char* const fields[] = {"txtJahre",
                                      "txtErgebnis",
                                      "txtStunden",
                                      "txtMinuten",
                                      "txtMonate",
                                      "txtWeeks",
                                      "txtQuarters",
                                      "txtHierarchical",
                                      "txtWorkdays",
                                      "txtCalendarWeeks",
                                      "txtCountSaturdays",
                                      "txtCountSundays",
                                      "txtFeiertageErgebnis",
                                      "txtBridgingDaysResult"};
        QSet<QString> names;
        for (const char* name : fields) {
            const QString announced = AnnouncedName(Find<QLineEdit>(started.window.get(), name));
            QVERIFY2(!announced.isEmpty() && announced != QStringLiteral("Ergebnis"), name);
            names.insert(announced);
        }
        QCOMPARE(names.size(), static_cast<qsizetype>(std::size(fields)));
        QCOMPARE(AnnouncedName(Find<QLineEdit>(started.window.get(), "txtWorkdays")),
                 QStringLiteral("Arbeitstage"));
    }

    // On each tab, every control that Tab reaches is announced by a name of its own, so a
    // listener can tell the two date fields, the two counts and the three detail buttons
    // apart. Read-only fields say so and do not claim to be editable.
    void everyTabStopHasADistinctName_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("language");
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            const char* suffix = language == qw::Language::German ? "de" : "en";
            for (const auto& [tab, name] : {std::pair{FrmMain::kDiffTab, "difference"},
                                            {FrmMain::kHolidayTab, "holidays"},
                                            {FrmMain::kCalendarTab, "calendar"},
                                            {FrmMain::kDateInfoTab, "date info"},
                                            {FrmMain::kDeadlineTab, "deadlines"},
                                            {FrmMain::kAboutTab, "about"}}) {
                QTest::addRow("%s, %s", name, suffix)
                    << static_cast<int>(tab) << static_cast<int>(language);
            }
        }
    }
    void everyTabStopHasADistinctName() {
        QFETCH(int, tab);
        QFETCH(int, language);
        SetAppLanguage(static_cast<qw::Language>(language));
        Started started;
        QVERIFY(started.ok);
        started.window->Tabs()->setCurrentIndex(tab);
        QWidget* page = started.window->Tabs()->widget(tab);
        QMap<QString, QString> owners;  // announced name -> object name
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(page) || !(control->focusPolicy() & Qt::TabFocus)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            const QString name = accessible->text(QAccessible::Name).trimmed();
            const QString id = control->objectName().isEmpty()
                                   ? QString::fromLatin1(control->metaObject()->className())
                                   : control->objectName();
            QVERIFY2(!name.isEmpty(), qPrintable(id));
            QVERIFY2(
                !owners.contains(name),
                qPrintable(QStringLiteral("%1 and %2: \"%3\"").arg(owners.value(name), id, name)));
            owners.insert(name, id);
            if (const auto* field = qobject_cast<QLineEdit*>(control);
                field != nullptr && field->isReadOnly()) {
                QVERIFY2(accessible->state().readOnly && !accessible->state().editable,
                         qPrintable(id));
            }
        }
    }

    // The working-week dialog: the weekday boxes by their full names, the two file rows'
    // alike buttons by their row, every other control by its caption.
    void theWorkingWeekDialogNamesEveryControl() {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            SetAppLanguage(language);
            Started started;
            QTest::mouseClick(Find<QPushButton>(&started.tab(), "cmdWorkingWeek"), Qt::LeftButton);
            auto* dialog = qobject_cast<FrmWorkingWeek*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(AnnouncedName(Find<QCheckBox>(dialog, "chkWeekDo")),
                     language == qw::Language::German ? QStringLiteral("Donnerstag")
                                                      : QStringLiteral("Thursday"));
            ExpectEveryControlNamedOnce(dialog);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(AnnouncedName(Find<QPushButton>(dialog, "cmdReloadAbsences")),
                     language == qw::Language::German ? QStringLiteral("Abwesenheiten: Neu laden")
                                                      : QStringLiteral("Absences: Reload"));
            dialog->reject();
        }
    }

    // The tax-year and leave-planner windows, opened from their buttons.
    void theReportWindowsNameEveryControl() {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            SetAppLanguage(language);
            Started started;
            QWidget* taxYear = started.tab().ShowTaxYearWindow();
            ExpectEveryControlNamedOnce(taxYear);
            if (QTest::currentTestFailed()) return;
            started.window->Tabs()->setCurrentIndex(qw::gui::FrmMain::kCalendarTab);
            QTest::mouseClick(Find<QPushButton>(started.window.get(), "cmdPlanLeave"),
                              Qt::LeftButton);
            ExpectEveryControlNamedOnce(Find<QWidget>(started.window.get(), "frmLeavePlanner"));
            if (QTest::currentTestFailed()) return;
        }
    }

  private:
    // Every control Tab reaches in `window` is announced by a name of its own.
    static void ExpectEveryControlNamedOnce(QWidget* window) {
        QVERIFY(window != nullptr);
        QMap<QString, QString> owners;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window) || !(control->focusPolicy() & Qt::TabFocus)) continue;
            const QString name = AnnouncedName(control).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!owners.contains(name),
                     qPrintable(owners.value(name) + QLatin1Char(' ') + control->objectName()));
            owners.insert(name, control->objectName());
        }
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
