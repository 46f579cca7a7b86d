// "Arbeitswoche …": the person's own working week, set in its dialog as a user sets it, and
// what follows from it: the working days of the difference tab, the line that says so, the
// report, the settings, the planner's way into it.

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>

#include "gui/difference/frm_working_week.h"
#include "gui/planner/frm_leave_planner.h"
#include "main_window_fixture.h"
#include "support/keyboard_user.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

// The dialog that is open now; the test fails when none is.
FrmWorkingWeek* OpenDialog() {
    auto* dialog = qobject_cast<FrmWorkingWeek*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) return nullptr;
    return dialog;
}

FrmWorkingWeek* OpenByClick(Started& started) {
    QTest::mouseClick(Find<QPushButton>(&started.tab(), "cmdWorkingWeek"), Qt::LeftButton);
    return OpenDialog();
}

void Untick(FrmWorkingWeek* dialog, const char* box) {
    auto* check = Find<QCheckBox>(dialog, box);
    if (check->isChecked()) ClickOn(check);
}

// Half days as typed, a closing range typed into its two fields and added with Enter.
void FillDialog(FrmWorkingWeek* dialog, const QString& halfDays, const QString& closingFrom,
                const QString& closingTo) {
    TypeInto(Find<QLineEdit>(dialog, "txtHalfDays"), halfDays);
    if (!closingFrom.isEmpty()) {
        TypeInto(Find<QLineEdit>(dialog, "txtClosingFrom"), closingFrom);
        TypeInto(Find<QLineEdit>(dialog, "txtClosingTo"), closingTo);
        Press(Qt::Key_Return);
    }
}

void PressOk(FrmWorkingWeek* dialog) {
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdWorkingWeekOk"), Qt::LeftButton);
    QApplication::processEvents();
}

// The whole line: a long one is shortened with "…" on the screen and whole in its tool tip.
QString ActiveLine(Started& started) {
    auto* line = Find<QLabel>(&started.tab(), "lblWorkingWeekActive");
    return line->isVisibleTo(&started.tab()) ? line->toolTip() : QString();
}

QString WriteFile(const char* name, const QByteArray& content) {
    QString path = TestDir() + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

struct BayernWindow : Started {
    BayernWindow() {
        ChooseFromList(Find<QComboBox>(&tab(), "cboHolidayRestriction"), QStringLiteral("Bayern"));
    }
    QString Workdays2026() {
        Calculate(QStringLiteral("01.01.2026"), QStringLiteral("31.12.2026"));
        return Field("txtWorkdays");
    }
};

}  // namespace

