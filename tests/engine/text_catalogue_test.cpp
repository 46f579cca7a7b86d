/*
 * Checks the German and English text table from two sides: each listed id must lead to a text, and
 * each table row must be found again through its own id. The range of valid numbers has to agree
 * with the id list, including the gaps inside it. Further cases pin exact wordings, the weekday
 * mapping and the exception for an unknown number.
 */
#include "engine/core/text_catalogue.h"

#include <gtest/gtest.h>

#include "engine/core/text_catalogue_data.h"

namespace qw {
namespace {

TEST(TextCatalogue, EveryTextInBothLanguages) {
    ASSERT_EQ(std::size(kAllTextIds), kTextCatalogueSize);
    for (const TextId id : kAllTextIds) {
        // Text throws for an unknown number, so the test stops here with that number in the
        // message before it asks for the wording.
        ASSERT_TRUE(HasText(NumberOf(id))) << NumberOf(id);
        EXPECT_FALSE(Text(id, Language::German).empty()) << NumberOf(id);
        EXPECT_FALSE(Text(id, Language::English).empty()) << NumberOf(id);
    }
}

TEST(TextCatalogue, RangeComesFromTheTable) {
    EXPECT_EQ(kFirstTextNumber, NumberOf(TextId::AppTitle));
    // Takes the last listed id as the highest number, so the list has to end with it.
    EXPECT_EQ(kLastTextNumber, NumberOf(kAllTextIds[std::size(kAllTextIds) - 1]));
    EXPECT_GE(kLastTextNumber, NumberOf(TextId::SettingsNotSaved));
    // Numbers between rows that the table leaves out are no texts.
    for (int n = kFirstTextNumber; n <= kLastTextNumber; ++n) {
        // A plain linear search gives an answer that does not depend on how HasText looks a number
        // up.
        const bool listed = std::find(std::begin(kAllTextIds), std::end(kAllTextIds),
                                      static_cast<TextId>(n)) != std::end(kAllTextIds);
        EXPECT_EQ(HasText(n), listed) << n;
    }
}

// Texts are looked up by binary search: an entry out of order would be "unknown".
TEST(TextCatalogue, EveryEntryCanBeFound) {
    for (std::size_t i = 0; i < kTextCatalogueSize; ++i) {
        const TextId id = kTextCatalogue[i].id;
        ASSERT_TRUE(HasText(NumberOf(id))) << NumberOf(id);
        // Comparing with the row's own wording also catches a search that ends on a neighbouring
        // row.
        EXPECT_EQ(Text(id, Language::German), kTextCatalogue[i].german) << NumberOf(id);
    }
}

TEST(TextCatalogue, ExactWordings) {
    EXPECT_EQ(Text(TextId::LanguageCode, Language::German), "DE");
    EXPECT_EQ(Text(TextId::LanguageCode, Language::English), "EN");
    EXPECT_EQ(Text(TextId::NoLeapYear, Language::English), "Leap year: No (February = 28 days)");
    EXPECT_EQ(Text(TextId::LeapYear, Language::English), "Leap year: Yes (Februara = 29 days)");
    EXPECT_EQ(Text(TextId::EnterDateHint, Language::German),
              "(Bitte Datum im Format \"TT.MM.JJJJ\" eingeben)");
    EXPECT_EQ(Text(TextId::TextFileFilter, Language::German), "Textdateien (*.txt)|*.txt");
    EXPECT_EQ(Text(TextId::HistoryPlusWeeks, Language::German), "+ Wochen: ");
    EXPECT_EQ(Text(TextId::ProgressSundays, Language::English), "Calculating sundays ");
    EXPECT_EQ(Text(TextId::AllUniform, Language::German), "<Alle einheitlichen>");
    EXPECT_EQ(Text(TextId::Sunday, Language::German), "Sonntag");
    EXPECT_EQ(Text(TextId::Saturday, Language::English), "Saturday");
    EXPECT_EQ(Text(TextId::SettingsNotSaved, Language::English),
              "The settings could not be saved:");
}

TEST(TextCatalogue, WeekdayNamesSundayFirst) {
    EXPECT_EQ(Text(WeekdayNameText(Weekday::Sunday), Language::German), "Sonntag");
    EXPECT_EQ(Text(WeekdayNameText(Weekday::Friday), Language::English), "Friday");
    EXPECT_EQ(Text(WeekdayNameText(Weekday::Saturday), Language::German), "Samstag");
}

TEST(TextCatalogue, UnknownNumberIsAProgrammingError) {
    EXPECT_FALSE(HasText(100));
    // The cast makes an id that no enumerator names. 100 and 9999 both have to throw instead of
    // returning an empty text.
    EXPECT_THROW(Text(static_cast<TextId>(100), Language::German), UnknownTextError);
    EXPECT_THROW(Text(static_cast<TextId>(9999), Language::English), UnknownTextError);
}

}  // namespace
}  // namespace qw
