#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/difference/count_text.h"
#include "engine/difference/difference.h"
#include "engine/difference/result_field_text.h"

namespace qw {
namespace {

Day D(const char* text) {
    return *ParseDate(text);
}

DifferenceInputs Until(const char* start, const char* end, bool includeStart = false) {
    DifferenceInputs in;
    in.start = D(start);
    in.end = D(end);
    in.options.includeStartDate = includeStart;
    return in;
}

DifferenceInputs PlusMinus(DiffMode mode, const char* start, std::int64_t count, DiffUnit unit,
                           bool includeStart = false) {
    DifferenceInputs in;
    in.start = D(start);
    in.options.includeStartDate = includeStart;
    in.options.mode = mode;
    in.count = count;
    in.options.unit = unit;
    return in;
}

std::string FieldText(const DifferenceResult& r, ResultField f) {
    return ResultFieldText(r, f, Language::German);
}

// The tab's texts as typed, with the German texts unless said otherwise.
DifferenceEntry Entry(DiffMode mode, const char* start, const char* end, const char* count = "0") {
    DifferenceEntry entry;
    entry.options.mode = mode;
    entry.startText = start;
    entry.endText = end;
    (mode == DiffMode::Minus ? entry.minusDays : entry.plusDays) = count;
    return entry;
}

// nullptr: not checked.
struct WorkedCase {
    const char* name;
    DifferenceInputs inputs;
    const char* newEnd;
    const char* days;
    const char* years;
    const char* months;
    const char* weeks;
    const char* quarters;
    const char* hierarchical;
    bool reversed;
};

std::vector<WorkedCase> WorkedCases() {
    using M = DiffMode;
    return {
        {"long range", Until("15.06.2000", "01.01.2010"), nullptr, "3487", "9,55", "114,55",
         "498,14", "38,19", "9 Jahre, 6 Monate, 2 Wochen, 3 Tage", false},
        {"long range incl. start", Until("15.06.2000", "01.01.2010", true), nullptr, "3488", "9,55",
         "114,55", "498,14", "38,19", nullptr, false},
        {"one quarter", Until("01.01.2010", "31.03.2010"), nullptr, "89", nullptr, "2,97", "12,71",
         "1", "2 Monate, 4 Wochen, 2 Tage", false},
        {"quarter anchor taken back", Until("15.02.2010", "10.05.2010"), nullptr, nullptr, nullptr,
         nullptr, "12", "0,95", "2 Monate, 3 Wochen, 4 Tage", false},
        {"month step overshoots", Until("31.01.2010", "27.02.2010"), nullptr, nullptr, nullptr,
         "0,96", nullptr, nullptr, "3 Wochen, 6 Tage", false},
        {"one year", Until("01.01.2010", "01.01.2011"), nullptr, "365", "1", "12", "52,14", "4",
         "1 Jahr", false},
        {"end before start", Until("21.06.2010", "14.06.2010"), nullptr, "-7", "-0,02", "-0,23",
         "-1", "-0,08", "1 Woche", true},
        {"end before start incl.", Until("21.06.2010", "14.06.2010", true), nullptr, "-8", nullptr,
         nullptr, nullptr, nullptr, nullptr, true},
        {"plus 10 days", PlusMinus(M::Plus, "15.06.2010", 10, DiffUnit::Days), "25.06.2010", "10",
         nullptr, nullptr, nullptr, nullptr, "1 Woche, 3 Tage", false},
        {"plus 10 days incl.", PlusMinus(M::Plus, "15.06.2010", 10, DiffUnit::Days, true),
         "25.06.2010", "11", nullptr, nullptr, nullptr, nullptr, nullptr, false},
        {"plus 2 weeks", PlusMinus(M::Plus, "15.06.2010", 2, DiffUnit::Weeks), "29.06.2010", "14",
         nullptr, nullptr, "2", nullptr, "2 Wochen", false},
        {"plus 1 month clips to month end", PlusMinus(M::Plus, "31.01.2010", 1, DiffUnit::Months),
         "28.02.2010", "28", nullptr, "1", "4", nullptr, "1 Monat", false},
        {"plus 1 year from 29 February", PlusMinus(M::Plus, "29.02.2012", 1, DiffUnit::Years),
         "28.02.2013", "365", "1", nullptr, nullptr, nullptr, "1 Jahr", false},
        {"minus 10 days incl.", PlusMinus(M::Minus, "15.06.2010", 10, DiffUnit::Days, true),
         "05.06.2010", "-11", nullptr, nullptr, nullptr, nullptr, "1 Woche, 3 Tage", true},
        {"minus 2 weeks", PlusMinus(M::Minus, "15.06.2010", 2, DiffUnit::Weeks), "01.06.2010",
         "-14", nullptr, nullptr, "-2", nullptr, "2 Wochen", true},
        // The month is measured forward (31.03. to 30.04. is 30 days), then subtracted.
        {"minus 1 month", PlusMinus(M::Minus, "31.03.2010", 1, DiffUnit::Months), "01.03.2010",
         "-30", "-0,08", "-0,97", "-4,29", "-0,33", "4 Wochen, 2 Tage", true},
        // One day back: the years round to 0 and still read "-0", in red.
        {"one day back", Until("02.01.2010", "01.01.2010"), nullptr, "-1", "-0", "-0,03", "-0,14",
         "-0,01", "1 Tag", true},
        // Forward from 29.02.2012 one year is 28.02.2013, 365 days.
        {"minus 1 year from 29 February", PlusMinus(M::Minus, "29.02.2012", 1, DiffUnit::Years),
         "01.03.2011", "-365", nullptr, nullptr, nullptr, nullptr, nullptr, true},
        // Intermediates past 31.12.9999 are fine; only the results must be dates.
        {"whole date range", Until("01.01.0100", "31.12.9999"), nullptr, "3615899", "9900",
         "118799,97", "516557", "39600", "9899 Jahre, 11 Monate, 4 Wochen, 2 Tage", false},
        {"last quarter of 9999", Until("01.10.9999", "31.12.9999"), nullptr, "91", nullptr, nullptr,
         "13", "1", nullptr, false},
        {"minus 20 years near 9999", PlusMinus(M::Minus, "01.06.9990", 20, DiffUnit::Years),
         "01.06.9970", "-7305", "-20", "-240", nullptr, "-80", "20 Jahre", true},
    };
}

TEST(DifferenceCalculation, WorkedCases) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(c.name);
        const DifferenceResult r = CalculateDifference(c.inputs, nullptr);
        ASSERT_EQ(r.outcome, DiffOutcome::Done);
        if (c.newEnd != nullptr) {
            ASSERT_TRUE(r.newEnd.has_value());
            EXPECT_EQ(*r.newEnd, D(c.newEnd));
        } else {
            EXPECT_FALSE(r.newEnd.has_value());
        }
        const auto check = [&](ResultField f, const char* expected) {
            if (expected != nullptr) {
                EXPECT_EQ(FieldText(r, f), expected) << static_cast<int>(f);
            }
        };
        check(ResultField::Days, c.days);
        check(ResultField::Years, c.years);
        check(ResultField::Months, c.months);
        check(ResultField::Weeks, c.weeks);
        check(ResultField::Quarters, c.quarters);
        check(ResultField::Hierarchical, c.hierarchical);
        for (const ResultField f : {ResultField::Years, ResultField::Months, ResultField::Weeks,
                                    ResultField::Quarters, ResultField::Days, ResultField::Hours,
                                    ResultField::Minutes, ResultField::Hierarchical}) {
            EXPECT_EQ(r.IsRed(f), c.reversed) << static_cast<int>(f);
        }
        EXPECT_EQ(r.reversed, c.reversed);
        // The spans are measured forward and carry the direction as their sign.
        for (const ResultField f :
             {ResultField::Years, ResultField::Months, ResultField::Weeks, ResultField::Quarters}) {
            EXPECT_GE(r.Number(f).value, 0) << static_cast<int>(f);
            EXPECT_EQ(r.Number(f).negated, c.reversed) << static_cast<int>(f);
        }
        EXPECT_TRUE(r.history.has_value());
    }
}

