#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "engine/core/windows1252.h"
#include "gui/app/calendar_tab.h"
#include "gui/deadline/deadline_tab.h"
#include "main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

struct DeadlineWindow : Started {
    DeadlineWindow() {
        window->Tabs()->setCurrentIndex(FrmMain::kDeadlineTab);
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    bool exposed = false;
    QWidget* tab() { return window->deadlineTab(); }
    QLineEdit* start() { return Find<QLineEdit>(tab(), "txtDeadlineStart"); }
    QLineEdit* count() { return Find<QLineEdit>(tab(), "txtDeadlineCount"); }
    QComboBox* unit() { return Find<QComboBox>(tab(), "cboDeadlineUnit"); }
    QComboBox* region() { return Find<QComboBox>(tab(), "cboDeadlineRegion"); }
    QString end() { return Find<QLineEdit>(tab(), "txtDeadlineEnd")->text(); }
    QString moved() { return Find<QLabel>(tab(), "lblDeadlineMoved")->text(); }
    QString steps() { return Find<QPlainTextEdit>(tab(), "txtDeadlineSteps")->toPlainText(); }

    // Chooses an entry of a selector with the keyboard, as a user would.
    void Choose(QComboBox* box, const QString& text) {
        box->setFocus();
        const int target = box->findText(text);
        if (target < 0) qFatal("no entry %s", qPrintable(text));
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < target; ++i) QTest::keyClick(box, Qt::Key_Down);
    }
    // Fills the inputs and presses "Berechnen".
    void Calculate(const QString& date, const QString& n, int unitIndex, const QString& place) {
        TypeInto(start(), date);
        TypeInto(count(), n);
        Choose(unit(), unit()->itemText(unitIndex));
        Choose(region(), place);
        QTest::mouseClick(Find<QPushButton>(tab(), "cmdCalcDeadline"), Qt::LeftButton);
    }
};

}  // namespace