class TestWorkingWeek : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        ForgetSettings();
        SetAppLanguage(qw::Language::German);
    }
    void cleanup() { SetAppLanguage(std::nullopt); }

    void opensByClickAndByKeyboardWithTheTabsWeek() {
        Started started;
        FrmWorkingWeek* dialog = OpenByClick(started);
        QVERIFY(dialog != nullptr);
        for (const char* box : {"chkWeekMo", "chkWeekDi", "chkWeekMi", "chkWeekDo", "chkWeekFr"})
            QVERIFY2(Find<QCheckBox>(dialog, box)->isChecked(), box);
        QVERIFY(!Find<QCheckBox>(dialog, "chkWeekSa")->isChecked());
        Press(Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(started.tab().WorkingWeek().IsEmpty());

        // The six-day week ticks Saturday; Tab and Space open the dialog as well.
        ClickOn(Find<QCheckBox>(&started.tab(), "chkSixDayWeek"));
        QVERIFY(TabInto(Find<QPushButton>(&started.tab(), "cmdWorkingWeek")));
        Press(Qt::Key_Space);
        dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(Find<QCheckBox>(dialog, "chkWeekSa")->isChecked());
        QVERIFY(!Find<QCheckBox>(dialog, "chkWeekSo")->isChecked());
        // OK with the tab's own week gives no week of the person's own.
        PressOk(dialog);
        QVERIFY(!started.tab().WorkingWeek().week);
        QCOMPARE(ActiveLine(started), QString());
    }

    // Bayern 2026 (01.01. a Thursday, so 53 Thursdays): Monday to Friday has 261 days, 9 of
    // them holidays (01.01., 06.01., 03.04., 06.04., 01.05., 14.05., 25.05., 04.06., 25.12.),
    // 252 working days. Monday to Thursday has 52+52+52+53 = 209 days, 6 of them holidays
    // (01.01., 06.01., 06.04., 14.05., 25.05., 04.06.), 203 working days. The closing days
    // 28.-30.12. (Monday to Wednesday) take 3; 24.12. and 31.12. are Thursdays, half each.
    void workingDaysFollowThePattern_data() {
        QTest::addColumn<bool>("untickFriday");
        QTest::addColumn<QString>("halfDays");
        QTest::addColumn<QString>("closingFrom");
        QTest::addColumn<QString>("closingTo");
        QTest::addColumn<QString>("workdays");
        QTest::newRow("Mo-Do, two half days, closed 28.-30.12.") << true << "24.12., 31.12."
                                                                 << "28.12.2026"
                                                                 << "30.12.2026"
                                                                 << "199";
        QTest::newRow("Mo-Do, one half day") << true << "24.12."
                                             << ""
                                             << ""
                                             << "202,5";
        QTest::newRow("Mo-Fr, an exact half day and one closing day") << false << "31.12.2026"
                                                                      << "28.12.2026"
                                                                      << ""
                                                                      << "250,5";
    }
    void workingDaysFollowThePattern() {
        QFETCH(bool, untickFriday);
        QFETCH(QString, halfDays);
        QFETCH(QString, closingFrom);
        QFETCH(QString, closingTo);
        QFETCH(QString, workdays);
        BayernWindow started;
        QCOMPARE(started.Workdays2026(), QStringLiteral("252"));
        FrmWorkingWeek* dialog = OpenByClick(started);
        QVERIFY(dialog != nullptr);
        if (untickFriday) Untick(dialog, "chkWeekFr");
        FillDialog(dialog, halfDays, closingFrom, closingTo);
        PressOk(dialog);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // OK recalculates at once.
        QCOMPARE(started.Field("txtWorkdays"), workdays);
        QCOMPARE(started.tab().WorkingWeek().week.has_value(), untickFriday);
        QVERIFY(started.tab().CurrentHolidayChoice().pattern != nullptr);
    }

    void aFaultKeepsTheDialogAndTheOldPattern_data() {
        QTest::addColumn<QString>("halfDays");
        QTest::addColumn<QString>("closingFrom");
        QTest::addColumn<QString>("closingTo");
        QTest::addColumn<bool>("emptyWeek");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("field");
        QTest::newRow("31.02.") << "24.12., 31.02."
                                << ""
                                << "" << false
                                << "Halbe Tage: Kein gültiger Tag (TT.MM. oder TT.MM.JJJJ): 31.02."
                                << "txtHalfDays";
        QTest::newRow("reversed range")
            << ""
            << "30.12.2026"
            << "28.12.2026" << false
            << "Betriebsruhe: Das Ende liegt vor dem Anfang: 30.12.2026..28.12.2026"
            << "txtClosingTo";
        QTest::newRow("no date") << ""
                                 << "31.02.2026"
                                 << "" << false
                                 << "Betriebsruhe: Kein gültiger Zeitraum "
                                    "(TT.MM.JJJJ..TT.MM.JJJJ): 31.02.2026"
                                 << "txtClosingFrom";
        QTest::newRow("empty week")
            << ""
            << ""
            << "" << true << "Arbeitstage: Mindestens ein Wochentag muss ein Arbeitstag sein"
            << "chkWeekMo";
    }
    void aFaultKeepsTheDialogAndTheOldPattern() {
        QFETCH(QString, halfDays);
        QFETCH(QString, closingFrom);
        QFETCH(QString, closingTo);
        QFETCH(bool, emptyWeek);
        QFETCH(QString, fault);
        QFETCH(QString, field);
        BayernWindow started;
        FrmWorkingWeek* dialog = OpenByClick(started);
        Untick(dialog, "chkWeekFr");
        PressOk(dialog);
        const QString before = started.Workdays2026();
        QCOMPARE(before, QStringLiteral("203"));
        const WorkingWeekChoice old = started.tab().WorkingWeek();

        dialog = OpenByClick(started);
        QVERIFY(dialog != nullptr);
        QVERIFY(!Find<QCheckBox>(dialog, "chkWeekFr")->isChecked());  // the pattern in force
        if (emptyWeek) {
            for (const char* box : {"chkWeekMo", "chkWeekDi", "chkWeekMi", "chkWeekDo"})
                Untick(dialog, box);
        }
        FillDialog(dialog, halfDays, closingFrom, closingTo);
        if (closingFrom.isEmpty() || field == QLatin1String("txtClosingFrom")) PressOk(dialog);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        auto* faultLine = Find<QLabel>(dialog, "lblWorkingWeekFault");
        QVERIFY(faultLine->isVisible());
        QCOMPARE(faultLine->text(), fault);
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
        QCOMPARE(QApplication::focusWidget()->accessibleDescription(), fault);
        // OK again changes nothing; Cancel leaves the old pattern in force.
        PressOk(dialog);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdWorkingWeekCancel"), Qt::LeftButton);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(started.tab().WorkingWeek() == old);
        QCOMPARE(started.Workdays2026(), before);
    }

    void theActiveLineAndTheReportNameThePattern() {
        Started started;
        started.Calculate(QStringLiteral("01.01.2026"), QStringLiteral("31.12.2026"));
        QCOMPARE(ActiveLine(started), QString());
        QTest::mouseClick(Find<QPushButton>(&started.tab(), "cmdDiffToClipboard"), Qt::LeftButton);
        const QString plain = QApplication::clipboard()->text();

        FrmWorkingWeek* dialog = OpenByClick(started);
        Untick(dialog, "chkWeekFr");
        FillDialog(dialog, QStringLiteral("24.12., 31.12."), QStringLiteral("28.12.2026"),
                   QStringLiteral("30.12.2026"));
        PressOk(dialog);
        const QString line =
            QStringLiteral("Eigene Arbeitswoche: Mo–Do, 2 halbe Tage, 1× Betriebsruhe");
        QCOMPARE(ActiveLine(started), line);
        auto* label = Find<QLabel>(&started.tab(), "lblWorkingWeekActive");
        QCOMPARE(label->accessibleName(), line);
        QCOMPARE(Find<QPushButton>(&started.tab(), "cmdWorkingWeek")->accessibleDescription(),
                 line);
        QTest::mouseClick(Find<QPushButton>(&started.tab(), "cmdDiffToClipboard"), Qt::LeftButton);
        const QString withPattern = QApplication::clipboard()->text();
        QVERIFY(withPattern.endsWith(QStringLiteral("\r\n") + line));

        // "Zurücksetzen" and OK: no pattern, no line, the report as it was.
        dialog = OpenByClick(started);
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdWorkingWeekReset"), Qt::LeftButton);
        QVERIFY(Find<QCheckBox>(dialog, "chkWeekFr")->isChecked());
        QCOMPARE(Find<QLineEdit>(dialog, "txtHalfDays")->text(), QString());
        QCOMPARE(Find<QListWidget>(dialog, "lvwClosing")->count(), 0);
        PressOk(dialog);
        QVERIFY(started.tab().WorkingWeek().IsEmpty());
        QVERIFY(started.tab().CurrentHolidayChoice().pattern == nullptr);
        QCOMPARE(ActiveLine(started), QString());
        QTest::mouseClick(Find<QPushButton>(&started.tab(), "cmdDiffToClipboard"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), plain);
    }

    void closingRangesAreAddedAndRemovedByKeyboard() {
        Started started;
        FrmWorkingWeek* dialog = OpenByClick(started);
        auto* list = Find<QListWidget>(dialog, "lvwClosing");
        FillDialog(dialog, QString(), QStringLiteral("28.12.2026"), QStringLiteral("30.12.2026"));
        TypeInto(Find<QLineEdit>(dialog, "txtClosingFrom"), QStringLiteral("02.01.2027"));
        QVERIFY(TabInto(Find<QPushButton>(dialog, "cmdClosingAdd")));
        Press(Qt::Key_Space);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("28.12.2026..30.12.2026"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("02.01.2027"));
        ClickOn(list->viewport(), list->visualItemRect(list->item(0)).center());
        Press(Qt::Key_Delete);
        QCOMPARE(list->count(), 1);
        // A range typed but not added counts at OK.
        TypeInto(Find<QLineEdit>(dialog, "txtClosingFrom"), QStringLiteral("05.01.2027"));
        PressOk(dialog);
        const std::vector<qw::DayRange> closing = started.tab().WorkingWeek().closing;
        QCOMPARE(closing.size(), std::size_t{2});
        QCOMPARE(closing[1].first, qw::ParseDateOrThrow("05.01.2027"));
    }

    void filesAreReadAndTheirFaultsNamed_data() {
        QTest::addColumn<QByteArray>("content");  // "<missing>": no file; "<folder>": a folder
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("refused");
        QTest::newRow("good") << QByteArray(
                                     "\xEF\xBB\xBF# Urlaub\r\n03.08.2026..14.08.2026;Sommer\r\n"
                                     "\r\n24.12.2026\r\n10.08.2026..11.08.2026\r\n")
                              << "3 Einträge gelesen, 13 Tage" << false;
        QTest::newRow("empty") << QByteArray() << "0 Einträge gelesen, 0 Tage" << false;
        QTest::newRow("malformed line")
            << QByteArray("03.08.2026;Sommer\n\n31.02.2026;Falsch\n")
            << "Zeile 3: Kein Datum (TT.MM.JJJJ, JJJJ-MM-TT oder von..bis): 31.02.2026" << true;
        QTest::newRow("reversed") << QByteArray("14.08.2026..03.08.2026\n")
                                  << "Zeile 1: Das Ende liegt vor dem Beginn: "
                                     "14.08.2026..03.08.2026"
                                  << true;
        QTest::newRow("too large")
            << QByteArray(10 * 1024 * 1024 + 1, '\n') << "Die Datei ist größer als 10 MB" << true;
        QTest::newRow("calendar")
            << QByteArray(
                   "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260818\r\n"
                   "RRULE:FREQ=WEEKLY;BYDAY=TU,TH;COUNT=4\r\nSUMMARY:Kurs\r\nEND:VEVENT\r\n"
                   "END:VCALENDAR\r\n")
            << "4 Einträge gelesen, 4 Tage" << false;
        QTest::newRow("missing")
            << QByteArray("<missing>")
            << "Die Datei konnte nicht gelesen werden (Datei oder Verzeichnis nicht gefunden)"
            << true;
        QTest::newRow("folder") << QByteArray("<folder>")
                                << "Die Datei konnte nicht gelesen werden (ist ein Ordner)" << true;
    }
    void filesAreReadAndTheirFaultsNamed() {
        QFETCH(QByteArray, content);
        QFETCH(QString, status);
        QFETCH(bool, refused);
        QString path = TestDir() + QStringLiteral("/absences.csv");
        QFile::remove(path);
        if (content == "<folder>") {
            path = TestDir();
        } else if (content != "<missing>") {
            path = WriteFile("absences.csv", content);
        }
        Started started;
        started.dialogs.openAnswers.push_back(path);
        FrmWorkingWeek* dialog = OpenByClick(started);
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdChooseAbsences"), Qt::LeftButton);
        QCOMPARE(started.dialogs.Count(QStringLiteral("open")), 1);
        QCOMPARE(Find<QLineEdit>(dialog, "txtAbsencesFile")->text(), path);
        QCOMPARE(Find<QLabel>(dialog, "lblAbsencesStatus")->text(), status);
        PressOk(dialog);
        QCOMPARE(QApplication::activeModalWidget() == dialog, refused);
        if (refused) {
            QCOMPARE(Find<QLabel>(dialog, "lblWorkingWeekFault")->text(),
                     QStringLiteral("Abwesenheiten: ") + status);
            QVERIFY(started.tab().WorkingWeek().IsEmpty());
            return;
        }
        QCOMPARE(started.tab().WorkingWeek().absences.path, path);
        QVERIFY(ActiveLine(started).endsWith(QStringLiteral("Abwesenheiten aus absences.csv")));
    }

    void reloadReadsTheFileAgain() {
        const QString path = WriteFile("home.csv", "03.08.2026\n");
        Started started;
        started.dialogs.openAnswers.push_back(path);
        FrmWorkingWeek* dialog = OpenByClick(started);
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdChooseHomeOffice"), Qt::LeftButton);
        auto* status = Find<QLabel>(dialog, "lblHomeOfficeStatus");
        QCOMPARE(status->text(), QStringLiteral("1 Eintrag gelesen, 1 Tag"));
        WriteFile("home.csv", "03.08.2026..07.08.2026\n10.08.2026\n");
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdReloadHomeOffice"), Qt::LeftButton);
        QCOMPARE(status->text(), QStringLiteral("2 Einträge gelesen, 6 Tage"));
        PressOk(dialog);
        QCOMPARE(started.tab().WorkingWeek().homeOffice.events.size(), std::size_t{2});
    }

    void thePatternSurvivesARestartAndAFileThatIsGone() {
        const QString path = WriteFile("urlaub.csv", "03.08.2026..14.08.2026;Sommer\n");
        const QString line = QStringLiteral(
            "Eigene Arbeitswoche: Mo–Do, 2 halbe Tage, 1× Betriebsruhe, Abwesenheiten aus "
            "urlaub.csv");
        WorkingWeekChoice chosen;
        {
            BayernWindow started;
            started.dialogs.openAnswers.push_back(path);
            FrmWorkingWeek* dialog = OpenByClick(started);
            Untick(dialog, "chkWeekFr");
            FillDialog(dialog, QStringLiteral("24.12., 15.08.2026"), QStringLiteral("28.12.2026"),
                       QStringLiteral("30.12.2026"));
            QTest::mouseClick(Find<QPushButton>(dialog, "cmdChooseAbsences"), Qt::LeftButton);
            PressOk(dialog);
            chosen = started.tab().WorkingWeek();
            QCOMPARE(ActiveLine(started), line);
            started.window->close();
        }
        QCOMPARE(ReadSetting("WorkingWeek", "Week"), QStringLiteral("1111000"));
        QCOMPARE(ReadSetting("WorkingWeek", "HalfDays"), QStringLiteral("24.12., 15.08.2026"));
        QCOMPARE(ReadSetting("WorkingWeek", "Closing"), QStringLiteral("28.12.2026..30.12.2026"));
        QCOMPARE(ReadSetting("WorkingWeek", "AbsencesFile"), path);
        // Never chosen, never written.
        QCOMPARE(ReadSetting("WorkingWeek", "HomeOfficeFile"), QStringLiteral("<missing>"));
        {
            Started started;
            QVERIFY(started.tab().WorkingWeek() == chosen);
            QCOMPARE(ActiveLine(started), line);
            QCOMPARE(started.dialogs.Count(QStringLiteral("message")), 0);
        }
        // The file is gone by the next start: the rest stays, and the line says so.
        QFile::remove(path);
        {
            Started started;
            const WorkingWeekChoice& restored = started.tab().WorkingWeek();
            QVERIFY(restored.week == chosen.week);
            QVERIFY(restored.closing == chosen.closing);
            QVERIFY(restored.absences.IsUnread());
            QVERIFY(ActiveLine(started).endsWith(
                QStringLiteral("1× Betriebsruhe, urlaub.csv konnte nicht gelesen werden")));
        }
    }

    void unusedSectionIsNotWrittenAndABrokenValueIsNamed() {
        {
            Started started;
            started.window->close();
        }
        QCOMPARE(ReadSetting("WorkingWeek", "Week"), QStringLiteral("<missing>"));
        WriteSettings({{"WorkingWeek", "Week", "Mo-Xy"}, {"WorkingWeek", "HalfDays", "24.12."}});
        {
            Started started;
            QVERIFY(started.ok);
            QCOMPARE(started.dialogs.Count(QStringLiteral("message")), 1);
            QVERIFY(started.dialogs.shown.back().text.contains(QStringLiteral(
                "[WorkingWeek] Week=\"Mo-Xy\" (Unbekannter Wochentag: Mo-Xy) -> \"\"")));
            QVERIFY(!started.tab().WorkingWeek().week);
            QCOMPARE(started.tab().WorkingWeek().halfDays.recurring.size(), std::size_t{1});
            started.window->close();
        }
        QCOMPARE(ReadSetting("WorkingWeek", "Week"), QString());
    }

    void thePlannerOpensTheDialogAndTakesHalfLeaveDays() {
        Started started;
        started.window->Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        QTest::mouseClick(Find<QPushButton>(started.window.get(), "cmdPlanLeave"), Qt::LeftButton);
        auto* planner = Find<FrmLeavePlanner>(started.window.get(), "frmLeavePlanner");
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QTest::mouseClick(Find<QPushButton>(planner, "cmdPlanWorkingWeek"), Qt::LeftButton);
        FrmWorkingWeek* dialog = OpenDialog();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(planner));
        Untick(dialog, "chkWeekFr");
        PressOk(dialog);
        QVERIFY(started.tab().CurrentHolidayChoice().pattern != nullptr);

        for (const auto& [days, refused] : {std::pair{"10,5", false},
                                            {"10.5", false},
                                            {"60", false},
                                            {"0,0", false},
                                            {"10,3", true},
                                            {"60,5", true},
                                            {"10,", true},
                                            {",5", true}}) {
            const int before = started.dialogs.Count(QStringLiteral("message"));
            TypeInto(Find<QLineEdit>(planner, "txtPlanDays"), QString::fromLatin1(days));
            QTest::mouseClick(Find<QPushButton>(planner, "cmdPlanCalculate"), Qt::LeftButton);
            QCOMPARE(started.dialogs.Count(QStringLiteral("message")) - before, refused ? 1 : 0);
            if (refused) {
                QCOMPARE(started.dialogs.shown.back().text,
                         QStringLiteral("Bitte 0 bis 60 Urlaubstage eingeben!"));
            }
        }
    }
};

QTEST_MAIN(TestWorkingWeek)
#include "test_working_week.moc"