TEST(DifferenceCalculation, HoursMinutesAndLongDatesFollowTheDays) {
    const DifferenceResult r =
        CalculateDifference(Until("15.06.2000", "01.01.2010", true), nullptr);
    EXPECT_EQ(r.Number(ResultField::Days).value, 3488);
    EXPECT_EQ(r.Number(ResultField::Hours).value, 83712);
    EXPECT_EQ(r.Number(ResultField::Minutes).value, 5022720);
    EXPECT_EQ(r.startDate, D("15.06.2000"));
    EXPECT_EQ(r.endDate, D("01.01.2010"));
    EXPECT_EQ(FieldText(r, ResultField::StartDate), "Donnerstag, 15. Juni 2000");
    EXPECT_EQ(FieldText(r, ResultField::EndDate), "Freitag, 01. Januar 2010");
}

TEST(DifferenceCalculation, EqualDatesLeaveEverythingAtZero) {
    for (const bool includeStart : {false, true}) {
        for (const DifferenceInputs& in :
             {Until("15.06.2010", "15.06.2010", includeStart),
              PlusMinus(DiffMode::Plus, "15.06.2010", 0, DiffUnit::Days, includeStart)}) {
            const DifferenceResult r = CalculateDifference(in, nullptr);
            EXPECT_EQ(r.outcome, DiffOutcome::EqualDates);
            EXPECT_FALSE(r.history.has_value());  // the previous log stays
            EXPECT_FALSE(r.hierarchical.has_value());
            for (std::size_t i = 0; i < kResultFieldCount; ++i) {
                const auto f = static_cast<ResultField>(i);
                if (f == ResultField::StartDate || f == ResultField::EndDate) {
                    EXPECT_FALSE(r.IsWritten(f));
                } else {
                    EXPECT_TRUE(r.IsWritten(f));
                    EXPECT_EQ(r.Number(f), FieldNumber{}) << static_cast<int>(f);
                    EXPECT_EQ(FieldText(r, f), "0") << static_cast<int>(f);
                }
                EXPECT_FALSE(r.IsRed(f));
            }
        }
    }
}