class TestDeadlineTab : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }
    void cleanup() { SetAppLanguage(std::nullopt); }

    void reformationstagMovesTheEndInHamburgOnly() {
        DeadlineWindow w;
        QVERIFY(w.ok && w.exposed);
        QCOMPARE(w.window->Tabs()->tabText(FrmMain::kDeadlineTab), QStringLiteral("Fristen"));
        QVERIFY(w.start()->hasFocus());
        w.Calculate(QStringLiteral("24.10.2025"), QStringLiteral("1"), 1,
                    QStringLiteral("Hamburg"));
        QCOMPARE(w.end(), QStringLiteral("Montag, 03. November 2025"));
        QCOMPARE(w.moved(),
                 QStringLiteral("Verschoben, rechnerisches Ende: Freitag, 31. Oktober 2025"));
        QCOMPARE(Find<QLabel>(w.tab(), "lblDeadlineMoved")->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        QVERIFY(w.steps().contains(
            QStringLiteral("Freitag, 31.10.2025 ist kein Werktag (Reformationstag).")));

        // Enter on the selector calculates, as on the fields.
        w.Choose(w.region(), QStringLiteral("Bayern"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.end(), QStringLiteral("Freitag, 31. Oktober 2025"));
        QCOMPARE(w.moved(), QString());
        QVERIFY(w.dialogs.shown.empty());
    }

    void englishShowsTheSameWithItsOwnTexts() {
        SetAppLanguage(qw::Language::English);
        DeadlineWindow w;
        QCOMPARE(w.window->Tabs()->tabText(FrmMain::kDeadlineTab), QStringLiteral("Deadlines"));
        w.Calculate(QStringLiteral("24.10.2025"), QStringLiteral("1"), 1,
                    QStringLiteral("Hamburg"));
        QCOMPARE(w.end(), QStringLiteral("Monday, 03 November 2025"));
        QVERIFY(w.moved().startsWith(QStringLiteral("Moved, computed end:")));
        QVERIFY(w.steps().contains(QStringLiteral("is no working day (Saturday).")));
    }

    void badInputGetsAMessageAndLeavesNoStaleResult() {
        DeadlineWindow w;
        w.Calculate(QStringLiteral("24.10.2025"), QStringLiteral("1"), 1,
                    QStringLiteral("Hamburg"));
        QVERIFY(!w.end().isEmpty());

        TypeInto(w.start(), QStringLiteral("31.02.2025"));
        QTest::keyClick(w.start(), Qt::Key_Return);
        QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 1);
        QCOMPARE(w.dialogs.shown.back().text, QStringLiteral("Kein gültiges Datum"));
        QVERIFY(w.start()->hasFocus());

        TypeInto(w.start(), QStringLiteral("24.10.2025"));
        TypeInto(w.count(), QStringLiteral("0"));
        QTest::keyClick(w.count(), Qt::Key_Return);
        QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 2);
        QVERIFY(w.dialogs.shown.back().text.startsWith(QStringLiteral("Bitte eine ganze Zahl")));

        // Letters never reach the count.
        TypeInto(w.count(), QStringLiteral("x"));
        QCOMPARE(w.count()->text(), QString());

        // An end past 31.12.9999 says which limit it crossed.
        TypeInto(w.start(), QStringLiteral("28.12.9999"));
        TypeInto(w.count(), QStringLiteral("1"));
        QTest::keyClick(w.count(), Qt::Key_Return);
        QCOMPARE(w.dialogs.shown.back().text,
                 QStringLiteral("Das Ergebnis läge außerhalb von 01.01.0100 bis 31.12.9999!"));

        // Nothing of the earlier result is left to copy, save or put in a calendar.
        QCOMPARE(w.end(), QString());
        QCOMPARE(w.steps(), QString());
        for (const char* name : {"cmdDeadlineToClipboard", "cmdSaveDeadline", "cmdDeadlineIcs"}) {
            QVERIFY2(!Find<QAbstractButton>(w.tab(), name)->isEnabled(), name);
        }
    }

    void changingAnyInputClearsTheResult() {
        DeadlineWindow w;
        w.Calculate(QStringLiteral("25.11.2024"), QStringLiteral("1"), 2,
                    QStringLiteral("Alle Länder gemeinsam"));
        QCOMPARE(w.end(), QStringLiteral("Freitag, 27. Dezember 2024"));
        QCOMPARE(Find<QLineEdit>(w.tab(), "txtDeadlineReminder")->text(),
                 QStringLiteral("Freitag, 20. Dezember 2024"));
        QVERIFY(Find<QAbstractButton>(w.tab(), "cmdDeadlineIcs")->isEnabled());

        // A key typed into the count field, as a user would.
        w.count()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(w.end(), QString());
        QVERIFY(!Find<QAbstractButton>(w.tab(), "cmdDeadlineToClipboard")->isEnabled());

        // A tick box toggled by the space bar clears it as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w.end().isEmpty());
        auto* posted = Find<QCheckBox>(w.tab(), "chkPosted");
        posted->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(posted->isChecked());
        QCOMPARE(w.end(), QString());
    }

    void everyModeIsOffered() {
        DeadlineWindow w;
        // Counted back: four weeks to 31.03.2026 must be received by 03.03.2026.
        auto* before = Find<QCheckBox>(w.tab(), "chkBefore");
        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        w.Calculate(QStringLiteral("31.03.2026"), QStringLiteral("4"), 1,
                    QStringLiteral("Alle Länder gemeinsam"));
        QCOMPARE(Find<QLabel>(w.tab(), "lblDeadlineEnd")->text(),
                 QStringLiteral("Spätester Zugang:"));
        QCOMPARE(w.end(), QStringLiteral("Dienstag, 03. März 2026"));

        // Ticking a second reading of the date is refused with both captions.
        auto* posted = Find<QCheckBox>(w.tab(), "chkPosted");
        posted->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w.dialogs.shown.back().text.startsWith(
            QStringLiteral("Diese Angaben passen nicht zusammen:")));
        QVERIFY(w.dialogs.shown.back().text.contains(QStringLiteral("rückwärts")));
        QCOMPARE(w.end(), QString());

        // Posted on Mon 30.03.2026: the fourth day is Good Friday, received Tue 07.04.
        before->setChecked(false);
        w.Calculate(QStringLiteral("30.03.2026"), QStringLiteral("1"), 2,
                    QStringLiteral("Alle Länder gemeinsam"));
        QCOMPARE(Find<QLineEdit>(w.tab(), "txtDeadlineReceived")->text(),
                 QStringLiteral("Dienstag, 07. April 2026"));
        QCOMPARE(w.end(), QStringLiteral("Donnerstag, 07. Mai 2026"));
        posted->setChecked(false);

        // A person's age is never moved: 18 on Sunday 07.06.2026, the period ends Saturday.
        Find<QRadioButton>(w.tab(), "optAge")->setChecked(true);
        w.Calculate(QStringLiteral("07.06.2008"), QStringLiteral("18"), 3,
                    QStringLiteral("Alle Länder gemeinsam"));
        QCOMPARE(w.end(), QStringLiteral("Samstag, 06. Juni 2026"));
        QCOMPARE(w.moved(), QString());
        Find<QRadioButton>(w.tab(), "optEventDay")->setChecked(true);

        // Limitation to the year end.
        Find<QCheckBox>(w.tab(), "chkYearEnd")->setChecked(true);
        w.Calculate(QStringLiteral("10.03.2019"), QStringLiteral("3"), 3,
                    QStringLiteral("Alle Länder gemeinsam"));
        QCOMPARE(w.end(), QStringLiteral("Montag, 02. Januar 2023"));
        Find<QCheckBox>(w.tab(), "chkYearEnd")->setChecked(false);

        // A preset fills in its length; changing the length against it is refused.
        auto* presets = Find<QComboBox>(w.tab(), "cboDeadlinePreset");
        w.Choose(presets, QStringLiteral("Berufungsbegründungsfrist (§ 520 Abs. 2 ZPO)"));
        QCOMPARE(w.count()->text(), QStringLiteral("2"));
        QCOMPARE(w.unit()->currentIndex(), 2);
        TypeInto(w.start(), QStringLiteral("02.03.2026"));
        QTest::keyClick(w.start(), Qt::Key_Return);
        QCOMPARE(w.end(), QStringLiteral("Montag, 04. Mai 2026"));
        TypeInto(w.count(), QStringLiteral("3"));
        QTest::keyClick(w.count(), Qt::Key_Return);
        QVERIFY(w.dialogs.shown.back().text.startsWith(QStringLiteral("Die Vorlage legt fest:")));

        // The calendar entry goes through the save dialog.
        TypeInto(w.count(), QStringLiteral("2"));
        QTest::keyClick(w.count(), Qt::Key_Return);
        const QString file = TestDir() + QStringLiteral("/frist.ics");
        QFile::remove(file);
        w.dialogs.saveAnswers = {file};
        Find<QAbstractButton>(w.tab(), "cmdDeadlineIcs")->click();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray ics = saved.readAll();
        QVERIFY(ics.contains("DTSTART;VALUE=DATE:20260504\r\n"));
        QVERIFY(ics.contains(
            QStringLiteral("SUMMARY:Fristende: Berufungsbegründungsfrist (§ 520 Abs. 2 ZPO)")
                .toUtf8()));
    }

    void copyAndSaveWriteTheReport() {
        DeadlineWindow w;
        w.Calculate(QStringLiteral("24.10.2025"), QStringLiteral("1"), 1,
                    QStringLiteral("Hamburg"));
        Find<QAbstractButton>(w.tab(), "cmdDeadlineToClipboard")->click();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(
            QString::fromUtf8("Fristberechnung nach §§ 187-193 BGB\r\n\r\n"
                              "Ereignis- oder Anfangstag: Freitag, 24.10.2025\r\n")));
        QVERIFY(copied.contains(QStringLiteral("Feiertage am Ort der Handlung: Hamburg\r\n")));
        QVERIFY(copied.contains(QStringLiteral("Fristende: Montag, 03. November 2025\r\n")));

        const QString file = TestDir() + QStringLiteral("/deadline.txt");
        QFile::remove(file);
        w.dialogs.saveAnswers = {file};
        Find<QAbstractButton>(w.tab(), "cmdSaveDeadline")->click();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes, QByteArray::fromStdString(qw::ToWindows1252(qw::gui::S(copied))));
        QVERIFY(bytes.contains("\xA7\xA7 187-193 BGB\r\n"));  // "§§" in Windows-1252
        QCOMPARE(w.dialogs.shown.back().text, QStringLiteral("Textdateien (*.txt)|*.txt"));
    }

    void calendarButtonShowsTheStartOnTheCalendarTab() {
        DeadlineWindow w;
        TypeInto(w.start(), QStringLiteral("24.10.2025"));
        QTest::mouseClick(Find<QPushButton>(w.tab(), "imgDeadlineStart"), Qt::LeftButton);
        QCOMPARE(w.window->Tabs()->currentIndex(), int(FrmMain::kCalendarTab));
    }

    void inputsAreKeptWhenValuesAreSaved() {
        {
            DeadlineWindow w;
            Find<QCheckBox>(w.window->diffTab(), "chkSaveValues")->setChecked(true);
            w.Calculate(QStringLiteral("29.02.2004"), QStringLiteral("18"), 3,
                        QStringLiteral("Berlin"));
            Find<QRadioButton>(w.tab(), "optDayBegins")->click();
            Find<QCheckBox>(w.tab(), "chkShiftToWorkday")->click();
            Find<QCheckBox>(w.tab(), "chkPosted")->click();
            Find<QCheckBox>(w.tab(), "chkSocialLaw")->click();
            w.Choose(Find<QComboBox>(w.tab(), "cboDeadlinePreset"),
                     QStringLiteral("Widerrufsfrist (§ 355 Abs. 2 BGB)"));
            Find<QRadioButton>(w.tab(), "optDayBegins")->click();
            TypeInto(Find<QLineEdit>(w.tab(), "txtReminderDays"), QStringLiteral("3"));
            w.window->close();
        }
        QCOMPARE(ReadSetting("Deadline", "Posted"), QStringLiteral("1"));
        QCOMPARE(ReadSetting("Deadline", "SocialLaw"), QStringLiteral("1"));
        QCOMPARE(ReadSetting("Deadline", "Preset"), QStringLiteral("widerruf"));
        QCOMPARE(ReadSetting("Deadline", "ReminderDays"), QStringLiteral("3"));
        QCOMPARE(ReadSetting("Deadline", "Age"), QStringLiteral("0"));
        QCOMPARE(ReadSetting("Deadline", "StartDate"), QStringLiteral("29.02.2004"));
        QCOMPARE(ReadSetting("Deadline", "Count"), QStringLiteral("14"));
        QCOMPARE(ReadSetting("Deadline", "Unit"), QStringLiteral("Days"));
        QCOMPARE(ReadSetting("Deadline", "Region"), QStringLiteral("DE-BE"));
        QCOMPARE(ReadSetting("Deadline", "Beginning"), QStringLiteral("1"));
        QCOMPARE(ReadSetting("Deadline", "Shift"), QStringLiteral("0"));
        {
            DeadlineWindow w;
            QCOMPARE(w.start()->text(), QStringLiteral("29.02.2004"));
            QCOMPARE(w.count()->text(), QStringLiteral("14"));
            QCOMPARE(w.unit()->currentText(), QStringLiteral("Tage"));
            QCOMPARE(w.region()->currentText(), QStringLiteral("Berlin"));
            QVERIFY(Find<QRadioButton>(w.tab(), "optDayBegins")->isChecked());
            QVERIFY(!Find<QCheckBox>(w.tab(), "chkShiftToWorkday")->isChecked());
            QVERIFY(Find<QCheckBox>(w.tab(), "chkPosted")->isChecked());
            QVERIFY(Find<QCheckBox>(w.tab(), "chkSocialLaw")->isChecked());
            QCOMPARE(Find<QComboBox>(w.tab(), "cboDeadlinePreset")->currentData().toString(),
                     QStringLiteral("widerruf"));
            QCOMPARE(Find<QLineEdit>(w.tab(), "txtReminderDays")->text(), QStringLiteral("3"));
            // The first day counted and a notice by post contradict each other.
            Find<QRadioButton>(w.tab(), "optEventDay")->click();
            Find<QCheckBox>(w.tab(), "chkPosted")->click();
            Find<QCheckBox>(w.tab(), "chkSocialLaw")->click();
            Find<QRadioButton>(w.tab(), "optDayBegins")->click();
            w.Choose(Find<QComboBox>(w.tab(), "cboDeadlinePreset"),
                     QStringLiteral("<Keine Vorlage>"));
            TypeInto(w.count(), QStringLiteral("18"));
            w.Choose(w.unit(), QStringLiteral("Jahre"));
            QTest::mouseClick(Find<QPushButton>(w.tab(), "cmdCalcDeadline"), Qt::LeftButton);
            QCOMPARE(w.end(), QStringLiteral("Montag, 28. Februar 2022"));
        }
        // Values not saved: the section is left alone and the start is today.
        WriteSettings(
            {{"Options", "SaveDiffValues", "0"}, {"Deadline", "StartDate", "01.01.2001"}});
        DeadlineWindow w;
        QCOMPARE(w.start()->text(), QStringLiteral("15.06.2010"));
        w.window->close();
        QCOMPARE(ReadSetting("Deadline", "StartDate"), QStringLiteral("01.01.2001"));
    }

    void unreadableStoredValuesAreSkipped() {
        WriteSettings({{"Options", "SaveDiffValues", "1"},
                       {"Deadline", "StartDate", "31.02.2020"},
                       {"Deadline", "Count", "-3"},
                       {"Deadline", "Unit", "Fortnights"},
                       {"Deadline", "Region", "DE-XX"},
                       {"Deadline", "Shift", "yes"}});
        DeadlineWindow w;
        QVERIFY(w.ok);
        QCOMPARE(w.start()->text(), QStringLiteral("15.06.2010"));
        QCOMPARE(w.count()->text(), QStringLiteral("1"));
        QCOMPARE(w.unit()->currentIndex(), 0);
        QVERIFY(Find<QCheckBox>(w.tab(), "chkShiftToWorkday")->isChecked());
    }

    void regionDefaultsToTheDifferenceTabsChoice() {
        {
            DeadlineWindow w;
            QCOMPARE(w.region()->currentText(), QStringLiteral("Alle Länder gemeinsam"));
        }
        {
            WriteSettings({{"Options", "Land", "Hamburg"}});
            DeadlineWindow w;
            QCOMPARE(w.region()->currentText(), QStringLiteral("Hamburg"));
        }
        // Ticked "Landesrecht nach Jahr": the law entry counts, not the fixed one behind it.
        WriteSettings({{"Options", "Land", "Hamburg"},
                       {"Options", "LawByYear", "1"},
                       {"Options", "LawState", "DE"}});
        DeadlineWindow w;
        QCOMPARE(w.region()->currentText(), QStringLiteral("Alle Länder gemeinsam"));
    }

    void everythingFitsTheWindowInBothLanguages() {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            SetAppLanguage(language);
            DeadlineWindow w;
            w.Calculate(QStringLiteral("24.10.2025"), QStringLiteral("1"), 5,
                        QStringLiteral("Hamburg"));
            QWidget* tab = w.tab();
            for (QWidget* child : tab->findChildren<QWidget*>()) {
                if (!child->isVisible() || child->objectName().isEmpty()) continue;
                const QRect inTab(child->mapTo(tab, QPoint(0, 0)), child->size());
                QVERIFY2(tab->rect().contains(inTab), qPrintable(child->objectName()));
                // Captions are shown whole, never cut.
                const auto* label = qobject_cast<QLabel*>(child);
                const auto* button = qobject_cast<QAbstractButton*>(child);
                if ((label != nullptr && !label->text().isEmpty()) ||
                    (button != nullptr && !button->text().isEmpty())) {
                    QVERIFY2(child->width() >= child->sizeHint().width() ||
                                 (label != nullptr && label->wordWrap()),
                             qPrintable(child->objectName()));
                }
            }
        }
    }
};

QTEST_MAIN(TestDeadlineTab)
#include "test_deadline_tab.moc"
