// The selector's entry texts as the GUI turns them back into states: exact, in the active
// language, and anything else as "Berlin" (no state-specific holidays).

#include <QTest>

#include "engine/holidays/state_names.h"
#include "gui/common/state_entry.h"
#include "oracle/is_workday.h"

using namespace qw;
using namespace qw::gui;

namespace {
const std::string kAll = "<Alle einheitlichen>";
}

class TestStateEntry : public QObject {
    Q_OBJECT
  private slots:
    void comparedExactlyInTheActiveLanguage() {
        QCOMPARE(FindStateName("Bayern", Language::German), std::optional(StateId::Bayern));
        QCOMPARE(FindStateName("bayern", Language::German), std::nullopt);
        QCOMPARE(FindStateName("Bayern ", Language::German), std::nullopt);
        QCOMPARE(FindStateName("<All uniform>", Language::English),
                 std::optional(StateId::AllUniform));
        QCOMPARE(FindStateName(kAll, Language::English), std::nullopt);
        QCOMPARE(StateRulesOf("Atlantis", Language::German), StateId::Berlin);
        for (Language language : {Language::German, Language::English}) {
            for (const std::string& name : StateSelectorEntries(language)) {
                const auto id = FindStateName(name, language);
                QVERIFY2(id.has_value(), name.c_str());
                QCOMPARE(StateNameOf(*id, language), name);
            }
        }
    }

    // 06.01.2025 (Monday) is a holiday only under the uniform entry; its German text read in
    // English names no entry and counts like "Berlin".
    void textOfFirstEntryFollowsTheLanguage() {
        const Day epiphany = DayFromYmd(Year{2025}, Month::January, 6);
        const auto workday = [&](std::string_view entry) {
            return static_cast<int>(
                IsWorkday(epiphany, false, StateRulesOf(entry, Language::English), nullptr));
        };
        QCOMPARE(workday("<All uniform>"), 0);
        QCOMPARE(workday(kAll), 1);
    }
};

QTEST_MAIN(TestStateEntry)
#include "test_state_entry.moc"