struct InputCase {
    const char* name;
    DifferenceEntry entry;
    TextId text;
    TextId title;
    InputField focus;
};

TEST(DifferenceInputReading, GermanInputMessages) {
    using M = DiffMode;
    const InputCase cases[] = {
        {"no start date", Entry(M::Until, "", "01.01.2010"), TextId::NotADate,
         TextId::DateQuestionTitle, InputField::StartDate},
        {"start not a date", Entry(M::Until, "31.02.2010", "01.01.2010"), TextId::NotADate,
         TextId::DateQuestionTitle, InputField::StartDate},
        {"no end date", Entry(M::Until, "01.01.2010", "1.13.2010"), TextId::NotADate,
         TextId::DateQuestionTitle, InputField::EndDate},
        {"no start in mode plus", Entry(M::Plus, "31.02.2010", "", "3"), TextId::NotADate,
         TextId::DateQuestionTitle, InputField::StartDate},
        {"empty plus count", Entry(M::Plus, "15.06.2010", "", ""), TextId::EnterNumbers,
         TextId::DaysQuestionTitle, InputField::PlusCount},
        {"letters in minus count", Entry(M::Minus, "15.06.2010", "", "1a"), TextId::EnterNumbers,
         TextId::DaysQuestionTitle, InputField::MinusCount},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadDifferenceInputs(c.entry);
        ASSERT_TRUE(std::holds_alternative<InputMessage>(read));
        EXPECT_EQ(std::get<InputMessage>(read), (InputMessage{c.text, c.title, c.focus}));
    }
}

TEST(DifferenceInputReading, TextsBecomeDaysAndCounts) {
    DifferenceEntry plus = Entry(DiffMode::Plus, "1.2.2010", "no date", " 12 ");
    plus.minusDays = "x";  // the other mode's count is not read
    const auto read = ReadDifferenceInputs(plus);
    ASSERT_TRUE(std::holds_alternative<DifferenceInputs>(read));
    const DifferenceInputs& in = std::get<DifferenceInputs>(read);
    EXPECT_EQ(in.start, D("01.02.2010"));
    EXPECT_EQ(in.end, std::nullopt);  // mode "plus" does not need it
    EXPECT_EQ(in.count, 12);

    // The days to take off count as far as the field holds digits, and only when ticked.
    const struct {
        const char* text;
        bool ticked;
        std::int64_t days;
    } subDays[] = {{"2 Tage", true, 2},
                   {"x", true, 0},
                   {" 7", true, 7},
                   {"2", false, 0},
                   {"99999999999", true, kMaxCount + 1}};
    for (const auto& c : subDays) {
        SCOPED_TRACE(c.text);
        DifferenceEntry until = Entry(DiffMode::Until, "14.06.2010", "20.06.2010");
        until.subDays = c.ticked;
        until.subDaysText = c.text;
        EXPECT_EQ(std::get<DifferenceInputs>(ReadDifferenceInputs(until)).subDays, c.days);
    }

    // A count too large to read stays a number; the run refuses it where it reads it.
    const auto big = ReadDifferenceInputs(Entry(DiffMode::Minus, "01.01.2000", "", "99999999999"));
    EXPECT_EQ(std::get<DifferenceInputs>(big).count, kMaxCount + 1);
}

