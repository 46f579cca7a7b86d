// What a screen reader announces for the buttons that show only a picture.

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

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

    void pictureButtonsAreNamedByTheirToolTipInEachLanguage() {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            SetAppLanguage(language);
            Started started;
            QVERIFY(started.ok);
            int pictureButtons = 0;
            for (QPushButton* button : started.window->findChildren<QPushButton*>()) {
                if (!button->text().isEmpty() || button->icon().isNull()) continue;
                ++pictureButtons;
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
                QCOMPARE(AnnouncedName(button), button->toolTip());
            }
            QVERIFY(pictureButtons > 0);
            const auto* copy =
                started.window->findChild<QPushButton*>(QStringLiteral("cmdDiffToClipboard"));
            QCOMPARE(AnnouncedName(const_cast<QPushButton*>(copy)),
                     language == qw::Language::German ? QStringLiteral("zur Zwischenablage")
                                                      : QStringLiteral("to clipboard"));
        }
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
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
