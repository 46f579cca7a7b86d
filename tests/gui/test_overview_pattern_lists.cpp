// The overview window with a working pattern of the person's own: the half days, closing
// days, absences and home-office days on tabs of their own, which leave with the pattern.

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QTabWidget>

#include "engine/difference/overview_lists.h"
#include "gui/difference/overview_list_view.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

qw::Day D(const char* text) {
    return qw::ParseDateOrThrow(text);
}

// December 2006 in Bayern, worked Monday to Thursday: a half day on 21.12., closed 27.–29.12.,
// on leave 11.–15.12. and at home on 06.12.
std::shared_ptr<const qw::OverviewLists> DecemberWithPattern() {
    qw::WorkingPatternParts parts;
    parts.week = qw::WeekdaySet::FromBits(0x1E);
    parts.halfDays = {D("21.12.2006")};
    parts.closing = {{D("27.12.2006"), D("29.12.2006")}};
    parts.absences = {{{D("11.12.2006"), D("15.12.2006")}, "Urlaub"}};
    parts.homeOffice = {{{D("06.12.2006"), D("06.12.2006")}, "Team Nord"}};
    qw::CountOptions options;
    options.pattern = std::make_shared<const qw::WorkingPattern>(std::move(parts));
    return std::make_shared<const qw::OverviewLists>(D("01.12.2006"), D("31.12.2006"),
                                                     qw::HolidayPlace(qw::StateId::Bayern), options,
                                                     qw::Language::German);
}

QStringList TabTexts(QTabWidget* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    return texts;
}

const QStringList kStandardTabs = {QStringLiteral("Arbeitstage"), QStringLiteral("Samstage"),
                                   QStringLiteral("Sonntage"), QStringLiteral("Feiertage"),
                                   QStringLiteral("Brückentage")};

}  // namespace

class TestOverviewPatternLists : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
        QGuiApplication::clipboard()->clear();
    }

    void thePatternsListsHaveTabsOnlyWithAPattern() {
        Started s;
        QVERIFY(s.ok);
        s.Calculate(QStringLiteral("01.12.2006"), QStringLiteral("31.12.2006"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        auto* tabs = Find<QTabWidget>(overview, "SSTab1");
        QCOMPARE(TabTexts(tabs), kStandardTabs);
        QVERIFY(!Find<OverviewListView>(overview, "lvwAbsences")->isVisible());

        overview->SetLists(DecemberWithPattern());
        const QStringList patternTabs = {
            QStringLiteral("Halbe Arbeitstage"), QStringLiteral("Betriebsruhe"),
            QStringLiteral("Abwesenheiten"), QStringLiteral("Homeoffice-Tage")};
        QCOMPARE(TabTexts(tabs), kStandardTabs + patternTabs);
        // Only the working days of the person's week count: 15.12. and 29.12. are Fridays.
        const std::pair<const char*, const char*> counts[] = {
            {"lblHalfDaysCount", "[ 1 ]"},
            {"lblClosingDaysCount", "[ 2 ]"},
            {"lblAbsencesCount", "[ 4 ]"},
            {"lblHomeOfficeCount", "[ 1 ]"},
        };
        for (const auto& [label, text] : counts) {
            QCOMPARE(Find<QLabel>(overview, label)->text(), QString::fromUtf8(text));
        }

        auto* absences = Find<OverviewListView>(overview, "lvwAbsences");
        tabs->setCurrentWidget(absences->parentWidget());
        QVERIFY(absences->isVisible());
        QAbstractItemModel* model = absences->model();
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->index(3, 1).data().toString(),
                 QStringLiteral("Donnerstag, 14. Dezember 2006"));
        QCOMPARE(model->index(3, 2).data().toString(), QStringLiteral("Urlaub"));
        QCOMPARE(Find<OverviewListView>(overview, "lvwHalfDays")->model()->columnCount(), 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(absences)->text(QAccessible::Name),
                 QStringLiteral("Abwesenheiten"));

        // Ctrl+C copies the row with its name, as the holiday list does.
        ClickOn(absences->viewport(), absences->visualRect(model->index(1, 0)).center());
        QVERIFY(Press(Qt::Key_C, Qt::ControlModifier));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("12.12.2006\tDienstag, 12. Dezember 2006\tUrlaub\r\n"));
        auto* halfDays = Find<OverviewListView>(overview, "lvwHalfDays");
        tabs->setCurrentWidget(halfDays->parentWidget());
        ClickOn(halfDays->viewport(),
                halfDays->visualRect(halfDays->model()->index(0, 0)).center());
        QVERIFY(Press(Qt::Key_C, Qt::ControlModifier));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("21.12.2006\tDonnerstag, 21. Dezember 2006\r\n"));

        // A calculation without a pattern takes the tabs away again, from any tab.
        overview->hide();
        s.Calculate(QStringLiteral("01.12.2006"), QStringLiteral("31.12.2006"));
        overview->show();
        QCOMPARE(TabTexts(tabs), kStandardTabs);
        QVERIFY(tabs->currentIndex() >= 0 && tabs->currentIndex() < tabs->count());
        QVERIFY(!absences->isVisible());
        overview->hide();
    }
};

QTEST_MAIN(TestOverviewPatternLists)
#include "test_overview_pattern_lists.moc"