TEST(DifferenceInputReading, EnglishTextsLetUnreadableInputsThrough) {
    DifferenceEntry entry = Entry(DiffMode::Plus, "31.02.2010", "", "");
    entry.options.language = Language::English;
    const auto read = ReadDifferenceInputs(entry);
    ASSERT_TRUE(std::holds_alternative<DifferenceInputs>(read));
    EXPECT_EQ(std::get<DifferenceInputs>(read).start, std::nullopt);
    EXPECT_EQ(std::get<DifferenceInputs>(read).count, std::nullopt);
}

TEST(DifferenceCalculation, FailureExits) {
    // What the English texts let past the input check.
    DifferenceInputs english = PlusMinus(DiffMode::Plus, "15.06.2010", 0, DiffUnit::Days);
    english.count = std::nullopt;
    DifferenceInputs englishBadDate = Until("01.01.2010", "01.01.2010");
    englishBadDate.start = std::nullopt;
    DifferenceInputs englishBadEnd = Until("01.01.2010", "01.01.2010");
    englishBadEnd.end = std::nullopt;
    DifferenceInputs badDateAndCount = english;
    badDateAndCount.start = std::nullopt;
    DifferenceInputs workdayOverflow =
        PlusMinus(DiffMode::Plus, "01.01.2000", 40000, DiffUnit::Days);
    workdayOverflow.options.pmInWorkdays = true;
    // Each failure names its reason on the line after "Error".
    const struct {
        const char* name;
        DifferenceInputs inputs;
        TextId reason;
    } cases[] = {
        {"English texts skip the input check", english, TextId::CountNotANumber},
        {"English texts, start no date", englishBadDate, TextId::NotADate},
        {"English texts, end no date", englishBadEnd, TextId::NotADate},
        {"the start is read before the count", badDateAndCount, TextId::NotADate},
        {"target after 31.12.9999", PlusMinus(DiffMode::Plus, "31.12.9999", 1, DiffUnit::Days),
         TextId::ResultAfterLastDate},
        {"target year after 9999", PlusMinus(DiffMode::Plus, "01.06.9999", 1, DiffUnit::Years),
         TextId::ResultAfterLastDate},
        {"target before 01.01.0100", PlusMinus(DiffMode::Minus, "01.01.0100", 1, DiffUnit::Days),
         TextId::ResultBeforeFirstDate},
        {"count too big to read",
         PlusMinus(DiffMode::Plus, "01.01.2000", kMaxCount + 1, DiffUnit::Days),
         TextId::CountTooLarge},
        {"huge count of months",
         PlusMinus(DiffMode::Minus, "01.01.2000", 2000000000, DiffUnit::Months),
         TextId::ResultBeforeFirstDate},
        {"working-day count overflow", workdayOverflow, TextId::TooManyWorkdays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DifferenceResult r = CalculateDifference(c.inputs, nullptr);
        EXPECT_EQ(r.outcome, DiffOutcome::Failed);
        EXPECT_EQ(r.failureReason, c.reason);
        // The preparation had set the number fields to 0; nothing later was written.
        EXPECT_EQ(r.Number(ResultField::Days), FieldNumber{});
        EXPECT_FALSE(r.hierarchical.has_value());
        EXPECT_FALSE(r.IsWritten(ResultField::StartDate));
        EXPECT_FALSE(r.newEnd.has_value());
        EXPECT_FALSE(r.history.has_value());
    }
}

TEST(DifferenceCalculation, SubtractableDaysShortenTheWorkingDaysInTheirDirection) {
    // Friday 25.06.2010 minus 13 days is Saturday 12.06.2010: -10 working days.
    DifferenceInputs minus = PlusMinus(DiffMode::Minus, "25.06.2010", 13, DiffUnit::Days);
    minus.subDays = 2;
    EXPECT_EQ(CalculateDifference(minus, nullptr).Number(ResultField::Workdays).value,
              -800);  // hundredths

    DifferenceInputs until = Until("14.06.2010", "20.06.2010");
    until.subDays = 2;
    EXPECT_EQ(CalculateDifference(until, nullptr).Number(ResultField::Workdays).value, 300);
    // More days off than working days: the count turns negative and red.
    until.subDays = 9;
    const DifferenceResult over = CalculateDifference(until, nullptr);
    EXPECT_EQ(over.Number(ResultField::Workdays).value, -400);
    EXPECT_TRUE(over.IsRed(ResultField::Workdays));
    EXPECT_FALSE(over.IsRed(ResultField::Days));

    // Too many days off fail where the statistics read them, after the days were written.
    until.subDays = kMaxCount + 1;
    const DifferenceResult failed = CalculateDifference(until, nullptr);
    EXPECT_EQ(failed.outcome, DiffOutcome::Failed);
    EXPECT_EQ(failed.failureReason, TextId::CountTooLarge);
    EXPECT_EQ(failed.Number(ResultField::Days).value, 6);
    EXPECT_FALSE(failed.IsRed(ResultField::Days));
}

TEST(DifferenceFieldTexts, NumbersAsTheFieldsShowThem) {
    const struct {
        FieldNumber number;
        bool hundredths;
        const char* text;
    } cases[] = {
        {{955, false}, true, "9,55"},   {{100, false}, true, "1"},
        {{50, false}, true, "0,5"},     {{2, true}, true, "-0,02"},
        {{0, true}, true, "-0"},        {{700, true}, true, "-7"},
        {{-7, false}, false, "-7"},     {{0, false}, false, "0"},
        {{3488, false}, false, "3488"}, {{11879997, false}, true, "118799,97"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldNumberText(c.number, c.hundredths), c.text);
    }
}

class ProgressRecorder : public ProgressSink {
  public:
    void Show(TextId text, std::optional<Day> day) override {
        if (!day) steps.push_back(text);
    }
    std::vector<TextId> steps;
};

TEST(DifferenceCalculation, ProgressStepTextsInOrder) {
    ProgressRecorder until;
    CalculateDifference(Until("14.06.2010", "20.06.2010"), &until);
    EXPECT_EQ(
        until.steps,
        (std::vector<TextId>{
            TextId::ProgressCheckingDates, TextId::ProgressNewEndDate, TextId::ProgressResults,
            TextId::ProgressWorkdays, TextId::ProgressCalendarWeeks, TextId::ProgressSaturdays,
            TextId::ProgressSundays, TextId::ProgressHolidays, TextId::ProgressCleaningUp}));

    ProgressRecorder plus;
    CalculateDifference(PlusMinus(DiffMode::Plus, "14.06.2010", 3, DiffUnit::Days), &plus);
    EXPECT_EQ(plus.steps,
              (std::vector<TextId>{TextId::ProgressCheckingDates, TextId::ProgressPlus,
                                   TextId::ProgressNewEndDate, TextId::ProgressResults,
                                   TextId::ProgressWorkdays, TextId::ProgressCalendarWeeks,
                                   TextId::ProgressSaturdays, TextId::ProgressSundays,
                                   TextId::ProgressHolidays, TextId::ProgressCleaningUp}));

    ProgressRecorder minus;
    CalculateDifference(PlusMinus(DiffMode::Minus, "14.06.2010", 0, DiffUnit::Days), &minus);
    EXPECT_EQ(minus.steps,
              (std::vector<TextId>{TextId::ProgressCheckingDates, TextId::ProgressMinus,
                                   TextId::ProgressNewEndDate}));  // equal dates stop early

    ProgressRecorder hidden;
    DifferenceInputs quiet = Until("14.06.2010", "20.06.2010");
    quiet.options.showCalcInfo = false;
    CalculateDifference(quiet, &hidden);
    EXPECT_TRUE(hidden.steps.empty());
}

}  // namespace
}  // namespace qw
